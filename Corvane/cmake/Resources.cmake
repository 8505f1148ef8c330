# Corvane's resource folder in the build tree, beside the library: Corvane.resources/Localization/<language>/ holds
# the localisation tables, copied from Corvane/Resources/Localization (copies are refreshed when a table changes).

set(CORVANE_RESOURCES_DIR ${CMAKE_CURRENT_BINARY_DIR}/Corvane.resources)
file(GLOB CORVANE_LOCALIZATION_TABLES CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Localization
    ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Localization/*/*.json)
foreach(table ${CORVANE_LOCALIZATION_TABLES})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/Localization/${table}
        ${CORVANE_RESOURCES_DIR}/Localization/${table} COPYONLY)
endforeach()
# Info.json: what the library says about itself (name, identifier, versions).
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/Info.json.in ${CORVANE_RESOURCES_DIR}/Info.json @ONLY)
# Print formats of the tool's -p option (gpx.fmt, kml.fmt), at the top of the resource folder.
file(GLOB CORVANE_PRINT_FORMATS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Resources/PrintFormats/*.fmt)
foreach(format ${CORVANE_PRINT_FORMATS})
    get_filename_component(formatName ${format} NAME)
    configure_file(${format} ${CORVANE_RESOURCES_DIR}/${formatName} COPYONLY)
endforeach()
