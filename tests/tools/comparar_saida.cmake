# Runs a test driver on an input file and compares its standard output with a
# golden file, byte for byte; the exit status must be the one expected.
#   cmake -DFERRAMENTA=... -DENTRADA=... -DESPERADO=... [-DARGUMENTOS=...] [-DSTATUS=0] -P comparar_saida.cmake
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
separate_arguments(lista UNIX_COMMAND "${ARGUMENTOS}")
execute_process(COMMAND ${FERRAMENTA} ${lista} ${ENTRADA}
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros RESULT_VARIABLE status)
# ORVANE_ATUALIZAR_GOLDEN=1 in the environment rewrites the golden file with
# the output instead of comparing (for a deliberate change of the format; the
# diff is then reviewed before it is committed).
if("$ENV{ORVANE_ATUALIZAR_GOLDEN}" STREQUAL "1")
  file(WRITE ${ESPERADO} "${saida}")
endif()
file(READ ${ESPERADO} esperado)
if(NOT saida STREQUAL esperado)
  message(FATAL_ERROR "output differs from ${ESPERADO}\n--- got:\n${saida}\n--- expected:\n${esperado}\n--- stderr:\n${erros}")
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${erros}")
endif()
