#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Extracts the program's texts from the core's sources into po/calvento.pot.

Every string literal of calc/ is a text the user may see, except the names
of controls, of design files' keys and of other machine words, which this
script knows by where they are and by their shape. Each text gets a context,
the constant or field it is written in, and, where it has placeholders, a
comment for the translator. `--check` compares instead of writing.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
POT = ROOT / 'po' / 'calvento.pot'

# Files that hold no text: control names, design files, the JSON writer.
NAMES_ONLY = re.compile(r'(^|/)(\w*controls\.h|json_\w+\.(h|cpp)|design_\w+\.(h|cpp))$')
# A control's object name, a JSON key or another machine word.
MACHINE_WORD = re.compile(r'^(|[A-Za-z][A-Za-z0-9_]*[0-9_][A-Za-z0-9_]*|[a-z_]+|[A-Z][a-z]+[A-Z]\w*'
                          r'|[^A-Za-zÀ-ÿ]*|%\d)$')
# Lowercase words that are texts all the same: the months of a record's date.
TEXT_WORDS = {'gennaio', 'febbraio', 'marzo', 'aprile', 'maggio', 'giugno', 'luglio', 'agosto',
              'settembre', 'ottobre', 'novembre', 'dicembre'}
# Fields whose words name controls, not texts.
NAME_FIELDS = {'numberedRows'}
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NAMED = re.compile(r'(?:\b(k\w+)\s*(?:\[\])?\s*=|\.(\w+)\s*=)\s*[^;]*$')


def machine_word(text, line):
    if line.lstrip().startswith('#include'):
        return True
    if text in TEXT_WORDS:
        return False
    plain = text.replace('\\n', '\n')
    # A number, a format for one, a single letter, or a line's end.
    if re.fullmatch(r'[-+0-9.,Ee ]*|\{[^}]*\}|\s*[A-Za-z]?\s*|[^A-Za-zÀ-ÿ]*', plain):
        return True
    return bool(MACHINE_WORD.match(text))


def texts():
    """(text, context, place, comment) in source order, each text once."""
    seen = {}
    for path in sorted((ROOT / 'calc').rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        relative = path.relative_to(ROOT).as_posix()
        if NAMES_ONLY.search(relative):
            continue
        comment = []
        for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            code, _, remark = line.partition('//')
            stripped = line.strip()
            if stripped.startswith('//'):
                comment.append(stripped[2:].strip())
                continue
            found = [m.group(1) for m in LITERAL.finditer(code)]
            found = [t for t in found if not machine_word(t, code)]
            if not found:
                if stripped and not stripped.startswith(('{', '}')):
                    comment = []
                continue
            name = NAMED.search(code.split('"')[0])
            name = (name.group(1) or name.group(2)) if name else ''
            if name in NAME_FIELDS:
                continue
            context = path.stem + (':' + name if name else '')
            for text in found:
                key = text
                if key in seen:
                    seen[key][2].append(f'{relative}:{number}')
                    continue
                note = ' '.join(comment)
                if re.search(r'%\d', text):
                    note = (note + ' ' if note else '') + \
                        '%1, %2, ... stand for numbers or names put in; keep each.'
                seen[key] = [context, note, [f'{relative}:{number}']]
            comment = []
    return seen


def quoted(text):
    return '"' + text + '"'


def pot(found):
    out = ['# The texts of Calvento, extracted from its sources by scripts/extract_texts.py.',
           '# SPDX-License-Identifier: GPL-3.0-or-later',
           'msgid ""',
           'msgstr ""',
           '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Language: it\\n"', '']
    for text, (context, note, places) in found.items():
        if note:
            out.append('#. ' + note)
        out.append('#: ' + ' '.join(places))
        if context:
            out.append('msgctxt ' + quoted(context))
        out.append('msgid ' + quoted(text))
        out.append('msgstr ""')
        out.append('')
    return '\n'.join(out)


def main():
    text = pot(texts())
    if '--check' in sys.argv:
        if not POT.exists() or POT.read_text(encoding='utf-8') != text:
            print('po/calvento.pot is not what the sources hold: '
                  'run python3 scripts/extract_texts.py', file=sys.stderr)
            return 1
        return 0
    POT.write_text(text, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
