#include "views/notepad_view.h"

#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextCursor>
#include <QWidget>

#include <utility>

using namespace window_parts;

notepad_view::notepad_view(QWidget& window, const window_fonts& fonts)
    : window_(window), m_note_(place(new QPlainTextEdit(&window), "m_note", window_geometry::m_note))
{
    m_note_->setFont(fonts.font("Consolas", 15));
    m_note_->setAccessibleName(QStringLiteral("记事本"));
    // Long lines run on to the right, as the horizontal scroll bar promises.
    m_note_->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the notepad, so that the keyboard alone can get out of it again.
    m_note_->setTabChangesFocus(true);
}

bool notepad_view::has_focus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == m_note_ || m_note_->isAncestorOf(focus));
}

void notepad_view::append_lines(std::string_view lines)
{
    if (lines.empty()) return;
    QString text = to_qstring(lines);
    const QString existing = m_note_->toPlainText();
    if (!existing.isEmpty() && !existing.endsWith(QLatin1Char('\n'))) text.prepend(QLatin1Char('\n'));
    QTextCursor cursor(m_note_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    m_note_->setTextCursor(cursor);
    m_note_->ensureCursorVisible();
}

void notepad_view::set_save_file_chooser(std::function<QString()> chooser)
{
    save_file_chooser_ = std::move(chooser);
}

QString notepad_view::choose_save_file()
{
    if (save_file_chooser_) return save_file_chooser_();
    return QFileDialog::getSaveFileName(&window_, QStringLiteral("保存记事本"), QStringLiteral("记事本.txt"),
                                        QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
}

bool notepad_view::save()
{
    const QString path = choose_save_file();
    if (path.isEmpty()) return false;  // the user cancelled the dialog
    // Written to a temporary file and renamed over the target only when complete, so
    // a failed save never leaves half a file where the user's file was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_note_->toPlainText().toUtf8());
        if (file.commit()) {
            m_note_->document()->setModified(false);
            return true;
        }
    }
    QMessageBox::critical(&window_, window_.windowTitle(),
                          QStringLiteral("无法保存记事本：%1").arg(file.errorString()));
    return false;
}
