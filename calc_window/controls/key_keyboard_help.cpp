/*
 * Puts a control's keyboard keys into its accessible description, and after its purpose in
 * full-width brackets as its tooltip.
 */
#include "controls/key_keyboard_help.h"

#include "keys/key_help.h"
#include "qt_text.h"

#include <QWidget>

void show_keyboard_help(QWidget& control, const QString& what, std::string_view keyboard,
                        std::string_view shortcut)
{
    const std::string keys = describe_keys(keyboard, shortcut);
    // With no keys described, the tooltip and description stay untouched.
    if (keys.empty()) return;
    control.setAccessibleDescription(to_qstring(keys));
    control.setToolTip(what + QStringLiteral("（") + to_qstring(keys) + QStringLiteral("）"));
}
