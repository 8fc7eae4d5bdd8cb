# The documents the declaration window opens with their associated program
# (help of the accounting-plan import, telematic presentation and register
# pages, instruction booklets), laid out in the program folder's _HTML.
quelt_copiar_en_programa(quelt_documentos_declaracion ${CMAKE_CURRENT_LIST_DIR}/documentos _HTML/
                         ${CMAKE_CURRENT_LIST_DIR}/documentos/*)
add_dependencies(QUELT_2003 quelt_documentos_declaracion)
