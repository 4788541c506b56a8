#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The window under a window manager that frames it before it is shown, one
# that starts more than the placement's few seconds of waiting after it, and
# one that replaces the first: each time the title bar lies on the screen
# and the frame fits it.
#   x11_framing_test.sh <tervika>
set -u
program=$1

for tool in Xvfb openbox xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (script/bootstrap installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

start_openbox() {
  openbox --sm-disable "$@" >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # It has framed the window once the frame's extents are set.
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# The window's frame: left top right bottom in screen coordinates.
frame_of() {
  local wid=$1 x y w h l r t b
  x=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$wid" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$wid" | sed -n 's/.*Height: *//p')
  read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "${b:-}" ] || return 1
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

# screen  when the window manager comes
rows=(
  "800x600 before"
  "800x600 late"
  "800x600 replacing"
)
for row in "${rows[@]}"; do
  read -r screen when <<<"$row"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
  : >"$work/display"

  [ "$when" = before ] && start_openbox
  "$program" >"$work/program.log" 2>&1 &
  pids+=($!)
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "TERVIKA" | head -n 1)
  case $when in
    late)
      sleep 4 # beyond the placement's wait for a frame
      start_openbox
      ;;
    replacing)
      start_openbox
      sleep 1
      start_openbox --replace
      ;;
  esac
  # The window manager frames the window, then the program may place it.
  frame=""
  for _ in $(seq 50); do
    sleep 0.1
    frame=$(frame_of "$wid") || continue
    read -r left top right bottom <<<"$frame"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "${screen%x*}" ] && [ "$bottom" -le "${screen#*x}" ] && break
  done
  read -r left top right bottom <<<"${frame:-x x x x}"
  if [ -z "$frame" ]; then
    fail "$row: the window was never framed"
  elif [ "$left" -lt 0 ] || [ "$top" -lt 0 ]; then
    fail "$row: the frame's top-left corner at $left,$top, off the screen"
  elif [ "$right" -gt "${screen%x*}" ] || [ "$bottom" -gt "${screen#*x}" ]; then
    fail "$row: the frame reaches $right,$bottom, beyond the $screen screen"
  else
    echo "ok: $row: frame $left,$top to $right,$bottom"
  fi
  stop_all
done

[ "$failures" -eq 0 ]
