#!/usr/bin/env bash
# Plays the built game on a real display, by key presses and clicks alone.
# Usage: play.sh GAME_FOLDER
set -euo pipefail
game_folder=$(realpath "$1")
# shellcheck source=tests/end_to_end/desktop.sh
source "$(dirname "$0")/desktop.sh"

main='LEXZELL for Windows 95' player='Select Player' message=LZell95 averages='Player Averages'
timed='Lexzell - Regular Play' timed_card='Score Card' word_list='Possible Word List'
guess_all='Guess All' guess_all_card='Guess All Score Card'

# A copy of the game folder in which every puzzle is the same, since the test cannot read it off the screen.
puzzle=WORKMATE
cp -r "$game_folder" "$work/game"
cd "$work/game"
printf "$puzzle%.0s" {1..28404} >puzzle.dat

# The puzzle's words, shortest first. There are over 200, so its level is Easy and its factor 1.
mapfile -t words < <(fold -w8 lzell.dic | awk -v puzzle=$puzzle '$1 != puzzle {
  pool = puzzle
  for (i = 1; i <= length($1); i++) if (!sub(substr($1, i, 1), "", pool)) next
  print length($1), tolower($1)
}' | sort -n | cut -d' ' -f2)

start_game() {
  QT_MESSAGE_PATTERN='%{type}: %{message}' ./lexzell 2>"$work/errors" &
  game=$!
  expect_windows "$main"
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

expect_exit() {
  await has_ended
  wait "$game" || fail "the game ended with status $?"
}

# choose_player KEY...: goes through the player window, naming the player with these keys.
choose_player() {
  click "$main" 200 200
  expect_windows "$player" "$main"
  xdotool key "$@"
  click "$player" 55 195
}

score_integers() { od -An -v -w32 -j20 -td4 --endian=little localsco.dat | xargs; }

expect_scores() {
  [[ $(head -c20 localsco.dat) == 'Ann                 ' && $(score_integers) == "$*" ]] ||
    fail "expected Ann with $*, but the score file holds: $(od -An -c localsco.dat)"
}

as_hex() { od -An -v -tx1 "$@" | tr -d ' \n'; }
was_recorded() { grep -qF "$1" <(as_hex "$work/recording"); }
is_silent() { [[ -z $(pactl list short sink-inputs) ]]; }

# Waits until the middle of the wave file has reached the speakers, sample for sample, and the sound is over.
expect_sound() {
  await was_recorded "$(as_hex -j$(($(stat -c%s "$1") / 2)) -N64 "$1")"
  await is_silent
}

play_timed_game() {
  choose_player A n n
  expect_windows "$timed"
  expect_scores 0 0 0 0 0 0 0 0
  expect_sound stndby.wav

  local begun=$SECONDS
  click "$timed" 410 290
  enter "${words[0]}"
  expect_sound hit.wav
  for word in "${words[@]:1:6}"; do # often enough to wear out a sound effect that is reused
    enter zz
    expect_windows "$message" "$timed"
    expect_sound not.wav
    enter ''
    expect_windows "$timed"
    enter "$word"
  done
  enter "${words[@]:7:18}"
  expect_windows "$message" "$timed"
  local fewest_seconds_left=$((180 - (SECONDS - begun) - 2))
  expect_sound wins.wav
  enter ''
  expect_windows "$timed_card"

  # 25 short words and the completion bonus, then 5 points for each second left.
  read -r _ _ timed_total _ < <(score_integers)
  local time_bonus=$((timed_total - 3500))
  ((time_bonus % 5 == 0 && time_bonus / 5 >= fewest_seconds_left && time_bonus / 5 <= 180)) ||
    fail "the timed game scored $timed_total"
  expect_scores 0 0 "$timed_total" 1 0 0 0 0

  click "$timed_card" 115 330
  expect_windows "$word_list" "$timed_card"
  click "$word_list" 110 272
  expect_windows "$timed_card"
  click "$timed_card" 280 330
  expect_windows "$main"
}

play_guess_all_game() {
  xdotool key alt+s g g
  choose_player Down
  expect_windows "$guess_all"
  click "$guess_all" 390 290
  enter "${words[@]}"
  expect_windows "$message" "$guess_all"
  enter ''
  expect_windows "$guess_all_card"
  expect_scores 0 0 "$timed_total" 1 0 0 11000 1
  close_box "$guess_all_card"
  expect_windows "$main"
}

leave_a_game_by_its_close_box() {
  choose_player Down
  expect_windows "$timed"
  close_box "$timed"
  expect_windows "$timed_card"
  expect_scores 0 0 $((timed_total / 2)) 2 0 0 11000 1
  close_box "$timed_card"
  expect_windows "$main"
}

view_and_reset_the_averages() {
  click "$main" 95 43
  expect_windows "$averages" "$main"
  click "$averages" 110 182
  expect_windows 'DELETE SCORES?' "$averages" "$main"
  xdotool key y
  expect_windows "$averages" "$main"
  await test ! -e localsco.dat
  click "$averages" 110 42
  await test -e localsco.dat -a ! -s localsco.dat
}

play_with_broken_sound() {
  choose_player A n n
  expect_windows "$timed"
  click "$timed" 410 290
  enter "${words[0]}"
  click "$timed" 410 290
  expect_windows "$timed_card"
  xdotool key space
  expect_windows "$main"
  xdotool key alt+g e
  expect_exit
}

parec --device=speakers.monitor --latency-msec=20 --format=s16le --channels=1 --rate=44100 \
  >"$work/recording" 2>/dev/null &
await test -s "$work/recording"

start_game
play_timed_game
play_guess_all_game
leave_a_game_by_its_close_box
view_and_reset_the_averages
close_box "$main"
expect_exit
if grep -E '^(warning|critical):' "$work/errors"; then fail "the game complained"; fi

PULSE_SERVER=unix:$work/nothing start_game
play_with_broken_sound
truncate --size=100 stndby.wav
rm hit.wav
start_game
play_with_broken_sound
expect_scores 0 0 100 2 0 0 0 0
