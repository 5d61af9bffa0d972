#!/usr/bin/env bash
# The bot plays a new record through all eight stages and the ending, back to the first stage, and logs no error.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/feverdelve-playthrough" --stages 8 --seed 3 --data-dir "$work/saves" >"$work/out.txt" 2>"$work/errors.txt"
grep '^stage 8 cleared' "$work/out.txt"
grep '^now in stage 1,' "$work/out.txt"
if [[ -s $work/errors.txt ]]; then
  cat "$work/errors.txt"
  exit 1
fi
