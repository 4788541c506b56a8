# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes the notes that Qt's licence asks of those who ship it:
#   cmake -DQT_SOURCE=<qt prefix>/share/source -DOUT=<folder>
#         -DPLATFORM=windows|web -P qt_notices.cmake
# Qt-third-party.txt: what the shipped Qt bundles (from Qt's own attribution
# files), each with its licence text.
# Qt-source.txt: where the exact source comes from, and how it was built.

# The folders of Qt's source whose code is in Qt Core, Gui and Widgets or in
# the platform's plugins, as each Qt is configured (no network, D-Bus,
# Vulkan or JPEG; none of the other platforms'): for Windows no OpenGL, for
# the web no Markdown, and the fonts its platform plugin embeds.
set(bundled
  src/3rdparty/blake2 src/3rdparty/double-conversion src/3rdparty/easing
  src/3rdparty/freetype src/3rdparty/harfbuzz-ng src/3rdparty/icc
  src/3rdparty/libpng src/3rdparty/md4 src/3rdparty/md5
  src/3rdparty/pcre2 src/3rdparty/rfc6234 src/3rdparty/sha1 src/3rdparty/sha3
  src/3rdparty/tinycbor src/3rdparty/zlib
  src/corelib/kernel src/corelib/text src/corelib/tools
  src/gui/painting src/gui/text)
if(PLATFORM STREQUAL "windows")
  list(APPEND bundled src/3rdparty/md4c)
  set(what "The Qt libraries and plugins shipped with tervika are")
  set(licence "Lesser General Public License version 3 (LGPL-3.0-only.txt, which builds on
GPL-3.0-only.txt)")
elseif(PLATFORM STREQUAL "web")
  list(APPEND bundled src/3rdparty/wasm)
  set(what "The Qt built into tervika's web page is")
  set(licence "General Public License version 3 (GPL-3.0-only.txt): its WebAssembly
platform plugin is offered under no other free licence")
else()
  message(FATAL_ERROR "PLATFORM must be windows or web, not '${PLATFORM}'")
endif()
list(SORT bundled)

function(field json name out)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${name})
  if(error)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(text "Third-party code in the Qt shipped with tervika\n")
string(APPEND text "==============================================\n\n")
string(APPEND text "Qt itself is (C) The Qt Company Ltd. and other contributors, under the GNU\n")
string(APPEND text "${licence}. It bundles the following, each under its own licence.\n")
foreach(dir ${bundled})
  file(READ ${QT_SOURCE}/${dir}/qt_attribution.json json)
  # Some of Qt's attribution files break lines inside strings, which JSON
  # does not allow; joined, they parse.
  string(REPLACE "\n" " " flat "${json}")
  string(JSON kind ERROR_VARIABLE error TYPE "${flat}")
  if(error)
    message(FATAL_ERROR "${dir}/qt_attribution.json: ${error}")
  endif()
  set(entries)
  if(kind STREQUAL "ARRAY")
    string(JSON count LENGTH "${flat}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON entry GET "${flat}" ${i})
      list(APPEND entries "${entry}")
    endforeach()
  else()
    set(entries "${flat}")
  endif()
  foreach(entry IN LISTS entries)
    foreach(f Name Version License Copyright LicenseFile Homepage)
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
    string(APPEND text "Licence: ${License}\n${Copyright}\n")
    if(LicenseFile)
      get_filename_component(licence_file ${QT_SOURCE}/${dir}/${LicenseFile} ABSOLUTE)
      if(EXISTS ${licence_file})
        file(READ ${licence_file} licence)
        string(APPEND text "\n${licence}\n")
      endif()
    endif()
  endforeach()
endforeach()
file(WRITE ${OUT}/Qt-third-party.txt "${text}")

file(GLOB dsc ${QT_SOURCE}/*.dsc)
file(READ ${dsc} dsc_text)
file(READ ${QT_SOURCE}/qt-configure-options options)
string(REGEX MATCH "Version: [^\n]*" version_line "${dsc_text}")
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
  set(how "It was compiled to WebAssembly with Debian 12's emscripten, using the script
packaging/web/build-qt of tervika's source, with these options to CMake:

${options}
The page links Qt in statically: to change it, build Qt as above and build
tervika's page against it with tervika's script/web; tervika's source is the
rest of what that takes.")
endif()
file(WRITE ${OUT}/Qt-source.txt "Where the source of the shipped Qt comes from
===============================================

${what} Qt's qtbase module,
built unchanged from Debian 12's source package qt6-base (${version_line}):
Debian's own patches, which are for Linux, were not applied. The source is
in the Debian archive, https://deb.debian.org/debian/pool/main/q/qt6-base/,
and for good at https://snapshot.debian.org/package/qt6-base/; the package's
description with the checksums of its files follows below. The same source
comes from the Qt Project as qtbase-everywhere-src-6.4.2.tar.xz,
https://download.qt.io/archive/qt/6.4/6.4.2/submodules/.

${how}

The source package's description
--------------------------------

${dsc_text}")
