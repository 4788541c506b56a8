#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The accessible tree over AT-SPI, as a screen reader on Linux sees it: the
# program runs under Xvfb in its own D-Bus session; the test finds it through
# the AT-SPI registry, reads every control's role and name, types counts and
# presses "Postav!" through the accessibility interfaces alone, and waits for
# the picture's description to tell of the finished building.
#   atspi_test.sh PROGRAM
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

# First run: Xvfb, then a private D-Bus session (with the session's runtime
# directory, where the accessibility bus puts its socket) in which the test
# runs again. The session's services, the AT-SPI registry among them, take
# their display from the session: started inside Xvfb's, they find the
# test's display and not the caller's, which may be one that cannot be
# reached (an empty DISPLAY, or a display that has gone), where the registry
# gives up and the test with it. Qt would take a caller's AT_SPI_BUS_ADDRESS
# over the session's bus.
if [ -z "${TERVIKA_DBUS_SESSION:-}" ]; then
  source "$here/x11_session.sh" dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher
  unset AT_SPI_BUS_ADDRESS
  TERVIKA_DBUS_SESSION="$work" dbus-run-session -- "$here/atspi_test.sh" "$@" \
    2> >(grep -v 'Failed to set fd limit' >&2)
  exit
fi
work=$TERVIKA_DBUS_SESSION
pids=()
end_program() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap end_program EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/program.log" &
pids+=($!)

bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
  sed -n "s/^('\(.*\)',)\$/\1/p")
[ -n "$bus" ] || fail "no accessibility bus"

# call DESTINATION PATH METHOD [ARGUMENTS...], on the accessibility bus.
call() { gdbus call --address "$bus" --dest "$1" --object-path "$2" --method "$3" "${@:4}" </dev/null; }
property() { call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$3" | sed -n "s/^(<'\(.*\)'>,)\$/\1/p"; }
# The (name, path) pairs of an object's children, one pair a line. GVariant
# text spells out the type only of the first path: "objectpath '/a'", then '/b'.
children() {
  call "$1" "$2" org.a11y.atspi.Accessible.GetChildren |
    grep -oE "\('[^']*', (objectpath )?'[^']*'\)" | sed -E "s/^\('([^']*)', (objectpath )?'([^']*)'\)\$/\1 \3/"
}

# The registry lists the program once it has set up its accessibility.
app=""
for _ in $(seq 100); do
  while read -r name path; do
    [ "$(property "$name" "$path" Name 2>/dev/null)" = tervika ] && app="$name $path"
  done < <(children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root 2>/dev/null || true)
  [ -n "$app" ] && break
  sleep 0.2
done
[ -n "$app" ] || fail "the AT-SPI registry does not list tervika"

# The roles screen readers act on: AT-SPI's role numbers (AtspiRole).
declare -A role_names=([23]=frame [27]=image [29]=label [43]="push button" [51]=slider [61]=text [75]=application)

# Every object under the application: "role|name" lines, and where each lives.
declare -A at
walk() {
  local number role name
  number=$(call "$1" "$2" org.a11y.atspi.Accessible.GetRole | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
  role=${role_names[$number]:-"role $number"}
  name=$(property "$1" "$2" Name)
  tree+="$role|$name"$'\n'
  at["$role|$name"]="$1 $2"
  local child_name child_path
  while read -r child_name child_path; do
    walk "$child_name" "$child_path"
  done < <(children "$1" "$2")
}
tree=""
walk $app

for expected in \
  "frame|Zaverecna praca - TERVIKA" \
  "label|PoschodiaEdit" "text|PoschodiaEdit" "slider|PoschodiaEdit slider" \
  "label|Okna" "text|Okna" "slider|Okna slider" \
  "push button|Postav!" "image|Building picture"; do
  [ -n "${at[$expected]:-}" ] || fail "no \"$expected\" in the tree:"$'\n'"$tree"
done

picture=${at["image|Building picture"]}
[ "$(property $picture Description)" = "Nothing built." ] || fail "picture description: $(property $picture Description)"

# What a screen reader user does: fill in the edits, press the button.
for edit in "text|PoschodiaEdit" "text|Okna"; do
  call ${at[$edit]} org.a11y.atspi.EditableText.SetTextContents 1 >/dev/null
done
call ${at["push button|Postav!"]} org.a11y.atspi.Action.DoAction 0 >/dev/null

finished="Floors 1 of 1, roof built, windows 1 of 1, sun shining."
description=""
for _ in $(seq 100); do
  description=$(property $picture Description)
  [ "$description" = "$finished" ] && break
  sleep 0.2
done
[ "$description" = "$finished" ] || fail "the picture's description stays \"$description\""

echo "ok: $(echo "$tree" | grep -c .) accessible objects; the picture reads \"$description\""
