# The Windows build's resources and installer. Included at the end of the
# top-level CMakeLists.txt when building for Windows.
#   zentrola.exe      icon, program-file icon, version information, manifest
#   zentrola-cli.exe  icon, version information
#   target "installer": zentrola-setup-<version>.exe (makensis)
set(ZENTROLA_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
enable_language(RC)
# Debian's wx3.2-i18n: the same toolkit version's catalogue, carried in the editor.
set(ZENTROLA_WX_SPANISH_CATALOGUE /usr/share/locale/es/LC_MESSAGES/wxstd-3.2.mo)
if(NOT EXISTS ${ZENTROLA_WX_SPANISH_CATALOGUE})
  message(FATAL_ERROR "${ZENTROLA_WX_SPANISH_CATALOGUE} is missing: install wx3.2-i18n (scripts/install-deps.sh windows)")
endif()

function(zentrola_windows_resources target file_name description)
  set(ZENTROLA_FILE_NAME ${file_name})
  set(ZENTROLA_FILE_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${ZENTROLA_WINDOWS_DIR}/zentrola.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
    OBJECT_DEPENDS "${ZENTROLA_WX_SPANISH_CATALOGUE};${ZENTROLA_WINDOWS_DIR}/zentrola.ico;${ZENTROLA_WINDOWS_DIR}/zentrola-document.ico;${ZENTROLA_WINDOWS_DIR}/zentrola.manifest")
endfunction()

if(TARGET zentrola)
  zentrola_windows_resources(zentrola zentrola.exe "Zentrola, editor de programas del controlador QMT")
  set_target_properties(zentrola PROPERTIES WIN32_EXECUTABLE ON)
  # The manifest, and wx/msw/wx.rc with the toolkit's own resources.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/zentrola.rc TARGET_DIRECTORY zentrola PROPERTIES
    COMPILE_DEFINITIONS ZENTROLA_EDITOR)
endif()
if(TARGET zentrola-cli)
  zentrola_windows_resources(zentrola-cli zentrola-cli.exe "Zentrola, herramienta de consola")
endif()

find_program(ZENTROLA_MAKENSIS makensis)
if(ZENTROLA_MAKENSIS AND TARGET zentrola AND TARGET zentrola-cli)
  set(ZENTROLA_SETUP ${CMAKE_BINARY_DIR}/zentrola-setup-${PROJECT_VERSION}.exe)
  add_custom_command(
    OUTPUT ${ZENTROLA_SETUP}
    COMMAND ${ZENTROLA_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION}
            -DBUILD_DIR=$<TARGET_FILE_DIR:zentrola> -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DOUTFILE=${ZENTROLA_SETUP} ${ZENTROLA_WINDOWS_DIR}/zentrola.nsi
    DEPENDS zentrola zentrola-cli ${ZENTROLA_WINDOWS_DIR}/zentrola.nsi ${CMAKE_SOURCE_DIR}/docs/Zentrola.pdf
    COMMENT "Building the installer zentrola-setup-${PROJECT_VERSION}.exe"
    VERBATIM)
  add_custom_target(installer ALL DEPENDS ${ZENTROLA_SETUP})
endif()
