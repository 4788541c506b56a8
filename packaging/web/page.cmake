# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Writes the web page's index.html and notices.html into OUT:
#   cmake -DWASM=<tervika.wasm> -DOUT=<folder> -DSOURCE=<packaging/web>
#         -DPROJECT_SOURCE_DIR=<source> -DQT_SOURCE=<qt prefix>/share/source
#         -DPROJECT_VERSION=<version> -P page.cmake
# OUT/licences must hold Qt-third-party.txt and Qt-source.txt already.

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
