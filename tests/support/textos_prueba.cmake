# The texts check must fail on a small tree whose code writes texts
# (textos_en_codigo/), naming each of them and neither an allowed literal nor
# the quotes of a comment. Run as: cmake -P textos_prueba.cmake
set(arbol ${CMAKE_CURRENT_LIST_DIR}/textos_en_codigo)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSRC=${arbol} -DPERMITIDOS=${arbol}/permitidos.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/textos_en_definiciones.cmake
  RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "The texts check passed code that writes texts:\n${salida}")
endif()
foreach(e IN ITEMS "pages/pagina.cpp: Añadir fila" "pages/pagina.cpp: ¿Desea continuar?")
  string(FIND "${salida}" "${e}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "The texts check did not report \"${e}\":\n${salida}")
  endif()
endforeach()
foreach(correcto IN ITEMS "FEC_AÑO" "Sí" "Añadir\"")
  string(FIND "${salida}" "${correcto}" i)
  if(NOT i EQUAL -1)
    message(FATAL_ERROR "The texts check reported what it allows (${correcto}):\n${salida}")
  endif()
endforeach()
message(STATUS "the texts check rejects texts written in the code")
