# Included by the layout scripts: project_files(VAR pattern...) sets VAR to
# the project's files matching the patterns (such as *.cpp), relative to
# ROOT. Build folders and .git are not searched at all, and links are not
# followed: a Wine prefix in a build folder links its drive Z: to the whole
# file system.
cmake_policy(SET CMP0009 NEW)
function(project_files out)
  file(GLOB tops RELATIVE ${ROOT} ${ROOT}/*)
  set(files "")
  foreach(top IN LISTS tops)
    if(IS_DIRECTORY ${ROOT}/${top} AND NOT top MATCHES "^(build[^/]*|\\.git)$")
      set(patterns "")
      foreach(pattern IN LISTS ARGN)
        list(APPEND patterns ${ROOT}/${top}/${pattern})
      endforeach()
      file(GLOB_RECURSE found RELATIVE ${ROOT} ${patterns})
      list(APPEND files ${found})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
