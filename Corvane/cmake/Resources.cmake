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
