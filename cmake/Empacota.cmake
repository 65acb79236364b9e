# Sarvinel — installing the program as a Linux desktop program, and its Debian package.
#
# The program folder goes whole under lib/sarvinel, as the build assembled it: the program finds
# its data beside its real executable (applicationDirPath follows /proc/self/exe), so the links
# in bin work and the installed folder may be read-only. The menu entry, the icons and the
# AppStream data go where the desktop looks for them.

set(SARVINEL_PASTA_INSTALADA "lib/sarvinel")
set(_linux "${PROJECT_SOURCE_DIR}/packaging/linux")

# Exactly what the build put into the program folder: the two executables and the data list of
# data/CMakeLists.txt. The build-time tool, the local site, the tests and the benchmarks live
# elsewhere in the build folder and are never installed.
install(TARGETS sarvinel sarvinel-cli RUNTIME DESTINATION "${SARVINEL_PASTA_INSTALADA}")
get_target_property(_arquivos sarvinel_dados SARVINEL_ARQUIVOS)
install(FILES ${_arquivos} DESTINATION "${SARVINEL_PASTA_INSTALADA}")

# Relative links, so that the tree works under any prefix (and inside the package).
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/empacota/bin")
foreach(_programa sarvinel sarvinel-cli)
    set(_ligacao "${PROJECT_BINARY_DIR}/empacota/bin/${_programa}")
    file(CREATE_LINK "../${SARVINEL_PASTA_INSTALADA}/${_programa}" "${_ligacao}" SYMBOLIC)
    install(FILES "${_ligacao}" DESTINATION bin)
endforeach()

install(FILES "${_linux}/sarvinel.desktop" DESTINATION share/applications)
install(FILES "${_linux}/io.github.sarvinel.Sarvinel.metainfo.xml" DESTINATION share/metainfo)
# The PNGs are rendered from the SVG by tools/icone/renderiza.sh and kept in the repository.
foreach(_tamanho 16 22 24 32 48 64 128 256)
    install(FILES "${_linux}/icones/${_tamanho}x${_tamanho}/sarvinel.png"
            DESTINATION "share/icons/hicolor/${_tamanho}x${_tamanho}/apps")
endforeach()
install(FILES "${_linux}/icones/sarvinel.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/debian/copyright" DESTINATION share/doc/sarvinel)

# The Debian package: cpack -G DEB (scripts/package.sh builds first). Installing and packing take
# what is built and never start a build: the package test runs beside the others, and builds
# happen only when asked for.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(SARVINEL_MANTENEDOR "Equipe Sarvinel <equipe@sarvinel.invalid>"
    CACHE STRING "Maintainer of the Debian package (name <e-mail>)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sarvinel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Equipe Sarvinel")
set(CPACK_PACKAGE_CONTACT "${SARVINEL_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programa para ler e estudar a Bíblia em português")
# The long description in lines of Debian's width (cpack indents them).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "O Sarvinel reúne a Bíblia completa em português (tradução Bíblia Livre,"
    "CC BY 3.0 BR) e ferramentas de estudo numa só janela: leitura capítulo por"
    "capítulo com títulos de seção e introduções aos livros, anotações e"
    "versículos marcados, pesquisas, minidicionário, pesos e medidas, cronologia,"
    "mapas, temas, profecias, dias comemorativos, caixa de promessas, quiz bíblico"
    "e caça-palavras. Traz também sarvinel-cli, ferramenta de terminal para ler e"
    "pesquisar o texto.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SARVINEL_MANTENEDOR}")
# Debian files Bible texts and dictionaries under "text"; the menu's category (Education) is the
# desktop entry's.
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from the executables (dpkg-shlibdeps); what they cannot show is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts stand in for the Windows fonts the windows are laid out with (same metrics); the
# audio player's streams are decoded by GStreamer's plugins, which Qt Multimedia loads at run time,
# and fetched through GLib's network layer, which reads the desktop's settings schemas.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, fonts-crosextra-carlito, \
gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, glib-networking, gsettings-desktop-schemas")
# Not needed to run: Qt's dialogs in Portuguese, the toolbar's theme icons (the program draws its
# own otherwise), the other windowing plugins, and xdg-utils for "open in your text editor" and
# the help.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, adwaita-icon-theme, qt6-qpa-plugins, xdg-utils")
# Stripped executables: the debug information of the build is not for users.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/pacote")
include(CPack)
