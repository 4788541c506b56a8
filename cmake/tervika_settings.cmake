# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# What the program is known by, and where its generated icons lie: read by
# src/app, which makes them, by packaging, which installs them, and by the
# tests. Included once, by the top-level CMakeLists.txt.

# The application's ID: the names of the desktop entry and metainfo files,
# which the program gives Qt as its desktop file name.
set(TERVIKA_APP_ID io.github.tervika.tervika)

# The sizes the icon comes in: for the icon theme, for Windows, and for the
# window itself, which takes the sizes of a title bar (up to 32 pixels)
# first and the others after its first frame.
set(TERVIKA_ICON_SIZES 16 32 48 64 128 256)

# The icon as PNG files, tervika-SIZE.png, and on Windows as one .ico file.
set(TERVIKA_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(TERVIKA_ICON_FILES)
foreach(size ${TERVIKA_ICON_SIZES})
  list(APPEND TERVIKA_ICON_FILES ${TERVIKA_ICON_DIR}/tervika-${size}.png)
endforeach()
set(TERVIKA_ICO ${PROJECT_BINARY_DIR}/tervika.ico)
