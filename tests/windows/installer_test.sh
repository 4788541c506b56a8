#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The installer under Wine, in a prefix of its own, silent (/S) throughout:
# - it asks for no administrator rights, and installs the zip's files into
#   %LOCALAPPDATA%\Programs\tervika with a Start menu shortcut and an entry
#   in "Apps & features" under HKCU alone; the installed program starts;
# - while the installed program runs, the uninstaller, setup over it and
#   setup into another folder end with a non-zero status and change
#   nothing; run again once it is closed, each does its work;
# - setup into another folder leaves one copy, there, which the entry and
#   the shortcut name, and which the uninstaller of a copy of the old folder
#   leaves alone;
# - a file that another program holds keeps the uninstaller from reporting
#   success, and keeps the entry and the uninstaller for another try, which
#   leaves no file, shortcut or registry value behind.
# Wine refuses, as Windows does, to delete or write a program while it runs.
#   installer_test.sh SETUP.EXE ZIP WINE_RUN HOLD_FILE.EXE
set -euo pipefail
setup="$(realpath "$1")"
zip="$(realpath "$2")"
wine_run="$3"
hold_file="$(realpath "$4")"

source "$(dirname "$0")/wine_session.sh" xdotool wrestool strings
[ -f "$setup" ] || fail "no $setup (script/windows makes it)"

wrestool -x --raw --type=24 "$setup" | tr -s ' \n' ' ' | grep -q 'requestedExecutionLevel level="asInvoker"' ||
  fail "the installer's manifest does not run it with the user's own rights (asInvoker)"

user_dir=$(echo "$WINEPREFIX"/drive_c/users/"$(id -un)")
installed="$user_dir/AppData/Local/Programs/tervika"
second="$WINEPREFIX/drive_c/Second/tervika"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/tervika.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tervika'

windows_path() { "$wine_run" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

unzip -q "$zip" -d "$work/zip"
(cd "$work"/zip/* && find . -type f | LC_ALL=C sort) >"$work/zip-files"
echo ./uninstall.exe >>"$work/zip-files"
LC_ALL=C sort -o "$work/zip-files" "$work/zip-files"

# The copy in FOLDER (the default one unless given) is whole and the only
# one, and the entry and the shortcut name it.
check_installed() {
  local when=$1 folder=${2:-$installed} other
  [ -d "$folder" ] || fail "$when: nothing in $folder"
  (cd "$folder" && find . -type f | LC_ALL=C sort) >"$work/installed-files"
  diff -u "$work/zip-files" "$work/installed-files" >&2 || fail "$when: the installed files differ from the zip's"
  while read -r f; do
    [ "$f" = ./uninstall.exe ] || cmp -s "$work"/zip/*/"$f" "$folder/$f" || fail "$when: $f differs from the zip's"
  done <"$work/installed-files"
  for other in "$installed" "$second"; do
    [ "$other" = "$folder" ] || [ ! -e "$other" ] || fail "$when: a second copy in $other"
  done
  local windows_folder
  windows_folder=$(windows_path "$folder")
  [ -f "$shortcut" ] || fail "$when: no Start menu shortcut"
  strings -a "$shortcut" | grep -Fxq "$windows_folder\\tervika.exe" ||
    fail "$when: the shortcut does not start $windows_folder\\tervika.exe"
  "$wine_run" reg query "$key" >"$work/entry" 2>/dev/null || fail "$when: no entry $key"
  for value in "DisplayName REG_SZ tervika" "DisplayVersion REG_SZ [0-9]+\.[0-9]+\.[0-9]+" \
    "Publisher REG_SZ The tervika developers" 'DisplayIcon REG_SZ .*\\tervika\.exe,0' \
    'UninstallString REG_SZ ".*\\uninstall\.exe"' "EstimatedSize REG_DWORD 0x[0-9a-f]+" \
    "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1"; do
    tr -d '\r' <"$work/entry" | sed 's/^ *//; s/    */ /g' | grep -Eqx "$value" || fail "$when: the entry lacks $value"
  done
  tr -d '\r' <"$work/entry" | sed 's/^ *//; s/    */ /g' | grep -Fqx "InstallLocation REG_SZ $windows_folder" ||
    fail "$when: the entry's InstallLocation is not $windows_folder"
  if "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tervika' >/dev/null 2>&1; then
    fail "$when: an entry under HKLM, which needs administrator rights"
  fi
}

# No copy, shortcut or entry is left, nor any registry value naming tervika.
check_removed() {
  local when=$1 folder
  for folder in "$installed" "$second"; do
    [ ! -e "$folder" ] || { find "$folder" >&2; fail "$when: files left in $folder"; }
  done
  [ ! -e "$shortcut" ] || fail "$when: the Start menu shortcut is left"
  if "$wine_run" reg query "$key" >/dev/null 2>&1; then fail "$when: the entry $key is left"; fi
  "$wine_run" reg export HKCU "$work/hkcu.reg" /y >/dev/null 2>&1
  if iconv -f UTF-16LE -t UTF-8 "$work/hkcu.reg" | grep -i 'tervika' >&2; then
    fail "$when: registry values naming tervika are left under HKCU"
  fi
}

install() { "$wine_run" "$setup" /S "$@" >/dev/null 2>&1; }
install_elsewhere() { install "/D=$(windows_path "$second")"; }
# In place (_?=), as setup runs it, so that its status is the uninstall's:
# started plainly it runs from a copy of itself in the temporary folder and
# returns at once.
uninstall_in_place() { "$wine_run" "$1/uninstall.exe" /S "_?=$(windows_path "$1")" >/dev/null 2>&1; }
uninstall() { uninstall_in_place "$installed"; }
# As the user does, from the entry: it returns at once, and is done when its
# folder has gone.
uninstall_and_wait() {
  local folder=${1:-$installed}
  "$wine_run" "$folder/uninstall.exe" /S >/dev/null 2>&1 || return
  for _ in $(seq 150); do
    [ -e "$folder" ] || break
    sleep 0.2
  done
}

program_pid=
# Starts the installed program and waits a minute for its window. xdotool
# gives up at an X error, which it meets when a window goes while it looks
# (Wine makes and drops windows of its own at a start): it looks again.
start_program() {
  "$wine_run" "$installed/tervika.exe" >"$work/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 300); do
    [ -n "$(xdotool search --onlyvisible --name '^Zaverecna praca - TERVIKA$' 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  cat "$work/program.log"
  fail "the installed program shows no window"
}
close_program() {
  "$wine_run" taskkill /im tervika.exe >/dev/null 2>&1
  wait "$program_pid" || fail "the installed program ended with status $?"
}

install || fail "the silent installer failed"
check_installed "installed"
echo "ok: installed per user, $(wc -l <"$work/installed-files") files, shortcut and entry"

start_program
close_program
echo "ok: the installed program starts and ends with 0"

install || fail "the silent installer over an installed version failed"
check_installed "installed again"
echo "ok: a second installer upgrades in place"

# What runs while the installed program runs, then once it is closed, and
# what must hold then.
while read -r refused again after what <&3; do
  start_program
  if "$refused"; then fail "$what while tervika runs: status 0"; fi
  check_installed "$what while tervika runs"
  close_program
  "$again" || fail "$what after tervika is closed: status $?"
  case $after in
  removed) check_removed "$what after tervika is closed" ;;
  here) check_installed "$what after tervika is closed" ;;
  elsewhere) check_installed "$what after tervika is closed" "$second" ;;
  esac
  echo "ok: $what: refused while tervika runs, nothing changed; done once it is closed"
  [ "$after" != removed ] || install || fail "the silent installer failed"
done 3<<'EOF'
uninstall uninstall_and_wait removed the uninstaller
install install here setup over it
install_elsewhere install_elsewhere elsewhere setup into another folder
EOF

# A copy of the old folder, as a user may have kept one: its uninstaller
# removes its own files, and leaves the entry and the shortcut of the copy
# that is installed.
copy="$WINEPREFIX/drive_c/Kept/tervika"
mkdir -p "$(dirname "$copy")"
cp -r "$second" "$copy"
uninstall_and_wait "$copy" || fail "the uninstaller of a kept copy failed"
[ ! -e "$copy" ] || { find "$copy" >&2; fail "the kept copy's uninstaller left files"; }
check_installed "after the kept copy's uninstaller" "$second"
echo "ok: one copy, in the folder chosen last; another folder's uninstaller leaves its entry and shortcut"

# A file held open by another program. What runs meanwhile does not inherit
# the pipe that lets it go.
held="$second/licences/Qt-source.txt"
mkfifo "$work/hold"
"$wine_run" "$hold_file" "$(windows_path "$held")" <"$work/hold" >"$work/held" 2>&1 &
holder_pid=$!
exec 8>"$work/hold"
for _ in $(seq 100); do
  grep -q held "$work/held" && break
  sleep 0.2
done
grep -q held "$work/held" || { cat "$work/held"; fail "hold_file did not hold $held"; }
if uninstall_in_place "$second" 8>&-; then fail "the uninstaller reported success with $held left"; fi
[ -f "$held" ] || fail "the held file went"
[ -f "$second/uninstall.exe" ] || fail "the uninstaller removed itself with $held left"
"$wine_run" reg query "$key" >/dev/null 2>&1 8>&- || fail "the uninstaller removed the entry with $held left"
exec 8>&-
wait "$holder_pid" || fail "hold_file ended with status $?"
echo "ok: a file held by another program: non-zero status, the entry and the uninstaller kept"

uninstall_and_wait "$second" || fail "the silent uninstaller failed"
check_removed "uninstalled"
echo "ok: the uninstaller, run again, leaves no file, shortcut or registry value"
