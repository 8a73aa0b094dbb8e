#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives each text of po/calvento.pot the short id the page's core is built
with in place of its Italian, which the page then fetches as it fetches
English (scripts/compile_catalogue.py).

  text_ids.py po/calvento.pot docs/design.schema.json out.h

writes the table calc/language/text_mark.h looks each marked literal up in,
when the build is the page's. An id is a DEL and a number, counted in the
template's order, so that the core's ids compress as a counting does; DEL
starts no text anyone writes, and JSON carries it as it is.
"""
import json
import pathlib
import re
import sys

ID_MARK = '\x7f'
# A text this short costs about what its id would: it stays written, and the
# catalogues key it by its Italian, as the desktop's do.
KEPT_UP_TO = 20


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(1)), body)


def template_texts(pot_text):
    """Each text of the template once, in its order."""
    texts, field = [], None
    for line in pot_text.splitlines():
        line = line.strip()
        if line.startswith('msgid '):
            field = 'msgid'
            texts.append(unquote(line))
        elif line.startswith('"') and field == 'msgid':
            texts[-1] += unquote(line)
        elif line and not line.startswith('"'):
            field = None
    return list(dict.fromkeys(text for text in texts if text))


def field_names(schema):
    """The names a design file gives its fields: the rows' Italian symbols,
    read by both faces whatever the language shown, so never an id."""
    names = set()

    def walk(node):
        if isinstance(node, dict):
            names.update(node.get('properties', {}).keys())
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(schema)
    return names


def ids(pot_text, schema_text):
    """Each text of the template and its id, or None for one kept written."""
    kept = field_names(json.loads(schema_text))
    found, number = {}, 0
    for text in template_texts(pot_text):
        if len(text.encode('utf-8')) <= KEPT_UP_TO or text in kept:
            found[text] = None
        else:
            found[text] = ID_MARK + str(number)
            number += 1
    return found


def ids_of_files(pot, schema):
    return ids(pathlib.Path(pot).read_text(encoding='utf-8'),
               pathlib.Path(schema).read_text(encoding='utf-8'))


def c_string(text):
    out = []
    for byte in text.encode('utf-8'):
        c = chr(byte)
        if c in '"\\':
            out.append('\\' + c)
        elif 0x20 <= byte < 0x7f:
            out.append(c)
        else:
            out.append(f'\\{byte:03o}')
    return '"' + ''.join(out) + '"'


def main():
    pot, schema, out = sys.argv[1:4]
    found = ids_of_files(pot, schema)
    texts = sorted(found, key=lambda text: text.encode('utf-8'))
    numbers = [-1 if found[t] is None else int(found[t][1:]) for t in texts]
    lines = [
        '// Made by scripts/text_ids.py from po/calvento.pot; not to be edited.',
        '#pragma once', '', '#include <string_view>', '',
        'namespace calc::language::text_ids {', '',
        'using namespace std::string_view_literals;', '',
        '// Read only while compiling: no byte of it is in the program.',
        'inline constexpr std::string_view kTexts[] = {'
    ]
    lines += [f'    {c_string(t)}sv,' for t in texts]
    lines += ['};', '// Each one\'s number, -1 for a text kept written.',
              'inline constexpr int kNumbers[] = {']
    lines += [f'    {n},' for n in numbers]
    lines += ['};', '', '} // namespace calc::language::text_ids', '']
    text = '\n'.join(lines)
    path = pathlib.Path(out)
    # Written only when it changes, so that a template whose line numbers
    # alone moved rebuilds nothing.
    if not path.exists() or path.read_text(encoding='utf-8') != text:
        path.write_text(text, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
