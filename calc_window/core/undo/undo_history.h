#pragma once
// The steps that can be undone and redone, newest last. A new step drops every step
// that could be redone; beyond the capacity the oldest steps go, and so they do while
// the steps together could hold more list items and history rows than held_bound
// (the newest step always stays), so that memory stays bounded however large the
// lists that CAD or a paste moved.

#include "undo/undo_step.h"

#include <cstddef>
#include <vector>

class undo_history {
public:
    static constexpr std::size_t default_capacity = 1000;
    // Twenty full statistics lists.
    static constexpr std::size_t held_bound = 2'000'000;

    // A capacity of 0 keeps no step at all.
    explicit undo_history(std::size_t capacity = default_capacity) noexcept : capacity_(capacity) {}

    [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }
    [[nodiscard]] bool can_undo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool can_redo() const noexcept { return done_ < size_; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }

    // A step: the parts as they stood before it and its edits.
    void record(calculator_parts&& before, std::vector<undo_edit>&& edits);
    // The step to undo, now counted as undone; null when there is none.
    [[nodiscard]] undo_step* undo() noexcept;
    // The step to redo, now counted as done again; null when there is none.
    [[nodiscard]] undo_step* redo() noexcept;

private:
    struct kept_step {
        undo_step step;
        std::size_t held = 0;  // held_count of the step's edits
    };
    // The steps in a ring that grows to the capacity once: a key that drops the oldest
    // step reuses its place instead of allocating a new one, so that the commonest
    // keys pay no allocation for their step.
    [[nodiscard]] kept_step& at(std::size_t index) noexcept { return ring_[(first_ + index) % capacity_]; }
    void drop_oldest();
    static void release(kept_step& kept) noexcept;

    std::size_t capacity_;
    std::vector<kept_step> ring_;
    std::size_t first_ = 0;  // the oldest step's place in ring_
    std::size_t size_ = 0;
    std::size_t done_ = 0;  // the oldest done_ steps are done, the rest undone
    std::size_t held_total_ = 0;
};
