# The tools as modules for a web page (the WebAssembly build): for each tool
# program, `web/<target>-module.js` and its `web/<target>-module.wasm`,
# built from the very sources and libraries of the program, and
# `web/cad_tools.js`, the interface a page runs them through (cadTools.run),
# which compiles a tool's WebAssembly once and instantiates it for every run.
# A module keeps its files in memory and uses nothing of node's
# (ENVIRONMENT=web), and each run gets a fresh instance (MODULARIZE:
# `create<Tool>Module(settings)` gives one). Then the page itself,
# `web/playground.html`: one file holding every module, its WebAssembly,
# the page's own module (preview/page_entry.cpp), the samples and the sample
# menu, made by web/make_playground.js, with the suite's version at its foot.
set(web_dir ${CMAKE_BINARY_DIR}/web)
get_property(programs GLOBAL PROPERTY TOOL_PROGRAMS)
foreach(program IN LISTS programs)
  get_target_property(sources ${program} SOURCES)
  get_target_property(source_dir ${program} SOURCE_DIR)
  get_target_property(libraries ${program} LINK_LIBRARIES)
  list(TRANSFORM sources PREPEND ${source_dir}/)
  string(SUBSTRING ${program} 0 1 initial)
  string(TOUPPER ${initial} initial)
  string(SUBSTRING ${program} 1 -1 rest)
  set(module ${program}_module)
  add_executable(${module} ${sources})
  target_link_libraries(${module} PRIVATE ${libraries})
  set_target_properties(${module} PROPERTIES OUTPUT_NAME ${program}-module RUNTIME_OUTPUT_DIRECTORY ${web_dir})
  target_link_options(${module} PRIVATE -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=create${initial}${rest}Module
                      -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
                      ${TOOLS_WASM_MEMORY_OPTIONS})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/web/cad_tools.js ${web_dir}/cad_tools.js COPYONLY)

set(page_sources ${CMAKE_SOURCE_DIR}/web/playground.html ${CMAKE_SOURCE_DIR}/web/playground.js
    ${CMAKE_SOURCE_DIR}/web/page_texts.js ${CMAKE_SOURCE_DIR}/web/page_call.js ${CMAKE_SOURCE_DIR}/web/cad_tools.js
    ${CMAKE_SOURCE_DIR}/web/tool_runs.js ${CMAKE_SOURCE_DIR}/web/run_worker.js
    ${CMAKE_SOURCE_DIR}/web/make_playground.js)
file(GLOB_RECURSE sample_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/samples/*)
set(module_targets "")
foreach(program IN LISTS programs)
  list(APPEND module_targets ${program}_module)
endforeach()
add_custom_command(
  OUTPUT ${web_dir}/playground.html
  COMMAND node ${CMAKE_SOURCE_DIR}/web/make_playground.js ${CMAKE_SOURCE_DIR} ${web_dir} ${web_dir}/playground.html
          ${TOOLS_VERSION}
  DEPENDS ${module_targets} page_module ${page_sources} ${sample_files} ${TOOLS_VERSION_FILE}
  COMMENT "Making the page playground.html"
  VERBATIM)
add_custom_target(playground_page ALL DEPENDS ${web_dir}/playground.html)
