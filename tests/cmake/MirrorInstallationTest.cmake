# The tests' installation mirrors the shipped one exactly: what the shipped installation no longer
# has (a module, a folder, a file turned into a folder) goes from the mirror as well, the tests'
# own modules stay, also in place of a shipped one, and the program database names the tests'
# libraries.
# Usage: cmake -DMIRROR=MirrorInstallation.cmake -DWORK=dir -P MirrorInstallationTest.cmake
cmake_minimum_required(VERSION 3.25)

set(source "${WORK}/install")
set(target "${WORK}/tests-install")
file(REMOVE_RECURSE "${WORK}")

function(mirror)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTARGET=${target}
                            "-DRENAMES=calc.dll=calctest.dll" "-DKEEP=prog/calctest.dll;prog/editor.exe;test-only/data.txt"
                            -P ${MIRROR}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the mirror failed (${result}): ${output}")
    endif()
endfunction()

function(expect_file path content)
    if(NOT EXISTS "${target}/${path}" OR IS_DIRECTORY "${target}/${path}")
        message(FATAL_ERROR "${path}: missing from the tests' installation")
    endif()
    file(READ "${target}/${path}" found)
    if(NOT found STREQUAL content)
        message(FATAL_ERROR "${path}: expected \"${content}\", got \"${found}\"")
    endif()
endfunction()

function(expect_gone path why)
    if(EXISTS "${target}/${path}" OR IS_SYMLINK "${target}/${path}")
        message(FATAL_ERROR "${path}: still in the tests' installation (${why})")
    endif()
endfunction()

# The shipped installation and the tests' own modules beside its mirror.
file(WRITE "${source}/prog/host.exe" "host 1")
file(WRITE "${source}/prog/calc.dll" "calc")
file(WRITE "${source}/prog/editor.exe" "shipped editor")
file(WRITE "${source}/prog/alt.dll" "dropped module")
file(WRITE "${source}/prog/Hilfe/alt.chm" "dropped folder")
file(WRITE "${source}/Vorlagen/Vorlage" "a file that becomes a folder")
file(WRITE "${source}/pi/Modul.pi" "<lib name=\"calc.dll\"/>")
mirror()
file(WRITE "${target}/prog/calctest.dll" "tests' build")
file(WRITE "${target}/test-only/data.txt" "kept")
file(WRITE "${target}/prog/editor.exe" "tests' editor")
expect_file(prog/alt.dll "dropped module")
expect_file(pi/Modul.pi "<lib name=\"calctest.dll\"/>")

# A new build drops a module, a folder and a file, and changes one.
file(REMOVE "${source}/prog/alt.dll")
file(REMOVE_RECURSE "${source}/prog/Hilfe")
file(REMOVE "${source}/Vorlagen/Vorlage")
file(WRITE "${source}/Vorlagen/Vorlage/Brief.rtf" "now a folder")
file(WRITE "${source}/prog/host.exe" "host 2")
file(WRITE "${target}/prog/stale.log" "written into the mirror by a run")
mirror()
expect_gone(prog/alt.dll "a module the installation dropped")
expect_gone(prog/Hilfe "a folder the installation dropped")
expect_gone(prog/stale.log "a file the installation never had")
expect_file(Vorlagen/Vorlage/Brief.rtf "now a folder")
expect_file(prog/host.exe "host 2")
expect_file(prog/calc.dll "calc")
expect_file(prog/calctest.dll "tests' build")
expect_file(test-only/data.txt "kept")
expect_file(prog/editor.exe "tests' editor")
expect_file(pi/Modul.pi "<lib name=\"calctest.dll\"/>")

# A link put into the mirror goes, and what it leads to stays.
file(WRITE "${WORK}/outside/wertvoll.txt" "wertvoll")
file(CREATE_LINK "${WORK}/outside" "${target}/prog/link" SYMBOLIC)
mirror()
expect_gone(prog/link "a link the installation never had")
file(READ "${WORK}/outside/wertvoll.txt" outside)
if(NOT outside STREQUAL "wertvoll")
    message(FATAL_ERROR "what a link led to was changed: \"${outside}\"")
endif()
message(STATUS "the tests' installation mirrors the shipped one")
