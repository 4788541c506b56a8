# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Cross-compiles for another Debian architecture with Debian's own cross
# toolchain (crossbuild-essential-ARCH) against Debian's libraries of that
# architecture, installed beside the build machine's (multiarch). Included
# by cmake/debian-ARCH.cmake, which sets TERVIKA_DEBIAN_ARCH (the package's
# architecture), TERVIKA_TRIPLET (the GNU type: compilers, library
# directories), CMAKE_SYSTEM_PROCESSOR and TERVIKA_QEMU (the emulator).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${TERVIKA_TRIPLET})
set(CMAKE_C_COMPILER ${TERVIKA_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TERVIKA_TRIPLET}-g++)

# Multiarch puts the target's headers and libraries in the system's own
# tree, in directories named by the triplet: the root is /, and CMake looks
# there for libraries, headers and packages only, and for programs on the
# build machine. Qt's host tools (moc, uic) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr)
# pkg-config as the target sees it (pkgconf:ARCH), for libxcb.
set(PKG_CONFIG_EXECUTABLE /usr/bin/${TERVIKA_TRIPLET}-pkg-config)

# The programs of this build that run while it builds (the icon writer,
# GoogleTest's listing of the tests) and the tests run under user-mode
# emulation, with the target's dynamic loader and libraries from /.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${TERVIKA_QEMU} -L /)
