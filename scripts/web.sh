#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page into build-web/site/ and serves it on
# http://127.0.0.1:8080 (PORT changes the port). With --build-only it stops
# after the build; the folder can then go to any static host as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only the core's browser build and Debian's esbuild: neither Qt nor the
# desktop program is needed for the page.
bash scripts/build-web.sh
bash scripts/install-deps.sh esbuild
site=build-web/site
sources=build-web/site-sources
rm -rf "$site" "$sources"
mkdir -p "$site" "$sources"
cp web/site/*.js build-web/web/calvento.mjs "$sources/"
# The page's modules and the core's glue in one file, so that the browser
# asks for them at once; the core's own module stays beside it for tests.
esbuild "$sources/page.js" --bundle --format=esm --minify --target=es2022 \
    --log-level=warning --outfile="$site/page.js"
# The style sheet without its comments and spaces: the main view written into
# the page costs its bytes.
esbuild web/site/calvento.css --minify --log-level=warning --outfile="$site/calvento.css"
cp web/site/*.html build-web/web/calvento.mjs build-web/web/calvento.wasm "$site/"
# The page's first lines, its one inline script, into index.html with the
# hash its content policy allows.
esbuild web/site/first_lines.js --minify --target=es2022 --log-level=warning \
    --outfile="$sources/first_lines.min.js"
node web/write_first_lines.mjs "$site" "$sources/first_lines.min.js" >/dev/null
# The page's icon is the program's own drawing, the file the desktop uses.
cp packaging/it.calvento.Calvento.svg "$site/calvento.svg"
cp web/site/*.webmanifest web/site/service_worker.js "$site/"
# Each language as the page fetches it, only when it shows that language:
# the main view's texts first, the whole when a calculator opens. Italian too:
# the page's core has ids in place of its texts (scripts/text_ids.py).
ids=(--ids po/calvento.pot docs/design.schema.json)
for po in po/calvento.pot po/*.po; do
    code="$(basename "$po" .po)"
    [[ $po == *.pot ]] && code=it
    python3 scripts/compile_catalogue.py "${ids[@]}" --main "$po" "$site/$code.main.json"
    python3 scripts/compile_catalogue.py "${ids[@]}" "$po" "$site/$code.json"
done
# The schema of the design files, for whoever writes one by hand or by a
# script.
cp docs/design.schema.json "$site/"
# The service worker learns the files' hashes: a first time so that the page
# the next step runs is whole, and last, once every file is as published.
node web/write_service_worker.mjs "$site" >/dev/null
# The main view written into the page in each language, as the page builds it
# in Debian's chromium, so that it shows before the core has loaded.
bash scripts/install-deps.sh chromium
command -v npm >/dev/null || bash scripts/install-deps.sh npm
[[ -d web/node_modules/playwright-core ]] || (cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/write_first_view.mjs "$site"
node web/write_service_worker.mjs "$site"
# Each file also compressed as well as gzip can (zopfli), beside it as
# FILE.gz, for a host that serves those (nginx's gzip_static, serve.mjs).
bash scripts/install-deps.sh zopfli
for file in "$site"/*; do
    [[ $file == *.gz ]] || zopfli -c "$file" > "$file.gz"
done
echo "The site is in $site/"
[[ "${1:-}" == --build-only ]] && exit 0
exec node web/serve.mjs "$site" "${PORT:-8080}"
