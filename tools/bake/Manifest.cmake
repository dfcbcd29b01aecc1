# Bakes the pictures that art/manifest.txt lists.

set(manifest ${QUENDROW_ART_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})

# Appends the rule's output to `pictures`. A source may include whatever lies in parts/ beside it.
function(quendrow_draw name width height source)
    set(source ${QUENDROW_ART_DIR}/${source})
    set(output ${QUENDROW_ASSET_DIR}/${name}.png)
    cmake_path(GET source PARENT_PATH folder)
    file(GLOB parts CONFIGURE_DEPENDS ${folder}/parts/*.svg)
    add_custom_command(
        OUTPUT ${output}
        COMMAND quendrow-bake draw ${source} ${output} ${width} ${height} --font ${QUENDROW_FONT} ${ARGN}
        DEPENDS quendrow-bake ${source} ${parts} ${QUENDROW_FONT}
        COMMENT "Baking ${name}.png"
        VERBATIM)
    set(pictures ${pictures} ${output} PARENT_SCOPE)
endfunction()

set(pictures)
file(STRINGS ${manifest} lines REGEX "^[^#]")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z0-9]+) +([0-9]+) +([0-9]+) +([^ ]+) *(button|view=[-0-9.,]+)?$")
        message(FATAL_ERROR "${manifest}: cannot read the line \"${line}\"")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(drawing ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    set(option "${CMAKE_MATCH_5}")
    if(option STREQUAL "button")
        quendrow_draw(${name} ${drawing})
        quendrow_draw(${name}down ${drawing} --pressed)
    elseif(option)
        quendrow_draw(${name} ${drawing} --${option})
    else()
        quendrow_draw(${name} ${drawing})
    endif()
endforeach()
quendrow_add_assets(manifest ${pictures})

if(QUENDROW_TESTS)
    enable_testing()
    add_test(NAME Bake.Draw
        COMMAND ${PROJECT_SOURCE_DIR}/tests/bake/draw.sh $<TARGET_FILE:quendrow-bake> ${QUENDROW_FONT} ${QUENDROW_ART_DIR})
endif()
