# Sourced by the other scripts: Wine's loaders, the project's Wine prefixes,
# and a virtual display to run the programs on.
#
# Once wine32 is installed, /usr/bin/wine and wineboot send every program
# through the 32-bit loader, which is emulated where the kernel runs no 32-bit
# program: 64-bit programs are always started by the 64-bit loader, named,
# and it starts their child processes too (WINELOADER).
WINE64=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine
export WINELOADER="$WINE64"
export WINEPREFIX="${WINEPREFIX:-$QUILLORA_ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# The 32-bit prefix takes minutes to make, and more under emulation: it lives
# in the user's cache, outside the clone, and outlasts it.
QUILLORA_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/quillora"
WINEPREFIX32="$QUILLORA_CACHE/wineprefix-32"
# Without it qemu-i386 cannot give Wine the address space it maps (harmless
# where the kernel runs 32-bit programs itself).
QEMU_RESERVED_VA=0xf7000000

# Runs a command on a private virtual X display; the Wine session of the
# current prefix ends with it.
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '"$@"; status=$?; wineserver -k 2>/dev/null; exit $status' sh "$@"
}

# Runs a command with the 32-bit loader and prefix in place of the 64-bit ones.
with_wine32() {
    WINEPREFIX="$WINEPREFIX32" WINELOADER="$WINE32" QEMU_RESERVED_VA="$QEMU_RESERVED_VA" "$@"
}

# Windows' own fonts, as Wine ships them, in the prefix's Fonts folder: MS
# Sans Serif (the windows' font), Tahoma (the system's, the status bar's and
# the boxes') and Marlett (the title bars' buttons). Started by its loader's
# path, Wine finds none of its own fonts and takes the host's instead, which
# differ from machine to machine: every caption would measure otherwise.
wine_fonts=(sserife.fon tahoma.ttf tahomabd.ttf marlett.ttf)
install_wine_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
    mkdir -p "$fonts"
    for font in "${wine_fonts[@]}"; do cp -u "/usr/share/wine/fonts/$font" "$fonts/"; done
}

# Creates the prefix $WINEPREFIX with the loader $WINELOADER, unless it is
# ready, and gives it Windows' fonts; stops with Wine's messages when that
# fails.
ensure_wine_prefix() {
    if [[ -f $WINEPREFIX/.quillora-ready ]]; then
        install_wine_fonts
        return 0
    fi
    echo "==> Preparing the Wine prefix $WINEPREFIX with $WINELOADER (once)"
    # A prefix left half made by an earlier attempt is brought up to date.
    mkdir -p "$WINEPREFIX"
    local log="$WINEPREFIX/.quillora-setup.log"
    # Without a window manager on the virtual display, Wine draws the
    # windows' title bars and frames itself, as Windows does.
    # Both prefixes are 64-bit ones (the 32-bit loader makes one with the
    # 32-bit side set up): the registry is edited by the fast 64-bit loader.
    if ! on_virtual_display sh -c '
        "$WINELOADER" wineboot.exe -i &&
        for setting in Managed Decorated; do
            WINELOADER="$0" "$0" reg.exe add "HKCU\\Software\\Wine\\X11 Driver" /v $setting /t REG_SZ /d N /f || exit
        done &&
        wineserver -w' "$WINE64" >"$log" 2>&1; then
        echo "Preparing the Wine prefix $WINEPREFIX failed. Wine said (all of it in $log):" >&2
        tail -n 30 "$log" >&2
        return 1
    fi
    install_wine_fonts
    touch "$WINEPREFIX/.quillora-ready"
}

ensure_wine32_prefix() { with_wine32 ensure_wine_prefix; }
