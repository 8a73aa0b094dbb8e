#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's headers are all found from calc/, so the compiler no longer keeps
# a folder from seeing the folders above it. This does: a file of a folder may
# include only its own folder's headers and those of the libraries its
# library links in calc/CMakeLists.txt, directly or through others. So the
# engine sees no calculator, and no calculator sees another.
import os
import re
import sys

calc = sys.argv[1]
cmake = open(os.path.join(calc, 'CMakeLists.txt'), encoding='utf-8').read()

links = {}
for target, items in re.findall(r'target_link_libraries\((\w+)\s+([^)]*)\)', cmake):
    deps = [w for w in items.split() if w.startswith('calvento_')]
    links.setdefault(target, set()).update(deps)


def library_of(folder):
    return 'calvento_calc' if folder in ('program', 'files') else 'calvento_' + folder


def reach(target, seen=None):
    seen = set() if seen is None else seen
    for dep in links.get(target, ()):
        if dep not in seen:
            seen.add(dep)
            reach(dep, seen)
    return seen


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
faults = []
for folder in sorted(os.listdir(calc)):
    path = os.path.join(calc, folder)
    if not os.path.isdir(path):
        continue
    own = library_of(folder)
    if own not in cmake:
        faults.append(f'{folder}/: no library {own} in calc/CMakeLists.txt')
        continue
    seen = reach(own) | {own}
    for name in sorted(os.listdir(path)):
        text = open(os.path.join(path, name), encoding='utf-8').read()
        for header in include.findall(text):
            if '/' not in header:
                faults.append(f'{folder}/{name}: "{header}" is not written from calc/')
            elif library_of(header.split('/')[0]) not in seen:
                faults.append(f'{folder}/{name}: includes "{header}", which {own} does not link')
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
