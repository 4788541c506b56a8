# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that start a window manager on their X server.
#
# window_manager_ready [SECONDS]: waits until the window manager on $DISPLAY
# takes new windows, for at most SECONDS (30); returns 1 when it did not.
# A window manager names itself (_NET_SUPPORTING_WM_CHECK) long before it
# manages: openbox does at the start of its start-up, and a request to show
# a window that comes while it still loads its theme waits, unanswered, until
# another one wakes it. So this shows a window of its own (xmessage), asks
# again every half second, and is done when the window manager has taken it
# (WM_STATE on it). Needs xmessage, xprop and xdotool.
window_manager_ready() {
  local limit=${1:-30} probe wid='' ready=1 deadline
  xmessage -title tervika-window-manager-probe -geometry +0+0 probe >/dev/null 2>&1 &
  probe=$!
  deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.5
    [ -n "$wid" ] || wid=$(xdotool search --name '^tervika-window-manager-probe$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] || continue
    if xprop -id "$wid" WM_STATE 2>/dev/null | grep -q 'window state'; then
      ready=0
      break
    fi
    xdotool windowmap "$wid" 2>/dev/null || true
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return "$ready"
}
