# The Debian package of the Linux build: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zorvane developers <zorvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-yuan purchase lottery simulator")
# Debian wants the long description in lines under 80 columns; CPack indents them.
set(CPACK_PACKAGE_DESCRIPTION [=[
Zorvane simulates one-yuan purchase lotteries: N person-times at one yuan
each, bought M at a time, one number wins. Its window shows the winning
number, the money spent and a log of the batches.
The odds companion tells how many batches and how much money automatic
buying takes to win, beside a fair draw.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so shlibdeps cannot see them; the window's Chinese
# texts want one of the two fonts it names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, fonts-arphic-uming")

include(CPack)
