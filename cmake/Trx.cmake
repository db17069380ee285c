# Build rules shared by every folder: flags, output places and the kinds of targets we make.

set(TRX_INSTALL_DIR ${CMAKE_BINARY_DIR}/install)     # installation folder
set(TRX_PROG_DIR    ${TRX_INSTALL_DIR}/prog)         # program folder: host, plug-ins, libraries
set(TRX_TEST_DIR    ${CMAKE_BINARY_DIR}/tests)       # test programs and test-only modules
set(TRX_TEST_INSTALL_DIR ${TRX_TEST_DIR}/install)    # the tests' installation (trx_test_installation)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TRX_PROG_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TRX_PROG_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# One C runtime (msvcrt) and the GCC runtime linked into every module, so nothing
# else has to sit beside the modules and every module allocates from the same heap.
set(TRX_LINK_OPTIONS -static -static-libgcc -static-libstdc++)

set(TRX_COMPILE_OPTIONS
    -Wall -Wextra
    -Wformat=2 -Werror=format -Werror=format-security
    -fexec-charset=CP1252 -finput-charset=UTF-8
    -Wno-unused-parameter
    -fno-delete-null-pointer-checks    # GetSafeHwnd() and friends are called on null objects
)
set(TRX_DEFINITIONS WINVER=0x0601 _WIN32_WINNT=0x0601 _CRT_SECURE_NO_WARNINGS NOMINMAX)

# Resource scripts are UTF-8 like every source; windres stores their texts as UTF-16 and
# the program reads them back in code page 1252.
string(APPEND CMAKE_RC_FLAGS " -c 65001")

# Resource ids a folder invents lie in its range; ids the system has always used keep their
# numbers. GIVEN: such numbers that happen to lie in another folder's range.
set(TRX_RESOURCE_RANGES
    common/ui:20000:20999 common/pages:21000:21999 common/position:22000:22999
    common/drawing:23000:23999 common/docwindows:27000:27999 PelkQ:24000:24999 Pelk:25000:25999 platform:26000:26999
    host:26000:26999 tests:30000:39999)
set(TRX_RESOURCE_GIVEN 26002)   # dialog of the laterally loaded pile's result tree

# The build of a module with resource scripts fails on a resource id defined twice among
# everything its scripts include, or defined in another folder's range.
function(trx_check_resource_ids target)
    get_target_property(srcs ${target} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.rc$")
    if(NOT srcs)
        return()
    endif()
    list(TRANSFORM srcs PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.resource-ids)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_C_COMPILER} "-DSOURCES=${srcs}"
                "-DINCLUDES=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>"
                "-DDEFINES=$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>"
                -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DRANGES=${TRX_RESOURCE_RANGES}"
                "-DGIVEN=${TRX_RESOURCE_GIVEN}" -DSTAMP=${stamp}
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckResourceIds.cmake
        DEPENDS ${srcs} ${CMAKE_SOURCE_DIR}/cmake/CheckResourceIds.cmake
        DEPFILE ${stamp}.d
        COMMENT "Checking the resource ids of ${target}"
        VERBATIM)
    add_custom_target(${target}_resource_ids DEPENDS ${stamp})
    add_dependencies(${target} ${target}_resource_ids)
    # windres writes no dependency file: the scripts compile again when anything they include
    # changes (the check's stamp follows the includes) or any picture of the tree does.
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/common/*.bmp ${CMAKE_SOURCE_DIR}/common/*.ico
         ${CMAKE_SOURCE_DIR}/common/*.cur ${CMAKE_SOURCE_DIR}/Pelk/*.bmp
         ${CMAKE_SOURCE_DIR}/Pelk/*.ico ${CMAKE_SOURCE_DIR}/PelkQ/*.bmp
         ${CMAKE_SOURCE_DIR}/PelkQ/*.ico ${CMAKE_SOURCE_DIR}/platform/*.bmp
         ${CMAKE_SOURCE_DIR}/platform/*.ico ${CMAKE_SOURCE_DIR}/host/*.bmp
         ${CMAKE_SOURCE_DIR}/host/*.ico)
    set_property(SOURCE ${srcs} APPEND PROPERTY OBJECT_DEPENDS ${stamp} ${pictures})
endfunction()

# Folder's own sources: every .cpp, .c and .rc directly in it (each class is one .h/.cpp pair).
function(trx_folder_sources out dir)
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c ${dir}/*.rc)
    set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(trx_target_defaults target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:${TRX_COMPILE_OPTIONS}>)
    target_compile_definitions(${target} PRIVATE ${TRX_DEFINITIONS})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
        target_link_options(${target} PRIVATE ${TRX_LINK_OPTIONS})
    endif()
    set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "lib")
endfunction()

# trx_add_static_library(name [SOURCES ...] [LIBS ...]): shared framework code, compiled
# into each plug-in (the plug-ins share it at build time, not at run time).
function(trx_add_static_library name)
    cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT A_SOURCES)
        trx_folder_sources(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
    trx_target_defaults(${name})
endfunction()

# trx_add_dll(name [DEF file.def] [SOURCES ...] [LIBS ...] [TEST]): a Windows DLL in the
# program folder (TEST: in the test folder, not shipped).
function(trx_add_dll name)
    cmake_parse_arguments(A "TEST" "DEF" "SOURCES;LIBS" ${ARGN})
    if(NOT A_SOURCES)
        trx_folder_sources(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_library(${name} SHARED ${A_SOURCES} ${A_DEF})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    trx_target_defaults(${name})
    trx_check_resource_ids(${name})
    if(A_TEST)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TRX_TEST_DIR})
    endif()
endfunction()

# trx_add_program(name [SOURCES ...] [LIBS ...] [GUI]): an executable in the program folder.
function(trx_add_program name)
    cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
    if(NOT A_SOURCES)
        trx_folder_sources(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    trx_target_defaults(${name})
    trx_check_resource_ids(${name})
    if(A_GUI)
        target_link_options(${name} PRIVATE -mwindows)
    endif()
endfunction()

# trx_add_test_program(name [SOURCES ...] [LIBS ...] [SERIAL]): one GoogleTest program per
# subsystem, run through Wine by CTest. SERIAL: the program writes the registry or shared
# files of the prefix, so it never runs beside another SERIAL program.
function(trx_add_test_program name)
    cmake_parse_arguments(A "SERIAL" "" "SOURCES;LIBS" ${ARGN})
    if(NOT A_SOURCES)
        trx_folder_sources(A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_LIBS} trx_testmain)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    trx_target_defaults(${name})
    trx_check_resource_ids(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TRX_TEST_DIR})
    # Each on an X server of its own (scripts/wine-own-display.sh): a test that reads the
    # screen reads its own program's desktop, not one that a program beside it shows over it.
    add_test(NAME ${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/wine-own-display.sh ${TRX_WINE} $<TARGET_FILE:${name}> --gtest_color=no
             WORKING_DIRECTORY ${TRX_TEST_DIR})
    # Modules of the program folder are found through Wine's search path. The modules' programs
    # start the host for most of their cases: on a busy machine of two cores they come near a
    # quarter of an hour.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "WINEPATH=${TRX_PROG_DIR}"
        TIMEOUT 1800)
    if(A_SERIAL)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK trx_prefix_registry)
    endif()
endfunction()

# trx_add_bench(name [SOURCES ...] [LIBS ...]): a benchmark program in build/bench, not shipped;
# scripts/bench.sh runs them all.
function(trx_add_bench name)
    trx_add_program(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# Layers, bottom first (the README's layout table): a folder uses only folders below it; peers
# on one level (separated by commas) use nothing of each other.
set(TRX_LAYERS
    platform common/values common/geometry common/profiles common/drawing common/ui
    common/doceditor common/position common/docwindows common/pages "PelkQ,Pelk" "calc,host")

# Every target of every folder added so far, in the order of the folders (each before the
# folders inside it): what the checks and settings that run once all folders are added walk.
function(trx_all_targets out)
    set(all "")
    set(dirs ${CMAKE_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND all ${targets})
    endwhile()
    set(${out} ${all} PARENT_SCOPE)
endfunction()

# trx_check_layers(): called once all folders are added. The build fails when a source includes
# a header of a folder above its own, when a target links a library of a folder above its own,
# when the static libraries link in a cycle, or when any target, test and benchmark programs
# included, adds a folder other than its own (or one inside it) to an include path
# (cmake/CheckLayers.cmake).
function(trx_check_layers)
    trx_all_targets(targets)
    set(lines "")
    foreach(target IN LISTS targets)
        get_target_property(kind ${target} TYPE)
        if(NOT kind MATCHES "LIBRARY|EXECUTABLE")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
        get_target_property(libs ${target} LINK_LIBRARIES)
        set(linked "")
        foreach(lib IN LISTS libs)
            if(TARGET ${lib})
                list(APPEND linked ${lib})
            endif()
        endforeach()
        list(JOIN linked "," linked)
        # The folders the target adds to its own or its users' include path.
        set(included "")
        foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(paths ${target} ${property})
            if(NOT paths)
                continue()
            endif()
            foreach(path IN LISTS paths)
                if(IS_ABSOLUTE "${path}")
                    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${path})
                    if(path STREQUAL "")
                        set(path .)
                    endif()
                endif()
                list(APPEND included "${path}")
            endforeach()
        endforeach()
        list(REMOVE_DUPLICATES included)
        list(JOIN included "," included)
        string(APPEND lines "${target}|${kind}|${folder}|${linked}|${included}\n")
    endforeach()
    # Rewritten only when a link list changed, so the check does not run on every build.
    set(links ${CMAKE_BINARY_DIR}/trx_links.txt)
    file(CONFIGURE OUTPUT ${links} CONTENT "${lines}")

    set(globs "")
    string(REPLACE "," ";" folders "${TRX_LAYERS}")
    foreach(folder IN LISTS folders)
        foreach(ext h cpp c rc rc2)
            list(APPEND globs ${CMAKE_SOURCE_DIR}/${folder}/*.${ext})
        endforeach()
    endforeach()
    file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS ${globs})
    set(stamp ${CMAKE_BINARY_DIR}/trx_layers.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DLAYERS=${TRX_LAYERS}"
                -DLINKS=${links} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        DEPENDS ${layered_sources} ${links} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the layers of the folders"
        VERBATIM)
    add_custom_target(trx_layers ALL DEPENDS ${stamp})
endfunction()

# True in out when target links lib, directly or through static libraries.
function(trx_links target lib out)
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo t)
        if(t IN_LIST seen OR NOT TARGET ${t})
            continue()
        endif()
        list(APPEND seen ${t})
        if(t STREQUAL lib AND NOT t STREQUAL target)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(libs ${t} ${property})
            if(libs)
                list(APPEND todo ${libs})
            endif()
        endforeach()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# trx_precompile_headers(): called once all folders are added. Windows' headers and the class
# library make up nearly all of what a source reads (some 165,000 lines, four fifths of its
# compile time), so every target that uses the class library takes them precompiled; test
# programs GoogleTest's header as well. Every target is compiled with the same flags, so two
# precompiled headers serve them all. Sources still include what they use.
function(trx_precompile_headers)
    set(common <afxwin.h> <afxcmn.h> <afxtempl.h> <algorithm> <cmath> <string> <vector>)
    set(source ${CMAKE_BINARY_DIR}/trx_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled headers.\n")
    add_library(trx_pch STATIC ${source})
    target_link_libraries(trx_pch PRIVATE trxafx)
    trx_target_defaults(trx_pch)
    target_precompile_headers(trx_pch PRIVATE ${common})
    add_library(trx_pch_tests STATIC ${source})
    target_link_libraries(trx_pch_tests PRIVATE trxafx gtest)
    trx_target_defaults(trx_pch_tests)
    # The loopback servers of the tests need Winsock 2 declared before windows.h.
    target_precompile_headers(trx_pch_tests PRIVATE <winsock2.h> ${common} <gtest/gtest.h>)

    trx_all_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(kind ${target} TYPE)
        if(NOT kind MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR target MATCHES "^trx_pch")
            continue()
        endif()
        trx_links(${target} trxafx uses)
        if(NOT uses)
            continue()
        endif()
        trx_links(${target} gtest tests)
        if(tests)
            target_precompile_headers(${target} REUSE_FROM trx_pch_tests)
        else()
            target_precompile_headers(${target} REUSE_FROM trx_pch)
        endif()
    endforeach()
endfunction()

# trx_test_installation(): called once all folders are added. The tests' installation
# (TRX_TEST_INSTALL_DIR): the installation folder mirrored exactly, every module of the program
# folder and the shipped data, beside the tests' build of the calculation libraries, which its program
# database names in place of the shipped ones, and in place of the outside programs
# (cmake/MirrorInstallation.cmake): every module built into the tests' installation stays. Test programs that
# calculate through the plug-ins depend on the target trx_test_install.
function(trx_test_installation)
    set(modules "")
    set(own "")
    set(own_targets "")
    trx_all_targets(targets)
    foreach(target IN LISTS targets)
        get_target_property(kind ${target} TYPE)
        if(NOT kind MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
        if(output STREQUAL TRX_PROG_DIR)
            list(APPEND modules ${target})
        elseif(output MATCHES "^${TRX_TEST_INSTALL_DIR}(/|$)")
            # A module built into the tests' installation itself: the mirror keeps it.
            file(RELATIVE_PATH folder ${TRX_TEST_INSTALL_DIR} ${output})
            if(folder)
                string(APPEND folder "/")
            endif()
            list(APPEND own "${folder}$<TARGET_FILE_NAME:${target}>")
            list(APPEND own_targets ${target})
        endif()
    endforeach()
    add_custom_target(trx_test_install
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${TRX_INSTALL_DIR} -DTARGET=${TRX_TEST_INSTALL_DIR}
                "-DRENAMES=pelkqcalc.dll=pelkqcalctest.dll;pelkcalc.dll=pelkcalctest.dll"
                "-DKEEP=${own}"
                -P ${CMAKE_SOURCE_DIR}/cmake/MirrorInstallation.cmake
        COMMENT "Mirroring the installation into the tests' installation"
        VERBATIM)
    add_dependencies(trx_test_install ${modules} ${own_targets} trx_install_data)
endfunction()
