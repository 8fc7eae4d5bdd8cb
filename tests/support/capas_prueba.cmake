# The layer check must fail on a small tree whose includes go against the
# order (capas_al_reves/), naming each wrong include and none of the right
# ones. Run as: cmake -DCAPAS=<QueltLayers.cmake> -P capas_prueba.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/capas_al_reves -DCAPAS=${CAPAS}
          -P ${CMAKE_CURRENT_LIST_DIR}/capas.cmake
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with includes against the order:\n${salida}")
endif()
set(esperados
  "store/lectura.h (store) includes shell/logic/controlador.h (controllers)"
  "declaration_window/logic/ventana.h (controllers, declaration_window) includes shell/logic/controlador.h (controllers, shell)"
  "shell/marco.h (windows) includes program/composicion.h (program)"
  "store/lectura.h uses Qt Sql outside ConexionBD")
foreach(e IN LISTS esperados)
  string(FIND "${salida}" "${e}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "The layer check did not report \"${e}\":\n${salida}")
  endif()
endforeach()
foreach(correcto IN ITEMS "program/composicion.h (program) includes" "includes common/base.h"
                          "includes shell/marco.h" "includes store/lectura.h")
  string(FIND "${salida}" "${correcto}" i)
  if(NOT i EQUAL -1)
    message(FATAL_ERROR "The layer check reported an include that follows the order (${correcto}):\n${salida}")
  endif()
endforeach()
message(STATUS "the layer check rejects includes against the order")
