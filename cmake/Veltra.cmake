# veltra_subsystem(<target> [DIRS dir...] [DEPS target...] [TEST_DEPS target...] [QT] [QT_TEST_MAIN])
#
# One library per subsystem folder: every *.cpp directly in DIRS (default: the current folder) goes into
# <target> (static, or shared with BUILD_SHARED_LIBS, as the test tree builds it); every *.cpp in
# DIRS/tests goes into the test program <target>_tests, registered with CTest.
# A folder without sources yet gives an interface library, so that the link lines stand from the start.
# QT_TEST_MAIN gives the test program an entry that makes a QApplication (offscreen) before the tests run,
# in place of GoogleTest's own.
set(VELTRA_LSAN_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/tests/lsan.supp")
set_property(GLOBAL PROPERTY VELTRA_LIBRARIES "")

function(veltra_subsystem name)
    cmake_parse_arguments(ARG "QT;QT_TEST_MAIN" "" "DIRS;DEPS;TEST_DEPS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(sources "")
    set(tests "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
        file(GLOB dir_tests CONFIGURE_DEPENDS "${dir}/tests/*.cpp")
        list(APPEND sources ${dir_sources})
        list(APPEND tests ${dir_tests})
    endforeach()

    if(sources)
        add_library(${name} ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        if(ARG_QT)
            target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
    set_property(GLOBAL APPEND PROPERTY VELTRA_LIBRARIES ${name})

    if(VELTRA_TESTS AND tests)
        add_executable(${name}_tests ${tests})
        if(ARG_QT_TEST_MAIN)
            if(NOT TARGET veltra_qt_test_main)
                add_library(veltra_qt_test_main STATIC "${CMAKE_SOURCE_DIR}/tests/veltra_qt_test_main.cpp")
                target_link_libraries(veltra_qt_test_main PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest)
            endif()
            set(test_main veltra_qt_test_main)
        else()
            set(test_main GTest::gtest_main)
        endif()
        target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock
                              ${test_main})
        add_test(NAME ${name} COMMAND ${name}_tests)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LOCPATH=${CMAKE_BINARY_DIR}/locale;LC_ALL=C.UTF-8;LSAN_OPTIONS=suppressions=${VELTRA_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1"
            TIMEOUT 1200)
    endif()
endfunction()
