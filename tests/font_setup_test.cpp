// The fonts as Qt sees them after the set-up, on this machine (whose font packages
// scripts/deps installs) and with carried fonts registered on purpose.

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

// Qt keeps substitute names in lower case; families compare without letter case.
std::string folded(const QStringList& families)
{
    return families.join(QStringLiteral(", ")).toLower().toStdString();
}

// The family Qt draws a font request with.
QString resolved_family(const QString& requested)
{
    return QFontInfo(QFont(requested)).family();
}

// The family of the font that draws each glyph run of text in the requested family.
QStringList drawing_families(const QString& requested, const QString& text)
{
    QTextLayout layout(text, QFont(requested));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families.append(run.rawFont().familyName());
    }
    return families;
}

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
    const std::vector<font_plan::family_mapping> plan = set_up_fonts();
    // The machine has every substitute installed: start-up parses no carried font.
    for (const font_plan::family_mapping& mapping : plan) {
        EXPECT_TRUE(mapping.carried.empty()) << mapping.family;
    }
    const std::vector<std::string> installed = installed_families();
    for (const font_plan::family_rule& rule : font_plan::window_families()) {
        const QString family = resolved_family(to_qstring(rule.family));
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

TEST(font_setup, symbol_captions_take_letters_from_the_math_font)
{
    set_up_fonts();
    const QString symbol = QStringLiteral("Segoe UI Symbol");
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
    set_up_fonts();
    const QString song = to_qstring("新宋体");
    if (font_plan::is_installed("新宋体", installed_families())) {
        EXPECT_EQ(folded(drawing_families(song, to_qstring("统计"))), "新宋体");
        return;
    }
    // Not a Song style: at 12 to 15 pixels their strokes come out grey (font_plan.cpp).
    EXPECT_EQ(resolved_family(song).toStdString(), "Noto Sans CJK SC");
    EXPECT_EQ(folded(drawing_families(song, to_qstring("统计"))), "noto sans cjk sc");
}

TEST(font_setup, carried_font_stands_in_for_a_missing_family)
{
    const font_plan::family_mapping mapping{"Calculator Test Missing A", {"Inconsolata"}, {"Inconsolata"}};
    EXPECT_TRUE(apply_mapping(mapping));
    EXPECT_EQ(folded(QFont::substitutes(QStringLiteral("Calculator Test Missing A"))), "inconsolata");
    EXPECT_EQ(resolved_family(QStringLiteral("Calculator Test Missing A")).toStdString(), "Inconsolata");
}

TEST(font_setup, installed_substitute_stands_in_for_a_missing_family)
{
    // One installed substitute and nothing carried: the family is mapped for this
    // process (through fontconfig where Qt uses it), and a control asking for it is
    // drawn with the substitute, not with the default font.
    const font_plan::family_mapping mapping{"Calculator Test Missing C", {"Liberation Mono"}, {}};
    EXPECT_TRUE(apply_mapping(mapping));
    EXPECT_EQ(resolved_family(QStringLiteral("Calculator Test Missing C")).toStdString(), "Liberation Mono");
    EXPECT_EQ(folded(drawing_families(QStringLiteral("Calculator Test Missing C"), QStringLiteral("7"))),
              "liberation mono");
}

TEST(font_setup, carried_font_that_cannot_be_read_is_left_out)
{
    const font_plan::family_mapping mapping{
        "Calculator Test Missing B", {"No Such Carried Font", "DejaVu Sans"}, {"No Such Carried Font"}};
    EXPECT_FALSE(apply_mapping(mapping));
    EXPECT_EQ(folded(QFont::substitutes(QStringLiteral("Calculator Test Missing B"))), "dejavu sans");
}

}  // namespace
