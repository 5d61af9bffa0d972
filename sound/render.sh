#!/bin/bash
# Renders content/Audio/*.ogg from the text sources beside this script, and prints what each file measures.
#   sound/render.sh [KEY...]      (needs the packages of packages-authoring.txt)
set -euo pipefail

SOURCES=$(cd "$(dirname "$0")" && pwd)
OUT=$SOURCES/../content/Audio
SOUND_FONT=${SOUND_FONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
RATE=44100

# Mean levels in dB. Attack, Item and Click sound many times a second, so they sit well under the rest.
MUSIC_LEVEL=-22
JINGLE_LEVEL=-20
declare -A EFFECT_LEVELS=([Click]=-25 [Attack]=-31 [Item]=-28 [Open]=-22 [Equiped]=-23)

source "$SOURCES/effects.sh"
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
cd "$scratch"

# measure FILE NAME: one figure of sox's statistics.
measure() { sox "$1" -n stats 2>&1 | awk -v name="$2" 'index($0, name) == 1 { print $4 }'; }

# perform TUNE.abc FILE: plays the tune, with the time its last notes need to ring out.
perform() {
  sed "/^V:Drums/r $SOURCES/kit.abc" "$1" >tune.abc
  abc2midi tune.abc -o tune.mid | { ! grep -E 'Error|Warning'; }
  fluidsynth -niq -g 0.3 -C 0 -r "$RATE" -O float -o synth.reverb.room-size=0.6 -F played.wav "$SOUND_FONT" tune.mid
  sox -V1 played.wav "$2" highpass 35
}

# loop TUNE.abc FILE: what rings on after the last beat is mixed into the first, so the seam can't be heard.
loop() {
  local samples
  samples=$(awk -F'[:= ]' -v rate="$RATE" '/^N:/ { beats = $2 } /^Q:/ { printf "%d", beats * 60 / $3 * rate }' "$1")
  perform "$1" whole.wav
  sox whole.wav body.wav trim 0 "${samples}s"
  sox whole.wav tail.wav trim "${samples}s" fade t 0 -0 0.3
  sox -m -v 1 body.wav -v 1 tail.wav "$2"
}

jingle() {
  perform "$1" whole.wav
  sox whole.wav "$2" gain -n -3 reverse silence 1 0.01 -42d fade t 0.25 reverse
}

# publish KEY LEVEL: encodes sound.wav at that mean level.
publish() {
  local file=$OUT/$1.ogg peak
  sox -R sound.wav -C 2 --comment "" "$file" gain "$(awk "BEGIN { print $2 - ($(measure sound.wav 'RMS lev dB')) }")"
  peak=$(measure "$file" 'Pk lev dB')
  printf '%-13s %6.2f s   mean %s dB   peak %s dB\n' "$1" "$(soxi -D "$file")" "$(measure "$file" 'RMS lev dB')" "$peak"
  awk "BEGIN { exit !($peak < -1) }" || { echo "error: $1 is about to clip" >&2; exit 1; }
}

keys=("$@")
[ $# -gt 0 ] || keys=($(basename -s .abc "$SOURCES"/{music,jingles}/*.abc) "${!EFFECT_LEVELS[@]}")
for key in "${keys[@]}"; do
  if [ -f "$SOURCES/music/$key.abc" ]; then
    loop "$SOURCES/music/$key.abc" sound.wav
    publish "$key" "$MUSIC_LEVEL"
  elif [ -f "$SOURCES/jingles/$key.abc" ]; then
    jingle "$SOURCES/jingles/$key.abc" sound.wav
    publish "$key" "$JINGLE_LEVEL"
  else
    "effect_$key" sound.wav
    publish "$key" "${EFFECT_LEVELS[$key]}"
  fi
done
