#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time from exec to the first top-level window mapped and
# peak resident memory, for Calvento (Release build), one Qt window with one
# label (the floor for any Qt program that shows text), one empty Qt window,
# a GTK desktop calculator (galculator) and xcalc, interleaved in one run on
# a private Xvfb display; then, for Calvento, the time from a mouse release
# on each option of the main window to its calculator window mapped.
# Usage: bash bench/startup.sh [RUNS]   (default 15, after one warm-up each)
# CALVENTO=path/to/calvento measures another build of the program instead.
# CALVENTO_AGAINST=path/to/calvento measures a second build as "against",
# interleaved with the first run for run, so that a change is weighed within
# the noise of the same minutes (its executable must be named calvento too).
# CALVENTO_BUILD=folder takes the program and the floors from that build
# folder as it is, without building build-release/ (the test run's smoke
# run of the benchmark, in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"

bash scripts/install-deps.sh cmake ninja-build g++ qt6-base-dev qt6-svg-dev libqt6svg6 \
    fonts-dejavu-core xvfb x11-utils x11-apps xdotool time coreutils galculator
build="${CALVENTO_BUILD:-build-release}"
if [ -z "${CALVENTO_BUILD:-}" ]; then
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-release --target calvento calvento_qt_floor calvento_qt_label_floor \
        calvento_long_session >/dev/null
fi
calvento="${CALVENTO:-$build/app/calvento}"

# A display of its own, on the first free number (another run may hold one).
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
# Mapped on that display, whatever platform the caller's tests use (the test
# run's is offscreen, where no window is ever mapped).
export QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Microseconds, without forking a process (bash 5).
now_us() { echo "${EPOCHREALTIME/./}"; }

# Watches the root window in the background; at the first MapNotify the
# reader stamps the time into the file $1 at once. Prints the watcher's pid.
watch_maps() {
    local stamp="$1"
    rm -f "$stamp"
    (
        stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
            if [[ $line == MapNotify* ]]; then
                now_us >"$stamp.part" && mv "$stamp.part" "$stamp"
                break
            fi
        done
    ) >/dev/null &
    echo $!
    sleep 0.3 # let xev select the events before anything is mapped
}

# Waits for the stamp, then stops the watcher and prints the stamp.
wait_for_map() {
    local stamp="$1" watcher="$2"
    until [ -s "$stamp" ]; do sleep 0.01; done
    pkill -P "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    cat "$stamp"
}

# One start: prints "<microseconds to first map> <peak RSS in KiB>".
start_once() {
    local stamp="$work/map" mem="$work/mem.txt" watcher t0 t1 pid
    watcher=$(watch_maps "$stamp")
    t0=$(now_us)
    /usr/bin/time -v -o "$mem" "$@" >/dev/null 2>&1 &
    pid=$!
    t1=$(wait_for_map "$stamp" "$watcher")
    sleep 0.5 # let it finish painting before the memory is read
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$((t1 - t0)) $(awk -F': ' '/Maximum resident/ {print $2}' "$mem")"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

declare -A map_us rss_kb
programs=(calvento label empty galculator xcalc)
declare -A command=(
    [calvento]="$calvento"
    [label]="$build/bench/calvento_qt_label_floor"
    [empty]="$build/bench/calvento_qt_floor"
    [galculator]="galculator"
    [xcalc]="xcalc"
)
if [ -n "${CALVENTO_AGAINST:-}" ]; then
    programs=(calvento against "${programs[@]:1}")
    command[against]="$CALVENTO_AGAINST"
fi
# The label's window as large as the main window shows, the same pixels to
# paint and keep.
"$calvento" >/dev/null 2>&1 &
app=$!
until main=$(xdotool search --classname "^$(basename "$calvento")\$" 2>/dev/null | head -n 1) &&
    [ -n "$main" ]; do sleep 0.05; done
sleep 0.5
main_size=$(xwininfo -id "$main" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
kill "$app"
wait "$app" 2>/dev/null || true
command[label]+=" $main_size"

# galculator keeps its settings in the home folder: give it an empty one.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
for name in "${programs[@]}"; do start_once ${command[$name]} >/dev/null; done # warm-up
for run in $(seq "$runs"); do
    for name in "${programs[@]}"; do # interleaved, so that drifts hit all three alike
        read -r us kb < <(start_once ${command[$name]})
        map_us[$name]+="$us "
        rss_kb[$name]+="$kb "
    done
done

# Option release to calculator window mapped, with the program running.
declare -A option_us
"$calvento" >/dev/null 2>&1 &
app=$!
# Its window's class is named after the executable, whatever CALVENTO names.
until main=$(xdotool search --classname "^$(basename "$calvento")\$" 2>/dev/null | head -n 1) &&
    [ -n "$main" ]; do sleep 0.05; done
sleep 0.5
declare -A option_y=([green]=70 [blue]=108 [yellow]=138)
for run in $(seq $((runs + 1))); do
    for option in green blue yellow; do
        watcher=$(watch_maps "$work/option")
        xdotool windowraise "$main" mousemove --window "$main" 300 "${option_y[$option]}" mousedown 1
        t0=$(now_us)
        xdotool mouseup 1
        t1=$(wait_for_map "$work/option" "$watcher")
        [ "$run" -gt 1 ] && option_us[$option]+="$((t1 - t0)) " # the first round warms up
    done
done
kill "$app"

ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
declare -A map_median rss_median
for name in "${programs[@]}"; do
    map_median[$name]=$(tr ' ' '\n' <<<"${map_us[$name]}" | grep . | median)
    rss_median[$name]=$(tr ' ' '\n' <<<"${rss_kb[$name]}" | grep . | median)
done

echo "Start-up, median of $runs runs after a warm-up (Xvfb, $(nproc) cores)"
echo "the label's window as large as Calvento's main window: $main_size"
printf '%-11s %16s %15s %12s %12s\n' program "time to map (ms)" "peak RSS (MB)" "time/label" "RSS/label"
for name in "${programs[@]}"; do
    printf '%-11s %16s %15s %12s %12s\n' "$name" "$(ms "${map_median[$name]}")" \
        "$(awk -v k="${rss_median[$name]}" 'BEGIN {printf "%.1f", k * 1024 / 1e6}')" \
        "$(ratio "${map_median[$name]}" "${map_median[label]}")" \
        "$(ratio "${rss_median[$name]}" "${rss_median[label]}")"
done
echo "calvento / galculator: time $(ratio "${map_median[calvento]}" "${map_median[galculator]}")"
echo "Option release to calculator window mapped, median of $runs:"
for option in green blue yellow; do
    echo "  $option: $(ms "$(tr ' ' '\n' <<<"${option_us[$option]}" | grep . | median)") ms"
done
