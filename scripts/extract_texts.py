#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Extracts the program's texts from the core's sources into po/calvento.pot.

A text is the literal a developer marked N_("...") (calc/language/text_mark.h);
no other literal is read. Each text gets a context: the constant or field its
mark is written in, which xgettext cannot tell, or the one written in an
NC_("context", "...") mark; and, where it has placeholders, a comment for the
translator. `--check` compares instead of writing.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
POT = ROOT / 'po' / 'calvento.pot'

MARK = re.compile(r'\bN(C?)_\(')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# The mark's argument: literals one after another, which the compiler joins.
MARKED = re.compile(r'\s*("(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*)\s*\)')
CONTEXT = re.compile(r'\s*"((?:[^"\\\n]|\\.)*)"\s*,')
NAMED = re.compile(r'(?:\b(k\w+)\s*(?:\[\])?\s*=|\.(\w+)\s*=)\s*[^;]*$')


class MarkError(Exception):
    pass


def blank_comments(source):
    """The source with each // comment's words blanked, lines kept."""
    out = []
    for line in source.splitlines(keepends=True):
        code = LITERAL.sub(lambda m: '"' + 'x' * len(m.group(1)) + '"', line)
        at = code.find('//')
        out.append(line if at < 0 else line[:at] + ' ' * (len(line.rstrip('\n')) - at) +
                   ('\n' if line.endswith('\n') else ''))
    return ''.join(out)


def comment_above(lines, index):
    """The // comment lines right above line `index` (0-based)."""
    found = []
    while index > 0 and lines[index - 1].strip().startswith('//'):
        index -= 1
        found.insert(0, lines[index].strip()[2:].strip())
    return ' '.join(found)


def marks(relative, source):
    """(text, its context if written, the name it is given, the line of its
    statement, the line of its literal) of each mark."""
    lines = source.splitlines()
    code = blank_comments(source)
    for mark in MARK.finditer(code):
        line = code.count('\n', 0, mark.start())
        if lines[line].lstrip().startswith('#define'):
            continue
        context = CONTEXT.match(code, mark.end()) if mark.group(1) else None
        marked = MARKED.match(code, context.end() if context else mark.end())
        if not marked or (mark.group(1) and not context):
            raise MarkError(f'{relative}:{line + 1}: a mark holds a string literal, and NC_ '
                            'a context before it, nothing else')
        text = ''.join(m.group(1) for m in LITERAL.finditer(marked.group(1)))
        before = code[code.rfind('\n', 0, mark.start()) + 1:mark.start()]
        statement = line
        name = NAMED.search(before)
        if not name and not before.strip() and line > 0:
            statement = line - 1
            name = NAMED.search(lines[statement].partition('//')[0])
        name = (name.group(1) or name.group(2)) if name else ''
        yield text, context.group(1) if context else None, name, statement, \
            code.count('\n', 0, marked.start(1))


def texts():
    """{text: [context, comment, places]} in source order, each text once."""
    seen = {}
    for path in sorted((ROOT / 'calc').rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        relative = path.relative_to(ROOT).as_posix()
        source = path.read_text(encoding='utf-8')
        lines = source.splitlines()
        for text, context, name, statement, line in marks(relative, source):
            place = f'{relative}:{line + 1}'
            if text in seen:
                seen[text][2].append(place)
                continue
            note = comment_above(lines, statement)
            if re.search(r'%\d', text):
                note = (note + ' ' if note else '') + \
                    '%1, %2, ... stand for numbers or names put in; keep each.'
            if context is None:
                context = path.stem + (':' + name if name else '')
            seen[text] = [context, note, [place]]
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


# The faces show only the core's texts: a sentence of the program's language
# written in one of them would never be translated.
FACES = ['ui/*.cpp', 'ui/*.h', 'web/*.cpp', 'web/site/*.js', 'app/*.cpp']
FACE_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'|`((?:[^`\\]|\\.)*)`')
ITALIAN = re.compile(r'(?i)\b(il|la|le|di|del|della|dei|per|una|che|con|non|è|sono|nella)\b')


def sentences_in_faces():
    found = []
    for pattern in FACES:
        for path in sorted(ROOT.glob(pattern)):
            for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
                code = re.sub(r'(^|\s)//.*', '', line)
                for match in FACE_LITERAL.finditer(code):
                    text = next(group for group in match.groups() if group is not None)
                    if ' ' in text and ITALIAN.search(text):
                        found.append(f'{path.relative_to(ROOT)}:{number}: {text}')
    return found


def main():
    try:
        text = pot(texts())
    except MarkError as error:
        print(error, file=sys.stderr)
        return 1
    if '--check' in sys.argv:
        failed = False
        if not POT.exists() or POT.read_text(encoding='utf-8') != text:
            print('po/calvento.pot is not what the sources hold: '
                  'run python3 scripts/extract_texts.py', file=sys.stderr)
            failed = True
        for place in sentences_in_faces():
            print('a sentence written in a face, not in the core\'s catalogue: ' + place,
                  file=sys.stderr)
            failed = True
        return 1 if failed else 0
    POT.write_text(text, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
