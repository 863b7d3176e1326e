# Installation of the program's files and the Debian package built from them
# by CPack. Every destination is relative, so that cmake --install puts them
# under /usr/local and the package under /usr:
#   bin/qelinfo                                    the program
#   share/qelinfo/VUZEDUV.IPF                      help library
#   share/qelinfo/examples/QelAreas.DAT            sample area catalogue
#   share/applications/qelinfo.desktop             desktop entry
#   share/icons/hicolor/{scalable,NxN}/apps/       icon
#   share/metainfo/<id>.metainfo.xml               AppStream metadata
#   share/man/man1/qelinfo.1.gz                    manual page
#   share/doc/qelinfo/{copyright,changelog.gz}

set(QEL_APPSTREAM_ID io.github.qel_net.qelinfo)
set(QEL_ICON_SIZES 16 24 32 48 64 128 256)

# A stripped program (cmake --install --strip, and the package) also loses the
# compiler's notes, as Debian's own stripping does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/qelinfo\")
  endif()")
install(FILES dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME qelinfo)
install(FILES ${PROJECT_BINARY_DIR}/VUZEDUV.IPF DESTINATION ${CMAKE_INSTALL_DATADIR}/qelinfo)
install(FILES examples/QelAreas.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/qelinfo/examples)
install(FILES dist/qelinfo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/app/resources/icons/qelinfo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The release date in the form Debian changelogs use.
execute_process(COMMAND date -u -R -d "${QEL_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE QEL_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(dist ${PROJECT_BINARY_DIR}/dist)
configure_file(dist/qelinfo.metainfo.xml.in ${dist}/${QEL_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(man/qelinfo.1.in ${dist}/qelinfo.1 @ONLY)
configure_file(dist/changelog.in ${dist}/changelog @ONLY)
configure_file(dist/copyright.in ${dist}/copyright @ONLY)
install(FILES ${dist}/${QEL_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual page and changelog gzip'd as Debian wants them: best compression, no
# name or time stamp inside, so that the same sources give the same bytes.
set(generated)
foreach(file qelinfo.1 changelog)
  add_custom_command(OUTPUT ${dist}/${file}.gz
                     COMMAND gzip -9 -n -c ${dist}/${file} > ${dist}/${file}.gz
                     DEPENDS ${dist}/${file} VERBATIM)
  list(APPEND generated ${dist}/${file}.gz)
endforeach()
install(FILES ${dist}/qelinfo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (package librsvg2-bin) not found: the icon is installed "
                  "as SVG only, without the fixed sizes")
endif()
add_custom_target(qelinfo_dist ALL DEPENDS ${generated})

# The Debian package: qelinfo_<version>_<arch>.deb, its library dependencies
# found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qelinfo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QEL Info developers")
set(CPACK_PACKAGE_CONTACT ${QEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION ${QEL_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QEL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icons are SVG, drawn by Qt's SVG plugins, which dpkg-shlibdeps does not
# see; the dialogs are laid out for the Liberation fonts; serving the windows
# over VNC (QT_QPA_PLATFORM=vnc) takes Qt's VNC plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
