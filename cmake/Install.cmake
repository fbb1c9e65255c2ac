# The game finds everything beside its own file, so it is installed as one folder with a link in bin/.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/skidline)
install(TARGETS skidline skidline_web RUNTIME DESTINATION ${home})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/sounds DESTINATION ${home})

file(RELATIVE_PATH program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/skidline/skidline)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${program} ${PROJECT_BINARY_DIR}/launcher/skidline SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/launcher/ DESTINATION ${CMAKE_INSTALL_BINDIR})
