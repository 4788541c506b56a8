# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by script/windows and script/web, which build with Debian 13's
# packages (its emscripten, its MinGW-w64 and the host tools of its Qt 6.8).

# on_debian13 NAME SCRIPT ARGUMENTS...: returns on Debian 13; elsewhere runs
# SCRIPT with its ARGUMENTS again in the Debian 13 root that script/debian13
# makes, and ends with its exit status. NAME begins its line.
on_debian13() {
  local name=$1
  shift
  [ "$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")" = debian:13 ] && return 0
  echo "$name: this builds with Debian 13's packages; running it in the Debian 13 root (script/debian13)" >&2
  exec script/debian13 run "$@"
}
