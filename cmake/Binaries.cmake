# What goes into the DLLs, and beside them, apart from code.

# keelhall_add_version(<DLL target> <description>)
function(keelhall_add_version target description)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.rc.in ${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()

# The library and its host share one C++ run-time, so its DLLs ship with the binaries.
set(KEELHALL_TOOLCHAIN_DLLS libstdc++-6.dll libwinpthread-1.dll)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  list(APPEND KEELHALL_TOOLCHAIN_DLLS libgcc_s_seh-1.dll)
else()
  list(APPEND KEELHALL_TOOLCHAIN_DLLS libgcc_s_dw2-1.dll)
endif()

function(keelhall_copy_toolchain_dlls)
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  foreach(dll IN LISTS KEELHALL_TOOLCHAIN_DLLS)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    if(${source} IS_NEWER_THAN ${copy})
      execute_process(COMMAND ${CMAKE_STRIP} -o ${copy} ${source} COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
endfunction()
