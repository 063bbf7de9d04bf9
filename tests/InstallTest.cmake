# Installs the build into a fresh prefix and checks that every file lies where the desktop searches
# for it: the desktop entry (accepted by desktop-file-validate), the MIME type of .vlt documents, the
# icons of every size, and the program with its help page (and, in a build of shared libraries, its own
# libraries) beside it, loading nothing from the build tree. The desktop's own lookup (gio, as a file
# manager does it) then takes a document for application/x-veltra, by its name and by its first bytes, and
# opens it with veltra.desktop; the installed program starts over damaged icons in the prefix.
#   cmake -DVELTRA_BUILD=<build> -DVELTRA_PREFIX=<prefix> -DVELTRA_ICON_SIZES=16,22,... -DVELTRA_LIBDIR=lib
#         -DVELTRA_DOCUMENT=<a .vlt document> -DVELTRA_SHARED=<ON for a build of shared libraries>
#         -P InstallTest.cmake
set(failures "")

file(REMOVE_RECURSE "${VELTRA_PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${VELTRA_BUILD}" --prefix "${VELTRA_PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}\n${errors}")
endif()

# The program, its link on the path and the help page beside it, where the program looks.
set(program "${VELTRA_PREFIX}/${VELTRA_LIBDIR}/veltra/veltra")
if(NOT (EXISTS "${program}" AND NOT IS_DIRECTORY "${program}"))
    list(APPEND failures "no program at ${program}")
endif()
if(NOT (IS_SYMLINK "${VELTRA_PREFIX}/bin/veltra"))
    list(APPEND failures "no link bin/veltra")
endif()
file(REAL_PATH "${VELTRA_PREFIX}/bin/veltra" linked)
file(REAL_PATH "${program}" real_program)
if(NOT ("${linked}" STREQUAL "${real_program}"))
    list(APPEND failures "bin/veltra leads to ${linked}, not the program")
endif()
if(NOT (EXISTS "${VELTRA_PREFIX}/${VELTRA_LIBDIR}/veltra/VeltraHelp/VeltraHelp.htm"))
    list(APPEND failures "no help page beside the program")
endif()

# The installed program loads nothing from the build tree: every library it needs is found, and in a build
# of shared libraries its own lie beside it in the prefix.
find_program(ldd ldd)
if(NOT ldd)
    list(APPEND failures "ldd is missing (apt package libc-bin)")
elseif(EXISTS "${program}")
    execute_process(COMMAND "${ldd}" "${program}" RESULT_VARIABLE result OUTPUT_VARIABLE linked
                    ERROR_VARIABLE linked)
    string(REPLACE "${VELTRA_PREFIX}/" "<prefix>/" outside "${linked}")
    string(FIND "${outside}" "${VELTRA_BUILD}/" at)
    if(NOT result EQUAL 0 OR linked MATCHES "not found" OR at GREATER -1)
        list(APPEND failures "the installed program does not find its libraries in the prefix:\n${linked}")
    endif()
    if(VELTRA_SHARED AND NOT outside MATCHES "<prefix>/${VELTRA_LIBDIR}/veltra/lib[^ /]*\\.so")
        list(APPEND failures "the program's own libraries are not installed beside it:\n${linked}")
    endif()
endif()

# The desktop entry: $XDG_DATA_HOME/applications, valid, starting the installed program on the file.
set(entry "${VELTRA_PREFIX}/share/applications/veltra.desktop")
if(NOT EXISTS "${entry}")
    list(APPEND failures "no desktop entry at ${entry}")
else()
    file(READ "${entry}" text)
    string(FIND "${text}" "Exec=\"${program}\" %f" at)
    if(NOT (at GREATER -1))
        list(APPEND failures "the entry does not start ${program} on the file")
    endif()
    string(FIND "${text}" "MimeType=application/x-veltra;" at)
    if(NOT (at GREATER -1))
        list(APPEND failures "the entry does not open application/x-veltra")
    endif()
    string(FIND "${text}" "Icon=veltra\n" at)
    if(NOT (at GREATER -1))
        list(APPEND failures "the entry does not name the veltra icon")
    endif()
    find_program(validate desktop-file-validate)
    if(NOT validate)
        list(APPEND failures "desktop-file-validate is missing (apt package desktop-file-utils)")
    else()
        execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE valid OUTPUT_VARIABLE said
                        ERROR_VARIABLE said)
        # Errors, warnings and hints alike count against the entry.
        if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
            list(APPEND failures "desktop-file-validate: ${said}")
        endif()
    endif()
endif()

# The MIME type: share/mime/packages, by name and by the documents' first bytes; the database built
# from it knows the type.
set(mime "${VELTRA_PREFIX}/share/mime/packages/veltra.xml")
if(NOT EXISTS "${mime}")
    list(APPEND failures "no MIME package at ${mime}")
else()
    file(READ "${mime}" text)
    foreach(wanted "type=\"application/x-veltra\"" "<glob pattern=\"*.vlt\"/>"
                   "<match type=\"string\" offset=\"0\" value=\"VltrVDoc\"/>")
        string(FIND "${text}" "${wanted}" at)
        if(NOT (at GREATER -1))
            list(APPEND failures "the MIME package lacks ${wanted}")
        endif()
    endforeach()
    find_program(xmllint xmllint)
    if(xmllint)
        execute_process(COMMAND "${xmllint}" --noout "${mime}" RESULT_VARIABLE wellformed ERROR_VARIABLE said)
        if(NOT wellformed EQUAL 0)
            list(APPEND failures "the MIME package is not well-formed XML: ${said}")
        endif()
    endif()
    find_program(update_mime update-mime-database)
    if(update_mime)
        if(NOT (EXISTS "${VELTRA_PREFIX}/share/mime/application/x-veltra.xml"))
            list(APPEND failures "the MIME database built at install does not know application/x-veltra")
        endif()
    endif()
endif()

# The icons: hicolor, one per size the theme asks for, each a PNG of its size.
string(REPLACE "," ";" sizes "${VELTRA_ICON_SIZES}")
foreach(size IN LISTS sizes)
    foreach(icon "apps/veltra.png" "mimetypes/application-x-veltra.png")
        set(path "${VELTRA_PREFIX}/share/icons/hicolor/${size}x${size}/${icon}")
        if(NOT EXISTS "${path}")
            list(APPEND failures "no icon ${path}")
            continue()
        endif()
        # The signature, then the IHDR chunk's width and height (big-endian) from byte 16.
        file(READ "${path}" head LIMIT 24 HEX)
        string(SUBSTRING "${head}" 0 16 signature)
        string(SUBSTRING "${head}" 32 8 width)
        string(SUBSTRING "${head}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        if(NOT ("${signature}" STREQUAL "89504e470d0a1a0a"))
            list(APPEND failures "${path} is not a PNG")
        endif()
        if(NOT (width EQUAL ${size} AND height EQUAL ${size}))
            list(APPEND failures "${path} is ${width} by ${height}, not ${size}")
        endif()
    endforeach()
endforeach()

# The desktop's lookup with the prefix as the user's data folder and an empty configuration, so that no
# choice of the user's own decides the default application.
set(ENV{XDG_DATA_HOME} "${VELTRA_PREFIX}/share")
set(ENV{XDG_DATA_DIRS} "${VELTRA_PREFIX}/share:/usr/share")
set(ENV{XDG_CONFIG_HOME} "${VELTRA_PREFIX}/config")
set(ENV{XDG_CONFIG_DIRS} "${VELTRA_PREFIX}/config")
file(MAKE_DIRECTORY "${VELTRA_PREFIX}/config" "${VELTRA_PREFIX}/documents")
find_program(gio gio)
if(NOT gio)
    list(APPEND failures "gio is missing (apt package libglib2.0-bin)")
else()
    # A document by its name, and the same bytes under a name without the extension, by its first bytes.
    file(COPY_FILE "${VELTRA_DOCUMENT}" "${VELTRA_PREFIX}/documents/Lesson.vlt")
    file(COPY_FILE "${VELTRA_DOCUMENT}" "${VELTRA_PREFIX}/documents/Lesson")
    foreach(document "Lesson.vlt" "Lesson")
        execute_process(COMMAND "${gio}" info -a standard::content-type "${VELTRA_PREFIX}/documents/${document}"
                        RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(NOT (result EQUAL 0 AND said MATCHES "standard::content-type: application/x-veltra\n"))
            list(APPEND failures "the desktop does not take ${document} for application/x-veltra: ${said}")
        endif()
    endforeach()
    execute_process(COMMAND "${gio}" mime application/x-veltra
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT (result EQUAL 0 AND said MATCHES "^Default application [^\n]*: veltra.desktop\n"))
        list(APPEND failures "the desktop does not open application/x-veltra with veltra.desktop: ${said}")
    endif()
endif()

# Damaged icons in the prefix (cut short in the middle of their pixels) do not stop the program: it is up,
# with the document the desktop entry gives it, until it is stopped.
file(GLOB_RECURSE icons "${VELTRA_PREFIX}/share/icons/*.png")
find_program(truncate truncate REQUIRED)
foreach(icon IN LISTS icons)
    execute_process(COMMAND "${truncate}" -s 40 "${icon}")
endforeach()
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${program}" "${VELTRA_PREFIX}/documents/Lesson.vlt"
                TIMEOUT 10 RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT (result MATCHES "timeout"))
    list(APPEND failures "over damaged icons the program did not stay up (${result}): ${said}")
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The installation is not as the desktop expects it:\n  ${text}")
endif()
file(REMOVE_RECURSE "${VELTRA_PREFIX}")
message(STATUS "Installed as the desktop expects it")
