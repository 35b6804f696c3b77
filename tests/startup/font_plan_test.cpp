// The decision which fonts the window gets, against lists of installed families made
// up by each case: the machine's own fonts play no part.

#include "font_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using font_plan::family_mapping;
using names = std::vector<std::string>;

// Every family the window names, as a machine that has them all lists them.
const names all_window_families{"Segoe UI Symbol", "Consolas", "Arial", "Courier New", "Tahoma",
                                "新宋体"};

std::vector<family_mapping> plan_for(const names& installed)
{
    return font_plan::plan_fonts(font_plan::window_families(), installed);
}

// The mapping planned for family; an empty one (nothing done) when there is none.
family_mapping mapping_of(const std::vector<family_mapping>& plan, const std::string& family)
{
    const auto found = std::ranges::find(plan, family, &family_mapping::family);
    return found == plan.end() ? family_mapping{family, {}, {}} : *found;
}

std::string describe(const names& list)
{
    std::string text = "{";
    for (const std::string& name : list) {
        text += (text.size() > 1 ? ", \"" : "\"") + name + "\"";
    }
    return text + "}";
}

TEST(font_plan, machine_with_every_family_needs_nothing)
{
    EXPECT_TRUE(plan_for(all_window_families).empty());
}

struct presence_case {
    std::string name;
    names installed;
    std::string family;
    bool present;
};

TEST(font_plan, family_lookup_ignores_letter_case_and_foundry_only)
{
    const std::vector<presence_case> cases{
        {"exact_name", {"Arial", "Consolas"}, "Consolas", true},
        {"upper_case_listing", {"CONSOLAS"}, "Consolas", true},
        {"lower_case_listing", {"segoe ui symbol"}, "Segoe UI Symbol", true},
        {"foundry_in_brackets", {"Consolas [Microsoft]"}, "Consolas", true},
        {"longer_family_is_another_font", {"Consolas Nerd Font"}, "Consolas", false},
        {"shorter_family_is_another_font", {"Segoe UI"}, "Segoe UI Symbol", false},
        {"other_families_only", {"Arial", "Tahoma"}, "Consolas", false},
        {"empty_list", {}, "Consolas", false},
        {"chinese_name", {"新宋体"}, "新宋体", true},
    };
    for (const presence_case& c : cases) {
        EXPECT_EQ(font_plan::is_installed(c.family, c.installed), c.present)
            << c.name << ": " << c.family << " in " << describe(c.installed);
        // A present family is left alone; a missing one is worked on.
        const family_mapping mapping = mapping_of(plan_for(c.installed), c.family);
        if (c.present) {
            EXPECT_TRUE(mapping.substitutes.empty() && mapping.carried.empty()) << c.name;
        }
    }
}

struct mapping_case {
    std::string name;
    names installed;
    std::string family;
    names substitutes;
    names carried;
};

TEST(font_plan, missing_family_prefers_installed_substitutes_over_carried_fonts)
{
    const std::vector<mapping_case> cases{
        {"only_consolas_missing", {"Segoe UI Symbol", "Inconsolata"}, "Consolas",
         {"Inconsolata"}, {}},
        {"inconsolata_before_dejavu_mono", {"DejaVu Sans Mono", "Inconsolata"}, "Consolas",
         {"Inconsolata"}, {}},
        {"dejavu_mono_when_no_inconsolata", {"DejaVu Sans Mono"}, "Consolas",
         {"DejaVu Sans Mono"}, {}},
        {"carried_inconsolata_when_no_monospace_installed", {"DejaVu Sans"}, "Consolas",
         {"Inconsolata"}, {"Inconsolata"}},
        {"symbols_from_two_installed_fonts", {"Noto Sans Math", "DejaVu Sans"}, "Segoe UI Symbol",
         {"DejaVu Sans", "Noto Sans Math"}, {}},
        {"only_the_missing_part_is_carried", {"DejaVu Sans"}, "Segoe UI Symbol",
         {"DejaVu Sans", "Noto Sans Math"}, {"Noto Sans Math"}},
        {"both_symbol_fonts_carried", {}, "Segoe UI Symbol",
         {"DejaVu Sans", "Noto Sans Math"}, {"DejaVu Sans", "Noto Sans Math"}},
        {"installed_name_in_other_case", {"inconsolata"}, "Consolas", {"Inconsolata"}, {}},
        {"arial_to_liberation_sans", {"Liberation Sans"}, "Arial", {"Liberation Sans"}, {}},
        {"courier_to_liberation_mono", {"Liberation Mono"}, "Courier New", {"Liberation Mono"}, {}},
        {"tahoma_to_dejavu_sans", {"DejaVu Sans"}, "Tahoma", {"DejaVu Sans"}, {}},
        // The Chinese captions take the darkest CJK face installed: the sans first, as
        // the Song styles draw their strokes too thin at the captions' sizes.
        {"song_prefers_sans_cjk", {"AR PL UMing CN", "Noto Serif CJK SC", "Noto Sans CJK SC"}, "新宋体",
         {"Noto Sans CJK SC"}, {}},
        {"song_then_serif_cjk", {"AR PL UMing CN", "Noto Serif CJK SC"}, "新宋体", {"Noto Serif CJK SC"}, {}},
        {"song_last_uming", {"AR PL UMing CN"}, "新宋体", {"AR PL UMing CN"}, {}},
        // No font is carried for the families the captions do not depend on.
        {"arial_without_liberation_is_left_alone", {"DejaVu Sans"}, "Arial", {}, {}},
        {"song_without_cjk_font_is_left_alone", {"DejaVu Sans"}, "新宋体", {}, {}},
        // The DejaVu Sans carried for the symbols serves Tahoma too, registered once.
        {"carried_font_serves_later_families", {}, "Tahoma", {"DejaVu Sans"}, {}},
    };
    for (const mapping_case& c : cases) {
        const family_mapping mapping = mapping_of(plan_for(c.installed), c.family);
        EXPECT_EQ(mapping.substitutes, c.substitutes)
            << c.name << ": " << c.family << " with " << describe(c.installed);
        EXPECT_EQ(mapping.carried, c.carried)
            << c.name << ": " << c.family << " with " << describe(c.installed);
    }
}

TEST(font_plan, bare_machine_registers_each_carried_font_once_symbols_first)
{
    const std::vector<family_mapping> plan = plan_for({});
    // Looked up in the order of the window's rules; families without any substitute
    // (Arial, Courier New, 新宋体) get no mapping at all.
    const std::vector<family_mapping> expected{
        {"Segoe UI Symbol", {"DejaVu Sans", "Noto Sans Math"}, {"DejaVu Sans", "Noto Sans Math"}},
        {"Consolas", {"Inconsolata"}, {"Inconsolata"}},
        {"Tahoma", {"DejaVu Sans"}, {}},
    };
    EXPECT_EQ(plan, expected);
}

}  // namespace
