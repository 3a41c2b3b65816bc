#!/usr/bin/env bash
# Renders Quillora's pictures from the SVG drawings in this folder, checks them,
# and writes them to resources/:
#
#   quillora.ico        program icon: 16, 24, 32, 48, 128 px, each in 32 and 24 bits
#   message_icons.bmp   the four message icons beside the icon radio buttons
#   logo.bmp            the Quillora / Varnholt logo of the About box
#
# Usage: resources/art/render.sh [--preview DIR]
#   --preview DIR   also write enlarged PNG previews there (never into the repository)
#
# Needs Debian's librsvg2-bin, imagemagick-6.q16, icoutils and file; installs the
# missing ones with apt-get. ImageMagick is called by its versioned names
# (convert-im6.q16, identify-im6.q16, compare-im6.q16): a plain `convert` may
# be another program.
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
compare=compare-im6.q16
# The dialog face colour: the program draws it as transparent in the message
# icon strip, and the 24-bit icons blend their soft edges against it.
face='#f0f0f0'

fail() {
    echo "render.sh: $*" >&2
    exit 1
}

# Colours are rounded to 8 bits only when written, and only as PNG32, PPM or
# BMP3 files: ImageMagick 6.9.11's -depth 8 and PNG24 cut the low bits instead,
# which would darken some blended pixels by one step.

# --- program icon -----------------------------------------------------------
echo "==> quillora.ico"
icon_sizes=(16 24 32 48 128)
# icotool writes the entries in the order given, each at the -b before it.
# Every mask bit comes from an alpha of 0: the 24-bit pictures below carry
# their own 0-or-255 alpha.
icon_entries=(-t 0)
png24_entries=()  # the indexes of the 24-bit images stored as PNG
for position in "${!icon_sizes[@]}"; do
    size=${icon_sizes[position]}
    # Small sizes have their own drawings on the pixel grid; the rest scale the large one.
    svg="$art_dir/quillora-$size.svg"
    [[ -f $svg ]] || svg="$art_dir/quillora.svg"
    rsvg-convert -w "$size" -h "$size" -o "$work/icon-$size.png" "$svg"
    # 32-bit entry, straight alpha, black under clear pixels (icotool blackens
    # them in the DIBs itself). From 48 px on every entry is stored as PNG,
    # which Windows reads from Vista on and which takes a tenth of a DIB's room;
    # zlib level 9 with adaptive row filters (-quality 95), and no chunk beyond
    # the image data, so no date makes two runs differ.
    if ((size >= 48)); then
        "$convert" "$work/icon-$size.png" -background black -alpha background \
            -define png:exclude-chunks=all -quality 95 "PNG32:$work/icon-$size-entry.png"
        icon_entries+=(--raw="$work/icon-$size-entry.png")
    else
        icon_entries+=(-b 32 "$work/icon-$size.png")
    fi
    # 24-bit entry: its 1-bit mask cannot show a soft shadow, so it is drawn
    # without; it keeps the pixels at least 96/255 opaque (threshold 37.5%, between
    # 95 and 96), blended against the face grey so edges show no dark fringe there.
    sed -e 's/ filter="url(#soft-shadow)"//' -e '/class="shadow"/d' "$svg" >"$work/flat-$size.svg"
    rsvg-convert -w "$size" -h "$size" -o "$work/flat-$size.png" "$work/flat-$size.svg"
    "$convert" "$work/flat-$size.png" -background "$face" -alpha remove \
        \( "$work/flat-$size.png" -alpha extract -threshold 37.5% \) -alpha off \
        -compose CopyOpacity -composite "PNG32:$work/flat-$size-entry.png"
    if ((size >= 48)); then
        # As PNG too, its clear-or-opaque alpha standing for the mask: RGBA,
        # since Wine's icon loader, drawing an RGB PNG, ignores its transparent
        # colour and swaps red and blue. The icon's directory keeps it 24-bit
        # (below), the depth it is drawn for.
        "$convert" "$work/flat-$size-entry.png" -background black -alpha background \
            -define png:exclude-chunks=all -quality 95 "PNG32:$work/flat-$size-png-entry.png"
        icon_entries+=(--raw="$work/flat-$size-png-entry.png")
        png24_entries+=($((2 * position + 1)))
    else
        icon_entries+=(-b 24 "$work/flat-$size-entry.png")
    fi
done
icotool -c -o "$work/quillora.ico" "${icon_entries[@]}"
# icotool's directory gives every PNG entry 32 bits per pixel: the 24-bit
# images get their 24 (the bit count, 16-bit little-endian, is 6 bytes into
# each 16-byte entry after the 6-byte header), or Windows would see two 32-bit
# images of a size and never choose the one drawn for 24-bit displays.
for index in "${png24_entries[@]}"; do
    printf '\x18\x00' | dd of="$work/quillora.ico" bs=1 seek=$((6 + 16 * index + 6)) conv=notrunc status=none
done
directory_depths=$(od -A n -t u2 -j 6 -N $((16 * ${#icon_sizes[@]} * 2)) -w16 "$work/quillora.ico" | awk '{ printf "%s ", $4 }')
[[ $directory_depths == "$(printf '32 24 %.0s' "${icon_sizes[@]}")" ]] || fail "the icon's directory gives the depths $directory_depths"

# icotool lists each image's size, and its depth as its pixels have it: PNG
# images all at 32 bits; their depth for Windows is the directory's, above.
icotool -l "$work/quillora.ico" | tee "$work/icon-list.txt"
entries=$(sed -E 's/.*--width=([0-9]+) --height=([0-9]+) .*/\1x\2/' "$work/icon-list.txt" | tr '\n' ' ')
expected_entries=""
for size in "${icon_sizes[@]}"; do expected_entries+="${size}x$size ${size}x$size "; done
[[ $entries == "$expected_entries" ]] || fail "the icon holds: $entries"
file "$work/quillora.ico" | sed "s|$work/||"
frames=$("$identify" -format '%wx%h ' "$work/quillora.ico")
expected_frames=""
for size in "${icon_sizes[@]}"; do expected_frames+="${size}x$size ${size}x$size "; done
[[ $frames == "$expected_frames" ]] || fail "ImageMagick reads the icon as: $frames"
echo "ImageMagick reads 10 frames: $frames"

# --- message icon strip -----------------------------------------------------
echo "==> message_icons.bmp"
rsvg-convert -w 43 -h 150 -o "$work/message-icons.png" "$art_dir/message_icons.svg"
# Pixels under 8/255 alpha are background (threshold 3%: 7/255 is 2.7%, 8/255
# 3.1%): keeping them would only leave a speck. The others are blended over the
# face grey and rounded first, so that a drawn pixel which comes out as the
# exact face grey can be told apart and made 239: the program treats that grey
# as a hole. 28.35 px/cm is the 72 dpi (2835 px/m) most tools write.
"$convert" "$work/message-icons.png" -background "$face" -alpha remove "PPM:$work/message-icons-blended.ppm"
"$convert" "$work/message-icons-blended.ppm" -fill '#efefef' -opaque "$face" \
    \( "$work/message-icons.png" -alpha extract -threshold 3% \) -alpha off \
    -compose CopyOpacity -composite -background "$face" -alpha remove \
    -type TrueColor -units PixelsPerCentimeter -density 28.35 "BMP3:$work/message_icons.bmp"
# The program reads it as 24-bit, uncompressed (file names no compression) and
# bottom-up (a top-down one would show a negative height).
bmp_facts=$(file -b "$work/message_icons.bmp")
echo "message_icons.bmp: $bmp_facts"
[[ $bmp_facts == "PC bitmap, Windows 3.x format, 43 x 150 x 24,"* && $bmp_facts != *compression* ]] ||
    fail "message_icons.bmp is not a 43 x 150, 24-bit, uncompressed, bottom-up BMP"

# Outside the four 32 x 32 icon boxes everything must be the face grey...
outside=$("$convert" "$work/message_icons.bmp" -fill "$face" \
    -draw 'rectangle 4,1 35,32' -draw 'rectangle 4,37 35,68' \
    -draw 'rectangle 4,73 35,104' -draw 'rectangle 4,113 35,144' \
    -format '%[fx:int(minima*255+0.5)] %[fx:int(maxima*255+0.5)]' info:)
[[ $outside == "240 240" ]] || fail "message_icons.bmp: background outside the icons is not all RGB(240,240,240)"
# ...and the face grey may appear only where the drawing left the canvas empty.
empty_pixels=$("$convert" "$work/message-icons.png" -alpha extract -threshold 3% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
grey_pixels=$("$convert" "$work/message_icons.bmp" -fill black +opaque "$face" -fill white -opaque "$face" \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
[[ $empty_pixels == "$grey_pixels" ]] ||
    fail "message_icons.bmp: $grey_pixels face-grey pixels, but the drawing leaves $empty_pixels empty"
echo "background RGB(240,240,240) on exactly the $grey_pixels empty pixels; none inside an icon"

# --- logo -------------------------------------------------------------------
echo "==> logo.bmp"
rsvg-convert -w 157 -h 157 -o "$work/logo.png" "$art_dir/logo.svg"
# Without dithering the flat areas stay flat and the file stays small. The
# quantised GIF's palette and pixels go unchanged into an 8-bit BMP, which
# ImageMagick compresses as RLE8.
"$convert" "$work/logo.png" -alpha off +dither -colors 256 -strip "$work/logo.gif"
"$convert" "$work/logo.gif" "BMP3:$work/logo.bmp"
bmp_facts=$(file -b "$work/logo.bmp")
echo "logo.bmp: $bmp_facts"
[[ $bmp_facts == "PC bitmap, Windows 3.x format, 157 x 157 x 8,"* ]] || fail "logo.bmp is not a 157 x 157, 8-bit BMP"
logo_facts=$("$identify" -format '%wx%h %k %C' "$work/logo.bmp")
read -r logo_size logo_colours logo_compression <<<"$logo_facts"
[[ $logo_size == 157x157 ]] || fail "logo.bmp is $logo_size"
((logo_colours <= 256)) || fail "logo.bmp has $logo_colours colours"
[[ $logo_compression == RLE ]] || fail "logo.bmp is compressed as $logo_compression, not RLE8"
count_grey() { "$convert" "$1" -alpha off -fill black +opaque "$face" -format '%[fx:int(mean*w*h+0.5)]' info:; }
[[ $(count_grey "$work/logo.png") == "$(count_grey "$work/logo.bmp")" ]] ||
    fail "logo.bmp: the background grey moved in the palette"
logo_changed=$("$compare" -metric AE "$work/logo.gif" "$work/logo.bmp" null: 2>&1) || true
[[ $logo_changed == 0 ]] || fail "logo.bmp differs from the quantised GIF in $logo_changed pixels"
echo "logo.bmp: $logo_size, $logo_colours colours, RLE8, background RGB(240,240,240) kept, the GIF's pixels, $(stat -c %s "$work/logo.bmp") bytes"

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
    "$convert" "$work/logo.bmp" "$preview_dir/logo.png"
    "$convert" "$work/logo.bmp" -filter point -resize 300% "$preview_dir/logo-3x.png"
fi

# --- done: replace the committed pictures -----------------------------------
cp "$work/quillora.ico" "$work/message_icons.bmp" "$work/logo.bmp" "$resources_dir/"
echo "==> Wrote quillora.ico, message_icons.bmp and logo.bmp to $resources_dir"
