# Sanitizer and fuzzer builds.
#
# ZARNO_SANITIZE: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer, every report ending the program (CI runs the
# whole suite so). ZARNO_FUZZ (clang only, implies ZARNO_SANITIZE): every
# piece also carries the coverage the fuzzer steers by, and the harnesses in
# fuzz/ become libFuzzer programs instead of plain replay programs, so one
# build serves the suite and the fuzzers.
option(ZARNO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZARNO_FUZZ "Build the fuzz harnesses as libFuzzer programs (clang)" OFF)

if(ZARNO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZARNO_FUZZ needs clang: CC=clang CXX=clang++")
  endif()
  set(ZARNO_SANITIZE ON CACHE BOOL "" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ZARNO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  # The sanitizers' checks confuse gcc's flow analysis: it then warns about
  # values inside the standard library (std::regex) that are set.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

# Shared libraries are linked with every symbol resolved, except where clang
# keeps the sanitizer runtime in the program: there the libraries' calls
# into it stay open until they are loaded.
if(ZARNO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ZARNO_SHARED_NO_UNDEFINED "")
else()
  set(ZARNO_SHARED_NO_UNDEFINED -Wl,--no-undefined)
endif()
