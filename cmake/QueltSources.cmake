# Source files are picked up by folder so that each area can grow on its own;
# cmake/QueltLayers.cmake says which layer a folder belongs to.
include(${CMAKE_CURRENT_LIST_DIR}/QueltLayers.cmake)

# Sets quelt_fuentes_<layer> in the caller's scope for every layer of
# QUELT_CAPAS (the program's main.cpp excepted: it is the executable's own).
function(quelt_collect_sources)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  foreach(capa IN LISTS QUELT_CAPAS)
    set(fuentes_${capa})
  endforeach()
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
    quelt_capa_de(${rel} capa area)
    if(capa STREQUAL "" OR rel STREQUAL "program/main.cpp")
      continue()
    endif()
    list(APPEND fuentes_${capa} ${f})
  endforeach()
  foreach(capa IN LISTS QUELT_CAPAS)
    set(quelt_fuentes_${capa} ${fuentes_${capa}} PARENT_SCOPE)
  endforeach()
endfunction()

# A target that copies files into the program folder under their paths
# relative to `origen` (below `destino`, a folder of the program folder).
function(quelt_copiar_en_programa objetivo origen destino)
  set(copias)
  file(GLOB_RECURSE fuentes CONFIGURE_DEPENDS ${ARGN})
  foreach(fuente IN LISTS fuentes)
    file(RELATIVE_PATH relativo ${origen} ${fuente})
    set(copia ${QUELT_PROGRAM_DIR}/${destino}${relativo})
    get_filename_component(carpeta ${copia} DIRECTORY)
    add_custom_command(OUTPUT ${copia}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${carpeta}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${fuente} ${copia}
      DEPENDS ${fuente}
      COMMENT "Copying ${destino}${relativo} into the program folder")
    list(APPEND copias ${copia})
  endforeach()
  add_custom_target(${objetivo} ALL DEPENDS ${copias})
endfunction()
