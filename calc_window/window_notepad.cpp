// Nothing typed is lost: the notepad is saved as a UTF-8 text file where the user
// chooses, and closing the window while the notepad holds text asks first. The program
// writes no file the user did not ask for.

#include "Unit_calc_main.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QString>

void Tfm_calc_main::set_save_file_chooser(std::function<QString()> chooser)
{
    save_file_chooser_ = std::move(chooser);
}

QString Tfm_calc_main::choose_save_file()
{
    if (save_file_chooser_) return save_file_chooser_();
    return QFileDialog::getSaveFileName(this, QStringLiteral("保存记事本"), QStringLiteral("记事本.txt"),
                                        QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
}

bool Tfm_calc_main::save_notepad()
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
    QMessageBox::critical(this, windowTitle(), QStringLiteral("无法保存记事本：%1").arg(file.errorString()));
    return false;
}

// Save, discard or stay; true when the window may close.
bool Tfm_calc_main::may_close()
{
    if (m_note_->toPlainText().isEmpty()) return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(), QStringLiteral("记事本中有文字。关闭前要保存吗？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) return save_notepad();
    return answer == QMessageBox::Discard;
}

void Tfm_calc_main::closeEvent(QCloseEvent* event)
{
    if (may_close()) {
        event->accept();
    } else {
        event->ignore();
    }
}
