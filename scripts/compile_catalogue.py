#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles a translation (po/LANGUAGE.po) into the table the program reads.

  compile_catalogue.py po/en.po out.cpp       the desktop's table, built in
  compile_catalogue.py po/en.po out.json      the page's, fetched when shown

Each entry is the Italian text and its translation; an entry left
untranslated is left out, so the Italian shows.
"""
import json
import pathlib
import re
import sys

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def entries(po_text):
    """(context, source, translation) of each entry with a translation."""
    found, entry, field = [], {}, None

    def close():
        if entry.get('msgid') and entry.get('msgstr'):
            found.append((entry.get('msgctxt', ''), entry['msgid'], entry['msgstr']))
        entry.clear()

    for line in po_text.splitlines():
        line = line.strip()
        if not line:
            close()
            field = None
        elif line.startswith('#'):
            continue
        elif line.startswith('"'):
            entry[field] += unquote(line)
        else:
            field = line.split()[0]
            if field == 'msgctxt' and 'msgid' in entry:
                close()
            entry[field] = unquote(line)
    close()
    return found


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') \
        .replace('\t', '\\t') + '"'


def main():
    po, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    code = po.stem
    pairs = {}
    for _, source, translation in entries(po.read_text(encoding='utf-8')):
        pairs[source] = translation
    if out.suffix == '.json':
        out.write_text(json.dumps({'language': code, 'entries': list(pairs.items())},
                                  ensure_ascii=False, separators=(',', ':')),
                       encoding='utf-8')
        return 0
    name = 'k' + code.capitalize() + 'Catalogue'
    lines = ['// Made by scripts/compile_catalogue.py from ' + po.name + '; not to be edited.',
             '#include "compiled_catalogues.h"', '',
             'namespace calc::language {', '',
             f'const Entry {name}[] = {{']
    lines += [f'    {{{c_string(s)}, {c_string(t)}}},' for s, t in pairs.items()]
    lines += ['};', f'const std::span<const Entry> {name}Entries{{{name}}};', '',
              '} // namespace calc::language', '']
    out.write_text('\n'.join(lines), encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
