#!/usr/bin/env bash
# Fuzzes one of the core's targets for a long while:
#   scripts/fuzz.sh [seconds] [snippet|call_reader|taskdialog|pascal_reader|c_taskdialog_reader]
# 600 seconds of the snippet's target by default. Starts from the target's
# committed corpus and keeps what it finds in the build tree.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-600}
target=${2:-snippet}
declare -A corpora=([snippet]=fuzz/corpus [call_reader]=fuzz/call_reader_corpus [taskdialog]=fuzz/taskdialog_corpus
                  [pascal_reader]=fuzz/pascal_reader_corpus
                  [c_taskdialog_reader]=fuzz/c_taskdialog_reader_corpus)
if [[ ! $seconds =~ ^[1-9][0-9]*$ || -z ${corpora[$target]:-} ]]; then
    echo "usage: scripts/fuzz.sh [seconds] [snippet|call_reader|taskdialog|pascal_reader|c_taskdialog_reader]   (default: 600 snippet)" >&2
    exit 2
fi

require_packages core fuzz

echo "==> Building the fuzz targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

fuzzer=build/fuzz/bin/quillora_${target}_fuzz
work=build/fuzz/fuzz/$target
corpus=$work/long-run-corpus
findings=$work/findings
log=$work/long-run.log
mkdir -p "$corpus" "$findings"

echo "==> Fuzzing $target for $seconds seconds from ${corpora[$target]}; new inputs go to $corpus, the log to $log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
    -dict="fuzz/$target.dict" -artifact_prefix="$findings/" "$corpus" "${corpora[$target]}" >"$log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || true
echo "Corpus of this and earlier long runs: $(find "$corpus" -type f | wc -l) inputs in $corpus"
if ((status != 0)); then
    grep -m1 -E 'fault|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" || true
    finding=$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)
    echo "FAILED: the input is ${finding:-in $findings/} (log: $log). Reproduce it with:"
    echo "    $fuzzer ${finding:-$findings/<file>}"
    echo "Once fixed, copy it to ${corpora[$target]}/ under a name that says what it tests, and commit it."
    exit "$status"
fi
echo "No fault found."
