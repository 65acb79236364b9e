# Sarvinel — installing the program as a Linux desktop program, and its Debian package.
#
# bin: the program and the terminal tool. lib/sarvinel: the local site, which only systemd starts.
# share/sarvinel: the data that is the same on every machine (texts, pictures, sounds, skins,
# help) and the site's folder; the programs find it from their own folder (PastaPrograma), so any
# prefix works and the installed data may be read-only. The menu entry, the icons, the AppStream
# data, the manual pages, the bash completion and the systemd user units go where the desktop,
# man, bash and systemd look for them.

set(_linux "${PROJECT_SOURCE_DIR}/packaging/linux")
set(_empacota "${PROJECT_BINARY_DIR}/empacota")

# Resolved at start-up, so a library call the loader could not resolve fails at once and not in
# the middle of a session, and the relocation tables are read-only after loading.
foreach(_programa sarvinel sarvinel-cli sarvinel-site)
    target_link_options(${_programa} PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
endforeach()

# Exactly what the build put into the program folder and the site folder: the data lists of
# data/CMakeLists.txt and tools/site/CMakeLists.txt. The build-time tool, the tests and the
# benchmarks are never installed.
install(TARGETS sarvinel sarvinel-cli RUNTIME DESTINATION "${SARVINEL_BIN_INSTALADA}")
install(TARGETS sarvinel-site RUNTIME DESTINATION "${SARVINEL_LIB_INSTALADA}")
get_target_property(_arquivos sarvinel_dados SARVINEL_ARQUIVOS)
install(FILES ${_arquivos} DESTINATION "${SARVINEL_DADOS_INSTALADOS}")
get_target_property(_site sarvinel_site_dados SARVINEL_ARQUIVOS)
get_target_property(_pasta_do_site sarvinel_site_dados SARVINEL_PASTA)
foreach(_arquivo ${_site})
    file(RELATIVE_PATH _relativo "${_pasta_do_site}" "${_arquivo}")
    get_filename_component(_pasta "${SARVINEL_DADOS_INSTALADOS}/site/${_relativo}" DIRECTORY)
    install(FILES "${_arquivo}" DESTINATION "${_pasta}")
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

# Compressed as Debian keeps them (-n: no name or time inside, so the same source gives the same
# bytes): the manual pages and the changelog. The bash completion carries the book table's names.
file(MAKE_DIRECTORY "${_empacota}")
set(_gerados "")
foreach(_par "packaging/man/sarvinel.1;sarvinel.1.gz" "packaging/man/sarvinel-cli.1;sarvinel-cli.1.gz"
              "packaging/debian/changelog;changelog.Debian.gz")
    list(GET _par 0 _origem)
    list(GET _par 1 _destino)
    add_custom_command(OUTPUT "${_empacota}/${_destino}"
        COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh "${PROJECT_SOURCE_DIR}/${_origem}" "${_empacota}/${_destino}"
        DEPENDS "${PROJECT_SOURCE_DIR}/${_origem}" VERBATIM)
    list(APPEND _gerados "${_empacota}/${_destino}")
endforeach()
add_custom_command(OUTPUT "${_empacota}/sarvinel-cli"
    COMMAND sarvinel-datatool completar "${_linux}/sarvinel-cli.bash-completion.in" "${_empacota}/sarvinel-cli"
    DEPENDS sarvinel-datatool "${_linux}/sarvinel-cli.bash-completion.in"
    COMMENT "Gerando a completação do bash de sarvinel-cli" VERBATIM)
list(APPEND _gerados "${_empacota}/sarvinel-cli")
add_custom_target(sarvinel_empacota ALL DEPENDS ${_gerados})
install(FILES "${_empacota}/sarvinel.1.gz" "${_empacota}/sarvinel-cli.1.gz" DESTINATION share/man/man1)
install(FILES "${_empacota}/changelog.Debian.gz" DESTINATION share/doc/sarvinel)
install(FILES "${_empacota}/sarvinel-cli" DESTINATION share/bash-completion/completions)

# The local site as a systemd user service started by its socket on the first connection, enabled
# for every user by the link in sockets.target.wants (no maintainer scripts to run). The service
# names the site by its full path, known only when installing (cpack installs under /usr).
set(_systemd "lib/systemd/user")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/systemd/sarvinel-site.socket" DESTINATION "${_systemd}")
install(CODE "set(_modelo \"${PROJECT_SOURCE_DIR}/packaging/systemd/sarvinel-site.service.in\")
    set(_programa \"${SARVINEL_LIB_INSTALADA}/sarvinel-site\")
    set(_pasta \"${_systemd}\")")
install(CODE [[
    set(SARVINEL_SITE "${CMAKE_INSTALL_PREFIX}/${_programa}")
    set(_destino "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_pasta}")
    message(STATUS "Installing: ${_destino}/sarvinel-site.service")
    configure_file("${_modelo}" "${_destino}/sarvinel-site.service" @ONLY)
    file(MAKE_DIRECTORY "${_destino}/sockets.target.wants")
    file(CREATE_LINK "../sarvinel-site.socket" "${_destino}/sockets.target.wants/sarvinel-site.socket" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_destino}/sarvinel-site.service"
                                             "${_destino}/sockets.target.wants/sarvinel-site.socket")
]])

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
    "pesquisar o texto, e o site local do programa (sarvinel-site), que o systemd"
    "do usuário inicia sozinho na primeira conexão a 127.0.0.1:8765: o áudio da"
    "Bíblia (“Ouvir”), os vídeos e as páginas de suporte funcionam sem abrir um"
    "terminal.")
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
