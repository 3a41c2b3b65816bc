#!/usr/bin/env bash
# Builds the program and starts it: under Wine here (the 64-bit build; the
# 32-bit one, which ships, needs a kernel that runs 32-bit programs).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows

echo "==> Building the program"
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64 --target Quillora
ensure_wine_prefix

echo "==> Starting build/mingw64/bin/Quillora.exe"
if [[ -n ${DISPLAY:-} ]]; then
    exec "$WINE64" build/mingw64/bin/Quillora.exe
fi
echo "No X display here (DISPLAY is empty): the program runs on a virtual display."
echo "Use scripts/screenshots.sh to see it; stop it with Ctrl+C."
on_virtual_display "$WINE64" build/mingw64/bin/Quillora.exe
