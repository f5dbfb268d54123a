# Build conventions shared by every folder: one static library per folder, own code warning-free.

# -Wformat=2: a printf format that is not a literal the compiler checks is refused; formats
# from the string table go through Chaine::FormatRes, which checks them against their values.
set(TARLENIX_WARNINGS -Wall -Wextra -Wformat=2 -Werror)
# g++ 12 reports false -Wrestrict overlaps, -Wuse-after-free and -Wstringop-overflow inside
# std::string when optimising (GCC bugs 105329, 106199, 105651); keep the warnings visible but
# let them not stop an optimised build. The sanitizer build catches the real faults these
# warnings look for.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND TARLENIX_WARNINGS -Wno-error=restrict -Wno-error=use-after-free
         -Wno-error=stringop-overflow)
endif()
# Fixed-width record fields are zero-filled copies cut to their width on purpose (strncpy's own
# job); the optimiser's truncation warning on them stays visible without stopping the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TARLENIX_WARNINGS -Wno-error=stringop-truncation)
endif()

# The fuzz build compiles with clang, whose -Wall warns of more than g++'s (a virtual function's
# overload hidden by another of the same name); g++, the compiler of record, enforces the
# warnings, so under clang they stay warnings and never stop the fuzz build.
if(TARLENIX_FUZZ)
    list(APPEND TARLENIX_WARNINGS -Wno-error)
endif()

# A test fixture local to its file is the base of the test classes GoogleTest declares; g++ warns
# about that only once the file is included into a unity batch, where it is no longer the main
# file. The fixture is still used by its own file alone. clang (the fuzz build) has no such warning.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TARLENIX_WARNINGS -Wno-subobject-linkage)
endif()

# The sanitizer build: every program links the sanitizers' runtime; the code compiled with
# TARLENIX_SANITIZER_CHECKS checks its own memory accesses and undefined behaviour. Frame
# pointers everywhere keep every frame of a report, instrumented or not.
if(TARLENIX_SANITIZE)
    set(TARLENIX_SANITIZER_CHECKS -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${TARLENIX_SANITIZER_CHECKS} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # A shared library calls its own copy of the header code it expands (inline functions and
    # templates), never a program's copy of the same function: the test programs' copies are not
    # instrumented (tests/CMakeLists.txt), the libraries' are.
    if(TARLENIX_LIBRARY_KIND STREQUAL "SHARED")
        string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
    endif()
endif()

# A unity batch holds thirty-two files: each doubling of a batch parses the headers half as often.
# File-local names (fixtures, case tables, helpers) must therefore differ between any thirty-two
# neighbouring files of one target.
set(TARLENIX_UNITY_BATCH 32)

# tarlenix_library(<name> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# Declares the library tx_<name>, static unless TARLENIX_LIBRARY_KIND says SHARED; the repository
# root is the include root, so code includes "core/Chaine.h", "env/Date.h" and so on.
function(tarlenix_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
    add_library(tx_${name} ${TARLENIX_LIBRARY_KIND} ${ARG_SOURCES})
    set_target_properties(tx_${name} PROPERTIES UNITY_BUILD_BATCH_SIZE ${TARLENIX_UNITY_BATCH})
    target_include_directories(tx_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_compile_options(tx_${name} PRIVATE ${TARLENIX_WARNINGS})
    target_link_libraries(tx_${name} PUBLIC ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
endfunction()

# tarlenix_compile_sources(<output> GENERATOR <tool> GLOB <pattern>... [BYPRODUCTS <file>...]
#                          COMMENT <text>)
# Runs <tool> <output> <every source matching the patterns, sorted> whenever the tool or a
# source changes; a source added or removed re-runs the glob. <output> is then a source to list;
# BYPRODUCTS names the other files the tool writes (generated headers).
function(tarlenix_compile_sources output)
    cmake_parse_arguments(ARG "" "GENERATOR;COMMENT" "GLOB;BYPRODUCTS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_GLOB})
    list(SORT sources)
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(
        OUTPUT ${output} ${ARG_BYPRODUCTS}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${ARG_GENERATOR} ${output} ${sources}
        DEPENDS ${ARG_GENERATOR} ${sources}
        COMMENT ${ARG_COMMENT}
        VERBATIM)
endfunction()

# tarlenix_test(<name> SOURCES ... DEPS ... [SEPARATE <suite>...] [SHARDS <n>])
# One GoogleTest executable per folder, registered with CTest as one test, its file syncs
# returning at once (tests/support/NoDiskSync.cpp) and the address sanitizer's defaults set
# (tests/support/SanitizerDefaults.cpp). Long suites named
# in SEPARATE run as tests of their own (<name>_<suite>), so CTest runs them beside the rest.
# A long program given SHARDS runs the rest as n tests (<name>_<i>of<n>), each a share of its
# test cases (GoogleTest's sharding), so that no single one holds up a parallel run.
function(tarlenix_test name)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS;SEPARATE" ${ARGN})
    add_executable(${name}_tests ${ARG_SOURCES})
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD_BATCH_SIZE ${TARLENIX_UNITY_BATCH})
    target_compile_options(${name}_tests PRIVATE ${TARLENIX_WARNINGS})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} tx_test_program_defaults GTest::gtest
                          GTest::gmock GTest::gtest_main)
    set(rest "")
    set(tests ${name})
    foreach(suite IN LISTS ARG_SEPARATE)
        add_test(NAME ${name}_${suite} COMMAND ${name}_tests --gtest_filter=${suite}.*:${suite}/*)
        list(APPEND tests ${name}_${suite})
        string(APPEND rest ":${suite}.*:${suite}/*")
    endforeach()
    set(filter "")
    if(rest)
        string(SUBSTRING "${rest}" 1 -1 rest)
        set(filter --gtest_filter=-${rest})
    endif()
    set(shards "")
    if(ARG_SHARDS)
        math(EXPR last "${ARG_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR number "${index} + 1")
            set(shard ${name}_${number}of${ARG_SHARDS})
            add_test(NAME ${shard} COMMAND ${name}_tests ${filter})
            list(APPEND shards ${shard})
            set(shard_${shard} "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
        endforeach()
        list(REMOVE_ITEM tests ${name})
        list(APPEND tests ${shards})
    else()
        add_test(NAME ${name} COMMAND ${name}_tests ${filter})
    endif()
    # Each test gets a temporary folder and a settings store of its own: tests running side by
    # side never meet in the per-user folder of fixed-name temporary tables nor in the user's
    # settings, and no test writes the settings of the user who runs them. Without a session bus
    # no test reaches the user's keyring either.
    foreach(test IN LISTS tests)
        set(tmp ${PROJECT_BINARY_DIR}/t/${test})
        file(MAKE_DIRECTORY ${tmp} ${tmp}/config)
        set(environment QT_QPA_PLATFORM=offscreen TARLENIX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data
            TMPDIR=${tmp} XDG_CONFIG_HOME=${tmp}/config DBUS_SESSION_BUS_ADDRESS=)
        if(DEFINED shard_${test})
            list(APPEND environment ${shard_${test}})
        endif()
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
    endforeach()
endfunction()

# tarlenix_bench(<name> SOURCES ... DEPS ...)
function(tarlenix_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    find_package(benchmark REQUIRED)
    add_executable(${name}_bench ${ARG_SOURCES})
    target_compile_options(${name}_bench PRIVATE ${TARLENIX_WARNINGS})
    target_link_libraries(${name}_bench PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
