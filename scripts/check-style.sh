#!/usr/bin/env bash
# Usage: check-style.sh [--tidy [FOLDER or FILE...]]. Fails on C++ that clang-format would change and on an include that
# points the wrong way. With --tidy, also on any finding of the checks in .clang-tidy in the sources of the given
# folders (src, tests and bench when none is given). That parses each file once more, as many at a time as
# CMAKE_BUILD_PARALLEL_LEVEL says (default: one for each core). It is run by hand, not by test.sh: the whole run takes
# about 23 minutes at 3 jobs, so some 9 at 8, and src alone some 7 at 8: it would more than double the tests' time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
scripts/check-layers.sh

# The mixer's decoders are used from more than one thread, and only the engine's gate to them holds a lock.
decoding='Mix_(Load|QuickLoad|Free(Chunk|Music)|(FadeIn|Play)Music|MusicDuration|OpenAudio|CloseAudio|Init|Quit)'
if grep -rnE --include='*.cpp' --include='*.h' "\\b$decoding" src tests bench | grep -v '^src/engine/audio/Decoders\.'; then
  echo "error: the mixer's decoders are reached only through engine/audio/Decoders, which keeps one thread at a time" >&2
  exit 1
fi

[[ ${1:-} == --tidy ]] || exit 0
shift
folders=("$@")
((${#folders[@]})) || folders=(src tests bench)

# clang-tidy 14 cannot parse GCC 12's ranges library where these files use it.
unparsed=(src/ui/widgets/UIRedDot.cpp)

# A folder of its own, configured afresh, lists every file of now, whatever state the builds are in.
rm -rf build/tidy
cmake --preset release -B build/tidy/configured >/dev/null
# The same commands, less the precompiled header, which is GCC's own format; each file includes what it uses.
python3 - build/tidy/configured/compile_commands.json build/tidy/compile_commands.json "${folders[*]}" "${unparsed[@]}" <<'EOF'
import json, os, shlex, sys
given = [os.path.join(os.getcwd(), path.rstrip("/")) for path in sys.argv[3].split()]
ours = tuple(given) + tuple(path + os.sep for path in given)
skipped = {os.path.join(os.getcwd(), path) for path in sys.argv[4:]}
entries = []
for entry in json.load(open(sys.argv[1])):
    if not (entry["file"] in ours or entry["file"].startswith(ours)) or entry["file"] in skipped:
        continue
    words, kept = shlex.split(entry.pop("command")), []
    while words:
        word = words.pop(0)
        if word == "-include" and words[0].endswith("cmake_pch.hxx"):
            words.pop(0)
        elif word != "-Winvalid-pch":
            kept.append(word)
    # What is left of g++'s own warning options, such as -Wno-maybe-uninitialized, means nothing to clang.
    entries.append(dict(entry, arguments=kept + ["-Wno-unknown-warning-option"]))
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF

findings=build/tidy/findings.txt
if ! run-clang-tidy -quiet -p build/tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$findings" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$findings" | grep -E -A2 '(warning|error): ' >&2
  echo "clang-tidy found the above; its whole output is in $findings" >&2
  exit 1
fi
