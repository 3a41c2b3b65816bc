# Sourced by the other scripts: installs the Debian packages a step needs
# when they are missing. Usage: require_packages core windows ...
# Each entry: a command or file that proves the package is there, and the package.

declare -A QUILLORA_NEEDS=(
    [core]="cmake:cmake ninja:ninja-build g++:g++ /usr/include/gtest/gtest.h:libgtest-dev /usr/src/googletest/CMakeLists.txt:googletest fpc:fp-compiler"
    [windows]="x86_64-w64-mingw32-g++-posix:g++-mingw-w64-x86-64 i686-w64-mingw32-g++-posix:g++-mingw-w64-i686 wine:wine wine64:wine64 Xvfb:xvfb xvfb-run:xvfb xauth:xauth"
    [bench]="/usr/include/benchmark/benchmark.h:libbenchmark-dev"
    [fuzz]="clang++:clang /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a:libclang-rt-14-dev"
    [package]="zip:zip sha256sum:coreutils"
    [art]="rsvg-convert:librsvg2-bin convert-im6.q16:imagemagick-6.q16 identify-im6.q16:imagemagick-6.q16 g++:g++ file:file"
)

require_packages() {
    local missing=() group entry probe package
    for group in "$@"; do
        for entry in ${QUILLORA_NEEDS[$group]}; do
            probe=${entry%%:*}
            package=${entry#*:}
            if [[ $probe == /* ]]; then [[ -e $probe ]] && continue; else command -v "$probe" >/dev/null && continue; fi
            [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]} == 0)) && return 0
    echo "==> Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}
