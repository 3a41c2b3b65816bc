#!/usr/bin/env bash
# Builds everything and runs every test: the core natively (with AddressSanitizer
# and UBSan, and the Pascal compiler check), the core's fuzz target on its corpus
# and for a few seconds, the Windows 32-bit build (compile and link), and the
# Windows 64-bit build with its tests under Wine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows fuzz

echo "==> Native build of the core and its tests"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

echo "==> Fuzz target of the core: its corpus, then a few seconds of fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz

echo "==> Windows 32-bit build (compile and link; this machine cannot run it)"
cmake --preset mingw32 >/dev/null
cmake --build --preset mingw32

echo "==> The shipped program in its release form (compile and link; scripts/package.sh makes the zip)"
# In a folder of its own: package.sh and bench.sh build the release presets' folders.
cmake --preset release-mingw32 -B build/test-release-mingw32 >/dev/null
cmake --build build/test-release-mingw32

echo "==> Windows 64-bit build and its tests under Wine"
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64
ensure_wine_prefix
on_virtual_display ctest --preset mingw64
