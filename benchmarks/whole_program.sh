#!/usr/bin/env bash
# Measures the built game from outside, on a real display: start, first game, idling, and many games.
# Usage: whole_program.sh GAME_FOLDER BARE_WINDOW [GAMES]
set -euo pipefail
game_folder=$(realpath "$1") bare_window=$(realpath "$2") games=${3:-1000}
# shellcheck source=tests/end_to_end/desktop.sh
source "$(dirname "$0")/../tests/end_to_end/desktop.sh"

main='LEXZELL for Windows 95' player='Select Player' timed='Lexzell - Regular Play' guess_all='Guess All'
rounds=21
cp -r "$game_folder" "$work/game"
cd "$work/game"

now() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }
resident_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$program/status"; }
processor_ns() { awk '{ total += $1 } END { printf "%.0f\n", total }' /proc/"$program"/task/*/schedstat; }

# A log of each window's activation, so that timing needs no polling.
mkfifo "$work/activations"
xprop -root -spy _NET_ACTIVE_WINDOW >"$work/activations" &
while read -r line; do echo "${line##* } ${EPOCHREALTIME/./}"; done <"$work/activations" >"$work/log" &

# microseconds_until WINDOW SINCE
microseconds_until() {
  sleep 0.3 # leaves the machine to the program meanwhile
  await has_focus "$1"
  awk -v id="$(printf '%#x' "$(window_id "$1")")" -v since="$2" \
    '$1 == id && $2 > since { print $2 - since; exit }' "$work/log"
}

start() {
  "$1" &
  program=$!
}

stop() {
  kill "$program"
  wait "$program" || true
  await windows_are
}

open_player_window() {
  expect_windows "$main"
  [[ $1 == "$timed" ]] || xdotool key alt+s g g
  xdotool key alt+g p
  expect_windows "$player" "$main"
  xdotool key A Tab
}

# time_start NAME COMMAND WINDOW
time_start() {
  local since
  since=$(now)
  start "$2"
  microseconds_until "$3" "$since" >>"$work/$1.time"
  resident_kb >>"$work/$1.memory"
}

# time_space NAME WINDOW: presses the focused button. The time is taken when xdotool has started up, just
# before the key.
time_space() {
  local since
  since=$(xdotool exec --sync --args 2 date +%s%6N key --delay 0 space)
  microseconds_until "$2" "$since" >>"$work/$1.time"
}

report_idle() {
  sleep 3
  local before
  before=$(processor_ns)
  sleep 10
  echo "Idle for 10 s $1: $((($(processor_ns) - before) / 1000)) µs of processor time"
}

# play_one_game WINDOW CARD
play_one_game() {
  open_player_window "$1"
  xdotool key space
  expect_windows "$1"
  close_box "$1"
  expect_windows "$2"
  close_box "$2"
}

for ((round = 0; round < rounds; round++)); do
  time_start bare "$bare_window" 'Bare window'
  stop
  for window in "$timed" "$guess_all"; do
    time_start game ./lexzell "$main"
    open_player_window "$window"
    xdotool key Tab
    time_space cancel "$main"
    open_player_window "$window"
    time_space "$window" "$window"
    stop
  done
done
for name in game bare; do
  echo "Start to window, $name: $(median <"$work/$name.time") µs, $(median <"$work/$name.memory") kB resident"
done
for name in "$timed" "$guess_all"; do
  echo "OK to \"$name\", first game, sound on: $(median <"$work/$name.time") µs"
done
echo "Cancel to the main window (baseline): $(median <"$work/cancel.time") µs"

start "$bare_window"
report_idle "in the bare window (baseline)"
stop
start ./lexzell
report_idle "in the main window"
open_player_window "$guess_all"
xdotool key space
expect_windows "$guess_all"
click "$guess_all" 390 290
report_idle "in a Guess All game"
stop

start ./lexzell
for ((game = 2; game <= games; game += 2)); do
  play_one_game "$timed" 'Score Card'
  play_one_game "$guess_all" 'Guess All Score Card'
  ((game % 100 != 0)) || echo "After $game games: $(resident_kb) kB resident"
done
