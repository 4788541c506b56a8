#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Builds the Release program that the package test packs, in BUILD (the
# package preset's settings), showing the build's progress. Configures BUILD
# only when it is new: after that the build reconfigures itself when the
# CMake files change.
#   package_build.sh SOURCE BUILD
set -euo pipefail
source_dir="$1" build="$2"

if [ ! -f "$build/build.ninja" ]; then
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  (cd "$source_dir" && cmake --preset package -B "$build") >"$log" 2>&1 || { cat "$log"; exit 1; }
fi
cmake --build "$build"
