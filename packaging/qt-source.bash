# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Sourced by packaging/build-qt: Debian's own qt6-base source, Debian's
# patches applied, of the same version as the installed host tools (moc,
# rcc, uic), which a cross build of Qt must match exactly. It comes from the
# Debian archive this machine already uses, through a private list of source
# entries, so the system's own apt sources stay as they are; apt checks it
# against the archive's signed index.

# The installed host tools' version, and its upstream part.
qt_source_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"
qt_source_upstream="${qt_source_version%%+*}"

# qt_source_fetch WORK: downloads the source into WORK, unpacks it with
# Debian's patches applied, and prints the unpacked folder.
qt_source_fetch() {
  local work=$1 f
  mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/archives/partial"
  # The system's entries, as source entries.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/sources.list.d/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/sources.list.d/system.list"
  fi
  local apt_private=(-o Dir::Etc::sourcelist=/dev/null
    -o Dir::Etc::sourceparts="$work/sources.list.d"
    -o Dir::State::Lists="$work/lists"
    -o Dir::Cache::Archives="$work/archives"
    -o Debug::NoLocking=1
    -o APT::Sandbox::User=root)
  [ "$(id -u)" -eq 0 ] || apt_private=("${apt_private[@]:0:${#apt_private[@]}-2}")

  echo "build-qt: fetching the source of qt6-base $qt_source_version (about 56 MB)" >&2
  apt-get "${apt_private[@]}" -q update >&2
  (cd "$work" && apt-get "${apt_private[@]}" -q source --download-only "qt6-base=$qt_source_version" >&2)
  echo "build-qt: unpacking it, with Debian's patches" >&2
  (cd "$work" && dpkg-source --no-check -x qt6-base_*.dsc qtbase >"$work/unpack.log" 2>&1) || {
    tail -n 20 "$work/unpack.log" >&2
    return 1
  }
  echo "$work/qtbase"
}

# qt_source_notices WORK SRC PREFIX COMPILER FILE...: what the packages'
# licence notes and source offer take, into PREFIX/share/source, anew: the
# source package's description (with its checksums), the list of Debian's
# patches applied, the compiler and its Debian package, the given files (the
# configure options, the project's own patches), Qt's licence texts and the
# attributions of the third-party code it bundles, with their licences.
qt_source_notices() {
  local work=$1 src=$2 prefix=$3 compiler=$4 package
  local out="$prefix/share/source.new"
  shift 4
  rm -rf "$out"
  mkdir -p "$out"
  cp "$work"/qt6-base_*.dsc "$@" "$out/"
  grep -v '^[[:space:]]*\(#\|$\)' "$src/debian/patches/series" >"$out/debian-patches" || true
  package=$(dpkg -S "$(command -v "$compiler")" | cut -d: -f1)
  {
    "$compiler" --version | head -n 1
    dpkg-query -W -f='${Package} ${Version}\n' "$package"
  } >"$out/compiler"
  cp -r "$src/LICENSES" "$out/"
  (cd "$src" && find src util \( -name qt_attribution.json -o -iname '*licen[cs]e*' -o -iname 'copying*' \) -type f -print0 |
    tar --null -T - -cf - | tar -C "$out" -xf -)
  # In its place at once, for a build that reads it meanwhile.
  rm -rf "$prefix/share/source.old"
  [ ! -e "$prefix/share/source" ] || mv "$prefix/share/source" "$prefix/share/source.old"
  mv "$out" "$prefix/share/source"
  rm -rf "$prefix/share/source.old"
}
