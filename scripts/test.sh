#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

export QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY

# A private sound server with a silent output, for the test that plays the
# program's sounds for real and records what comes out.
work=$(mktemp -d)
cleanup() {
    [[ -f $work/pulse.pid ]] && kill "$(cat "$work/pulse.pid")" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work
export PULSE_SERVER=unix:$work/pulse.sock
export ZEPUWWL_TEST_SINK=nullsink
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    --load="module-null-sink sink_name=$ZEPUWWL_TEST_SINK" >"$work/pulse.log" 2>&1 &
echo $! >"$work/pulse.pid"
for _ in $(seq 50); do
    [[ -S $work/pulse.sock ]] && break
    sleep 0.1
done

ctest --test-dir build --output-on-failure --no-tests=error --timeout 180 -j "$(nproc)"

# The same tests again under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, built with clang, with the fuzz targets.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEPUWWL_SANITIZE=ON -DZEPUWWL_FUZZ=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/sanitizers/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error --timeout 600 -j "$(nproc)"

# A little fuzzing on every run: half a minute per target.
scripts/fuzz.sh 30
