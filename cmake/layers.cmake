# How a folder under src/ becomes a library.

set(PLUMFALL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/core.h>)

# plumfall_layer(<folder> [ON <lower folder>...] [WRAPS <third-party target>...])
# Files named *_main.cpp belong to executables and are left out.
function(plumfall_layer folder)
  cmake_parse_arguments(LAYER "" "" "ON;WRAPS" ${ARGN})
  # One line a layer for the table that the include check reads: the folder, the folders it builds on, and after a
  # "|" the libraries that it wraps, whose headers no other layer includes.
  string(JOIN " " row ${folder} ${LAYER_ON} "|" ${LAYER_WRAPS})
  set_property(GLOBAL APPEND PROPERTY PLUMFALL_LAYER_ROWS "${row}")
  string(REPLACE "/" "_" target plumfall_${folder})
  list(TRANSFORM LAYER_ON REPLACE "/" "_")
  list(TRANSFORM LAYER_ON PREPEND plumfall_)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${LAYER_ON})
    return()
  endif()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${LAYER_ON} PRIVATE ${LAYER_WRAPS})
  if(folder STREQUAL "base")
    target_precompile_headers(${target} PRIVATE ${PLUMFALL_COMMON_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM plumfall_base)
  endif()
endfunction()

# plumfall_write_layer_table(<file>): writes the layers declared so far, so that a test can check every include
# against the same table that the libraries are linked by.
function(plumfall_write_layer_table file)
  get_property(rows GLOBAL PROPERTY PLUMFALL_LAYER_ROWS)
  list(JOIN rows "\n" text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}\n" @ONLY)
endfunction()

# plumfall_program(<name> <source>...): an executable that holds the whole game.
function(plumfall_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE plumfall_app)
  target_precompile_headers(${name} REUSE_FROM plumfall_base)
endfunction()
