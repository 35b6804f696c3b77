# A unit is a header with its source file, or either alone. The libraries list their
# sources as units by folder, so that a list reads like the tree:
#
#   calculator_target_units(calc_window views display_view stats_view key_press)
#
# adds views/display_view.h and views/display_view.cpp, ..., views/key_press.h: each
# file of the unit that exists, relative to the calling CMakeLists.txt. A unit with
# neither file is an error, so a renamed file cannot drop out of a build unnoticed.
function(calculator_target_units target folder)
    foreach(unit IN LISTS ARGN)
        set(found FALSE)
        foreach(ending .h .cpp)
            set(file "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${unit}${ending}")
            if(EXISTS "${file}")
                target_sources(${target} PRIVATE "${file}")
                set(found TRUE)
            endif()
        endforeach()
        if(NOT found)
            message(FATAL_ERROR "${target}: no ${folder}/${unit}.h or .cpp")
        endif()
    endforeach()
endfunction()
