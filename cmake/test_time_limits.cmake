# SPDX-FileCopyrightText: The tervika developers
# SPDX-License-Identifier: MIT
#
# Every test has a time limit, so that none can hang the suite: ctest stops
# a test that runs past its limit, with the processes it started beneath
# it, and reports it failed, "***Timeout" on its line and "(Timeout)" after
# its name in the list of failed tests. The limits are several times what
# the tests take on a loaded 2-core machine.
#
# Under an emulator of another processor (a Linux build for ARM run by
# qemu-user, its CMAKE_CROSSCOMPILING_EMULATOR) programs run 12 to 23 times
# slower, and every limit is 25 times as long. TERVIKA_TEST_TIME_SCALE, a
# whole number, sets that factor for any build tree.

if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CROSSCOMPILING_EMULATOR)
  set(scale 25)
else()
  set(scale 1)
endif()
set(TERVIKA_TEST_TIME_SCALE ${scale} CACHE STRING
  "Factor of every test's time limit: 25 under an emulator of another processor, else 1")
if(NOT TERVIKA_TEST_TIME_SCALE MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "TERVIKA_TEST_TIME_SCALE is a whole number of at least 1, not \"${TERVIKA_TEST_TIME_SCALE}\"")
endif()

# The limit of one GoogleTest case, for gtest_discover_tests' PROPERTIES.
math(EXPR tervika_case_time_limit "60 * ${TERVIKA_TEST_TIME_SCALE}")

# tervika_time_limit(SECONDS TEST...): each TEST may run SECONDS (scaled).
function(tervika_time_limit seconds)
  math(EXPR limit "${seconds} * ${TERVIKA_TEST_TIME_SCALE}")
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limit})
endfunction()

# tervika_default_time_limit(SECONDS): once the calling directory's
# CMakeLists.txt is done, every test it added without a limit of its own
# may run SECONDS (scaled).
function(tervika_default_time_limit seconds)
  # A deferred call reads its arguments when it runs: the number goes in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL tervika_limit_the_rest ${seconds})")
endfunction()

function(tervika_limit_the_rest seconds)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      tervika_time_limit(${seconds} ${test})
    endif()
  endforeach()
endfunction()
