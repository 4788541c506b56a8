# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# 64-bit ARM (arm64, aarch64): a 64-bit system on a Raspberry Pi 3, 4 or 5
# and other ARMv8 boards (script/package arm64).
set(TERVIKA_DEBIAN_ARCH arm64)
set(TERVIKA_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TERVIKA_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
