#pragma once
// The start-up steps between the application object and the window, shared by the
// program and the picture tool so that both show the same window.

// Names the application and maps the fonts the window asks for. Call once, after the
// QApplication exists and before the window is created.
void set_up_application();
