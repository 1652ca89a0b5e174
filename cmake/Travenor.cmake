# Build helpers: every library is the sources of its folder, so adding a file needs no build edit.

add_library(travenor_options INTERFACE)
target_compile_options(travenor_options INTERFACE -Wall -Wextra -Werror)
# GCC 12 reports overlapping copies inside std::string concatenation at -O2 and above that
# cannot happen (a known false positive of its optimiser); every other warning stays an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(travenor_options INTERFACE -Wno-restrict)
endif()
target_include_directories(travenor_options INTERFACE ${PROJECT_SOURCE_DIR})
# Only tests, benchmarks and fuzz targets need the source folder (for their fixtures); keeping it
# off the libraries' command lines lets a compiler cache serve two checkouts of the same code.
add_library(travenor_source_dir INTERFACE)
target_compile_definitions(travenor_source_dir INTERFACE
  TRAVENOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(TRAVENOR_SANITIZE)
  target_compile_options(travenor_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(travenor_options INTERFACE -fsanitize=address,undefined)
endif()

# lld links the many test, tool, benchmark and fuzz programs several times faster than GNU ld
# (tools/setup installs it); where it is missing the default linker links them.
find_program(TRAVENOR_LLD_PROGRAM ld.lld)
if(TRAVENOR_LLD_PROGRAM)
  set(travenor_lld_default ON)
else()
  set(travenor_lld_default OFF)
endif()
option(TRAVENOR_LLD "Link the programs with lld" ${travenor_lld_default})
if(TRAVENOR_LLD)
  target_link_options(travenor_options INTERFACE -fuse-ld=lld)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Pch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

# travenor_library(NAME DIR dir [RECURSE] [DEPS libs...])
function(travenor_library name)
  cmake_parse_arguments(ARG "RECURSE" "DIR" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  endif()
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC travenor_options ${ARG_DEPS})
  travenor_use_pch(${name} base)
  travenor_unity(${name})
endfunction()

# travenor_test(DIR dir [FIXTURE name] LIBS libs...): one GoogleTest program for the tests of a
# folder; with FIXTURE each of its tests needs that ctest fixture (set up once per ctest run).
function(travenor_test)
  cmake_parse_arguments(ARG "" "DIR;FIXTURE" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${ARG_DIR}")
  add_executable(${tname} ${srcs})
  target_link_libraries(${tname} PRIVATE travenor_options travenor_source_dir ${ARG_LIBS}
    GTest::gtest GTest::gmock
    GTest::gtest_main)
  # The test code itself needs no optimisation (the libraries it tests keep theirs), and
  # optimising it was most of the optimised build's compile time. Not with precompiled headers,
  # which must be built with the flags of the files that use them.
  if(NOT TRAVENOR_PCH)
    target_compile_options(${tname} PRIVATE -O0)
  endif()
  if(platform_qt IN_LIST ARG_LIBS)
    travenor_use_pch(${tname} qt_test)
  else()
    travenor_use_pch(${tname} test)
  endif()
  travenor_unity(${tname})
  set(props)
  if(ARG_FIXTURE)
    set(props PROPERTIES FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  # The names keep the parameter's index or its given name, never its printed value: a
  # parameter type without a printer would put its raw bytes into the name.
  gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${props})
endfunction()

# travenor_bench(NAME src LIBS libs...)
function(travenor_bench name src)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE travenor_options travenor_source_dir ${ARG_LIBS}
    benchmark::benchmark)
  travenor_use_pch(${name} base)
endfunction()
