#pragma once
// The key-sequence tables of the calculator panel: keys in, in the words of
// calculator_driver, and the two lines out. One test (key_sequence_table.cpp) runs the
// rows; each file instantiates it with its own tables:
//   INSTANTIATE_TEST_SUITE_P(group, key_sequence, testing::ValuesIn(cases), row_name);

#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

struct sequence_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;       // the entry line after the last key
    std::string_view expression;  // the expression line after the last key, blanks exact
};

inline void PrintTo(const sequence_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

class key_sequence : public testing::TestWithParam<sequence_case> {};
