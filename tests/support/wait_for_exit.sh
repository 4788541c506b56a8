# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by the shell tests that wait for the program to end.
#
# wait_for_exit PID SECONDS: waits until the process PID has ended, looking
# every tenth of a second, for at most SECONDS; returns 1 when it still
# runs then. Its exit status is left for `wait` to collect.
wait_for_exit() {
  local pid=$1 tenths=$(($2 * 10))
  while [ "$tenths" -gt 0 ]; do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
    tenths=$((tenths - 1))
  done
  ! kill -0 "$pid" 2>/dev/null
}
