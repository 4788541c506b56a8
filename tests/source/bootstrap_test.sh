#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# script/bootstrap against stand-ins for dpkg-query, id, sudo, su and apt-get:
# for each case, who runs it, what sudo lets them do, whether a terminal is
# there and what is missing: what it says, its exit status and the package
# commands it runs. Nothing is installed, and nothing needs root.
#   bootstrap_test.sh SOURCE
set -euo pipefail
bootstrap="$1/script/bootstrap"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The stand-ins write every package command they get, and every password
# sudo asks for, to $work/calls.
stubs="$work/bin"
mkdir -p "$stubs"
cat >"$stubs/dpkg-query" <<'EOF'
#!/bin/bash
# -W -f=FORMAT PACKAGE...: every package is installed but those named in
# STUB_MISSING, of which it says nothing; the others are in the state
# STUB_STATE names, "installed" unless set.
status=0
for pkg in "${@:3}"; do
  if [[ " $STUB_MISSING " == *" $pkg "* ]]; then status=1; else echo "$pkg install ok ${STUB_STATE:-installed}"; fi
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
echo "apt-get $* [front end: ${DEBIAN_FRONTEND:-}${STUB_BY_SUDO:+, by sudo}]" >>"$STUB_CALLS"
echo "Reading package lists..."
EOF
# sudo as Debian's answers a user whose rule, STUB_SUDO, is "nopasswd" (runs
# anything), "password" (after the password, "mistyped" being three wrong
# ones, typed at the terminal and then remembered) or "refuses" (no rule).
# -n never asks for a password; -v only checks it.
cat >"$stubs/sudo" <<'EOF'
#!/bin/bash
ask=yes validate=no
while [[ $1 == -* ]]; do
  case $1 in -n) ask=no ;; -v) validate=yes ;; *) exit 1 ;; esac
  shift
done
# Whom it refuses, it tells so at once when asked to check; before a
# command, it wants the password first.
if [ "$STUB_SUDO" = refuses ] && [ "$validate" = yes ]; then
  echo "Sorry, user stub may not run sudo on stubhost." >&2
  exit 1
fi
if [ "$STUB_SUDO" != nopasswd ] && [ ! -e "$STUB_CALLS.ticket" ]; then
  if [ "$ask" = no ]; then
    echo "sudo: a password is required" >&2
    exit 1
  fi
  if ! { : </dev/tty; } 2>/dev/null; then
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard input or configure an askpass helper" >&2
    exit 1
  fi
  echo "sudo asks for the password" >>"$STUB_CALLS"
  if [ "$STUB_SUDO" = refuses ]; then echo "stub is not in the sudoers file." >&2; exit 1; fi
  if [ "$STUB_PASSWORD" = mistyped ]; then echo "sudo: 3 incorrect password attempts" >&2; exit 1; fi
  : >"$STUB_CALLS.ticket"
fi
[ "$validate" = no ] || exit 0
STUB_BY_SUDO=yes exec env "$@"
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
for tool in bash env grep cat true dirname sed; do ln -s "$(type -P "$tool")" "$stubs/$tool"; done
nosudo="$work/nosudo"
cp -a "$stubs" "$nosudo"
rm "$nosudo/sudo"

# run_bootstrap UID SUDO TERMINAL MISSING SET...: runs it with only the
# stand-ins on the PATH (sudo among them unless SUDO is "none"), at a
# terminal of its own or in a session without one; leaves its status in
# $status, what it says in $work/said and the package commands in
# $work/calls.
run_bootstrap() {
  local uid=$1 sudo=$2 terminal=$3 missing=$4
  shift 4
  rm -f "$work/calls.ticket"
  : >"$work/calls"
  local path="$stubs" password=right
  [ "$sudo" != none ] || path="$nosudo"
  if [ "$sudo" = mistyped ]; then sudo=password password=mistyped; fi
  local invocation=(env -i PATH="$path" STUB_UID="$uid" STUB_SUDO="$sudo" STUB_PASSWORD="$password"
    STUB_MISSING="$missing" STUB_STATE="${STUB_STATE:-}" STUB_CALLS="$work/calls" "$(command -v bash)" "$bootstrap" "$@")
  status=0
  if [ "$terminal" = yes ]; then
    SHELL=$(command -v bash) script -qefc "$(printf '%q ' "${invocation[@]}") >$work/out 2>$work/said" /dev/null \
      </dev/null >/dev/null || status=$?
  else
    setsid -w "${invocation[@]}" </dev/null >"$work/out" 2>"$work/said" || status=$?
  fi
  [ ! -s "$work/out" ] || fail "it writes to standard output: $(cat "$work/out")"
}

# Where it cannot install: the packages missing, why, and the one command
# that installs them as root.
cannot() {
  printf '%s\n' "bootstrap: missing packages: cmake qt6-base-dev" "bootstrap: $1; as root, install them with:" \
    "  su -c 'apt-get update && apt-get install --no-install-recommends cmake qt6-base-dev'"
}
installs="bootstrap: installing cmake qt6-base-dev *"
asks="bootstrap: sudo asks for your password, to install cmake qt6-base-dev"
update='apt-get update -q [front end: noninteractive'
install='apt-get install -y -q --no-install-recommends cmake qt6-base-dev [front end: noninteractive'

# name | uid | sudo: none, nopasswd, password, mistyped (the password) or
# refuses | at a terminal | packages missing | set asked for | exit status |
# what it says, as a pattern (empty for silence) | the package commands it
# runs, one per field.
cases=(
  "root, all installed|0|none|no||run|0||"
  "user, all installed, no sudo|1000|none|no||run|0||"
  "root, two missing|0|none|no|cmake qt6-base-dev|run|0|$installs|$update]|$install]"
  "user, sudo without a password|1000|nopasswd|no|cmake qt6-base-dev|run|0|$installs|$update, by sudo]|$install, by sudo]"
  "user, sudo with a password, at a terminal|1000|password|yes|cmake qt6-base-dev|run|0|$asks"$'\n'"$installs|sudo asks for the password|$update, by sudo]|$install, by sudo]"
  "user, sudo with a password mistyped|1000|mistyped|yes|cmake qt6-base-dev|run|1|$asks"$'\n'"sudo: 3 incorrect password attempts"$'\n'"$(cannot "sudo did not take the password")|sudo asks for the password"
  "user, sudo with a password, no terminal|1000|password|no|cmake qt6-base-dev|run|1|$(cannot "sudo wants a password, and there is no terminal to type it at")|"
  "user whom sudo refuses|1000|refuses|no|cmake qt6-base-dev|run|1|$(cannot 'sudo refuses ("Sorry, user stub may not run sudo on stubhost.")')|"
  "user whom sudo refuses, at a terminal|1000|refuses|yes|cmake qt6-base-dev|run|1|$(cannot 'sudo refuses ("Sorry, user stub may not run sudo on stubhost.")')|"
  "user without sudo|1000|none|yes|cmake qt6-base-dev|run|1|$(cannot "there is no sudo here")|"
  "an unknown set|0|none|no|cmake|nonesuch|2|bootstrap: no such set of packages: nonesuch *|"
  "no set named|0|none|no|cmake||2|usage: script/bootstrap *|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r -d '' -a fields < <(printf '%s' "$case") || true
  name=${fields[0]} uid=${fields[1]} sudo=${fields[2]} terminal=${fields[3]} missing=${fields[4]} set=${fields[5]}
  want_status=${fields[6]} want_said=${fields[7]}
  want_calls=$(printf '%s\n' "${fields[@]:8}" | grep -v '^$' || true)
  # shellcheck disable=SC2086  # an empty set is no argument
  run_bootstrap "$uid" "$sudo" "$terminal" "$missing" $set
  [ "$status" = "$want_status" ] || fail "$name: exit status $status, not $want_status; it said: $(cat "$work/said")"
  said=$(cat "$work/said")
  # shellcheck disable=SC2053  # the wanted text is a pattern
  [[ $said == $want_said ]] || fail "$name: it said"$'\n'"$said"$'\n'"instead of"$'\n'"$want_said"
  [ "$(cat "$work/calls")" = "$want_calls" ] ||
    fail "$name: package commands"$'\n'"$(cat "$work/calls")"$'\n'"instead of"$'\n'"$want_calls"
done

# The one command it gives installs exactly what is missing.
run_bootstrap 1000 none no "cmake qt6-base-dev" run
command=$(sed -n 's/^  //p' "$work/said")
: >"$work/calls"
env -i PATH="$nosudo" STUB_CALLS="$work/calls" bash -c "$command" >/dev/null ||
  fail "the command it gives fails: $command"
[ "$(cat "$work/calls")" = "su"$'\n'"apt-get update [front end: ]"$'\n'"apt-get install --no-install-recommends cmake qt6-base-dev [front end: ]" ] ||
  fail "the command it gives runs"$'\n'"$(cat "$work/calls")"

# An install running beside it (.ci/run's) leaves the packages that both
# need with triggers pending or awaited: they are installed, and it must not
# reach for apt, whose lock the other holds. One only unpacked is not.
for state in triggers-pending triggers-awaited unpacked; do
  STUB_STATE=$state run_bootstrap 0 none no "" run
  [ "$status" = 0 ] || fail "$state: exit status $status; it said: $(cat "$work/said")"
  if [ "$state" = unpacked ]; then
    grep -q '^apt-get install .* cmake ' "$work/calls" || fail "$state: it did not install: $(cat "$work/calls")"
  else
    [ ! -s "$work/calls" ] || fail "$state: it ran"$'\n'"$(cat "$work/calls")"
  fi
done

# Qt for Windows and for the web: built once every package is there, in the
# order asked, unless the caller builds them itself (--packages-only). A
# copy of the scripts beside a stand-in for packaging/build-qt, which
# builds either.
cp -r "$1/script" "$work/script"
mkdir -p "$work/packaging"
# shellcheck disable=SC2016  # the stand-in expands $STUB_CALLS and $1
printf '#!/bin/bash\necho "build-qt $1" >>"$STUB_CALLS"\n' >"$work/packaging/build-qt"
chmod +x "$work/packaging/build-qt"
bootstrap="$work/script/bootstrap"
for row in "windows web|build-qt windows"$'\n'"build-qt web" "--packages-only windows web|" "--packages-only|"; do
  args=${row%%|*} want_calls=${row#*|}
  # shellcheck disable=SC2086  # the arguments are words
  run_bootstrap 0 none no "" $args
  if [ "$args" = --packages-only ]; then
    [ "$status" = 2 ] || fail "--packages-only alone: exit status $status, not 2"
  else
    [ "$status" = 0 ] || fail "$args: exit status $status; it said: $(cat "$work/said")"
  fi
  [ "$(cat "$work/calls")" = "$want_calls" ] ||
    fail "$args: it ran"$'\n'"$(cat "$work/calls")"$'\n'"instead of"$'\n'"$want_calls"
done
echo "ok: ${#cases[@]} cases, and the Qt builds"
