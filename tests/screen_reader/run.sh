#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen-reader test: Calvento driven only through the accessibility bus,
# on a virtual display of its own, with a private D-Bus session; everything it
# starts ends with it. Usage: run.sh CALVENTO
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec timeout 240 dbus-run-session -- \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$here/session.sh" "$1" "$here/client.py"
