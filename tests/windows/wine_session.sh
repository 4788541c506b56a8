# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by the tests that run the packaged Windows program under Wine on a
# real X server: x11_session.sh's Xvfb, with the tools given, and a Wine
# prefix of the test's own, made at once, in which the program finds no DLL
# but those beside it, and ended with the session. Needs `wine_run` set;
# defines fail.

source "$(dirname "${BASH_SOURCE[0]}")/../desktop/x11_session.sh" wine unzip "$@"

fail() {
  echo "FAIL: $*"
  exit 1
}

export WINEPREFIX="$work/wine" WINEPATH=""
# The prefix's programs and server end before the session removes it: one
# that wrote there meanwhile (the server saving the registry, an uninstaller
# finishing from the temporary folder) would keep it from going.
end_wine() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  stop_session
}
trap end_wine EXIT
# Wine's own window system, not the Linux build's X11 plugin.
unset QT_QPA_PLATFORM
"$wine_run" cmd /c exit 0 >/dev/null 2>&1
