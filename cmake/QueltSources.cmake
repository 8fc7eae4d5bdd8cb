# Source files are picked up by folder so that each area can grow on its own.
#
# The core (common, store, sibling, output, and every folder named "logic") must not
# depend on QtWidgets; everything else under src/ is window code.

function(quelt_collect_sources out_core out_windows)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(core)
  set(windows)
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
    if(rel MATCHES "^(app|programs)/")
      continue()
    elseif(rel MATCHES "(^|/)ui/")
      list(APPEND windows ${f})
    elseif(rel MATCHES "^(common|store|sibling|output)/" OR rel MATCHES "(^|/)logic/")
      list(APPEND core ${f})
    else()
      list(APPEND windows ${f})
    endif()
  endforeach()
  set(${out_core} ${core} PARENT_SCOPE)
  set(${out_windows} ${windows} PARENT_SCOPE)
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
