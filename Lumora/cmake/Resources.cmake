# Lumora's resource folder in the build tree, beside the interface libraries: Lumora.resources holds Info.json, the
# localisation tables (Localization/<language>/<table>.json) and the symbol images (Icons/<symbol name>.svg), copied
# from Lumora/Resources (copies are refreshed when a file changes).

set(LUMORA_RESOURCES_DIR ${CMAKE_CURRENT_BINARY_DIR}/Lumora.resources)
file(GLOB_RECURSE LUMORA_RESOURCE_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/Resources
    ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Localization/*/*.json
    ${CMAKE_CURRENT_SOURCE_DIR}/Resources/Icons/*.svg)
foreach(file ${LUMORA_RESOURCE_FILES})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/${file} ${LUMORA_RESOURCES_DIR}/${file} COPYONLY)
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/Resources/Info.json.in ${LUMORA_RESOURCES_DIR}/Info.json @ONLY)
