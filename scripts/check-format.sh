#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ and JavaScript file in the repository is laid out as
# .clang-format says; names the files that are not. `clang-format-14 -i FILE`
# lays one out.
# The layout is Debian 12's clang-format, version 14: another version lays
# some lines out otherwise, and the check would then fail, or pass, for
# reasons that are not in the file.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=clang-format-14
wanted_major=14
command -v "$formatter" >/dev/null || bash scripts/install-deps.sh "$formatter"
version="$("$formatter" --version)"
if [[ ! $version =~ version\ ${wanted_major}\. ]]; then
    echo "$formatter says it is \"$version\", not version $wanted_major: install Debian 12's" \
        "package $formatter (apt-get install $formatter)." >&2
    exit 1
fi
unformatted=()
while IFS= read -r file; do
    "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.h' '*.js' '*.mjs')
if ((${#unformatted[@]})); then
    printf 'Not laid out as .clang-format says (%s -i FILE):\n' "$formatter" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Every C++ and JavaScript file is laid out as .clang-format says ($formatter)."
