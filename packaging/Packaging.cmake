# What `cmake --install` puts beside the program, and the Debian package
# that CPack makes of it all (script/package).

include(GNUInstallDirs)

set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# The menu entry, the software-centre entry, and the icon in every size it comes in.
install(FILES ${packaging_dir}/${TERVIKA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${TERVIKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${TERVIKA_ICON_SIZES})
  install(FILES ${TERVIKA_ICON_DIR}/tervika-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME tervika.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "tervika maintainers <maintainers@users.noreply.c-seed-cf7d9b68.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animates the construction of a building")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Choose the number of floors and of windows per floor and press Postav! (build):
one piece every 300 ms, the floors rise from the ground, a red roof goes on,
the windows appear row by row, and last the sun comes out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links against, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
