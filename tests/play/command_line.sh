#!/usr/bin/env bash
# What a script can rely on when there is no window: options, exit statuses and error lines.
set -euo pipefail
game=$1/feverdelve
data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none

fail() {
  echo "FAILED: $1"
  exit 1
}

# The game must end with a failure and an error line that holds the text.
expect_refusal() {
  local text=$1 output
  shift
  output=$(timeout 60 "$game" --data-dir "$data/refused" "$@" 2>&1) && fail "it accepted: $*"
  grep -q "^error:.*$text" <<<"$output" || fail "for $* it said: $output"
}

[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
[[ $("$game" --version) == "feverdelve "[0-9]* ]] || fail "--version"
expect_refusal --size --size 540
expect_refusal --content-dir --content-dir "$data/nowhere"
expect_refusal Game/Scenes/Nowhere --scene Nowhere
(
  unset SDL_VIDEODRIVER DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
  expect_refusal display
)

# With no sound device and no --data-dir it plays silently, saves in the per-user folder, and takes SIGINT as quitting.
XDG_DATA_HOME="$data/a user" "$game" 2>"$data/stderr" &
pid=$!
for _ in {1..600}; do
  grep -qs '"login"' "$data/a user/Feverdelve/events.jsonl" && break
  sleep 0.1
done
kill -INT "$pid"
wait "$pid" || fail "exit status $? after SIGINT"
pid=
grep -qs NewUser_AppPause "$data/a user/Feverdelve/events.jsonl" || fail "no quit notice"
[[ ! -s $data/stderr ]] || fail "it wrote: $(<"$data/stderr")"
