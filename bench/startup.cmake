# The start-up benchmark (bench/startup.sh, run by scripts/startup-bench): the bare
# window it compares the program with, and the probe that times a start on an X
# server, and the library that ends either program after its first paint for an
# instruction count (bench/startup_instructions.sh). Included by bench/CMakeLists.txt.
if(NOT CALCULATOR_BUILD_GUI)
    return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CALCULATOR_XCB REQUIRED IMPORTED_TARGET xcb)

# The key tables are compiled in as data: no engine, keypad or window library is
# linked, so the link fails if the tables ever come to need one of them. (calc_qt_text
# is a header: the window's text conversion, which the bare window uses too.)
add_executable(bare_window
    startup_bare_window.cpp
    ${PROJECT_SOURCE_DIR}/calc_window/core/keys/key_table.cpp
    ${PROJECT_SOURCE_DIR}/calc_window/core/keys/stats_key_table.cpp
    ${PROJECT_SOURCE_DIR}/calc_window/core/keys/key_row.cpp
)
target_include_directories(bare_window PRIVATE
    ${PROJECT_SOURCE_DIR}/calc_window
    ${PROJECT_SOURCE_DIR}/calc_window/core
    $<TARGET_PROPERTY:cad_cal,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(bare_window PRIVATE Qt6::Widgets calc_qt_text calculator_warnings)

add_executable(startup_probe startup_probe.cpp)
target_link_libraries(startup_probe PRIVATE PkgConfig::CALCULATOR_XCB calculator_warnings)

# Preloaded into both programs by bench/startup_instructions.sh: ends a program right
# after its window's first paint, so that an instruction count stops at the same point.
add_library(first_paint_exit MODULE first_paint_exit.cpp)
target_link_libraries(first_paint_exit PRIVATE Qt6::Widgets calculator_warnings)
