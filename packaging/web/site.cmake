# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Makes a folder of the page's files ready for a static web host:
#   cmake -DSITE=<folder> -DWORKER=<service-worker.js.in> [-DCOMPRESSED=<folder>] -P site.cmake
# It writes SITE/service-worker.js, which keeps every file of SITE for visits
# without network: their paths and SHA-256, and a version named by a hash of
# them all and of the worker itself. With COMPRESSED, where the copies are
# kept from build to build, it writes the brotli and gzip copies beside each
# file worth compressing (FILE.br, FILE.gz), which a host sends to a browser
# that accepts them; without it, it leaves no copies. Copies of an earlier
# run go first either way, so none is ever of another version. The same
# files give the same bytes: fixed levels, and gzip without name or time.

cmake_policy(VERSION 3.25)

foreach(var SITE WORKER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "site.cmake needs -D${var}=...")
  endif()
endforeach()

# What is worth compressing: text and the program, from 1 KiB on.
set(compressible_extensions .html .js .json .txt .wasm)
set(compressible_bytes 1024)

file(GLOB_RECURSE earlier RELATIVE ${SITE} ${SITE}/*.br ${SITE}/*.gz)
foreach(copy ${earlier})
  string(REGEX REPLACE "\\.(br|gz)$" "" original ${copy})
  if(EXISTS ${SITE}/${original})
    file(REMOVE ${SITE}/${copy})
  endif()
endforeach()

# The worker's list: every file but the worker itself, and but compressed
# files, which a host sends in place of their originals or a page only links
# to (the source's archive); in one order.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT files)
set(entries "")
set(listing "")
foreach(path ${files})
  file(SHA256 ${SITE}/${path} sha)
  string(APPEND entries "  [\"${path}\", \"${sha}\"],\n")
  string(APPEND listing "${sha}  ${path}\n")
endforeach()
file(SHA256 ${WORKER} worker_sha)
string(SHA256 version "${listing}${worker_sha}")
string(SUBSTRING ${version} 0 16 TERVIKA_SITE_VERSION)
string(REGEX REPLACE ",\n$" "\n" TERVIKA_SITE_FILES "${entries}")
configure_file(${WORKER} ${SITE}/service-worker.js @ONLY)

if(NOT DEFINED COMPRESSED)
  return()
endif()

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
file(MAKE_DIRECTORY ${COMPRESSED})
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
set(kept "")
foreach(path ${files})
  get_filename_component(extension ${path} LAST_EXT)
  file(SIZE ${SITE}/${path} bytes)
  if(NOT extension IN_LIST compressible_extensions OR bytes LESS compressible_bytes)
    continue()
  endif()
  # Kept by the hash of what they compress: an unchanged file is not
  # compressed again (brotli's best takes half a minute for the program).
  file(SHA256 ${SITE}/${path} sha)
  if(NOT EXISTS ${COMPRESSED}/${sha}.gz)
    execute_process(COMMAND ${GZIP} -9 -n -c ${SITE}/${path} OUTPUT_FILE ${COMPRESSED}/${sha}.gz.part
      COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${COMPRESSED}/${sha}.gz.part ${COMPRESSED}/${sha}.gz)
  endif()
  if(NOT EXISTS ${COMPRESSED}/${sha}.br)
    execute_process(COMMAND ${BROTLI} -q 11 -c ${SITE}/${path} OUTPUT_FILE ${COMPRESSED}/${sha}.br.part
      COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${COMPRESSED}/${sha}.br.part ${COMPRESSED}/${sha}.br)
  endif()
  file(COPY_FILE ${COMPRESSED}/${sha}.gz ${SITE}/${path}.gz)
  file(COPY_FILE ${COMPRESSED}/${sha}.br ${SITE}/${path}.br)
  list(APPEND kept ${sha}.gz ${sha}.br)
endforeach()

# Copies no file has any more go.
file(GLOB held RELATIVE ${COMPRESSED} ${COMPRESSED}/*)
foreach(copy ${held})
  if(NOT copy IN_LIST kept)
    file(REMOVE ${COMPRESSED}/${copy})
  endif()
endforeach()
