# Qt Charts' CMake package needs Qt OpenGL's development files (Debian libqt6opengl6-dev). Where
# only the Charts library and headers are installed, an imported target of them serves: the
# windows use no OpenGL, and the library finds its own OpenGL run-time at load time.
find_library(PROVALTO_QT6_CHARTS_LIBRARY Qt6Charts REQUIRED)
get_target_property(_provalto_qtwidgets_includes Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
find_path(PROVALTO_QT6_CHARTS_INCLUDE QtCharts/QChartView PATHS ${_provalto_qtwidgets_includes} REQUIRED)
add_library(Qt6::Charts SHARED IMPORTED)
set_target_properties(Qt6::Charts PROPERTIES
    IMPORTED_LOCATION ${PROVALTO_QT6_CHARTS_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES "${PROVALTO_QT6_CHARTS_INCLUDE};${PROVALTO_QT6_CHARTS_INCLUDE}/QtCharts"
    INTERFACE_LINK_LIBRARIES Qt6::Widgets)
message(STATUS "Qt Charts without its CMake package: ${PROVALTO_QT6_CHARTS_LIBRARY}")
