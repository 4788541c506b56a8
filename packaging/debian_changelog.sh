#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes CHANGELOG.md as a Debian changelog, the form Debian wants in
# /usr/share/doc/PACKAGE/changelog.gz: one entry per released version, newest
# first, its "### Added" (and the like) as items, signed by the maintainer on
# the release date. The "Unreleased" section is left out. OUTPUT is written
# compressed as Debian wants it: at the highest level, without the file's name
# and time.
#   debian_changelog.sh CHANGELOG.md PACKAGE MAINTAINER OUTPUT
set -euo pipefail
changelog="$1" package="$2" maintainer="$3" output="$4"

date=""  # the release date of the entry being written, if one is
sign() {
  printf '\n -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$date")"
  date=""
}

# Prints the Debian changelog.
debian_changelog() {
  local entries=0 line
  while IFS= read -r line; do
    if [[ $line =~ ^##\ \[([^]]+)\]\ -\ ([0-9]{4}-[0-9]{2}-[0-9]{2})$ ]]; then
      if [ -n "$date" ]; then sign; echo; fi
      printf '%s (%s) unstable; urgency=medium\n' "$package" "${BASH_REMATCH[1]}"
      date=${BASH_REMATCH[2]}
      entries=$((entries + 1))
    elif [[ $line =~ ^##\  ]]; then
      if [ -n "$date" ]; then sign; echo; fi
    elif [ -z "$date" ]; then
      continue
    elif [[ $line =~ ^###\ (.*)$ ]]; then
      printf '\n  * %s:\n' "${BASH_REMATCH[1]}"
    elif [[ $line =~ ^-\ (.*)$ ]]; then
      printf '    - %s\n' "${BASH_REMATCH[1]}"
    elif [[ $line =~ ^\ \ (.*)$ ]]; then
      printf '      %s\n' "${BASH_REMATCH[1]}"
    elif [ -n "$line" ]; then
      echo "debian_changelog.sh: cannot place this line of $changelog: $line" >&2
      exit 1
    fi
  done <"$changelog"
  if [ -n "$date" ]; then sign; fi

  if [ "$entries" -eq 0 ]; then
    echo "debian_changelog.sh: no released version in $changelog" >&2
    exit 1
  fi
}

tmp="$output.tmp"
trap 'rm -f "$tmp"' EXIT
debian_changelog | gzip -n -9 >"$tmp"
mv "$tmp" "$output"
