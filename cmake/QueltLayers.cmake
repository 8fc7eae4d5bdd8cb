# The program's layers and areas, lowest first. Read by the build (one
# library per layer) and by the layer test (tests/support/capas.cmake), so
# both place a file the same way. CONVENTIONS.md says what each holds.
#
# A file may include headers of its own layer and of the layers below it.
# Inside the controllers and inside the windows, an area may include its own
# headers and those of the areas listed before it.

set(QUELT_CAPAS common sibling store output controllers windows program)

# Areas of the controllers and the windows; "pages/*" is every page area
# other than the engine's own folder.
set(QUELT_AREAS controls sibling output pages/template pages/* declarations declaration_window shell)

# The storage door: the only files that may use Qt Sql (every SQLite file is
# reached through ConexionBD).
set(QUELT_FICHEROS_SQL sibling/conexionbd.h sibling/conexionbd.cpp)

# The layer and the area of a source file, by its path relative to src/.
# Build programs (src/programs/) belong to no layer: the layer is empty.
function(quelt_capa_de rel out_capa out_area)
  set(capa "")
  set(area "")
  if(rel MATCHES "^programs/")
    # outside the layers
  elseif(rel MATCHES "^program/")
    set(capa program)
    set(area program)
  elseif(rel MATCHES "^(.*)/ui/")
    set(capa windows)
    set(area ${CMAKE_MATCH_1})
  elseif(rel MATCHES "^(common|sibling|store|output)/")
    set(capa ${CMAKE_MATCH_1})
    set(area ${CMAKE_MATCH_1})
  elseif(rel MATCHES "^(.*)/logic/")
    set(capa controllers)
    set(area ${CMAKE_MATCH_1})
  else()
    set(capa windows)
    get_filename_component(area ${rel} DIRECTORY)
  endif()
  set(${out_capa} "${capa}" PARENT_SCOPE)
  set(${out_area} "${area}" PARENT_SCOPE)
endfunction()

# Position of a layer in QUELT_CAPAS.
function(quelt_rango_capa capa out)
  list(FIND QUELT_CAPAS "${capa}" i)
  set(${out} ${i} PARENT_SCOPE)
endfunction()

# Position of an area in QUELT_AREAS; -1 for an area that has no place yet.
function(quelt_rango_area area out)
  list(FIND QUELT_AREAS "${area}" i)
  if(i EQUAL -1 AND area MATCHES "^pages/[^/]+$")
    list(FIND QUELT_AREAS "pages/*" i)
  endif()
  set(${out} ${i} PARENT_SCOPE)
endfunction()
