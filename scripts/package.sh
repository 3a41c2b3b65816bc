#!/usr/bin/env bash
# Builds both programs in their release form and writes the zip users get,
# dist/Quillora-<version>.zip: Quillora.exe (32-bit, the program),
# Quillora-64.exe, a read-me in French and in English, the screenshots, and
# the SHA-256 sums of the two programs (SHA256SUMS, as sha256sum -c reads it).
# The zip is reproducible: the same commit and Debian packages give the same
# bytes, whatever the machine, day, folder, time zone or umask
# (scripts/check-reproducible.sh checks it). Its times are the commit's, or
# SOURCE_DATE_EPOCH's when set.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages core windows package

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) ||
        { echo "package.sh: not a git clone: set SOURCE_DATE_EPOCH to the sources' time" >&2; exit 1; }
fi
# Exported for the compiler too, which then dates __DATE__ and __TIME__ by it.
export SOURCE_DATE_EPOCH

# The Debian packages whose versions decide the zip's bytes, named in both
# read-me files: for each processor the release presets' compilers (thread
# model win32), binutils (linker, resource compiler), the MinGW-w64 headers
# and libraries; then the build tools and zip.
release_toolchain=(
    g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32 binutils-mingw-w64-i686 mingw-w64-i686-dev
    g++-mingw-w64-x86-64-win32 gcc-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    gcc-mingw-w64-base mingw-w64-common cmake ninja-build zip
)
toolchain_lines() {
    local system
    system=$(. /etc/os-release && echo "$PRETTY_NAME")
    echo "    $system, $(dpkg --print-architecture)"
    dpkg-query -W -f '    ${Package;-28} ${Version}\n' "${release_toolchain[@]}" | LC_ALL=C sort
}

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
# The toolchain's versions in place of the read-me's @TOOLCHAIN@ line; Windows
# line endings and a UTF-8 byte-order mark, so that every text editor of
# Windows, Notepad of Windows 7 included, shows the lines and the accents.
toolchain=$(toolchain_lines)
for readme in LISEZMOI.txt README.txt; do
    grep -qx '@TOOLCHAIN@' "packaging/$readme" ||
        { echo "package.sh: packaging/$readme has no @TOOLCHAIN@ line" >&2; exit 1; }
    { printf '\xEF\xBB\xBF'; awk -v list="$toolchain" '$0 == "@TOOLCHAIN@" { print list; next } { print }' "packaging/$readme" |
        sed 's/$/\r/'; } >"$staging/$readme"
done
cp docs/screenshots/*.png "$staging/screenshots/"
(cd "$staging" && sha256sum Quillora.exe Quillora-64.exe >SHA256SUMS && sha256sum -c --quiet SHA256SUMS)

# Modes and times of their own, not the umask's and the clock's; zip writes
# local times, so in UTC; entries named in a fixed order, not the directory's.
find "$staging" -type d -exec chmod 755 {} +
find "$staging" -type f -exec chmod 644 {} +
chmod 755 "$staging"/*.exe
find "$staging" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$zip"
(cd build/package && find "$folder" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$QUILLORA_ROOT/$zip")
zip -sf "$zip"
echo "==> Wrote $QUILLORA_ROOT/$zip ($(stat -c %s "$zip") bytes)"
