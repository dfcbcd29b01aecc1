# Stages Comic Neue Bold under the name that the app loads, with its licence beside it.

find_file(QUENDROW_FONT ComicNeue-Bold.otf PATHS /usr/share/fonts/opentype/comic-neue REQUIRED)

set(font ${QUENDROW_ASSET_DIR}/fonts/Mirel_Comic_Serif.ttf)
set(licence ${QUENDROW_ASSET_DIR}/fonts/LICENCE.txt)
add_custom_command(
    OUTPUT ${font} ${licence}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUENDROW_FONT} ${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${QUENDROW_ART_DIR}/font-licence.txt ${licence}
    DEPENDS ${QUENDROW_FONT} ${QUENDROW_ART_DIR}/font-licence.txt
    COMMENT "Staging the font"
    VERBATIM)
quendrow_add_assets(font ${font} ${licence})
