#!/usr/bin/env bash
# The real program in a real window: it reaches play, answers the mouse, turns a second copy away,
# and saves and exits with 0 on SIGTERM.
set -euo pipefail
game=$1/feverdelve

if [[ ${2:-} != --under-xvfb ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' bash "$0" "$1" --under-xvfb
fi

data=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$data"' EXIT
# The display's libraries keep memory to the end; the game's own leaks show in the headless tests.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $1"
  cat "$data/stderr" "$data/events.jsonl"
  exit 1
}

# Repeats a command until the event log holds a text.
until_event() {
  local text=$1
  shift
  for _ in {1..300}; do
    grep -qs "$text" "$data/events.jsonl" && return
    kill -0 "$pid" || fail "the game ended before $text"
    "$@"
    sleep 0.3
  done
  fail "no $text"
}

# The window is half the canvas's size, and its y runs downward.
click() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(((1280 - $2) / 2)) click 1
}

cd /
"$game" --data-dir "$data" --size 360x640 2>"$data/stderr" &
pid=$!
until_event '"login"' true
window=$(xdotool search --name '^Feverdelve$')

second=$("$game" --data-dir "$data" 2>&1) && fail "a second copy ran on the same data folder"
[[ $second == error:*"already running"* ]] || fail "the second copy said: $second"

# The opening's skip button, and the top of the side menu: first the free reward, then the video button in its place.
skip_and_ask_for_video() {
  click 540 1216
  click 58 836
}
until_event TryPromotion_donation skip_and_ask_for_video

kill -TERM "$pid"
wait "$pid" || fail "exit status $? after SIGTERM"
pid=
grep -q CBeginnerQuest.Login "$data/preferences.json" || fail "nothing was saved on quitting"
! grep '^error:' "$data/stderr" || fail "errors were logged"
