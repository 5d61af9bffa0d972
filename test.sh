#!/usr/bin/env bash
# Installs what is missing, checks the code's layout, then builds and runs every test: optimised, and again under the
# sanitizers; last, the unit tests once more on a desktop set to another language and number format.
# Options go to ctest, as in ./test.sh -R Inventory. PRESETS=release ./test.sh runs one preset only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/install-packages.sh"
"$root/scripts/check-style.sh"
presets=(${PRESETS:-release sanitize})
for preset in "${presets[@]}"; do
  "$root/scripts/build.sh" "$preset"
  ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
done

# Once more, the unit tests of the first build, on a Korean desktop that writes numbers the German way: a test that
# takes English or the decimal point for granted fails here rather than on a contributor's machine. The German
# numbers come from a locale made for this run alone, so the machine needs none generated.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef --inputfile=de_DE --charmap=UTF-8 "$locales/de_DE.UTF-8"
# While LOCPATH is set, glibc's newlocale leaks its copy of the search path, which the sanitizers would call ours.
echo 'leak:__argz_add_sep' >"$locales/leaks.supp"
LSAN_OPTIONS=suppressions=$locales/leaks.supp LOCPATH=$locales LANG=ko_KR.UTF-8 LANGUAGE=ko LC_ALL= LC_NUMERIC=de_DE.UTF-8 \
  ctest --test-dir "$root/build/${presets[0]}" --parallel "$(nproc)" --output-on-failure \
  --exclude-regex '^(play|fuzz)[.]' "$@"
