#!/usr/bin/env bash
# A seed fixes the run, down to the last frame and the saved record, and taking pictures changes nothing.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
  "$build/feverdelve-playthrough" --data-dir "$work/$1" "${@:2}" >"$work/$1.txt"
  cat "$work/$1/preferences.json" >>"$work/$1.txt"
}
play first --seed 7
play again --seed 7 --shots "$work/shots"
play other --seed 8

diff "$work/first.txt" "$work/again.txt"
if cmp -s "$work/first.txt" "$work/other.txt"; then
  echo "two seeds gave the same run"
  exit 1
fi
ls "$work"/shots/*-stage1-Fight.png
