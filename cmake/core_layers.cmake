# The core's layers, lowest first. Each folder is one static library that may use only the
# folders named after USES. scripts/check-layers reads these lines too, so this is the one
# place where the order is written down.
#
#   common  <-  catalogue  <-  run  <-  camera, messaging  <-  mms, smtp  <-  inspection  <-  profile  <-  app
#
# profile (the profiles both front ends read and write) is the one core folder that
# uses a library besides the standard one: toml++, header-only; scripts/check-layers refuses
# it anywhere else in the core.
#
# Every library compiles against an include root of its own that holds only its folder and
# the folders it uses, so an include that points up the layers does not compile.

function(quorvel_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*/*.cpp)
    set(target quorvel_${folder})
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC quorvel_options)
    foreach(used IN LISTS layer_USES)
        target_link_libraries(${target} PUBLIC quorvel_${used})
    endforeach()

    # The library sees only what it may use. Its own include root stays PRIVATE, so that no
    # library hands a wider view to the ones above it; the front ends and the tests get the
    # whole tree through quorvel_core.
    if(QUORVEL_ENFORCE_LAYERS)
        set(root ${PROJECT_BINARY_DIR}/layer-includes/${folder})
        file(MAKE_DIRECTORY ${root})
        foreach(visible IN LISTS layer_USES ITEMS ${folder})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${root}/${visible} SYMBOLIC)
        endforeach()
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

quorvel_layer(common)

# The texts of every language are data (translations/*.po); scripts/generate-texts turns them
# into constant tables at build time, so the program loads nothing when it runs. The build
# fails on a catalogue with a missing key or a wrong placeholder, naming both.
find_program(QUORVEL_PYTHON NAMES python3 python REQUIRED)
set(texts_dir ${PROJECT_BINARY_DIR}/generated-texts)
set(text_groups about card detail direction framework label message option pattern profile
    pulled_card sms_detail)
set(text_outputs ${texts_dir}/texts/text_table.hpp ${texts_dir}/texts/text_table.cpp)
foreach(group IN LISTS text_groups)
    list(APPEND text_outputs ${texts_dir}/texts/${group}_keys.hpp)
endforeach()
file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.po
     ${PROJECT_SOURCE_DIR}/translations/*.pot)
add_custom_command(
    OUTPUT ${text_outputs}
    COMMAND ${QUORVEL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/generate-texts
            ${PROJECT_SOURCE_DIR}/translations ${texts_dir}
    DEPENDS ${catalogues} ${PROJECT_SOURCE_DIR}/scripts/generate-texts
    COMMENT "Making the text tables from translations/*.po"
    VERBATIM)
add_custom_target(quorvel_texts DEPENDS ${text_outputs})
add_dependencies(quorvel_common quorvel_texts)
target_sources(quorvel_common PRIVATE ${texts_dir}/texts/text_table.cpp)
target_include_directories(quorvel_common PUBLIC ${texts_dir})
quorvel_layer(catalogue USES common)
quorvel_layer(run USES common catalogue)
quorvel_layer(camera USES common catalogue run)
quorvel_layer(messaging USES common catalogue run)
quorvel_layer(mms USES common catalogue run messaging)
quorvel_layer(smtp USES common catalogue run messaging)
quorvel_layer(inspection USES common catalogue run camera messaging mms smtp)
quorvel_layer(profile USES common catalogue run camera messaging mms smtp inspection)
quorvel_layer(app USES common catalogue run camera messaging mms smtp inspection profile)

# The card watch looks for cards on a thread of its own (std::thread).
find_package(Threads REQUIRED)
target_link_libraries(quorvel_app PUBLIC Threads::Threads)

# The version is written once, in project(); app/program_version.hpp is made from it.
configure_file(${PROJECT_SOURCE_DIR}/app/program_version.hpp.in
               ${PROJECT_BINARY_DIR}/generated/app/program_version.hpp @ONLY)
target_include_directories(quorvel_app PUBLIC ${PROJECT_BINARY_DIR}/generated)

# toml++ is compiled in (header-only) rather than loading Debian's shared library, so that
# quorvel-cli stays a static program.
if(NOT TARGET tomlplusplus::tomlplusplus)  # a cross build brings its own
    find_package(tomlplusplus REQUIRED)
endif()
get_target_property(toml_headers tomlplusplus::tomlplusplus INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(quorvel_profile SYSTEM PRIVATE ${toml_headers})
target_compile_definitions(quorvel_profile PRIVATE TOML_HEADER_ONLY=1)

# The whole core, for the front ends and the tests.
add_library(quorvel_core INTERFACE)
target_link_libraries(quorvel_core INTERFACE quorvel_app)
target_include_directories(quorvel_core INTERFACE ${PROJECT_SOURCE_DIR})
