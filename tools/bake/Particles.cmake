# Stages the particle files of the magic burst.

set(bursts)
foreach(name magic magic2 magic3 magic4)
    set(source ${QUENDROW_ART_DIR}/particles/${name}.plist)
    set(output ${QUENDROW_ASSET_DIR}/${name}.plist)
    add_custom_command(
        OUTPUT ${output}
        COMMAND quendrow-bake plist ${source} ${output}
        DEPENDS quendrow-bake ${source}
        COMMENT "Baking ${name}.plist"
        VERBATIM)
    list(APPEND bursts ${output})
endforeach()
quendrow_add_assets(particles ${bursts})
