#include "font_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace {

QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Registers one carried font; false when the resource is missing or unreadable.
bool register_carried(const std::string& family)
{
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

bool apply_mapping(const font_plan::family_mapping& mapping)
{
    bool all_registered = true;
    QStringList substitutes;
    for (const std::string& family : mapping.substitutes) {
        const bool carried = std::ranges::find(mapping.carried, family) != mapping.carried.end();
        if (carried && !register_carried(family)) {
            all_registered = false;
            continue;
        }
        substitutes.append(to_qstring(family));
    }
    if (!substitutes.isEmpty()) {
        QFont::insertSubstitutions(to_qstring(mapping.family), substitutes);
    }
    return all_registered;
}

std::vector<font_plan::family_mapping> set_up_fonts()
{
    const std::vector<std::string> installed = installed_families();
    std::vector<font_plan::family_mapping> plan =
        font_plan::plan_fonts(font_plan::window_families(), installed);
    for (const font_plan::family_mapping& mapping : plan) {
        apply_mapping(mapping);
    }
    return plan;
}
