#!/usr/bin/env bash
# Builds everything and runs every test: the core natively (with AddressSanitizer
# and UBSan, and the checks by Free Pascal, Lazarus's class library and MinGW-w64,
# whose task dialog programs run under Wine on a virtual display of their own),
# the core's fuzz targets on their corpora and for a few seconds each, the
# Windows 64-bit build with its tests under Wine, built by gcc and again by
# clang, the 32-bit builds of both compilers, then
# the release zip as users get it: both programs' files read, the 64-bit one
# started once, and the 32-bit one, the program users run, driven as they drive
# it (under emulation where this kernel runs no 32-bit program: slow).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core lazarus windows clang fuzz package
use_compiler_cache

echo "==> Native build of the core and its tests"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

echo "==> Fuzz targets of the core: their corpora, then a few seconds of fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz

echo "==> Windows 64-bit build and its tests under Wine"
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64
ensure_wine_prefix
WINEPREFIX="$QUILLORA_ROOT/build/mingw64/wineprefix-dpi" ensure_wine_prefix
on_virtual_display ctest --preset mingw64

echo "==> Windows 64-bit build with clang, and its tests under Wine: no code for gcc alone"
cmake --preset clang-mingw64 >/dev/null
cmake --build --preset clang-mingw64
WINEPREFIX="$QUILLORA_ROOT/build/clang-mingw64/wineprefix-dpi" ensure_wine_prefix
# The robustness tests (hundreds of rounds of clicks, huge texts) weigh the
# system's objects and the program's design, not the compiler's code: the
# GCC build's run covers them.
on_virtual_display ctest --preset clang-mingw64 --exclude-regex '^quillora_robustness_tests$'

echo "==> Windows 32-bit builds: the program and the test programs of the shipped program, then the same with clang"
# Only what runs below: the 64-bit builds above compile every test program.
shipped_tests=(Quillora quillora_platform_tests quillora_release_tests)
cmake --preset mingw32 >/dev/null
cmake --build --preset mingw32 --target "${shipped_tests[@]}"
cmake --preset clang-mingw32 >/dev/null
cmake --build --preset clang-mingw32 --target "${shipped_tests[@]}"

echo "==> The release zip, as users get it"
scripts/package.sh
# Packaged again elsewhere, under another time zone and umask: the same bytes.
scripts/check-reproducible.sh "dist/Quillora-$(quillora_version).zip"
shipped="build/shipped/Quillora-$(quillora_version)"
rm -rf build/shipped
unzip -q "dist/Quillora-$(quillora_version).zip" -d build/shipped
export QUILLORA_RELEASE_FOLDER="$(windows_path "$shipped")"

echo "==> The shipped files, and the 64-bit program of the zip started once"
on_virtual_display "$WINE64" build/mingw64/bin/quillora_release_tests.exe --gtest_color=no \
    --gtest_filter='Release/ShippedFiles.*:ShippedProgramStart.*'

echo "==> 32-bit: the platform layer's tests, then the shipped program driven as a user drives it"
require_wine32
ensure_wine32_prefix
# A handler's exception must not cross the system's frames, which the 32-bit
# build's unwinding cannot do: the platform's tests show it there too.
with_wine32 on_virtual_display "$WINE32" build/mingw32/bin/quillora_platform_tests.exe --gtest_color=no --gtest_brief=1
# Every wait of the tests is twenty times as long: under emulation the
# designer takes over a minute to appear.
QUILLORA_TIMEOUT_SCALE=20 with_wine32 on_virtual_display "$WINE32" build/mingw32/bin/quillora_release_tests.exe \
    --gtest_color=no --gtest_filter='ShippedProgram*'
