# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by the shell tests that check several things and report every
# failure before they end: fail says what failed and counts it, and the test
# ends with `[ "$failures" -eq 0 ]`.

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
