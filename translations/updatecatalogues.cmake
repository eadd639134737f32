# Brings the catalogues (translations/*.ts of a tree) up to date with the texts in its sources:
# new texts come in unfinished, texts no longer in the sources are marked obsolete, or dropped
# with NO_OBSOLETE set. The manual pages' PO files (packaging/man/po/<language>.po, one for each
# catalogue's language) follow the English pages the same way, through po4a: a changed paragraph
# comes in fuzzy, a new one untranslated. With OUT naming a folder, the catalogues are updated as
# copies there, the PO files in OUT/man/po, and the tree is left alone. Run as a script:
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

# The manual pages: po4a makes the template afresh from the English pages into a folder of its
# own, so that a changed page is always seen, and merges it into each language's PO file.
set(languages)
foreach(ts ${sources})
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^usbtr16_" "" language ${name})
    list(APPEND languages ${language})
endforeach()
set(man ${TREE}/packaging/man)
if(OUT)
    file(COPY ${TREE}/packaging/man/po DESTINATION ${OUT}/man)
    set(man ${OUT}/man)
endif()
string(REPLACE ";" " " language_list "${languages}")
string(RANDOM LENGTH 12 suffix)
set(template_folder ${man}/.template-${suffix})
file(MAKE_DIRECTORY ${template_folder})
execute_process(COMMAND po4a --no-translations --quiet --variable "languages=${language_list}"
    --variable "template=${template_folder}/usbtr16-man.pot" --srcdir ${TREE}/packaging/man
    --destdir ${man} ${TREE}/packaging/man/po4a.cfg
    RESULT_VARIABLE result)
file(REMOVE_RECURSE ${template_folder})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "po4a failed: ${result}")
endif()
if(NO_OBSOLETE)
    foreach(language ${languages})
        set(po ${man}/po/${language}.po)
        execute_process(COMMAND msgattrib --no-obsolete --output-file=${po} ${po}
            RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "msgattrib failed on ${po}: ${result}")
        endif()
    endforeach()
endif()
