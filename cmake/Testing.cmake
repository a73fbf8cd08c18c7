# Declares test programs, test scripts and benchmarks. The target tests_<label> builds all that the tests
# of one label need.

include(GoogleTest)

set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine)
set(KEELHALL_TEST_TIMEOUT 180)
# The 32-bit tests are named apart, so that a failure says which build it is in.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(KEELHALL_TEST_PREFIX x86.)
endif()

# Adds every folder below the current one that has a CMakeLists.txt.
function(keelhall_add_subdirectories)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(TRANSFORM lists REPLACE "/?CMakeLists.txt$" "")
  foreach(folder ${lists})
    add_subdirectory(${folder})
  endforeach()
endfunction()

function(_keelhall_label_needs label)
  if(NOT TARGET tests_${label})
    add_custom_target(tests_${label})
  endif()
  if(ARGN)
    add_dependencies(tests_${label} ${ARGN})
  endif()
endfunction()

# keelhall_add_test(<label> [NAME <program>] [DESKTOP] [OWN_PROGRAM_FOLDER] SOURCES <file>...
#                   [LIBRARIES <target>...] [DEPENDS <target>...] [RESOURCES <file>...] [DATA <file>...]
#                   [TIMEOUT <seconds>])
#
# A GoogleTest program, <label>_test or <label>_desktop_test unless named. Each case runs as a process of
# its own, in parallel with others.
#   DESKTOP    the cases use the real mouse, keyboard, clipboard or foreground window, and so run alone
#   OWN_PROGRAM_FOLDER  each case runs from a copy of the program and the DLLs in a folder of its own, for
#              cases that look at what the library keeps beside the program (see RunFromOwnProgramFolder)
#   DEPENDS    programs and DLLs that the cases start or load
#   RESOURCES  linked in as RCDATA, beside the library's own
#   DATA       copied to where TestDataPath finds them, since no drive leads to the source tree
function(keelhall_add_test label)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP;OWN_PROGRAM_FOLDER" "NAME;TIMEOUT"
    "SOURCES;LIBRARIES;DEPENDS;RESOURCES;DATA")
  set(name ${label}_test)
  set(properties LABELS ${label})
  if(arg_DESKTOP)
    set(name ${label}_desktop_test)
    # Alone, not just one at a time: any other test's window could take the focus or lie under the pointer.
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(arg_OWN_PROGRAM_FOLDER)
    list(APPEND properties ENVIRONMENT KEELHALL_OWN_PROGRAM_FOLDER=1)
  endif()
  if(arg_NAME)
    set(name ${arg_NAME})
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${KEELHALL_TEST_TIMEOUT})
  endif()

  keelhall_add_program(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} keelhall_test_support keelhall_resources)
  keelhall_add_resources(${name} ${arg_RESOURCES})
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()
  foreach(path IN LISTS arg_DATA)
    cmake_path(GET path FILENAME file)
    configure_file(${path} ${PROJECT_BINARY_DIR}/testdata/${name}/${file} COPYONLY)
  endforeach()

  gtest_discover_tests(${name} TEST_PREFIX ${KEELHALL_TEST_PREFIX}${label}. NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${KEELHALL_TEST_TIMEOUT}
    PROPERTIES ${properties} TIMEOUT ${arg_TIMEOUT})
  _keelhall_label_needs(${label} ${name})
endfunction()

# keelhall_add_script_test(<label> <script> [NAME <test>] [ARGS <argument>...] [DEPENDS <target>...]
#                          [TIMEOUT <seconds>])
#
# A Bash script that runs on the build machine, in an empty folder on drive K:. It finds the source tree in
# $KEELHALL_ROOT and the programs in $KEELHALL_BIN, and starts them with "$KEELHALL_ROOT/scripts/wine".
function(keelhall_add_script_test label script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME;TIMEOUT" "ARGS;DEPENDS")
  if(NOT arg_NAME)
    cmake_path(GET script STEM arg_NAME)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${KEELHALL_TEST_TIMEOUT})
  endif()
  set(name ${KEELHALL_TEST_PREFIX}${label}.${arg_NAME})
  add_test(NAME ${name}
    COMMAND bash -c [[rm -rf "$0" && mkdir -p "$0" && cd "$0" && exec bash "$@"]]
            ${PROJECT_BINARY_DIR}/scratch/${name} ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT ${arg_TIMEOUT}
    ENVIRONMENT "KEELHALL_ROOT=${PROJECT_SOURCE_DIR};KEELHALL_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  _keelhall_label_needs(${label} ${arg_DEPENDS})
endfunction()

# keelhall_add_bench(<area> SOURCES <file>... [LIBRARIES <target>...] [DEPENDS <target>...])
#
# The program <area>_bench of the folder bench/<area>; see bench/support/Bench.h.
function(keelhall_add_bench area)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DEPENDS")
  keelhall_add_program(${area}_bench ${arg_SOURCES})
  target_link_libraries(${area}_bench PRIVATE ${arg_LIBRARIES} keelhall_bench_support keelhall_resources)
  if(arg_DEPENDS)
    add_dependencies(${area}_bench ${arg_DEPENDS})
  endif()
endfunction()
