# Where the package puts things: the programs in bin/ under names that carry the board's name,
# the maker's USB library in a folder of the package's own (never on the system's library path),
# found by the programs through their RUNPATH.
include(GNUInstallDirs)
set(BXO_PACKAGE usbtr16)
set(BXO_PRIVATE_LIBDIR lib/${BXO_PACKAGE})
file(RELATIVE_PATH BXO_BIN_TO_PRIVATE_LIBDIR /${CMAKE_INSTALL_BINDIR} /${BXO_PRIVATE_LIBDIR})

# bxo_program(target command): a program of the package, built and installed as `command`,
# with a link under the target's short name in the build folder (where the tests and scripts
# run it). It finds the package's libraries in lib/usbtr16/ beside its bin/, in the build folder
# as once installed. The program knows its command and version (BXO_COMMAND, BXO_VERSION).
function(bxo_program target command)
    # The build folder has the installed layout, so the program is linked with its installed
    # RUNPATH and nothing rewrites it on installing. A RUNPATH that differs between the two would
    # be padded by CMake with empty entries, which the loader reads as the current folder.
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${command}
        BUILD_WITH_INSTALL_RPATH ON
        INSTALL_RPATH "$ORIGIN/${BXO_BIN_TO_PRIVATE_LIBDIR}")
    target_compile_definitions(${target} PRIVATE
        BXO_COMMAND="${command}" BXO_VERSION="${PROJECT_VERSION}")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E create_symlink ${command} $<TARGET_FILE_DIR:${target}>/${target}
        VERBATIM)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
