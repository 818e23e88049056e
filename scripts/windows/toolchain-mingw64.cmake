# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers, posix
# thread model (std::thread), everything linked statically: the executables
# need no MinGW DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZENTROLA_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZENTROLA_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTROLA_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTROLA_MINGW_HOST}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ZENTROLA_MINGW_HOST})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Test executables run under Wine from the build machine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# wxWidgets for Windows lives outside the MinGW root (its own prefix, given
# by wx-config): its headers and libraries are searched there too.
if(wxWidgets_CONFIG_EXECUTABLE)
  get_filename_component(zentrola_wx_bin ${wxWidgets_CONFIG_EXECUTABLE} DIRECTORY)
  get_filename_component(zentrola_wx_prefix ${zentrola_wx_bin} DIRECTORY)
  list(APPEND CMAKE_FIND_ROOT_PATH ${zentrola_wx_prefix})
endif()
