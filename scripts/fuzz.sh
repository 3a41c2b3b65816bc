#!/usr/bin/env bash
# Fuzzes the snippet for a long while: scripts/fuzz.sh [seconds], 600 by default.
# Starts from the committed corpus and keeps what it finds in the build tree.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=${1:-600}
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [seconds]   (default 600)" >&2
    exit 2
fi

require_packages core fuzz

echo "==> Building the fuzz target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

fuzzer=build/fuzz/bin/quillora_snippet_fuzz
corpus=build/fuzz/fuzz/long-run-corpus
findings=build/fuzz/fuzz/findings
log=build/fuzz/fuzz/long-run.log
mkdir -p "$corpus" "$findings"

echo "==> Fuzzing for $seconds seconds from fuzz/corpus; new inputs go to $corpus, the log to $log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
    -dict=fuzz/snippet.dict -artifact_prefix="$findings/" "$corpus" fuzz/corpus >"$log" 2>&1 || status=$?

grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || true
echo "Corpus of this and earlier long runs: $(find "$corpus" -type f | wc -l) inputs in $corpus"
if ((status != 0)); then
    grep -m1 -E 'snippet fault|ERROR: (AddressSanitizer|libFuzzer)|runtime error' "$log" || true
    finding=$(sed -n 's/.*Test unit written to //p' "$log" | tail -1)
    echo "FAILED: the input is ${finding:-in $findings/} (log: $log). Reproduce it with:"
    echo "    $fuzzer ${finding:-$findings/<file>}"
    echo "Once fixed, copy it to fuzz/corpus/ under a name that says what it tests, and commit it."
    exit "$status"
fi
echo "No fault found."
