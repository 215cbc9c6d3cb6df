# Debian packages from the install rules: `cpack -G DEB` in a build folder. Each install component
# is its own package; their dependencies are read off the shared libraries the executables link
# (dpkg-shlibdeps), so no hand-kept list can drift from the build.
set(CPACK_PACKAGE_NAME skatepark)
set(CPACK_PACKAGE_VENDOR "Fernix")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual skateboarding trick game")
set(CPACK_PACKAGE_CONTACT "Fernix games team <games@fernix.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game webservice)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME skatepark)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_COMPONENT_GAME_DESCRIPTION
  "A board rides a half-pipe; near each lip the arrows of a trick appear and the player swipes\n them. Coins unlock boards and parks.")

set(CPACK_DEBIAN_WEBSERVICE_PACKAGE_NAME fernix-webservice)
set(CPACK_DEBIAN_WEBSERVICE_PACKAGE_SECTION net)
set(CPACK_COMPONENT_WEBSERVICE_DESCRIPTION
  "The game's own web service: connections, pings, ad views, remote events and ad settings\n over SQLite or PostgreSQL, run by systemd as its own unprivileged user.")
set(debian ${CMAKE_SOURCE_DIR}/apps/webservice/deploy/debian)
set(CPACK_DEBIAN_WEBSERVICE_PACKAGE_CONTROL_EXTRA ${debian}/postinst ${debian}/prerm ${debian}/postrm ${debian}/conffiles)
set(CPACK_DEBIAN_WEBSERVICE_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
