set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Definition structs are filled with designated initialisers that leave the rest at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# g++ 12 raises these two wrongly inside std::variant and std::string.
add_compile_options(-Wno-maybe-uninitialized -Wno-restrict)
if(CRATERTIDE_WERROR)
  add_compile_options(-Werror)
endif()

if(CRATERTIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(CRATERTIDE_DEBUG_TOOLS)
  add_compile_definitions(CRATERTIDE_DEBUG_TOOLS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
