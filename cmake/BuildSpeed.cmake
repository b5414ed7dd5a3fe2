# Build speed for CI: a cold build on two cores must stay well inside CI's time limit.
# Everything here is off by default, so a developer's build compiles file by file
# (an edit recompiles one file, and a missing #include shows up at once); the ci and
# debug-ci presets turn it on.
option(STEELSWARM_UNITY "Compile the game and content libraries' files in batches (unity build)" OFF)
option(STEELSWARM_LIB_PCH "With STEELSWARM_UNITY: the game and content libraries compile against a precompiled header" OFF)
set(STEELSWARM_TEST_OPT "" CACHE STRING
    "Optimisation flags for the tests' own files, after the build type's (the ci preset: -O1)")

# Most of a game file's compile time is spent reading the engine and standard headers
# it includes; a batch reads them once for all its files. Only files that keep nothing
# of their own outside their classes go into a batch: a file with an anonymous
# namespace, a file-local static, a using-directive, a namespace alias or a macro of its
# own compiles alone, so a helper of one file can never meet, hide or overload another's.
function(steelswarm_unity target batch)
  if(NOT STEELSWARM_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  if(STEELSWARM_LIB_PCH)
    steelswarm_lib_pch(${target})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(alone)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE path)
    file(READ "${path}" text)
    if(text MATCHES "namespace[ \t\n]*{" OR text MATCHES "(^|\n)(static|using[ \t]+namespace|namespace[ \t]+[^ \t\n{]+[ \t]*=)[ \t]"
       OR text MATCHES "(^|\n)[ \t]*#[ \t]*define")
      list(APPEND alone "${path}")
    endif()
  endforeach()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# The files that compile alone still share the standard and engine headers nearly all of
# them include, precompiled once. Only where nothing is optimised (the sanitizer build):
# at -O2, g++ 12 reports its false array-bounds positives inside <bits/char_traits.h>
# for some files when the header is precompiled, and the library's warnings stay whole.
function(steelswarm_lib_pch target)
  target_precompile_headers(${target} PRIVATE <algorithm> <cmath> <cstdint> <functional> <memory>
                            <optional> <string> <string_view> <utility> <vector>
                            "${PROJECT_SOURCE_DIR}/engine/core/engine.h"
                            "${PROJECT_SOURCE_DIR}/engine/core/object.h"
                            "${PROJECT_SOURCE_DIR}/engine/core/component.h"
                            "${PROJECT_SOURCE_DIR}/engine/core/physics.h"
                            "${PROJECT_SOURCE_DIR}/engine/core/log.h")
  if(CCACHE_PROGRAM AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# The game and content tests compile in the groups scripts/unity-groups checked (a group's
# files declare no name another one mentions); a file edited since then compiles alone.
function(steelswarm_unity_groups list_file)
  if(NOT STEELSWARM_UNITY)
    return()
  endif()
  include(${list_file})
  set(stale 0)
  foreach(entry IN LISTS steelswarm_unity_groups)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 target)
    list(GET fields 1 group)
    list(GET fields 2 file)
    list(GET fields 3 sha)
    if(NOT TARGET ${target})
      continue()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # A test fixture in an anonymous namespace, included into the group's file rather
      # than compiled as the main file, is what g++ warns about here; it is still one
      # translation unit's own type.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    set(path "${PROJECT_SOURCE_DIR}/${file}")
    if(EXISTS "${path}")
      file(SHA1 "${path}" now)
      if(now STREQUAL sha)
        set_source_files_properties("${path}" PROPERTIES UNITY_GROUP ${group})
      else()
        math(EXPR stale "${stale} + 1")
      endif()
      # The file's own text decides whether it may join; a change re-runs this.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    endif()
  endforeach()
  if(stale GREATER 0)
    message(STATUS "${stale} test files changed since scripts/unity-groups ran; they compile alone")
  endif()
endfunction()
