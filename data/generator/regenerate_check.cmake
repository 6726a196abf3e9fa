# SPDX-License-Identifier: GPL-3.0-or-later
# Generates the catalogue from SOURCE twice into WORK, once into a named file and once through
# standard output, and fails unless both runs give the same bytes as the catalogue the build
# made (BUILT).
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GENERATOR} ${SOURCE} ${WORK}/first.txt RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed writing a file (${status})")
endif()
execute_process(COMMAND ${GENERATOR} ${SOURCE} OUTPUT_FILE ${WORK}/second.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed writing to standard output (${status})")
endif()
foreach(other ${WORK}/second.txt ${BUILT})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.txt ${other}
                    RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "${other} differs from ${WORK}/first.txt: the generator is not "
                            "deterministic, or the build's catalogue is out of date")
    endif()
endforeach()
file(SIZE ${WORK}/first.txt size)
if(size EQUAL 0)
    message(FATAL_ERROR "the generated catalogue is empty")
endif()
