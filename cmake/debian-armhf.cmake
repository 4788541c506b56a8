# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# 32-bit ARM with hardware floating point (armhf, ARMv7): 32-bit Raspberry
# Pi OS on a Raspberry Pi 2 or later, and other ARMv7 boards
# (script/package armhf).
set(TERVIKA_DEBIAN_ARCH armhf)
set(TERVIKA_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TERVIKA_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
