# The game reads its assets from one folder: the committed assets/ and the fonts that npm installed.
set(PEAKHAVEN_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
set(font_sources
    ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/passero-one/400Regular/PasseroOne_400Regular.ttf
    ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/caesar-dressing/CaesarDressing_400Regular.ttf)
set(font_names PasseroOne.ttf Dalekruss.ttf)
file(MAKE_DIRECTORY ${PEAKHAVEN_FONT_DIR})
foreach(source name IN ZIP_LISTS font_sources font_names)
    if(EXISTS ${source})
        configure_file(${source} ${PEAKHAVEN_FONT_DIR}/${name} COPYONLY)
    else()
        # A copy left from an earlier build would hide that the font has gone.
        file(REMOVE ${PEAKHAVEN_FONT_DIR}/${name})
        message(STATUS "Font ${name} is not installed (run scripts/setup with npm): the game uses its fallback font")
    endif()
endforeach()

# build/assets: links to the committed folders and the fonts, so that the build runs without installing.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets)
file(GLOB asset_entries RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS asset_entries)
    if(NOT entry STREQUAL "fonts")
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${PROJECT_BINARY_DIR}/assets/${entry} SYMBOLIC)
    endif()
endforeach()
file(CREATE_LINK ${PEAKHAVEN_FONT_DIR} ${PROJECT_BINARY_DIR}/assets/fonts SYMBOLIC)
