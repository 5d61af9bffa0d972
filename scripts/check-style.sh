#!/usr/bin/env bash
# Fails on C++ that clang-format would change and on an include that points the wrong way.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
scripts/check-layers.sh
