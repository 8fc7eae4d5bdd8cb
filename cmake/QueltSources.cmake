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
