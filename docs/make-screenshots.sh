#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the user guide's pictures of the windows from the real program, on
# a virtual display. Run after building (bash scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh xvfb xauth poppler-utils openbox
cmake --build build --target calvento_screenshots >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/calvento_screenshots docs "$@"
# The same windows in English, beside the Italian ones.
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/calvento_screenshots docs/en --language en
# The report's pages as pictures, and not the PDFs themselves.
for folder in docs docs/en; do
    pdftoppm -png -r 60 -singlefile $folder/report-form2.pdf $folder/report-form2
    pdftoppm -png -r 60 -f 2 -l 2 -singlefile $folder/report-form2.pdf $folder/report-form2-plot
    pdftoppm -png -r 60 -singlefile $folder/report-form7.pdf $folder/report-form7
    pdftoppm -png -r 60 -singlefile $folder/report-form8.pdf $folder/report-form8
    rm $folder/report-form*.pdf
done
# Each calculator window on a 1366×768 screen after its example, framed and
# placed by a window manager: what a small laptop shows.
mkdir -p docs/screens
xvfb-run -a -s "-screen 0 1366x768x24" bash -c \
    'openbox & sleep 1; build/tools/calvento_screenshots docs/screens --screen; kill %1'
ls docs/*.png docs/en/*.png docs/screens/*.png
