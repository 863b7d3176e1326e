# The Windows build's artifact (cmake --build build-win --target zip):
# qelinfo-win64.zip with qelinfo.exe (stripped), the manual page as plain text and the
# copyright, both with CR LF line ends for Notepad. The manual is rendered by
# this machine's man (man-db), as the Debian package's is.
set(dist ${PROJECT_BINARY_DIR}/dist)
configure_file(man/qelinfo.1.in ${dist}/qelinfo.1 @ONLY)
configure_file(dist/copyright.in ${dist}/copyright @ONLY)
set(QEL_WIN_ZIP ${PROJECT_BINARY_DIR}/qelinfo-win64.zip)
set(stage ${PROJECT_BINARY_DIR}/zip/qelinfo)
add_custom_command(OUTPUT ${QEL_WIN_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:qelinfo> ${stage}/qelinfo.exe
  COMMAND ${CMAKE_STRIP} ${stage}/qelinfo.exe
  COMMAND sh -c "MANWIDTH=80 LC_ALL=C.UTF-8 man -l '${dist}/qelinfo.1' | col -bx | sed 's/$/\\r/' > '${stage}/qelinfo.txt'"
  COMMAND sh -c "sed 's/$/\\r/' '${dist}/copyright' > '${stage}/copyright.txt'"
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip
          ${CMAKE_COMMAND} -E tar cf ${QEL_WIN_ZIP} --format=zip qelinfo
  DEPENDS qelinfo ${dist}/qelinfo.1 ${dist}/copyright
  VERBATIM)
add_custom_target(zip DEPENDS ${QEL_WIN_ZIP})
