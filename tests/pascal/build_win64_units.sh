#!/usr/bin/env bash
# Builds Free Pascal's Win64 Windows unit, and the units any program needs
# beside it, from the compiler's own sources (Debian's fpc-source ships no
# compiled Win64 units). Usage: build_win64_units.sh <ppcx64> <rtl sources> <out>
# The units are built in a folder of their own and take <out>'s place only
# once all of them are there, with the stamp <out>/complete last: a build cut
# short leaves no half-made folder that a later build would take for done.
# The compiler's warnings about its own library are kept in <out>/build.log,
# shown only when a unit fails.
set -euo pipefail
ppcx64=$1 rtl=$2 out=$3
building="$out.building"
rm -rf "$building"
mkdir -p "$building"
compile() {
    "$ppcx64" -n -Twin64 -Px86_64 -FE"$building" -FU"$building" -Fu"$building" -Fi"$rtl/inc" -Fi"$rtl/x86_64" \
        -Fi"$rtl/win" -Fi"$rtl/win64" -Fi"$rtl/objpas" -Fi"$rtl/win/wininc" "$@" >>"$building/build.log" 2>&1 ||
        { cat "$building/build.log" >&2; exit 1; }
}
compile -Us -Sg "$rtl/win64/system.pp"
compile "$rtl/objpas/objpas.pp"
compile "$rtl/win64/sysinit.pp"
compile "$rtl/inc/fpintres.pp"
compile "$rtl/win64/windows.pp"
# Delphi Unicode mode uses it in every program.
compile "$rtl/inc/uuchar.pp"
touch "$building/complete"
rm -rf "$out"
mv "$building" "$out"
