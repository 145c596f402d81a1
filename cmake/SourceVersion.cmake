# The suite's version and the time of its sources, from one place: what
# every program, the page, the guides and the zip carry.
#
# TOOLS_VERSION: the tag of the commit built when it has one named v<version>
# (v1.1 gives 1.1), else the version in project() with the commit
# (1.1+g1234abc), else, outside git, the version in project() alone.
# -DTOOLS_VERSION=... sets it for sources without their git history.
# TOOLS_VERSION_MAJOR, TOOLS_VERSION_MINOR: its first two numbers, which the
# version resources hold as numbers.
# TOOLS_SOURCE_DATE_EPOCH: the time the files built carry (the zip's
# entries), in seconds since 1970: SOURCE_DATE_EPOCH from the environment
# when set, else the time of the commit, else 1980-01-01, the first a zip
# can hold. Never the time of the build, so two builds of one commit give the
# same bytes.
#
# TOOLS_VERSION_FILE: a file of the build holding both, rewritten only when
# one changes: what a made file that takes them depends on (a changed
# command line alone remakes nothing).
#
# A new commit or a checkout reconfigures the build, so its version follows.
find_package(Git QUIET)
set(source_git_found FALSE)
# The sources' own repository only: sources unpacked inside another one
# are sources outside git.
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel --short=7 HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE source_git OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE source_git_result)
  string(REPLACE "\n" ";" source_git "${source_git}")
  list(LENGTH source_git source_git_lines)
  if(source_git_result EQUAL 0 AND source_git_lines EQUAL 2)
    list(GET source_git 0 source_top)
    list(GET source_git 1 source_commit)
    file(REAL_PATH ${source_top} source_top)
    file(REAL_PATH ${CMAKE_SOURCE_DIR} source_dir)
    if(source_top STREQUAL source_dir)
      set(source_git_found TRUE)
    endif()
  endif()
endif()

if(source_git_found)
  # The files git changes when HEAD moves (a commit, a checkout, a tag does
  # not move it: a new tag takes a reconfigure).
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --git-path HEAD --git-path logs/HEAD
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE head_files OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" head_files "${head_files}")
  foreach(head_file IN LISTS head_files)
    get_filename_component(head_file ${head_file} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
    if(EXISTS ${head_file})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_file})
    endif()
  endforeach()
endif()

if(NOT DEFINED TOOLS_VERSION)
  set(TOOLS_VERSION ${PROJECT_VERSION})
  if(source_git_found)
    execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --exact-match --match "v[0-9]*" HEAD
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE source_tag
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE source_tag_result)
    if(source_tag_result EQUAL 0)
      string(SUBSTRING ${source_tag} 1 -1 TOOLS_VERSION)
    else()
      set(TOOLS_VERSION ${PROJECT_VERSION}+g${source_commit})
    endif()
  endif()
endif()
if(NOT TOOLS_VERSION MATCHES "^([0-9]+)\\.([0-9]+)")
  message(FATAL_ERROR "The version \"${TOOLS_VERSION}\" does not begin with two numbers, as 1.1 or 1.1+g1234abc")
endif()
set(TOOLS_VERSION_MAJOR ${CMAKE_MATCH_1})
set(TOOLS_VERSION_MINOR ${CMAKE_MATCH_2})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TOOLS_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
elseif(source_git_found)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE TOOLS_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
else()
  set(TOOLS_SOURCE_DATE_EPOCH 315532800)
endif()
if(NOT TOOLS_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH \"${TOOLS_SOURCE_DATE_EPOCH}\" is no number of seconds")
endif()
set(TOOLS_VERSION_FILE ${CMAKE_BINARY_DIR}/tools_version.txt)
file(CONFIGURE OUTPUT ${TOOLS_VERSION_FILE} CONTENT "${TOOLS_VERSION}\n${TOOLS_SOURCE_DATE_EPOCH}\n")
message(STATUS "CadTools version ${TOOLS_VERSION}, sources of ${TOOLS_SOURCE_DATE_EPOCH} (seconds since 1970)")
