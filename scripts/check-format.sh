#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ and JavaScript file in the repository is laid out as
# .clang-format says; names the files that are not. `clang-format -i FILE`
# lays one out.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/install-deps.sh clang-format
unformatted=()
while IFS= read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.h' '*.js' '*.mjs')
if ((${#unformatted[@]})); then
    printf 'Not laid out as .clang-format says (clang-format -i FILE):\n' >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Every C++ and JavaScript file is laid out as .clang-format says."
