#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and its tests into build/ (the packages it needs first).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh \
    cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n \
    libfast-float-dev libfmt-dev python3 gettext \
    fonts-dejavu-core locales

cmake --preset desktop >/dev/null
cmake --build --preset desktop --parallel "$(nproc)"
