#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Every file of the checkout names its copyright and licence: in its first
# lines (after a #! or <?xml line), or, for files that cannot carry a comment,
# through a path in REUSE.toml. The licence is MIT, except for the AppStream
# metadata, which software centres take under CC0-1.0. LICENSE is the licence
# itself.
#   licence_test.sh SOURCE
set -euo pipefail
source_dir="$1"

if ! files=$(git -C "$source_dir" ls-files 2>/dev/null); then
  echo "SKIP: $source_dir is no git checkout"
  exit 77
fi

covered=()
while IFS= read -r line; do
  if [[ $line =~ ^path\ *=\ *\[(.*)\]$ ]]; then
    read -r -a quoted <<<"${BASH_REMATCH[1]//,/ }"
    for pattern in "${quoted[@]}"; do covered+=("${pattern//\"/}"); done
  fi
done <"$source_dir/REUSE.toml"

is_covered() {
  local pattern
  for pattern in "${covered[@]}"; do
    # shellcheck disable=SC2053  # the pattern is a glob
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

# The identifier ends its line, or an XML comment does.
licence=$'SPDX-License-Identifier: (MIT|CC0-1\\.0)( -->)?(\n|$)'
lacking=()
while IFS= read -r file; do
  case "$file" in LICENSE | REUSE.toml) continue ;; esac
  is_covered "$file" && continue
  head=$(head -n 4 "$source_dir/$file")
  if [[ $head != *"SPDX-FileCopyrightText: The tervika developers"* ||
    ! $head =~ $licence ]]; then
    lacking+=("$file")
  fi
done <<<"$files"

if [ "${#lacking[@]}" -gt 0 ]; then
  echo "FAIL: these files name no copyright and licence in their first lines (SPDX-FileCopyrightText,"
  echo "SPDX-License-Identifier), and REUSE.toml does not cover them:"
  printf '  %s\n' "${lacking[@]}"
  exit 1
fi
echo "ok: $(wc -l <<<"$files") files"
