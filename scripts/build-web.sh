#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core for the browser into build-web/ with Debian's emscripten
# (the packages it needs first).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh emscripten nodejs node-acorn libfast-float-dev libfmt-dev cmake ninja-build

# Debian's emscripten finds its JavaScript helpers (acorn and friends) only
# where Debian installs node modules, whichever node runs.
NODE_PATH="$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")"
export NODE_PATH
# Optimised across the whole program for size, the page downloads it: the
# preset "web" (CMakePresets.json). There -Oz comes with -sINLINING_LIMIT=0:
# Debian's emscripten otherwise turns LLVM's inliner off at -Oz, and every
# one-line accessor of the standard library stays a call of its own; the
# inliner at -Oz only inlines where the code gets smaller.
cmake --preset web >/dev/null
cmake --build --preset web --parallel "$(nproc)"
