# Sourced by the other scripts: installs the Debian packages a step needs
# when they are missing. Usage: require_packages core windows ...
# Each entry: a command or file that proves the package is there, and the
# package. A file probe may be a glob: any match will do.

declare -A QUILLORA_NEEDS=(
    [core]="cmake:cmake ninja:ninja-build ccache:ccache g++:g++ /usr/include/gtest/gtest.h:libgtest-dev /usr/src/googletest/CMakeLists.txt:googletest fpc:fp-compiler /usr/share/fpcsrc/*/rtl/win64/windows.pp:fpc-source"
    [windows]="x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64 i686-w64-mingw32-g++-posix:g++-mingw-w64-i686 /usr/lib/wine/wine64:wine64 wineserver:wine Xvfb:xvfb xvfb-run:xvfb xauth:xauth /usr/share/wine/fonts/sserife.fon:fonts-wine"
    [clang]="clang++:clang"
    [bench]="/usr/include/benchmark/benchmark.h:libbenchmark-dev"
    [fuzz]="clang++:clang /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a:libclang-rt-dev"
    [lazarus]="/usr/lib/lazarus/*/lcl/units/x86_64-linux/dialogs.ppu:lcl-units-2.2 /usr/lib/lazarus/*/lcl/units/x86_64-linux/nogui/interfaces.ppu:lcl-nogui-2.2"
    [package]="zip:zip unzip:unzip sha256sum:coreutils"
    [emulation]="/usr/bin/qemu-i386-static:qemu-user-static"
    [locales]="locale-gen:locales"
    [art]="rsvg-convert:librsvg2-bin convert-im6.q16:imagemagick-6.q16 identify-im6.q16:imagemagick-6.q16 compare-im6.q16:imagemagick-6.q16 icotool:icoutils file:file"
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Whether the probe of an entry finds its package installed.
probe_finds() {
    local probe=$1
    if [[ $probe == /* ]]; then
        compgen -G "$probe" >/dev/null
    else
        command -v "$probe" >/dev/null
    fi
}

# Each group names every package it needs: what Debian only recommends
# (for the LCL's units, the IDE, its documentation and Debian's packaging
# tools) is not installed.
install_packages() {
    echo "==> Installing missing Debian packages: $*"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

require_packages() {
    local missing=() group entry package
    for group in "$@"; do
        for entry in ${QUILLORA_NEEDS[$group]}; do
            probe_finds "${entry%%:*}" && continue
            package=${entry#*:}
            [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]} == 0)) || install_packages "${missing[@]}"
}

# Makes 32-bit Windows programs run here: Debian's wine32 (an i386 package)
# and, where the kernel runs no 32-bit program itself, user-mode emulation of
# the i386 processor by qemu, registered with the kernel's binfmt_misc.
require_wine32() {
    if [[ ! -x $WINE32 ]]; then
        if ! dpkg --print-foreign-architectures | grep -qx i386; then
            echo "==> Enabling Debian's i386 packages, for wine32"
            as_root dpkg --add-architecture i386
        fi
        install_packages wine32:i386
    fi
    if QEMU_RESERVED_VA="$QEMU_RESERVED_VA" "$WINE32" --version >/dev/null 2>&1; then
        if grep -qs '^enabled' /proc/sys/fs/binfmt_misc/qemu-i386; then
            echo "==> 32-bit programs run under qemu-i386 emulation, registered earlier"
        else
            echo "==> 32-bit programs run natively"
        fi
        return 0
    fi
    echo "==> This kernel runs no 32-bit program itself: registering qemu-i386 emulation with binfmt_misc"
    require_packages emulation
    if [[ ! -e /proc/sys/fs/binfmt_misc/register ]]; then
        as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    fi
    if [[ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]]; then
        echo 1 | as_root tee /proc/sys/fs/binfmt_misc/qemu-i386 >/dev/null
    else
        # i386 ELF executables (class 32-bit, little-endian, machine 3), run
        # by the static qemu-i386 opened now (F), as Debian registers it on
        # hosts other than amd64.
        printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
            as_root tee /proc/sys/fs/binfmt_misc/register >/dev/null
    fi
    if ! QEMU_RESERVED_VA="$QEMU_RESERVED_VA" "$WINE32" --version >/dev/null; then
        echo "The 32-bit Wine loader does not run, even under emulation." >&2
        return 1
    fi
}

# Makes the C library's locale `name` (say fr_FR.UTF-8) available to programs
# that follow LC_ALL, generating it when missing.
require_locale() {
    local name=$1
    locale -a | grep -qix "${name%%.*}.utf8" && return 0
    require_packages locales
    echo "==> Generating the $name locale"
    as_root sed -i "s/^# *\($name \)/\1/" /etc/locale.gen
    as_root locale-gen >/dev/null
}
