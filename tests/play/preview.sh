#!/usr/bin/env bash
# The preview writes a picture only of what it was asked for: a template that does not load, or a picture that can't
# be written, is an error line and a failure, and leaves no file behind.
set -euo pipefail
preview=$1/feverdelve-preview
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none

fail() {
  echo "FAILED: $1"
  exit 1
}

# It must fail with an error line that holds the text.
expect_failure() {
  local text=$1 output
  shift
  output=$("$preview" "$@" 2>&1) && fail "it accepted: $*"
  grep -q "^error: .*$text" <<<"$output" || fail "for $* it said: $output"
}

"$preview" -o "$work/bat.png" Actors/Monster/Bat || fail "it could not draw the bat"
expect_failure "Actors/Monster/Nothing.json: no such file" -o "$work/nothing.png" Actors/Monster/Nothing
expect_failure "can't write the picture" -o "$work/nowhere/bat.png" Actors/Monster/Bat
[[ $(find "$work" -printf '%P ') == " bat.png " ]] || fail "it left: $(find "$work" -printf '%P ')"
