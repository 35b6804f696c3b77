#pragma once
// The statistics panel's data list as a Qt model over the keypad's own texts
// (stats_keypad::items()): one row per item, its text converted only when a view or a
// screen reader asks for it. The model keeps no copy of the list; it follows the
// keypad's reports (stats_display) with one insertion per Add, paste or undone
// Delete, one removal per Delete and a reset at CAD, so that the view lays itself out once per change
// instead of once per item.

#include <QAbstractListModel>
#include <QModelIndex>
#include <QVariant>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class data_list_model : public QAbstractListModel {
    Q_OBJECT

public:
    explicit data_list_model(QObject* parent);

    // The list the rows show from now on (null for none); the model resets to it. The
    // keypad reports each change after making it, so the list must outlive the model's
    // use of it or be taken back with null first.
    void read_items(const std::vector<std::string>* items);

    // The keypad's reports, each after the change.
    void items_appended();
    void item_removed(std::size_t index);
    void item_inserted(std::size_t index);
    void items_cleared();

    [[nodiscard]] QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The text of row as the views know the rows, or null.
    [[nodiscard]] const std::string* item_at(int row) const;

    const std::vector<std::string>* items_ = nullptr;
    // The rows the views know. It differs from the list's size only inside a change,
    // while Qt tells the views of it.
    int rows_ = 0;
    // During a removal the list has already lost the row the views still see: rows
    // after it sit one place earlier in the list.
    std::optional<int> removing_;
};
