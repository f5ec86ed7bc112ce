#!/usr/bin/env bash
# Builds zepuwwl and its benchmarks (into build/, as scripts/setup.sh does)
# and prints the figures as Markdown:
#   1. start-up to the main window shown and peak memory, zepuwwl against a
#      bare Qt program showing one window of the same size with one Japanese
#      label, alternating, offscreen (the headline) and under Xvfb;
#   2. the pieces of the start-up: what each part adds, and where the extra
#      memory lies (libraries, fonts, heap);
#   3. with and without a sound server;
#   4. one step of the rating slider, in the logic and in the real window.
# These are figures, not a test: nothing here passes or fails on a clock.
# Usage: scripts/bench.sh [--runs N]   (default 30 runs of each program)
# ZEPUWWL_BUILD_DIR=folder builds and measures there instead of build/
# (configured like build/; the packages are then taken as installed).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=30
while (($#)); do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --runs=*) runs=${1#--runs=}; shift ;;
        *) echo "usage: scripts/bench.sh [--runs N]" >&2; exit 2 ;;
    esac
done
pieceRuns=$(( runs * 2 / 3 > 5 ? runs * 2 / 3 : 5 ))

log=$(mktemp)
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work" "$log"
}
trap cleanup EXIT

buildDir=${ZEPUWWL_BUILD_DIR:-build}
echo "Building in $buildDir/ ..." >&2
build() {
    if [[ $buildDir == build ]]; then
        scripts/setup.sh run
    else
        cmake -S . -B "$buildDir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$buildDir" -j "$(nproc)" --target zepuwwl_bench
    # A real X server for the second set of figures, when it can be had.
    if ! command -v Xvfb >/dev/null && command -v apt-get >/dev/null && ((EUID == 0)); then
        env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth ||
            echo "bench: could not install Xvfb; the figures under X are left out"
    fi
}
if ! build >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi

bin=$PWD/$buildDir/bin
bench=$PWD/$buildDir/bench
hook=$bench/libzepuwwl_bench_hook.so
probe=$bench/zepuwwl_bench_probe
startup() { "$bench/zepuwwl_bench_startup" --hook="$hook" "$@"; }

# The same conditions for every program: no desktop, a private runtime
# folder, no sound server unless a section starts one.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
noServer=PULSE_SERVER=unix:$work/no-server.sock

qtVersion=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "# zepuwwl benchmark"
echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores (${cpu:-unknown CPU}); Qt ${qtVersion%%+*}; $(git rev-parse --short HEAD 2>/dev/null || echo '?');"
echo "command: \`scripts/bench.sh --runs $runs\`; build: RelWithDebInfo ($buildDir/)."
echo "Each round runs every program once, in turn; medians over $runs rounds; the first 2 rounds warm the caches and are not counted."

echo
echo "## Start-up and peak memory, offscreen"
echo
startup --runs="$runs" "bare Qt window=$bench/zepuwwl_bench_bare" "zepuwwl=$bin/zepuwwl"

echo
echo "## Start-up and peak memory under Xvfb (a real X server)"
echo
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 50); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    if [[ -s $work/display ]]; then
        DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb \
            startup --runs="$runs" "bare Qt window=$bench/zepuwwl_bench_bare" "zepuwwl=$bin/zepuwwl"
    else
        echo "(Xvfb did not start; see its log: $(head -c 300 "$work/xvfb.log"))"
    fi
else
    echo "(Xvfb is not installed: \`apt-get install xvfb\` to measure under X too.)"
fi

echo
echo "## The pieces of the start-up, offscreen"
echo
echo "The probe runs zepuwwl's own start-up (with its four windows created one by one, so that each is"
echo "timed); its variants leave one piece out. Points are ms since process start (+ ms since the point before)."
echo
startup --runs="$pieceRuns" --points \
    "bare Qt window=$bench/zepuwwl_bench_bare" \
    "bare + Qt Multimedia linked=$bench/zepuwwl_bench_bare_multimedia" \
    "zepuwwl=$bin/zepuwwl" \
    "probe=$probe --windows=split" \
    "probe, no sound player=$probe --windows=split --sound=none" \
    "probe, no font substitutions or translator=$probe --windows=split --prepare=none" \
    "probe, main window only=$probe --windows=main-only"

echo
echo "Where zepuwwl's extra memory lies when its window is shown (one run each; resident MiB by mapping):"
echo
ZEPUWWL_BENCH_SMAPS=$work/bare.smaps LD_PRELOAD=$hook "$bench/zepuwwl_bench_bare" >/dev/null 2>&1 || true
ZEPUWWL_BENCH_SMAPS=$work/zepuwwl.smaps LD_PRELOAD=$hook "$bin/zepuwwl" >/dev/null 2>&1 || true
awk '
    # Resident KiB by mapping name, of two copies of /proc/PID/smaps; the
    # mappings that differ by less than 0.15 MiB are summed on one line.
    FNR == 1 { file++ }
    /^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "") ? "[anonymous]" : $6; next }
    /^Rss:/ { rss[name, file] += $2; names[name] = 1; total[file] += $2 }
    END {
        printf "| mapping | bare, MiB | zepuwwl, MiB | difference |\n|---|---:|---:|---:|\n"
        for (n in names) {
            d = rss[n, 2] - rss[n, 1]
            if (d >= 154 || d <= -154) {
                shown = n
                sub(/^.*\//, "", shown)
                printf "| %s | %.2f | %.2f | %+.2f |\n", shown, rss[n, 1] / 1024, rss[n, 2] / 1024, d / 1024 | "sort -t\"|\" -k5 -g -r"
            } else {
                restCount++; rest1 += rss[n, 1]; rest2 += rss[n, 2]
            }
        }
        close("sort -t\"|\" -k5 -g -r")
        printf "| %d other mappings | %.2f | %.2f | %+.2f |\n", restCount, rest1 / 1024, rest2 / 1024, (rest2 - rest1) / 1024
        printf "| all | %.2f | %.2f | %+.2f |\n", total[1] / 1024, total[2] / 1024, (total[2] - total[1]) / 1024
    }' "$work/bare.smaps" "$work/zepuwwl.smaps"

echo
echo "## Sound server present or absent, offscreen"
echo
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    --load="module-null-sink sink_name=nullsink" >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [[ -S $work/pulse.sock ]] && break
    sleep 0.1
done
if [[ -S $work/pulse.sock ]]; then
    startup --runs="$pieceRuns" \
        "bare Qt window=$bench/zepuwwl_bench_bare" \
        "zepuwwl, no sound server=$noServer $bin/zepuwwl" \
        "zepuwwl, a sound server=PULSE_SERVER=unix:$work/pulse.sock $bin/zepuwwl"
else
    echo "(the private sound server did not start: $(head -c 300 "$work/pulse.log"))"
fi

echo
echo "## One step of the rating slider"
echo
echo "| what | median | fastest–slowest sample | samples |"
echo "|---|---:|---:|---|"
"$bench/zepuwwl_bench_slider"
"$bench/zepuwwl_bench_slider_window"
