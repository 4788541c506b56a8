# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# The web build, compiled to WebAssembly with Debian's emscripten against the
# Qt that packaging/build-qt web builds (script/web). Included by the
# top-level CMakeLists.txt.

# A count text that is no integer is a C++ exception, caught in the window's
# handlers: emscripten compiles exceptions in only when asked, at compile and
# at link (the program's link, src/app/CMakeLists.txt). Qt itself throws
# none.
add_compile_options(-fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
set(TERVIKA_WEB_EXCEPTIONS -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)

# Small rather than fast: the page is downloaded at every first visit.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-Os)
  add_link_options(-Os)
endif()

# Where the Qt libraries are.
get_filename_component(TERVIKA_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
