#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The program natively on Wayland, under weston's headless compositor:
# - the program itself: its window reaches the compositor as a toplevel with
#   the caption "Zaverecna praca - TERVIKA" and a painted buffer (seen in the
#   Wayland protocol it speaks), and SIGTERM ends it, in a sanitized build
#   with no finding of the sanitizers (a leak is found only at the end);
# - the same window in wayland_build: exposed with its caption, a
#   construction started through the window's handler and built by the real
#   timer shows, in the buffer the compositor displays, the picture rendered
#   offscreen for the same counts; closed as the compositor's close button
#   does, the program ends with status 0 (and does not hang: a minute and a
#   half at most);
# - on an 800 x 600 output, the program's window opens maximised, and its
#   whole window (Qt's title bar included) fits the size the compositor gave.
# Skipped (77) where weston or Qt's Wayland plugin is missing.
#   wayland_test.sh PROGRAM WAYLAND_BUILD RENDER_PICTURE
set -euo pipefail
source "$(dirname "$0")/../support/wait_for_exit.sh"
program="$1"
wayland_build="$2"
render_picture="$3"
floors=2
windows=3
caption='Zaverecna praca - TERVIKA'

command -v weston >/dev/null || { echo "skipped: weston is not installed"; exit 77; }
if [ -z "$(find /usr/lib -path '*/qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ]; then
  echo "skipped: Qt's Wayland plugin (qt6-wayland) is not installed"
  exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    echo "--- $(basename "$log") (last lines):"
    tail -n 15 "$log"
  done
  exit 1
}

# end_program PID LOG: SIGTERM ends the program, and the sanitizers, where
# they are built in, found nothing. (Its status is not asked: Qt 6.4's
# Wayland client, ended while a frame is under way, now and then trips
# libwayland's assertion `proxy->refcount > 0' and aborts.)
end_program() {
  local pid=$1 log=$2
  kill "$pid"
  wait_for_exit "$pid" 30 || fail "SIGTERM did not end the program within 30 s"
  wait "$pid" || true
  # Its own lines, without the protocol's.
  if grep -q 'ERROR: [A-Za-z]*Sanitizer\|runtime error:' "$log"; then
    fail "the sanitizers found this as the program ended: $(grep -v '^\[' "$log" | tail -n 20)"
  fi
}

# A private runtime directory, as a session has, with the compositor's socket.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
weston --backend=headless-backend.so --socket=tervika-test --width=1280 --height=1024 --idle-time=0 \
  >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/tervika-test" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/tervika-test" ] || fail "weston did not start"
export WAYLAND_DISPLAY=tervika-test QT_QPA_PLATFORM=wayland

# The program: the requests it sends the compositor, as WAYLAND_DEBUG shows
# them (object@id in Debian 12's libwayland, 1.21; object#id in Debian 13's, 1.23).
WAYLAND_DEBUG=client "$program" 2>"$work/program.log" &
program_pid=$!
pids+=("$program_pid")
shown=
for _ in $(seq 200); do
  if grep -qF "set_title(\"$caption\")" "$work/program.log" &&
    grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$work/program.log" &&
    grep -q 'wl_surface[@#][0-9]*\.commit()' "$work/program.log"; then
    shown=yes
    break
  fi
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
  sleep 0.1
done
[ -n "$shown" ] || fail "the program's window never reached the compositor titled and painted"
app_id=$(sed -n 's/.*set_app_id("\([^"]*\)").*/\1/p' "$work/program.log" | head -n 1)
end_program "$program_pid" "$work/program.log"
echo "ok: the program's toplevel \"$caption\" (application ID $app_id) got a painted buffer"

# The window, built and closed.
"$render_picture" "$floors" "$windows" "$work/expected.png"
status=0
(cd "$work" && timeout 90 "$wayland_build" "$floors" "$windows" "$work/expected.png") >"$work/build.out" 2>"$work/build.log" ||
  status=$?
if [ -f "$work/wayland_build-shown.png" ]; then
  cp "$work/wayland_build-shown.png" wayland_test-shown.png
  cp "$work/expected.png" wayland_test-expected.png
fi
[ "$status" -eq 0 ] || fail "wayland_build ended with status $status: $(cat "$work/build.log") (pictures in $PWD/wayland_test-*.png if they differ)"
grep -qF "exposed: $caption" "$work/build.out" || fail "the window was not exposed with its caption"
grep -q '^built:' "$work/build.out" || fail "the construction's picture was not shown"
echo "ok: on Wayland the ${floors} x ${windows} building equals the offscreen picture; closing ended with 0"

# An output too small for the window and a title bar.
weston --backend=headless-backend.so --socket=tervika-small --width=800 --height=600 --idle-time=0 \
  >"$work/weston-small.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/tervika-small" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/tervika-small" ] || fail "the second weston did not start"
WAYLAND_DISPLAY=tervika-small WAYLAND_DEBUG=client "$program" 2>"$work/small.log" &
small_pid=$!
pids+=("$small_pid")
configured= geometry=
for _ in $(seq 200); do
  # The compositor's last size for the toplevel, and the window's extent in the surface.
  configured=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.configure(\([1-9][0-9]*\), \([1-9][0-9]*\),.*/\1 \2/p' "$work/small.log" | tail -n 1)
  geometry=$(sed -n 's/.*xdg_surface[@#][0-9]*\.set_window_geometry([0-9-]*, [0-9-]*, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$work/small.log" | tail -n 1)
  [ -n "$configured" ] && [ -n "$geometry" ] && [ "$configured" = "$geometry" ] && break
  kill -0 "$small_pid" 2>/dev/null || fail "the program ended on its own on the small output"
  sleep 0.1
done
end_program "$small_pid" "$work/small.log"
grep -q 'xdg_toplevel[@#][0-9]*\.set_maximized()' "$work/small.log" || fail "the window did not ask to be maximised on 800 x 600"
read -r configured_width configured_height <<<"${configured:-0 0}"
read -r width height <<<"${geometry:-0 0}"
if [ "$configured_width" -gt 800 ] || [ "$configured_height" -gt 600 ] || [ "$width" -gt "$configured_width" ] ||
  [ "$height" -gt "$configured_height" ] || [ "$width" -eq 0 ]; then
  fail "on 800 x 600 the compositor gave ${configured:-nothing}, the window takes ${geometry:-nothing}"
fi
echo "ok: on an 800 x 600 output the window is maximised to $configured_width x $configured_height and fits"
