# Warnings are on for all of our own targets and must stay clean.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(TESSALY_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
