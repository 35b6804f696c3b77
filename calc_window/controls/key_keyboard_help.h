#pragma once
// A control tells its keyboard keys: in its tooltip after what it does, and to screen
// readers as its accessible description.

#include <string_view>

class QString;
class QWidget;

void show_keyboard_help(QWidget& control, const QString& what, std::string_view keyboard,
                        std::string_view shortcut);
