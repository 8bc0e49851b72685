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

# motte_include_view(TARGET FOLDER)
#
# Lets TARGET and what links it include the files of src/FOLDER as "FOLDER/...", and nothing else of src/.
function(motte_include_view target folder)
  set(view "${PROJECT_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${view}/${folder}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${view}")
  else()
    target_include_directories(${target} PUBLIC "${view}")
  endif()
endfunction()

# motte_host_library(NAME [USES host folders...] [PACKAGES pkg-config names...] [LINKS libraries...])
#
# Makes the current folder the target host_NAME. Its include path reaches only itself and the folders that it uses,
# so an include that crosses a layer does not compile.
function(motte_host_library name)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS" ${ARGN})
  set(target host_${name})
  set(view "${PROJECT_BINARY_DIR}/include/host_${name}")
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

# motte_framework_library(FOLDER [USES the framework folder below it] [PACKAGES pkg-config names...])
#
# Makes src/FOLDER the target motte_FOLDER, on the host and on the folder that it uses, and through that one on every
# folder further down. An include of a folder above it does not compile.
function(motte_framework_library folder)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  set(target motte_${folder})
  add_library(${target} STATIC)
  motte_sources(${target} ${folder})
  motte_include_view(${target} ${folder})
  list(TRANSFORM arg_USES PREPEND motte_)
  target_link_libraries(${target} PUBLIC ${arg_USES} motte_host)
  motte_packages(${target} ${arg_PACKAGES})
  target_precompile_headers(${target} REUSE_FROM motte_pch)
endfunction()

# Writes DescribeAll(), which calls the function of every types.cpp under src/, and then that of every hooks.cpp. Each
# is named after its folder: lib/events/types.cpp defines DescribeLibEvents(Types&), and app/hooks.cpp, with which a
# folder fills the hooks of the folders below it, defines ConnectApp(); a ui/windows/hooks.cpp would define
# ConnectUiWindows().
function(motte_describe_all output)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/src/*/types.cpp")
  foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    motte_folder_function(name Describe "${folder}")
    if(folder MATCHES "^host/")
      string(APPEND DECLARATIONS "inline namespace host { void ${name}(Types&); }\n")
    else()
      string(APPEND DECLARATIONS "void ${name}(Types&);\n")
    endif()
    string(APPEND CALLS "  ${name}(types);\n")
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/src/*/hooks.cpp")
  foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    motte_folder_function(name Connect "${folder}")
    string(APPEND DECLARATIONS "void ${name}();\n")
    string(APPEND CONNECTIONS "  ${name}();\n")
  endforeach()
  configure_file("${PROJECT_SOURCE_DIR}/cmake/DescribeAll.cpp.in" "${output}" @ONLY)
endfunction()

# Sets VARIABLE to PREFIX followed by the words of FOLDER, each capitalised: Describe and ui/toolkit give
# DescribeUiToolkit.
function(motte_folder_function variable prefix folder)
  string(REPLACE "/" ";" words "${folder}")
  set(name ${prefix})
  foreach(word IN LISTS words)
    string(SUBSTRING "${word}" 0 1 first)
    string(SUBSTRING "${word}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    string(APPEND name "${first}${rest}")
  endforeach()
  set(${variable} ${name} PARENT_SCOPE)
endfunction()
