# SPDX-FileCopyrightText: The Krellum developers
# SPDX-License-Identifier: MIT

# Runs lupdate on the sources into a copy of each committed catalogue. A text the catalogue
# lacks comes back unfinished; a text the sources no longer have is dropped, so the copy
# holds fewer messages than the catalogue. Either fails, naming the catalogue.
file(STRINGS ${SOURCE_LIST} sources)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(language ${LANGUAGES})
    set(committed ${TS_DIR}/krellum_${language}.ts)
    set(copy ${WORK_DIR}/krellum_${language}.ts)
    file(COPY_FILE ${committed} ${copy})
    execute_process(COMMAND ${LUPDATE} -I ${SOURCE_DIR} ${sources} -ts ${copy} -no-obsolete -locations none
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        string(APPEND faults "lupdate failed on krellum_${language}.ts (${status})\n")
        continue()
    endif()
    file(READ ${committed} before)
    file(READ ${copy} after)
    string(REGEX MATCHALL "<message[ >]" messagesBefore "${before}")
    string(REGEX MATCHALL "<message[ >]" messagesAfter "${after}")
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]+comment>[^<]*</[a-z]+comment>[^<]*)*<translation type=\"unfinished\"" missing "${after}")
    list(LENGTH messagesBefore countBefore)
    list(LENGTH messagesAfter countAfter)
    foreach(message ${missing})
        string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" text "${message}")
        string(APPEND faults "krellum_${language}.ts lacks the text \"${text}\"\n")
    endforeach()
    if(countAfter LESS countBefore)
        math(EXPR dropped "${countBefore} - ${countAfter}")
        string(APPEND faults "krellum_${language}.ts holds ${dropped} text(s) the sources no longer have\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}Bring the catalogues up to date with the update_translations target, then translate.")
endif()
