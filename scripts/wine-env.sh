# Sourced by the other scripts: a Wine prefix of the project's own, in the
# build tree, created on first use.
export WINEPREFIX="${WINEPREFIX:-$QUILLORA_ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

ensure_wine_prefix() {
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        echo "==> Creating the Wine prefix $WINEPREFIX (once)"
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w
    fi
}

# Runs a command on a private virtual X display.
on_virtual_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}
