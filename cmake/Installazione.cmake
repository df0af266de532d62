# The installed tree (`cmake --install`, any prefix) and its Debian package (`cpack -G DEB`):
#   bin/                      the two programs and the command-line tools
#   share/provalto/           the edition's data file (AppPaths finds it relative to the programs)
#   lib/provalto/             converter.bin, the importer's PDF-to-text launcher
#   share/applications/       desktop entries of the trainer and of the print wizard (hidden: it needs
#                             a hand-off file from the trainer)
#   share/icons/hicolor/      the programs' icons, SVG and PNG sizes
#   share/metainfo/           AppStream metadata
#   share/mime/packages/      the MIME type of saved tests (*.test)
set(PROVALTO_DIST ${PROJECT_SOURCE_DIR}/dist)
set(PROVALTO_ICONE example.provalto.Provalto example.provalto.Fogliatore)
set(PROVALTO_DIMENSIONI_ICONE 16 24 32 48 64 128 256)

# The metadata with the release written in.
configure_file(${PROVALTO_DIST}/example.provalto.Provalto.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/example.provalto.Provalto.metainfo.xml @ONLY)
set(PROVALTO_METAINFO ${CMAKE_BINARY_DIR}/dist/example.provalto.Provalto.metainfo.xml)
set(PROVALTO_DESKTOP ${PROVALTO_DIST}/example.provalto.Provalto.desktop
                     ${PROVALTO_DIST}/example.provalto.Fogliatore.desktop)
set(PROVALTO_MIME ${PROVALTO_DIST}/example.provalto.Provalto.mime.xml)

if(NOT PROVALTO_GUI)
    return()
endif()

install(FILES ${PROVALTO_DESKTOP} DESTINATION share/applications)
install(FILES ${PROVALTO_METAINFO} DESTINATION share/metainfo)
install(FILES ${PROVALTO_MIME} DESTINATION share/mime/packages RENAME example.provalto.Provalto.xml)

# Icons: the drawings, and PNG sizes rendered from them at build time.
find_program(RSVG_CONVERT rsvg-convert)
set(png_icone)
foreach(icona ${PROVALTO_ICONE})
    install(FILES ${PROVALTO_DIST}/icons/${icona}.svg DESTINATION share/icons/hicolor/scalable/apps)
    if(NOT RSVG_CONVERT)
        continue()
    endif()
    foreach(lato ${PROVALTO_DIMENSIONI_ICONE})
        set(png ${CMAKE_BINARY_DIR}/dist/icons/${lato}x${lato}/${icona}.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/icons/${lato}x${lato}
            COMMAND ${RSVG_CONVERT} -w ${lato} -h ${lato} -o ${png} ${PROVALTO_DIST}/icons/${icona}.svg
            DEPENDS ${PROVALTO_DIST}/icons/${icona}.svg
            VERBATIM)
        list(APPEND png_icone ${png})
        install(FILES ${png} DESTINATION share/icons/hicolor/${lato}x${lato}/apps)
    endforeach()
endforeach()
if(RSVG_CONVERT)
    add_custom_target(provalto_icone ALL DEPENDS ${png_icone})
else()
    message(WARNING "rsvg-convert (librsvg2-bin) not found: only the SVG icons are installed")
endif()

# The Debian package of the installed tree. Its library dependencies come from dpkg-shlibdeps; the
# rest is what the programs start or load at run time: pdftotext for the importer's converter,
# Qt's Italian translations, fonts for the printed documents.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME provalto)
set(CPACK_PACKAGE_VENDOR "Provalto")
set(CPACK_PACKAGE_CONTACT "Provalto <assistenza@provalto.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "allenamento ai quiz di un concorso pubblico")
set(CPACK_PACKAGE_DESCRIPTION "Provalto allena i candidati ai quiz a risposta multipla di un'edizione \
di un concorso pubblico,\ncon la banca ufficiale dei quesiti, le statistiche di ogni quesito e la \
stampa dei test.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.provalto.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "poppler-utils, qt6-translations-l10n, fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")
include(CPack)
