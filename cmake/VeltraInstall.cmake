# What `cmake --install` puts where (prefix ~/.local unless given), in the folders the desktop searches:
#   <prefix>/lib/veltra/veltra                      the program, with its help page beside it in
#   <prefix>/lib/veltra/VeltraHelp/VeltraHelp.htm   the folder where the program looks for it
#   <prefix>/lib/veltra/lib*.so                     in a build of shared libraries, the program's own
#                                                   libraries, which it finds beside itself ($ORIGIN)
#   <prefix>/bin/veltra                             a link to the program
#   <prefix>/share/applications/veltra.desktop      the desktop entry, which opens .vlt documents
#   <prefix>/share/mime/packages/veltra.xml         the document type application/x-veltra (*.vlt and
#                                                   the documents' first bytes)
#   <prefix>/share/icons/hicolor/<n>x<n>/{apps,mimetypes}/   the program's and the document's icons
# Without DESTDIR the desktop's caches (MIME database, desktop entries, icon cache) are brought up to date
# when their tools are there.
include(GNUInstallDirs)

set(veltra_program_dir "${CMAKE_INSTALL_LIBDIR}/veltra")
set(veltra_icon_sizes 16 22 24 32 48 64 128 256)

# The help page sits beside the program in the build tree too, where the program looks for it.
configure_file("${CMAKE_SOURCE_DIR}/resources/help/VeltraHelp.htm"
               "${CMAKE_BINARY_DIR}/VeltraHelp/VeltraHelp.htm" COPYONLY)

add_executable(veltra_icon_tool "${CMAKE_SOURCE_DIR}/resources/tools/IconTool.cpp")
target_link_libraries(veltra_icon_tool PRIVATE Qt6::Gui)
set(veltra_icon_stamp "${CMAKE_BINARY_DIR}/desktop-icons/stamp")
add_custom_command(
    OUTPUT "${veltra_icon_stamp}"
    COMMAND veltra_icon_tool "${CMAKE_BINARY_DIR}/desktop-icons" ${veltra_icon_sizes}
    COMMAND ${CMAKE_COMMAND} -E touch "${veltra_icon_stamp}"
    DEPENDS veltra_icon_tool
    COMMENT "Drawing the desktop icons"
    VERBATIM)
add_custom_target(veltra_desktop_icons ALL DEPENDS "${veltra_icon_stamp}")

install(TARGETS veltra RUNTIME DESTINATION "${veltra_program_dir}")
if(BUILD_SHARED_LIBS)
    # The installed program and its libraries look for the libraries in their own folder, not the build's.
    get_property(veltra_libraries GLOBAL PROPERTY VELTRA_LIBRARIES)
    set(veltra_shared_libraries "")
    foreach(library IN LISTS veltra_libraries)
        get_target_property(type ${library} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            list(APPEND veltra_shared_libraries ${library})
        endif()
    endforeach()
    set_target_properties(veltra ${veltra_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${veltra_shared_libraries} LIBRARY DESTINATION "${veltra_program_dir}")
endif()
install(FILES "${CMAKE_SOURCE_DIR}/resources/help/VeltraHelp.htm" DESTINATION "${veltra_program_dir}/VeltraHelp")
install(FILES "${CMAKE_SOURCE_DIR}/resources/desktop/veltra-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME veltra.xml)
foreach(size IN LISTS veltra_icon_sizes)
    install(DIRECTORY "${CMAKE_BINARY_DIR}/desktop-icons/${size}x${size}"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endforeach()

file(RELATIVE_PATH veltra_link_target "/${CMAKE_INSTALL_BINDIR}" "/${veltra_program_dir}/veltra")
install(CODE "
    set(veltra_root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(veltra_program \"\${CMAKE_INSTALL_PREFIX}/${veltra_program_dir}/veltra\")
    file(MAKE_DIRECTORY \"\${veltra_root}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${veltra_root}/${CMAKE_INSTALL_BINDIR}/veltra\")
    file(CREATE_LINK \"${veltra_link_target}\" \"\${veltra_root}/${CMAKE_INSTALL_BINDIR}/veltra\" SYMBOLIC)
    message(STATUS \"Installing: \${veltra_root}/${CMAKE_INSTALL_BINDIR}/veltra\")
    file(READ \"${CMAKE_SOURCE_DIR}/resources/desktop/veltra.desktop.in\" veltra_entry)
    string(REPLACE \"@VELTRA_PROGRAM@\" \"\${veltra_program}\" veltra_entry \"\${veltra_entry}\")
    file(WRITE \"\${veltra_root}/${CMAKE_INSTALL_DATADIR}/applications/veltra.desktop\" \"\${veltra_entry}\")
    message(STATUS \"Installing: \${veltra_root}/${CMAKE_INSTALL_DATADIR}/applications/veltra.desktop\")
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
        find_program(veltra_update_mime update-mime-database)
        find_program(veltra_update_desktop update-desktop-database)
        find_program(veltra_update_icons gtk-update-icon-cache)
        if(veltra_update_mime)
            execute_process(COMMAND \"\${veltra_update_mime}\" \"\${veltra_root}/${CMAKE_INSTALL_DATADIR}/mime\")
        endif()
        if(veltra_update_desktop)
            execute_process(COMMAND \"\${veltra_update_desktop}\" -q \"\${veltra_root}/${CMAKE_INSTALL_DATADIR}/applications\")
        endif()
        if(veltra_update_icons AND EXISTS \"\${veltra_root}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/index.theme\")
            execute_process(COMMAND \"\${veltra_update_icons}\" -q -t \"\${veltra_root}/${CMAKE_INSTALL_DATADIR}/icons/hicolor\")
        endif()
    endif()
")

if(VELTRA_TESTS)
    string(REPLACE ";" "," veltra_icon_size_text "${veltra_icon_sizes}")
    add_test(NAME install
             COMMAND ${CMAKE_COMMAND} -DVELTRA_BUILD=${CMAKE_BINARY_DIR}
                     -DVELTRA_PREFIX=${CMAKE_BINARY_DIR}/install-test -DVELTRA_ICON_SIZES=${veltra_icon_size_text}
                     -DVELTRA_LIBDIR=${CMAKE_INSTALL_LIBDIR}
                     -DVELTRA_DOCUMENT=${CMAKE_SOURCE_DIR}/fuzz/corpus/DocumentFileFuzz/every-kind.vlt
                     -DVELTRA_SHARED=${BUILD_SHARED_LIBS}
                     -P "${CMAKE_SOURCE_DIR}/tests/InstallTest.cmake")
endif()
