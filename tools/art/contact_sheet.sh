#!/usr/bin/env bash
# Renders every atlas through SDL2_image (as the game does) and builds one contact sheet per atlas.
# Usage: tools/art/contact_sheet.sh [OUT_DIR]   (default /tmp/art-sheets)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-/tmp/art-sheets}"
mkdir -p "$out"
bin="$out/render_check"
cc -O2 -o "$bin" "$here/render_check.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
for json in "$root"/assets/Resources/*/SpriteAtlas/*.json; do
  atlas="$(basename "$json" .json)"
  dir="$(dirname "$json")/$atlas"
  png="$out/$atlas"
  rm -rf "$png"; mkdir -p "$png"
  scale=1
  case "$atlas" in UIBackgrounds) scale=0.25 ;; Levels) scale=0.5 ;; esac
  "$bin" "$png" "$scale" "$dir"/*.svg
  montage -font DejaVu-Sans -label '%t' -pointsize 12 -background '#8899aa' -geometry '260x260>+6+6' -tile 8x \
    "$png"/*.png "$out/sheet-$atlas.png"
  echo "$out/sheet-$atlas.png"
done
