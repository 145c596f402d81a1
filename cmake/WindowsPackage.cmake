# The Windows package: one zip with the .exe files of every tool program, the
# files the programs list in the global property TOOL_PACKAGE_FILES (Tabbo's
# sample menu, its pictures and command files), a guide in English and in
# Japanese and what the guides use: the sample selections and the DXF
# drawing (samples/), the pictures of what the tools draw (docs/), in those
# folders, and the page that tries the tools (playground.html, from the
# WebAssembly build: the package stops, saying so, when that build is
# missing), and what changed from one version to the next (CHANGES.txt,
# CHANGES.ja.txt). Made by the Windows build (target windows_package, part
# of "all"), with SHA256SUMS beside it: the zip's checksum. Two builds of
# one commit give the same bytes (cmake/pack_zip.py; the version and the
# time the entries carry come from the sources: cmake/SourceVersion.cmake).
# Included once every program is known. It leaves for the tests of
# the package (tests/CMakeLists.txt): package_zip and package_name (the zip
# and its one folder), package_menus (the menu settings files in it),
# package_contents (the names of every file in that folder, with its
# subfolder where it has one), guide_names (the zip's guides) and
# package_sums (the checksum file).
get_property(programs GLOBAL PROPERTY TOOL_PROGRAMS)
get_property(package_files GLOBAL PROPERTY TOOL_PACKAGE_FILES)
# The menu settings files among them, whose named files the package must hold.
get_property(package_menus GLOBAL PROPERTY TOOL_PACKAGE_MENUS)

# The zip's one folder has no version in its name: unpacked into C:\ it is
# C:\CadTools, the folder the guides name.
set(package_name ${PROJECT_NAME})
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(package_zip_name ${PROJECT_NAME}-${TOOLS_VERSION}-windows.zip)
set(package_zip ${CMAKE_BINARY_DIR}/${package_zip_name})
set(package_sums ${CMAKE_BINARY_DIR}/SHA256SUMS)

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

# What the guides' examples run on and their pictures, by their paths in the
# source tree, which are their paths in the package too.
file(GLOB_RECURSE guide_use_files RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/samples/temp.txt ${CMAKE_SOURCE_DIR}/samples/*.dxf)
file(GLOB picture_files RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/docs/*.svg ${CMAKE_SOURCE_DIR}/docs/*.png)
list(APPEND guide_use_files ${picture_files})
list(SORT guide_use_files)
set(guide_use_commands "")
set(guide_use_sources "")
foreach(file IN LISTS guide_use_files)
  get_filename_component(file_dir ${file} DIRECTORY)
  list(APPEND guide_use_commands
       COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/${package_name}/${file_dir}
       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${file} ${package_dir}/${package_name}/${file})
  list(APPEND guide_use_sources ${CMAKE_SOURCE_DIR}/${file})
endforeach()

set(PACKAGE_VERSION ${TOOLS_VERSION})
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

# write_notepad_text(SOURCE DESTINATION): SOURCE, UTF-8 text, as Notepad reads
# it right, as the guides are: a byte order mark first, CR LF line ends.
function(write_notepad_text source destination)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${destination}.new "${byte_order_mark}${text}")
  configure_file(${destination}.new ${destination} COPYONLY)
endfunction()
# What changed, version by version, for the users (CHANGES.md and its
# Japanese twin), as text beside the guides.
set(changes_names CHANGES.txt CHANGES.ja.txt)
set(changes_files ${package_dir}/CHANGES.txt ${package_dir}/CHANGES.ja.txt)
write_notepad_text(${CMAKE_SOURCE_DIR}/CHANGES.md ${package_dir}/CHANGES.txt)
write_notepad_text(${CMAKE_SOURCE_DIR}/CHANGES.ja.md ${package_dir}/CHANGES.ja.txt)

set(TOOLS_WASM_BUILD_DIR ${CMAKE_SOURCE_DIR}/build/wasm CACHE PATH
    "The WebAssembly build whose page, web/playground.html, the package holds")
set(playground_page ${package_dir}/playground.html)
add_custom_target(windows_package_page
  COMMAND ${CMAKE_COMMAND} -DPAGE=${TOOLS_WASM_BUILD_DIR}/web/playground.html -DTO=${playground_page}
          -P ${CMAKE_SOURCE_DIR}/cmake/CopyPlaygroundPage.cmake
  BYPRODUCTS ${playground_page}
  COMMENT "Taking playground.html from ${TOOLS_WASM_BUILD_DIR}"
  VERBATIM)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(
  OUTPUT ${package_zip} ${package_sums}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}/${package_name} ${package_zip} ${package_sums}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/${package_name}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} ${package_files} ${guide_files} ${changes_files}
          ${playground_page} ${package_dir}/${package_name}
  ${guide_use_commands}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/pack_zip.py ${package_dir}/${package_name} ${package_zip}
          ${TOOLS_SOURCE_DATE_EPOCH} ${package_sums}
  DEPENDS ${programs} cadpreview ${package_files} ${guide_files} ${changes_files} ${guide_use_sources}
          ${playground_page} ${CMAKE_SOURCE_DIR}/cmake/pack_zip.py ${TOOLS_VERSION_FILE}
  COMMENT "Packing ${package_zip_name} and its checksum, SHA256SUMS"
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${package_zip})
add_dependencies(windows_package windows_package_page)

set(package_contents ${guide_names} ${changes_names} ${program_names} ${package_file_names} ${guide_use_files}
    playground.html)
