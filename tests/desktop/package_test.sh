#!/usr/bin/env bash
# Packs the build tree given as $1 with CPack, as script/package does, and
# checks the Debian package: its files, its dependencies, and that the desktop
# entry and the metainfo it installs pass their validators.
#   package_test.sh BUILD APP_ID ICON_SIZE...
set -euo pipefail
build="$1" app_id="$2"
shift 2
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/tervika_*.deb)
[ -f "${debs[0]}" ] || fail "no package made"
deb="${debs[0]}"

# The files, all of them: the program, the menu entry, the metainfo, the icons.
expected=(
  usr/bin/tervika
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tervika.png")
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "package files differ:"$'\n'"$(diff <(echo "$want") <(echo "$files"))"

# Dependencies from dpkg-shlibdeps: the Qt libraries and the C++ runtime, each
# with a lowest version, and nothing built here that Debian does not have.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks $lib with a version: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tervika ] || fail "package name"
apt-get install --simulate --quiet "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt cannot satisfy the dependencies"; }

dpkg-deb -x "$deb" "$work/root"
file -b "$work/root/usr/bin/tervika" | grep -q '^ELF .*executable' ||
  fail "usr/bin/tervika is no executable: $(file -b "$work/root/usr/bin/tervika")"
for size in "${sizes[@]}"; do
  file -b "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/tervika.png" |
    grep -q "^PNG image data, $size x $size," || fail "the ${size}x$size icon is not ${size} pixels square"
done

entry="$work/root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=tervika' "$entry" || fail "the menu entry does not start tervika"
grep -qx 'Icon=tervika' "$entry" || fail "the menu entry does not show the installed icon"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }

echo "ok: $(basename "$deb"), Depends: $depends"
