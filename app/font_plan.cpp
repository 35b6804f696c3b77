#include "font_plan.h"

#include "text_util.h"

#include <algorithm>
#include <array>
#include <utility>

namespace font_plan {
namespace {

using namespace std::string_view_literals;

// Open families from Debian's font packages (fonts-dejavu-core, fonts-noto-core,
// fonts-inconsolata, fonts-liberation2, fonts-noto-cjk).
constexpr std::array dejavu_sans{"DejaVu Sans"sv};
constexpr std::array noto_math{"Noto Sans Math"sv};
constexpr std::array monospace{"Inconsolata"sv, "DejaVu Sans Mono"sv};
constexpr std::array liberation_sans{"Liberation Sans"sv};
constexpr std::array liberation_mono{"Liberation Mono"sv};
// The Chinese captions (统计, 计算器, the angle units) are 12 to 15 pixels high. The
// Song-style open fonts draw their horizontal strokes thinner than a pixel there, so
// those captions came out grey, close to the disabled key's; a regular sans CJK face
// comes near the darkness of the Latin captions beside them (the README has the
// figures). Darkest first: the Song styles only stand in on a machine without it.
constexpr std::array song{"Noto Sans CJK SC"sv, "Noto Serif CJK SC"sv, "AR PL UMing CN"sv};

// DejaVu Sans draws the symbols and sub- and superscripts of the captions; it has no
// mathematical italic letters (the 𝑥 of "𝑥²"), which Noto Sans Math adds.
constexpr std::array symbol_parts{
    substitute_part{dejavu_sans, "DejaVu Sans"},
    substitute_part{noto_math, "Noto Sans Math"},
};
constexpr std::array consolas_parts{substitute_part{monospace, "Inconsolata"}};
// The other families are only dressed up with installed fonts: without them Qt's own
// fallback still draws every caption.
constexpr std::array arial_parts{substitute_part{liberation_sans, ""}};
constexpr std::array courier_parts{substitute_part{liberation_mono, ""}};
constexpr std::array sans_parts{substitute_part{dejavu_sans, ""}};
constexpr std::array song_parts{substitute_part{song, ""}};

constexpr std::array rules{
    family_rule{"Segoe UI Symbol", symbol_parts},
    family_rule{"Consolas", consolas_parts},
    family_rule{"Arial", arial_parts},
    family_rule{"Courier New", courier_parts},
    family_rule{"Tahoma", sans_parts},
    family_rule{"新宋体", song_parts},
};

// The name without a trailing " [foundry]".
std::string_view bare_name(std::string_view name)
{
    if (name.ends_with(']')) {
        if (const auto open = name.rfind(" ["); open != std::string_view::npos) {
            return name.substr(0, open);
        }
    }
    return name;
}

bool same_family(std::string_view a, std::string_view b)
{
    return std::ranges::equal(bare_name(a), bare_name(b), {}, cad_cal::ascii_upper_char, cad_cal::ascii_upper_char);
}

}  // namespace

std::span<const family_rule> window_families() noexcept
{
    return rules;
}

bool is_installed(std::string_view family, std::span<const std::string> installed)
{
    return std::ranges::any_of(installed, [family](const std::string& name) {
        return same_family(name, family);
    });
}

family_mapping plan_family(const family_rule& rule, std::span<const std::string> installed)
{
    family_mapping mapping{std::string(rule.family), {}, {}};
    if (is_installed(rule.family, installed)) {
        return mapping;
    }
    for (const substitute_part& part : rule.parts) {
        const auto found = std::ranges::find_if(part.alternatives, [installed](std::string_view f) {
            return is_installed(f, installed);
        });
        if (found != part.alternatives.end()) {
            mapping.substitutes.emplace_back(*found);
        } else if (!part.carried.empty()) {
            mapping.carried.emplace_back(part.carried);
            mapping.substitutes.emplace_back(part.carried);
        }
    }
    return mapping;
}

std::vector<family_mapping> plan_fonts(std::span<const family_rule> rules_to_plan,
                                       std::span<const std::string> installed)
{
    // A carried font registered for one family is installed for the rules after it,
    // so it serves them too and is never registered twice.
    std::vector<std::string> available(installed.begin(), installed.end());
    std::vector<family_mapping> plan;
    for (const family_rule& rule : rules_to_plan) {
        family_mapping mapping = plan_family(rule, available);
        if (mapping.substitutes.empty()) {
            continue;
        }
        available.insert(available.end(), mapping.carried.begin(), mapping.carried.end());
        plan.push_back(std::move(mapping));
    }
    return plan;
}

}  // namespace font_plan
