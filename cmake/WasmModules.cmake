# The tools as modules for a web page (the WebAssembly build): for each tool
# program, `web/<target>-module.js`, built from the very sources and
# libraries of the program, and `web/cad_tools.js`, the interface a page runs
# them through (cadTools.run). A module is one file, the WebAssembly inside
# it (SINGLE_FILE), so that a page can hold it whole; it keeps its files in
# memory and uses nothing of node's (ENVIRONMENT=web), and each run gets a
# fresh instance (MODULARIZE: `create<Tool>Module(settings)` gives one).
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
                      -sSINGLE_FILE=1 -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 "-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
                      ${TOOLS_WASM_MEMORY_OPTIONS})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/web/cad_tools.js ${web_dir}/cad_tools.js COPYONLY)
