// Qt's own texts in Chinese, whatever the locale the tests run under.

#include "qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace {

struct qt_text_case {
    const char* context;
    const char* source;
};

// A message box's buttons, the file dialog's, a text field's context menu.
const qt_text_case qt_texts[] = {
    {"QPlatformTheme", "OK"},      {"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "Save"},
    {"QFileDialog", "File &name:"}, {"QWidgetTextControl", "&Copy"},
};

TEST(qt_translations, qt_speaks_chinese_under_any_locale)
{
    ASSERT_TRUE(install_qt_translations()) << "Qt's translations (qt6-translations-l10n) are missing";
    for (const qt_text_case& text : qt_texts) {
        const QString translated = QCoreApplication::translate(text.context, text.source);
        EXPECT_NE(translated, QString::fromLatin1(text.source)) << text.context << " " << text.source;
        // Chinese: at least one character of the CJK block.
        const bool chinese = std::any_of(translated.begin(), translated.end(),
                                         [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
        EXPECT_TRUE(chinese) << text.source << " -> " << translated.toStdString();
    }
}

}  // namespace
