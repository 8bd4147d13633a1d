# The Debian package: `cpack -G DEB` in the release build (scripts/package) wraps whatever the install
# rules of the programs put in place into mirta7_<version>_amd64.deb.

# What the package holds, so that packing builds the programs alone, not the tests and benchmarks:
# `cmake --build --preset release --target mirta7-programs`, then cpack (which then builds nothing).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(mirta7-programs)
foreach(program IN ITEMS mirta7 yomitori mirta7-mkdict)
  if(TARGET ${program})
    add_dependencies(mirta7-programs ${program})
  endif()
endforeach()

set(CPACK_PACKAGE_NAME mirta7)
set(CPACK_PACKAGE_VENDOR "The mirta7 developers")
set(MIRTA7_MAINTAINER "The mirta7 developers <mirta7@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${MIRTA7_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "talking Esperanto-Japanese dictionary for ear and keyboard")
set(CPACK_PACKAGE_DESCRIPTION
    "mirta7 looks up Esperanto words, wildcard patterns and Japanese words in an
Esperanto-Japanese dictionary file and reads the results aloud with
espeak-ng: the Esperanto headword with the Esperanto voice, the Japanese
gloss transcribed so that the same voice pronounces it. It is made to be
used by ear and keyboard alone: every control has an access key, and
function keys read the results line by line or headword by headword.

The package holds the window (mirta7), the console converter that turns
the kanji of Shift-JIS text into kana readings through MeCab (yomitori)
and a sample dictionary.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries the binaries link come from dpkg-shlibdeps; the rest is what is run, loaded or read at run
# time: the speech engine, a UTF-8 MeCab dictionary, a font with kanji, and Qt's plugins for the window
# (the X11/Wayland platform and the SVG window icon).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(run_time_depends
    espeak-ng
    "mecab-ipadic-utf8 | mecab-naist-jdic"
    "fonts-ipafont-gothic | fonts-noto-cjk"
    qt6-qpa-plugins
    libqt6svg6)
list(JOIN run_time_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
if(TARGET mirta7-mkdict)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "
mirta7-mkdict builds a full dictionary on your machine from Debian's free
dictionaries.")
  # The English route of mirta7-mkdict; the French route and Apertium's pairs confirm its glosses.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dict-freedict-epo-eng, edict, dict-freedict-eng-jpn")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS
      "dict-freedict-fra-jpn, dict-freedict-jpn-fra, apertium-eo-en, apertium-eo-fr, lttoolbox")
endif()

# Debian's own files (copyright, changelog) and the compression of the manual pages are done on the
# staged tree, so a plain `cmake --install` stays as it is.
set(CPACK_MIRTA7_DEBIAN_DIR "${CMAKE_CURRENT_LIST_DIR}/debian")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianStage.cmake")

include(CPack)
