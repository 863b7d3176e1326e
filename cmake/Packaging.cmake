# Installation of the program's files and the two Debian packages built from
# them by CPack. Every destination is relative, so that cmake --install puts
# them under /usr/local and the packages under /usr.
#
# qelinfo-cli (component cli): the command-line program, for servers too;
# it needs the C and C++ runtimes and zlib, nothing of Qt or X:
#   bin/qelinfo                                    the program (batch mode)
#   share/qelinfo/examples/QelAreas.DAT            sample area catalogue
#   share/man/man1/qelinfo.1.gz                    manual page
#   share/doc/qelinfo-cli/{copyright,changelog.gz}
# qelinfo (component gui, with QEL_GUI): the windows, depending on
# qelinfo-cli of the same version and on the Qt libraries:
#   libexec/qelinfo/qelinfo-gui                    the windows' program
#   share/qelinfo/VUZEDUV.IPF                      help library
#   share/applications/qelinfo.desktop             desktop entry
#   share/icons/hicolor/{scalable,NxN}/apps/       icon
#   share/metainfo/<id>.metainfo.xml               AppStream metadata
#   share/doc/qelinfo/{copyright,changelog.gz}
# Each has its lintian overrides in share/lintian/overrides/<package>.

set(QEL_APPSTREAM_ID io.github.qel_net.qelinfo)
set(QEL_ICON_SIZES 16 24 32 48 64 128 256)
set(QEL_CLI_PACKAGE qelinfo-cli)
set(QEL_GUI_PACKAGE qelinfo)
set(QEL_COMPONENTS cli)
if(QEL_GUI)
  list(APPEND QEL_COMPONENTS gui)
endif()

# A stripped program (cmake --install --strip, and the packages) also loses
# the compiler's notes, as Debian's own stripping does.
function(qel_strip_notes component file)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\")
    endif()" COMPONENT ${component})
endfunction()
qel_strip_notes(cli ${CMAKE_INSTALL_BINDIR}/qelinfo)

# The release date in the form Debian changelogs use.
execute_process(COMMAND date -u -R -d "${QEL_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE QEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(dist ${PROJECT_BINARY_DIR}/dist)
configure_file(man/qelinfo.1.in ${dist}/qelinfo.1 @ONLY)
configure_file(dist/changelog.in ${dist}/changelog @ONLY)
configure_file(dist/copyright.in ${dist}/copyright @ONLY)

# Manual page and changelog gzip'd as Debian wants them: best compression, no
# name or time stamp inside, so that the same sources give the same bytes.
set(generated)
foreach(file qelinfo.1 changelog)
  add_custom_command(OUTPUT ${dist}/${file}.gz
                     COMMAND gzip -9 -n -c ${dist}/${file} > ${dist}/${file}.gz
                     DEPENDS ${dist}/${file} VERBATIM)
  list(APPEND generated ${dist}/${file}.gz)
endforeach()

install(FILES examples/QelAreas.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/qelinfo/examples
        COMPONENT cli)
install(FILES ${dist}/qelinfo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES dist/lintian-overrides-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${QEL_CLI_PACKAGE} COMPONENT cli)

# Each package has its copyright file and changelog in its own directory.
set(QEL_DOC_DIRS cli ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QEL_CLI_PACKAGE})
if(QEL_GUI)
  list(APPEND QEL_DOC_DIRS gui ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QEL_GUI_PACKAGE})
endif()
while(QEL_DOC_DIRS)
  list(POP_FRONT QEL_DOC_DIRS component dir)
  install(FILES ${dist}/copyright ${dist}/changelog.gz DESTINATION ${dir} COMPONENT ${component})
endwhile()

if(QEL_GUI)
  qel_strip_notes(gui ${QEL_GUI_DIR}/qelinfo-gui)
  configure_file(dist/qelinfo.metainfo.xml.in ${dist}/${QEL_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME ${QEL_GUI_PACKAGE} COMPONENT gui)
  install(FILES ${PROJECT_BINARY_DIR}/VUZEDUV.IPF DESTINATION ${CMAKE_INSTALL_DATADIR}/qelinfo
          COMPONENT gui)
  install(FILES dist/qelinfo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT gui)
  install(FILES ${dist}/${QEL_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gui)
  install(FILES src/app/resources/icons/qelinfo.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT gui)

  # The icon at fixed sizes, rendered from the one SVG while building.
  find_program(RSVG_CONVERT rsvg-convert)
  if(RSVG_CONVERT)
    set(svg ${PROJECT_SOURCE_DIR}/src/app/resources/icons/qelinfo.svg)
    foreach(size ${QEL_ICON_SIZES})
      set(png ${dist}/icons/${size}x${size}/qelinfo.png)
      add_custom_command(OUTPUT ${png}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}/icons/${size}x${size}
                         COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                         DEPENDS ${svg} VERBATIM)
      list(APPEND generated ${png})
      install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              COMPONENT gui)
    endforeach()
  else()
    message(WARNING "rsvg-convert (package librsvg2-bin) not found: the icon is installed "
                    "as SVG only, without the fixed sizes")
  endif()
endif()
add_custom_target(qelinfo_dist ALL DEPENDS ${generated})

# The Debian packages: <package>_<version>_<arch>.deb, one per component,
# their library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${QEL_COMPONENTS})
set(CPACK_PACKAGE_NAME qelinfo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QEL Info developers")
set(CPACK_PACKAGE_CONTACT ${QEL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Each description is its summary line, the common text and what the
# package holds (no ';' in them: CMake would take it for a list separator).
# CPack would put its one summary before each: given as its own default, it
# leaves the first lines as they are.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME ${QEL_CLI_PACKAGE})
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "${PROJECT_DESCRIPTION} (batch mode)\n${QEL_DESCRIPTION}\n\n"
    "This package holds the command-line program qelinfo with the batch mode,\n"
    "its manual page and a sample area catalogue. It needs no display and no\n"
    "graphics library, for servers and scheduled runs. The program's windows\n"
    "come with the package ${QEL_GUI_PACKAGE}.")
string(JOIN "" CPACK_DEBIAN_CLI_DESCRIPTION ${CPACK_DEBIAN_CLI_DESCRIPTION})
set(CPACK_DEBIAN_GUI_PACKAGE_NAME ${QEL_GUI_PACKAGE})
set(CPACK_DEBIAN_GUI_DESCRIPTION
    "${PROJECT_DESCRIPTION}\n${QEL_DESCRIPTION}\n\n"
    "This package holds the program's windows, which qelinfo opens when it is\n"
    "called without a command, with their help library, desktop entry and icons.\n"
    "The command-line program and the batch mode come with the package\n"
    "${QEL_CLI_PACKAGE}.")
string(JOIN "" CPACK_DEBIAN_GUI_DESCRIPTION ${CPACK_DEBIAN_GUI_DESCRIPTION})
# The windows are started by qelinfo of the same build. The icons are SVG,
# drawn by Qt's SVG plugins, which dpkg-shlibdeps does not see; the dialogs
# are laid out for the Liberation fonts; serving the windows over VNC
# (QT_QPA_PLATFORM=vnc) takes Qt's VNC plugin. The Qt libraries themselves
# are those of the Qt the windows were built with, as dpkg-shlibdeps finds
# them; so are the plugins' packages: Qt 6 has the platform plugins
# beyond X in a package of their own, Qt 5 has them in libqt5gui5, which
# the program links anyway.
if(QEL_GUI AND QEL_QT EQUAL 5)
  set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "${QEL_CLI_PACKAGE} (= ${PROJECT_VERSION}), libqt5svg5")
else()
  set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "${QEL_CLI_PACKAGE} (= ${PROJECT_VERSION}), libqt6svg6")
  set(CPACK_DEBIAN_GUI_PACKAGE_SUGGESTS qt6-qpa-plugins)
endif()
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
