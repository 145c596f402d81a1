# The Windows package: one zip with the .exe files of every tool program, the
# files the programs list in the global property TOOL_PACKAGE_FILES (Tabbo's
# sample menu, its pictures and command files), the page that tries the tools
# (playground.html, from the WebAssembly build: the package stops, saying
# so, when that build is missing) and a short guide in English and in
# Japanese, made by the Windows build (target windows_package, part of
# "all"). Included last, when every program is known.
get_property(programs GLOBAL PROPERTY TOOL_PROGRAMS)
get_property(package_files GLOBAL PROPERTY TOOL_PACKAGE_FILES)
# The menu settings files among them, whose named files the package must hold.
get_property(package_menus GLOBAL PROPERTY TOOL_PACKAGE_MENUS)

set(package_name ${PROJECT_NAME}-${PROJECT_VERSION}-windows)
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(package_zip ${CMAKE_BINARY_DIR}/${package_name}.zip)

set(program_files "")
set(program_names "")
# The preview program goes with them: a console program, not a tool.
foreach(program IN LISTS programs ITEMS cadpreview)
  list(APPEND program_files $<TARGET_FILE:${program}>)
  list(APPEND program_names $<TARGET_FILE_NAME:${program}>)
endforeach()
set(package_file_names "")
foreach(file IN LISTS package_files)
  get_filename_component(file_name ${file} NAME)
  list(APPEND package_file_names ${file_name})
endforeach()

set(PACKAGE_VERSION ${PROJECT_VERSION})
# The guides are UTF-8 with a byte order mark, which Notepad on every Windows
# reads right whatever the system's code page (both quote Japanese messages).
# The Japanese one has an ASCII name: a zip's non-ASCII file names come out
# differently from one unpacking program to the next.
set(guide_names README.txt README.ja.txt)
set(guide_files ${package_dir}/README.txt ${package_dir}/README.ja.txt)
configure_file(${CMAKE_SOURCE_DIR}/cmake/README-windows.txt.in ${package_dir}/README.txt
               NEWLINE_STYLE CRLF @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/README-windows.ja.txt.in ${package_dir}/README.ja.txt
               NEWLINE_STYLE CRLF @ONLY)

set(TOOLS_WASM_BUILD_DIR ${CMAKE_SOURCE_DIR}/build/wasm CACHE PATH
    "The WebAssembly build whose page, web/playground.html, the package holds")
set(playground_page ${package_dir}/playground.html)
add_custom_target(windows_package_page
  COMMAND ${CMAKE_COMMAND} -DPAGE=${TOOLS_WASM_BUILD_DIR}/web/playground.html -DTO=${playground_page}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyPlaygroundPage.cmake
  BYPRODUCTS ${playground_page}
  COMMENT "Taking playground.html from ${TOOLS_WASM_BUILD_DIR}"
  VERBATIM)

add_custom_command(
  OUTPUT ${package_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}/${package_name} ${package_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/${package_name}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} ${package_files} ${guide_files} ${playground_page}
          ${package_dir}/${package_name}
  COMMAND ${CMAKE_COMMAND} -E chdir ${package_dir}
          ${CMAKE_COMMAND} -E tar cf ${package_zip} --format=zip ${package_name}
  DEPENDS ${programs} cadpreview ${package_files} ${guide_files} ${playground_page}
  COMMENT "Packing ${package_name}.zip"
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${package_zip})
add_dependencies(windows_package windows_package_page)

if(TOOLS_BUILD_TESTS)
  set(menu_options "")
  foreach(menu IN LISTS package_menus)
    list(APPEND menu_options --menu ${menu})
  endforeach()
  add_test(NAME windows.package
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/check_package.sh ${package_zip}
                   ${package_name} ${menu_options} ${guide_names} ${program_names} ${package_file_names}
                   playground.html)

  # The sample menu as the user gets it, unpacked from the zip and used under
  # Wine: checked by CadPreview.exe, and every button from the double click
  # to the drawing, which must be the Linux tools' (tests/windows/sample_menu.sh).
  set(TOOLS_NATIVE_BUILD_DIR ${CMAKE_SOURCE_DIR}/build/native CACHE PATH
      "The Linux build whose tools the Windows tests compare drawings with")
  if(TARGET tabbo AND TARGET window_probe)
    foreach(scenario IN ITEMS checked buttons)
      set(test windows.sample_menu.${scenario})
      add_test(NAME ${test}
               COMMAND bash ${CMAKE_SOURCE_DIR}/tests/windows/sample_menu.sh ${CMAKE_BINARY_DIR}/wine ${package_zip}
                       ${package_name} $<TARGET_FILE:window_probe> ${TOOLS_NATIVE_BUILD_DIR}
                       ${CMAKE_SOURCE_DIR}/samples ${CMAKE_BINARY_DIR}/artifacts ${scenario})
      set_tests_properties(${test} PROPERTIES TIMEOUT 300)
      use_wine_session(${test})
    endforeach()
  endif()
endif()
