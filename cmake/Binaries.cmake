# What goes into the DLLs and programs, and beside them, apart from code.

# keelhall_add_resources(<target> <file>...)
# Links each file into the target as RCDATA named by the file's stem. One call a target.
function(keelhall_add_resources target)
  set(script "")
  set(paths "")
  foreach(path IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH path)
    cmake_path(GET path STEM name)
    string(TOUPPER ${name} name)
    if(name MATCHES "_")
      # The linker sorts it before the letters and Windows seeks it after them, and then misses other names too.
      message(FATAL_ERROR "${path}: a resource's name must hold no underscore")
    endif()
    string(APPEND script "${name} RCDATA \"${path}\"\n")
    list(APPEND paths ${path})
  endforeach()
  if(paths)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.rc)
    file(CONFIGURE OUTPUT ${rc} CONTENT "${script}" @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${paths}")
    target_sources(${target} PRIVATE ${rc})
  endif()
endfunction()

# keelhall_add_version(<DLL target> <description>)
function(keelhall_add_version target description)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.rc.in ${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()

# keelhall_add_program(<target> <source>...)
# A program whose manifest asks for version 6 of the common controls.
function(keelhall_add_program target)
  add_executable(${target} ${ARGN} $<TARGET_OBJECTS:keelhall_manifest>)
endfunction()

add_library(keelhall_manifest OBJECT ${CMAKE_CURRENT_LIST_DIR}/Program.rc)
target_include_directories(keelhall_manifest PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/Program.rc
  PROPERTIES OBJECT_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Program.manifest)

# The library and its host share one C++ run-time, so its DLLs ship with the binaries.
function(keelhall_copy_toolchain_dlls)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(unwinder libgcc_s_seh-1.dll)
  else()
    set(unwinder libgcc_s_dw2-1.dll)
  endif()
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  foreach(dll libstdc++-6.dll libwinpthread-1.dll ${unwinder})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    if(${source} IS_NEWER_THAN ${copy})
      execute_process(COMMAND ${CMAKE_STRIP} -o ${copy} ${source} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endfunction()
