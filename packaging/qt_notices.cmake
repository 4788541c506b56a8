# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes the notes that Qt's licence asks of those who ship it:
#   cmake -DQT_SOURCE=<qt prefix>/share/source -DOUT=<folder>
#         -DPLATFORM=windows|web [-DCOMPILER=<its name and version>]
#         -P qt_notices.cmake
# Qt-third-party.txt: what the shipped Qt bundles (from Qt's own attribution
# files), each with its licence text.
# Qt-source.txt: where the exact source comes from, and how it was built.

# The folders of Qt's source whose attribution files name code that is in
# Qt Core, Gui and Widgets as both Qts are configured (no network, D-Bus,
# PDF, Vulkan or JPEG): the hashes, compression, number conversion, easing
# curves, CBOR, regular expressions, Unicode and locale data, the built-in
# MIME types, the fonts' rasterizer and shaper, PNG, and the painting code
# taken from FreeType, Imlib2 and X11. For the web, checked against the
# function names of a page linked with --profiling-funcs.
set(bundled
  src/3rdparty/blake2 src/3rdparty/double-conversion src/3rdparty/easing
  src/3rdparty/freetype src/3rdparty/harfbuzz-ng
  src/3rdparty/libpng src/3rdparty/md4 src/3rdparty/md5
  src/3rdparty/pcre2 src/3rdparty/rfc6234 src/3rdparty/sha1 src/3rdparty/sha3
  src/3rdparty/siphash src/3rdparty/tinycbor src/3rdparty/zlib
  src/corelib/mimetypes/3rdparty src/corelib/text
  src/gui/painting)
if(PLATFORM STREQUAL "windows")
  list(APPEND bundled src/3rdparty/md4c)
  set(what "The Qt libraries and plugins shipped with tervika are")
  set(licence "Lesser General Public License version 3 (LGPL-3.0-only.txt, which builds on
GPL-3.0-only.txt)")
elseif(PLATFORM STREQUAL "web")
  # The fonts the wasm platform plugin embeds.
  list(APPEND bundled src/3rdparty/wasm)
  set(what "The Qt built into tervika's web page is")
  set(licence "General Public License version 3 (GPL-3.0-only.txt): its WebAssembly
platform plugin is offered under no other free licence")
else()
  message(FATAL_ERROR "PLATFORM must be windows or web, not '${PLATFORM}'")
endif()
list(SORT bundled)

# A field of an attribution entry as text; a list of strings (as Qt 6.8
# gives many a copyright) one a line.
function(field json name out)
  string(JSON type ERROR_VARIABLE error TYPE "${json}" ${name})
  set(value "")
  if(NOT error AND type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" ${name})
    math(EXPR last "${count} - 1")
    set(lines)
    foreach(i RANGE ${last})
      string(JSON line GET "${json}" ${name} ${i})
      list(APPEND lines "${line}")
    endforeach()
    list(JOIN lines "\n" value)
  elseif(NOT error)
    string(JSON value GET "${json}" ${name})
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(text "Third-party code in the Qt shipped with tervika\n")
string(APPEND text "==============================================\n\n")
string(APPEND text "Qt itself is (C) The Qt Company Ltd. and other contributors, under the GNU\n")
string(APPEND text "${licence}. It bundles the following, each under its own licence.\n")
# Licences named by their SPDX identifier alone, whose texts follow at the end.
set(named)
foreach(dir ${bundled})
  file(READ ${QT_SOURCE}/${dir}/qt_attribution.json json)
  # Some of Qt's attribution files break lines inside strings, which JSON
  # does not allow; joined, they parse.
  string(REPLACE "\n" " " flat "${json}")
  string(JSON kind ERROR_VARIABLE error TYPE "${flat}")
  if(error)
    message(FATAL_ERROR "${dir}/qt_attribution.json: ${error}")
  endif()
  # One entry or a list of them, taken by their index: their texts may hold
  # semicolons, which would part them as a CMake list.
  set(count 1)
  if(kind STREQUAL "ARRAY")
    string(JSON count LENGTH "${flat}")
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    set(entry "${flat}")
    if(kind STREQUAL "ARRAY")
      string(JSON entry GET "${flat}" ${i})
    endif()
    foreach(f Name Version License LicenseId Copyright LicenseFile Homepage)
      field("${entry}" ${f} ${f})
    endforeach()
    string(REGEX REPLACE "  +" " " Copyright "${Copyright}")
    string(APPEND text "\n------------------------------------------------------------------------\n")
    string(APPEND text "${Name}")
    if(Version)
      string(APPEND text " ${Version}")
    endif()
    string(APPEND text "\n")
    if(Homepage)
      string(APPEND text "${Homepage}\n")
    endif()
    string(APPEND text "Licence: ${License}")
    if(LicenseId)
      string(APPEND text " (${LicenseId})")
    endif()
    string(APPEND text "\n${Copyright}\n")
    set(licence_file "")
    if(LicenseFile)
      get_filename_component(licence_file ${QT_SOURCE}/${dir}/${LicenseFile} ABSOLUTE)
    endif()
    if(licence_file AND EXISTS ${licence_file})
      file(READ ${licence_file} licence_text)
      string(APPEND text "\n${licence_text}\n")
    else()
      # The identifiers of an expression such as "CC0-1.0 OR Apache-2.0".
      string(REGEX MATCHALL "[A-Za-z0-9.+-]+" ids "${LicenseId}")
      list(REMOVE_ITEM ids AND OR WITH)
      set(texts)
      foreach(id ${ids})
        if(EXISTS ${QT_SOURCE}/LICENSES/${id}.txt)
          list(APPEND named ${id})
          list(APPEND texts ${id})
        endif()
      endforeach()
      if(NOT texts)
        message(FATAL_ERROR "${dir}: no licence text for ${Name} (${LicenseId})")
      endif()
      list(JOIN texts ", " texts)
      string(APPEND text "Its licence's text: ${texts}, at the end.\n")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES named)
list(SORT named)
if(named)
  string(APPEND text "\n========================================================================\n")
  string(APPEND text "Licence texts named above\n")
  foreach(id ${named})
    file(READ ${QT_SOURCE}/LICENSES/${id}.txt licence_text)
    string(APPEND text "\n------------------------------------------------------------------------\n")
    string(APPEND text "${id}\n\n${licence_text}\n")
  endforeach()
endif()
file(WRITE ${OUT}/Qt-third-party.txt "${text}")

file(GLOB dsc ${QT_SOURCE}/*.dsc)
file(READ ${dsc} dsc_text)
file(READ ${QT_SOURCE}/qt-configure-options options)
string(REGEX MATCH "Version: [^\n]*" version_line "${dsc_text}")
string(REGEX REPLACE "^Version: ([0-9.]+).*" "\\1" upstream "${version_line}")
string(REGEX REPLACE "^([0-9]+[.][0-9]+).*" "\\1" upstream_series "${upstream}")
# Debian's patches, as packaging/build-qt listed them, and the project's own.
file(STRINGS ${QT_SOURCE}/debian-patches debian_patches)
list(JOIN debian_patches "\n  " debian_patches)
file(GLOB own_patches ${QT_SOURCE}/*.patch)
set(own "")
if(own_patches)
  set(own "\nThen tervika's own patches were applied, from packaging/${PLATFORM}/qt-patches/
in tervika's source, each of which starts with why it is there:\n")
  foreach(patch ${own_patches})
    get_filename_component(name ${patch} NAME)
    file(STRINGS ${patch} description REGEX "^Description:" LIMIT_COUNT 1)
    string(REGEX REPLACE "^Description: *" "" description "${description}")
    string(APPEND own "\n  ${name}: ${description}")
  endforeach()
  string(APPEND own "\n")
endif()
if(PLATFORM STREQUAL "windows")
  set(how "It was cross-compiled for x86_64-w64-mingw32 with Debian 12's MinGW-w64 (GCC
12, posix threads), using the toolchain file cmake/mingw-w64-x86_64.cmake and
the script packaging/windows/build-qt of tervika's source, with these options
to CMake:

${options}
To build a Qt of your own and use it in its place, build it as above and
put its Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll and
styles\\qwindowsvistastyle.dll where these are.")
else()
  set(how "It was compiled to WebAssembly with Debian 13's ${COMPILER}, by the script
packaging/build-qt of tervika's source (packaging/build-qt web), with these
options to CMake:

${options}
The page links Qt in statically: to change it, build Qt as above and build
tervika's page against it with tervika's script/web; tervika's source is the
rest of what that takes.")
endif()
file(WRITE ${OUT}/Qt-source.txt "Where the source of the shipped Qt comes from
===============================================

${what} Qt ${upstream}'s qtbase module,
built from Debian 13's source package qt6-base (${version_line}), with
Debian's own patches applied, as dpkg-source applies them when it unpacks the
package, in this order:

  ${debian_patches}
${own}
The source is in the Debian archive,
https://deb.debian.org/debian/pool/main/q/qt6-base/, and for good at
https://snapshot.debian.org/package/qt6-base/; the package's description
with the checksums of its files follows below. Debian's source is the Qt
Project's qtbase-everywhere-src-${upstream}.tar.xz,
https://download.qt.io/archive/qt/${upstream_series}/${upstream}/submodules/, less a few
files Debian leaves out (the +dfsg of its version), none of which is built
here.

${how}

The source package's description
--------------------------------

${dsc_text}")
