# Writes the gzipped manual page of quorvel-cli with help2man: the program's own --help, plus
# the --help of each of its commands as a COMMANDS section, plus the hand-written EXTRA
# sections. Run with cmake -DPROGRAM=... -DHELP2MAN=... -DEXTRA=... -DOUT=... -P.

function(run_program output_variable)
    execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${ARGN} failed: ${result}")
    endif()
    set(${output_variable} "${output}" PARENT_SCOPE)
endfunction()

# The commands as the program's help lists them, so that a new command shows up by itself.
run_program(overview --help)
string(REGEX MATCH "\n[Ss][Uu][Bb][Cc][Oo][Mm][Mm][Aa][Nn][Dd][Ss]:\n(  [^\n]*\n)+" listing "${overview}")
string(REGEX MATCHALL "\n  [a-z][a-z-]*" commands "${listing}")
list(TRANSFORM commands REPLACE "^\n  " "")
if(NOT commands)
    message(FATAL_ERROR "no commands found in the help of ${PROGRAM}")
endif()

set(section "[COMMANDS]\n")
foreach(command IN LISTS commands)
    run_program(help ${command} --help)
    # As preformatted roff: backslashes escaped, no line may start a request.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND section ".SS ${command}\n.nf\n${help}\n.fi\n")
endforeach()

get_filename_component(work_dir ${OUT} DIRECTORY)
set(commands_file ${work_dir}/quorvel-cli-commands.h2m)
set(page ${work_dir}/quorvel-cli.1)
file(WRITE ${commands_file} "${section}")
execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --include=${EXTRA} --include=${commands_file}
            --output=${page} ${PROGRAM}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "help2man failed: ${result}")
endif()

find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${GZIP} -9 --no-name --force ${page} RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS ${page}.gz)
    message(FATAL_ERROR "gzip failed: ${result}")
endif()
if(NOT "${page}.gz" STREQUAL "${OUT}")
    file(RENAME ${page}.gz ${OUT})
endif()
