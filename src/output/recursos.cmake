# The file layouts of the output roads (definitions/formatos/), copied into
# the program folder under their own relative paths
# (MODIMP/_TAB/F_ENT_200.TXT, F_LOG_200.TXT and F_INT_200.TXT, REGMER/_TAB/F_RM_200.TXT
# and F_RM_ABR.TXT).
quelt_copiar_en_programa(quelt_formatos_salida ${CMAKE_SOURCE_DIR}/definitions/formatos ""
                         ${CMAKE_SOURCE_DIR}/definitions/formatos/*.TXT)
add_dependencies(QUELT_2003 quelt_formatos_salida)
