# Tagwright's resource folder in the build tree, beside the library: Tagwright.resources/binaries holds the tool
# files the tool process starts (perl, exiftool and atomicparsley as links to the system's, an empty perllib) and
# our .ExifTool_config, which the tool loads from its working folder.

find_program(TAGWRIGHT_PERL NAMES perl PATHS /usr/bin NO_CACHE)
find_program(TAGWRIGHT_EXIFTOOL NAMES exiftool PATHS /usr/bin NO_CACHE)
find_program(TAGWRIGHT_ATOMICPARSLEY NAMES AtomicParsley PATHS /usr/bin NO_CACHE)
foreach(tool PERL EXIFTOOL ATOMICPARSLEY)
    if(NOT TAGWRIGHT_${tool})
        message(WARNING "Tagwright: ${tool} not found; run scripts/bootstrap")
    endif()
endforeach()
if(NOT TAGWRIGHT_PERL)
    set(TAGWRIGHT_PERL /usr/bin/perl)
endif()
if(NOT TAGWRIGHT_EXIFTOOL)
    set(TAGWRIGHT_EXIFTOOL /usr/bin/exiftool)
endif()
if(NOT TAGWRIGHT_ATOMICPARSLEY)
    set(TAGWRIGHT_ATOMICPARSLEY /usr/bin/AtomicParsley)
endif()

set(TAGWRIGHT_RESOURCES_DIR ${CMAKE_CURRENT_BINARY_DIR}/Tagwright.resources)
set(TAGWRIGHT_BINARIES_DIR ${TAGWRIGHT_RESOURCES_DIR}/binaries)
file(MAKE_DIRECTORY ${TAGWRIGHT_BINARIES_DIR}/perllib)
foreach(link perl exiftool atomicparsley)
    file(REMOVE ${TAGWRIGHT_BINARIES_DIR}/${link})
endforeach()
file(CREATE_LINK ${TAGWRIGHT_PERL} ${TAGWRIGHT_BINARIES_DIR}/perl SYMBOLIC)
file(CREATE_LINK ${TAGWRIGHT_EXIFTOOL} ${TAGWRIGHT_BINARIES_DIR}/exiftool SYMBOLIC)
file(CREATE_LINK ${TAGWRIGHT_ATOMICPARSLEY} ${TAGWRIGHT_BINARIES_DIR}/atomicparsley SYMBOLIC)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/.ExifTool_config ${TAGWRIGHT_BINARIES_DIR}/.ExifTool_config
    COPYONLY)
