#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The Windows program from the portable zip, unpacked and started with no
# installation, under Wine on Xvfb with a window manager:
# - its window maps with its caption and a 720 x 640 client area;
# - counts typed and "Postav!" clicked give a finished building equal,
#   pixel for pixel, to the Linux program's picture of the same counts;
# - a count text that is no integer brings up the dialog captioned
#   "tervika", and its Cancel ends the program with 0;
# - WM_CLOSE (taskkill without /f) ends it with 0, and the session's end
#   ends it without being held up;
# - at 150 % (LogPixels 144) the window keeps its geometry, scaled, and the
#   picture is painted at that scale, equal to the Linux program's at 1.5.
#   program_test.sh ZIP WINE_RUN LINUX_RENDER_PICTURE
set -euo pipefail
zip="$(realpath "$1")"
wine_run="$2"
render_picture="$3"
floors=2
windows=3

source "$(dirname "$0")/wine_session.sh" xdotool import compare openbox xmessage xprop
source "$(dirname "$0")/../support/window_manager.sh"
source "$(dirname "$0")/../support/wait_for_exit.sh"
[ -x "$render_picture" ] || fail "no Linux render_picture at $render_picture (script/windows test builds it)"

# openbox's log and settings in the test's folder, as in the framing test.
XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config" openbox >/dev/null 2>&1 &
pids+=($!)
window_manager_ready || fail "openbox did not manage windows within 30 s"
unzip -q "$zip" -d "$work/unpacked"
exe=$(echo "$work"/unpacked/*/tervika.exe)

caption='Zaverecna praca - TERVIKA'
# Prints the one window mapped with a name that matches, looking for a
# minute; a window of an earlier run may still be going away meanwhile.
find_window() {
  local found
  for _ in $(seq 300); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ] && xdotool getwindowgeometry "$found" >/dev/null 2>&1; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
program_pid=
start_program() {
  "$wine_run" "$exe" >"$work/program.log" 2>&1 &
  program_pid=$!
  wid=$(find_window "^$caption\$") || { cat "$work/program.log"; fail "no window named \"$caption\" mapped"; }
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
}
# Waits for the program to end, and checks its exit status.
expect_end() {
  local what=$1 status=0
  wait_for_exit "$program_pid" 20 || fail "$what: the program is still running after 20 s"
  wait "$program_pid" || status=$?
  [ "$status" = 0 ] || { cat "$work/program.log"; fail "$what: exit status $status, expected 0"; }
  echo "ok: $what ends the program with 0"
}
type_count() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type "$3"
}
# Waits until the picture at SCALE (1 or 1.5) equals EXPECTED.
expect_picture() {
  local expected=$1 crop=$2 differing=unknown
  for _ in $(seq 150); do
    sleep 0.2
    import -window "$wid" -crop "$crop" +repage "$work/shown.png"
    differing=$(compare -metric AE "$expected" "$work/shown.png" "$work/difference.png" 2>&1) || true
    [ "$differing" = 0 ] && return 0
  done
  cp "$expected" program_test-expected.png
  cp "$work/shown.png" program_test-shown.png
  fail "the picture differs from the Linux program's in $differing pixels (see $PWD/program_test-*.png)"
}

# Controls in client coordinates at 100 %: the edits' centres, the button's.
floor_edit=(656 35)
window_edit=(656 243)
build_button=(661 584)

start_program
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "${WIDTH}x$HEIGHT" = 720x640 ] || fail "client area ${WIDTH}x$HEIGHT, expected 720x640"
type_count "${floor_edit[@]}" "$floors"
type_count "${window_edit[@]}" "$windows"
xdotool mousemove --window "$wid" "${build_button[@]}" click 1
"$render_picture" "$floors" "$windows" "$work/expected.png"
expect_picture "$work/expected.png" 600x620+8+8
echo "ok: the ${floors} x ${windows} building equals the Linux program's picture"

# A text that is no integer: the dialog, then Cancel (Tab from OK, Space).
type_count "${floor_edit[@]}" abc
dialog=$(find_window '^tervika$') ||
  fail "no dialog captioned \"tervika\" after a text that is no integer"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key --window "$dialog" Tab space
expect_end "Cancel in the error dialog"

start_program
"$wine_run" taskkill /im tervika.exe >/dev/null 2>&1
expect_end "taskkill without /f (WM_CLOSE)"

# At the session's end Windows ends every program once it has answered
# WM_QUERYENDSESSION and WM_ENDSESSION, so only that it goes, and does not
# hold the end up, is the program's part; its exit status is the system's.
start_program
timeout 30 "$wine_run" wineboot --end-session >/dev/null 2>&1 || fail "the session's end was held up"
wait_for_exit "$program_pid" 20 || fail "the program outlived the session's end"
{ wait "$program_pid"; } 2>/dev/null || true
echo "ok: the session's end ends the program without waiting on it"

# 150 %: Wine's screen resolution, read when its server starts.
"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -k || true
wineserver -w || true
start_program
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "${WIDTH}x$HEIGHT" = 1080x960 ] || fail "client area at 150 % ${WIDTH}x$HEIGHT, expected 1080x960"
type_count $((floor_edit[0] * 3 / 2)) $((floor_edit[1] * 3 / 2)) "$floors"
type_count $((window_edit[0] * 3 / 2)) $((window_edit[1] * 3 / 2)) "$windows"
xdotool mousemove --window "$wid" $((build_button[0] * 3 / 2)) $((build_button[1] * 3 / 2)) click 1
QT_SCALE_FACTOR=1.5 "$render_picture" "$floors" "$windows" "$work/expected-150.png"
expect_picture "$work/expected-150.png" 900x930+12+12
echo "ok: at 150 % the window is 1080x960 and the picture equals the Linux program's at that scale"
"$wine_run" taskkill /im tervika.exe >/dev/null 2>&1
expect_end "taskkill at 150 %"
