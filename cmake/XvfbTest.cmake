# add_xvfb_test(<name> <timeout> <command> [args...])
# Runs a program that shows real windows inside its own X server. The tests
# hold one lock: "xvfb-run -a" can give two servers started at the same
# moment the same display number. Without xvfb-run each such test is still
# registered and fails, saying what is missing, so that a run without the
# window tests is never green. <timeout> is about what the test needs on a
# quiet machine; the limit only turns a hang into a failure, so the test
# gets five times as long and a machine busy with other work never fails it.
find_program(XVFB_RUN xvfb-run)
function(add_xvfb_test name timeout)
  if(NOT XVFB_RUN)
    add_test(NAME ${name}
      COMMAND sh -c "echo 'xvfb-run not found: install the Debian package xvfb (scripts/install-deps.sh does)'; exit 1")
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" ${ARGN})
  math(EXPR limit "${timeout} * 5")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${limit} RESOURCE_LOCK xvfb)
endfunction()
