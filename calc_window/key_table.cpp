/*
 * Holds the calculator panel's keys as one constexpr table and answers lookups on it. Small
 * constexpr builders fill a key_def from a name, caption, font, grid place and handler; digit,
 * operator_key and inv_key wrap key to add a tag or the Inv captions, and spanning and disabled
 * take a finished key_def and change one property. calculator_keys hands out the whole table.
 * find_key and find_key_for_character search it front to back, so the first match in table order
 * wins, and they return pointers into the static array, which lives for the whole run.
 */
#include "key_table.h"

#include "calc_keypad.h"

#include <array>

namespace {

// A font request: family, size in pixels and weight. bold defaults to false, so most fonts name
// only the first two fields.
struct key_font {
    std::string_view family;
    int pixels;
    bool bold = false;
};

// The families are requested by the names the captions were designed for; where a
// machine lacks one, Qt's font matching (and later a substitution table) picks another.
constexpr key_font arial_19{"Arial", 19};
constexpr key_font arial_24{"Arial", 24};
constexpr key_font courier_19_bold{"Courier New", 19, true};
constexpr key_font consolas_20_bold{"Consolas", 20, true};
constexpr key_font system_24_bold{"System", 24, true};
constexpr key_font song_12{"新宋体", 12};
constexpr key_font song_16{"新宋体", 16};
constexpr key_font symbol_11{"Segoe UI Symbol", 11};
constexpr key_font symbol_13{"Segoe UI Symbol", 13};
constexpr key_font symbol_16{"Segoe UI Symbol", 16};
constexpr key_font symbol_19{"Segoe UI Symbol", 19};

// Inv captions give their sizes in points at 96 dpi: 12pt = 16px, 10pt = 13px, 8pt = 11px.
constexpr int pt10 = 13;
constexpr int pt8 = 11;

// Fills the fields every builder shares; tag, the Inv fields, the spans and enabled keep key_def's
// defaults. keyboard defaults to empty, and an empty keyboard string contains no character, so
// find_key_for_character never returns such a key.
constexpr key_def key(std::string_view name, std::string_view caption, key_font font, int column,
                      int row, key_handler handler, std::string_view keyboard = {})
{
    key_def k;
    k.name = name;
    k.caption = caption;
    k.font_family = font.family;
    k.font_pixels = font.pixels;
    k.bold = font.bold;
    k.column = column;
    k.row = row;
    k.handler = handler;
    k.keyboard = keyboard;
    return k;
}

// Every digit shares bt_0Click and its own caption as keyboard character, so typing '7' finds
// bt_7. The tag carries the digit as 1000 plus its value, e.g. 1007 for bt_7.
constexpr key_def digit(std::string_view name, std::string_view caption, int column, int row, int value)
{
    key_def k = key(name, caption, arial_19, column, row, key_handler::bt_0Click, caption);
    k.tag = 1000 + value;
    return k;
}

// The seven operator keys share bt_plusClick; their Tag picks the character of
// calc_keypad::operator_chars ("+-*/^#%", Tag 2001 first).
constexpr key_def operator_key(std::string_view name, std::string_view caption, key_font font,
                               int column, int row, int tag, std::string_view keyboard = {})
{
    // The tag indexes operator_chars from 2001: bt_div's 2004 is the fourth character '/',
    // bt_sqr_y's 2005 is '^' and bt_mod's 2007 is '%'.
    key_def k = key(name, caption, font, column, row, key_handler::bt_plusClick, keyboard);
    k.tag = tag;
    return k;
}

// The ten keys of the shared Inv handler, relabelled while Inv is on.
constexpr key_def inv_key(std::string_view name, std::string_view caption, key_font font, int column,
                          int row, std::string_view inv_caption, int inv_pixels,
                          std::string_view function_off, std::string_view function_on)
{
    // All Inv keys share bt_lnClick and none has a keyboard character. function_off and
    // function_on name the function for each Inv state, e.g. "sin" and "asin". inv_caption and
    // inv_pixels replace the caption and its size while Inv is on.
    key_def k = key(name, caption, font, column, row, key_handler::bt_lnClick);
    k.inv_caption = inv_caption;
    k.inv_font_pixels = inv_pixels;
    k.function_off = function_off;
    k.function_on = function_on;
    return k;
}

// Both modifiers take a key_def by value and return the changed copy, so they wrap any builder, as
// in spanning(digit(...), 2, 1) for the two-column 0.
constexpr key_def spanning(key_def k, int column_span, int row_span)
{
    k.column_span = column_span;
    k.row_span = row_span;
    return k;
}

constexpr key_def disabled(key_def k)
{
    k.enabled = false;
    return k;
}

using enum key_handler;

// Row by row, left to right. Row 0, columns 0-4 hold the angle switches and row 5,
// column 0 the F-E switch; those are not keys.
constexpr std::array keys{
    key("bt_mc", "MC", symbol_13, 5, 0, bt_mcClick),
    key("bt_mr", "MR", symbol_13, 6, 0, bt_mrClick),
    key("bt_ms", "MS", symbol_13, 7, 0, bt_msClick),
    key("bt_m_inc", "M+", symbol_13, 8, 0, bt_m_incClick),
    key("bt_m_dec", "M-", symbol_13, 9, 0, bt_m_decClick),

    key("bt_tj", "统计", song_12, 0, 1, bt_tjClick),
    key("bt_inv", "Inv", symbol_13, 1, 1, bt_invClick),
    inv_key("bt_ln", "ln", symbol_13, 2, 1, "eˣ", pt10, "ln", "powe"),
    key("bt_left_cal", "(", symbol_16, 3, 1, bt_left_calClick, "("),
    key("bt_right_cal", ")", symbol_16, 4, 1, bt_right_calClick, ")"),
    key("bt_backspace", "←", consolas_20_bold, 5, 1, bt_backspaceClick, "\b"),
    key("bt_ce", "CE", symbol_13, 6, 1, bt_ceClick),
    key("bt_c", "C", symbol_13, 7, 1, bt_cClick),
    key("bt_negtive", "±", symbol_19, 8, 1, bt_negtiveClick),
    key("bt_sqrt", "√", symbol_16, 9, 1, bt_sqrtClick),

    inv_key("bt_int", "Int", symbol_13, 0, 2, "Frac", pt8, "int", "frac"),
    inv_key("bt_sinh", "sinh", symbol_13, 1, 2, "sinh⁻¹", pt8, "sinh", "asinh"),
    inv_key("bt_sin", "sin", symbol_13, 2, 2, "sin⁻¹", pt8, "sin", "asin"),
    key("bt_sqr", "𝑥²", symbol_16, 3, 2, bt_sqrClick),
    key("bt_n_plus", "n!", symbol_16, 4, 2, bt_n_plusClick),
    digit("bt_7", "7", 5, 2, 7),
    digit("bt_8", "8", 6, 2, 8),
    digit("bt_9", "9", 7, 2, 9),
    operator_key("bt_div", "/", arial_19, 8, 2, 2004, "/"),
    disabled(key("bt_nouse", "%", symbol_16, 9, 2, none)),

    inv_key("bt_dms", "dms", symbol_13, 0, 3, "deg", pt10, "dms", "deg"),
    inv_key("bt_cosh", "cosh", symbol_13, 1, 3, "cosh⁻¹", pt8, "cosh", "acosh"),
    inv_key("bt_cos", "cos", symbol_13, 2, 3, "cos⁻¹", pt8, "cos", "acos"),
    operator_key("bt_sqr_y", "𝑥ʸ", symbol_16, 3, 3, 2005),
    operator_key("bt_sqrt_y", "ʸ√𝑥", symbol_16, 4, 3, 2006),
    digit("bt_4", "4", 5, 3, 4),
    digit("bt_5", "5", 6, 3, 5),
    digit("bt_6", "6", 7, 3, 6),
    operator_key("bt_multi", "*", song_16, 8, 3, 2003, "*"),
    key("bt_div_x", "1/x", symbol_16, 9, 3, bt_div_xClick),

    inv_key("bt_pi", "π", song_16, 0, 4, "2*π", pt8, name_pi, name_two_pi),
    inv_key("bt_tanh", "tanh", symbol_13, 1, 4, "tanh⁻¹", pt8, "tanh", "atanh"),
    inv_key("bt_tan", "tan", symbol_13, 2, 4, "tan⁻¹", pt8, "tan", "atan"),
    key("bt_sqr_3", "𝑥³", symbol_16, 3, 4, bt_sqr_3Click),
    key("TntButton3", "∛𝑥", symbol_16, 4, 4, bt_sqrt_3Click),
    digit("bt_1", "1", 5, 4, 1),
    digit("bt_2", "2", 6, 4, 2),
    digit("bt_3", "3", 7, 4, 3),
    operator_key("bt_minus", "-", system_24_bold, 8, 4, 2002, "-"),
    // Return, the blank and "=" all mean "=".
    spanning(key("bt_eq", "=", arial_24, 9, 4, bt_eqClick, "= \r"), 1, 2),

    key("bt_exp", "Exp", symbol_13, 1, 5, bt_expClick),
    operator_key("bt_mod", "Mod", symbol_11, 2, 5, 2007),
    key("bt_log", "log", symbol_13, 3, 5, bt_logClick),
    key("bt_10x", "10ˣ", symbol_16, 4, 5, bt_10_xClick),
    spanning(digit("bt_0", "0", 5, 5, 0), 2, 1),
    key("bt_dot", ".", courier_19_bold, 7, 5, bt_dotClick, "."),
    operator_key("bt_plus", "+", arial_19, 8, 5, 2001, "+"),
};

}  // namespace

// The span views the static array, so it stays valid as long as the program runs.
std::span<const key_def> calculator_keys() noexcept
{
    return keys;
}

const key_def* find_key(std::string_view name) noexcept
{
    // A linear scan over the small table; a name no key has gives null.
    for (const key_def& k : keys) {
        if (k.name == name) {
            return &k;
        }
    }
    return nullptr;
}

const key_def* find_key_for_character(char typed) noexcept
{
    for (const key_def& k : keys) {
        // A keyboard string may list several characters: bt_eq's "= \r" is found for '=', the
        // blank or '\r', and bt_backspace answers '\b'. A character no key lists gives null.
        if (k.keyboard.find(typed) != std::string_view::npos) {
            return &k;
        }
    }
    return nullptr;
}
