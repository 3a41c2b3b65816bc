#!/usr/bin/env bash
# Starts the program on a virtual display and writes PNG pictures of the
# designer window, the code window and a box preview into docs/screenshots
# (or the folder given).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows
folder="$(realpath -m "${1:-docs/screenshots}")"
mkdir -p "$folder"

echo "==> Building the 64-bit program"
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64 --target Quillora quillora_screenshots
ensure_wine_prefix

echo "==> Taking the pictures on a virtual display"
on_virtual_display "$WINE64" build/mingw64/bin/quillora_screenshots.exe "$(windows_path "$folder")"
