#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside a private D-Bus session on a virtual display (see run.sh): the
# accessibility bus, Calvento with its accessibility always on, and the
# screen-reader client. Usage: session.sh CALVENTO CLIENT.py
set -euo pipefail
app="$1"
client="$2"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
"$app" &
pids+=($!)

timeout 180 /usr/bin/python3 "$client"
