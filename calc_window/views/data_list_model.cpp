#include "views/data_list_model.h"

#include "qt_text.h"

data_list_model::data_list_model(QObject* parent) : QAbstractListModel(parent) {}

void data_list_model::read_items(const std::vector<std::string>* items)
{
    beginResetModel();
    items_ = items;
    rows_ = items == nullptr ? 0 : static_cast<int>(items->size());
    endResetModel();
}

void data_list_model::items_appended()
{
    if (items_ == nullptr) return;
    // The new rows are whatever the list holds beyond the rows the views know: one
    // insertion for all of them.
    const int rows = static_cast<int>(items_->size());
    if (rows <= rows_) return;
    beginInsertRows(QModelIndex(), rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
}

void data_list_model::item_removed(std::size_t index)
{
    if (items_ == nullptr || index >= static_cast<std::size_t>(rows_)) return;
    const int row = static_cast<int>(index);
    // While the views hear of the removal they may still read rows (the one that
    // becomes current when the current row goes, a screen reader's focus on it).
    removing_ = row;
    beginRemoveRows(QModelIndex(), row, row);
    --rows_;
    removing_.reset();
    endRemoveRows();
}

void data_list_model::item_inserted(std::size_t index)
{
    if (items_ == nullptr || index > static_cast<std::size_t>(rows_) || items_->size() <= static_cast<std::size_t>(rows_)) {
        return;
    }
    // The list holds the row already; the views, told of it, read the rows as they now are.
    const int row = static_cast<int>(index);
    beginInsertRows(QModelIndex(), row, row);
    ++rows_;
    endInsertRows();
}

void data_list_model::items_cleared()
{
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

QModelIndex data_list_model::index(int row, int column, const QModelIndex& parent) const
{
    // The list view asks for every row's index at each layout (whether it is hidden):
    // checked here directly rather than through two virtual calls per row.
    if (parent.isValid() || column != 0 || row < 0 || row >= rows_) return {};
    return createIndex(row, column);
}

int data_list_model::rowCount(const QModelIndex& parent) const
{
    // A list: only the invisible root has rows.
    return parent.isValid() ? 0 : rows_;
}

const std::string* data_list_model::item_at(int row) const
{
    if (items_ == nullptr || row < 0 || row >= rows_) return nullptr;
    std::size_t place = static_cast<std::size_t>(row);
    if (removing_) {
        if (row == *removing_) return nullptr;  // already gone from the list
        if (row > *removing_) --place;
    }
    return place < items_->size() ? &(*items_)[place] : nullptr;
}

QVariant data_list_model::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.column() != 0) return {};
    const std::string* item = item_at(index.row());
    if (item == nullptr) return {};
    return to_qstring(*item);
}

Qt::ItemFlags data_list_model::flags(const QModelIndex& index) const
{
    // The items are selectable for Delete but never edited in place: the list shows
    // what the keypad holds, and an edited row would no longer be what is counted.
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
