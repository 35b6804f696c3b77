// The memory register that both panels share: the zero guard, the near-zero rest of
// M- and unreadable operands. Its keys on the two panels are pressed on the calculator
// in calculator_memory_test.cpp.

#include "memory/memory_register.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Tests the memory register directly by passing text operands to store, add and subtract, then
// reading value(), marked() and mark_text(). Each test builds its own register. Storing the exact
// text "0" is refused and returns false, but other readable text is stored and sets the mark. M-
// clears the mark when it leaves a rest below the near-zero bound, while M+ landing on zero keeps
// it. Unreadable text throws conversion_error and leaves the register unchanged.
TEST(memory_register_rules, the_zero_guard_ignores_only_a_plain_zero)
{
    memory_register memory;
    EXPECT_TRUE(memory.store("5"));
    EXPECT_FALSE(memory.store("0"));
    EXPECT_EQ(memory.value(), 5.0L);
    EXPECT_TRUE(memory.marked());
    // "-0" passes the guard even though its value is zero, so the guard compares the text, not the
    // value.
    EXPECT_TRUE(memory.store("-0"));
    EXPECT_EQ(memory.value(), 0.0L);
    EXPECT_TRUE(memory.marked()) << "a stored zero still counts as a value";
}

TEST(memory_register_rules, subtracting_back_to_zero_clears_the_mark_but_adding_does_not)
{
    memory_register memory;
    memory.store("5");
    memory.subtract("5");
    EXPECT_FALSE(memory.marked());
    EXPECT_EQ(memory.mark_text(), " ");
    memory.store("5");
    memory.add("-5");
    EXPECT_TRUE(memory.marked());
    EXPECT_EQ(memory.value(), 0.0L);
}

struct near_zero_case {
    std::string_view name;
    std::string_view stored, subtracted;
    bool marked;
};

// 1 - 0.999999999999 leaves about 1e-12 and clears the mark, while 1 - 0.99999999998 leaves about
// 2e-11 and keeps it.
constexpr near_zero_case near_zero_cases[] = {
    {"tiny_rest_clears", "1", "0.999999999999", false},
    {"rest_of_2e_minus_11_stays", "1", "0.99999999998", true},
    {"rest_just_within_tolerance_of_the_bound_stays", "0.00000000001", "0.0000000000000000001", true},
};

class memory_near_zero : public ::testing::TestWithParam<near_zero_case> {};

TEST_P(memory_near_zero, m_minus_clears_a_rest_below_1e_11)
{
    memory_register memory;
    memory.store(GetParam().stored);
    memory.subtract(GetParam().subtracted);
    EXPECT_EQ(memory.marked(), GetParam().marked) << GetParam().stored << " - " << GetParam().subtracted;
    // A kept rest is a rounded difference, so only a cleared register has an exact value to
    // compare.
    if (!GetParam().marked) {
        EXPECT_EQ(memory.value(), 0.0L);
    }
}

INSTANTIATE_TEST_SUITE_P(rests, memory_near_zero, ::testing::ValuesIn(near_zero_cases), row_name);

TEST(memory_register_rules, an_unreadable_operand_changes_nothing)
{
    memory_register memory;
    memory.store("5");
    EXPECT_THROW(memory.add("输入要计算的数据"), cad_cal::conversion_error);
    EXPECT_THROW(memory.subtract("数据溢出..."), cad_cal::conversion_error);
    EXPECT_THROW(memory.store("1e99999"), cad_cal::conversion_error);
    EXPECT_EQ(memory.value(), 5.0L);
    EXPECT_TRUE(memory.marked());
}

}  // namespace
