#!/usr/bin/env bash
# Measures the program's figures, one step each. The machine is noisy: every
# figure is the median of repeated runs, measured beside its floor.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# A Wine prefix and a virtual display of the benchmarks' own, so that their
# clipboard never mixes with a test run's.
export WINEPREFIX="$QUILLORA_ROOT/build/wineprefix-bench"

require_packages core bench windows

echo "==> Core: building the snippet and its text, beside a plain copy of the message (the floor)"
cmake --preset bench >/dev/null
cmake --build --preset bench
build/bench/bin/quillora_core_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

echo "==> Core: reading the clipboard's text, each shape that could make a reader go back, four and sixteen times as long"
build/bench/bin/quillora_reading_bench

echo "==> Windows: building both programs in their release form, and the benchmarks of the 64-bit one"
for preset in release-mingw32 release-mingw64 bench-windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

echo "==> Windows: size of the release .exe files, all resources included (goal: at most 440 KiB each, with task dialogs and English)"
floor=build/bench-windows/bin/quillora_bare_window.exe
printf '  %-46s %8s %10s\n' "" bytes resources
for program in build/release-mingw32/bin/Quillora.exe build/release-mingw64/bin/Quillora.exe "$floor"; do
    bytes=$(stat -c %s "$program")
    resources=$(x86_64-w64-mingw32-objdump -h "$program" | awk '$2 == ".rsrc" { print $3 }')
    resources=$((16#${resources:-0}))
    verdict=""
    [[ $program == "$floor" ]] || verdict=$( ((bytes <= 440 * 1024)) && echo met || echo MISSED)
    printf '  %-46s %8d %10d  %s\n' "$program" "$bytes" "$resources" "${verdict:+goal $verdict}"
done
echo "  (the last one, a bare program that opens one empty window, is the floor)"

ensure_wine_prefix
echo "==> Windows under Wine: start-up and memory, against a bare program that opens one window and the designer built plainly (the floors), and the first opening of the task dialog window"
on_virtual_display "$WINE64" build/bench-windows/bin/quillora_windows_bench.exe startup

echo "==> Windows under Wine: \"Copier le code\" with a 1 MB message, against reading the snippet from an edit and setting the clipboard (the floor)"
on_virtual_display "$WINE64" build/bench-windows/bin/quillora_windows_bench.exe copy
