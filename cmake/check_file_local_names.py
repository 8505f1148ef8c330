#!/usr/bin/env python3
"""Checks the rules that let a target compile its sources in batches, over the sources themselves.

  check_file_local_names.py ROOT SOURCES.tsv

SOURCES.tsv has one line per source, "<target>\t<path from ROOT>". The check fails (status 1, one message per fault,
naming both files) when, within one target,
  - a file-local name (in an anonymous namespace, static, or a const variable at namespace scope) is defined by two
    sources, in the same namespace;
  - a file-local function has the name of a function that a project header seen by the target declares in the same
    namespace: compiled in one batch with a source that calls that function, the call could bind to the file-local
    overload without a word;
  - a source has a `using namespace` outside a function: it reaches every later source of its batch.

It reads the code with a small tokenizer (comments, literals and preprocessor lines removed) and follows the braces of
namespaces, classes and functions; the sources are clang-formatted C++, and a macro invocation is an upper-case name
followed by parentheses.
"""
import collections
import os
import re
import sys

TOKEN = re.compile(r'""|[A-Za-z_]\w*|\d[\w.\']*|::|->|\.\.\.|\S')
MACRO = re.compile(r'[A-Z][A-Z0-9_]*$')
NOT_A_NAME = {'decltype', 'alignas', 'noexcept', 'sizeof', 'alignof', '__attribute__', 'requires', 'operator'}
TYPE_KEYWORDS = {'class', 'struct', 'union', 'enum'}


BLANKED = re.compile(r"""
    (?P<literal>(?:u8|[uUL])?R"(?P<delimiter>[^(\s]{0,16})\(.*?\)(?P=delimiter)"
      | (?:u8|[uUL])?"(?:[^"\\\n]|\\.)*"
      | '(?:[^'\\\n]|\\.)*')
    | //[^\n]* | /\*.*?\*/ | ^[ \t]*\#(?:[^\n\\]|\\.)*
    | (?P<kept>[A-Za-z_]\w* | \d[\w']*)
    """, re.VERBOSE | re.DOTALL | re.MULTILINE)


def strip(text):
    """The text with comments, string and character literals and preprocessor lines blanked, lines kept."""
    def blank(match):
        if match.group('kept'):
            return match.group(0)
        lines = '\n' * match.group(0).count('\n')
        return ' "" ' + lines if match.group('literal') else ' ' + lines
    return BLANKED.sub(blank, text)


def tokens(text):
    for number, line in enumerate(strip(text).split('\n'), 1):
        for match in TOKEN.finditer(line):
            yield match.group(0), number


# kind: 'function', 'variable', 'type' or 'alias <aliased tokens>'.
Declaration = collections.namedtuple('Declaration', 'kind name namespace line local')


def after_closing(stream, start, opening, closing):
    """The index after the token that closes the one at `start` (`opening`), or the end of the stream."""
    depth = 0
    for index in range(start, len(stream)):
        if stream[index][0] == opening:
            depth += 1
        elif stream[index][0] == closing:
            depth -= 1
            if depth == 0:
                return index + 1
    return len(stream)


def skip_template(statement):
    """The statement without its leading template heads and attributes."""
    while True:
        if statement and statement[0][0] == 'template' and len(statement) > 1 and statement[1][0] == '<':
            statement = statement[after_closing(statement, 1, '<', '>'):]
        elif len(statement) > 1 and statement[0][0] == '[' and statement[1][0] == '[':
            end = next((i for i in range(2, len(statement) - 1)
                        if statement[i][0] == ']' and statement[i + 1][0] == ']'), len(statement) - 2)
            statement = statement[end + 2:]
        else:
            return statement


def top_level(statement):
    """(index, token) of the statement's tokens outside parentheses, brackets and template arguments."""
    depth = 0
    for index, (token, _) in enumerate(statement):
        if token in ')]':
            depth -= 1
        elif depth == 0:
            yield index, token
        if token in '([':
            depth += 1


def declaration(statement, namespace, local):
    """The name a namespace-scope statement declares, as a Declaration, or None."""
    statement = skip_template(statement)
    words = [token for token, _ in statement]
    if not words or words[0] in ('using', 'typedef', 'static_assert', 'friend', 'extern', 'namespace', 'asm'):
        if len(words) > 2 and words[0] == 'using' and words[2] == '=':
            return Declaration('alias ' + ' '.join(words[3:]), words[1], namespace, statement[1][1], local)
        if words and words[0] == 'typedef':
            names = [token for token, _ in statement if re.match(r'[A-Za-z_]\w*$', token)]
            return Declaration('type', names[-1], namespace, statement[-1][1], local)
        return None
    tops = list(top_level(statement))
    if any(token == 'operator' for _, token in tops):
        return None  # operators are found through their operands' types
    if words[0] in TYPE_KEYWORDS and not any(token in ('(', '=') for _, token in tops):
        names = [(i, token) for i, token in tops[1:]
                 if re.match(r'[A-Za-z_]\w*$', token) and token not in ('class', 'struct', 'final')]
        if not names or (len(tops) > names[0][0] + 1 and statement[names[0][0] + 1][0] == '::'):
            return None
        return Declaration('type', names[0][1], namespace, statement[names[0][0]][1], local)
    equals = next((i for i, token in tops if token in ('=', '{')), None)
    paren = next((i for i, token in tops if token == '(' and i > 0 and statement[i - 1][0] not in NOT_A_NAME
                  and re.match(r'[A-Za-z_]\w*$', statement[i - 1][0])), None)
    if paren is not None and (equals is None or paren < equals):
        name, kind, at = statement[paren - 1][0], 'function', paren - 1
    else:
        end = equals if equals is not None else len(statement)
        candidates = [i for i, token in tops if i < end and re.match(r'[A-Za-z_]\w*$', token)]
        if not candidates:
            return None
        at = candidates[-1]
        name, kind = statement[at][0], 'variable'
    if at > 0 and statement[at - 1][0] in ('::', '~'):
        return None  # a member of a class or namespace defined here, or a destructor
    specifiers = words[:at]
    if not local:
        if 'static' in specifiers:
            local = True
        elif kind == 'variable' and 'extern' not in specifiers and 'inline' not in specifiers:
            if 'constexpr' in specifiers:
                local = True
            elif '*' in specifiers or '&' in specifiers:
                local = specifiers[-1] == 'const'
            else:
                local = 'const' in specifiers
    return Declaration(kind, name, namespace, statement[at][1], local)


def declarations(text):
    """The namespace-scope declarations of a file, and the lines of its `using namespace` outside functions."""
    found, usings = [], []
    scopes = []  # ('namespace', name) | ('anonymous',) | ('linkage',)
    statement = []
    stream = list(tokens(text))
    i = 0

    def namespace():
        return '::'.join(scope[1] for scope in scopes if scope[0] == 'namespace')

    def local():
        return any(scope[0] == 'anonymous' for scope in scopes)

    while i < len(stream):
        token, line = stream[i]
        if not statement and MACRO.match(token) and i + 1 < len(stream) and stream[i + 1][0] == '(':
            # A macro invocation: its arguments, then its body or semicolon, if any.
            i = after_closing(stream, i + 1, '(', ')')
            if i < len(stream) and stream[i][0] == '{':
                i = after_closing(stream, i, '{', '}')
            elif i < len(stream) and stream[i][0] == ';':
                i += 1
            continue
        if token == '}':
            if scopes:
                scopes.pop()
            statement = []
            i += 1
            continue
        if token == ';':
            words = [word for word, _ in statement]
            if words[:2] == ['using', 'namespace']:
                usings.append((statement[0][1], ''.join(words[2:])))
            elif statement:
                found_declaration = declaration(statement, namespace(), local())
                if found_declaration:
                    found.append(found_declaration)
            statement = []
            i += 1
            continue
        if token == '{':
            words = [word for word, _ in statement]
            if words and words[-1] != '=' and ('namespace' in words[:2]) and '(' not in words:
                name = ''.join(words[words.index('namespace') + 1:])
                scopes.append(('namespace', name) if name else ('anonymous',))
                statement = []
                i += 1
                continue
            if words[:1] == ['extern'] and words[1:] == ['""']:
                scopes.append(('linkage',))
                statement = []
                i += 1
                continue
            found_declaration = declaration(statement, namespace(), local()) if statement else None
            i = after_closing(stream, i, '{', '}')
            if found_declaration:
                found.append(found_declaration)
            if found_declaration is None or found_declaration.kind == 'function':
                statement = []
            else:
                # A type or a braced initialiser: the declaration ends at its semicolon.
                statement = [('{}', line)]
            continue
        statement.append((token, line))
        i += 1
    return found, usings


def project_includes(text):
    return re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.MULTILINE)


def main():
    root, listing = sys.argv[1], sys.argv[2]
    targets = collections.defaultdict(list)
    with open(listing, encoding='utf-8') as lines:
        for line in lines:
            target, path = line.rstrip('\n').split('\t')
            targets[target].append(path)

    cache = {}

    def read(path):
        if path not in cache:
            try:
                with open(os.path.join(root, path), encoding='utf-8') as file:
                    text = file.read()
            except OSError:
                cache[path] = None
            else:
                cache[path] = (text, *declarations(text))
        return cache[path]

    faults = []
    for target, sources in sorted(targets.items()):
        # Every project header the target's sources reach, with the functions it declares.
        seen, queue = set(), [include for source in sources if read(source)
                              for include in project_includes(read(source)[0])]
        header_functions = collections.defaultdict(list)
        while queue:
            header = queue.pop()
            if header in seen:
                continue
            seen.add(header)
            content = read(header)
            if not content:
                continue  # generated, or not ours
            queue.extend(project_includes(content[0]))
            for found in content[1]:
                if found.kind == 'function' and not found.local:
                    header_functions[(found.namespace, found.name)].append('%s:%d' % (header, found.line))
        locals_by_name = collections.defaultdict(list)
        for source in sorted(sources):
            content = read(source)
            if not content:
                continue
            for line, name in content[2]:
                faults.append('%s:%d: `using namespace %s` outside a function: it reaches every later source of the '
                              'batch (target %s); qualify the names, or put the code in that namespace'
                              % (source, line, name, target))
            first = {}
            for found in content[1]:
                if found.local:
                    first.setdefault((found.namespace, found.name), found)
            for key, found in first.items():
                locals_by_name[key].append((source, found))
                if found.kind == 'function' and key in header_functions:
                    faults.append("%s:%d: the file-local function '%s' has the name of the function declared at %s, "
                                  'which sources of target %s see: in one batch a call to that function can bind to '
                                  'this one; rename it, or use the shared one'
                                  % (source, found.line, found.name, header_functions[key][0], target))
        for (namespace, name), places in sorted(locals_by_name.items()):
            if len({found.kind for _, found in places}) == 1 and places[0][1].kind.startswith('alias '):
                continue  # the same alias again: a valid redeclaration
            if len(places) > 1:
                where = ' and '.join('%s:%d' % (source, found.line) for source, found in places)
                faults.append("%s: the file-local name '%s%s' is defined in each of these sources of target %s; "
                              'a batch compiles them together: rename them after what they hold'
                              % (where, namespace + '::' if namespace else '', name, target))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print('%d fault(s) against the batch rules (see README, "Tests and the benchmark")' % len(faults),
              file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
