#pragma once
// Puts the font plan into effect for this process:
//
//   QFontDatabase::families() -> font_plan::plan_fonts -> for each mapping:
//     carried fonts -> QFontDatabase::addApplicationFont (from the program's resources)
//     family        -> one installed substitute, with fontconfig: an alias rule in
//                      this process's fontconfig configuration
//                      otherwise: QFont::insertSubstitutions(family, substitutes)
//
// Nothing is written to disk and nothing outlives the process. A QGuiApplication must
// exist, and the set-up must run before the window is built: the window's controls
// resolve their fonts when they are created.

#include "font_plan.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The font families installed on this machine, as the font database names them.
[[nodiscard]] std::vector<std::string> installed_families();

// The resource that holds the carried font of family (it may not exist).
[[nodiscard]] QString carried_font_resource(std::string_view family);

// Registers the carried fonts of mapping and maps its family onto the substitutes. A
// carried font that cannot be registered is left out of the substitutes; the result
// is false then.
bool apply_mapping(const font_plan::family_mapping& mapping);

// Maps every missing family the window names; returns the mappings it applied.
std::vector<font_plan::family_mapping> set_up_fonts();
