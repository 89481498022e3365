# A program linked to libznd_ad.so speaks English in the build tree, and
# German once libznd_deu.so stands beside it under that name.
function(expect_output program expected)
  execute_process(COMMAND ${program} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT output STREQUAL expected)
    message(FATAL_ERROR "${program}: status ${result}, printed '${output}', expected '${expected}'")
  endif()
endfunction()

expect_output(${PROBE} "Resetting Counters\n")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${PROBE} DESTINATION ${WORK_DIR})
file(COPY_FILE ${GERMAN_LIBRARY} ${WORK_DIR}/libznd_ad.so)
# The platform layer, which the library needs beside it as every program does.
file(COPY ${PLATFORM_LIBRARY} DESTINATION ${WORK_DIR})
get_filename_component(probe_name ${PROBE} NAME)
expect_output(${WORK_DIR}/${probe_name} "Setzte Downloadcounter zurück\n")
file(REMOVE_RECURSE ${WORK_DIR})
