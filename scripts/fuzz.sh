#!/usr/bin/env bash
# Runs the fuzz targets for as long as asked, each in turn, from the seed
# corpora in fuzz/corpus (new inputs found go to build-sanitize/fuzz/corpus-*,
# a failing input to build-sanitize/fuzz/crash-*).
# Usage: scripts/fuzz.sh [seconds per target]   (default 60)
# Needs the sanitizer build, which scripts/test.sh makes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --build build-sanitize --target fuzz_profilereader fuzz_resulttable >/dev/null
# The result table target writes a file per input: keep that in memory.
export TMPDIR=/dev/shm
status=0
for target in profilereader resulttable; do
    found=build-sanitize/fuzz/corpus-$target
    log=build-sanitize/fuzz/$target.log
    mkdir -p "$found"
    if build-sanitize/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-sanitize/fuzz/crash-$target-" \
        "$found" "fuzz/corpus/$target" >"$log" 2>&1; then
        echo "fuzz: $target, ${seconds}s: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | cut -d' ' -f2) inputs, no fault"
    else
        echo "fuzz: $target FAILED; the log follows (also in $log)"
        grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse|INITED)' "$log" | tail -40
        status=1
    fi
done
exit $status
