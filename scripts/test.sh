#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calvento and runs every test: the sources' layout, the test suite in a
# normal build and in a build with the address and undefined-behaviour
# sanitizers, the fuzzer on the calculation core for about a minute, and the
# core's browser build played against the native one.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== Layout of the sources"
bash scripts/check-format.sh
bash scripts/build.sh
bash scripts/install-deps.sh clang-14 libclang-rt-14-dev desktop-file-utils shared-mime-info appstream lintian dpkg-dev file \
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi poppler-utils

jobs="$(nproc)"
# Windows are tested on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

echo "== Sanitizer build"
cmake -S . -B build-asan -G Ninja -DCALVENTO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan --parallel "$jobs"

echo "== Fuzzer build"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCALVENTO_FUZZ_ONLY=ON \
    -DCALVENTO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$jobs"

echo "== Fuzzing the calculation core for ${CALVENTO_FUZZ_SECONDS:=60} s"
mkdir -p build-fuzz/corpus
if ! build-fuzz/fuzz/fuzz_calvento -max_total_time="$CALVENTO_FUZZ_SECONDS" -print_final_stats=1 \
    build-fuzz/corpus fuzz/corpus >build-fuzz/fuzz.log 2>&1; then
    tail -n 60 build-fuzz/fuzz.log
    echo "The fuzzer found a fault; the input that shows it is named in the log above." >&2
    exit 1
fi
grep -E '^(Done|stat::)' build-fuzz/fuzz.log

echo "== Tests, sanitizer build"
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "== Tests"
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== The web page in chromium, and the core's browser build against the native one"
bash scripts/web.sh --build-only
bash scripts/install-deps.sh chromium poppler-utils
# npm comes with some builds of node; Debian packs it apart.
command -v npm >/dev/null || bash scripts/install-deps.sh npm
(cd web && npm ci --no-audit --no-fund --loglevel=error)
# The page's modules against the types of the core's JSON (web/tsconfig.json).
(cd web && npm run --silent typecheck)
export CALVENTO_REPLAY="$PWD/build/tests/calvento_replay"
# The core's glue trips over node's own fetch; playwright needs it.
CALVENTO_MODULE="$PWD/build-web/web/calvento.mjs" \
    node --no-experimental-fetch --test web/tests/differential.test.mjs
CALVENTO_SITE="$PWD/build-web/site" CALVENTO_DESKTOP_DESIGN="$PWD/build/tests/design_on_desktop" \
    node --test web/tests/page.test.mjs web/tests/page_use.test.mjs web/tests/design.test.mjs \
    web/tests/offline.test.mjs web/tests/first_view.test.mjs
