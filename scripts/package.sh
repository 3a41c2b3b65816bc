#!/usr/bin/env bash
# Builds both programs in their release form and writes the zip users get,
# dist/Quillora-<version>.zip: Quillora.exe (32-bit, the program),
# Quillora-64.exe, a read-me in French and in English, the screenshots, and
# the SHA-256 sums of the two programs (SHA256SUMS, as sha256sum -c reads it).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows package

version=$(quillora_version)
[[ -n $version ]] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }

for preset in release-mingw32 release-mingw64; do
    echo "==> Building the release form: $preset"
    cmake --preset "$preset" >/dev/null
    # From scratch: what users get is built from nothing but the sources.
    cmake --build --preset "$preset" --clean-first
done

folder="Quillora-$version"
staging="build/package/$folder"
zip="dist/$folder.zip"
echo "==> Gathering $folder"
rm -rf build/package
mkdir -p "$staging/screenshots" dist
cp build/release-mingw32/bin/Quillora.exe "$staging/Quillora.exe"
cp build/release-mingw64/bin/Quillora.exe "$staging/Quillora-64.exe"
# Windows line endings and a UTF-8 byte-order mark, so that every text editor
# of Windows, Notepad of Windows 7 included, shows the lines and the accents.
for readme in LISEZMOI.txt README.txt; do
    { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "packaging/$readme"; } >"$staging/$readme"
done
cp docs/screenshots/*.png "$staging/screenshots/"
(cd "$staging" && sha256sum Quillora.exe Quillora-64.exe >SHA256SUMS && sha256sum -c --quiet SHA256SUMS)

rm -f "$zip"
(cd build/package && zip -q -X -r "$QUILLORA_ROOT/$zip" "$folder")
zip -sf "$zip"
echo "==> Wrote $QUILLORA_ROOT/$zip ($(stat -c %s "$zip") bytes)"
