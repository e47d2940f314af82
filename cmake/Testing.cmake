if(TESSALY_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
endif()

# tessaly_add_test(NAME SOURCES a.cpp b.cpp LIBS x y [QT])
# One test program per area; the test runs with a pinned locale and,
# for Qt tests, the offscreen platform.
function(tessaly_add_test name)
  if(NOT TESSALY_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The code under test comes optimised from its libraries; the test bodies
  # themselves need neither full optimisation nor debug information, and
  # generating those was half of the whole build's compile time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1 -g0>)
  add_test(NAME ${name} COMMAND ${name})
  set(env "LC_ALL=C.UTF-8" "TESSALY_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
          "TESSALY_PROGRAM_DIR=${TESSALY_PROGRAM_DIR}")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(TESSALY_SANITIZE STREQUAL "thread")
    # Tests start helper processes (QProcess, the loopback server's openssl)
    # from a process that already runs threads; the child only execs.
    list(APPEND env "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan-suppressions.txt:die_after_fork=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
