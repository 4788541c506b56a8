#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The executable as Windows expects it: a GUI program (no console window),
# one icon group holding the icon in every size, a version resource with
# the project's version, names and copyright, and a manifest declaring
# per-monitor DPI awareness, the common controls 6 and Windows 10 and 11.
#   resources_test.sh TERVIKA.EXE VERSION ICON_SIZE...
set -euo pipefail
exe="$1"
version="$2"
shift 2
sizes=("$@")

for tool in wrestool icotool x86_64-w64-mingw32-objdump iconv; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (script/bootstrap windows installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../support/failures.sh"

subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^Subsystem[[:space:]]*//p')
[[ "$subsystem" == *"(Windows GUI)"* ]] || fail "subsystem is '$subsystem', not the Windows GUI"

# Resource type 14 is an icon group.
groups=$(wrestool -l --type=14 "$exe" | wc -l)
[ "$groups" = 1 ] || fail "$groups icon groups, expected one"
wrestool -x --type=14 "$exe" >"$work/group.ico"
found=$(icotool -l "$work/group.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n | xargs)
expected=$(for s in "${sizes[@]}"; do echo "${s}x$s"; done | sort -n | xargs)
[ "$found" = "$expected" ] || fail "icon sizes '$found', expected '$expected'"

# Type 16 is the version resource; its strings are UTF-16.
wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr -c '[:print:]' '\n' | grep -v '^$' >"$work/version"
value() { grep -A1 -x "$1" "$work/version" | sed -n 2p; }
for pair in "FileVersion=$version" "ProductVersion=$version" "ProductName=tervika" \
  "CompanyName=The tervika developers" "OriginalFilename=tervika.exe"; do
  [ "$(value "${pair%%=*}")" = "${pair#*=}" ] || fail "version resource: ${pair%%=*} is '$(value "${pair%%=*}")', expected '${pair#*=}'"
done
[[ "$(value LegalCopyright)" =~ ^Copyright\ \(c\)\ [0-9]{4}.*The\ tervika\ developers.*MIT ]] ||
  fail "version resource: LegalCopyright is '$(value LegalCopyright)'"
# The fixed part holds the version as numbers too: major.minor in the high
# word, patch.0 in the low (VS_FIXEDFILEINFO's file version).
IFS=. read -r major minor patch <<<"$version"
fixed=$(printf '%04x%04x%04x%04x' "$minor" "$major" 0 "$patch" | sed 's/\(..\)\(..\)/\2\1/g')
wrestool -x --raw --type=16 "$exe" | od -An -tx1 -v | tr -d ' \n' | grep -q "bd04effe00000100${fixed}" ||
  fail "version resource: the fixed file version is not $version.0"

# Type 24 is the manifest.
wrestool -x --raw --type=24 "$exe" >"$work/manifest"
for needle in '<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>' \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' \
  '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
  'requestedExecutionLevel level="asInvoker"'; do
  tr -s ' \n' ' ' <"$work/manifest" | grep -q -- "$needle" || fail "manifest lacks $needle"
done

[ "$failures" = 0 ] || exit 1
echo "ok: GUI subsystem, one icon group of ${#sizes[@]} sizes, version $version, manifest per-monitor v2"
