#!/usr/bin/env bash
# Checks that the release zip is reproducible: the same sources packaged again
# in another folder, under another time zone and umask, must give the same
# bytes, and neither zip may hold the folder it was built in.
# Usage: scripts/check-reproducible.sh [zip]
# The zip, when given, is the one scripts/package.sh has just made from this
# working tree (scripts/test.sh passes its own); without it this script makes
# that first zip too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

require_packages package
start=$SECONDS
# The second build compiles every file again: served from the compiler's
# cache, it would hold the first build's objects, and the check would see
# nothing a folder's path changes in them.
export CCACHE_DISABLE=1

zip_name="Quillora-$(quillora_version).zip"
if (($# == 0)); then
    scripts/package.sh
    set -- "dist/$zip_name"
fi
first=$(realpath "$1")

work=$(mktemp -d "${TMPDIR:-/tmp}/quillora-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A path of another length than this clone's, so that a path kept anywhere
# also shifts what follows it.
copy="$work/second-build-of-the-same-sources/Quillora"

# The sources as they are here, uncommitted changes and new files included:
# HEAD itself when nothing changed, else a commit of the working tree dated
# like HEAD, since package.sh takes the zip's times from the commit.
index="$work/index"
GIT_INDEX_FILE=$index git read-tree HEAD
GIT_INDEX_FILE=$index git add -A
tree=$(GIT_INDEX_FILE=$index git write-tree)
commit=$(git rev-parse HEAD)
if [[ $tree != "$(git rev-parse 'HEAD^{tree}')" ]]; then
    date=$(git log -1 --format='%cd' --date=raw)
    commit=$(GIT_AUTHOR_NAME=check GIT_AUTHOR_EMAIL=check@localhost GIT_AUTHOR_DATE=$date \
        GIT_COMMITTER_NAME=check GIT_COMMITTER_EMAIL=check@localhost GIT_COMMITTER_DATE=$date \
        git commit-tree "$tree" -p HEAD -m "The working tree, for the reproducibility check")
fi

echo "==> Packaging $commit again in $copy, with TZ=CHAST-12:45 and umask 077"
(
    umask 077
    # Shares this repository's objects, the working tree's commit included.
    git clone --quiet --shared --no-checkout "$QUILLORA_ROOT" "$copy"
    git -C "$copy" checkout --quiet --detach "$commit"
    cd "$copy"
    TZ=CHAST-12:45 scripts/package.sh
)
second="$copy/dist/$zip_name"

# A build folder kept in a file: each zip searched for its own, unpacked into
# a folder of a fixed name.
status=0
search_for_build_folder() {
    local which=$1 zip=$2 folder=$3
    unzip -q "$zip" -d "$work/unpacked-$which"
    if grep -r -l -a -F "$folder" "$work/unpacked-$which"; then
        echo "check-reproducible.sh: the files above hold the build folder $folder" >&2
        status=1
    fi
}
search_for_build_folder first "$first" "$QUILLORA_ROOT"
search_for_build_folder second "$second" "$copy"

if cmp "$first" "$second"; then
    echo "==> Reproducible: both zips are the same bytes, SHA-256 $(sha256sum "$first" | cut -d' ' -f1)"
else
    echo "check-reproducible.sh: the two zips differ; their entries (< $first, > the second build):" >&2
    diff <(unzip -lv "$first" | tail -n +2) <(unzip -lv "$second" | tail -n +2) >&2 || true
    diff <(zipinfo "$first" | tail -n +2) <(zipinfo "$second" | tail -n +2) >&2 || true
    status=1
fi
echo "==> Reproducibility checked in $((SECONDS - start)) s"
exit "$status"
