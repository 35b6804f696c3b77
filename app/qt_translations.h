#pragma once
// Qt's own texts in Chinese: the buttons of the message boxes, the file dialog of
// 保存记事本..., the notepad's context menu. The window is Chinese whatever the system's
// locale (C.UTF-8 included), so Qt's Simplified Chinese translations are loaded by name
// rather than by the locale. They come with Qt (Debian's qt6-translations-l10n).

// Installs them in the application (which must exist); false when Qt's translation
// files are not there, and Qt's texts stay English.
bool install_qt_translations();
