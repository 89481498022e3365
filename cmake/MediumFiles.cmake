# Texts of the installation medium that the programs read (help libraries,
# notices) are kept in UTF-8 in the sources and stored in code page 850,
# the programs' text encoding, beside the programs:
#   zarno_medium_texts(<target> <source> <name in bin> [<source> <name> ...])
# makes them with make_medium (medium/) whenever a source changes.
function(zarno_medium_texts target)
  set(outputs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs source name)
    set(output ${CMAKE_BINARY_DIR}/bin/${name})
    add_custom_command(OUTPUT ${output}
      COMMAND make_medium cp850 ${CMAKE_CURRENT_SOURCE_DIR}/${source} ${output}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source} make_medium
      COMMENT "Medium: ${name}")
    list(APPEND outputs ${output})
  endwhile()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
