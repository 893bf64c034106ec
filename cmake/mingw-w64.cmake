# Cross-compiles for 64-bit Windows with MinGW-w64 on a Linux host and runs the built programs under Wine:
#   cmake -S . -B build-mingw --toolchain cmake/mingw-w64.cmake -DBALKA_WITH_QT=OFF -DBALKA_BENCH=OFF
# Only the core (no Qt) builds this way; .ci/steps/mingw.sh is the complete recipe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(balka_mingw_triple x86_64-w64-mingw32)

# Host programs (the compilers, Wine) are searched on the host; libraries and packages of the target only
# in the MinGW-w64 sysroot or where a -D<Package>_DIR points.
set(CMAKE_FIND_ROOT_PATH /usr/${balka_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The POSIX-threads variant first: GCC 12's win32-threads variant has no std::thread or std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${balka_mingw_triple}-gcc-posix ${balka_mingw_triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${balka_mingw_triple}-g++-posix ${balka_mingw_triple}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${balka_mingw_triple}-windres REQUIRED)

# libgcc, libstdc++ and winpthread linked in, so an .exe runs under Wine without copying DLLs next to it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# gtest_discover_tests and ctest start the test programs through Wine. Debian's wine64 package puts its
# loader outside PATH; BALKA_WINE names another one.
find_program(BALKA_WINE NAMES wine64 wine PATHS /usr/lib/wine /usr/lib/x86_64-linux-gnu/wine /opt/wine-stable/bin
             DOC "Wine loader that runs the Windows test programs")
if(BALKA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BALKA_WINE})
endif()
