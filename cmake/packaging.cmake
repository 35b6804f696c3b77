# The Debian package: cpack -G DEB in a release build (scripts/package does it all).
#
# Its library dependencies are computed from the program by dpkg-shlibdeps (Debian
# package dpkg-dev), MPFR's included: the program links libmpfr.so.6, which gives
# "libmpfr6 (>= 4.2.0)" without a line here. The font packages cannot be seen in
# the binary, since the window asks for its families by name, and are added by
# hand: the open substitutes that app/font_plan.cpp maps the window's families onto,
# among them Noto Sans CJK SC for the Chinese captions.

set(CALCULATOR_PACKAGE_MAINTAINER "Calculator Dev <dev@calculator.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian looks for the licence of an installed package here.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${CALCULATOR_APP_ID}" RENAME copyright)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${CALCULATOR_APP_ID}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${CALCULATOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scientific calculator with statistics and a notepad")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "math")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A one-window desktop calculator with a Chinese user interface: a calculator\n"
    "panel with trigonometric, hyperbolic, logarithmic and power functions, memory\n"
    "and fixed or scientific result form, a statistics panel and a notepad. It\n"
    "computes in 80-bit extended precision with an expression engine of its own.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Appended to the computed dependencies. Qt SQL's SQLite driver is a plugin, loaded at
# run time, which dpkg-shlibdeps cannot see: named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, fonts-dejavu-core, fonts-noto-core, fonts-inconsolata, fonts-liberation2, qt6-translations-l10n, libqt6sql6-sqlite")

include(CPack)
