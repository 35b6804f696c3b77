// The grammar of the texts the soak pastes: numbers in the forms people copy (a few
// malformed), arithmetic with ASCII and typographic operators, junk, columns of
// numbers, texts beyond the calculator's limit and fragments of a careless copy.

#include "soak/soak_events.h"

#include "paste/paste_plan.h"

#include <array>

namespace soak {

namespace {

std::string digits(soak_random& random, std::uint64_t longest)
{
    std::string text;
    const std::uint64_t count = 1 + random.below(longest);
    for (std::uint64_t i = 0; i < count; ++i) text += static_cast<char>('0' + random.below(10));
    return text;
}

// A number in one of the forms people copy, a few of them malformed.
std::string number_text(soak_random& random)
{
    switch (random.below(10)) {
    case 0:
    case 1: return digits(random, 6);
    case 2: return digits(random, 4) + "." + digits(random, 4);
    case 3: return "." + digits(random, 3);
    case 4: return digits(random, 3) + ".";
    case 5: {
        std::string text = digits(random, 2);
        if (random.below(2) == 0) text += "." + digits(random, 3);
        text += random.below(2) == 0 ? "e" : "E";
        if (const std::uint64_t sign = random.below(3); sign != 0) text += sign == 1 ? "+" : "-";
        return text + digits(random, 3);
    }
    case 6: return "-" + digits(random, 3) + (random.below(2) == 0 ? "" : "." + digits(random, 2));
    case 7: return digits(random, 25);
    case 8: {
        constexpr std::array<std::string_view, 6> malformed{"1.2.3", "1e", ".", "7e12345", "3..5", "-"};
        return std::string(malformed[random.below(malformed.size())]);
    }
    default: return "0";
    }
}

std::string blank(soak_random& random)
{
    switch (random.below(8)) {
    case 0: return " ";
    case 1: return "  ";
    case 2: return "\t";
    default: return {};
    }
}

std::string arithmetic_text(soak_random& random, int depth)
{
    constexpr std::array<std::string_view, 8> operators{"+", "-", "*", "/", "^", "×", "÷", "−"};
    std::string text;
    const std::uint64_t terms = 1 + random.below(4);
    for (std::uint64_t i = 0; i < terms; ++i) {
        if (i != 0) text += blank(random) + std::string(operators[random.below(operators.size())]) + blank(random);
        if (depth < 3 && random.below(5) == 0) {
            text += "(" + blank(random) + arithmetic_text(random, depth + 1) + blank(random) + ")";
        } else {
            text += number_text(random);
        }
    }
    return text;
}

// A letter, a sign or a word the keypad has no key for, somewhere in a text.
std::string with_junk(soak_random& random, std::string text)
{
    constexpr std::array<std::string_view, 9> junk{"x", "abc", "#", "$", "pi", "sin", "%", "_", "?"};
    const std::size_t at = static_cast<std::size_t>(random.below(text.size() + 1));
    // Not inside a multi-byte sign: those are the only bytes beyond ASCII.
    std::size_t place = at;
    while (place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0U) == 0x80U) ++place;
    text.insert(place, junk[random.below(junk.size())]);
    return text;
}

// Numbers one a line, or separated by commas, semicolons, tabs or blanks, now and
// then something that is no number among them.
std::string column_text(soak_random& random, std::uint64_t most)
{
    constexpr std::array<std::string_view, 6> separators{"\n", "\r\n", "\n", ", ", ";", "\t"};
    const std::string_view separator = separators[random.below(separators.size())];
    std::string text;
    const std::uint64_t count = 2 + random.below(most);
    for (std::uint64_t i = 0; i < count; ++i) {
        if (i != 0) text += separator;
        text += random.below(12) == 0 ? std::string("n/a") : blank(random) + number_text(random) + blank(random);
    }
    if (random.below(3) == 0) text += "\n";
    return text;
}

// Beyond the calculator panel's bounds: a sum longer than a paste may be, a shorter sum
// of more terms than the engine's token list holds (its keys reach the bound, and the
// paste is refused whole), or a long column.
std::string long_text(soak_random& random)
{
    switch (random.below(3)) {
    case 0: {
        std::string text = number_text(random);
        while (text.size() <= calculator_paste_max_characters) text += "+" + number_text(random);
        return text;
    }
    case 1: {
        std::string text = digits(random, 3);
        for (std::size_t terms = 1; terms <= cad_cal::token_list_capacity / 2; ++terms) text += "+" + digits(random, 3);
        return text;
    }
    default: {
        std::string text;
        for (int line = 0; line < 60; ++line) text += digits(random, 5) + "\n";
        return text;
    }
    }
}

// What a careless copy picks up: operators without operands, stray parentheses.
std::string fragment_text(soak_random& random)
{
    constexpr std::array<std::string_view, 10> fragments{"+",  "2+", "*3", "()", "((1)", "1)",
                                                         "=",  "2 3", "2(3)", "2=3"};
    return std::string(fragments[random.below(fragments.size())]);
}

}  // namespace

std::string paste_text(soak_random& random)
{
    constexpr std::array<unsigned, 7> forms{28, 32, 10, 15, 6, 4, 5};
    switch (random.weighted(forms)) {
    case 0: return blank(random) + number_text(random) + blank(random);
    case 1: return arithmetic_text(random, 0) + (random.below(3) == 0 ? blank(random) + "=" : std::string());
    case 2: return with_junk(random, random.below(2) == 0 ? number_text(random) : arithmetic_text(random, 0));
    case 3: return column_text(random, 12);
    case 4: return long_text(random);
    case 5: return std::string(random.below(2) == 0 ? "   " : "");
    default: return fragment_text(random);
    }
}

}  // namespace soak
