#!/usr/bin/env bash
# The bot plays a new record through all eight stages and the ending, back to the first stage, and logs no error. No
# line is ever covered by another, nor, while its speaker is in sight, hidden by the bars or the screen's edge.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bot's log and the game's error lines come out before anything is judged, so that a failure shows its cause.
status=0
"$build/feverdelve-playthrough" --stages 8 --seed 3 --data-dir "$work/saves" >"$work/out.txt" 2>"$work/errors.txt" ||
  status=$?
cat "$work/out.txt" "$work/errors.txt"
[[ $status == 0 && ! -s $work/errors.txt ]]
grep -q '^stage 8 cleared' "$work/out.txt"
grep -q '^now in stage 1,' "$work/out.txt"
grep -q '^now in stage 1,.* 0 frames with a line covered, 0 with a line hidden;' "$work/out.txt"
