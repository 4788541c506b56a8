# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The Windows build, cross-compiled with MinGW-w64 against the Qt that
# script/bootstrap windows builds (see cmake/mingw-w64-x86_64.cmake and
# packaging/build-qt windows). Included by the top-level CMakeLists.txt.

# No link time stamp in the executable, so that two builds of one commit are
# the same bytes.
add_link_options(LINKER:--no-insert-timestamp)

# The stack protector's checks come from libssp; linked in, they need no
# libssp-0.dll beside the program.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  link_libraries(-l:libssp.a)
endif()

# The DLLs that MinGW's C++ runtime and winpthreads come as, and where they
# are: every program of this build loads them.
set(TERVIKA_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW's ${dll} not found (the compiler answers '${path}')")
  endif()
  list(APPEND TERVIKA_MINGW_RUNTIME ${path})
endforeach()

# What the program loads of Qt: its three libraries, the Windows platform
# and the Windows styles (Windows 11's on Windows 11, Vista's before it, in
# one plugin in Qt 6.8; without it Qt falls back to the old grey look).
# The packages ship these; the tests check them against the import tables
# of what is shipped.
set(TERVIKA_QT_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
set(TERVIKA_QT_PLUGINS platforms/qwindows.dll styles/qmodernwindowsstyle.dll)

# Qt's prefix: its DLLs in bin, its plugins in plugins.
get_filename_component(TERVIKA_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

if(CMAKE_CROSSCOMPILING)
  # The programs of this build (the tests, the icon writer) run under Wine,
  # with Qt's and MinGW's DLLs on Wine's PATH and a Wine prefix of the build
  # tree's own.
  set(dll_dirs "${TERVIKA_QT_PREFIX}/bin")
  foreach(dll ${TERVIKA_MINGW_RUNTIME})
    get_filename_component(dir "${dll}" DIRECTORY)
    list(APPEND dll_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  list(JOIN dll_dirs ":" TERVIKA_WINE_DLL_DIRS)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  # Listing a test program's tests needs Wine too: at test time, not at
  # every build.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
