#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Calvento and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Calvento is a desktop program and there is no display here (DISPLAY is not set)." >&2
    echo "Run it from a desktop session, or under a virtual display:" >&2
    echo "    apt-get install xvfb xauth && xvfb-run -s '-screen 0 1280x1024x24' bash scripts/run.sh" >&2
    exit 1
fi
exec build/app/calvento
