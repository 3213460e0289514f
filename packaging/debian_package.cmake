# `cpack -G DEB` in a build folder gives dezozi_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME dezozi)
set(CPACK_PACKAGE_VENDOR "Voren")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration of ZV-1, ZV-2 and ZV-4 radio controllers")
set(CPACK_PACKAGE_DESCRIPTION
  "DEzozi reads and writes the configuration and the list of remotes of ZV radio
controllers over an RS-232 line, polls their status, learns new remotes and keeps
projects in encrypted files. zvctl does the same from scripts; dezozi-sim emulates a
controller on a pseudo-terminal.
.
Serial ports belong to the group dialout. A user who is not a member cannot open
them: join it with the command sudo adduser USER dialout (USER being the login
name) and log in again.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "DEzozi developers <dezozi@voren.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Library dependencies come from the programs themselves; Qt's window system plugins and
# the program's font are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-crosextra-carlito, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
