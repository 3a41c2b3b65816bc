# Sourced by the other scripts: a Wine prefix of the project's own, in the
# build tree, prepared on first use.
export WINEPREFIX="${WINEPREFIX:-$QUILLORA_ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Runs a command on a private virtual X display; the Wine session ends with it.
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '"$@"; status=$?; wineserver -k 2>/dev/null; exit $status' sh "$@"
}

ensure_wine_prefix() {
    [[ -f $WINEPREFIX/.quillora-ready ]] && return 0
    echo "==> Preparing the Wine prefix $WINEPREFIX (once)"
    mkdir -p "$WINEPREFIX"
    # Without a window manager on the virtual display, Wine draws the
    # windows' title bars and frames itself, as Windows does.
    on_virtual_display sh -c '
        wineboot -i &&
        wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f &&
        wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Decorated /t REG_SZ /d N /f &&
        wineserver -w' >/dev/null 2>&1
    touch "$WINEPREFIX/.quillora-ready"
}
