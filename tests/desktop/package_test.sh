#!/usr/bin/env bash
# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The Debian package as script/package makes it: a Release build of SOURCE
# with the settings of PRESET (package, or package-ARCH for another
# architecture), in BUILD, packed by CPack. Checks its architecture (ARCH,
# or the build machine's when empty), its files and dependencies, the
# hardening of the program, lintian's verdict, the manual page, the
# changelog, the desktop entry and metainfo, and that two packs a second
# apart are the same bytes.
#   package_test.sh SOURCE PRESET BUILD ARCH APP_ID ICON_SIZE...
set -euo pipefail
source_dir="$1" preset="$2" build="$3" arch="${4:-$(dpkg --print-architecture)}" app_id="$5"
shift 5
sizes=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# run LOG COMMAND...: runs the command, its output kept in LOG and shown if it fails.
run() {
  local log="$work/$1"
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; fail "$* failed"; }
}

(cd "$source_dir" && run configure.log cmake --preset "$preset" -B "$build")
# A configure where nothing is wrong says nothing that reads like an error.
if grep -E 'Could NOT find|CMake (Warning|Error)' "$work/configure.log"; then
  fail "the configure prints the lines above although it succeeds"
fi
run build.log cmake --build "$build"

# Any fixed time serves; script/package takes the last commit's.
export SOURCE_DATE_EPOCH=1797292800
run pack1.log cpack --config "$build/CPackConfig.cmake" -B "$work/one"
sleep 1
run pack2.log cpack --config "$build/CPackConfig.cmake" -B "$work/two"
debs=("$work"/one/tervika_*.deb)
[ -f "${debs[0]}" ] || fail "no package made"
deb="${debs[0]}"
cmp "$deb" "$work/two/$(basename "$deb")" || fail "two packs of the same build differ"

# The files, all of them: the program, the menu entry, the metainfo, the
# icons, the manual page, the copyright and the changelog.
expected=(
  usr/bin/tervika
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man1/tervika.1.gz
  usr/share/doc/tervika/copyright
  usr/share/doc/tervika/changelog.gz
)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tervika.png")
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "package files differ:"$'\n'"$(diff <(echo "$want") <(echo "$files"))"

# Dependencies from dpkg-shlibdeps: the Qt libraries and the C++ runtime, each
# with a lowest version, and nothing built here that Debian does not have.
# Debian 13 renamed the libraries whose interface holds a time_t, for a
# 64-bit one on 32-bit machines, adding t64 (libqt6core6t64).
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ ", $depends" == *", $lib (>= "* || ", $depends" == *", ${lib}t64 (>= "* ]] ||
    fail "Depends lacks $lib with a version: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tervika ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "Architecture: $(dpkg-deb -f "$deb" Architecture), not $arch"
[ "$(basename "$deb")" = "tervika_$(dpkg-deb -f "$deb" Version)_$arch.deb" ] || fail "package file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
apt-get install --simulate --quiet "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt cannot satisfy the dependencies"; }

# Debian's policy, as lintian reads it; its informational and pedantic notes
# are kept for the checks below. lintian leaves a file of its ELF index
# behind in TMPDIR, here the test's folder. One warning is let through:
# Debian 13's lintian runs `appstreamcli validate-tree` on the package's
# files, which warns that tervika names no homepage, as it has none; the same
# check, told so, is made below. (An override of that tag in the package
# would be an error to Debian 12's lintian, which does not know the tag.)
TMPDIR="$work" lintian --fail-on error --pedantic -I "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
if grep '^W: ' "$work/lintian.log" | grep -Ev '^W: tervika: appstream-metadata-validation-failed( |$)'; then
  cat "$work/lintian.log"
  fail "lintian warns"
fi

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/tervika"
grep -q '^ELF .*executable' <<<"$(file -b "$program")" || fail "usr/bin/tervika is no executable: $(file -b "$program")"

# The hardening of Debian's own builds: a stack protector, a relocation table
# bound at start-up (and so made read-only), a position-independent program,
# and no compiler signature.
# (Captured first: grep -q leaves a pipe early, which pipefail counts as failure.)
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' UND __stack_chk_fail\b' <<<"$symbols" || fail "no stack protector"
dynamic=$(readelf -d -W "$program")
grep -Eq '\(FLAGS\) +.*BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' <<<"$dynamic" || fail "not bound at start-up (BIND_NOW)"
grep -q 'GNU_RELRO' <<<"$(readelf -l -W "$program")" || fail "no read-only relocations (RELRO)"
grep -Eq 'Type: +DYN' <<<"$(readelf -h "$program")" && grep -Eq '\(FLAGS_1\) +Flags:.* PIE' <<<"$dynamic" ||
  fail "not a position-independent executable"
if grep -q ' \.comment ' <<<"$(readelf -S -W "$program")"; then fail "a .comment section is left"; fi

# Checked buffer functions. _FORTIFY_SOURCE=2 reaches every compile of the
# program's own code together with optimisation, without which it does
# nothing; the flags of one of them, tried on a read of a size known only at
# run time, call glibc's checked read.
commands=$(grep '"command": .*-c '"$source_dir"'/src/' "$build/compile_commands.json")
[ -n "$commands" ] || fail "no compile commands of src/"
while IFS= read -r command; do
  [[ $command == *' -D_FORTIFY_SOURCE=2 '* && $command =~ .*\ -O([0-9s]) && ${BASH_REMATCH[1]} != 0 &&
    $command != *-U_FORTIFY_SOURCE* ]] || fail "not fortified with optimisation: $command"
done <<<"$commands"
cat >"$work/probe.cpp" <<'PROBE'
#include <unistd.h>
int main(int argc, char **) { char buf[4]; return static_cast<int>(read(0, buf, static_cast<unsigned>(argc) * 8)); }
PROBE
command=$(grep -m 1 '"command": .*-c '"$source_dir"'/src/core/' "$build/compile_commands.json" |
  sed 's/^ *"command": "//; s/",$//; s/ -o [^ ]* -c [^ ]*$//')
read -r -a command <<<"$command"
(cd "$build" && "${command[@]}" -o "$work/probe.o" -c "$work/probe.cpp") || fail "the probe does not compile"
grep -q ' __read_chk$' <<<"$(nm -u "$work/probe.o")" || fail "the program's flags do not fortify a read"
# What the program calls: lintian's hardening-no-fortify-functions comes when
# it imports functions that have a checked form and none of the checked
# forms. With the flags in place that means every such call was proven in
# bounds at compile time, or writes where the compiler cannot know the size,
# as Qt's and the standard library's containers do.
imports=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)
libc=/lib/$(dpkg-architecture -a "$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)/libc.so.6
checked=$(readelf --dyn-syms -W "$libc" | awk '{ sub(/@.*/, "", $8) } $8 ~ /^__.*_chk$/ { print $8 }' | sort -u)
fortified=$(comm -12 <(echo "$imports") <(echo "$checked") | paste -sd ' ' -)
unchecked=$(comm -12 <(echo "$imports") <(sed 's/^__//; s/_chk$//' <<<"$checked" | sort -u) | paste -sd ' ' -)
if grep -q 'hardening-no-fortify-functions' "$work/lintian.log"; then
  [ -z "$fortified" ] || fail "lintian finds no checked function, though the program calls $fortified"
  fortify="no checked call is left: each call of ${unchecked:-none} was proven in bounds at compile time or writes where the size is unknown (so lintian notes hardening-no-fortify-functions)"
else
  [ -n "$fortified" ] || fail "neither a checked call nor lintian's note about it"
  fortify="checked calls: $fortified"
fi

# The manual page, as man reads it, without a warning.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$work/root/usr/share/man/man1/tervika.1.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man warns: $man_warnings"

# The changelog, in Debian's form, names this version.
zcat "$work/root/usr/share/doc/tervika/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "the changelog's latest entry is not this version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$(head -n 1 "$work/root/usr/share/doc/tervika/copyright")" ||
  fail "the copyright file is not in the machine-readable format"

for size in "${sizes[@]}"; do
  grep -q "^PNG image data, $size x $size," <<<"$(file -b "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/tervika.png")" || fail "the ${size}x$size icon is not ${size} pixels square"
done

entry="$work/root/usr/share/applications/$app_id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=tervika' "$entry" || fail "the menu entry does not start tervika"
grep -qx 'Icon=tervika' "$entry" || fail "the menu entry does not show the installed icon"
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
# The metainfo alone, and with the package's other files as lintian checks
# it, without a warning: tervika has no homepage yet, which AppStream 1.0
# warns of unless told that the component has none (its validator allows
# that; AppStream 0.16 does not ask for one, nor know the warning).
as_override=()
appstreamcli validate --no-net --override=url-homepage-missing=info "$metainfo" >/dev/null 2>&1 &&
  as_override=(--override=url-homepage-missing=info)
appstreamcli validate --pedantic --no-net "${as_override[@]}" "$metainfo" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }
appstreamcli validate-tree --pedantic --no-net "${as_override[@]}" "$work/root" >"$work/as-tree.log" 2>&1 ||
  { cat "$work/as-tree.log"; fail "appstreamcli validate-tree"; }

# The package and the software centre describe it in the same words.
words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$metainfo")
# (sed reads to the end: head leaves the pipe after one line, and dpkg-deb,
# when it writes later, dies of SIGPIPE, which pipefail counts as failure.)
synopsis=$(dpkg-deb -f "$deb" Description | sed -n 1p)
[ "${summary,}" = "$synopsis" ] || fail "synopsis '$synopsis', metainfo summary '$summary'"
described=$(sed -n '/<description>/,/<\/description>/p' "$metainfo" | sed 's/<[^>]*>//g' | words)
packaged=$(dpkg-deb -f "$deb" Description | tail -n +2 | grep -v '^ \.$' | words)
[ "$described" = "$packaged" ] ||
  fail "the package's description differs from the metainfo's:"$'\n'"$packaged"$'\n'"$described"

echo "ok: $(basename "$deb"), Depends: $depends"
echo "fortify: built with _FORTIFY_SOURCE=2 and optimisation; $fortify"
