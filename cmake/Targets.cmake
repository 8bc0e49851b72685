# Gives TARGET every .cpp file under the listed folders.
function(motte_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Links TARGET privately to libraries that pkg-config knows.
function(motte_packages target)
  foreach(package IN LISTS ARGN)
    pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${target} PRIVATE PkgConfig::${package})
  endforeach()
endfunction()

# motte_host_library(NAME [USES host folders...] [PACKAGES pkg-config names...] [LINKS libraries...])
#
# Makes the current folder the target host_NAME. Its include path reaches only itself and the folders that it uses,
# so an include that crosses a layer does not compile.
function(motte_host_library name)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS" ${ARGN})
  set(target host_${name})
  set(view "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${view}/host")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${view}/host/${name}" SYMBOLIC)
  list(TRANSFORM arg_USES PREPEND host_)

  add_library(${target} STATIC)
  motte_sources(${target} "${CMAKE_CURRENT_SOURCE_DIR}")
  target_include_directories(${target} PUBLIC "${view}")
  target_link_libraries(${target} PUBLIC ${arg_USES} fmt::fmt PRIVATE ${arg_LINKS})
  motte_packages(${target} ${arg_PACKAGES})
  target_precompile_headers(${target} REUSE_FROM motte_pch)
  target_link_libraries(motte_host INTERFACE $<LINK_ONLY:${target}>)
endfunction()

# Writes DescribeAll(), which calls the function of every types.cpp under src/. The function is named after its
# folder: app/events/types.cpp defines DescribeAppEvents(Types&).
function(motte_describe_all output)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/src/*/types.cpp")
  foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    string(REPLACE "/" ";" words "${folder}")
    set(name Describe)
    foreach(word IN LISTS words)
      string(SUBSTRING "${word}" 0 1 first)
      string(SUBSTRING "${word}" 1 -1 rest)
      string(TOUPPER "${first}" first)
      string(APPEND name "${first}${rest}")
    endforeach()
    if(folder MATCHES "^host/")
      string(APPEND DECLARATIONS "inline namespace host { void ${name}(Types&); }\n")
    else()
      string(APPEND DECLARATIONS "void ${name}(Types&);\n")
    endif()
    string(APPEND CALLS "  ${name}(types);\n")
  endforeach()
  configure_file("${PROJECT_SOURCE_DIR}/cmake/DescribeAll.cpp.in" "${output}" @ONLY)
endfunction()
