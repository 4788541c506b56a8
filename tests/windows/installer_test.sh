#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The installer under Wine, in a prefix of its own: it asks for no
# administrator rights; silently (/S) it installs the zip's files into
# %LOCALAPPDATA%\Programs\tervika with a Start menu shortcut and an entry in
# "Apps & features" under HKCU alone; the installed program starts; a second
# run upgrades in place; the uninstaller leaves no file, shortcut or
# registry value behind.
#   installer_test.sh SETUP.EXE ZIP WINE_RUN
set -euo pipefail
setup="$(realpath "$1")"
zip="$(realpath "$2")"
wine_run="$3"

source "$(dirname "$0")/wine_session.sh" xdotool wrestool
[ -f "$setup" ] || fail "no $setup (script/windows makes it)"

wrestool -x --raw --type=24 "$setup" | tr -s ' \n' ' ' | grep -q 'requestedExecutionLevel level="asInvoker"' ||
  fail "the installer's manifest does not run it with the user's own rights (asInvoker)"

user_dir=$(echo "$WINEPREFIX"/drive_c/users/"$(id -un)")
installed="$user_dir/AppData/Local/Programs/tervika"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/tervika.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tervika'

unzip -q "$zip" -d "$work/zip"
(cd "$work"/zip/* && find . -type f | LC_ALL=C sort) >"$work/zip-files"
echo ./uninstall.exe >>"$work/zip-files"
LC_ALL=C sort -o "$work/zip-files" "$work/zip-files"

check_installed() {
  local when=$1
  [ -d "$installed" ] || fail "$when: nothing in $installed"
  (cd "$installed" && find . -type f | LC_ALL=C sort) >"$work/installed-files"
  diff -u "$work/zip-files" "$work/installed-files" >&2 || fail "$when: the installed files differ from the zip's"
  while read -r f; do
    [ "$f" = ./uninstall.exe ] || cmp -s "$work"/zip/*/"$f" "$installed/$f" || fail "$when: $f differs from the zip's"
  done <"$work/installed-files"
  [ -f "$shortcut" ] || fail "$when: no Start menu shortcut"
  "$wine_run" reg query "$key" >"$work/entry" 2>/dev/null || fail "$when: no entry $key"
  for value in "DisplayName REG_SZ tervika" "DisplayVersion REG_SZ [0-9]+\.[0-9]+\.[0-9]+" \
    "Publisher REG_SZ The tervika developers" 'DisplayIcon REG_SZ .*\\tervika\.exe,0' \
    'UninstallString REG_SZ ".*\\uninstall\.exe"' "EstimatedSize REG_DWORD 0x[0-9a-f]+" \
    "NoModify REG_DWORD 0x1" "NoRepair REG_DWORD 0x1"; do
    tr -d '\r' <"$work/entry" | sed 's/^ *//; s/    */ /g' | grep -Eqx "$value" || fail "$when: the entry lacks $value"
  done
  if "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tervika' >/dev/null 2>&1; then
    fail "$when: an entry under HKLM, which needs administrator rights"
  fi
}

"$wine_run" "$setup" /S >/dev/null 2>&1 || fail "the silent installer failed"
check_installed "installed"
echo "ok: installed per user, $(wc -l <"$work/installed-files") files, shortcut and entry"

"$wine_run" "$installed/tervika.exe" >"$work/program.log" 2>&1 &
program_pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Zaverecna praca - TERVIKA$' >/dev/null ||
  { cat "$work/program.log"; fail "the installed program shows no window"; }
"$wine_run" taskkill /im tervika.exe >/dev/null 2>&1
wait "$program_pid" || fail "the installed program ended with status $?"
echo "ok: the installed program starts and ends with 0"

"$wine_run" "$setup" /S >/dev/null 2>&1 || fail "the silent installer over an installed version failed"
check_installed "installed again"
echo "ok: a second installer upgrades in place"

# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once; give it time to finish.
"$wine_run" "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstaller failed"
for _ in $(seq 150); do
  [ -e "$installed" ] || break
  sleep 0.2
done
[ ! -e "$installed" ] || { find "$installed" >&2; fail "files left in $installed"; }
[ ! -e "$shortcut" ] || fail "the Start menu shortcut is left"
if "$wine_run" reg query "$key" >/dev/null 2>&1; then fail "the entry $key is left"; fi
"$wine_run" reg export HKCU "$work/hkcu.reg" >/dev/null 2>&1
if iconv -f UTF-16LE -t UTF-8 "$work/hkcu.reg" | grep -i 'tervika' >&2; then
  fail "registry values naming tervika are left under HKCU"
fi
echo "ok: the uninstaller leaves no file, shortcut or registry value"
