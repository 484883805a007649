# The decoration packs: one zip archive of clip-art per category named in Graphics.txt (the
# category list built in as ZEP_GRAPHICS), drawn at build time by tools/decoration_art and
# installed where the editor fetches packs from by default. Sets ORNELL_GRAPHICS_LIST (the
# list) and ORNELL_DECORATION_PACKS_DIR (the folder of the built packs).
set(ORNELL_GRAPHICS_LIST ${CMAKE_CURRENT_LIST_DIR}/Graphics.txt)
if(NOT ORNELL_GUI)
    return()
endif()

# Pictures per category; six keep every pack well above the size a complete pack has.
set(decoration_pictures 6)
set(decoration_out ${CMAKE_CURRENT_BINARY_DIR}/decorations)
set(ORNELL_DECORATION_PACKS_DIR ${decoration_out}/packs CACHE INTERNAL "")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORNELL_GRAPHICS_LIST})
file(STRINGS ${ORNELL_GRAPHICS_LIST} decoration_lines REGEX "=")
set(decoration_packs)
set(decoration_targets)
foreach(line IN LISTS decoration_lines)
    string(REGEX REPLACE "=.*$" "" name "${line}")
    string(STRIP "${name}" name)
    if(name STREQUAL "")
        continue()
    endif()
    set(folder ${decoration_out}/${name})
    set(pictures)
    foreach(n RANGE 1 ${decoration_pictures})
        list(APPEND pictures ${folder}/${name}${n}.png)
    endforeach()
    add_custom_command(OUTPUT ${pictures}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND decoration_art ${folder} ${name} ${decoration_pictures}
        DEPENDS decoration_art
        COMMENT "Drawing the ${name} decorations"
        VERBATIM)
    ornell_zip_archive(ornell_decoration_${name}
        OUTPUT ${ORNELL_DECORATION_PACKS_DIR}/${name}.zip FOLDER ${name} FILES ${pictures})
    list(APPEND decoration_packs ${ORNELL_DECORATION_PACKS_DIR}/${name}.zip)
    list(APPEND decoration_targets ornell_decoration_${name})
endforeach()
add_custom_target(ornell_decoration_packs ALL DEPENDS ${decoration_targets})
install(FILES ${decoration_packs} DESTINATION ${ORNELL_DECORATIONS_INSTALL_DIR})
