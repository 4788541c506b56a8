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
  local name=$1 build tree=()
  if [ -n "${TERVIKA_LINUX_RENDER_PICTURE:-}" ]; then
    [ -x "$TERVIKA_LINUX_RENDER_PICTURE" ] || {
      echo "$name: TERVIKA_LINUX_RENDER_PICTURE is no program: $TERVIKA_LINUX_RENDER_PICTURE" >&2
      return 1
    }
    echo "$TERVIKA_LINUX_RENDER_PICTURE"
    return 0
  fi
  echo "$name: building the Linux render_picture the tests compare with" >&2
  [ -z "${TERVIKA_DEBIAN13_ROOT:-}" ] || tree=(-B build/debian13-debug)
  build=$(cmake --preset debug "${tree[@]}" | sed -n 's/^-- Build files have been written to: //p')
  with_progress "$name" "building render_picture" \
    cmake --build "$build" --target render_picture >/dev/null
  echo "$build/tests/render_picture"
}

# linux_write_icons NAME: prints the path of the Linux write_icons, which
# draws the page's icons as the desktop's: the one TERVIKA_LINUX_WRITE_ICONS
# names (as .ci/run passes on), or else this checkout's Debug build's where
# the tests have set it up, or its Release build's (which needs none of the
# tests' packages), built first (in a Debian 13 root, in a tree of its
# own beside the host's). Both draw the same bytes. NAME begins its lines.
linux_write_icons() {
  local name=$1 build preset=release
  if [ -n "${TERVIKA_LINUX_WRITE_ICONS:-}" ]; then
    [ -x "$TERVIKA_LINUX_WRITE_ICONS" ] || {
      echo "$name: TERVIKA_LINUX_WRITE_ICONS is no program: $TERVIKA_LINUX_WRITE_ICONS" >&2
      return 1
    }
    echo "$TERVIKA_LINUX_WRITE_ICONS"
    return 0
  fi
  local tree=()
  if [ -n "${TERVIKA_DEBIAN13_ROOT:-}" ]; then
    tree=(-B build/debian13-release)
  elif [ -f build/debug/build.ninja ]; then
    preset=debug
  fi
  echo "$name: building the Linux write_icons, which draws the page's icons" >&2
  build=$(cmake --preset "$preset" "${tree[@]}" | sed -n 's/^-- Build files have been written to: //p')
  with_progress "$name" "building write_icons" \
    cmake --build "$build" --target write_icons >/dev/null
  echo "$build/src/app/write_icons"
}
