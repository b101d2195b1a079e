#!/usr/bin/env bash
# Renders the pictures in this folder to the PNG files the program reads (one folder up):
# name.png at the drawing's own size, name@2x.png (and name@3x.png where listed) at two (three)
# times that. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out="$here/.."
single=(CartoonQuorlin CartoonQuorlin2)   # one density only
triple=(QuorPHat60x601x)                  # also @3x
for svg in "$here"/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert -z 1 "$svg" -o "$out/$name.png"
    [[ " ${single[*]} " == *" $name "* ]] && continue
    rsvg-convert -z 2 "$svg" -o "$out/$name@2x.png"
    [[ " ${triple[*]} " == *" $name "* ]] && rsvg-convert -z 3 "$svg" -o "$out/$name@3x.png"
done
