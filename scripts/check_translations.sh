#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every translation in po/ as gettext's own tools do: msgfmt -c reads
# it as the compilers of catalogues would (its header, each entry's format
# against its msgid), and msgcmp finds each text of the template translated
# in it, neither fuzzy nor left out. A language added to po/ is checked
# without being named here.
set -euo pipefail
cd "$(dirname "$0")/.."
found=0
for po in po/*.po; do
    [[ -e $po ]] || continue
    found=1
    msgfmt -c -o /dev/null "$po"
    msgcmp "$po" po/calvento.pot
done
if ((found == 0)); then
    echo "no translation in po/" >&2
    exit 1
fi
