#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Started where it cannot open a display, the program says so in one line on
# standard error, with the reason Qt gave and what to do, and exits with
# status 1 (no abort, no core dump). The cases: no X server, no Wayland
# compositor, a Wayland session without Qt's Wayland plugin, and a Wayland
# socket where no compositor answers (it writes a few bytes and hangs up:
# Qt on Debian 12's libwayland ends the program on its own when the
# connection breaks, and on Debian 13's waits for the rest of the message,
# until the program sees the hang-up; or it hangs up at once: Qt 6.8 then
# finds no shell to load, which only follows from the hang-up, the reason
# given). In the C locale Qt 6.5 and later warn
# first, on lines of their own, that they take C.UTF-8 in its place: the
# program's line stays one line, the last, and its own.
set -uo pipefail
program="$1"

work=$(mktemp -d)
fake_pid=
trap '[ -z "$fake_pid" ] || kill "$fake_pid" 2>/dev/null; rm -rf "$work"' EXIT
err="$work/stderr"

# A copy of the program whose Qt looks for plugins only where qt.conf says:
# there, the X11 plugin alone, as on a system without qt6-wayland.
plugins=$(dirname "$(find /usr/lib -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)")
mkdir -p "$work/bin" "$work/plugins/platforms" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/"
ln -s "$plugins/libqxcb.so" "$work/plugins/platforms/"
printf '[Paths]\nPlugins = %s\n' "$work/plugins" >"$work/bin/qt.conf"
without_wayland="$work/bin/$(basename "$program")"

failures=0
# check NAME REASON ADVICE PROGRAM ENVIRONMENT...: the line names the reason
# and the advice; in a UTF-8 locale (unless ENVIRONMENT names another) it is
# all there is on standard error, elsewhere the last line there and the only
# one of the program's.
check() {
  local name=$1 reason=$2 advice=$3 run=$4
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 "$@" "$run" \
    2>"$err"
  local status=$?
  local problem='' line before
  line=$(tail -n 1 "$err")
  before=$(head -n -1 "$err")
  if [ "$status" -ne 1 ]; then
    problem="exit status $status, expected 1"
  elif [ -n "$before" ] && [[ " $* " != *" LC_ALL=C "* ]]; then
    problem="expected exactly one line on standard error"
  elif [[ $line != "tervika: "* ]] || grep -q '^tervika' <<<"$before"; then
    problem="expected the program's one line last on standard error"
  elif [[ $line != *"$reason"* ]]; then
    problem="the line does not give Qt's reason '$reason'"
  elif [[ $line != *"$advice"* ]]; then
    problem="the line does not say '$advice'"
  elif [[ $line == *locale* || $line == *xcb-cursor* ]]; then
    # Qt 6.8's locale warning, and its guess that a failed X11 platform
    # lacks libxcb-cursor, which the loaded plugin disproves.
    problem="the line gives a reason that is none"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL ($name): $problem"
    echo "--- stderr:"
    cat "$err"
    failures=$((failures + 1))
  else
    echo "ok ($name): $line"
  fi
}

check "no X server" 'could not connect to display :250' 'set DISPLAY to a running X server' \
  "$program" QT_QPA_PLATFORM=xcb DISPLAY=:250
check "no X server, in the C locale" 'could not connect to display :250' 'set DISPLAY to a running X server' \
  "$program" QT_QPA_PLATFORM=xcb DISPLAY=:250 LC_ALL=C
check "no Wayland compositor" 'Failed to create wl_display' 'WAYLAND_DISPLAY to a running Wayland compositor' \
  "$program" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tervika-none
check "no Wayland plugin" 'Could not find the Qt platform plugin "wayland"' 'qt6-wayland' \
  "$without_wayland" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0

# Sockets that are no compositor, served by Perl (Debian's perl-base): one
# says WORDS to each client, and hangs up.
# fake NAME WORDS: serves runtime/NAME; its process ID in fake_pid.
fake() {
  [ -z "$fake_pid" ] || kill "$fake_pid" 2>/dev/null
  perl -MIO::Socket::UNIX -e '
    my $server = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 5) or die "$!\n";
    while (my $client = $server->accept()) { print $client $ARGV[1]; close $client; }' "$work/runtime/$1" "$2" &
  fake_pid=$!
  for _ in $(seq 50); do
    [ -S "$work/runtime/$1" ] && break
    sleep 0.1
  done
}
fake not-wayland nonsense
check "a socket that is no compositor" 'The Wayland connection broke' 'WAYLAND_DISPLAY to a running Wayland compositor' \
  "$program" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=not-wayland
fake hangs-up ''
check "a socket that hangs up at once" 'The Wayland connection broke' 'WAYLAND_DISPLAY to a running Wayland compositor' \
  "$program" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=hangs-up
[ "$failures" -eq 0 ]
