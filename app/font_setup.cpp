#include "font_setup.h"

#include "qt_text.h"

#include <QFontDatabase>
#include <QtGlobal>

#include <algorithm>

namespace {

// Registers one carried font; false when the resource is missing or unreadable.
bool register_carried(const std::string& family)
{
    // addApplicationFont returns -1 when the resource cannot be loaded as a font.
    const int id = QFontDatabase::addApplicationFont(carried_font_resource(family));
    if (id < 0) {
        qWarning("The carried font \"%s\" could not be registered.", family.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> installed_families()
{
    std::vector<std::string> names;
    const QStringList families = QFontDatabase::families();
    names.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& family : families) {
        names.push_back(family.toStdString());
    }
    return names;
}

QString carried_font_resource(std::string_view family)
{
    // The build names each carried font after its family (see app/CMakeLists.txt).
    return QStringLiteral(":/carried_fonts/") + to_qstring(family);
}

QStringList register_substitutes(const font_plan::family_mapping& mapping)
{
    QStringList substitutes;
    for (const std::string& family : mapping.substitutes) {
        // Only a carried substitute needs registering; an installed one is named as it is.
        const bool carried = std::ranges::find(mapping.carried, family) != mapping.carried.end();
        // A failed registration drops just that family: substitutes {"DejaVu Sans", "Noto Sans
        // Math"} with Noto carried and unreadable give {"DejaVu Sans"}.
        if (carried && !register_carried(family)) {
            continue;
        }
        substitutes.append(to_qstring(family));
    }
    return substitutes;
}

window_fonts set_up_fonts()
{
    std::vector<stand_in_families> stand_ins;
    for (const font_plan::family_mapping& mapping :
         font_plan::plan_fonts(font_plan::window_families(), installed_families())) {
        QStringList names = register_substitutes(mapping);
        if (!names.isEmpty()) {
            stand_ins.push_back({to_qstring(mapping.family), std::move(names)});
        }
    }
    return window_fonts(std::move(stand_ins));
}
