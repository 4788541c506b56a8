#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The program as a real X11 window under Xvfb: the window maps with its
# caption and a 720 x 640 client area, carries the icon in all six sizes
# once shown, and has the class its desktop entry names; counts typed and
# "Postav!" clicked with xdotool give a finished building whose picture on
# screen equals, pixel for pixel, the one rendered offscreen for the same
# counts.
#   x11_build_test.sh PROGRAM RENDER_PICTURE DESKTOP_ENTRY
set -euo pipefail
program="$1"
render_picture="$2"
entry="$3"
floors=2
windows=3

source "$(dirname "$0")/x11_session.sh" xdotool xprop import compare

fail() {
  echo "FAIL: $*"
  exit 1
}

"$program" 2>"$work/program.log" &
pids+=($!)

caption='Zaverecna praca - TERVIKA'
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
  fail "no window named \"$caption\" mapped"
[ "$(xdotool getwindowname "$wid")" = "$caption" ] || fail "caption: $(xdotool getwindowname "$wid")"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "${WIDTH}x$HEIGHT" = 720x640 ] || fail "client area ${WIDTH}x$HEIGHT, expected 720x640"

# The two large sizes follow the first paint; give them a few seconds. All six
# take 349 KB, beyond what xprop reads unless told.
all_sizes="16x16 32x32 48x48 64x64 128x128 256x256"
for _ in $(seq 50); do
  icon_sizes=$(xprop -len 1000000 -id "$wid" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p' | xargs)
  [ "$icon_sizes" = "$all_sizes" ] && break
  sleep 0.1
done
[ "$icon_sizes" = "$all_sizes" ] || fail "window icon sizes: '$icon_sizes'"
wm_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
grep -qx "StartupWMClass=$wm_class" "$entry" || fail "the desktop entry does not match the window's class '$wm_class'"

# Window coordinates of the controls: the edits' centres and the button's.
floor_edit=(656 35)
window_edit=(656 243)
build_button=(661 584)
type_count() {
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  xdotool key ctrl+a
  xdotool type "$3"
}
xdotool windowfocus --sync "$wid"
type_count "${floor_edit[@]}" "$floors"
type_count "${window_edit[@]}" "$windows"
xdotool mousemove --window "$wid" "${build_button[@]}" click 1

"$render_picture" "$floors" "$windows" "$work/expected.png"

# The picture sits at (8, 8) in the window. The building takes a dozen ticks
# of 300 ms; look until it stands, and give up after half a minute.
differing=unknown
for _ in $(seq 150); do
  sleep 0.2
  import -window "$wid" -crop 600x620+8+8 +repage "$work/shown.png"
  differing=$(compare -metric AE "$work/expected.png" "$work/shown.png" "$work/difference.png" 2>&1) || true
  [ "$differing" = 0 ] && break
done
if [ "$differing" != 0 ]; then
  cp "$work/expected.png" x11_build_test-expected.png
  cp "$work/shown.png" x11_build_test-shown.png
  cp "$work/difference.png" x11_build_test-difference.png 2>/dev/null || true
  fail "the picture on screen differs from the offscreen one in $differing pixels (see $PWD/x11_build_test-*.png)"
fi
echo "ok: window $wid, ${WIDTH}x$HEIGHT at $X,$Y; the ${floors} x ${windows} building on screen equals the offscreen picture"
