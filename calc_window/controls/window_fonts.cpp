#include "controls/window_fonts.h"

#include "qt_text.h"

#include <algorithm>
#include <utility>

window_fonts::window_fonts(std::vector<stand_in_families> stand_ins) : stand_ins_(std::move(stand_ins)) {}

QStringList window_fonts::families(std::string_view family) const
{
    const QString name = to_qstring(family);
    const auto found = std::ranges::find(stand_ins_, name, &stand_in_families::family);
    if (found == stand_ins_.end() || found->names.isEmpty()) {
        return {name};
    }
    return found->names;
}

QFont window_fonts::font(std::string_view family, int pixels, bool bold) const
{
    QFont font;
    font.setFamilies(families(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
