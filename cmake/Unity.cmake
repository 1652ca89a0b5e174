# Unity builds: the .cpp files of one source folder compile as one translation unit, so the
# standard, platform, Google Test and Qt headers are parsed, and their inline functions and
# templates instantiated and optimised, once per folder instead of once per file. Parsing and
# optimising them again in every file was most of a clean build's time: the optimised build
# takes about a third of the CPU time it took file by file.
# A batch is exactly one folder (never part of one, never two), so a new file can only meet the
# files next to it: two files of one folder must not both define a name of their own (in an
# anonymous namespace, `static`, a macro, a `using namespace` at file scope) that means
# different things. Give such helpers a name that says what they do in their file, or move a
# helper both need into a header of the folder.
# On by default unless a compiler cache is the compiler launcher: there one changed file would
# recompile its whole folder, and the cache serves files one by one.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(travenor_unity_default OFF)
else()
  set(travenor_unity_default ON)
endif()
option(TRAVENOR_UNITY "Compile the files of each source folder as one translation unit"
  ${travenor_unity_default})

# travenor_unity(TARGET): TARGET's sources compile in one batch per folder.
function(travenor_unity target)
  if(NOT TRAVENOR_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  foreach(src IN LISTS srcs)
    if(NOT src MATCHES "\\.cpp$" OR src STREQUAL "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" group)
    set_property(SOURCE ${src} PROPERTY UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# g++ warns when a class outside an anonymous namespace derives from one inside it in a file
# other than the compiled one (a header's type would differ in every file that includes it).
# In a unity build every .cpp is such a file, and a test's TEST_F class derives from its
# fixture in the file's anonymous namespace; the builds without unity keep the warning.
if(TRAVENOR_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(travenor_options INTERFACE -Wno-subobject-linkage)
endif()
