// The fonts as Qt draws them after the set-up, on this machine (whose font packages
// scripts/deps installs) and with carried fonts registered on purpose.

#include "controls/window_fonts.h"
#include "font_plan.h"
#include "font_setup.h"
#include "qt_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <set>
#include <string>
#include <string_view>

namespace {

// Families compare without letter case.
std::string folded(const QStringList& families)
{
    return families.join(QStringLiteral(", ")).toLower().toStdString();
}

// The family Qt draws a font with.
QString resolved_family(const QFont& font)
{
    return QFontInfo(font).family();
}

// The family of the font that draws each glyph run of text in font.
QStringList drawing_families(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families.append(run.rawFont().familyName());
    }
    return families;
}

// A size the window uses for its captions.
constexpr int caption_pixels = 16;

TEST(font_setup, every_carried_font_is_compiled_in_under_its_family)
{
    std::set<std::string_view> carried;
    for (const font_plan::family_rule& rule : font_plan::window_families()) {
        for (const font_plan::substitute_part& part : rule.parts) {
            if (!part.carried.empty()) {
                carried.insert(part.carried);
            }
        }
    }
    ASSERT_FALSE(carried.empty());
    for (std::string_view family : carried) {
        const QString resource = carried_font_resource(family);
        ASSERT_TRUE(QFile::exists(resource)) << resource.toStdString();
        const int id = QFontDatabase::addApplicationFont(resource);
        ASSERT_GE(id, 0) << resource.toStdString();
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(to_qstring(family)))
            << family << " gives " << QFontDatabase::applicationFontFamilies(id).join(", ").toStdString();
        QFontDatabase::removeApplicationFont(id);
    }
}

TEST(font_setup, window_families_are_drawn_with_installed_fonts)
{
    const std::vector<std::string> installed = installed_families();
    // The machine has every substitute installed: start-up parses no carried font.
    for (const font_plan::family_mapping& mapping : font_plan::plan_fonts(font_plan::window_families(), installed)) {
        EXPECT_TRUE(mapping.carried.empty()) << mapping.family;
    }
    const window_fonts fonts = set_up_fonts();
    for (const font_plan::family_rule& rule : font_plan::window_families()) {
        const QString family = resolved_family(fonts.font(rule.family, caption_pixels));
        if (font_plan::is_installed(rule.family, installed)) {
            EXPECT_EQ(family.compare(to_qstring(rule.family), Qt::CaseInsensitive), 0) << rule.family;
            continue;
        }
        QStringList expected;
        for (std::string_view alternative : rule.parts.front().alternatives) {
            expected.append(to_qstring(alternative));
        }
        EXPECT_TRUE(expected.contains(family))
            << rule.family << " is drawn with " << family.toStdString();
    }
}

TEST(font_setup, nothing_is_mapped_for_the_whole_process)
{
    // The window names its stand-ins itself: a font asking for a design family
    // elsewhere in the process still gets Qt's own matching, and Qt never looks for
    // the missing family on the window's behalf.
    const window_fonts fonts = set_up_fonts();
    for (const font_plan::family_rule& rule : font_plan::window_families()) {
        EXPECT_TRUE(QFont::substitutes(to_qstring(rule.family)).isEmpty()) << rule.family;
        EXPECT_FALSE(fonts.families(rule.family).isEmpty()) << rule.family;
    }
}

TEST(font_setup, symbol_captions_take_letters_from_the_math_font)
{
    const QFont symbol = set_up_fonts().font("Segoe UI Symbol", caption_pixels);
    if (font_plan::is_installed("Segoe UI Symbol", installed_families())) {
        // Present on the machine: nothing is mapped, the family draws its own letters.
        EXPECT_EQ(folded(drawing_families(symbol, to_qstring("\U0001D465"))), "segoe ui symbol");
        return;
    }
    // "𝑥²": the mathematical italic x exists in Noto Sans Math only, the superscript
    // two in DejaVu Sans, the first substitute.
    EXPECT_EQ(folded(drawing_families(symbol, to_qstring("\U0001D465"))), "noto sans math");
    EXPECT_EQ(folded(drawing_families(symbol, to_qstring("\u00B2"))), "dejavu sans");
}

TEST(font_setup, chinese_captions_are_drawn_with_the_sans_cjk_face)
{
    const QFont song = set_up_fonts().font("新宋体", caption_pixels);
    if (font_plan::is_installed("新宋体", installed_families())) {
        EXPECT_EQ(folded(drawing_families(song, to_qstring("统计"))), "新宋体");
        return;
    }
    // Not a Song style: at 12 to 15 pixels their strokes come out grey (font_plan.cpp).
    EXPECT_EQ(resolved_family(song).toStdString(), "Noto Sans CJK SC");
    EXPECT_EQ(folded(drawing_families(song, to_qstring("统计"))), "noto sans cjk sc");
}

// A mapping applied by hand, the family a control would name, and what stands in.
struct stand_in_case {
    std::string_view name;
    font_plan::family_mapping mapping;
    std::string_view stand_ins;  // folded, as register_substitutes returns them
    std::string_view drawn_with;
};

const stand_in_case stand_in_cases[] = {
    {"carried_font_is_registered_and_named", {"Calculator Test Missing A", {"Inconsolata"}, {"Inconsolata"}},
     "inconsolata", "Inconsolata"},
    {"installed_substitute_is_named_as_it_is", {"Calculator Test Missing C", {"Liberation Mono"}, {}},
     "liberation mono", "Liberation Mono"},
    {"carried_font_that_cannot_be_read_is_left_out",
     {"Calculator Test Missing B", {"No Such Carried Font", "DejaVu Sans"}, {"No Such Carried Font"}},
     "dejavu sans", "DejaVu Sans"},
};

TEST(font_setup, missing_family_is_drawn_with_what_stands_in_for_it)
{
    for (const stand_in_case& row : stand_in_cases) {
        SCOPED_TRACE(row.name);
        const QStringList names = register_substitutes(row.mapping);
        EXPECT_EQ(folded(names), row.stand_ins);
        const window_fonts fonts({{to_qstring(row.mapping.family), names}});
        const QFont font = fonts.font(row.mapping.family, caption_pixels, true);
        EXPECT_EQ(resolved_family(font).toStdString(), row.drawn_with);
        EXPECT_EQ(folded(drawing_families(font, QStringLiteral("7"))), folded({to_qstring(row.drawn_with)}));
        EXPECT_EQ(font.pixelSize(), caption_pixels);
        EXPECT_TRUE(font.bold());
        // Only the window's fonts know of it.
        EXPECT_TRUE(QFont::substitutes(to_qstring(row.mapping.family)).isEmpty());
    }
}

TEST(font_setup, family_without_stand_ins_is_named_as_designed)
{
    const window_fonts fonts({{QStringLiteral("Consolas"), {QStringLiteral("Inconsolata")}},
                              {QStringLiteral("Tahoma"), {}}});
    EXPECT_EQ(folded(fonts.families("Consolas")), "inconsolata");
    EXPECT_EQ(fonts.families("Tahoma"), QStringList{QStringLiteral("Tahoma")}) << "an empty list names the family";
    EXPECT_EQ(fonts.families("Arial"), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(window_fonts().families("Consolas"), QStringList{QStringLiteral("Consolas")});
    EXPECT_EQ(window_fonts().font("Arial", 19).families(), QStringList{QStringLiteral("Arial")});
}

}  // namespace
