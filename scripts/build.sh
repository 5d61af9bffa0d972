#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]. Builds into build/PRESET; every target when none is named.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=$1
shift

# Built through sudo, the build folder would be root's, and the next run as oneself could not write to it.
if ((EUID == 0)) && [[ -n ${SUDO_UID:-} && $SUDO_UID != 0 && $(stat -c %u .) == "$SUDO_UID" ]]; then
  echo "error: run this without sudo, or the build will be root's and $SUDO_USER cannot rebuild it." \
    "./play.sh and ./test.sh ask for sudo themselves when they install packages." >&2
  exit 1
fi

# A build folder made for another checkout (the project was moved or copied) would build that checkout's sources.
cache=build/$preset/CMakeCache.txt
if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]; then
  rm -rf "build/$preset"
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
