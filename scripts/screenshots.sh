#!/usr/bin/env bash
# Starts the program on a virtual display and writes PNG pictures of the
# designer window, its Code menu, the code window and a box preview into
# docs/screenshots (or the folder given), as a French user sees them, then as
# an English-speaking one (names ending in -en): Wine in each language, so
# that the box's buttons read "Oui", "Non", "Annuler" or "Yes", "No",
# "Cancel", and the title bars' buttons drawn with the Marlett font, as
# Windows draws them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows
folder="$(realpath -m "${1:-docs/screenshots}")"
# A prefix of its own, whose clipboard never mixes with a test run's.
export WINEPREFIX="$QUILLORA_ROOT/build/wineprefix-screenshots"
mkdir -p "$folder"

echo "==> Building the 64-bit program"
cmake --preset mingw64 >/dev/null
cmake --build --preset mingw64 --target Quillora quillora_screenshots
ensure_wine_prefix
require_locale fr_FR.UTF-8
require_locale en_US.UTF-8

echo "==> Taking the pictures on a virtual display"
for language in fr:fr_FR en:en_US; do
    LC_ALL=${language#*:}.UTF-8 on_virtual_display "$WINE64" build/mingw64/bin/quillora_screenshots.exe \
        "$(windows_path "$folder")" "${language%%:*}"
done
