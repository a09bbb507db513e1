# Runs a test driver on an input file and compares its standard output with a
# golden file, byte for byte; the exit status must be the one expected.
#   cmake -DFERRAMENTA=... -DENTRADA=... -DESPERADO=... [-DARGUMENTOS=...] [-DSTATUS=0]
#         [-DISO_GERADO=FILE -DISO_ESPERADO=FILE]
#         [-DDXF_GERADO=FILE -DDXF_ESPERADO=FILE -DPYTHON=... -DVERIFICADOR_DXF=...] -P comparar_saida.cmake
# With ISO_GERADO the ISO program the run wrote there is compared, byte for
# byte, with ISO_ESPERADO too. With DXF_GERADO the DXF file the run exported
# there is read by the verifier (ezdxf) and checked against DXF_ESPERADO.
if(NOT DEFINED STATUS)
  set(STATUS 0)
endif()
separate_arguments(lista UNIX_COMMAND "${ARGUMENTOS}")
if(DXF_GERADO)
  file(REMOVE ${DXF_GERADO})
  get_filename_component(pasta_dxf ${DXF_GERADO} DIRECTORY)
  file(MAKE_DIRECTORY ${pasta_dxf})
endif()
if(ISO_GERADO)
  file(REMOVE ${ISO_GERADO})
  get_filename_component(pasta_iso ${ISO_GERADO} DIRECTORY)
  file(MAKE_DIRECTORY ${pasta_iso})
endif()
execute_process(COMMAND ${FERRAMENTA} ${lista} ${ENTRADA}
                OUTPUT_VARIABLE saida ERROR_VARIABLE erros RESULT_VARIABLE status)
# ORVANE_ATUALIZAR_GOLDEN=1 in the environment rewrites the golden file with
# the output instead of comparing (for a deliberate change of the format; the
# diff is then reviewed before it is committed).
if("$ENV{ORVANE_ATUALIZAR_GOLDEN}" STREQUAL "1")
  file(WRITE ${ESPERADO} "${saida}")
  if(ISO_GERADO AND EXISTS ${ISO_GERADO})
    file(COPY_FILE ${ISO_GERADO} ${ISO_ESPERADO})
  endif()
endif()
# A driver built with the sanitizers reports on stderr; a report fails the
# run whatever its output and status.
if(erros MATCHES "ERROR: (Address|Leak)Sanitizer|runtime error: ")
  message(FATAL_ERROR "sanitizer report:\n${erros}")
endif()
file(READ ${ESPERADO} esperado)
if(NOT saida STREQUAL esperado)
  message(FATAL_ERROR "output differs from ${ESPERADO}\n--- got:\n${saida}\n--- expected:\n${esperado}\n--- stderr:\n${erros}")
endif()
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${erros}")
endif()
if(ISO_GERADO)
  if(NOT EXISTS ${ISO_GERADO})
    message(FATAL_ERROR "the run wrote no ISO program")
  endif()
  file(READ ${ISO_GERADO} iso_gerado HEX)
  file(READ ${ISO_ESPERADO} iso_esperado HEX)
  if(NOT iso_gerado STREQUAL iso_esperado)
    file(READ ${ISO_GERADO} texto_gerado)
    message(FATAL_ERROR "ISO program differs from ${ISO_ESPERADO}\n--- got:\n${texto_gerado}")
  endif()
endif()
if(DXF_GERADO)
  if(NOT EXISTS ${DXF_GERADO})
    message(FATAL_ERROR "the run exported no DXF file")
  endif()
  execute_process(COMMAND ${PYTHON} -c "import ezdxf" RESULT_VARIABLE sem_leitor OUTPUT_QUIET ERROR_QUIET)
  if(NOT sem_leitor EQUAL 0)
    message(FATAL_ERROR "${PYTHON} cannot import ezdxf: install python3-ezdxf (scripts/install-deps.sh)")
  endif()
  execute_process(COMMAND ${PYTHON} ${VERIFICADOR_DXF} ${DXF_GERADO} ${DXF_ESPERADO}
                  OUTPUT_VARIABLE relatorio_dxf ERROR_VARIABLE erros_dxf RESULT_VARIABLE status_dxf)
  if(NOT status_dxf EQUAL 0)
    message(FATAL_ERROR "DXF export differs from ${DXF_ESPERADO}\n${relatorio_dxf}${erros_dxf}")
  endif()
endif()
