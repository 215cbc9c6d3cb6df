# Adds every sub-folder of the current folder that has a CMakeLists.txt.
macro(fernix_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endmacro()

# Common settings for every target of the project.
function(fernix_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 at -O3 reports a false overlap on "literal" + std::string (GCC bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(FERNIX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# One library per src/ folder. Sub-folders holding a CMakeLists.txt add their sources to it.
function(fernix_library target)
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  fernix_target_defaults(${target})
  fernix_add_child_folders()
endfunction()

# One GoogleTest executable per tested library, its cases discovered by CTest. Extra arguments are
# more test properties (name value pairs), e.g. FIXTURES_REQUIRED.
function(fernix_test target)
  add_executable(${target})
  fernix_target_defaults(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    FERNIX_CONTENT_DIR="${FERNIX_CONTENT_DIR}"
    FERNIX_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  fernix_add_child_folders()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" ${ARGN})
endfunction()
