# Files of the shell laid out in the program folder by the build:
# - the informative documents, into _HTML;
# - the program INI, written for a ready local installation (no first-run
#   dialogue) whose work folder is the user's data folder, unless the folder
#   already has one, which is never touched;
# - the empty lock database QV03RED.mdb, unless there is one already.
#
# Included from src/CMakeLists.txt; also run as a script (cmake -P) to write
# the INI at build time.

if(CMAKE_SCRIPT_MODE_FILE)
  # Script mode: -DCARPETA=<program folder>.
  file(GLOB existentes LIST_DIRECTORIES false RELATIVE ${CARPETA} ${CARPETA}/*)
  foreach(f IN LISTS existentes)
    string(TOUPPER "${f}" mayusculas)
    if(mayusculas STREQUAL "QUELT_2003.INI")
      return()
    endif()
  endforeach()
  file(WRITE ${CARPETA}/QUELT_2003.ini
       "[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nCarpetaRed=\r\nCarpetaUsuario=S\r\n")
  return()
endif()

quelt_copiar_en_programa(quelt_documentos_shell ${CMAKE_CURRENT_LIST_DIR}/documentos _HTML/
                         ${CMAKE_CURRENT_LIST_DIR}/documentos/*)

add_custom_target(quelt_ini_programa ALL
  COMMAND ${CMAKE_COMMAND} -DCARPETA=${QUELT_PROGRAM_DIR} -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Checking the program INI")
add_executable(crearbasebloqueos ${CMAKE_CURRENT_LIST_DIR}/herramientas/crearbasebloqueos.cxx)
target_link_libraries(crearbasebloqueos PRIVATE quelt_core)
# A build tool, not part of the program folder.
set_target_properties(crearbasebloqueos PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
add_custom_target(quelt_base_bloqueos ALL
  COMMAND crearbasebloqueos ${QUELT_PROGRAM_DIR}/QV03RED.mdb
  COMMENT "Checking the lock database")

add_dependencies(QUELT_2003 quelt_documentos_shell quelt_ini_programa quelt_base_bloqueos)
