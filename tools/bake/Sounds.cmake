# Bakes the effects and the tune from their recipes in art/sounds.

# quendrow_sound(<asset> <recipe> [<other source that it reads>...])
function(quendrow_sound asset recipe)
    set(folder ${QUENDROW_ART_DIR}/sounds)
    set(output ${QUENDROW_ASSET_DIR}/${asset})
    set(baker ${CMAKE_CURRENT_LIST_DIR}/sound.sh)
    set(sources ${recipe} instruments.sh ${ARGN})
    list(TRANSFORM sources PREPEND ${folder}/)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${baker} ${folder}/${recipe} ${output}
        DEPENDS ${baker} ${sources}
        COMMENT "Baking ${asset}"
        VERBATIM)
    set(sounds ${sounds} ${output} PARENT_SCOPE)
endfunction()

set(sounds)
quendrow_sound(s_back.mp3 back.sh)
quendrow_sound(s_button.mp3 button.sh)
quendrow_sound(s_colorselect.mp3 colour.sh)
quendrow_sound(s_magic.mp3 magic.sh)
quendrow_sound(s_maincat.wav mew.sh mew.awk)
quendrow_sound(s_menu.mp3 menu.sh)
quendrow_sound(s_morvekbgm.mp3 tune.sh tune.txt)
quendrow_sound(s_size.mp3 size.sh)
quendrow_sound(s_toolselect.mp3 tool.sh)
quendrow_sound(s_trash.mp3 trash.sh)
quendrow_add_assets(sounds ${sounds})
