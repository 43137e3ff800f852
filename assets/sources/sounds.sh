#!/usr/bin/env bash
# Synthesises the six sound effects.
# Usage: sounds.sh OUTPUT_DIRECTORY
set -euo pipefail
export LC_ALL=C

output=$1
notes=$(mktemp -d)
trap 'rm -rf "$notes"' EXIT

# A voice is the strength of each of the first six harmonics, and the way a note dies away.
declare -A harmonics=(
  [bell]='1v0.6,2v0.16,3v0.05,4v0.07'
  [wood]='1v0.55,2v0.25,3v0.12,4v0.04'
  [flute]='1v0.7,2v0.1,3v0.04'
  [horn]='1v0.36,2v0.25,3v0.16,4v0.09,5v0.05,6v0.02'
)
declare -A attack=([bell]=0.003 [wood]=0.008 [flute]=0.06 [horn]=0.015)
declare -A decay=([bell]=t [wood]=t [flute]=h [horn]=q)

# note VOICE HERTZ START LENGTH: adds a note to the sound in the making. Times are in seconds.
note() {
  local voice=$1 hertz=$2 start=$3 length=$4 partials=() n
  for n in 1 2 3 4 5 6; do partials+=(sine $((hertz * n))); done
  local envelope=(fade "${decay[$voice]}" 0 "$length" "$length")
  # A struck note falls away faster than a blown one.
  [[ ${decay[$voice]} != t ]] || envelope+=("${envelope[@]}")
  sox -R -r 44100 -c 6 -n -b 32 -c 1 "$notes/$start-$hertz.wav" \
    synth "$length" "${partials[@]}" remix "${harmonics[$voice]}" \
    "${envelope[@]}" fade h "${attack[$voice]}" pad "$start" 0.02
}

# finish NAME: mixes the notes so far, bringing the loudest tenth of a second to the same level in every sound.
# The silence at the end is there because Qt leaves out up to the last tenth of a second.
finish() {
  local mix=$notes/mix.sox gain
  sox -R --combine mix "$notes"/*.wav "$mix"
  gain=$(sox "$mix" -n stats -w 0.1 2>&1 | awk '/^RMS Pk dB/ { print -19 - $4 }')
  sox -R --no-dither "$mix" -b 16 -e signed-integer "$output/$1.wav" gain "$gain" pad 0 0.15
  rm "$notes"/*
}

# A word is refused: two low notes, falling.
note wood 294 0 0.18
note wood 220 0.13 0.32
finish not

# A word is accepted: a quick chime, rising.
note bell 1047 0 0.2
note bell 1568 0.06 0.32
finish hit

# The game is won: a fanfare that ends on a chord.
note horn 392 0 0.15
note horn 523 0.13 0.15
note horn 659 0.26 0.15
note horn 784 0.39 0.28
note horn 659 0.65 0.15
for hertz in 262 523 659 784 1047; do note horn "$hertz" 0.78 0.9; done
finish wins

# Thirty seconds are left: three even pings.
for start in 0 0.22 0.44; do note bell 880 "$start" 0.24; done
finish 30

# Time is up: an alarm clock's two bells.
for start in 0 0.1 0.2 0.3 0.4 0.5 0.6; do note bell 1175 "$start" 0.14; done
for start in 0.05 0.15 0.25 0.35 0.45 0.55; do note bell 932 "$start" 0.14; done
note bell 932 0.65 0.6
finish alarm

# Get ready: three soft notes, rising.
note flute 392 0 0.4
note flute 494 0.18 0.4
note flute 587 0.36 0.6
finish stndby
