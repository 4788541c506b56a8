#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# script/bootstrap against stand-ins for dpkg-query, id, sudo, su and apt-get:
# for each case, who runs it and what is missing, what it says, its exit
# status and the package commands it runs. Nothing is installed.
#   bootstrap_test.sh SOURCE
set -euo pipefail
bootstrap="$1/script/bootstrap"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The stand-ins write every package command they get to $work/calls.
stubs="$work/bin"
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'EOF'
#!/bin/bash
# -W -f=FORMAT PACKAGE...: every package is installed but those named in
# STUB_MISSING, of which it says nothing.
status=0
for pkg in "${@:3}"; do
  if [[ " $STUB_MISSING " == *" $pkg "* ]]; then status=1; else echo "$pkg install ok installed"; fi
done
exit "$status"
EOF
cat >"$stubs/id" <<'EOF'
#!/bin/bash
echo "$STUB_UID"
EOF
# It prints as apt-get does, on standard output, which the scripts' callers
# must not get.
cat >"$stubs/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $* [front end: ${DEBIAN_FRONTEND:-}]" >>"$STUB_CALLS"
echo "Reading package lists..."
EOF
# sudo -v: asks for the password, when one is due.
cat >"$stubs/sudo" <<'EOF'
#!/bin/bash
if [ "$1" = -v ]; then echo "sudo -v" >>"$STUB_CALLS"; exit 0; fi
echo "sudo" >>"$STUB_CALLS"
exec env "$@"
EOF
# su -c COMMAND, as root would run it.
cat >"$stubs/su" <<'EOF'
#!/bin/bash
[ "$1" = -c ] || exit 2
echo "su" >>"$STUB_CALLS"
exec bash -c "$2"
EOF
# Only the stand-ins, written here: the tools linked beside them belong to
# the system, and only root may change them.
chmod +x "$stubs"/*
for tool in bash env grep cat; do ln -s "$(command -v "$tool")" "$stubs/$tool"; done

# run_bootstrap UID SUDO MISSING SET...: runs it with only the stand-ins on
# the PATH (sudo among them when SUDO is yes); leaves its status in $status,
# what it says in $work/said and the package commands in $work/calls.
run_bootstrap() {
  local uid=$1 sudo=$2 missing=$3
  shift 3
  rm -f "$work/calls"
  touch "$work/calls"
  local path="$stubs"
  if [ "$sudo" = no ]; then
    path="$work/nosudo"
    rm -rf "$path"
    cp -a "$stubs" "$path"
    rm "$path/sudo"
  fi
  status=0
  env -i PATH="$path" STUB_UID="$uid" STUB_MISSING="$missing" STUB_CALLS="$work/calls" \
    "$(command -v bash)" "$bootstrap" "$@" >"$work/out" 2>"$work/said" || status=$?
  [ ! -s "$work/out" ] || fail "it writes to standard output: $(cat "$work/out")"
}

install_call='apt-get install -y -q --no-install-recommends cmake qt6-base-dev'

# name | uid | sudo there | packages missing | set asked for | exit status |
# the first line it says (a pattern; empty for silence) | the package
# commands it runs, one per field.
cases=(
  "root, all installed|0|yes||run|0||"
  "user, all installed, no sudo|1000|no||run|0||"
  "root, two missing|0|yes|cmake qt6-base-dev|run|0|bootstrap: installing cmake qt6-base-dev*|apt-get update -q [front end: noninteractive]|$install_call [front end: noninteractive]"
  "user with sudo, two missing|1000|yes|cmake qt6-base-dev|run|0|bootstrap: installing cmake qt6-base-dev*|sudo -v|sudo|apt-get update -q [front end: noninteractive]|sudo|$install_call [front end: noninteractive]"
  "user without sudo, two missing|1000|no|cmake qt6-base-dev|run|1|bootstrap: missing packages: cmake qt6-base-dev|"
  "an unknown set|0|yes|cmake|nonesuch|2|bootstrap: no such set of packages: nonesuch *|"
  "no set named|0|yes|cmake||2|usage: script/bootstrap *|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$case"
  name=${fields[0]} uid=${fields[1]} sudo=${fields[2]} missing=${fields[3]} set=${fields[4]}
  want_status=${fields[5]} want_first=${fields[6]}
  want_calls=$(printf '%s\n' "${fields[@]:7}" | grep -v '^$' || true)
  # shellcheck disable=SC2086  # an empty set is no argument
  run_bootstrap "$uid" "$sudo" "$missing" $set
  [ "$status" = "$want_status" ] || fail "$name: exit status $status, not $want_status; it said: $(cat "$work/said")"
  first=$(head -n 1 "$work/said")
  # shellcheck disable=SC2053  # the wanted line is a pattern
  [[ $first == $want_first ]] || fail "$name: it first said '$first', not '$want_first'"
  [ "$(cat "$work/calls")" = "$want_calls" ] ||
    fail "$name: package commands"$'\n'"$(cat "$work/calls")"$'\n'"instead of"$'\n'"$want_calls"
done

# Without root and sudo it says nothing of installing, and the one command
# it gives installs exactly what is missing.
run_bootstrap 1000 no "cmake qt6-base-dev" run
if grep -q installing "$work/said"; then fail "without sudo it still says it installs: $(cat "$work/said")"; fi
command=$(grep -c '^  ' "$work/said" || true)
[ "$command" = 1 ] || fail "not one command to run, but $command: $(cat "$work/said")"
command=$(sed -n 's/^  //p' "$work/said")
rm -f "$work/calls"
env -i PATH="$work/nosudo" STUB_CALLS="$work/calls" bash -c "$command" >/dev/null ||
  fail "the command it gives fails: $command"
[ "$(cat "$work/calls")" = "su"$'\n'"apt-get update [front end: ]"$'\n'"apt-get install --no-install-recommends cmake qt6-base-dev [front end: ]" ] ||
  fail "the command it gives runs"$'\n'"$(cat "$work/calls")"
echo "ok: ${#cases[@]} cases"
