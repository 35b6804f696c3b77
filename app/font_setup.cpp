#include "font_setup.h"

#include "qt_text.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

#if defined(CALCULATOR_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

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

#if defined(CALCULATOR_FONTCONFIG)
// Maps family onto substitute in fontconfig's configuration of this process only (an
// alias rule, as the system's own "Arial -> Liberation Sans" rules are): Qt then finds
// the substitute as the missing family's first fallback, with one fallback search.
// Through QFont::insertSubstitutions Qt searches the fallbacks of the missing family
// and again those of its substitute, over every installed font, for each family a
// control measures while the window is built: about a tenth more work before the
// window first appears.
bool alias_in_fontconfig(const QString& family, const QString& substitute)
{
    const QString rule = QStringLiteral("<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                        "<family>%1</family><prefer><family>%2</family></prefer>"
                                        "</alias></fontconfig>")
                             .arg(family.toHtmlEscaped(), substitute.toHtmlEscaped());
    const QByteArray text = rule.toUtf8();
    return FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(text.constData()),
                                          FcTrue) == FcTrue;
}
#endif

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
    if (substitutes.isEmpty()) {
        return all_registered;
    }
    const QString family = to_qstring(mapping.family);
#if defined(CALCULATOR_FONTCONFIG)
    // One installed substitute: fontconfig maps it. A carried font is left to Qt's
    // substitution, which knows the fonts this process registered; so is a family
    // served by two fonts in order ("Segoe UI Symbol"), since Qt keeps that order for
    // the glyphs the first one lacks.
    if (substitutes.size() == 1 && mapping.carried.empty() && alias_in_fontconfig(family, substitutes.front())) {
        return all_registered;
    }
#endif
    QFont::insertSubstitutions(family, substitutes);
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
