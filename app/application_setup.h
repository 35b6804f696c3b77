#pragma once
// The start-up steps between the application object and the window, shared by the
// program and the picture tool so that both show the same window.

class QIcon;

// Settles what Qt loads for the application. Call once, before the QApplication is
// created.
void prepare_application();

// The program's icon, in every size compiled into it; the installed hicolor icons
// are drawn from the same SVG.
[[nodiscard]] QIcon window_icon();

// Names the application (its identifier, desktop entry and title), gives its windows
// their icon and maps the fonts the window asks for. Call once, after the
// QApplication exists and before the window is created.
void set_up_application();
