# Adds a module folder when it has a CMakeLists.txt of its own.
function(provalto_add_subdirectory dir)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endfunction()

# Definitions every test source sees: where its fixtures, the built programs and the sources are.
function(provalto_test_definitions target)
    target_compile_definitions(${target} PRIVATE
        PROVALTO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
        PROVALTO_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
        PROVALTO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# provalto_add_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest executable; its cases are registered with CTest one by one. GUI tests run headless.
function(provalto_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt6::Core Qt6::Test)
    provalto_test_definitions(${T_NAME})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# provalto_add_library(name [LIBS ...])
# A module library of every .cpp in the calling folder (not its subfolders); header-only folders
# give an INTERFACE library so that dependents can link to it already.
function(provalto_add_library name)
    cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${L_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${L_LIBS})
    endif()
endfunction()

# provalto_add_tests_in_folder(PREFIX prefix LIBS ...)
# One test executable per *_test.cpp of the calling folder, so a file that does not build yet
# stops only its own executable. Files named *_support.cpp (fixtures, a shared main) are built once
# into a folder library that every one of them links.
function(provalto_add_tests_in_folder)
    cmake_parse_arguments(T "" "PREFIX" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp)
    set(libs ${T_LIBS})
    if(support)
        add_library(${T_PREFIX}_test_support STATIC ${support})
        target_link_libraries(${T_PREFIX}_test_support PUBLIC ${T_LIBS} GTest::gtest GTest::gmock Qt6::Core Qt6::Test)
        target_include_directories(${T_PREFIX}_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        provalto_test_definitions(${T_PREFIX}_test_support)
        list(APPEND libs ${T_PREFIX}_test_support)
    endif()
    foreach(t ${tests})
        get_filename_component(base ${t} NAME_WE)
        provalto_add_test(NAME ${T_PREFIX}_${base} SOURCES ${t} LIBS ${libs})
    endforeach()
endfunction()
