#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calvento and runs every test: the sources' layout, the test suite in a
# normal build and in a build with the address and undefined-behaviour
# sanitizers, the fuzzer on the calculation core for about a minute, the
# core's browser build played against the native one, and each benchmark
# once at its smallest count (the tests labelled "bench").
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== Layout of the sources"
bash scripts/check-format.sh
bash scripts/build.sh
bash scripts/install-deps.sh clang-14 libclang-rt-14-dev desktop-file-utils shared-mime-info appstream lintian dpkg-dev file \
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi poppler-utils python3-jsonschema \
    x11-utils x11-apps xdotool time galculator

jobs="$(nproc)"
# Windows are tested on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

echo "== Sanitizer build"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers --parallel "$jobs"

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
ctest --preset sanitizers --parallel "$jobs"

echo "== The desktop's start under the thread sanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan --parallel "$jobs"
ctest --preset tsan

echo "== Tests of the core alone, built without the windows"
cmake --preset core >/dev/null
cmake --build --preset core --parallel "$jobs"
ctest --preset core --parallel "$jobs"

echo "== Tests of the windows"
ctest --preset desktop --parallel "$jobs"

echo "== The web page in chromium, and the core's browser build against the native one"
bash scripts/web.sh --build-only
bash scripts/install-deps.sh chromium poppler-utils
# npm comes with some builds of node; Debian packs it apart.
command -v npm >/dev/null || bash scripts/install-deps.sh npm
(cd web && npm ci --no-audit --no-fund --loglevel=error)
# The page's modules against the types of the core's JSON (web/tsconfig.json).
(cd web && npm run --silent typecheck)
# The page's tests and the differential run, labelled "page" in build-web.
ctest --preset page
