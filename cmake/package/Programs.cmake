# What a program needs apart from code. The installed package offers these functions to hosts.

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

# keelhall_add_program(<target> <source>...)
# A program whose manifest asks for version 6 of the common controls. WIN32 may precede the sources.
function(keelhall_add_program target)
  set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  add_executable(${target} ${ARGN} ${folder}/Program.rc)
  set_source_files_properties(${folder}/Program.rc
    PROPERTIES INCLUDE_DIRECTORIES ${folder} OBJECT_DEPENDS ${folder}/Program.manifest)
endfunction()
