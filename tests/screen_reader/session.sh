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
# On a loaded machine the display may refuse the first connection: the
# program is started again, a few times, when it ends at once.
for attempt in 1 2 3 4 5; do
    "$app" &
    app_pid=$!
    sleep 2
    kill -0 "$app_pid" 2>/dev/null && break
    echo "Calvento ended at start (attempt $attempt); starting it again" >&2
done
pids+=("$app_pid")

timeout 180 /usr/bin/python3 "$client"
