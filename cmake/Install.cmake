# `cmake --install` in the usual Linux layout: the programs in bin/, the
# sample selections in share/cadtools/samples/, the README in English and in
# Japanese with their pictures in share/doc/CadTools/. Included once every
# program is known.
include(GNUInstallDirs)
get_property(programs GLOBAL PROPERTY TOOL_PROGRAMS)
install(TARGETS ${programs} cadpreview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The script that draws the sample menu's pictures is for the repository only.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cadtools/samples
        PATTERN draw_pictures.sh EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/README.ja.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
