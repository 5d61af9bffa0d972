#!/usr/bin/env bash
# Installs what is missing, checks the code's layout, then builds and runs every test: optimised, and again under the
# sanitizers. Right after the first build, the unit tests also run on a desktop set to another language and number
# format. Options go to ctest, as in ./test.sh -R Inventory. PRESETS=release ./test.sh runs one preset only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$root/scripts/install-packages.sh"
"$root/scripts/check-style.sh"
presets=(${PRESETS:-release sanitize})

# The unit tests of the first build run once more on a Korean desktop that writes numbers the German way: a test that
# takes English or the decimal point for granted fails here rather than on a contributor's machine. The German numbers
# come from a locale made for this run alone, so the machine needs none generated.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if ! localedef --inputfile=de_DE --charmap=UTF-8 "$locales/de_DE.UTF-8"; then
  echo "error: localedef could not make the German locale that the tests need. Its sources come with the package" \
    "locales of packages.txt, in /usr/share/i18n/: install it, or again if they are missing, with" \
    "sudo apt-get install --reinstall locales" >&2
  exit 1
fi
# While LOCPATH is set, glibc's newlocale leaks its copy of the search path, which the sanitizers would call ours.
echo 'leak:__argz_add_sep' >"$locales/leaks.supp"
on_foreign_desktop() {
  # Through env, so that bash itself does not try to take up a locale that this machine may not have.
  env LSAN_OPTIONS="suppressions='$locales/leaks.supp'" LOCPATH="$locales" LANG=ko_KR.UTF-8 LANGUAGE=ko LC_ALL= \
    LC_NUMERIC=de_DE.UTF-8 "$@"
}

for preset in "${presets[@]}"; do
  "$root/scripts/build.sh" "$preset"
  tests=$root/build/$preset
  # Before the whole run, whose LastTest.log keeps the reason of each skipped test; this run's log is kept beside it.
  if [[ $preset == "${presets[0]}" ]]; then
    on_foreign_desktop ctest --test-dir "$tests" --parallel "$(nproc)" --output-on-failure \
      --exclude-regex '^(play|fuzz)[.]' --output-log "$tests/Testing/Temporary/ForeignDesktop.log" "$@"
  fi
  ctest --test-dir "$tests" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
done
