#pragma once
// The start-up steps between the application object and the window, shared by the
// program and the picture tool so that both show the same window.

#include "controls/window_fonts.h"

class QIcon;

// Settles what Qt loads for the application. Call once, before the QApplication is
// created.
void prepare_application();

// The program's icon, in every size compiled into it; the installed hicolor icons
// are drawn from the same SVG.
[[nodiscard]] QIcon window_icon();

// Names the application (its identifier, desktop entry and title), gives its windows
// their icon, and returns the fonts to build the window with (font_setup.h). Call
// once, after the QApplication exists and before the window is created.
[[nodiscard]] window_fonts set_up_application();
