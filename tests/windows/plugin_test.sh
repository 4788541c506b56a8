#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The program from a zip unpacked without its platform plugin, or with a
# damaged one, under Wine: one message box, which says what is wrong with
# platforms\qwindows.dll and to install again or unpack the whole zip (the
# same words go to standard error), and once it is closed, the end, with
# status 1.
#   plugin_test.sh ZIP WINE_RUN
set -euo pipefail
zip="$(realpath "$1")"
wine_run="$2"

source "$(dirname "$0")/wine_session.sh" xdotool openbox xmessage xprop
source "$(dirname "$0")/../support/window_manager.sh"
source "$(dirname "$0")/../support/wait_for_exit.sh"

openbox >/dev/null 2>&1 &
pids+=($!)
window_manager_ready || fail "openbox did not manage windows within 30 s"

# The message boxes on screen, one a line.
boxes() { xdotool search --onlyvisible --name '^tervika$' 2>/dev/null || true; }

# What is done to the plugin, and what the message must say.
while read -r damage says <&3; do
  rm -rf "$work/unpacked"
  unzip -q "$zip" -d "$work/unpacked"
  plugin=$(echo "$work"/unpacked/*/platforms/qwindows.dll)
  case $damage in
  missing) rm "$plugin" ;;
  damaged) truncate -s $(($(stat -c %s "$plugin") / 2)) "$plugin" ;;
  esac

  "$wine_run" "$(echo "$work"/unpacked/*/tervika.exe)" >"$work/program.log" 2>&1 &
  program_pid=$!
  box=
  for _ in $(seq 300); do
    box=$(boxes | head -n 1)
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || { cat "$work/program.log"; fail "$damage plugin: no message box"; }
  # Wine may make the window anew once the window manager has taken it.
  sleep 1
  [ "$(boxes | wc -l)" = 1 ] || fail "$damage plugin: $(boxes | wc -l) message boxes at once"
  { grep -Fq "$says" "$work/program.log" && grep -Fq "Install tervika again" "$work/program.log"; } ||
    { cat "$work/program.log"; fail "$damage plugin: the message does not say \"$says\" and what to do"; }

  # Return closes it; a second box would keep the program from ending.
  xdotool windowactivate --sync "$(boxes | head -n 1)" >/dev/null 2>&1 || true
  xdotool key Return
  wait_for_exit "$program_pid" 20 ||
    fail "$damage plugin: still running 20 s after Return in its message box ($(boxes | wc -l) box(es) on screen)"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" = 1 ] || fail "$damage plugin: exit status $status, expected 1"
  echo "ok: $damage plugin: one message box (\"... $says ...\"), then status 1"
done 3<<'EOF'
missing is missing from the folder
damaged is there but cannot be loaded
EOF
