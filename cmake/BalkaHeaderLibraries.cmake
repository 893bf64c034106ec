# Header-only libraries of Debian packages (fmt, fast_float, nlohmann/json, stb) for every build of the
# program, the cross builds for the web and for Windows among them. A cross compiler must not see the
# build machine's /usr/include, which holds its C library's headers too: a library is reached through an
# include root of its own that holds a link to its one folder there, as the layers are (BalkaLayers.cmake).
set(BALKA_HEADER_LIBRARIES_DIR /usr/include CACHE PATH
    "Where the header-only libraries are installed (Debian: /usr/include)")

# balka_header_library(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER PACKAGE): TARGET includes "FOLDER/…" of the
# library that the Debian package PACKAGE installs, as a system header (its warnings are not ours).
function(balka_header_library target scope folder package)
  set(source "${BALKA_HEADER_LIBRARIES_DIR}/${folder}")
  if(NOT IS_DIRECTORY "${source}")
    message(FATAL_ERROR "${source} not found: install the Debian package ${package}")
  endif()
  set(root "${PROJECT_BINARY_DIR}/include-roots/headers-${folder}")
  if(NOT IS_DIRECTORY "${root}/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${source}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} SYSTEM ${scope} "${root}")
endfunction()
