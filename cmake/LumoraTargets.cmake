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
# headers they share (the standard library, Qt, JSON) are read once per batch instead of once per file. A batch holds
# the sources of one folder; a folder of more than LUMORA_BATCH_SIZE sources is split in two, four, eight … batches
# (the fewest that hold LUMORA_BATCH_SIZE on average at most), each source going by a hash of its file name. So a
# source added to a folder changes its own batch only (until the folder's count of batches doubles), and no batch
# holds sources of two folders. The generated files name the sources by their path from the repository root, which
# keeps them alike in every checkout, so the compiler cache serves one checkout's objects to another (CMake's own
# unity build writes absolute paths). LUMORA_BATCH_SIZE=1 compiles every file on its own.
# Since a batch is one translation unit, two sources of one target must not define the same file-local name, nor
# give a function a file-local overload, nor have a `using namespace` outside a function: the check of
# lumora_batch_rules() fails the build on each.
set(LUMORA_BATCH_SIZE 10 CACHE STRING "Sources of one folder in one batch, on average at most (1: no batches)")
if(LUMORA_BATCH_SIZE GREATER 1)
    # The warning guards headers that give types internal linkage; a batch includes each source once.
    list(APPEND LUMORA_WARNINGS -Wno-subobject-linkage)
endif()

# lumora_batched_sources(<target> <out-var> <sources>...): the sources to give <target>, batched.
function(lumora_batched_sources target out)
    set(sources ${ARGN})
    list(SORT sources)
    foreach(source ${sources})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        set_property(GLOBAL APPEND_STRING PROPERTY LUMORA_BATCHED_SOURCES "${target}\t${path}\n")
    endforeach()
    if(LUMORA_BATCH_SIZE LESS_EQUAL 1)
        set(${out} ${sources} PARENT_SCOPE)
        return()
    endif()
    # The folders, each with its sources.
    set(folders)
    foreach(source ${sources})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        get_filename_component(folder ${path} DIRECTORY)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(NOT DEFINED members_${key})
            list(APPEND folders ${folder})
        endif()
        list(APPEND members_${key} ${path})
    endforeach()
    set(batches)
    foreach(folder ${folders})
        string(MAKE_C_IDENTIFIER "${folder}" key)
        list(LENGTH members_${key} count)
        set(pieces 1)
        math(EXPR most "${pieces} * ${LUMORA_BATCH_SIZE}")
        while(count GREATER most)
            math(EXPR pieces "${pieces} * 2")
            math(EXPR most "${pieces} * ${LUMORA_BATCH_SIZE}")
        endwhile()
        math(EXPR last "${pieces} - 1")
        foreach(piece RANGE ${last})
            set(content_${piece})
        endforeach()
        foreach(path ${members_${key}})
            get_filename_component(name ${path} NAME)
            string(MD5 hash "${name}")
            string(SUBSTRING ${hash} 0 6 hash)
            math(EXPR piece "0x${hash} % ${pieces}")
            string(APPEND content_${piece} "#include \"${path}\"\n")
        endforeach()
        # Named after the folder below the target's own (its file names stay short and readable).
        file(RELATIVE_PATH name ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder})
        string(REGEX REPLACE "[^A-Za-z0-9]+" "_" name "${name}")
        if(name STREQUAL "" OR name STREQUAL "_")
            set(name ${target})
        endif()
        foreach(piece RANGE ${last})
            if(NOT content_${piece})
                continue()
            endif()
            set(batch ${CMAKE_CURRENT_BINARY_DIR}/Batches/${target}/${name}-${piece}.cpp)
            if(batch IN_LIST batches)
                message(FATAL_ERROR "${target}: two folders make the batch name ${name}")
            endif()
            # Written only when it changes, so that configuring again rebuilds nothing.
            file(CONFIGURE OUTPUT ${batch} CONTENT "${content_${piece}}" @ONLY)
            list(APPEND batches ${batch})
        endforeach()
    endforeach()
    set(${out} ${batches} PARENT_SCOPE)
endfunction()

# lumora_batch_rules(): after every target is defined, the check of the batch rules over their sources
# (cmake/check_file_local_names.py), which each batched target waits for. It runs on every build: it reads the sources
# and the headers they include, in a few seconds.
function(lumora_batch_rules)
    get_property(listing GLOBAL PROPERTY LUMORA_BATCHED_SOURCES)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/BatchRules/sources.tsv CONTENT "${listing}" @ONLY)
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(lumora_batch_rules
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/check_file_local_names.py ${PROJECT_SOURCE_DIR}
        ${PROJECT_BINARY_DIR}/BatchRules/sources.tsv
    COMMENT "Checking the batch rules: file-local names, overloads, using namespace"
    VERBATIM)

if(LUMORA_SANITIZE)
    set(LUMORA_SANITIZER_FLAGS -fsanitize=${LUMORA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    if(LUMORA_SANITIZE MATCHES "undefined")
        # Without the null and alignment checks of every member access: they made two thirds of each object's
        # relocations, which every test program applies as it starts, and a quarter of the compile. x86-64 reads
        # misaligned data, and AddressSanitizer reports a null dereference with its stack.
        list(APPEND LUMORA_SANITIZER_FLAGS -fno-sanitize=null,alignment)
    endif()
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
    add_dependencies(${target} lumora_batch_rules)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    lumora_warnings(${target})
endfunction()

# A build that runs only some suites (the ThreadSanitizer build of scripts/test, "Concurrency") compiles of a test
# program that holds a suite whose name ends in LUMORA_TEST_SUITE_SUFFIX only the sources that define such a suite and
# those that define no test (fixtures).
set(LUMORA_TEST_SUITE_SUFFIX "" CACHE STRING "Only the test sources of suites whose name ends in this (empty: all)")

# lumora_test_suite(<target> SOURCES_DIR <dir> | SOURCES_DIRS <dirs>... [EXCLUDE_REGEX <regex>] LINKS <libs>...
#                   [MAIN <library>] [PREFIX <text>])
# One GoogleTest program made of every .cpp below <dir> (or below each of <dirs>, relative to the calling folder) but
# those whose path matches <regex> (and, with LUMORA_TEST_SUITE_SUFFIX, but the other suites' sources); each test is
# registered with CTest on its own, its name led by <text> when given. MAIN names the library holding main() (default:
# tests/Support's, which ends the queues' work before it returns).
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
    if(LUMORA_TEST_SUITE_SUFFIX)
        set(kept)
        set(suited FALSE)
        foreach(source ${sources})
            # Read again when it changes: a suite may come or go.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
            file(STRINGS ${source} tests REGEX "^(TEST|TEST_F|TEST_P)\\(")
            set(suites ${tests})
            list(FILTER suites INCLUDE REGEX "^[A-Z_]+\\( *[A-Za-z0-9_]*${LUMORA_TEST_SUITE_SUFFIX} *,")
            if(suites)
                set(suited TRUE)
            endif()
            if(suites OR NOT tests)
                list(APPEND kept ${source})
            endif()
        endforeach()
        # A program without such suites stays whole (that build does not run it).
        if(suited)
            set(sources ${kept})
        endif()
    endif()
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_MAIN)
        set(ARG_MAIN lumora_test_main)
    endif()
    lumora_batched_sources(${target} sources ${sources})
    add_executable(${target} ${sources})
    add_dependencies(${target} lumora_batch_rules)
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
