#pragma once
// The notepad m_note below the keys: the user's own text, which the calculator never
// reads. Nothing typed is lost: the window keeps it across restarts with the rest of
// its state, and it can be saved as a UTF-8 text file where the user chooses.
//
//   +- window ------------------------------+
//   | ... the header and the panel in front |
//   | m_note: free text, both scroll bars   |  <- history tape appended at the end
//   +---------------------------------------+
//
// The window places and shows or hides it (window_layout.cpp).

#include <QString>

#include <functional>
#include <string_view>

class QPlainTextEdit;
class QWidget;
class window_fonts;

class notepad_view {
public:
    // Builds the notepad in window, as designed; dialogs and boxes open over window.
    notepad_view(QWidget& window, const window_fonts& fonts);

    notepad_view(const notepad_view&) = delete;
    notepad_view& operator=(const notepad_view&) = delete;

    [[nodiscard]] QPlainTextEdit& editor() const noexcept { return *m_note_; }
    // True while the notepad or a widget inside it has the keyboard focus.
    [[nodiscard]] bool has_focus() const;

    // Lines added at the end, on a line of their own, and scrolled into view.
    void append_lines(std::string_view lines);

    // Saving asks for a file with the standard dialog; tests and automation may
    // answer instead (an empty path cancels).
    void set_save_file_chooser(std::function<QString()> chooser);
    // True once written; false when cancelled or failed (a box says why).
    bool save();

private:
    [[nodiscard]] QString choose_save_file();

    QWidget& window_;
    QPlainTextEdit* m_note_ = nullptr;
    std::function<QString()> save_file_chooser_;
};
