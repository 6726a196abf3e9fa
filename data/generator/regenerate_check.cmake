# Regenerates the verb data file into OUTPUT and fails unless its bytes equal EXPECTED.
execute_process(COMMAND ${GENERATOR} ${SOURCE} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_verb_data failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
    message(FATAL_ERROR "${EXPECTED} differs from what the generator writes from ${SOURCE}; "
                        "rebuild it with the verb_data target")
endif()
