// Runs every row of the key-sequence tables (key_sequence_table.h) on a fresh
// calculator.

#include "calculator/key_sequence_table.h"

#include "calculator/calculator_driver.h"

TEST_P(key_sequence, shows_entry_and_expression)
{
    const sequence_case& row = GetParam();
    calculator_driver calc;
    ASSERT_TRUE(calc.press(row.keys)) << "a word that is no key";
    EXPECT_EQ(calc.display.input, row.entry);
    EXPECT_EQ(calc.display.expr, row.expression);
    // A box is a failure of its own, which no row here expects.
    EXPECT_TRUE(calc.display.boxes.empty()) << calc.display.boxes.front().text;
}
