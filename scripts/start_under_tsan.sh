#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program built with the thread sanitizer and stops it after a few
# seconds, its window shown and its fonts read: it passes when the program was
# still running then (timeout's status 124) and the sanitizer said nothing.
# Usage: start_under_tsan.sh PROGRAM
log="$(mktemp)"
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=1 exitcode=66" timeout 8 "$1" 2>"$log"
status=$?
if grep -q ThreadSanitizer "$log" || [ "$status" -ne 124 ]; then
    cat "$log"
    echo "the start ended with status $status" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
