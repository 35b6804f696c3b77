#pragma once
// The one memory register both panels share. Its mark ("M" on both panels) is also
// its validity flag: MR recalls only while the register is marked, and an unmarked
// register holds 0.

#include "cad_cal.h"

#include <string_view>

class memory_register {
public:
    [[nodiscard]] bool marked() const noexcept { return marked_; }
    [[nodiscard]] cad_cal::extended value() const noexcept { return value_; }

    // The mark's text on either panel after a memory key: "M" or one blank.
    [[nodiscard]] std::string_view mark_text() const noexcept { return marked_ ? "M" : " "; }

    void clear() noexcept;  // MC

    // MS, M+ and M- read the operand with text_to_number (throwing conversion_error
    // before anything changes). An operand of exactly "0" does nothing at all: they
    // return false then, true when they acted.
    bool store(std::string_view operand);
    bool add(std::string_view operand);
    bool subtract(std::string_view operand);  // a result within 1e-11 of 0 clears the register

    // The same on a value the calculator computed (no zero guard); they return true.
    bool store_value(cad_cal::extended x) noexcept;
    bool add_value(cad_cal::extended x) noexcept;
    bool subtract_value(cad_cal::extended x) noexcept;

    friend bool operator==(const memory_register&, const memory_register&) = default;

private:
    cad_cal::extended value_ = 0;
    bool marked_ = false;
};
