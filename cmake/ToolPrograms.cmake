# add_tool_program(<target> <DisplayName> <sources>...)
# A program of the suite: `target` on Linux, `<DisplayName>.exe` on Windows.
# On Windows it is a GUI program (no console window opens when the host starts
# it; main stays the entry) and carries a version resource naming it, version
# TOOLS_VERSION (cmake/SourceVersion.cmake). In the WebAssembly build it is
# `<target>.js` at the top of the build folder: one file (the WebAssembly
# inside it) that node runs as the Linux program runs, on the files of the
# current folder (`node kessra.js /D8`, or `./kessra.js /D8` by its first
# line). Every program is listed in
# the global property TOOL_PROGRAMS, which the packages and the tests read.
#
# add_tool(<name> <DisplayName> <document sources>...)
# One of the drawing tools, from its folder: the library <name>_doc of its
# document (the given sources, on the frame), which its tests link too, and
# the program <name> from its one-line main.cpp. The global property
# DRAWING_TOOLS lists them.
if(WIN32)
  enable_language(RC)
endif()

# add_version_resource(<target> <DisplayName>)
# On Windows: `target` is named `<DisplayName>.exe` and carries a version
# resource naming it, version TOOLS_VERSION (its first two numbers as the
# resource's numbers). Elsewhere nothing.
function(add_version_resource target displayName)
  if(NOT WIN32)
    return()
  endif()
  set(TOOL_NAME ${displayName})
  set(TOOL_VERSION ${TOOLS_VERSION})
  set(TOOL_VERSION_MAJOR ${TOOLS_VERSION_MAJOR})
  set(TOOL_VERSION_MINOR ${TOOLS_VERSION_MINOR})
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/version.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${displayName}")
endfunction()

function(add_tool_program target displayName)
  add_executable(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TOOL_PROGRAMS ${target})
  add_version_resource(${target} ${displayName})
  if(WIN32)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  elseif(EMSCRIPTEN)
    # NODERAWFS: the files are node's own; SINGLE_FILE: nothing to fetch
    # beside the script, which a recent node's fetch could not do from a path.
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 ${TOOLS_WASM_MEMORY_OPTIONS}
                        "SHELL:--extern-pre-js ${CMAKE_SOURCE_DIR}/cmake/node_first_line.js")
    add_custom_command(TARGET ${target} POST_BUILD COMMAND chmod +x $<TARGET_FILE:${target}>)
  endif()
endfunction()

function(add_tool name displayName)
  set_property(GLOBAL APPEND PROPERTY DRAWING_TOOLS ${name})
  add_library(${name}_doc STATIC ${ARGN})
  target_link_libraries(${name}_doc PUBLIC frame)
  add_tool_program(${name} ${displayName} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_doc)
endfunction()
