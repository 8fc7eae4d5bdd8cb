# The file layouts of the output roads (definitions/formatos/), copied into
# the program folder under their own relative paths
# (MODIMP/_TAB/F_ENT_200.TXT, MODIMP/_TAB/F_LOG_200.TXT).
set(_formatos_salida)
set(_carpeta_formatos ${CMAKE_SOURCE_DIR}/definitions/formatos)
file(GLOB_RECURSE _fuentes_formatos CONFIGURE_DEPENDS ${_carpeta_formatos}/*.TXT)
foreach(origen IN LISTS _fuentes_formatos)
  file(RELATIVE_PATH relativo ${_carpeta_formatos} ${origen})
  set(destino ${QUELT_PROGRAM_DIR}/${relativo})
  get_filename_component(carpeta ${destino} DIRECTORY)
  add_custom_command(OUTPUT ${destino}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${carpeta}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${origen} ${destino}
    DEPENDS ${origen}
    COMMENT "Copying ${relativo} into the program folder")
  list(APPEND _formatos_salida ${destino})
endforeach()
add_custom_target(quelt_formatos_salida ALL DEPENDS ${_formatos_salida})
add_dependencies(QUELT_2003 quelt_formatos_salida)
