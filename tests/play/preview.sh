#!/usr/bin/env bash
# The preview writes a picture only of what it was asked for: a template that does not load, or a picture that can't
# be written, is an error line and a failure, and leaves no file behind.
set -euo pipefail
preview=$1/feverdelve-preview
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none

"$preview" -o "$work/bat.png" Actors/Monster/Bat
# Each: what the error line holds, the picture asked for, and what to draw in it.
failures=(
  "Actors/Monster/Nothing.json: no such file|nothing.png|Actors/Monster/Nothing"
  "can't write the picture|nowhere/bat.png|Actors/Monster/Bat"
)
for failure in "${failures[@]}"; do
  IFS='|' read -r text picture path <<<"$failure"
  if output=$("$preview" -o "$work/$picture" "$path" 2>&1) || ! grep -q "^error: .*$text" <<<"$output"; then
    echo "FAILED: drawing $path into $picture, it said: $output"
    exit 1
  fi
done
left=$(find "$work" -mindepth 1 -printf '%P ')
[[ $left == "bat.png " ]] || {
  echo "FAILED: it left $left"
  exit 1
}
