# TESSALY_SANITIZE: ON (or "address") builds with AddressSanitizer and
# UndefinedBehaviorSanitizer; "thread" builds with ThreadSanitizer, which
# cannot be combined with them, so it takes a build folder of its own.
#
# TESSALY_GENERATOR_ENV is what the build-time generators (assets/, the
# screenshot tools) run with: the sanitizer's reports off. They draw and
# encode through Qt and FFmpeg, which are not instrumented, so ThreadSanitizer
# sees races inside them that are none; the tests are what the sanitizer
# checks.
set(TESSALY_GENERATOR_ENV "TESSALY_GENERATOR=1")
if(TESSALY_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(TESSALY_GENERATOR_ENV "TSAN_OPTIONS=report_bugs=0")
elseif(TESSALY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(TESSALY_GENERATOR_ENV "ASAN_OPTIONS=detect_leaks=0")
endif()
