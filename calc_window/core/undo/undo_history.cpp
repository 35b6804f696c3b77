#include "undo/undo_history.h"

#include <utility>
#include <variant>

std::size_t held_count(const undo_edit& edit) noexcept
{
    struct counter {
        std::size_t operator()(const items_appended& e) const noexcept { return e.count; }
        std::size_t operator()(const item_removed&) const noexcept { return 1; }
        std::size_t operator()(const list_cleared& e) const noexcept { return e.list.items.size(); }
        std::size_t operator()(const history_row_added&) const noexcept { return 2; }
        std::size_t operator()(const history_cleared& e) const noexcept { return e.rows.size(); }
    };
    return std::visit(counter{}, edit);
}

// The list items and history rows a step holds go with its edits; the small parts stay
// until its place is taken.
void undo_history::release(kept_step& kept) noexcept
{
    kept.step.edits = {};
    kept.held = 0;
}

void undo_history::record(calculator_parts&& before, std::vector<undo_edit>&& edits)
{
    if (capacity_ == 0) return;
    // A change after an undo starts a new line of steps: the undone ones cannot return,
    // and the items and rows they hold go now.
    while (size_ > done_) {
        kept_step& undone = at(--size_);
        held_total_ -= undone.held;
        release(undone);
    }
    if (size_ == capacity_) drop_oldest();
    std::size_t held = 0;
    for (const undo_edit& edit : edits) held += held_count(edit);
    const std::size_t place = (first_ + size_) % capacity_;
    if (place == ring_.size()) {
        ring_.push_back({undo_step{std::move(before), std::move(edits)}, held});
    } else {
        // Moved into the place in one go, each text into the one it replaces.
        kept_step& kept = ring_[place];
        kept.step.other = std::move(before);
        kept.step.edits = std::move(edits);
        kept.held = held;
    }
    ++size_;
    ++done_;
    held_total_ += held;
    while (held_total_ > held_bound && size_ > 1) drop_oldest();
}

void undo_history::drop_oldest()
{
    kept_step& oldest = at(0);
    held_total_ -= oldest.held;
    // What it holds goes now, not when its place is next taken.
    release(oldest);
    first_ = (first_ + 1) % capacity_;
    --size_;
    --done_;
}

undo_step* undo_history::undo() noexcept
{
    if (!can_undo()) return nullptr;
    --done_;
    return &at(done_).step;
}

undo_step* undo_history::redo() noexcept
{
    if (!can_redo()) return nullptr;
    return &at(done_++).step;
}
