#!/usr/bin/env bash
# Measures the program's figures, one step each. The machine is noisy: every
# figure is the median of repeated runs.
set -euo pipefail
QUILLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$QUILLORA_ROOT"
source scripts/deps.sh

require_packages core bench

echo "==> Core: building the snippet and its text, beside a plain copy of the message (the floor)"
cmake --preset bench >/dev/null
cmake --build --preset bench
build/bench/bin/quillora_core_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
