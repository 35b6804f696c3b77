/*
 * Keeps the ordered int64 keys of the statistics items and computes new keys. after_last adds gap
 * to the last key. before takes the midpoint between the neighbours of an index. spread gives
 * evenly spaced keys for renumbering. insert and erase keep keys_ aligned with list indices and
 * throw out_of_range for an index outside the list.
 */
#include "store/item_positions.h"

#include <limits>
#include <stdexcept>

std::optional<item_positions::key> item_positions::after_last() const noexcept
{
    if (keys_.empty()) return gap;
    // The overflow check comes before the addition, so the key never wraps past the largest int64.
    if (keys_.back() > std::numeric_limits<key>::max() - gap) return std::nullopt;
    return keys_.back() + gap;
}

std::optional<item_positions::key> item_positions::before(std::size_t index) const
{
    if (index > keys_.size()) throw std::out_of_range("item_positions::before");
    if (index == keys_.size()) return after_last();
    // Keys are positive: 0 is the floor below the first item.
    const key low = index == 0 ? 0 : keys_[index - 1];
    const key high = keys_[index];
    // Example: keys gap and 2 gap, index 1: low gap, high 2 gap, key gap + 2^31. Repeated inserts
    // at one place halve the distance until it is 1, which gives nothing.
    if (high - low < 2) return std::nullopt;
    return low + (high - low) / 2;
}

void item_positions::insert(std::size_t index, key k)
{
    if (index > keys_.size()) throw std::out_of_range("item_positions::insert");
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), k);
}

void item_positions::erase(std::size_t index)
{
    if (index >= keys_.size()) throw std::out_of_range("item_positions::erase");
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<item_positions::key> item_positions::spread() const
{
    std::vector<key> spread_keys(keys_.size());
    // Example: three keys give gap, 2 gap, 3 gap; starting at gap rather than 0 keeps every key
    // above the floor before() uses.
    for (std::size_t i = 0; i < spread_keys.size(); ++i) spread_keys[i] = gap * static_cast<key>(i + 1);
    return spread_keys;
}
