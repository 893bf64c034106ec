# The program is built as a stack of layers, each one library:
#   common → analysis → input → design → report (beside it output, and output/qt over output)
# with the two faces window/ and cli/ on top. A layer's include root holds a link to its own folder
# and nothing else, so "#include "design/X.h"" compiles only in a target that links the design layer:
# including a layer that is not below fails to compile instead of slipping through.

# balka_layer(TARGET FOLDER SOURCES ... [PUBLIC deps ...] [PRIVATE deps ...])
function(balka_layer target folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  balka_include_root(${target} PUBLIC ${folder})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# Gives TARGET an include root through which FOLDER (relative to the project) is reachable by its own
# name, and nothing else of the project.
function(balka_include_root target scope folder)
  string(MAKE_C_IDENTIFIER "${folder}" root_name)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${root_name}")
  set(link "${root}/${folder}")
  if(NOT IS_DIRECTORY "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
