#!/usr/bin/env bash
# Renders Quillora's pictures from the SVG drawings in this folder, checks them,
# and writes them to resources/:
#
#   quillora.ico        program icon: 16, 24, 32, 48, 128 px, each in 24 and 32 bits
#   message_icons.bmp   the four message icons beside the icon radio buttons
#   logo.gif            the Quillora / Varnholt logo of the About box
#
# Usage: resources/art/render.sh [--preview DIR]
#   --preview DIR   also write enlarged PNG previews there (never into the repository)
#
# Needs Debian's librsvg2-bin, imagemagick-6.q16, g++ and file; installs the
# missing ones with apt-get. ImageMagick is called by its versioned names
# (convert-im6.q16, identify-im6.q16): a plain `convert` may be another program.
set -euo pipefail

art_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
resources_dir=$(dirname "$art_dir")
preview_dir=""
if [[ ${1-} == --preview ]]; then
    preview_dir=${2:?--preview needs a folder}
    mkdir -p "$preview_dir"
    preview_dir=$(cd "$preview_dir" && pwd)
elif (($#)); then
    sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi

# --- tools ------------------------------------------------------------------
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/deps.sh"
require_packages art

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=convert-im6.q16
identify=identify-im6.q16

echo "==> Building the packer"
g++ -std=c++17 -O2 -Wall -Wextra -o "$work/pack_images" "$art_dir/pack_images.cpp"
pack="$work/pack_images"

# svg_to_rgba SVG WIDTH HEIGHT NAME: renders SVG at WIDTH x HEIGHT to NAME.png and
# the raw straight-alpha RGBA bytes pack_images reads to NAME.rgba.
svg_to_rgba() {
    rsvg-convert -w "$2" -h "$3" -o "$work/$4.png" "$1"
    "$convert" "$work/$4.png" -depth 8 "rgba:$work/$4.rgba"
}

fail() {
    echo "render.sh: $*" >&2
    exit 1
}

# --- program icon -----------------------------------------------------------
echo "==> quillora.ico"
icon_sizes=(16 24 32 48 128)
icon_inputs=()
for size in "${icon_sizes[@]}"; do
    # Small sizes have their own drawings on the pixel grid; the rest scale the large one.
    svg="$art_dir/quillora-$size.svg"
    [[ -f $svg ]] || svg="$art_dir/quillora.svg"
    svg_to_rgba "$svg" "$size" "$size" "icon-$size"
    # The 24-bit entry's 1-bit mask cannot show a soft shadow: draw it without.
    sed -e 's/ filter="url(#soft-shadow)"//' -e '/class="shadow"/d' "$svg" >"$work/flat-$size.svg"
    svg_to_rgba "$work/flat-$size.svg" "$size" "$size" "flat-$size"
    icon_inputs+=("$size=$work/icon-$size.rgba,$work/flat-$size.rgba")
done
"$pack" ico "$work/quillora.ico" "${icon_inputs[@]}"

"$pack" inspect-ico "$work/quillora.ico" | sed "s|$work/||" | tee "$work/inspect-ico.txt"
entries=$(awk '$1 ~ /^#/ { printf "%s %s ", $2, $3 }' "$work/inspect-ico.txt")
expected_entries=""
for size in "${icon_sizes[@]}"; do expected_entries+="${size}x$size 32 ${size}x$size 24 "; done
[[ $entries == "$expected_entries" ]] || fail "the icon holds: $entries"
file "$work/quillora.ico" | sed "s|$work/||"
frames=$("$identify" -format '%wx%h ' "$work/quillora.ico")
expected_frames=""
for size in "${icon_sizes[@]}"; do expected_frames+="${size}x$size ${size}x$size "; done
[[ $frames == "$expected_frames" ]] || fail "ImageMagick reads the icon as: $frames"
echo "ImageMagick reads 10 frames: $frames"

# --- message icon strip -----------------------------------------------------
echo "==> message_icons.bmp"
svg_to_rgba "$art_dir/message_icons.svg" 43 150 message-icons
"$pack" bmp "$work/message_icons.bmp" 43 150 "$work/message-icons.rgba"
"$pack" inspect-bmp "$work/message_icons.bmp" 43 150 | sed "s|$work/||"
file "$work/message_icons.bmp" | sed "s|$work/||"

# Outside the four 32 x 32 icon boxes everything must be the face grey...
outside=$("$convert" "$work/message_icons.bmp" -fill '#f0f0f0' \
    -draw 'rectangle 4,1 35,32' -draw 'rectangle 4,37 35,68' \
    -draw 'rectangle 4,73 35,104' -draw 'rectangle 4,113 35,144' \
    -format '%[fx:int(minima*255+0.5)] %[fx:int(maxima*255+0.5)]' info:)
[[ $outside == "240 240" ]] || fail "message_icons.bmp: background outside the icons is not all RGB(240,240,240)"
# ...and the face grey may appear only where the drawing left the canvas empty
# (alpha under 8/255, pack_images' kBmpMinAlpha: 3% of 255 falls between 7 and 8).
empty_pixels=$("$convert" "$work/message-icons.png" -alpha extract -threshold 3% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
grey_pixels=$("$convert" "$work/message_icons.bmp" -fill black +opaque '#f0f0f0' -fill white -opaque '#f0f0f0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
[[ $empty_pixels == "$grey_pixels" ]] ||
    fail "message_icons.bmp: $grey_pixels face-grey pixels, but the drawing leaves $empty_pixels empty"
echo "background RGB(240,240,240) on exactly the $grey_pixels empty pixels; none inside an icon"

# --- logo -------------------------------------------------------------------
echo "==> logo.gif"
rsvg-convert -w 157 -h 157 -o "$work/logo.png" "$art_dir/logo.svg"
# Without dithering the flat areas stay flat and the file stays small.
"$convert" "$work/logo.png" -alpha off +dither -colors 256 -strip "$work/logo.gif"
file "$work/logo.gif" | sed "s|$work/||"
logo_facts=$("$identify" -format '%wx%h %k' "$work/logo.gif")
read -r logo_size logo_colours <<<"$logo_facts"
[[ $logo_size == 157x157 ]] || fail "logo.gif is $logo_size"
((logo_colours <= 256)) || fail "logo.gif has $logo_colours colours"
count_grey() { "$convert" "$1" -alpha off -fill black +opaque '#f0f0f0' -format '%[fx:int(mean*w*h+0.5)]' info:; }
[[ $(count_grey "$work/logo.png") == "$(count_grey "$work/logo.gif")" ]] ||
    fail "logo.gif: the background grey moved in the palette"
echo "logo.gif: $logo_size, $logo_colours colours, background RGB(240,240,240) kept, $(stat -c %s "$work/logo.gif") bytes"

# --- previews ---------------------------------------------------------------
if [[ -n $preview_dir ]]; then
    echo "==> Previews in $preview_dir"
    for size in "${icon_sizes[@]}"; do
        cp "$work/icon-$size.png" "$preview_dir/icon-$size.png"
    done
    # All ten frames as ImageMagick reads them back from the .ico (32-bit then 24-bit
    # for each size), on the face grey, on white and on a dark grey, at 1:1 and 4x.
    for background in "#f0f0f0" white "#3b3b3b"; do
        name=${background#\#}
        "$convert" -background "$background" "$work/quillora.ico" -alpha remove \
            -bordercolor "$background" -border 3 -gravity south +append "$preview_dir/icon-frames-on-$name.png"
        "$convert" "$preview_dir/icon-frames-on-$name.png" -filter point -resize 400% \
            "$preview_dir/icon-frames-on-$name-4x.png"
    done
    "$convert" "$work/message_icons.bmp" -filter point -resize 400% "$preview_dir/message_icons-4x.png"
    "$convert" "$work/logo.gif" "$preview_dir/logo.png"
    "$convert" "$work/logo.gif" -filter point -resize 300% "$preview_dir/logo-3x.png"
fi

# --- done: replace the committed pictures -----------------------------------
cp "$work/quillora.ico" "$work/message_icons.bmp" "$work/logo.gif" "$resources_dir/"
echo "==> Wrote quillora.ico, message_icons.bmp and logo.gif to $resources_dir"
