#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it with the options given (see ./play.sh --help).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/install-packages.sh" >&2
"$root/scripts/build.sh" release feverdelve >&2
exec "$root/build/release/feverdelve" "$@"
