#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build tree, checks it with lintian, lists
# its files, unpacks it into an empty root and starts the installed program.
# Usage: packaging/check-deb.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
cd "$build"

rm -f calvento_*.deb
cpack -G DEB >/dev/null
deb="$(ls calvento_*.deb)"
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends

echo "== lintian"
lintian --tag-display-limit 0 "$deb" | tee lintian.txt
if grep -q '^E:' lintian.txt; then
    echo "lintian reports errors" >&2
    exit 1
fi

echo "== files"
dpkg-deb --contents "$deb" | awk '{print $6}'

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
test -x "$root/usr/bin/calvento"
# It starts and keeps running until stopped: timeout's 124 means it was alive.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/calvento" || status=$?
if [ "$status" -ne 124 ]; then
    echo "the installed program ended by itself with status $status" >&2
    exit 1
fi
echo "the installed program starts"
