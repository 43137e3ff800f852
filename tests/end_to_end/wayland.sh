#!/usr/bin/env bash
# Checks that the keyboard outlives a message on KDE's Wayland desktop, where the game runs through XWayland.
# Usage: wayland.sh GAME_FOLDER
set -euo pipefail
game_folder=$(realpath "$1")
# shellcheck source=tests/end_to_end/desktop.sh
source "$(dirname "$0")/desktop.sh"

main='LEXZELL for Windows 95' player='Select Player' timed='Lexzell - Regular Play' message=LZell95
cp -r "$game_folder" "$work/game"
cd "$work/game"

export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &>/dev/null &
await test -S "$work/bus"

# The installed compositor asks for a capability that a container may refuse. A copy asks for none.
cp "$(command -v kwin_wayland)" "$work"
outside=$DISPLAY
KWIN_COMPOSE=Q "$work/kwin_wayland" --x11-display "$outside" --xwayland --no-lockscreen \
  "sh -c 'printenv DISPLAY >$work/inside'" &>/dev/null &
await test -s "$work/inside"
DISPLAY=$(<"$work/inside")

# Keys come from outside the compositor, as a keyboard's do.
press() { DISPLAY=$outside xdotool key --delay 50 "$@"; }

./lexzell 2>/dev/null &
expect_windows "$main"
press alt+g p
expect_windows "$player" "$main"
press a Tab space
expect_windows "$timed"
press Tab space
for _ in 1 2 3; do
  press x Return
  expect_windows "$message" "$timed"
  press Return
  expect_windows "$timed"
  sleep 0.5 # the keyboard must still be there once the compositor has settled
done
