# A cross build cannot search the host's /usr/include (its C library headers would shadow the
# target's), so the header-only libraries from Debian's packages are linked into a folder of
# their own and offered under the names their CMake packages give them. GoogleTest comes from
# Debian's source package and is built with the project.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(entry toml++ nlohmann CLI)
    if(NOT EXISTS /usr/include/${entry})
        message(FATAL_ERROR "/usr/include/${entry} is missing; scripts/test-windows installs it")
    endif()
    if(NOT EXISTS ${host_headers}/${entry})
        file(CREATE_LINK /usr/include/${entry} ${host_headers}/${entry} SYMBOLIC)
    endif()
endforeach()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
foreach(target CLI11::CLI11 nlohmann_json::nlohmann_json tomlplusplus::tomlplusplus)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endforeach()
# Debian builds toml++ as a shared library for Linux; here it is compiled in.
set_target_properties(tomlplusplus::tomlplusplus PROPERTIES
                      INTERFACE_COMPILE_DEFINITIONS TOML_HEADER_ONLY=1)

if(QUORVEL_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # It names its targets GTest::gtest, GTest::gtest_main and GTest::gmock itself.
endif()
