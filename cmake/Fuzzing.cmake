# TESSALY_FUZZ builds the fuzz targets of fuzz/ with libFuzzer. Clang only
# (Debian: apt-get install clang libclang-rt-14-dev); every library is
# instrumented for coverage and checked by AddressSanitizer and
# UndefinedBehaviorSanitizer. scripts/fuzz.sh configures, builds and runs it.
if(TESSALY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSALY_FUZZ needs clang: -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()
