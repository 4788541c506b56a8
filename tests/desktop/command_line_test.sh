#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The program's command line, with no display to reach: --help and
# --version print and end with status 0, an option it does not know ends it
# with one line on standard error and status 2, and Qt's own options reach
# Qt (asked for a platform that does not exist, Qt names it in the line the
# program prints before it ends with status 1).
#   command_line_test.sh PROGRAM VERSION
set -uo pipefail
program="$1" version="$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/failures.sh"

# check NAME STATUS OUT ERR ARGUMENT...: runs the program with the
# arguments; its status must be STATUS, its standard output must begin
# with the line OUT, and its standard error must be ERR, a pattern (one
# line, or nothing when empty).
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  # A UTF-8 locale, in which Qt 6.8 does not warn (no_display_test.sh has the C locale).
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8 \
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local said lines=0
  said=$(cat "$work/err")
  [ -z "$err" ] || lines=1
  # shellcheck disable=SC2053  # the wanted line is a pattern
  if [ "$got" -ne "$status" ]; then
    fail "$name: status $got, expected $status; it said: $said"
  elif [ -n "$out" ] && [ "$(sed -n 1p "$work/out")" != "$out" ]; then
    fail "$name: standard output begins \"$(sed -n 1p "$work/out")\", not \"$out\""
  elif [ -z "$out" ] && [ -s "$work/out" ]; then
    fail "$name: it wrote to standard output: $(cat "$work/out")"
  elif [ "$(wc -l <"$work/err")" -ne "$lines" ]; then
    fail "$name: $(wc -l <"$work/err") lines on standard error: $said"
  elif [[ $said != $err ]]; then
    fail "$name: standard error says \"$said\", not \"$err\""
  else
    echo "ok ($name): status $got${said:+: $said}"
  fi
}

usage="Usage: tervika [options]"
check "--help" 0 "$usage" "" --help
check "-h" 0 "$usage" "" -h
check "--help-all" 0 "$usage" "" --help-all
check "--version" 0 "tervika $version" "" --version
check "-v" 0 "tervika $version" "" -v
check "an unknown option" 2 "" "tervika: Unknown option 'bogus'. Try 'tervika --help'." --bogus
check "an argument" 2 "" "tervika: Unexpected argument 'plans'. Try 'tervika --help'." plans
no_platform='tervika: cannot connect to the window system: Could not find the Qt platform plugin "nonesuch"*'
check "Qt's -platform" 1 "" "$no_platform" -platform nonesuch
check "Qt's --platform" 1 "" "$no_platform" --platform nonesuch
check "Qt's -style and -qwindowgeometry" 1 "" "$no_platform" -style fusion -qwindowgeometry 100x100+0+0 \
  -platform nonesuch
[ "$failures" -eq 0 ]
