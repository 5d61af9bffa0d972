#!/usr/bin/env bash
# Installs what is missing, checks the code's layout, then builds and runs every test: optimised, and again under the
# sanitizers.
# Options go to ctest, as in ./test.sh -R Inventory. PRESETS=release ./test.sh runs one preset only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/install-packages.sh"
"$root/scripts/check-style.sh"
for preset in ${PRESETS:-release sanitize}; do
  "$root/scripts/build.sh" "$preset"
  ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
done
