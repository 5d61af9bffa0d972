#!/usr/bin/env bash
# A data folder that is full, or read-only: the game says so on an error line for the save and one for the event log,
# plays on, quits cleanly, and the old save stays whole and is read again once there is room.
set -euo pipefail
build=$1

if [[ ${2:-} != --own-mounts ]]; then
  # A mount namespace of its own lets any user mount small file systems, and they go when the script ends. A chroot or
  # a locked-down container may refuse user namespaces, or mounts in them: then this can't be tried here, and the
  # test says so and reports itself skipped (status 77) rather than failed.
  probe=$(mktemp -d)
  if ! refusal=$(unshare --map-root-user --mount mount -t tmpfs -o size=16k tmpfs "$probe" 2>&1); then
    rmdir "$probe"
    echo "SKIPPED: this machine lets no small file system be mounted in a user namespace of the test's own: $refusal"
    exit 77
  fi
  rmdir "$probe"
  exec unshare --map-root-user --mount bash "$0" "$1" --own-mounts
fi

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; umount -q "$work/full" "$work/read-only" || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $1"
  cat "$work/stderr"
  exit 1
}

# Runs the game on a folder until the text is on standard error or in the event log, lets it play a while, and quits.
play_until() {
  local folder=$1 text=$2
  # Emptied here rather than by the game's own redirection, which the game's process may not have made yet when the
  # first look below reads the last game's lines.
  : >"$work/stderr"
  "$build/feverdelve" --data-dir "$folder" 2>>"$work/stderr" &
  pid=$!
  for _ in {1..600}; do
    grep -qs "$text" "$work/stderr" "$folder/events.jsonl" && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended"
    sleep 0.05
  done
  grep -qs "$text" "$work/stderr" "$folder/events.jsonl" || fail "no $text"
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the game stopped after $text"
  kill -INT "$pid"
  wait "$pid" || fail "exit status $? after SIGINT"
  pid=
}

# A folder on a file system of its own, holding a saved record that the next login has to write to.
prepare() {
  mkdir "$work/$1"
  mount -t tmpfs -o size=256k tmpfs "$work/$1"
  jq 'del(.S2)' "$work/kept/preferences.json" >"$work/$1/preferences.json"
  cp "$work/$1/preferences.json" "$work/$1.before"
}

# The old save is as it was, nothing half-written is left beside it, and each failed save was reported.
check() {
  cmp "$work/$1/preferences.json" "$work/$1.before" || fail "the save in the $1 folder changed"
  ! compgen -G "$work/$1/*.tmp" >/dev/null || fail "a half-written file is left: $(ls "$work/$1")"
  grep -q "^error: The game was not saved to .*: $2" "$work/stderr" || fail "no error line for the $1 folder"
  # Every call to a service fails alike, and one line tells of them all.
  [[ $(grep -c "^error: The event log was not written to .*: $2" "$work/stderr") == 1 ]] ||
    fail "the event log's failure in the $1 folder was not told once"
}

mkdir "$work/kept"
play_until "$work/kept" '"login"'
[[ ! -s $work/stderr ]] || fail "a plain start wrote errors"

prepare full
dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
play_until "$work/full" "not saved"
check full "No space left on device"

prepare read-only
# Given only the folder, mount would pass back the options it reads, among them the owner's user id, which the
# namespace of a user other than root cannot map.
mount -t tmpfs -o remount,ro tmpfs "$work/read-only"
play_until "$work/read-only" "not saved"
check read-only "Read-only file system"

# With room again, the old record is the one that is read.
rm "$work/full/filler"
play_until "$work/full" '"login"'
[[ ! -s $work/stderr ]] || fail "the start after the full folder wrote errors"
! grep -q sign_up "$work/full/events.jsonl" || fail "a new record took the place of the old one"
[[ $(jq -r .S2 "$work/full/preferences.json") == *'"Idx"'* ]] || fail "the old record was not read"
