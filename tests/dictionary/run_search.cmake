# Runs the command-line search and compares its standard output with the expected bytes.
# -DPROGRAM= -DDICTIONARY= -DTEXT= -DOPTIONS=(list) -DEXPECTED= -DACTUAL=
execute_process(COMMAND ${PROGRAM} --search "${TEXT}" ${OPTIONS} --dictionary ${DICTIONARY}
                OUTPUT_FILE ${ACTUAL} ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  file(READ ${ACTUAL} got)
  file(READ ${EXPECTED} wanted)
  message(FATAL_ERROR "search \"${TEXT}\" ${OPTIONS}\n--- got:\n${got}--- expected:\n${wanted}")
endif()
