# Adds a module folder when it has a CMakeLists.txt of its own.
function(provalto_add_subdirectory dir)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endfunction()

# provalto_add_test(NAME name SOURCES ... LIBS ... [GUI])
# One GoogleTest executable; its cases are registered with CTest one by one. GUI tests run headless.
function(provalto_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt6::Core Qt6::Test)
    target_compile_definitions(${T_NAME} PRIVATE
        PROVALTO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        PROVALTO_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
        PROVALTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
