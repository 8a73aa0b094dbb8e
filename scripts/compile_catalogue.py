#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compiles a translation (po/LANGUAGE.po) into the table the program reads.

  compile_catalogue.py po/en.po out.cpp       the desktop's table, built in
  compile_catalogue.py po/en.po out.json      the page's, fetched when shown
  compile_catalogue.py --main po/en.po out.json
                                              the texts of the page's main view
                                              alone, fetched first

  compile_catalogue.py --ids po/calvento.pot docs/design.schema.json \
      [--main] po/LANG.po out.json
                                              the page's, whose core has ids
                                              in place of its texts
                                              (scripts/text_ids.py); the
                                              template itself gives Italian

Each entry is the Italian text and its translation; an entry left
untranslated is left out, so the Italian shows. With ids, a text's id and
its translation, or its Italian where it has none (the page's core has no
Italian of its own); a text kept written stays keyed by its Italian.
"""
import json
import pathlib
import re
import sys

import text_ids

ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


# The texts of the main view and of the page around it: those written with
# the main window's, and these of the program's own.
MAIN_VIEW = ('calc/program/',)
MAIN_VIEW_TEXTS = {'texts:kNoticeCaption', 'texts:kOpenCalculatorHowTo', 'texts:kOpeningWhenLoaded',
                   'texts:kUpdateReady', 'texts:kCircuitName', 'texts:kCircuitDescription'}


def entries(po_text, main_only=False, italian=False):
    """(context, source, translation) of each entry with a translation; with
    `main_only`, of those the main view shows; with `italian`, of every entry,
    its own text its translation, or, where it has none, the Italian."""
    found, entry, field = [], {}, None
    places = []

    def close():
        main = (any(place.startswith(MAIN_VIEW) for place in places) or
                entry.get('msgctxt') in MAIN_VIEW_TEXTS)
        translation = entry.get('msgid') if italian else entry.get('msgstr')
        if entry.get('msgid') and translation and (main or not main_only):
            found.append((entry.get('msgctxt', ''), entry['msgid'], translation))
        entry.clear()
        places.clear()

    for line in po_text.splitlines():
        line = line.strip()
        if not line:
            close()
            field = None
        elif line.startswith('#:'):
            places.extend(line[2:].split())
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


def keyed_by_id(everything, ids, code, translated):
    """The entries of a catalogue of the page's: each text with an id keyed
    by it, its Italian where it has no translation; a text kept written only
    where translated, or in the Italian, whose texts the tests' pseudo-language
    is made from."""
    translations = {source: translation for _, source, translation in translated}
    keyed = {}
    for source, italian in everything.items():
        if source not in ids:
            sys.exit(f'"{source}": not in po/calvento.pot; run scripts/extract_texts.py')
        if ids[source] is not None:
            keyed[ids[source]] = translations.get(source, italian)
        elif code == 'it' or source in translations:
            keyed[source] = translations.get(source, italian)
    return keyed


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') \
        .replace('\t', '\\t') + '"'


def main():
    arguments = [a for a in sys.argv[1:] if a != '--main']
    ids = None
    if arguments[0] == '--ids':
        ids = text_ids.ids_of_files(arguments[1], arguments[2])
        arguments = arguments[3:]
    po, out = pathlib.Path(arguments[0]), pathlib.Path(arguments[1])
    # The template is the Italian: its texts are their own translations.
    code = 'it' if po.suffix == '.pot' else po.stem
    main_only = '--main' in sys.argv
    pairs = {}
    for _, source, translation in entries(po.read_text(encoding='utf-8'), main_only, ids is not None):
        pairs[source] = translation
    if ids is not None:
        pairs = keyed_by_id(pairs, ids, code, entries(po.read_text(encoding='utf-8'), main_only))
    # Sorted by their keys' UTF-8 bytes, as the program looks them up.
    pairs = dict(sorted(pairs.items(), key=lambda pair: pair[0].encode('utf-8')))
    if out.suffix == '.json':
        out.write_text(json.dumps({'language': code, 'entries': list(pairs.items())},
                                  ensure_ascii=False, separators=(',', ':')),
                       encoding='utf-8')
        return 0
    name = 'k' + code.capitalize() + 'Catalogue'
    lines = ['// Made by scripts/compile_catalogue.py from ' + po.name + '; not to be edited.',
             '#include "language/compiled_catalogues.h"', '',
             'namespace calc::language {', '',
             'using namespace std::string_view_literals;', '',
             '// Built into the program as it is: nothing of it runs as the program',
             '// starts, and its pages are read only once English is chosen.',
             f'constexpr Entry {name}[] = {{']
    lines += [f'    {{{c_string(s)}sv, {c_string(t)}sv}},' for s, t in pairs.items()]
    lines += ['};', f'const std::span<const Entry> {name}Entries{{{name}}};', '',
              '} // namespace calc::language', '']
    out.write_text('\n'.join(lines), encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
