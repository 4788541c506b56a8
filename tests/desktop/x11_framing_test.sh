#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The window, on a screen too short for it, under a window manager that
# frames it before it is shown, one that starts more than the placement's
# few seconds of waiting after it, and one that replaces the first: each
# time the title bar lies on the screen and the frame fits it. Then a window
# manager started at the same moment as the program, several times: the
# window shows every time.
#   x11_framing_test.sh <tervika>
set -u
program=$1
x11_screen=800x600
source "$(dirname "$0")/x11_session.sh" openbox xdotool xprop xwininfo xmessage
source "$(dirname "$0")/../support/window_manager.sh"

source "$(dirname "$0")/../support/failures.sh"

row_pids=()
end_row() {
  local pid
  for pid in "${row_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${row_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  row_pids=()
}
trap 'end_row; stop_session' EXIT

# openbox's log and settings live in the test's folder: it writes nothing of
# the user's (its log goes to XDG_CACHE_HOME) and reads none of the user's
# settings, only the defaults the package installs.
# Each start has empty caches, as on a new account, where openbox is slowest
# to start. start_openbox returns once it manages windows; launch_openbox at
# once.
launch_openbox() {
  rm -rf "$work/cache" "$work/config"
  XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" openbox --sm-disable "$@" >"$work/openbox.log" 2>&1 &
  row_pids+=($!)
}
start_openbox() {
  launch_openbox "$@"
  window_manager_ready || fail "openbox did not manage windows within 30 s: $(cat "$work/openbox.log")"
}

# The window's frame: left top right bottom, in screen coordinates.
frame_of() {
  local info x y w h l r t b
  info=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "${b:-}" ] || return 1
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

for when in before late replacing; do
  [ "$when" = before ] && start_openbox
  "$program" >"$work/program.log" 2>&1 &
  row_pids+=($!)
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "TERVIKA" | head -n 1)
  # Without a window, xwininfo -id "" would wait for a click on one.
  if [ -z "$wid" ]; then
    fail "$when: the window never showed: $(cat "$work/program.log")"
    end_row
    continue
  fi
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
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 800 ] && [ "$bottom" -le 600 ] && break
  done
  if [ -z "$frame" ]; then
    fail "$when: the window was never framed"
  else
    read -r left top right bottom <<<"$frame"
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ]; then
      fail "$when: the frame's top-left corner at $left,$top, off the screen"
    elif [ "$right" -gt 800 ] || [ "$bottom" -gt 600 ]; then
      fail "$when: the frame reaches $right,$bottom, beyond the 800 x 600 screen"
    else
      echo "ok: window manager $when: frame from $left,$top to $right,$bottom"
    fi
  fi
  end_row
done

# The program asks again for a window that a starting window manager left
# unanswered; without that, openbox lost it in about one start of three.
rounds=8
shown=0
for round in $(seq "$rounds"); do
  launch_openbox
  "$program" >"$work/program.log" 2>&1 &
  row_pids+=($!)
  if [ -n "$(timeout 20 xdotool search --sync --onlyvisible --name "TERVIKA" | head -n 1)" ]; then
    shown=$((shown + 1))
  else
    fail "together, round $round: the window never showed: $(cat "$work/program.log")"
  fi
  end_row
done
echo "ok: window manager started together with the program: shown $shown times in $rounds"

[ "$failures" -eq 0 ]
