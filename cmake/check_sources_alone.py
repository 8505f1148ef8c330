#!/usr/bin/env python3
"""Compiles each batched source on its own, syntax only, with its batch's command from the compile database.

  check_sources_alone.py BUILD [--jobs N] [--changed-since REF] [--root CHECKOUT] [SOURCE...]

A batch compiles its sources as one translation unit, so a source that misses an include still compiles when an
earlier source of its batch has it. This runs the compiler on each source alone (-fsyntax-only: no code, no object),
with the flags of its batch, and fails naming every source that does not compile. SOURCE... (paths from the
repository root) limits it to those; --changed-since REF to the sources changed since the merge base with REF and
those that include a header changed since then.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def batched_commands(build, root):
    """{source path from the root: compiler arguments for it alone} for every source of a batch."""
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
        kept, skip = [], False
        for argument in arguments:
            if skip:
                skip = False
            elif argument in ('-o', '-MF', '-MT', '-MQ'):
                skip = True
            elif argument in ('-c', '-MD', '-MMD') or os.path.abspath(os.path.join(entry['directory'], argument)) \
                    == os.path.abspath(batch):
                pass
            else:
                kept.append(argument)
        with open(batch, encoding='utf-8') as file:
            for source in re.findall(r'^#include "([^"]+)"', file.read(), re.MULTILINE):
                commands[source] = (entry['directory'], kept + ['-fsyntax-only', os.path.join(root, source)])
    return commands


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
    parser.add_argument('--root', default=ROOT, help='the checkout the sources are in (the one of this script by default)')
    options = parser.parse_intermixed_args()
    commands = batched_commands(options.build, options.root)
    sources = options.sources or sorted(commands)
    unknown = [source for source in sources if source not in commands]
    if unknown:
        sys.exit('not a batched source of %s: %s' % (options.build, ', '.join(unknown)))
    if options.changed_since:
        sources = changed_since(options.changed_since, sources, options.root)

    def compile_alone(source):
        directory, arguments = commands[source]
        result = subprocess.run(arguments, cwd=directory, capture_output=True, text=True)
        return source, result.returncode, result.stderr

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for source, status, errors in pool.map(compile_alone, sources):
            if status != 0:
                failed.append(source)
                sys.stderr.write(errors)
    for source in failed:
        print('%s does not compile on its own (its batch hides what it misses, an include most often)' % source,
              file=sys.stderr)
    print('%d of %d sources compile on their own' % (len(sources) - len(failed), len(sources)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
