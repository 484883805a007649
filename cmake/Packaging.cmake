# What an install holds beside the programs and their desktop files (src/app): the manual
# pages and the bash completion of `ornell`; and the Debian package of it all, made by
# `cpack -G DEB` in the build folder.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake)

ornell_man_page(ornell "the photo engine of Ornell Photo on the command line")
if(TARGET ornell-photo)
    ornell_man_page(ornell-photo "photo editor and photo collage maker")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/assets/completion/ornell.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME ornell)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ornell-photo)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "Quorvel Ornell Photo team <ornell-photo@quorvel.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "photo editor, photo collage maker and batch photo tool")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ornell Photo opens a photograph, improves or stylises it with a gallery of one-click "
    "filters and colour adjustments, crops, turns, resizes, decorates and frames it; a second "
    "window arranges many pictures into a collage.\n\n"
    "The command ornell runs the same engine without a window: every filter, the picture "
    "operations and pattern collages, over many files at once.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quorvel.com/ornell-photo/")
# The libraries the programs link come from dpkg-shlibdeps; Qt's image plugins are loaded at
# run time (TIFF, WebP and the like), so no link names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
set(CPACK_STRIP_FILES ON)
include(CPack)
