# ornell_man_page(TARGET DESCRIPTION): the section-1 manual page of a program, written at
# build time by help2man from the program's own --help and --version, so the page never
# falls behind the options; installed beside the program.
find_program(ORNELL_HELP2MAN help2man REQUIRED)

function(ornell_man_page target description)
    set(folder ${PROJECT_BINARY_DIR}/man)
    set(page ${folder}/${target}.1)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ORNELL_HELP2MAN} --no-info --section=1
                "--name=${description}" --output=${page} $<TARGET_FILE:${target}>
        DEPENDS ${target}
        COMMENT "Writing the manual page of ${target}"
        VERBATIM)
    add_custom_target(${target}_man_page ALL DEPENDS ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
