# Sourced first by every command of the project: they work from the project's
# root, with the package installer and the Wine settings at hand.
QUILLORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$QUILLORA_ROOT"
source scripts/deps.sh
source scripts/wine-env.sh

# The project's version, from CMakeLists.txt.
quillora_version() { sed -n 's/^project(Quillora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt; }

# The Windows path of a file of this machine under Wine: drive Z: is the root.
windows_path() {
    local path
    path="$(realpath -m "$1")"
    printf 'Z:%s' "${path//\//\\}"
}

# Compiles through ccache, its keys taken relative to this clone's root: a
# fresh clone of the same sources, as CI makes one for every run, compiles
# only what changed since the last run on the machine. The build folder is no
# part of the keys either, though the debug information of a cached object
# then names the folder that compiled it first.
use_compiler_cache() {
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR="$QUILLORA_ROOT" CCACHE_NOHASHDIR=1
}
