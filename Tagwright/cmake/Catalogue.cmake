# The generated tag catalogue: C++ item accessors and stream arrays from the data in Catalogue/, and the
# localisation tables of descriptions and choice labels from the installed ExifTool's own listing.
# Sets TAGWRIGHT_GENERATED_SOURCES for the library target.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(TAGWRIGHT_CATALOGUE_EXIFTOOL NAMES exiftool PATHS /usr/bin)
if(NOT TAGWRIGHT_CATALOGUE_EXIFTOOL)
    message(FATAL_ERROR "Tagwright: exiftool not found; run scripts/bootstrap")
endif()

set(catalogue_data ${CMAKE_CURRENT_SOURCE_DIR}/Catalogue)
set(catalogue_generator ${CMAKE_CURRENT_SOURCE_DIR}/cmake/generate_catalogue.py)
set(catalogue_generated ${CMAKE_CURRENT_BINARY_DIR}/Kit/Generated)
set(catalogue_localization ${CMAKE_CURRENT_BINARY_DIR}/Tagwright.resources/Localization)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue_data}/streams.tsv)
file(STRINGS ${catalogue_data}/streams.tsv catalogue_lines)
list(POP_FRONT catalogue_lines)
# The per-stream sources are compiled in batches (see generate_catalogue.py).
set(catalogue_batch_count 16)
set(catalogue_sources ${catalogue_generated}/TagItemAll.cpp)
set(catalogue_batches)
math(EXPR catalogue_last_batch "${catalogue_batch_count} - 1")
foreach(number RANGE ${catalogue_last_batch})
    list(APPEND catalogue_batches ${catalogue_generated}/Batches/Batch${number}.cpp)
endforeach()
set(catalogue_headers)
set(catalogue_inputs ${catalogue_data}/streams.tsv ${catalogue_data}/tagtypes.tsv)
foreach(line IN LISTS catalogue_lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 1 safe)
    list(APPEND catalogue_sources ${catalogue_generated}/StreamItems/${safe}Items.cpp
        ${catalogue_generated}/StreamAll/${safe}All.cpp)
    list(APPEND catalogue_headers ${catalogue_generated}/StreamItems/${safe}Items.hpp
        ${catalogue_generated}/StreamAll/${safe}All.hpp)
    list(APPEND catalogue_inputs ${catalogue_data}/streams/${safe}.tsv)
endforeach()

add_custom_command(
    OUTPUT ${catalogue_batches} ${catalogue_sources} ${catalogue_headers}
    COMMAND Python3::Interpreter ${catalogue_generator} code ${catalogue_data} ${CMAKE_CURRENT_BINARY_DIR}
        ${catalogue_batch_count}
    DEPENDS ${catalogue_generator} ${catalogue_inputs}
    COMMENT "Generating the tag catalogue"
    VERBATIM)

# One table per stream and language; a stamp stands for them ("SRF#.json" cannot be named as an output).
set(catalogue_tables ${catalogue_generated}/Localization.stamp)
add_custom_command(
    OUTPUT ${catalogue_tables}
    COMMAND Python3::Interpreter ${catalogue_generator} localization ${catalogue_data}
        ${TAGWRIGHT_CATALOGUE_EXIFTOOL} ${catalogue_localization} ${catalogue_tables}
    DEPENDS ${catalogue_generator} ${catalogue_inputs} ${TAGWRIGHT_CATALOGUE_EXIFTOOL}
    COMMENT "Generating the tag localisation tables from exiftool -listx"
    VERBATIM)

# The tags the installed tool protects, the unsafe ones it writes as safe tags, and the directories its standard EXIF
# tables and a raw format's own one put EXIF tags in, from its listing.
set(catalogue_protected ${catalogue_generated}/TagItemProtectedNames.cpp
    ${catalogue_generated}/TagItemSafelyWrittenNames.cpp ${catalogue_generated}/TagItemStandardDirectories.cpp
    ${catalogue_generated}/TagItemRawDirectoryNames.cpp)
add_custom_command(
    OUTPUT ${catalogue_protected}
    COMMAND Python3::Interpreter ${catalogue_generator} protected ${catalogue_data} ${TAGWRIGHT_CATALOGUE_EXIFTOOL}
        ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${catalogue_generator} ${catalogue_inputs} ${TAGWRIGHT_CATALOGUE_EXIFTOOL}
    COMMENT "Generating the lists of protected, safely written and placed tags from exiftool -listx"
    VERBATIM)

# The generated sources are constant tables and one-line accessors: optimising them gains nothing at run time and
# doubles their compile time.
set_source_files_properties(${catalogue_batches} PROPERTIES COMPILE_OPTIONS -O0)

# The stamp is listed as a source so that building the library writes the tables.
set(TAGWRIGHT_GENERATED_SOURCES ${catalogue_batches} ${catalogue_headers} ${catalogue_tables} ${catalogue_protected})
