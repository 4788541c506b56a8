#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# with_progress (script/lib/progress.bash), with a progress line after 1 s of
# silence: what it passes on, its exit status, and the progress line.
#   progress_test.sh SOURCE
set -euo pipefail
lib="$1/script/lib/progress.bash"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# run STREAMS CODE: runs CODE through with_progress in a script under set -e,
# as the scripts do; leaves the script's status in $status, its standard
# output in $work/out and its standard error in $work/err, or both in
# $work/out when STREAMS is "together".
run() {
  # shellcheck disable=SC2016  # expanded by the inner bash
  local script='set -euo pipefail
    source "$1"
    progress_every=1
    with_progress demo "the command" bash -c "$2" || { echo "it failed: $?"; exit 1; }
    echo "after it"'
  status=0
  if [ "$1" = together ]; then
    bash -c "$script" _ "$lib" "$2" >"$work/out" 2>&1 || status=$?
    : >"$work/err"
  else
    bash -c "$script" _ "$lib" "$2" >"$work/out" 2>"$work/err" || status=$?
  fi
}

# name | command | its output, with \n, progress lines left out | whether
# a progress line is due (a command silent for 2.5 s) | whether standard
# output and standard error go to one file
cases=(
  "lines and success|printf 'a\\nb\\n'|a\\nb\\nafter it\\n|no|apart"
  "a failure|echo a; exit 3|a\\nit failed: 3\\n|no|apart"
  "standard error joins standard output|echo out; echo err >&2|out\\nerr\\nafter it\\n|no|apart"
  "a last line without a newline|printf 'x\\ny'|x\\nyafter it\\n|no|apart"
  "silence, inside a line|printf par; sleep 2.5; echo tial|partial\\nafter it\\n|yes|together"
  "silence, then a failure|echo a; sleep 2.5; exit 5|a\\nit failed: 5\\n|yes|apart"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name command want_out progress streams <<<"$case"
  run "$streams" "$command"
  want_status=0
  [[ $want_out != *"it failed"* ]] || want_status=1
  [ "$status" = "$want_status" ] || fail "$name: exit status $status, not $want_status"
  grep -v '^demo: still running' "$work/out" >"$work/got" || true
  # shellcheck disable=SC2059  # the wanted output holds \n
  printf "$want_out" >"$work/want"
  cmp -s "$work/got" "$work/want" ||
    fail "$name: it passed on"$'\n'"$(cat -A "$work/out")"$'\n'"instead of"$'\n'"$(cat -A "$work/want")"
  if [ "$streams" = apart ] && grep -q '^demo: still running' "$work/out"; then
    fail "$name: progress lines on standard output"
  fi
  if [ "$progress" = yes ]; then
    grep -Eq '^demo: still running \([0-9]+ s\): the command$' "$work/err" "$work/out" ||
      fail "$name: no progress line: $(cat "$work/err" "$work/out")"
  fi
  if grep -v '^demo: still running' "$work/err" | grep -q .; then
    fail "$name: more than progress lines on standard error: $(cat "$work/err")"
  fi
done

# The times in the progress lines.
# shellcheck source=script/lib/progress.bash
source "$lib"
for pair in "0|0 s" "59|59 s" "60|1 min 0 s" "130|2 min 10 s" "3725|62 min 5 s"; do
  IFS='|' read -r seconds want <<<"$pair"
  [ "$(progress_time "$seconds")" = "$want" ] || fail "$seconds s reads '$(progress_time "$seconds")', not '$want'"
done
echo "ok: ${#cases[@]} cases"
