#!/usr/bin/env python3
"""Writes Tagwright's generated catalogue and its localisation tables.

  generate_catalogue.py code CATALOGUE OUTPUT BATCHES
      C++ sources from the catalogue data (streams.tsv, tagtypes.tsv, streams/<safe>.tsv) below OUTPUT:
      Kit/Generated/StreamItems/<safe>Items.{hpp,cpp}  one accessor per item, in key order
      Kit/Generated/StreamAll/<safe>All.{hpp,cpp}      the stream's array
      Kit/Generated/TagItemAll.cpp                     the catalogue behind TagItem::allCases(), of all streams' slots
      Kit/Generated/Batches/Batch<n>.cpp               the sources above, in BATCHES translation units

  generate_catalogue.py localization CATALOGUE EXIFTOOL OUTPUT STAMP
      Runs `EXIFTOOL -listx` and writes OUTPUT/<language>/<stream>.json for every stream of the catalogue: flat
      JSON objects from "Stream:Key" to the tag's description and from "Stream:Key:value" to the value's label.
      Languages other than English fall back to the English text entry by entry. STAMP is touched when done.

  generate_catalogue.py protected CATALOGUE EXIFTOOL OUTPUT
      Runs `EXIFTOOL -listx -f` and writes OUTPUT/Kit/Generated/TagItemProtectedNames.cpp: the "Stream:Key" names of
      the catalogue items that the tool flags "Protected" (it sets them itself and writes none it is given), sorted;
      and OUTPUT/Kit/Generated/TagItemSafelyWrittenNames.cpp: those of the items flagged unsafe that the tool writes
      as a safe tag of their stream's group, sorted; OUTPUT/Kit/Generated/TagItemStandardDirectories.cpp: the
      "EXIF:Key:Directory" texts of the directories the standard EXIF tables put each EXIF item in, sorted; and
      OUTPUT/Kit/Generated/TagItemRawDirectoryNames.cpp: the EXIF items that a raw format's own directory (a
      Panasonic raw file's IFD0) holds under another tag number than the standard tables, or that they lack, sorted.

Files are rewritten only when their content changes, so an unchanged stream is not compiled again.
"""
import collections
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CPP_KEYWORDS = {'float', 'double', 'signed', 'unsigned'}


def safe(text):
    return text.replace('#', '_').replace('-', '_')


def cpp_string(text):
    """A C++ string literal of UTF-8 text; bytes outside printable ASCII become three-digit octal escapes."""
    out = ['"']
    for byte in text.encode('utf-8'):
        char = chr(byte)
        if char in '"\\':
            out.append('\\' + char)
        elif 0x20 <= byte < 0x7f:
            out.append(char)
        else:
            out.append('\\%03o' % byte)
    out.append('"')
    return ''.join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    temporary = path + '.tmp'
    with open(temporary, 'w', encoding='utf-8') as out:
        out.write(text)
    os.replace(temporary, path)


def read_tsv(path):
    with open(path, encoding='utf-8', newline='') as source:
        return [line.rstrip('\n').split('\t') for line in source]


def read_catalogue(folder):
    """[(stream, safe text, [item in byte order of the key])] in stream order; an item's type is its C++ case."""
    cases = {raw: case + ('_' if case in CPP_KEYWORDS else '')
             for case, raw in read_tsv(os.path.join(folder, 'tagtypes.tsv'))[1:]}
    streams = []
    for stream, safe_text, count in read_tsv(os.path.join(folder, 'streams.tsv'))[1:]:
        rows = read_tsv(os.path.join(folder, 'streams', safe_text + '.tsv'))
        header = rows[1]
        items = []
        for row in rows[2:]:
            item = dict(zip(header, row))
            item['choices'] = json.loads(item['choices'])
            item['type'] = cases[item['type']]
            items.append(item)
        items.sort(key=lambda item: item['key'].encode('ascii'))
        if len(items) != int(count):
            sys.exit('%s: %d items, streams.tsv says %s' % (stream, len(items), count))
        streams.append((stream, safe_text, items))
    return streams


def accessor(stream, item):
    return 'item' + safe(stream) + safe(item['key'])


def slots_function(safe_text):
    return 'slots' + safe_text


def items_header(stream, items):
    lines = ['#pragma once', '', '// Generated from the catalogue data; do not edit.', '',
             '#include "Tagwright/Kit/TagItems/TagItem.hpp"', '', 'namespace TagItems {', '']
    lines += ['const TagItem& %s();' % accessor(stream, item) for item in items]
    lines += ['', '} // namespace TagItems', '']
    return '\n'.join(lines)


def items_source(stream, safe_text, items):
    lines = ['// Generated from the catalogue data; do not edit.', '',
             '#include "Tagwright/Kit/Generated/StreamItems/%sItems.hpp"' % safe_text, '',
             '#include "Tagwright/Kit/TagItems/TagItemSlot.hpp"', '', 'namespace {',
             'namespace %sItems {' % safe_text, '']
    lists = {}
    for item in items:
        choices = tuple(item['choices'])
        if choices and choices not in lists:
            name = 'choices%d' % len(lists)
            lists[choices] = name
            lines.append('constexpr std::string_view %s[] = {%s};' % (name, ', '.join(cpp_string(c) for c in choices)))
    if lists:
        lines.append('')
    lines.append('constexpr TagItemLiteral literals[] = {')
    for item in items:
        flags = ', '.join('true' if item[flag] == '1' else 'false'
                          for flag in ('isList', 'isWritable', 'isFlatten', 'isBinary', 'isUnsafe'))
        choices = lists.get(tuple(item['choices']), '{}')
        lines.append('    {%s, %s, %s, TagType::%s, %s, %s, %s},' % (
            item['index'], cpp_string(stream), cpp_string(item['key']), item['type'], choices, item['count'], flags))
    lines += ['};', '', 'TagItemSlot slots[std::size(literals)];', '',
              'const TagItem& itemAt(std::size_t position) {', '    return slots[position].item(literals[position]);',
              '}', '', '} // namespace %sItems' % safe_text, '} // namespace', '']
    lines += ['const TagItem& TagItems::%s() { return %sItems::itemAt(%d); }' % (accessor(stream, item), safe_text, position)
              for position, item in enumerate(items)]
    # Declared by TagItemAll.cpp, its only caller.
    lines += ['', 'namespace TagItems {', 'TagItemSlot::Stream %s() { return {%sItems::literals, %sItems::slots}; }' % (
        slots_function(safe_text), safe_text, safe_text), '} // namespace TagItems', '']
    return '\n'.join(lines)


def all_header(safe_text):
    return '\n'.join(['#pragma once', '', '// Generated from the catalogue data; do not edit.', '',
                      '#include "Tagwright/Kit/TagItems/TagItem.hpp"', '', '#include <vector>', '',
                      'namespace TagItems {', '',
                      '/// Every item of the stream, in byte order of the key.',
                      'const std::vector<TagItem>& allStreams%s();' % safe_text, '',
                      '} // namespace TagItems', ''])


def all_source(stream, safe_text, items):
    lines = ['// Generated from the catalogue data; do not edit.', '',
             '#include "Tagwright/Kit/Generated/StreamAll/%sAll.hpp"' % safe_text, '',
             '#include "Tagwright/Kit/Generated/StreamItems/%sItems.hpp"' % safe_text,
             '#include "Tagwright/Kit/TagItems/TagItemLiteral.hpp"', '',
             'const std::vector<TagItem>& TagItems::allStreams%s() {' % safe_text,
             '    static constexpr TagItemLiteral::Accessor items[] = {']
    lines += ['        &%s,' % accessor(stream, item) for item in items]
    lines += ['    };', '    static const std::vector<TagItem> all = TagItemLiteral::collect(items);', '    return all;', '}',
              '']
    return '\n'.join(lines)


def all_cases_source(streams):
    lines = ['// Generated from the catalogue data; do not edit.', '',
             '#include "Tagwright/Kit/TagItems/TagItemCatalogue.hpp"', '', 'namespace TagItems {', '']
    lines += ['TagItemSlot::Stream %s();' % slots_function(safe_text) for _, safe_text, _ in streams]
    lines += ['', '} // namespace TagItems', '', 'const TagItemCatalogue& TagItemCatalogue::shared() {',
              '    static const TagItemSlot::Stream streams[] = {']
    lines += ['        TagItems::%s(),' % slots_function(safe_text) for _, safe_text, _ in streams]
    lines += ['    };', '    static const TagItemCatalogue catalogue(streams);', '    return catalogue;', '}', '']
    return '\n'.join(lines)


def batch_sources(streams, count):
    """The generated sources spread over `count` batches of about equal weight, each a list in stream order.

    A translation unit costs the parsing of the standard headers plus a little per item; compiling the 283 small
    sources one by one would spend most of the time on the headers."""
    per_source = 60  # the weight of a source's headers, in items
    units = [(len(items) + 2 * per_source, ['StreamItems/%sItems.cpp' % safe_text, 'StreamAll/%sAll.cpp' % safe_text])
             for _, safe_text, items in streams]
    units.append((per_source, ['TagItemAll.cpp']))
    batches = [(0, []) for _ in range(count)]
    for position, (weight, _) in sorted(enumerate(units), key=lambda unit: -unit[1][0]):
        lightest = min(range(count), key=lambda batch: batches[batch][0])
        batches[lightest] = (batches[lightest][0] + weight, batches[lightest][1] + [position])
    return [[source for position in sorted(members) for source in units[position][1]] for _, members in batches]


def batch_source(sources):
    lines = ['// Generated: compiles several generated sources as one translation unit.', '']
    lines += ['#include "Tagwright/Kit/Generated/%s"' % source for source in sources]
    return '\n'.join(lines) + '\n'


def generate_code(catalogue, output, batches):
    streams = read_catalogue(catalogue)
    generated = os.path.join(output, 'Kit', 'Generated')
    names = set()
    for stream, safe_text, items in streams:
        for item in items:
            name = accessor(stream, item)
            if name in names:
                sys.exit('two items are named %s' % name)
            names.add(name)
        write_if_changed(os.path.join(generated, 'StreamItems', safe_text + 'Items.hpp'), items_header(stream, items))
        write_if_changed(os.path.join(generated, 'StreamItems', safe_text + 'Items.cpp'),
                         items_source(stream, safe_text, items))
        write_if_changed(os.path.join(generated, 'StreamAll', safe_text + 'All.hpp'), all_header(safe_text))
        write_if_changed(os.path.join(generated, 'StreamAll', safe_text + 'All.cpp'),
                         all_source(stream, safe_text, items))
    write_if_changed(os.path.join(generated, 'TagItemAll.cpp'), all_cases_source(streams))
    for number, sources in enumerate(batch_sources(streams, batches)):
        write_if_changed(os.path.join(generated, 'Batches', 'Batch%d.cpp' % number), batch_source(sources))


def tool_listing(exiftool, *options):
    environment = {key: value for key, value in os.environ.items() if key not in ('HOME', 'EXIFTOOL_HOME')}
    environment['LC_ALL'] = 'C.UTF-8'
    # An empty -config keeps a user's configuration file out of the listing.
    return subprocess.run([exiftool, '-config', '', '-listx', *options], check=True, stdout=subprocess.PIPE,
                          env=environment).stdout


def texts_by_language(element, tag):
    return {child.get('lang'): child.text or '' for child in element.findall(tag)}


def generate_localization(catalogue, exiftool, output, stamp):
    keys = {stream: {item['key'] for item in items} for stream, _, items in read_catalogue(catalogue)}
    # entries[language][stream][lookup key] = text; the first table that names a tag wins.
    entries = collections.defaultdict(lambda: collections.defaultdict(dict))
    tags = []
    for table in ElementTree.fromstring(tool_listing(exiftool)).iter('table'):
        for tag in table.findall('tag'):
            family0 = tag.get('g0', table.get('g0'))
            family1 = tag.get('g1', table.get('g1'))
            tags.append((tag, family1 if family0 == 'MakerNotes' else family0, family1))
    # The stream of a tag as the storage reader sees it; then, for the tables that a maker or format keeps under
    # another group (FLIR's APP1 tables, Microsoft's QuickTime table), the table's family 1.
    for pass_ in (1, 2):
        for tag, primary, family1 in tags:
            stream = primary if pass_ == 1 else family1
            key = tag.get('name')
            if key not in keys.get(stream, ()):
                continue
            name = stream + ':' + key
            for language, text in texts_by_language(tag, 'desc').items():
                entries[language][stream].setdefault(name, text)
            values = tag.find('values')
            for value in values.findall('key') if values is not None else ():
                for language, text in texts_by_language(value, 'val').items():
                    entries[language][stream].setdefault(name + ':' + value.get('id'), text)
    english = entries['en']
    # Region variants (en_gb, zh_cn ...) are left out: the bundle looks a language up by its base name.
    for language in [language for language in entries if '_' not in language]:
        for stream in keys:
            table = dict(english.get(stream, {}))
            table.update(entries[language].get(stream, {}))
            text = json.dumps(dict(sorted(table.items())), ensure_ascii=False, indent=0, sort_keys=False)
            write_if_changed(os.path.join(output, language, stream + '.json'), text + '\n')
    os.makedirs(os.path.dirname(stamp), exist_ok=True)
    with open(stamp, 'w'):
        pass


def names_source(struct, names):
    """A generated source whose `struct::sorted()` gives the "Stream:Key" names, in byte order."""
    lines = ['// Generated from the installed tool\'s listing; do not edit.', '',
             '#include "Tagwright/Kit/TagItems/%s.hpp"' % struct, '',
             'std::span<const std::string_view> %s::sorted() {' % struct]
    if names:
        lines.append('    static constexpr std::string_view names[] = {')
        lines += ['        %s,' % cpp_string(name) for name in sorted(names, key=lambda name: name.encode('utf-8'))]
        lines += ['    };', '    return names;']
    else:
        lines.append('    return {};')
    lines += ['}', '']
    return '\n'.join(lines)


def exif_directories(listing, exif_keys):
    """The "EXIF:Key:Directory" texts of the standard EXIF and GPS tables' tags, and the "EXIF:Key" names of the tags
    of a raw format's own IFD0 table (PanasonicRaw::Main) that the standard tables hold under another number or lack,
    of the catalogue's EXIF items."""
    standard = collections.defaultdict(set)
    raw = {}
    for table in ElementTree.fromstring(listing).iter('table'):
        name = table.get('name')
        for tag in table.findall('tag'):
            key = tag.get('name')
            if key not in exif_keys:
                continue
            if name in ('Exif::Main', 'GPS::Main'):
                standard[key].add((tag.get('g1', table.get('g1')), tag.get('id')))
            elif name == 'PanasonicRaw::Main':
                raw[key] = tag.get('id')
    directories = {'EXIF:%s:%s' % (key, group) for key, entries in standard.items() for group, _ in entries}
    raw_names = {'EXIF:' + key for key, number in raw.items() if number not in {id for _, id in standard[key]}}
    return directories, raw_names


def generate_protected(catalogue, exiftool, output):
    streams = read_catalogue(catalogue)
    keys = {stream: {item['key'] for item in items} for stream, _, items in streams}
    unsafe = {stream + ':' + item['key'] for stream, _, items in streams for item in items if item['isUnsafe'] == '1'}
    names = set()
    safely_written = set()
    for table in ElementTree.fromstring(tool_listing(exiftool, '-f')).iter('table'):
        module = table.get('name').split('::')[0]
        for tag in table.findall('tag'):
            flags = (tag.get('flags') or '').split(',')
            family0 = tag.get('g0', table.get('g0'))
            family1 = tag.get('g1', table.get('g1'))
            # An unsafe item of which the tool writes a tag of its stream's group as a safe one: the catalogue
            # flags a name unsafe where one of the tool's tables does (EXIF's CFAPattern in a Panasonic raw file's
            # own directory), not only where the tool never copies it.
            if tag.get('writable') == 'true' and 'Unsafe' not in flags and 'Protected' not in flags and \
                    family0 + ':' + tag.get('name') in unsafe:
                safely_written.add(family0 + ':' + tag.get('name'))
            if 'Protected' not in flags:
                continue
            # As the localisation tables find a tag's stream, and then by the table's module, under which the maker
            # tables whose family 1 is only "MakerNotes" (Canon's preview image) have their stream.
            for stream in (family1 if family0 == 'MakerNotes' else family0, family1, module):
                if tag.get('name') in keys.get(stream, ()):
                    names.add(stream + ':' + tag.get('name'))
    generated = os.path.join(output, 'Kit', 'Generated')
    directories, raw_names = exif_directories(tool_listing(exiftool, '-EXIF:All'), keys.get('EXIF', set()))
    write_if_changed(os.path.join(generated, 'TagItemStandardDirectories.cpp'),
                     names_source('TagItemStandardDirectories', directories))
    write_if_changed(os.path.join(generated, 'TagItemRawDirectoryNames.cpp'),
                     names_source('TagItemRawDirectoryNames', raw_names))
    write_if_changed(os.path.join(generated, 'TagItemProtectedNames.cpp'), names_source('TagItemProtectedNames', names))
    write_if_changed(os.path.join(generated, 'TagItemSafelyWrittenNames.cpp'),
                     names_source('TagItemSafelyWrittenNames', safely_written))


def main(arguments):
    if len(arguments) == 4 and arguments[0] == 'code':
        generate_code(arguments[1], arguments[2], int(arguments[3]))
    elif len(arguments) == 5 and arguments[0] == 'localization':
        generate_localization(*arguments[1:])
    elif len(arguments) == 4 and arguments[0] == 'protected':
        generate_protected(*arguments[1:])
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv[1:])
