# SPDX-FileCopyrightText: The Krellum developers
# SPDX-License-Identifier: MIT

# The program is driven by its one event loop, the application's: no code of the product runs
# events of its own (a nested loop, a dialog's or a message box's exec(), a static message box
# that waits for its answer) or ends the process past the loop. Run as
#   cmake -DSOURCE_DIR=<project> -P eventDrivenCheck.cmake
# Comments are not code: they may name what the code must not call.

set(forbidden
    "QEventLoop"
    "processEvents"
    "(\\.|->)[ \t]*exec[ \t]*\\("
    "::exec[ \t]*\\("
    "(^|[^A-Za-z0-9_])_[Ee]xit[ \t]*\\("
    "QMessageBox::(about|critical|information|question|warning)[ \t]*\\("
    "Q(Color|File|Font|Input)Dialog::get")

set(found "")
foreach(folder core view net ui app audio stylefiles)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
    foreach(source IN LISTS sources)
        file(READ "${source}" code)
        string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" code "${code}")
        string(REGEX REPLACE "//[^\n]*" "" code "${code}")
        # The application's own loop, the one that drives everything.
        string(REPLACE "application.exec()" "" code "${code}")
        # Qt aborts the process when a fatal message's handler returns, and a fatal message
        # while the window system is reached means that no display opens: the handler ends the
        # process with its own status instead, before any event loop exists.
        if(source MATCHES "/app/windowSystemStart\\.cpp$")
            string(REPLACE "std::_Exit(NoDisplay)" "" code "${code}")
        endif()
        foreach(pattern IN LISTS forbidden)
            string(REGEX MATCH "${pattern}" match "${code}")
            if(match)
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
                string(APPEND found "\n  ${name}: ${match}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(found)
    message(FATAL_ERROR "Events run outside the application's event loop, or the process ends past it:${found}")
endif()
