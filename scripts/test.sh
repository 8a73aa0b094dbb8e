#!/usr/bin/env bash
# Builds Calvento and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

# Windows are tested on Qt's offscreen platform: no display needed.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
