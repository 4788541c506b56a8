# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes the notes that Qt's licence asks of those who ship it:
#   cmake -DQT_SOURCE=<qt prefix>/share/source -DOUT=<folder>
#         -DPLATFORM=windows|web
#         -P qt_notices.cmake
# Qt-third-party.txt: what the shipped Qt bundles (from Qt's own attribution
# files), each with its licence text.
# Qt-source.txt: where the exact source comes from, and how it was built.
# QT_SOURCE is what packaging/build-qt keeps of the source beside the Qt it
# built (packaging/qt-source.bash).

# The folders of Qt's source whose attributions name code that is built into
# Qt Core, Gui and Widgets or the platform's plugins, as each Qt is
# configured (packaging/<platform>/qt-configure-options). Qt's own SBOM
# (<qt prefix>/sbom) names more: every attribution a module declares, built
# or not. Left out, as neither Qt builds them: the PDF writer's colour
# profile (icc), Markdown (md4c), JPEG, Vulkan, macOS's event dispatcher
# (corelib/kernel), Arm's pixman, the network's and D-Bus's, and Qt Test's
# (built for the tests, not shipped).
# Both build their own copies of FreeType, HarfBuzz, libpng, PCRE2 and zlib,
# and the MIME database into Qt Core; for Windows, Qt Gui has the Direct3D 12
# backend of its rendering layer (rhi) with its memory allocator; for the
# web, the fonts its platform plugin embeds.
set(bundled
  src/3rdparty/blake2 src/3rdparty/double-conversion src/3rdparty/easing
  src/3rdparty/freetype src/3rdparty/harfbuzz-ng src/3rdparty/libpng
  src/3rdparty/md4 src/3rdparty/md5 src/3rdparty/pcre2 src/3rdparty/rfc6234
  src/3rdparty/sha1 src/3rdparty/sha3 src/3rdparty/siphash
  src/3rdparty/tinycbor src/3rdparty/zlib
  src/corelib/mimetypes/3rdparty src/corelib/text
  src/gui/painting src/gui/text util/gradientgen)
if(PLATFORM STREQUAL "windows")
  list(APPEND bundled src/3rdparty/D3D12MemoryAllocator src/gui/rhi)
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

# A field of an attribution, or nothing; a list of lines (Copyright, in
# some) joined, one a line.
function(field json name out)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${name})
  if(error)
    set(value "")
  else()
    string(JSON kind TYPE "${json}" ${name})
    if(kind STREQUAL "ARRAY")
      string(JSON count LENGTH "${json}" ${name})
      set(lines)
      if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
          string(JSON line GET "${json}" ${name} ${i})
          list(APPEND lines "${line}")
        endforeach()
      endif()
      string(JOIN "\n" value ${lines})
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One attribution's notice, appended to text; the licences it names without
# a file of its own are added to named_licences. (An attribution is passed
# whole, as one quoted argument: its text may hold semicolons, which a CMake
# list would split at.)
function(notice dir entry)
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
  string(APPEND text "Licence: ${License} (${LicenseId})\n${Copyright}\n")
  if(LicenseFile)
    get_filename_component(licence_file ${QT_SOURCE}/${dir}/${LicenseFile} ABSOLUTE)
    if(NOT EXISTS ${licence_file})
      message(FATAL_ERROR "${dir}: no licence file ${LicenseFile}")
    endif()
    file(READ ${licence_file} licence_text)
    string(APPEND text "\n${licence_text}\n")
  else()
    # The identifiers of an SPDX expression ("CC0-1.0 OR Apache-2.0").
    string(REGEX REPLACE "[()]| (AND|OR|WITH) " ";" ids "${LicenseId}")
    set(files)
    foreach(id ${ids})
      string(STRIP "${id}" id)
      if(NOT EXISTS ${QT_SOURCE}/LICENSES/${id}.txt)
        message(FATAL_ERROR "${dir}: ${Name} has no licence file, nor does Qt's LICENSES hold ${id}.txt")
      endif()
      list(APPEND named_licences ${id})
      list(APPEND files "${id}.txt")
    endforeach()
    string(JOIN ", " files ${files})
    string(APPEND text "(The licence's text is at the end: ${files}.)\n")
  endif()
  set(text "${text}" PARENT_SCOPE)
  set(named_licences "${named_licences}" PARENT_SCOPE)
endfunction()

set(text "Third-party code in the Qt shipped with tervika\n")
string(APPEND text "==============================================\n\n")
string(APPEND text "Qt itself is (C) The Qt Company Ltd. and other contributors, under the GNU\n")
string(APPEND text "${licence}. It bundles the following, each under its own licence.\n")
# The licences that attributions name without a file of their own, given once
# at the end from Qt's LICENSES folder.
set(named_licences)
foreach(dir ${bundled})
  if(NOT EXISTS ${QT_SOURCE}/${dir}/qt_attribution.json)
    message(FATAL_ERROR "${QT_SOURCE} has no ${dir}/qt_attribution.json (packaging/build-qt takes it)")
  endif()
  file(READ ${QT_SOURCE}/${dir}/qt_attribution.json json)
  # Some of Qt's attribution files break lines inside strings, which JSON
  # does not allow; joined, they parse.
  string(REPLACE "\n" " " flat "${json}")
  string(JSON kind ERROR_VARIABLE error TYPE "${flat}")
  if(error)
    message(FATAL_ERROR "${dir}/qt_attribution.json: ${error}")
  endif()
  if(kind STREQUAL "ARRAY")
    string(JSON count LENGTH "${flat}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON entry GET "${flat}" ${i})
      notice(${dir} "${entry}")
    endforeach()
  else()
    notice(${dir} "${flat}")
  endif()
endforeach()
list(REMOVE_DUPLICATES named_licences)
list(SORT named_licences)
foreach(id ${named_licences})
  file(READ ${QT_SOURCE}/LICENSES/${id}.txt licence_text)
  string(APPEND text "\n========================================================================\n")
  string(APPEND text "${id}.txt\n\n${licence_text}\n")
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

# How it was built: the source package's description, Debian's patches, the
# compiler, the options and the project's own patches.
file(GLOB dsc ${QT_SOURCE}/*.dsc)
file(READ ${dsc} dsc_text)
string(REGEX MATCH "Version: ([^\n]*)" version_line "${dsc_text}")
set(debian_version ${CMAKE_MATCH_1})
string(REGEX MATCH "^[0-9.]+" qt_version "${debian_version}")
string(REGEX MATCH "^[0-9]+[.][0-9]+" qt_series "${qt_version}")
string(REPLACE "+" "%2B" snapshot_version "${debian_version}")
file(STRINGS ${QT_SOURCE}/debian-patches debian_patches)
list(LENGTH debian_patches debian_patch_count)
list(TRANSFORM debian_patches PREPEND "  ")
string(JOIN "\n" debian_patches ${debian_patches})
file(STRINGS ${QT_SOURCE}/compiler compiler)
list(GET compiler 1 compiler_package)
file(READ ${QT_SOURCE}/qt-configure-options options)
string(REGEX REPLACE "# SPDX-[^\n]*\n" "" options "${options}")
file(GLOB own_patches ${QT_SOURCE}/*.patch)
list(SORT own_patches)
set(own_patch_names)
set(own_patch_texts)
foreach(patch ${own_patches})
  get_filename_component(patch_name ${patch} NAME)
  file(READ ${patch} patch_text)
  list(APPEND own_patch_names "  ${patch_name}")
  string(APPEND own_patch_texts "\n${patch_name}\n\n${patch_text}")
endforeach()
string(JOIN "\n" own_patch_names ${own_patch_names})

if(PLATFORM STREQUAL "windows")
  set(how "It was cross-compiled for x86_64-w64-mingw32 with Debian 13's MinGW-w64
(GCC 14, posix threads; the package ${compiler_package}),
using the toolchain file cmake/mingw-w64-x86_64.cmake and the script
packaging/build-qt of tervika's source, with these options to CMake:

${options}
To build a Qt of your own and use it in its place, build it as above and
put its Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll and
styles\\qmodernwindowsstyle.dll where these are.")
  set(own_patches_dir packaging/windows/qt-patches)
else()
  set(how "It was compiled to WebAssembly with Debian 13's emscripten (the package
${compiler_package}), using the script packaging/build-qt of
tervika's source, with these options to CMake:

${options}
The page links Qt in statically: to change it, build Qt as above and build
tervika's page against it with tervika's script/web; tervika's source is the
rest of what that takes.")
  set(own_patches_dir packaging/web/qt-patches)
endif()

if(own_patches)
  set(own "After Debian's patches, tervika's own were applied, in this order (they are
in tervika's source, packaging/qt-patches/ and ${own_patches_dir}/, and in
full at the end):

${own_patch_names}")
else()
  set(own "No patch of tervika's own was applied.")
endif()

file(WRITE ${OUT}/Qt-source.txt "Where the source of the shipped Qt comes from
===============================================

${what} Qt ${qt_version}'s qtbase module,
built from Debian 13's source package qt6-base (${version_line}) with
Debian's own ${debian_patch_count} patches applied, as Debian applies them. The source
package is in the Debian archive, https://deb.debian.org/debian/pool/main/q/qt6-base/,
and for good at https://snapshot.debian.org/package/qt6-base/${snapshot_version}/;
the package's description with the checksums of its files follows below.
Its .orig.tar.xz is the Qt Project's qtbase-everywhere-src-${qt_version}.tar.xz
(https://download.qt.io/archive/qt/${qt_series}/${qt_version}/submodules/) less a
few files that Debian leaves out (+dfsg: RFC texts, a prebuilt .jar, and the
copies of SQLite, Wintab and IAccessible2); its .debian.tar.xz holds
Debian's patches, debian/patches/, applied in this order:

${debian_patches}

${own}

${how}

The source package's description
--------------------------------

${dsc_text}")
if(own_patches)
  file(APPEND ${OUT}/Qt-source.txt "
tervika's patches
-----------------
${own_patch_texts}")
endif()
