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

# One command's --help as roff: headings in bold, each option or positional as a tagged
# paragraph, other lines as paragraphs. The exit codes and --help itself are left to the
# program's own help.
function(help_as_roff help output_variable)
    string(REPLACE "\\" "\\e" help "${help}")
    # A plain "-" may be shown as a hyphen that does not work when copied into a shell.
    string(REPLACE "-" "\\-" help "${help}")
    # Kept out of the way of CMake's list splitting while the text is walked line by line.
    string(REPLACE ";" "@SEMICOLON@" help "${help}")
    string(REPLACE "[" "@OPEN@" help "${help}")
    string(REPLACE "]" "@CLOSE@" help "${help}")
    string(REPLACE "\n" ";" lines "${help}")
    set(roff "")
    foreach(line IN LISTS lines)
        if(line STREQUAL "" OR line MATCHES "^Exit codes:" OR line MATCHES "^  \\\\-h,\\\\-\\\\-help ")
            continue()
        elseif(line MATCHES "^Usage: (.*)$")
            string(APPEND roff ".PP\n\\fBUsage:\\fR ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^([A-Z][A-Za-z ]*):$")
            string(APPEND roff ".PP\n\\fB${CMAKE_MATCH_1}:\\fR\n")
        elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)  +(.*)$")
            set(description "${CMAKE_MATCH_3}")
            string(APPEND roff ".TP\n\\fB${CMAKE_MATCH_1}\\fR\n\\&${description}\n")
        elseif(line MATCHES "^ +(.*)$")
            string(APPEND roff "\\&${CMAKE_MATCH_1}\n")
        else()
            string(APPEND roff ".PP\n\\&${line}\n")
        endif()
    endforeach()
    string(REPLACE "@SEMICOLON@" ";" roff "${roff}")
    string(REPLACE "@OPEN@" "[" roff "${roff}")
    string(REPLACE "@CLOSE@" "]" roff "${roff}")
    set(${output_variable} "${roff}" PARENT_SCOPE)
endfunction()

set(section "[COMMANDS]\n")
foreach(command IN LISTS commands)
    run_program(help ${command} --help)
    help_as_roff("${help}" roff)
    string(APPEND section ".SS ${command}\n${roff}")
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
