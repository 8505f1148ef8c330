# Tagwright's resource folder in the build tree, beside the library: Tagwright.resources/binaries holds the tool
# files the tool process starts (perl, exiftool and atomicparsley as links to the system's, an empty perllib), the
# copying lines of the tool's argument files of its standard XMP mapping, and our .ExifTool_config, which the tool
# loads from its working folder.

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
set(TAGWRIGHT_MAPPINGS exif2xmp.args iptc2xmp.args gps2xmp.args)
find_path(TAGWRIGHT_MAPPINGS_DIR exif2xmp.args PATHS /usr/share/libimage-exiftool-perl NO_CACHE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAGWRIGHT_MAPPINGS_DIR}/exif2xmp.args)
if(NOT TAGWRIGHT_MAPPINGS_DIR)
    message(WARNING "Tagwright: the tool's argument files not found; run scripts/bootstrap")
    set(TAGWRIGHT_MAPPINGS_DIR /usr/share/libimage-exiftool-perl)
endif()

set(TAGWRIGHT_RESOURCES_DIR ${CMAKE_CURRENT_BINARY_DIR}/Tagwright.resources)
set(TAGWRIGHT_BINARIES_DIR ${TAGWRIGHT_RESOURCES_DIR}/binaries)
file(MAKE_DIRECTORY ${TAGWRIGHT_BINARIES_DIR}/perllib)
foreach(link perl exiftool atomicparsley)
    file(REMOVE ${TAGWRIGHT_BINARIES_DIR}/${link})
endforeach()
# Only the lines that copy a tag ("-XMP-dc:Subject < IPTC:Keywords"): one that sets a value (the IPTC digest) makes
# the tool rewrite the source, which it cannot do for every format it copies from.
foreach(mapping ${TAGWRIGHT_MAPPINGS})
    file(STRINGS ${TAGWRIGHT_MAPPINGS_DIR}/${mapping} lines REGEX "^-.*<")
    list(JOIN lines "\n" copies)
    file(CONFIGURE OUTPUT ${TAGWRIGHT_BINARIES_DIR}/${mapping} CONTENT "${copies}\n" @ONLY)
endforeach()
file(CREATE_LINK ${TAGWRIGHT_PERL} ${TAGWRIGHT_BINARIES_DIR}/perl SYMBOLIC)
file(CREATE_LINK ${TAGWRIGHT_EXIFTOOL} ${TAGWRIGHT_BINARIES_DIR}/exiftool SYMBOLIC)
file(CREATE_LINK ${TAGWRIGHT_ATOMICPARSLEY} ${TAGWRIGHT_BINARIES_DIR}/atomicparsley SYMBOLIC)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/.ExifTool_config ${TAGWRIGHT_BINARIES_DIR}/.ExifTool_config
    COPYONLY)
