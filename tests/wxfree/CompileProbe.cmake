# cmake -P CompileProbe.cmake with COMPILER, FLAGS, INCLUDES, DEFINES, OPTIONS
# (the compile flags of one target), CORE_PROBE and WX_PROBE: the core probe
# must compile, the wx probe must fail for want of the wx header.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(args ${flags} -std=c++17 -fsyntax-only)
foreach(dir IN LISTS INCLUDES)
  list(APPEND args "-I${dir}")
endforeach()
foreach(definition IN LISTS DEFINES)
  list(APPEND args "-D${definition}")
endforeach()
list(APPEND args ${OPTIONS})

execute_process(COMMAND ${COMPILER} ${args} ${CORE_PROBE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a core header does not compile with these flags:\n${out}")
endif()

execute_process(COMMAND ${COMPILER} ${args} ${WX_PROBE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "a wxWidgets header compiles with the flags of a window-free target")
endif()
if(NOT out MATCHES "wx/string\\.h")
  message(FATAL_ERROR "the wx probe failed for another reason:\n${out}")
endif()
message(STATUS "wx/string.h not found, as it should be")
