# The free collage's background pictures, drawn by tools/collage_art from backgrounds.txt
# and packed into Backgrounds.zip (folder "Backgrounds"). They are not built into the
# program: the archive is installed beside the decoration packs, where the collage window
# copies it from (a program run from the build folder takes it from here). Sets
# ORNELL_BACKGROUNDS_ZIP (the archive) and the target ornell_backgrounds_zip.
if(NOT ORNELL_GUI)
    return()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${collage_in}/backgrounds.txt)
collage_named_pictures(backgrounds ${collage_in}/backgrounds.txt background
    ${collage_out}/Backgrounds)
collage_art_step(backgrounds OUTPUTS ${backgrounds} FOLDERS ${collage_out}/Backgrounds
    DESCRIPTION ${collage_in}/backgrounds.txt ARGS ${collage_out}/Backgrounds
    COMMENT "Drawing the collage backgrounds")
set(ORNELL_BACKGROUNDS_ZIP ${collage_out}/Backgrounds.zip CACHE INTERNAL "")
ornell_zip_archive(ornell_backgrounds_zip OUTPUT ${ORNELL_BACKGROUNDS_ZIP} FOLDER Backgrounds
    FILES ${backgrounds})
add_custom_target(ornell_backgrounds ALL)
add_dependencies(ornell_backgrounds ornell_backgrounds_zip)
install(FILES ${ORNELL_BACKGROUNDS_ZIP} DESTINATION ${ORNELL_DECORATIONS_INSTALL_DIR})
