# cmake -P CompileProbe.cmake with COMPILER, FLAGS, INCLUDES, DEFINES, OPTIONS
# (the compile flags of one target) and SOURCE_DIR: compiles IncludesCore.cpp,
# which must pass, and IncludesWx.cpp, which must fail for want of the wx
# header.
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
set(args ${flags} -std=c++17 -fsyntax-only)
foreach(dir IN LISTS INCLUDES)
  list(APPEND args "-I${dir}")
endforeach()
foreach(definition IN LISTS DEFINES)
  list(APPEND args "-D${definition}")
endforeach()
list(APPEND args ${OPTIONS})

execute_process(COMMAND ${COMPILER} ${args} ${SOURCE_DIR}/IncludesCore.cpp
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a core header does not compile with these flags:\n${out}")
endif()

execute_process(COMMAND ${COMPILER} ${args} ${SOURCE_DIR}/IncludesWx.cpp
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "a wxWidgets header compiles with the flags of a window-free target")
endif()
if(NOT out MATCHES "wx/string\\.h")
  message(FATAL_ERROR "the wx probe failed for another reason:\n${out}")
endif()
message(STATUS "wx/string.h not found, as it should be")
