#!/usr/bin/env bash
# The bot clears the first stages at a low, the usual and a high frame rate. Its umpire stops it when a character is
# inside or beyond a wall or a pickup flies too long without reaching the hero.
set -euo pipefail
build=$1
for fps in 20 60 144; do
  "$build/feverdelve-playthrough" --stages 2 --seed 4 --fps "$fps" | tail -n 1
done
