#pragma once
// What every table of cases shares: a row is one test, named after the row's name
// column, so that a failure says which row it was.

#include <string>

// For INSTANTIATE_TEST_SUITE_P: the test of a row is called by its name column.
inline constexpr auto row_name = [](const auto& info) { return std::string(info.param.name); };
