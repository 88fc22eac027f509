# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain (g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HABCALC_MINGW_TRIPLET x86_64-w64-mingw32)
# The POSIX thread model: the batch's jobs use std::thread and std::mutex, which the default
# win32 thread model of Debian's MinGW-w64 lacks. Linked statically, winpthreads adds no DLL.
set(CMAKE_CXX_COMPILER ${HABCALC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HABCALC_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HABCALC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
