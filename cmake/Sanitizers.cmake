# TESSALY_SANITIZE: ON (or "address") builds with AddressSanitizer and
# UndefinedBehaviorSanitizer; "thread" builds with ThreadSanitizer, which
# cannot be combined with them, so it takes a build folder of its own.
if(TESSALY_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(TESSALY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
