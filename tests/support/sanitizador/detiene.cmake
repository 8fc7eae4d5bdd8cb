# Runs PROGRAMA, which makes one sanitizer report, and fails unless the
# report ended the program with a failure (so that a test making one fails).
execute_process(COMMAND ${PROGRAMA} RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE errores)
if(resultado EQUAL 0 OR NOT errores MATCHES "runtime error|ERROR: AddressSanitizer")
  message(FATAL_ERROR "The sanitizer report did not stop ${PROGRAMA} (result ${resultado}):\n${errores}")
endif()
