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

# The files the installer puts in ejemplos and biblioteca, one by one, so that
# the uninstaller removes exactly those and never a file of the user's.
function(zentrola_listed_files nsh)
  file(GLOB examples RELATIVE ${CMAKE_SOURCE_DIR}/examples ${CMAKE_SOURCE_DIR}/examples/*.zolp)
  file(GLOB_RECURSE library RELATIVE ${CMAKE_SOURCE_DIR}/library/starter ${CMAKE_SOURCE_DIR}/library/starter/*)
  list(SORT examples)
  list(SORT library)
  set(install "!macro InstallListedFiles\n  SetOutPath \"$INSTDIR\\ejemplos\"\n")
  set(uninstall "!macro UninstallListedFiles\n")
  foreach(example IN LISTS examples)
    string(APPEND install "  File \"\${SOURCE_DIR}/examples/${example}\"\n"
                          "  SetFileAttributes \"$INSTDIR\\ejemplos\\${example}\" READONLY\n")
    string(APPEND uninstall "  SetFileAttributes \"$INSTDIR\\ejemplos\\${example}\" NORMAL\n"
                            "  Delete \"$INSTDIR\\ejemplos\\${example}\"\n")
  endforeach()
  string(APPEND uninstall "  RMDir \"$INSTDIR\\ejemplos\"\n")
  set(folders "")
  foreach(entry IN LISTS library)
    get_filename_component(folder "${entry}" DIRECTORY)
    string(REPLACE "/" "\\" windows_entry "${entry}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND install "  SetOutPath \"$INSTDIR\\biblioteca\\${windows_folder}\"\n"
                          "  File \"\${SOURCE_DIR}/library/starter/${entry}\"\n")
    string(APPEND uninstall "  Delete \"$INSTDIR\\biblioteca\\${windows_entry}\"\n")
    while(folder)
      list(APPEND folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  list(REVERSE folders) # the deepest folders first: each is empty by then
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall "  RMDir \"$INSTDIR\\biblioteca\\${windows_folder}\"\n")
  endforeach()
  string(APPEND uninstall "  RMDir \"$INSTDIR\\biblioteca\"\n!macroend\n")
  string(APPEND install "  SetOutPath \"$INSTDIR\"\n!macroend\n")
  file(WRITE ${nsh} "; Written by the build from examples/ and library/starter/.\n${install}${uninstall}")
endfunction()

# The installer's pictures, drawn from the program's icon.
function(zentrola_installer_pictures header welcome)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_custom_command(
    OUTPUT ${header} ${welcome}
    COMMAND Python3::Interpreter ${ZENTROLA_WINDOWS_DIR}/make-installer-pictures.py
            ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor/128x128/apps/zentrola.png ${header} ${welcome}
    DEPENDS ${ZENTROLA_WINDOWS_DIR}/make-installer-pictures.py ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor/128x128/apps/zentrola.png
    VERBATIM)
endfunction()

find_program(ZENTROLA_MAKENSIS makensis)
if(ZENTROLA_MAKENSIS AND TARGET zentrola AND TARGET zentrola-cli)
  set(ZENTROLA_SETUP ${CMAKE_BINARY_DIR}/zentrola-setup-${PROJECT_VERSION}.exe)
  set(ZENTROLA_LISTED_FILES ${CMAKE_BINARY_DIR}/zentrola-files.nsh)
  zentrola_listed_files(${ZENTROLA_LISTED_FILES})
  set(ZENTROLA_HEADER_BMP ${CMAKE_BINARY_DIR}/zentrola-header.bmp)
  set(ZENTROLA_WELCOME_BMP ${CMAKE_BINARY_DIR}/zentrola-welcome.bmp)
  zentrola_installer_pictures(${ZENTROLA_HEADER_BMP} ${ZENTROLA_WELCOME_BMP})
  add_custom_command(
    OUTPUT ${ZENTROLA_SETUP}
    COMMAND ${ZENTROLA_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
            -DBUILD_DIR=$<TARGET_FILE_DIR:zentrola> -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
            -DLISTED_FILES=${ZENTROLA_LISTED_FILES} -DHEADER_BMP=${ZENTROLA_HEADER_BMP}
            -DWELCOME_BMP=${ZENTROLA_WELCOME_BMP}
            -DOUTFILE=${ZENTROLA_SETUP} ${ZENTROLA_WINDOWS_DIR}/zentrola.nsi
    DEPENDS zentrola zentrola-cli ${ZENTROLA_WINDOWS_DIR}/zentrola.nsi ${CMAKE_SOURCE_DIR}/docs/Zentrola-Windows.pdf
            ${ZENTROLA_LISTED_FILES} ${ZENTROLA_HEADER_BMP} ${ZENTROLA_WELCOME_BMP}
    COMMENT "Building the installer zentrola-setup-${PROJECT_VERSION}.exe"
    VERBATIM)
  add_custom_target(installer ALL DEPENDS ${ZENTROLA_SETUP})
endif()
