#!/usr/bin/env python3
"""Compiles each batched source on its own, syntax only, with its batch's command from the compile database.

  check_sources_alone.py BUILD [--jobs N] [--changed-since REF] [--cache FOLDER] [--root CHECKOUT] [SOURCE...]

A batch compiles its sources as one translation unit, so a source that misses an include still compiles when an
earlier source of its batch has it. This runs the compiler on each source alone (-fsyntax-only: no code, no object),
with the flags of its batch, and fails naming every source that does not compile. The first source of a batch has
nothing before it to hide behind: when the batch's object was built from its present text and headers, that build
compiled it alone already, and it is not compiled again. SOURCE... (paths from the repository root) limits it to those; --changed-since REF to the sources changed since the merge base with REF and
those that include a header changed since then. A source is compiled again only when something it may read has
changed since it last compiled alone (the results are kept under ~/.cache/lumora/sources-alone, --cache).
"""
import argparse
import collections
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


Batched = collections.namedtuple('Batched', 'directory arguments output first')


def batched_commands(build, root):
    """{source path from the root: Batched} for every source of a batch: the compiler arguments for it alone, its
    batch's object, and whether it comes first in its batch."""
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as file:
        database = json.load(file)
    commands = {}
    for entry in database:
        batch = entry['file']
        if os.sep + 'Batches' + os.sep not in batch or os.sep + 'Generated' + os.sep in batch:
            continue
        arguments = entry['arguments'] if 'arguments' in entry else shlex.split(entry['command'])
        if os.path.basename(arguments[0]).startswith('ccache'):
            arguments = arguments[1:]
        kept, skip, output = [], False, None
        for previous, argument in zip([None] + arguments, arguments):
            if skip:
                skip = False
                output = argument if previous == '-o' else output
            elif argument in ('-o', '-MF', '-MT', '-MQ'):
                skip = True
            elif argument in ('-c', '-MD', '-MMD') or os.path.abspath(os.path.join(entry['directory'], argument)) \
                    == os.path.abspath(batch):
                pass
            else:
                kept.append(argument)
        with open(batch, encoding='utf-8') as file:
            for position, source in enumerate(re.findall(r'^#include "([^"]+)"', file.read(), re.MULTILINE)):
                commands[source] = Batched(entry['directory'], kept + ['-fsyntax-only', os.path.join(root, source)],
                                           output, position == 0)
    return commands


class Results:
    """The sources found to compile alone before, by a key of everything the compile reads: the arguments (without
    the checkout's and the build folder's paths, so that every checkout shares them), the compiler, the source and the
    headers its batch read (the project's by content, the system's by size and time). None as folder: no results."""

    def __init__(self, folder, root, build):
        self.folder, self.root, self.build = folder, root, os.path.abspath(build)
        self.compiler, self.digests, self.ninja_deps = None, {}, None

    def digest(self, path):
        if path not in self.digests:
            try:
                if path.startswith(self.root + os.sep):
                    with open(path, 'rb') as file:
                        self.digests[path] = hashlib.sha256(file.read()).hexdigest()
                else:
                    status = os.stat(path)
                    self.digests[path] = '%d %d' % (status.st_size, status.st_mtime_ns)
            except OSError:
                self.digests[path] = 'missing'
        return self.digests[path]

    def dependencies(self, batched):
        """Every file the batch's object was compiled from at its last build: from Ninja's log of them, else from
        the depfile beside the object; None when neither is known."""
        if self.ninja_deps is None:
            self.ninja_deps = {}
            try:
                listing = subprocess.run(['ninja', '-C', self.build, '-t', 'deps'], capture_output=True,
                                         text=True).stdout
            except OSError:
                listing = ''
            output = None
            for line in listing.splitlines():
                if line and not line[0].isspace():
                    output = line.split(': #deps')[0] if line.endswith('(VALID)') else None
                    if output:
                        self.ninja_deps[output] = []
                elif line.strip() and output:
                    self.ninja_deps[output].append(line.strip())
        if batched.output in self.ninja_deps:
            return self.ninja_deps[batched.output]
        depfile = os.path.join(batched.directory, batched.output + '.d')
        if not os.path.exists(depfile):
            return None
        with open(depfile, encoding='utf-8') as file:
            return file.read().replace('\\\n', ' ').split(':', 1)[-1].split()

    def key(self, source, batched):
        dependencies = self.dependencies(batched) if self.folder and batched.output else None
        if dependencies is None:
            return None
        if self.compiler is None:
            self.compiler = subprocess.run([batched.arguments[0], '--version'], capture_output=True,
                                           text=True).stdout
        key = hashlib.sha256(self.compiler.encode())
        for argument in batched.arguments:
            key.update(argument.replace(self.build, '<build>').replace(self.root, '<root>').encode() + b'\0')
        for path in [os.path.join(self.root, source)] + sorted(
                os.path.normpath(os.path.join(batched.directory, dependency)) for dependency in dependencies):
            relative = path.replace(self.build, '<build>').replace(self.root, '<root>')
            key.update(('%s %s\n' % (relative, self.digest(path))).encode())
        return key.hexdigest()

    def built_first(self, source, batched):
        """Whether the source comes first in its batch and the batch's object is newer than the source and every file
        it was compiled from: then building the batch compiled the source as it is, alone."""
        dependencies = self.dependencies(batched) if batched.first and batched.output else None
        if dependencies is None:
            return False
        try:
            built = os.stat(os.path.join(batched.directory, batched.output)).st_mtime_ns
            return all(os.stat(os.path.join(batched.directory, path)).st_mtime_ns <= built
                       for path in [os.path.join(self.root, source)] + dependencies)
        except OSError:
            return False

    def passed(self, key):
        return key is not None and os.path.exists(os.path.join(self.folder, key[:2], key))

    def remember(self, key):
        if key is not None:
            os.makedirs(os.path.join(self.folder, key[:2]), exist_ok=True)
            open(os.path.join(self.folder, key[:2], key), 'w').close()


def gcc_heap(compiler):
    """GCC collects garbage from a few megabytes of heap on, and a syntax-only compile of ours grows to some 600 MB:
    from 512 MB on it spends a tenth less time. Nothing for another compiler."""
    version = subprocess.run([compiler, '--version'], capture_output=True, text=True).stdout
    if 'Free Software Foundation' not in version:
        return []
    return ['--param', 'ggc-min-expand=200', '--param', 'ggc-min-heapsize=524288']


def changed_since(reference, sources, root):
    base = subprocess.run(['git', 'merge-base', reference, 'HEAD'], cwd=root, check=True, capture_output=True,
                          text=True).stdout.strip()
    changed = set(subprocess.run(['git', 'diff', '--name-only', base], cwd=root, check=True, capture_output=True,
                                 text=True).stdout.split())
    changed |= set(subprocess.run(['git', 'ls-files', '--others', '--exclude-standard'], cwd=root, check=True,
                                  capture_output=True, text=True).stdout.split())
    headers = {path for path in changed if not path.endswith('.cpp')}
    chosen = []
    for source in sources:
        if source in changed:
            chosen.append(source)
            continue
        with open(os.path.join(root, source), encoding='utf-8') as file:
            if headers & set(re.findall(r'^\s*#\s*include\s+"([^"]+)"', file.read(), re.MULTILINE)):
                chosen.append(source)
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[1])
    parser.add_argument('build')
    parser.add_argument('sources', nargs='*')
    parser.add_argument('--jobs', type=int, default=os.cpu_count())
    parser.add_argument('--changed-since')
    parser.add_argument('--cache', default=os.path.join(os.environ.get('XDG_CACHE_HOME') or
                                                        os.path.expanduser('~/.cache'), 'lumora', 'sources-alone'),
                        help='the folder of earlier results (empty: compile every source)')
    parser.add_argument('--root', default=ROOT, help='the checkout of the sources (that of this script by default)')
    options = parser.parse_intermixed_args()
    commands = batched_commands(options.build, options.root)
    sources = options.sources or sorted(commands)
    unknown = [source for source in sources if source not in commands]
    if unknown:
        sys.exit('not a batched source of %s: %s' % (options.build, ', '.join(unknown)))
    if options.changed_since:
        sources = changed_since(options.changed_since, sources, options.root)

    results = Results(options.cache, os.path.abspath(options.root), options.build)

    keys = {source: results.key(source, commands[source]) for source in sources}
    heap = gcc_heap(commands[sources[0]].arguments[0]) if sources else []

    def compile_alone(source):
        key = keys[source]
        if results.passed(key):
            return source, 0, '', 'unchanged'
        if results.built_first(source, commands[source]):
            results.remember(key)
            return source, 0, '', 'first'
        result = subprocess.run(commands[source].arguments + heap, cwd=commands[source].directory,
                                capture_output=True, text=True)
        if result.returncode == 0:
            results.remember(key)
        return source, result.returncode, result.stderr, 'compiled'

    failed, ways = [], collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for source, status, errors, way in pool.map(compile_alone, sources):
            ways[way] += 1
            if status != 0:
                failed.append(source)
                sys.stderr.write(errors)
    for source in failed:
        print('%s does not compile on its own (its batch hides what it misses, an include most often)' % source,
              file=sys.stderr)
    print('%d of %d sources compile on their own (%d unchanged since they last did, %d first in a batch built from '
          'them)' % (len(sources) - len(failed), len(sources), ways['unchanged'], ways['first']))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
