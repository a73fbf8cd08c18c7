# Built even without the tests, since the sample host's tour uses it.
add_library(keelhall_driver STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Driver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/User.cpp
)
# GCC 12 takes GetCurrentFiber's read of the thread block for one beyond an array.
target_compile_options(keelhall_driver PRIVATE -Wno-array-bounds)
target_include_directories(keelhall_driver PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(keelhall_driver PUBLIC KeelhallRuntime)
