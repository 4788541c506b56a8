# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by script/windows and script/web, whose tests compare their
# pictures with the Linux program's; script/web also takes its icon from
# the Linux build.

# linux_render_picture NAME: prints the path of the Linux render_picture:
# the one TERVIKA_LINUX_RENDER_PICTURE names (a Linux build of the same
# commit, as .ci/run passes on), or else this checkout's Debug build's,
# built first (in a Debian 13 root, a tree of its own beside the host's).
# NAME begins its lines.
linux_render_picture() {
  local tree=()
  [ -z "${TERVIKA_DEBIAN13_ROOT:-}" ] || tree=(-B build/debian13-debug)
  linux_program "$1" TERVIKA_LINUX_RENDER_PICTURE "the Linux render_picture the tests compare with" \
    tests/render_picture debug "${tree[@]}"
}

# linux_write_icons NAME: prints the path of the Linux write_icons, which
# draws the page's icons as the desktop's: the one TERVIKA_LINUX_WRITE_ICONS
# names (as .ci/run passes on), or else this checkout's Debug build's where
# the tests have set it up, or its Release build's (which needs none of the
# tests' packages), built first (in a Debian 13 root, in a tree of its
# own beside the host's). Both draw the same bytes. NAME begins its lines.
linux_write_icons() {
  local preset=release tree=()
  if [ -n "${TERVIKA_DEBIAN13_ROOT:-}" ]; then
    tree=(-B build/debian13-release)
  elif [ -f build/debug/build.ninja ]; then
    preset=debug
  fi
  linux_program "$1" TERVIKA_LINUX_WRITE_ICONS "the Linux write_icons, which draws the page's icons" \
    src/app/write_icons "$preset" "${tree[@]}"
}

# linux_program NAME VARIABLE WHAT PATH PRESET [-B TREE]: prints the program
# VARIABLE names, or else builds PATH (in the tree, its target the file's
# name) with PRESET's configuration and prints where it is. NAME begins its
# lines; WHAT says what is built.
linux_program() {
  local name=$1 variable=$2 what=$3 path=$4 preset=$5 build
  shift 5
  if [ -n "${!variable:-}" ]; then
    [ -x "${!variable}" ] || {
      echo "$name: $variable is no program: ${!variable}" >&2
      return 1
    }
    echo "${!variable}"
    return 0
  fi
  echo "$name: building $what" >&2
  build=$(cmake --preset "$preset" "$@" | sed -n 's/^-- Build files have been written to: //p')
  with_progress "$name" "building ${path##*/}" \
    cmake --build "$build" --target "${path##*/}" >/dev/null
  echo "$build/$path"
}
