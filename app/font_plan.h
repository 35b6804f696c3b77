#pragma once
// Which fonts the window can have, decided without Qt:
//
//   installed family names (from the font database)
//     -> for each family the window names: present? (case-insensitive)
//     -> missing: for each part of its substitute, the first installed
//        alternative, else a font the program carries, else nothing
//     -> a list of mappings that font_setup turns into the window's fonts
//
// The window keeps asking for the families it was designed with ("Consolas",
// "Segoe UI Symbol", "Arial", ...). Two of them are proprietary and may not be
// shipped, and no system font folder is written: a missing family is replaced by
// open ones, which the window's controls name directly. An installed substitute is
// preferred, so a carried font is only parsed when the machine has nothing suitable.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace font_plan {

// One part of a substitute: the open families that can serve it, in order of
// preference, and the family of the font the program carries for it ("" if none).
struct substitute_part {
    std::span<const std::string_view> alternatives;
    std::string_view carried;
};

// A family the window names and the parts that together stand in for it
// ("Segoe UI Symbol" needs one font for its symbols and one for its mathematical
// letters).
struct family_rule {
    std::string_view family;
    std::span<const substitute_part> parts;
};

// The families the window names, the two whose absence the program repairs with
// carried fonts first, in the order they are looked up.
[[nodiscard]] std::span<const family_rule> window_families() noexcept;

// What to do for one missing family: register the carried fonts (by family), then
// map the family onto the substitutes, in this order.
struct family_mapping {
    std::string family;
    std::vector<std::string> substitutes;
    std::vector<std::string> carried;

    bool operator==(const family_mapping&) const = default;
};

// True when installed holds family. Names compare without regard to the letter case
// of ASCII letters, and a foundry that the font database appends in brackets
// ("Consolas [Microsoft]") is not part of the name.
[[nodiscard]] bool is_installed(std::string_view family, std::span<const std::string> installed);

// The mapping for one rule. Its substitutes are empty when the family is present
// (nothing is done) or when no part can be served.
[[nodiscard]] family_mapping plan_family(const family_rule& rule,
                                         std::span<const std::string> installed);

// The mappings for every rule whose family is missing and that found a substitute,
// in the order of rules.
[[nodiscard]] std::vector<family_mapping> plan_fonts(std::span<const family_rule> rules,
                                                     std::span<const std::string> installed);

}  // namespace font_plan
