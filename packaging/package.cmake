# The Debian package (cmake --build build --target package, or make package):
# everything the install rules lay out, under /usr.

set(ORVANE_PACKAGE_MAINTAINER "Orvane developers <orvane@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam invigilation arranging: editor, presentation and drawing")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvane arranges the invigilation of school examinations, with two cooperating
schools providing one teacher each for every invigilator group.

rosterpad (编辑端) prepares the invigilation file (*.jk): exam rooms, backup
rooms, schools and the table of invigilator groups, with sorting, shuffling
and random opposite-sex pairing, and exports as text, CSV or a web page.

hallshow (放映端) plays the slide show of the pre-exam meeting and performs
the public random drawing of the exam rooms on a 1024x768 projector screen.

orvane is the command-line tool for the same files.")

# Install with DESTDIR so that the font alias link lands in /etc.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVANE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Libraries the programs link come from dpkg-shlibdeps where it exists; the
# rest are loaded at run time: Qt's platform and media plugins, GStreamer's
# MP3 decoding and audio output, the CJK fonts and the alias file's reader,
# and Qt's Chinese texts for its buttons and dialogs.
set(runtime_depends)
# Every program hashes the roster with OpenSSL's libcrypto (named even where
# dpkg-shlibdeps finds it too).
list(APPEND runtime_depends libssl3)
if(TARGET rosterpad OR TARGET hallshow)
    list(APPEND runtime_depends qt6-qpa-plugins qt6-translations-l10n fontconfig fonts-noto-cjk)
endif()
if(TARGET hallshow)
    list(APPEND runtime_depends libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good)
endif()
find_program(ORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVANE_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    # Without dpkg-shlibdeps: the libraries by name (their Debian 12 names).
    string(REGEX MATCH "^[0-9]+" icu_major "${ICU_VERSION}")
    list(APPEND runtime_depends libicu${icu_major} libstdc++6)
    if(TARGET rosterpad OR TARGET hallshow)
        list(APPEND runtime_depends libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6)
    endif()
endif()
list(JOIN runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Opening files and folders, Wayland sessions, more audio formats, and the
# triggers that refresh the menu, icon and MIME caches.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, qt6-wayland, gstreamer1.0-libav, shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
