#!/usr/bin/env bash
# Usage: render-maps.sh [FOLDER [SCALE]]. Draws every stage's map as Tiled shows it, into FOLDER/<Stage>.png
# (build/maps by default), at SCALE (0.5) of the tiles' size. Needs the packages of packages-authoring.txt.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build/maps}
scale=${2:-0.5}

command -v tmxrasterizer >/dev/null || {
  echo "error: tmxrasterizer is missing; install the packages of packages-authoring.txt" >&2
  exit 1
}
mkdir -p "$out"
# Qt needs no display with the offscreen platform, but wants a runtime folder of its own.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
for map in "$root"/content/Stages/*.tmj; do
  name=$(basename "$map" .tmj)
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime tmxrasterizer --scale "$scale" "$map" "$out/$name.png"
  echo "$out/$name.png"
done
