# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes the web page's index.html, notices.html and manifest.json into OUT:
#   cmake -DWASM=<tervika.wasm> -DOUT=<folder> -DSOURCE=<packaging/web>
#         -DPROJECT_SOURCE_DIR=<source> -DQT_SOURCE=<qt prefix>/share/source
#         -DPROJECT_VERSION=<version> -DICON_SIZES=<size,...> -P page.cmake
# OUT/licences must hold Qt-third-party.txt and Qt-source.txt already, and
# OUT/icons the icon in each of ICON_SIZES as tervika-SIZE.png.

file(SIZE ${WASM} TERVIKA_WASM_BYTES)
configure_file(${SOURCE}/index.html.in ${OUT}/index.html @ONLY)

# A text file in a <pre>, with what HTML would read as markup escaped.
function(as_html file out)
  file(READ ${file} text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

as_html(${PROJECT_SOURCE_DIR}/LICENSE TERVIKA_LICENSE)
as_html(${OUT}/licences/Qt-source.txt QT_SOURCE_TEXT)
as_html(${OUT}/licences/Qt-third-party.txt QT_THIRD_PARTY)
configure_file(${SOURCE}/notices.html.in ${OUT}/notices.html @ONLY)

# The manifest, which makes the page an app to install: its icons, and the
# sky of the picture as its colour, read from the core's colours.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/colour.h sky REGEX "kSky = Colour::fromBgr\\(")
if(NOT sky MATCHES "fromBgr\\(((0x)?[0-9A-Fa-f]+)\\)")
  message(FATAL_ERROR "page.cmake: no sky colour (kSky) in src/core/colour.h")
endif()
# 0x00BBGGRR, as the core writes its colours, to #rrggbb.
math(EXPR rgb "0x1000000 | ((${CMAKE_MATCH_1} & 0xFF) << 16) | (${CMAKE_MATCH_1} & 0xFF00) | ((${CMAKE_MATCH_1} >> 16) & 0xFF)"
  OUTPUT_FORMAT HEXADECIMAL)
string(SUBSTRING ${rgb} 3 6 rgb)
string(TOLOWER "#${rgb}" TERVIKA_SKY)
set(TERVIKA_ICONS "")
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size ${ICON_SIZES})
  if(NOT TERVIKA_ICONS STREQUAL "")
    string(APPEND TERVIKA_ICONS ",\n")
  endif()
  string(APPEND TERVIKA_ICONS
    "    { \"src\": \"icons/tervika-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\" }")
endforeach()
configure_file(${SOURCE}/manifest.json.in ${OUT}/manifest.json @ONLY)
