#pragma once
// The fonts the window's controls are built with. The design names its families
// ("Consolas", "Segoe UI Symbol", "新宋体", ...); on a machine that lacks one, the
// start-up (app/font_setup.h) decides which installed or carried families stand in,
// and the controls name those directly. Qt then finds each font at once: asked for a
// family it does not have, it first searches that family's fallbacks over every
// installed font, for each font a control measures or draws, which was the larger
// part of the fonts' cost before the window first appeared.
//
// Nothing is changed for the process: another window built with the design's names
// still gets Qt's own matching.

#include <QFont>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

// A family of the design and the families that stand in for it, in order: Qt takes a
// glyph the first one lacks from the next ("Segoe UI Symbol" is DejaVu Sans for its
// symbols, then Noto Sans Math for its mathematical letters).
struct stand_in_families {
    QString family;
    QStringList names;
};

class window_fonts {
public:
    // Every family as the design names it.
    window_fonts() = default;
    explicit window_fonts(std::vector<stand_in_families> stand_ins);

    // The families a control names for family: its stand-ins, or family itself.
    [[nodiscard]] QStringList families(std::string_view family) const;

    // The font a control is built with: family's names, a size in pixels (the design
    // is in pixels), bold or regular.
    [[nodiscard]] QFont font(std::string_view family, int pixels, bool bold = false) const;

private:
    std::vector<stand_in_families> stand_ins_;
};
