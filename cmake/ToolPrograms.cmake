# add_tool_program(<target> <DisplayName> <sources>...)
# A program of the suite: `target` on Linux, `<DisplayName>.exe` on Windows.
function(add_tool_program target displayName)
  add_executable(${target} ${ARGN})
  if(WIN32)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "${displayName}")
  endif()
endfunction()
