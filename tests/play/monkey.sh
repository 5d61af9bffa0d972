#!/usr/bin/env bash
# A short burst of random input breaks no rule, and the same seed replays it down to the fingerprint.
set -euo pipefail
monkey=$1/feverdelve-monkey
frames=${MONKEY_FRAMES:-4000}

run=$("$monkey" --seed 11 --frames "$frames")
echo "$run"
"$monkey" --seed 11 --frames "$frames" --expect "${run##* }"
