# Code that the game itself never reaches lives in folders with these names.
set(SIDE_FOLDERS "/(legacy|demos|pixel)/")

function(sources_under result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# One floor of src/ as a library that stands on the floor below.
function(add_floor name below)
  sources_under(sources ${name})
  list(FILTER sources EXCLUDE REGEX ${SIDE_FOLDERS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${below})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${below})
  endif()
endfunction()

# A program made of all sources under a folder, linked to the remaining arguments.
function(add_program name folder)
  sources_under(sources ${folder})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
