# The synthesised effects. Each function writes its sound to the file "$1". Sourced by render.sh.

# tone FILE DELAY LENGTH WAVE PITCH VOLUME [EFFECT...]: one note that dies away. A pitch "a/b" slides from a to b.
tone() {
  local file=$1 delay=$2 length=$3 wave=$4 pitch=$5 volume=$6
  shift 6
  sox -R -n -r "$RATE" -c 1 -b 32 -e float "$file" synth "$length" "$wave" "$pitch" gain -6 "$@" \
    fade t 0.003 "$length" "$length" fade t 0 "$length" "$length" vol "$volume" pad "$delay"
}

# A wooden tick.
effect_Click() {
  tone a.wav 0 0.06 sine 900/520 1
  tone b.wav 0 0.025 triangle 1700 0.25
  sox -m a.wav b.wav "$1"
}

# The swish of a throw.
effect_Attack() {
  tone a.wav 0 0.13 pinknoise 0 1 bandpass 1900 1.2q fade q 0.035
  tone b.wav 0 0.1 sine 760/260 0.1 fade q 0.02
  sox -m a.wav b.wav "$1"
}

# Two round blips, a fourth apart.
effect_Item() {
  tone a.wav 0 0.07 sine 880 0.8
  tone b.wav 0.045 0.14 sine 1175 1
  tone c.wav 0.045 0.07 sine 2350 0.12
  sox -m a.wav b.wav c.wav "$1"
}

# A bubble that rises and rings.
effect_Open() {
  tone a.wav 0 0.14 sine 260/780 1
  tone b.wav 0.09 0.25 triangle 880 0.5
  tone c.wav 0.16 0.35 triangle 1319 0.4
  sox -m a.wav b.wav c.wav "$1"
}

# Cloth, a thump and a buckle.
effect_Equiped() {
  tone a.wav 0 0.14 pinknoise 0 1 bandpass 1200 0.8q fade q 0.05
  tone b.wav 0.09 0.12 sine 240/110 0.9
  tone c.wav 0.1 0.22 triangle 1175 0.3
  tone d.wav 0.17 0.35 sine 1760 0.3
  sox -m a.wav b.wav c.wav d.wav "$1"
}
