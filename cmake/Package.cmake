# The Debian package: `cpack -G DEB` in a build folder packs what `cmake --install`
# installs, under the configured prefix. Configure the package's build with
# -DCMAKE_INSTALL_PREFIX=/usr: the user unit and the camera set-up's trusted
# helper name their installed paths at configure time.
set(QV_PACKAGE_MAINTAINER "Quorvane developers" CACHE STRING
    "Maintainer named in the Debian package")
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Present your screen and camera live")
set(CPACK_PACKAGE_DESCRIPTION
    "A studio for one presenter: the shared screen and a camera picture composed live\n\
into scenes, recorded as takes, sent to a virtual camera and streamed over RTMP.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs without their debug information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The libraries the programs link, each named by the package that holds it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program starts or reads without linking it: the image readers of
# backdrops and overlays, xdg-open for folders and web pages; the speech model,
# Qt's own texts and the scripts' fonts of the translated interfaces; the virtual
# camera's approval tool and loopback module.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "pocketsphinx-en-us, qt6-translations-l10n, fonts-dejavu-core, fonts-noto-cjk, fonts-lohit-deva, pkexec")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "v4l2loopback-dkms")
set(CPACK_GENERATOR DEB)
include(CPack)
