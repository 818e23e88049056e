# cmake -DCHECK=<layout_check> -DFIXTURE=<tree> -DEXPECTED=<file> -P ExpectFaults.cmake
# The layout check fails on the fixture tree and prints exactly the faults
# the expected file lists.
execute_process(COMMAND ${CHECK} ${FIXTURE} all RESULT_VARIABLE result OUTPUT_VARIABLE found)
file(READ ${EXPECTED} expected)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "the check ended with ${result} on a tree with faults (1 expected)")
endif()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the check found:\n${found}\nexpected:\n${expected}")
endif()
