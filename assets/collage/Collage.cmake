# The collage's built-in content, made at build time by tools/collage_art from the
# descriptions in this folder. Sets COLLAGE_PATTERNS_ZIP, COLLAGE_FRAMES_ZIP, COLLAGE_GUI_ZIP
# and COLLAGE_TEXTURES_ZIP (the archives) and COLLAGE_ARCHIVE_TARGETS (their targets).
set(collage_in ${CMAKE_CURRENT_LIST_DIR})
set(collage_out ${CMAKE_CURRENT_BINARY_DIR}/collage)

# <out> := <value> written with at least <width> digits.
function(collage_zero_pad out value width)
    string(LENGTH "${value}" digits)
    math(EXPR zeros "${width} - ${digits}")
    string(REPEAT "0" ${zeros} padding)
    set(${out} "${padding}${value}" PARENT_SCOPE)
endfunction()

# <out> := <folder>/<NAME>.jpg for each "<keyword> NAME ..." line of <description>.
function(collage_named_pictures out description keyword folder)
    file(STRINGS ${description} lines REGEX "^${keyword} ")
    set(pictures)
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^${keyword} ([^ ]+)" unused "${line}")
        list(APPEND pictures ${folder}/${CMAKE_MATCH_1}.jpg)
    endforeach()
    set(${out} ${pictures} PARENT_SCOPE)
endfunction()

# collage_art_step(<subcommand> OUTPUTS <file>... FOLDERS <dir>... ARGS <arg>...
#                  [DESCRIPTION <file>] COMMENT <text>)
function(collage_art_step subcommand)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DESCRIPTION;COMMENT" "OUTPUTS;FOLDERS;ARGS")
    add_custom_command(OUTPUT ${ARG_OUTPUTS}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_FOLDERS}
        COMMAND collage_art ${subcommand} ${ARG_DESCRIPTION} ${ARG_ARGS}
        DEPENDS collage_art ${ARG_DESCRIPTION}
        COMMENT "${ARG_COMMENT}"
        VERBATIM)
endfunction()

# The 96 patterns, Pattern0001.ppdf to Pattern0097.ppdf without 0039.
set(patterns)
foreach(n RANGE 1 97)
    if(NOT n EQUAL 39)
        collage_zero_pad(number ${n} 4)
        list(APPEND patterns ${collage_out}/Patterns/Pattern${number}.ppdf)
    endif()
endforeach()
collage_art_step(patterns OUTPUTS ${patterns} FOLDERS ${collage_out}/Patterns
    DESCRIPTION ${collage_in}/patterns.txt ARGS ${collage_out}/Patterns
    COMMENT "Making the collage patterns")
ornell_zip_archive(ornell_patterns_zip OUTPUT ${collage_out}/Patterns.zip FOLDER Patterns
    FILES ${patterns})

# The frames, two pieces each, and their icons.
file(STRINGS ${collage_in}/frames.txt frame_lines REGEX "^frame ")
set(frame_pieces)
set(frame_icons)
set(frame_icon_members)
foreach(line IN LISTS frame_lines)
    string(REGEX MATCH "^frame ([0-9]+)" unused "${line}")
    set(n ${CMAKE_MATCH_1})
    collage_zero_pad(number ${n} 3)
    list(APPEND frame_pieces "${collage_out}/Frames/Frame${n} TopLeft.png"
                             "${collage_out}/Frames/Frame${n} Top.png")
    list(APPEND frame_icons "${collage_out}/FrameIcons/${number}.jpg")
    list(APPEND frame_icon_members "${collage_out}/FrameIcons/${number}.jpg=Frame Icons/${number}.jpg")
endforeach()
collage_art_step(frames OUTPUTS ${frame_pieces} ${frame_icons}
    FOLDERS ${collage_out}/Frames ${collage_out}/FrameIcons
    DESCRIPTION ${collage_in}/frames.txt ARGS ${collage_out}/Frames ${collage_out}/FrameIcons
    COMMENT "Drawing the collage frames")
ornell_zip_archive(ornell_frames_zip OUTPUT ${collage_out}/Frames.zip FOLDER Frames
    FILES ${frame_pieces})

# The colour picker's spectrum and the frame icons.
collage_art_step(picker OUTPUTS ${collage_out}/ColorPicker.png FOLDERS ${collage_out}
    ARGS 184 88 ${collage_out}/ColorPicker.png
    COMMENT "Drawing the colour picker")
ornell_zip_archive(ornell_gui_zip OUTPUT ${collage_out}/GUI.zip FOLDER GUI
    FILES ${collage_out}/ColorPicker.png ${frame_icon_members})

# The background textures. Their folder is "Textures", the name of the folder the texture
# grid reads, so that unpacked files land there on a file system that minds letter case.
collage_named_pictures(textures ${collage_in}/textures.txt texture ${collage_out}/Textures)
collage_art_step(textures OUTPUTS ${textures} FOLDERS ${collage_out}/Textures
    DESCRIPTION ${collage_in}/textures.txt ARGS ${collage_out}/Textures
    COMMENT "Drawing the collage textures")
ornell_zip_archive(ornell_textures_zip OUTPUT ${collage_out}/textures.zip FOLDER Textures
    FILES ${textures})

set(COLLAGE_PATTERNS_ZIP ${collage_out}/Patterns.zip)
set(COLLAGE_FRAMES_ZIP ${collage_out}/Frames.zip)
set(COLLAGE_GUI_ZIP ${collage_out}/GUI.zip)
set(COLLAGE_TEXTURES_ZIP ${collage_out}/textures.zip)
set(COLLAGE_ARCHIVE_TARGETS ornell_patterns_zip ornell_frames_zip ornell_gui_zip
    ornell_textures_zip)

include(${collage_in}/Backgrounds.cmake)
