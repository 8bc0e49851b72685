# Compiler, linker and cache settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
# Thin archives only list their objects, so remaking one costs nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

add_compile_options(-pthread -Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # When it optimises, g++ 12 raises these inside the standard library for sound code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
else()
  # libstdc++ 12 builds std::stable_sort on a function that it deprecates itself.
  add_compile_options(-Wno-deprecated-declarations)
endif()

set(MOTTE_SANITIZE "" CACHE STRING "The list that -fsanitize is given")
option(MOTTE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(MOTTE_SANITIZE)
  add_compile_options(-fsanitize=${MOTTE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${MOTTE_SANITIZE})
  # Nothing calls the lists of what to leave unreported (host/core/Sanitizers.cpp) by name, so each program asks for
  # its own.
  if(MOTTE_SANITIZE MATCHES thread)
    add_link_options(LINKER:--undefined=__tsan_default_suppressions)
  endif()
  if(MOTTE_SANITIZE MATCHES address)
    add_link_options(LINKER:--undefined=__lsan_default_suppressions)
  endif()
endif()

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# One precompiled header serves every target. It holds none of Motte's own headers, so it is built once.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
set(MOTTE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <thread> <unordered_map> <unordered_set> <vector> <fmt/format.h>)
add_library(motte_pch OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(motte_pch PUBLIC fmt::fmt)
target_precompile_headers(motte_pch PRIVATE ${MOTTE_COMMON_HEADERS})
