# shellcheck shell=bash
# A private desktop for running the built game on: an X server, a window manager, and a sound server whose
# only output is a null sink. Sourcing this starts them all; they stop when the script ends.

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export PULSE_SERVER=unix:$work/sound QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_IM_MODULE SESSION_MANAGER

stop_desktop() {
  # shellcheck disable=SC2046
  kill $(jobs -p) 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap stop_desktop EXIT

fail() {
  echo "FAILED: $*" >&2
  echo "Open windows: $(window_titles)" >&2
  exit 1
}

# await COMMAND...: returns as soon as the command succeeds.
await() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "gave up waiting for: $*"
    sleep 0.02
  done
}

list_windows() { wmctrl -l 2>/dev/null | sed -E 's/^(\S+) +\S+ +\S+ /\1 /'; }
window_titles() { list_windows | cut -d' ' -f2- | sort | paste -sd'|'; }
window_id() { list_windows | awk -v title="$1" 'substr($0, length($1) + 2) == title { print $1 }' | grep .; }
windows_are() { [[ $(window_titles) == "$(printf '%s\n' "$@" | sort | paste -sd'|')" ]]; }
has_focus() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }

# expect_windows FOCUSED OTHER...: waits until just these windows are open, and the first has the keyboard.
expect_windows() {
  await windows_are "$@"
  await has_focus "$1"
}

# click WINDOW X Y: in pixels from the corner inside the window's frame.
click() { xdotool mousemove --window "$(await window_id "$1")" "$2" "$3" click 1; }
close_box() { wmctrl -ic "$(await window_id "$1")"; }

# enter WORD...: types each word and Enter, with no pause at all between keys.
enter() { xdotool type --delay 0 "$(printf '%s\r' "$@")"; }

sound_server_answers() { pactl info &>/dev/null; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
await test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

openbox --startup "touch $work/managed" &>/dev/null &
# The sink has the wave files' own format, so that nothing converts their samples on the way.
pulseaudio -n --exit-idle-time=-1 --use-pid-file=no \
  --load='module-null-sink sink_name=speakers format=s16le channels=1 rate=44100 norewinds=1' \
  --load="module-native-protocol-unix socket=$work/sound auth-anonymous=1" &>/dev/null &
await test -e "$work/managed"
await sound_server_answers
