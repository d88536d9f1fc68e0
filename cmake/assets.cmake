# Stages the assets folder beside the executables, as links: to the repository's own assets, and to the fonts and flags
# of the system's packages. `cp -rL` makes a copy that stands alone.

set(staged_assets ${PROJECT_BINARY_DIR}/assets)
file(REMOVE_RECURSE ${staged_assets})
file(MAKE_DIRECTORY ${staged_assets}/fonts)

file(GLOB own_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS own_assets)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${name} ${staged_assets}/${name} SYMBOLIC)
endforeach()

function(plumfall_stage_from_package package path name)
  foreach(prefix IN LISTS CMAKE_PREFIX_PATH CMAKE_SYSTEM_PREFIX_PATH)
    if(EXISTS ${prefix}/share/${path})
      file(CREATE_LINK ${prefix}/share/${path} ${staged_assets}/${name} SYMBOLIC)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "share/${path} is missing: install the package ${package}.")
endfunction()

plumfall_stage_from_package(fonts-dosis fonts/opentype/dosis/Dosis-ExtraBold.otf fonts/main.otf)
plumfall_stage_from_package(fonts-mplus fonts/opentype/mplus/Mplus1-ExtraBold.otf fonts/fallback.otf)
plumfall_stage_from_package(iso-flags-png-320x240 iso-flags-png-320x240 Flags)

# Loops over pixels are too slow to play or take screenshots with unless optimised, whatever the build type.
set_source_files_properties(
  src/engine/assets/picture.cpp src/engine/render/device/software_device.cpp src/engine/render/text/fonts.cpp
  PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
