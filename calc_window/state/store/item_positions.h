#pragma once
// Where each statistics item sits in the store: the list's order as sortable integer
// keys, one per item, kept in memory in the list's order so that the window's reports,
// which name items by index, become one row each. Keys leave a wide gap between
// neighbours, so that an item put back between two others (undo of a Delete) takes a
// key between theirs without touching any other row; only when about 32 items have
// gone into the same gap one after another is the whole list spread out again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class item_positions {
public:
    using key = std::int64_t;
    // 2^32 between neighbours: 2^31 items fit before the keys run out, and 32 halvings
    // of one gap before it must be spread.
    static constexpr key gap = key{1} << 32;

    item_positions() = default;
    // Keys as the store holds them, ascending.
    explicit item_positions(std::vector<key> keys) : keys_(std::move(keys)) {}

    [[nodiscard]] std::size_t size() const noexcept { return keys_.size(); }
    [[nodiscard]] key at(std::size_t index) const { return keys_.at(index); }
    [[nodiscard]] const std::vector<key>& keys() const noexcept { return keys_; }

    // The key for an item after the last one; nothing when the keys are used up at
    // the top (the list must be spread first).
    [[nodiscard]] std::optional<key> after_last() const noexcept;
    // The key for an item put at index (0 to size()), between its neighbours; nothing
    // when they leave no room.
    [[nodiscard]] std::optional<key> before(std::size_t index) const;

    void push_back(key k) { keys_.push_back(k); }
    void insert(std::size_t index, key k);
    void erase(std::size_t index);
    void clear() noexcept { keys_.clear(); }

    // The keys the list would have evenly spread: gap, 2 gap, 3 gap, ...
    [[nodiscard]] std::vector<key> spread() const;

private:
    std::vector<key> keys_;
};
