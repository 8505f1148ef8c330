# Shared build settings and the helpers that define the project's libraries and test suites.

# The warnings of our own code. -Wnull-dereference is left out: with the optimiser's jump threading it reports inlined
# Qt and standard library code on paths that cannot run.
set(LUMORA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 at -O3 reports -Wrestrict inside inlined std::string code (GCC bug 105329), never in our own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND LUMORA_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()
# The project's own test builds (scripts/test) turn warnings into errors, so that a new one fails them; another
# compiler or level only warns.
option(LUMORA_WERROR "Treat the project's warnings as errors" OFF)
if(LUMORA_WERROR)
    list(APPEND LUMORA_WARNINGS -Werror)
endif()

# Line tables instead of full debug information: backtraces, sanitizer reports and profiles still name the function,
# file and line, and a compile takes about a fifth less time. LUMORA_FULL_DEBUG_INFO=ON gives a debugger the variables.
option(LUMORA_FULL_DEBUG_INFO "Full debug information instead of line tables in Debug and RelWithDebInfo" OFF)
if(NOT LUMORA_FULL_DEBUG_INFO)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
endif()

# Batches: each target compiles its sources a few at a time, through generated files that include them, so that the
# headers they share (the standard library, Qt, JSON) are read once per batch instead of once per file. The generated
# files name the sources by their path from the repository root, which keeps them alike in every checkout, so the
# compiler cache serves one checkout's objects to another (CMake's own unity build writes absolute paths).
# LUMORA_BATCH_SIZE=1 compiles every file on its own.
set(LUMORA_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one batch (1: each on its own)")
if(LUMORA_BATCH_SIZE GREATER 1)
    # The warning guards headers that give types internal linkage; a batch includes each source once.
    list(APPEND LUMORA_WARNINGS -Wno-subobject-linkage)
endif()

# lumora_batched_sources(<target> <out-var> <sources>...): the sources to give <target>, batched.
function(lumora_batched_sources target out)
    set(sources ${ARGN})
    if(LUMORA_BATCH_SIZE LESS_EQUAL 1)
        set(${out} ${sources} PARENT_SCOPE)
        return()
    endif()
    list(SORT sources)
    list(LENGTH sources total)
    set(batches)
    foreach(start RANGE 0 ${total} ${LUMORA_BATCH_SIZE})
        if(start EQUAL total)
            break()
        endif()
        list(SUBLIST sources ${start} ${LUMORA_BATCH_SIZE} members)
        set(content)
        foreach(source ${members})
            file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
            string(APPEND content "#include \"${path}\"\n")
        endforeach()
        list(LENGTH batches index)
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/Batches/${target}/batch${index}.cpp)
        # Written only when it changes, so that configuring again rebuilds nothing.
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
    endforeach()
    set(${out} ${batches} PARENT_SCOPE)
endfunction()

if(LUMORA_SANITIZE)
    set(LUMORA_SANITIZER_FLAGS -fsanitize=${LUMORA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_compile_options(${LUMORA_SANITIZER_FLAGS})
    add_link_options(${LUMORA_SANITIZER_FLAGS})
endif()

# Applies the project's warnings to one of our own targets (third-party headers are SYSTEM includes).
function(lumora_warnings target)
    target_compile_options(${target} PRIVATE ${LUMORA_WARNINGS})
endfunction()

# lumora_library(<target> SOURCES_DIR <dir> [NOT_RECURSIVE] [EXCLUDE_REGEX <regex>] [LINKS <libs>...]
#                [PRIVATE_LINKS <libs>...])
# A shared library made of every .cpp below <dir> (only those in <dir> itself when NOT_RECURSIVE; but those whose
# path matches <regex>); headers are included by their path from the repository root.
function(lumora_library target)
    cmake_parse_arguments(ARG "NOT_RECURSIVE" "SOURCES_DIR;EXCLUDE_REGEX" "LINKS;PRIVATE_LINKS;EXTRA_SOURCES" ${ARGN})
    if(ARG_NOT_RECURSIVE)
        file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp)
    endif()
    if(ARG_EXCLUDE_REGEX)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE_REGEX}")
    endif()
    if(NOT sources AND NOT ARG_EXTRA_SOURCES)
        # Headers only so far.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
        return()
    endif()
    lumora_batched_sources(${target} sources ${sources})
    add_library(${target} SHARED ${sources} ${ARG_EXTRA_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    lumora_warnings(${target})
endfunction()

# lumora_test_suite(<target> SOURCES_DIR <dir> | SOURCES_DIRS <dirs>... [EXCLUDE_REGEX <regex>] LINKS <libs>...
#                   [MAIN <library>] [PREFIX <text>])
# One GoogleTest program made of every .cpp below <dir> (or below each of <dirs>, relative to the calling folder) but
# those whose path matches <regex>; each test is registered with CTest on its own, its name led by <text> when given.
# MAIN names the library holding main() (default: tests/Support's, which ends the queues' work before it returns).
# Suites whose name ends in "Concurrency" are the ones the ThreadSanitizer build runs.
function(lumora_test_suite target)
    cmake_parse_arguments(ARG "" "SOURCES_DIR;EXCLUDE_REGEX;MAIN;PREFIX" "LINKS;SOURCES_DIRS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_SOURCES_DIR} ${ARG_SOURCES_DIRS})
        cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE_REGEX)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE_REGEX}")
    endif()
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_MAIN)
        set(ARG_MAIN lumora_test_main)
    endif()
    lumora_batched_sources(${target} sources ${sources})
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} lumora_test_support GTest::gtest GTest::gmock ${ARG_MAIN})
    lumora_warnings(${target})
    # A test program only drives the code under test: light optimisation keeps it quick to build.
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX "${ARG_PREFIX}"
        PROPERTIES TIMEOUT 300 ENVIRONMENT "LUMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        ENVIRONMENT_MODIFICATION "LUMORA_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()

# lumora_ui_test_suite(<target> AREA <area> SOURCES_DIRS <dirs>... [EXCLUDE_REGEX <regex>] LINKS <libs>...)
# A test suite of the interface: a QApplication on the offscreen platform runs it (tests/Lumora/Support), and its
# tests are named "Lumora.<area>.<test>" in CTest.
function(lumora_ui_test_suite target)
    cmake_parse_arguments(ARG "" "AREA;EXCLUDE_REGEX" "LINKS;SOURCES_DIRS" ${ARGN})
    lumora_test_suite(${target} SOURCES_DIRS ${ARG_SOURCES_DIRS} EXCLUDE_REGEX "${ARG_EXCLUDE_REGEX}"
        LINKS ${ARG_LINKS} lumora_ui_test_support MAIN lumora_ui_test_main PREFIX "Lumora.${ARG_AREA}.")
endfunction()
