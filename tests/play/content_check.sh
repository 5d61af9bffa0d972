#!/usr/bin/env bash
# The shipped content passes the content check. A fault put into a copy of it fails the check, with an error line
# that names the file and the place.
set -euo pipefail
check=$1/feverdelve-check
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$check" >"$work/shipped.txt" 2>&1; then
  cat "$work/shipped.txt"
  exit 1
fi

cp -r "$(dirname "${BASH_SOURCE[0]}")/../../content" "$work/content"
sed -i '0,/"Drop": 10101/s//"Drop": 99/' "$work/content/Tables/Monster.json"
if "$check" --content-dir "$work/content" >"$work/broken.txt" 2>&1; then
  echo "the check passed a monster whose drop table is missing"
  exit 1
fi
grep -q '^error: Tables/Monster.json: \[0\] (Id 101, Level 1): Drop names the drop table 99' "$work/broken.txt" || {
  cat "$work/broken.txt"
  exit 1
}
