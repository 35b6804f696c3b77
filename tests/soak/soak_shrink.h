#pragma once
// Delta debugging: the shortest sequence the soak can find that still fails.
//
// fails(candidate) replays a candidate and returns the length of its prefix that
// fails (0 when it does not fail), so that events after the failure are dropped at
// once. Chunks are removed from large to single events; the result is 1-minimal
// (no single event can be left out) unless the budget of replayed events runs out.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace soak {

template <typename T, typename Fails>
[[nodiscard]] std::vector<T> shrink_sequence(std::vector<T> items, Fails&& fails, std::size_t& tries,
                                             std::size_t budget)
{
    std::size_t spent = 0;
    const auto failing_prefix = [&](const std::vector<T>& candidate) {
        ++tries;
        spent += candidate.size();
        return fails(candidate);
    };

    // The failure usually needs only the last few events: try ever longer tails first.
    for (std::size_t tail = 16; tail < items.size() && spent < budget; tail *= 2) {
        const std::vector<T> candidate(items.end() - static_cast<std::ptrdiff_t>(tail), items.end());
        if (const std::size_t length = failing_prefix(candidate); length != 0) {
            items.assign(candidate.begin(), candidate.begin() + static_cast<std::ptrdiff_t>(length));
            break;
        }
    }

    std::size_t chunk = std::max<std::size_t>(items.size() / 2, 1);
    while (!items.empty() && spent < budget) {
        bool removed = false;
        for (std::size_t start = 0; start < items.size() && spent < budget;) {
            std::vector<T> candidate(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(start + chunk, items.size());
            candidate.insert(candidate.end(), items.begin() + static_cast<std::ptrdiff_t>(end), items.end());
            const std::size_t length = candidate.empty() ? 0 : failing_prefix(candidate);
            if (length != 0) {
                candidate.resize(length);
                items = std::move(candidate);
                removed = true;
            } else {
                start = end;
            }
        }
        if (!removed) {
            if (chunk == 1) break;
            chunk = std::max<std::size_t>(chunk / 2, 1);
        }
        chunk = std::min(chunk, std::max<std::size_t>(items.size() / 2, 1));
    }
    return items;
}

}  // namespace soak
