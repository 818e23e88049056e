# Run at every build: writes OUTPUT with the project's VERSION and the source
# revision of SOURCE_DIR, touching it only when its text changes, so that a
# build of unchanged sources compiles nothing again.
set(revision "desconocida")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND head)
    set(revision "${head}")
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND changes)
      string(APPEND revision "-modificada")
    endif()
  endif()
endif()
set(text "// Written by program/SourceRevision.cmake at build time.\n#include \"program/BuildVersion.h\"\n\nconst char* const kBuildVersion = \"${VERSION}\";\nconst char* const kBuildRevision = \"${revision}\";\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
