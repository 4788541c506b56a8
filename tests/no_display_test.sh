#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Started where no display can be opened, the program says so in one line on
# standard error and exits with status 1 (no abort, no core dump).
set -uo pipefail
program="$1"

err=$(mktemp)
trap 'rm -f "$err"' EXIT

env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:250 "$program" 2>"$err"
status=$?

fail() { echo "FAIL: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ "$(wc -l <"$err")" -eq 1 ] || fail "expected exactly one line on standard error"
grep -q 'cannot open a display' "$err" || fail "the line does not say what went wrong"
grep -q 'DISPLAY' "$err" || fail "the line does not say what to set"
echo "ok: $(cat "$err")"
