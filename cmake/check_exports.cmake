# Fails unless every library given carries the soname lib<MODULE>.so and
# exports exactly the names of the export map, nothing more and nothing
# less. The map must list EXPORT_COUNT names, among them every name in
# REQUIRED (names separated by "|"), so that a name dropped from the map
# and from the code alike is still noticed.
#   cmake -DNM=... -DOBJDUMP=... -DMODULE=... -DEXPORT_MAP=... -DEXPORT_COUNT=...
#         [-DREQUIRED=...] "-DLIBRARIES=a.so|b.so" -P check_exports.cmake
file(STRINGS ${EXPORT_MAP} map_lines REGEX "^    [a-z0-9_]+;")
set(expected "")
foreach(line IN LISTS map_lines)
  string(REGEX MATCH "[a-z0-9_]+" name "${line}")
  list(APPEND expected ${name})
endforeach()
list(SORT expected)
list(LENGTH expected count)
if(NOT count EQUAL EXPORT_COUNT)
  message(FATAL_ERROR "export map lists ${count} names, not ${EXPORT_COUNT}")
endif()
string(REPLACE "|" ";" required "${REQUIRED}")
foreach(name IN LISTS required)
  list(FIND expected ${name} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "export map lacks ${name}")
  endif()
endforeach()

# The libraries come separated by "|", since ";" would split the argument.
string(REPLACE "|" ";" libraries "${LIBRARIES}")
list(LENGTH libraries library_count)
if(library_count LESS 2)
  message(FATAL_ERROR "expected the builds to compare, got '${LIBRARIES}'")
endif()
foreach(library IN LISTS libraries)
  execute_process(COMMAND ${OBJDUMP} -p ${library} OUTPUT_VARIABLE headers)
  if(NOT headers MATCHES "SONAME +lib${MODULE}\\.so\n")
    message(FATAL_ERROR "${library} does not carry the soname lib${MODULE}.so")
  endif()
  execute_process(COMMAND ${NM} -D --defined-only ${library}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${library}")
  endif()
  string(REPLACE "\n" ";" symbols "${symbols}")
  set(exported "")
  foreach(line IN LISTS symbols)
    # "address type name[@@version]"; the version node itself is type A.
    if(line MATCHES "^[0-9a-f]+ [TtWwDdBbRr] ([^@ ]+)")
      list(APPEND exported ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(SORT exported)
  if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "${library} exports\n  ${exported}\ninstead of\n  ${expected}")
  endif()
  message(STATUS "${library}: the ${count} names of the export map")
endforeach()
