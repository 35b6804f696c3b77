#pragma once
// Puts the font plan into effect for the window:
//
//   QFontDatabase::families() -> font_plan::plan_fonts -> for each mapping:
//     carried fonts -> QFontDatabase::addApplicationFont (from the program's resources)
//     family        -> the families that stand in for it, named by the window's
//                      controls (window_fonts.h)
//
// Nothing is written to disk and nothing is changed for the process: no fontconfig
// rule and no Qt substitution, so Qt never looks for a family the machine lacks. A
// QGuiApplication must exist.

#include "controls/window_fonts.h"
#include "font_plan.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The font families installed on this machine, as the font database names them.
[[nodiscard]] std::vector<std::string> installed_families();

// The resource that holds the carried font of family (it may not exist).
[[nodiscard]] QString carried_font_resource(std::string_view family);

// Registers the carried fonts of mapping and returns the families that stand in for
// its family: its substitutes, in order, less a carried font that could not be
// registered (empty when none is left).
[[nodiscard]] QStringList register_substitutes(const font_plan::family_mapping& mapping);

// The fonts to build the window with: every family it names that is missing here,
// with the families that stand in for it (their carried fonts registered).
[[nodiscard]] window_fonts set_up_fonts();
