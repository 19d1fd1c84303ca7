# Installation as a desktop program: the two programs, their menu entries, the icon in the
# hicolor theme, the AppStream metainfo, the man pages (compressed, as Debian has them), the
# pppd example files and the documents. Included once every program target exists.
include(GNUInstallDirs)
install(TARGETS dialtally dialtly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/org.dialtally.Dialtally.desktop
              ${CMAKE_SOURCE_DIR}/resources/desktop/org.dialtally.Dialtally.LogViewer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The viewer is a component of its own, so that a software centre lists it under its own name.
foreach(component org.dialtally.Dialtally org.dialtally.Dialtally.LogViewer)
  configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/${component}.metainfo.xml
                 ${CMAKE_BINARY_DIR}/${component}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${component}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
set(DIALTALLY_MAINTAINER "The Dialtally developers <maintainers@example.org>"
    CACHE STRING "The maintainer the Debian package names")

# Compressed as Debian ships them, without a time stamp so builds are alike.
function(dialtally_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9n -c ${source} > ${output}
                     DEPENDS ${source} COMMENT "Compressing ${source}")
endfunction()
foreach(page dialtally dialtly)
  configure_file(${CMAKE_SOURCE_DIR}/resources/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1
                 @ONLY)
  dialtally_gzip(${CMAKE_BINARY_DIR}/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/changelog ${CMAKE_BINARY_DIR}/changelog
               @ONLY)
dialtally_gzip(${CMAKE_BINARY_DIR}/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_target(install_files ALL DEPENDS ${man_pages} ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/resources/ppp/analog-modem.chat
              ${CMAKE_SOURCE_DIR}/resources/ppp/example-peer
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dialtally/ppp)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A Debian package: cpack -G DEB in the build directory. Its dependencies are computed from the
# programs' shared libraries (dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME dialtally)
set(CPACK_PACKAGE_VENDOR "The Dialtally developers")
set(CPACK_PACKAGE_CONTACT "${DIALTALLY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meter of the time you are on line")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Dialtally meters the time you spend on line, for connections paid by the\n"
       "minute: dial-up, metered mobile or satellite links. Each connection profile\n"
       "keeps its session, today, prime-time and total times and its calls, with\n"
       "warnings, resets, a session log and a log viewer with charts and CSV export.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at the first use rather than linked, so dpkg-shlibdeps does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsodium23")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The event-sound library is opened when the first sound plays rather than linked, so
# dpkg-shlibdeps cannot see it; without it the meter runs but stays silent. Qt's Wayland platform
# is a plugin, found by Qt at run time: a Wayland session with Xwayland does without it, one
# without needs it, and the programs say so when it is missing there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ppp, xdg-utils, libcanberra0, qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_DIALTALLY_OBJCOPY "${CMAKE_OBJCOPY}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/resources/package_sections.cmake")
set(CPACK_GENERATOR DEB)
include(CPack)
