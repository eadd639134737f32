# Brings the catalogues (translations/*.ts of a tree) up to date with the texts in its sources:
# new texts come in unfinished, texts no longer in the sources are marked obsolete, or dropped
# with NO_OBSOLETE set. With OUT naming a folder, the catalogues are updated as copies there and
# the tree is left alone. Run as a script:
#   cmake -DLUPDATE=<tool> -DTREE=<source tree> "-DFOLDERS=<folder;...>" [-DOUT=<folder>]
#         [-DNO_OBSOLETE=ON] -P updatecatalogues.cmake
# LUPDATE is the tool as the build found it; FOLDERS are the tree's folders whose sources carry
# the programs' texts.
foreach(variable LUPDATE TREE FOLDERS)
    if(NOT ${variable})
        message(FATAL_ERROR "updatecatalogues.cmake: ${variable} is not set")
    endif()
endforeach()

# No line numbers: a catalogue changes only when a text does.
set(options -locations none -silent)
if(NO_OBSOLETE)
    list(APPEND options -no-obsolete)
endif()

file(GLOB sources ${TREE}/translations/*.ts)
list(SORT sources)
set(catalogues)
foreach(ts ${sources})
    if(OUT)
        file(COPY ${ts} DESTINATION ${OUT})
        get_filename_component(name ${ts} NAME)
        set(ts ${OUT}/${name})
    endif()
    list(APPEND catalogues ${ts})
endforeach()

execute_process(COMMAND ${LUPDATE} ${options} -I . ${FOLDERS} -ts ${catalogues}
    WORKING_DIRECTORY ${TREE} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
endif()
