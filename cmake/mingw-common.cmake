# The posix thread model gives std::thread and std::mutex (the tests use them); a toolchain may
# choose another (PELLDRAKE_MINGW_THREADS). Everything is linked statically so the programs
# import nothing but the DLLs every Windows has.
if(NOT DEFINED PELLDRAKE_MINGW_THREADS)
    set(PELLDRAKE_MINGW_THREADS posix)
endif()
set(CMAKE_C_COMPILER ${PELLDRAKE_MINGW_PREFIX}-gcc-${PELLDRAKE_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${PELLDRAKE_MINGW_PREFIX}-g++-${PELLDRAKE_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${PELLDRAKE_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${PELLDRAKE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
