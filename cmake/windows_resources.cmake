# Windows resources of the programs: the icon, the version information and the application
# manifest, compiled by the resource compiler from packaging/windows/program.rc.in. Included by
# ui/ and cli/; nothing happens outside a Windows build.

if(NOT WIN32)
    function(quorvel_add_windows_icon_file)
    endfunction()
    function(quorvel_add_windows_resources)
    endfunction()
    return()
endif()

# A language is known only in the folder that enables it and below, so each includer does.
enable_language(RC)

set(QUORVEL_WINDOWS_PRODUCT "Quorvel Setup")
set(QUORVEL_WINDOWS_COMPANY "The Quorvel Setup developers")
set(QUORVEL_WINDOWS_COPYRIGHT "Copyright © 2026 The Quorvel Setup developers")
# The installer takes the icon from here too.
set(QUORVEL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/windows/quorvel.ico)
set(QUORVEL_WINDOWS_ICON_SIZES 16 24 32 48 64 128 256)

# Draws the program icon into QUORVEL_WINDOWS_ICON with `tool` (quorvel-write-icon-files); in
# a cross build CMake runs the tool through CMAKE_CROSSCOMPILING_EMULATOR (Wine).
function(quorvel_add_windows_icon_file tool)
    add_custom_command(OUTPUT ${QUORVEL_WINDOWS_ICON}
        COMMAND ${tool} --ico ${QUORVEL_WINDOWS_ICON} ${QUORVEL_WINDOWS_ICON_SIZES}
        DEPENDS ${tool}
        COMMENT "Drawing the program icon as a Windows icon file"
        VERBATIM)
    add_custom_target(quorvel_windows_icon ALL DEPENDS ${QUORVEL_WINDOWS_ICON})
endfunction()

# quorvel_add_windows_resources(TARGET DESCRIPTION text MANIFEST file.manifest.in)
# Puts the version information and the manifest into TARGET, and the program icon when it is
# drawn in this build (that is, with the desktop program).
function(quorvel_add_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;MANIFEST" "")
    if(NOT arg_DESCRIPTION OR NOT arg_MANIFEST)
        message(FATAL_ERROR "quorvel_add_windows_resources(${target}) needs DESCRIPTION and MANIFEST")
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows_resources)

    # Windows wants four numbers here.
    set(QUORVEL_MANIFEST_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
    set(QUORVEL_RC_MANIFEST ${folder}/${target}.manifest)
    configure_file(${arg_MANIFEST} ${QUORVEL_RC_MANIFEST} @ONLY)
    set(QUORVEL_RC_HAS_MANIFEST 1)

    set(QUORVEL_RC_HAS_ICON 0)
    set(QUORVEL_RC_ICON "")
    set(depends ${QUORVEL_RC_MANIFEST})
    if(TARGET quorvel_windows_icon)
        set(QUORVEL_RC_HAS_ICON 1)
        set(QUORVEL_RC_ICON ${QUORVEL_WINDOWS_ICON})
        list(APPEND depends ${QUORVEL_WINDOWS_ICON})
        add_dependencies(${target} quorvel_windows_icon)
    endif()

    set(QUORVEL_RC_DESCRIPTION "${arg_DESCRIPTION}")
    set(QUORVEL_RC_INTERNAL_NAME ${target})
    set(QUORVEL_RC_FILE_NAME ${target}${CMAKE_EXECUTABLE_SUFFIX})
    set(rc ${folder}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
    # The resource compiler's own reads are not tracked by the build.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${rc})
endfunction()
