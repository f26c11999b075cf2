# Cross build for 32-bit Windows (the shipping build) with mingw-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(PELLDRAKE_MINGW_PREFIX i686-w64-mingw32)
# The win32 thread model: the posix one's runtime (winpthreads) imports GetTickCount64, which
# Windows XP lacks. The shipping build uses no std::thread.
set(PELLDRAKE_MINGW_THREADS win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
