#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, and checks that each next start finds the last
# record or the one before it, whole, and never a new one.
# Usage: kill_while_saving.sh BUILD [ROUNDS [SEED]]. A few rounds by default; run 500 by hand.
# A round either lets the headless player play and kills it at any moment (stage clears, deposits and failures save),
# or kills it just after a save has begun, or quits the real program and kills it while the quit saves.
set -euo pipefail
build=$1
rounds=${2:-3}
RANDOM=${3:-1}
work=$(mktemp -d)
saves=$work/saves
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
key=efbfbd70efbfbdefbfbdefbfbd75efbf # that of the shipped pass phrase, as the record tests work it out
round=0
mid_save=0
unchanged=0

fail() {
  echo "FAILED in round $round: $1"
  ls -la "$saves"
  exit 1
}

# The deciphered record of a preferences file; nothing when there is none.
record_in() {
  [[ -f $1 ]] || return 0
  jq -je '.S1 // empty' "$1" | openssl enc -d -aes-128-cbc -base64 -A -K $key -iv $key
}

level_of() { jq '.Progress | map(select(.Id == 1).Value) | max // 0' <<<"$1"; }

# Sets `moment` to a random time below the given milliseconds, in seconds. No subshell: that would draw other numbers.
pick_moment() {
  local ms=$(((RANDOM * 32768 + RANDOM) % $1))
  printf -v moment '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

# Starts the real program and waits for it to log in, or to fail to.
start() {
  rm -f "$saves/events.jsonl"
  "$build/feverdelve" --data-dir "$saves" 2>"$work/stderr" &
  pid=$!
  for _ in {1..600}; do
    grep -qs '"login"\|LoginFailed' "$saves/events.jsonl" && return
    kill -0 "$pid" 2>/dev/null || fail "the game ended: $(<"$work/stderr")"
    sleep 0.05
  done
  fail "no login"
}

quit() {
  kill -INT "$pid"
  wait "$pid" || fail "exit status $? after SIGINT: $(<"$work/stderr")"
  pid=
}

# The next start after a kill: it reads a whole record, says nothing is wrong, and quits cleanly.
start_and_quit() {
  start
  quit
  [[ ! -s $work/stderr ]] || fail "it wrote: $(<"$work/stderr")"
  grep -q '"login"' "$saves/events.jsonl" || fail "the login failed"
  ! grep -q sign_up "$saves/events.jsonl" || fail "a new record took the place of the saved one"
  ! compgen -G "$saves/*.damaged-*" >/dev/null || fail "a file was found damaged"
}

play() {
  "$build/feverdelve-playthrough" --stages 1000 --seed $RANDOM --data-dir "$saves" >/dev/null 2>&1 &
  pid=$!
}

kill_playing() {
  play
  pick_moment 4000
  sleep "$moment"
}

# Waits, with no sleep between looks, for a save to begin, and lets it run on for a few thousandths.
kill_saving() {
  play
  pick_moment 2000
  sleep "$moment"
  pick_moment 10
  local until=$((SECONDS + 5))
  until [[ -e $saves/preferences.json.tmp ]] || ((SECONDS > until)); do :; done
  sleep "$moment"
}

# The record as a first launch stores it, compact, so that both the login and the quit have something new to save.
store_compact() {
  local file=$saves/preferences.json
  jq --arg record "$(record_in "$file" | jq -c . | openssl enc -aes-128-cbc -base64 -A -K $key -iv $key)" \
    '.S1 = $record' "$file" >"$file.edited"
  mv "$file.edited" "$file"
}

kill_quitting() {
  start
  kill -INT "$pid"
  pick_moment 60
  sleep "$moment"
}

start
quit
for ((round = 1; round <= rounds; round++)); do
  mode=$((RANDOM % 3))
  ((mode < 2)) || store_compact
  before=$(record_in "$saves/preferences.json")
  case $mode in
    0) kill_playing ;;
    1) kill_saving ;;
    *) kill_quitting ;;
  esac
  kill -KILL "$pid" 2>/dev/null || true
  { wait "$pid" || true; } 2>/dev/null
  pid=

  ! compgen -G "$saves/*.tmp" >/dev/null || ((++mid_save))
  last=$(record_in "$saves/preferences.json") || fail "the last record is damaged"
  previous=$(record_in "$saves/preferences.previous.json") || fail "the previous record is damaged"
  [[ -n $last ]] || fail "no record is left"
  [[ $last != "$before" ]] || ((++unchanged))
  # The record on disk only moves on, and its hero never loses a level. (Stages do go round.)
  [[ $(level_of "$last") -ge $(level_of "$before") ]] || fail "the hero went back to level $(level_of "$last")"

  start_and_quit
  read=$(jq -je .S2 "$saves/preferences.json")
  [[ $read == "$last" || $read == "$previous" ]] || fail "the start read neither the last record nor the previous one"
done
echo "$rounds kills, $mid_save of them in the middle of writing a file, $unchanged before anything new was saved"
