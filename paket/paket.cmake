# Das Debian-Paket "vq" (make deb) mit CPack: was "cmake --install" einrichtet
# (die Programme aus programme/, die Daten, die Handbuchseiten, die
# Vervollständigung), dazu copyright und changelog unter share/doc/vq.
# Die Abhängigkeiten findet dpkg-shlibdeps, die Version ist die des Projekts.
if(VQ_PAKET)
  set(VQ_VERSION ${PROJECT_VERSION})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/paket/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/paket/changelog.gz
                     COMMAND gzip -9nkf changelog
                     DEPENDS ${PROJECT_BINARY_DIR}/paket/changelog WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/paket)
  add_custom_target(vq-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/paket/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/paket/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vq)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vq)
endif()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vq)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Die Entwickler von VQ <vq@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Projektplanung mit Netzplan und Balkenplan im Textterminal")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VQ plant Projekte als Netzplan: Aktivitäten mit Dauer in Arbeitstagen,
ihre Vorgänger, der kritische Weg, die Termin-Liste und der Balkenplan,
auf Arbeitstage-Kalendern mit den Feiertagen der deutschen Bundesländer,
Österreichs, der Schweiz und Luxemburgs. Alles in deutscher Sprache, im
Textterminal mit 80 x 25 Zeichen.
.
Das Paket enthält den Planer vq-plan, das Kalenderprogramm vq-kal, den
Querdruck vq-quer, das Verzeichnisprogramm vq-verz und vq-arbeitsbereich,
das einen Arbeitsbereich mit Beispielprojekt einrichtet.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/paket)
include(CPack)
