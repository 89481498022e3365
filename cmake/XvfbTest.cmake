# add_xvfb_test(<name> <timeout> <command> [args...])
# Runs a program that shows real windows inside its own X server. The tests
# hold one lock: "xvfb-run -a" can give two servers started at the same
# moment the same display number.
find_program(XVFB_RUN xvfb-run)
function(add_xvfb_test name timeout)
  if(NOT XVFB_RUN)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} RESOURCE_LOCK xvfb)
endfunction()
