#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The portable zip carries exactly what the program loads: starting from
# tervika.exe and the Qt plugins, every DLL named in an import table is
# either in the zip beside the program or one of Windows' own (one that Wine
# provides), and every DLL in the zip is loaded by something. It also
# carries the licences those DLLs ask for.
#   dlls_test.sh ZIP PLUGIN...     (plugins as platforms/qwindows.dll)
set -euo pipefail
zip="$1"
shift
plugins=("$@")
if [ "${#plugins[@]}" -eq 0 ]; then
  echo "usage: dlls_test.sh ZIP PLUGIN..." >&2
  exit 2
fi

objdump=x86_64-w64-mingw32-objdump
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
for tool in unzip "$objdump"; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (script/bootstrap windows installs it)"; exit 77; }
done
[ -d "$wine_dlls" ] || { echo "SKIP: no Wine DLLs in $wine_dlls (script/bootstrap windows installs Wine)"; exit 77; }
[ -f "$zip" ] || { echo "FAIL: no $zip (script/windows makes it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/failures.sh"

unzip -q "$zip" -d "$work"
tops=("$work"/*)
[ "${#tops[@]}" = 1 ] && [ "$(basename "${tops[0]}")" = "$(basename "$zip" .zip)" ] ||
  fail "the zip should hold one folder named $(basename "$zip" .zip)"
app="${tops[0]}"
[ -f "$app/tervika.exe" ] || { echo "FAIL: no tervika.exe in the zip's folder"; exit 1; }

lower() { tr '[:upper:]' '[:lower:]'; }
# The loader looks beside the program, so that is where shipped DLLs count.
declare -A shipped=()
for dll in "$app"/*.dll; do
  [ -e "$dll" ] && shipped[$(basename "$dll" | lower)]="$dll"
done
declare -A windows_own=()
for dll in "$wine_dlls"/*.dll; do windows_own[$(basename "$dll" | lower)]=1; done

declare -A loaded=()
queue=("$app/tervika.exe")
for plugin in "${plugins[@]}"; do
  if [ -f "$app/$plugin" ]; then queue+=("$app/$plugin"); else fail "plugin $plugin is missing"; fi
done
while [ "${#queue[@]}" -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r name; do
    key=$(echo "$name" | lower)
    if [ -n "${shipped[$key]+set}" ]; then
      if [ -z "${loaded[$key]+set}" ]; then
        loaded[$key]=1
        queue+=("${shipped[$key]}")
      fi
    elif [ -z "${windows_own[$key]+set}" ] && [[ $key != api-ms-win-* && $key != ext-ms-win-* ]]; then
      # (API set names, which Windows' loader maps to its own DLLs, count as
      # Windows' own.)
      fail "$(basename "$file") imports $name, which is neither in the zip nor Windows' own"
    fi
  done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

for key in "${!shipped[@]}"; do
  [ -n "${loaded[$key]+set}" ] || fail "$(basename "${shipped[$key]}") is shipped but nothing loads it"
done
# Plugins lie only in their own folders, and only those named.
while read -r dll; do
  rel="${dll#"$app"/}"
  [[ " ${plugins[*]} " == *" $rel "* ]] || fail "$rel is shipped as a plugin but not one the program uses"
done < <(find "$app" -mindepth 2 -name '*.dll')

for licence in LICENSE.txt licences/LGPL-3.0-only.txt licences/GPL-3.0-only.txt licences/Qt-source.txt \
  licences/Qt-third-party.txt licences/GCC-runtime.txt licences/MinGW-w64.txt; do
  [ -s "$app/$licence" ] || fail "no $licence"
done
grep -q "RUNTIME LIBRARY EXCEPTION" "$app/licences/GCC-runtime.txt" || fail "GCC-runtime.txt lacks the runtime library exception"
grep -qi "winpthreads" "$app/licences/MinGW-w64.txt" || fail "MinGW-w64.txt lacks winpthreads' licence"
grep -q "qt6-base" "$app/licences/Qt-source.txt" || fail "Qt-source.txt does not name the source package"

[ "$failures" = 0 ] || exit 1
echo "ok: ${#shipped[@]} DLLs beside the program, all loaded, nothing missing; ${#plugins[@]} plugins; licences present"
