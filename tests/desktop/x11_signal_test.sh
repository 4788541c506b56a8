#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# SIGTERM, SIGINT and SIGHUP end the real program under Xvfb as closing its
# window does, with status 0: idle, during a construction, and with the error
# dialog open (typed "x" in the focused edit). SIGQUIT keeps its default.
#   x11_signal_test.sh PROGRAM
set -euo pipefail
program="$1"

source "$(dirname "$0")/x11_session.sh" xdotool
source "$(dirname "$0")/../support/wait_for_exit.sh"

fail() {
  echo "FAIL: $*"
  exit 1
}

ulimit -c 0  # SIGQUIT's default end writes no core file here
caption='Zaverecna praca - TERVIKA'
floor_edit=(656 35)
window_edit=(656 243)
build_button=(661 584)

# Starts the program and waits for its window. A script's background job
# starts with SIGINT ignored, which the program would keep ignoring, as it
# does under nohup: each signal starts at its default here.
start() {
  env --default-signal=TERM,INT,HUP,QUIT "$program" 2>"$work/program.log" &
  pid=$!
  pids+=("$pid")
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1) ||
    fail "no window named \"$caption\" mapped"
  xdotool windowfocus --sync "$wid"
}

# Sets the program in state $1: idle, building or dialog.
enter() {
  case $1 in
    idle) ;;
    building)
      local edit
      for edit in floor_edit window_edit; do
        local -n at=$edit
        xdotool mousemove --window "$wid" "${at[@]}" click 1 key ctrl+a type 4
      done
      xdotool mousemove --window "$wid" "${build_button[@]}" click 1
      sleep 1  # a few of the 4 x 4 building's two dozen ticks
      ;;
    dialog)
      xdotool type x
      timeout 20 xdotool search --sync --onlyvisible --name '^tervika$' >/dev/null ||
        fail "no error dialog after typing x"
      ;;
  esac
}

# Sends signal $2 in state $1; the program must end within 10 s with status $3.
check() {
  local state=$1 signal=$2 expected=$3 status=0
  start
  enter "$state"
  kill -0 "$pid" 2>/dev/null || fail "$state: the program ended before SIG$signal"
  kill -s "$signal" "$pid"
  wait_for_exit "$pid" 10 || fail "$state: SIG$signal did not end the program within 10 s"
  wait "$pid" || status=$?
  [ "$status" = "$expected" ] || fail "$state: SIG$signal ended the program with status $status, expected $expected"
  echo "ok: $state, SIG$signal: status $status"
}

for state in idle building dialog; do
  for signal in TERM INT HUP; do
    check "$state" "$signal" 0
  done
done
check dialog QUIT $((128 + 3))
