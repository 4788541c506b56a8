#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Builds the Release program that the package test packs, in BUILD (the
# settings of PRESET: package, or package-ARCH for another architecture),
# showing the build's progress. Configures BUILD only when it is new: after
# that the build reconfigures itself when the CMake files change.
#   package_build.sh SOURCE PRESET BUILD
set -euo pipefail
source_dir="$1" preset="$2" build="$3"

if [ ! -f "$build/build.ninja" ]; then
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  (cd "$source_dir" && cmake --preset "$preset" -B "$build") >"$log" 2>&1 || { cat "$log"; exit 1; }
fi
cmake --build "$build"
