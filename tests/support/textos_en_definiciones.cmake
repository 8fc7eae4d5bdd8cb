# Fails when a source under SRC holds a string literal with a Spanish letter
# (an accented vowel, ñ, ¿, ¡) that the allow-list PERMITIDOS does not name:
# texts a user sees come from the definitions, in both languages.
# Run as: cmake -DSRC=<src> -DPERMITIDOS=<list> -P textos_en_definiciones.cmake
#
# The list holds one entry a line: "path" (every literal of that file) or
# "path: text" (one literal, written without its quotes); "#" starts a comment.
cmake_minimum_required(VERSION 3.16)
set(letras "á|é|í|ó|ú|ñ|Á|É|Í|Ó|Ú|Ñ|ü|¿|¡")
file(STRINGS ${PERMITIDOS} entradas ENCODING UTF-8)
set(ficheros_permitidos)
set(literales_permitidos)
foreach(e IN LISTS entradas)
  string(STRIP "${e}" e)
  if(e STREQUAL "" OR e MATCHES "^#")
    continue()
  endif()
  string(FIND "${e}" ": " dos)
  if(dos EQUAL -1)
    list(APPEND ficheros_permitidos "${e}")
  else()
    list(APPEND literales_permitidos "${e}")
  endif()
endforeach()

file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
set(malos)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel ${SRC} ${f})
  if(rel IN_LIST ficheros_permitidos)
    continue()
  endif()
  file(STRINGS ${f} lineas ENCODING UTF-8 REGEX "\"[^\"]*(${letras})[^\"]*\"")
  foreach(linea IN LISTS lineas)
    # A comment says why, in English; its quotes are not texts.
    string(REGEX REPLACE "(^|[ \t])//([ \t].*)?$" "" codigo "${linea}")
    string(REGEX MATCHALL "\"[^\"]*\"" literales "${codigo}")
    foreach(l IN LISTS literales)
      if(NOT l MATCHES "(${letras})")
        continue()
      endif()
      string(REGEX REPLACE "^\"(.*)\"$" "\\1" texto "${l}")
      if(NOT "${rel}: ${texto}" IN_LIST literales_permitidos)
        list(APPEND malos "${rel}: ${texto}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(malos)
  list(JOIN malos "\n  " lista)
  message(FATAL_ERROR "Texts written in the code; they belong in the definitions "
                      "(definitions/TEXTOS_PROGRAMA or Mensajes), in Spanish and Basque:\n  ${lista}")
endif()
message(STATUS "no text a user sees is written in the code")
