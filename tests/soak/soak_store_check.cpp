// The periodic check that the store holds what the window shows: read beside the live
// window, as a second window reads it, after every few events. A crash (kill -9) at
// that moment would bring back exactly this, since the window commits each key before
// the next; the restart event checks the way back into the window.

#include "soak/soak_session.h"

#include "kept_number.h"
#include "store/store_contents.h"
#include "store/store_database.h"
#include "store/store_opening.h"
#include "Unit_calc_main.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <string>

namespace soak {

bool soak_window::store_check_due() noexcept
{
    constexpr unsigned period = 10;
    return ++events_since_store_check_ % period == 0;
}

std::optional<std::string> soak_window::store_differs() const
{
    // A change that came without a key (the notepad) is committed on a zero timer.
    QCoreApplication::processEvents();
    const QString path = store_path(state_places{kept_folder_.filePath(QStringLiteral("config")),
                                                 kept_folder_.filePath(QStringLiteral("data"))});
    store_database database(path, store_database::access::read_only);
    if (database.prepare()) return "the store does not open";
    const store_reading reading = read_store(database.database(), window_->keeps_history());
    if (reading.fault) return "the store does not read back";
    const store_contents& kept = reading.contents;

    const memory_register& memory = window_->memory();
    if (kept.memory.marked != memory.marked() || (memory.marked() && !same_bits(kept.memory.value, memory.value()))) {
        return "memory " + kept_number_text(memory.value()) + " shown, " + kept_number_text(kept.memory.value) +
               " kept";
    }
    const int rows = window_->keeps_history() ? history_->rowCount() : 0;
    if (kept.history.size() != static_cast<std::size_t>(rows)) {
        return std::to_string(rows) + " history rows shown, " + std::to_string(kept.history.size()) + " kept";
    }
    for (int row = 0; row < rows; ++row) {
        const std::string line = history_->item(row, 0)->text().toStdString();
        if (!line.ends_with(kept.history[static_cast<std::size_t>(row)].result)) {
            return "history row " + std::to_string(row) + " shows " + line;
        }
    }
    const QAbstractItemModel& items = *list_->model();
    if (kept.items.size() != static_cast<std::size_t>(items.rowCount())) {
        return std::to_string(items.rowCount()) + " list items shown, " + std::to_string(kept.items.size()) + " kept";
    }
    for (int row = 0; row < items.rowCount(); ++row) {
        if (items.index(row, 0).data().toString().toStdString() != kept.items[static_cast<std::size_t>(row)]) {
            return "list item " + std::to_string(row) + " differs";
        }
    }
    if (qobject_cast<const QPlainTextEdit*>(note_)->toPlainText().toStdString() != kept.notepad) {
        return "the notepad's text differs";
    }
    return std::nullopt;
}

}  // namespace soak
