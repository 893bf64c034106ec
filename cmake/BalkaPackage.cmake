# The Debian package of the program (scripts/dev.sh package): what `cmake --install` puts in place, under
# /usr. dpkg-shlibdeps finds the libraries the programs link; what Qt and the pictures load at run time
# is named by hand: the platform plugins (balka-cli draws its formula pictures on "offscreen") and the
# fonts that stand in for Times New Roman in the formulas.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME balka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Balka developers <balka@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "checks timber I-beams by the Russian building codes")
# The extended description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Balka checks prefabricated timber I-beams (flanges of sawn timber or
LVL, a web of OSB-3) by SP 64.13330.2011 and SP 20.13330.2011: a continuous
beam of one to three spans, horizontal or inclined, under a permanent and a
live load. It writes a calculation report in HTML with every formula
typeset, and checks every section of a catalogue at once.

The package holds the window program balka, the command-line program
balka-cli, and the same program as one web page, balka.html, to be opened
in a browser on any system.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
