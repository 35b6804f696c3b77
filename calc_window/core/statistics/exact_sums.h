#pragma once
// The running sums of the statistics list, kept exactly, from which every statistic
// is computed (statistics.h). With the scale s, the largest count of decimal places
// among the items that are not 0 (negative when every such item is a multiple of a
// power of ten),
//   sum()             = (sum of x)   x 10^s,
//   sum_of_squares()  = (sum of x^2) x 10^(2s),
// both integers. Adding or removing one item costs one or two multiplications by a
// power of ten, however long the list: the panel updates the sums on Add, paste,
// Delete and CAD instead of reading the whole list at every statistic key.

#include "statistics/exact_item.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

class exact_sums {
public:
    // The item text as the list holds it; one that is no number counts as 0, and so does
    // one beyond the bound that the list never holds (exact_item.h).
    void add(std::string_view item);
    // Takes back one item added before with the same text; only the caller knows the
    // list, so it must remove only what it added. The sums are exact, so removing
    // leaves them as if that item had never been added.
    void remove(std::string_view item);
    void clear();

    [[nodiscard]] std::size_t count() const noexcept { return count_; }
    [[nodiscard]] std::int64_t scale() const noexcept { return scale_; }
    [[nodiscard]] const mpz_class& sum() const noexcept { return sum_; }
    [[nodiscard]] const mpz_class& sum_of_squares() const noexcept { return sum_of_squares_; }

private:
    // The items that are not 0 and have one count of decimal places, p: how many there
    // are (when the last item of the largest count goes, the scale shrinks back and the
    // sums with it), and 10^(scale - p) and its square, which scale their terms. The
    // powers are kept because one item with many places (1e-20000) makes them thousands
    // of digits long for every other item; 0 means not yet computed at this scale.
    struct places_group {
        std::size_t items = 0;
        mpz_class power;
        mpz_class power_squared;
    };

    void widen_scale(std::int64_t scale);
    void narrow_scale();
    void forget_powers();
    enum class direction : std::uint8_t { add, remove };
    // Adds x x 10^scale and x^2 x 10^(2 scale) to the sums, or takes them away. The
    // group is the item's own; its powers are computed here when missing.
    void accumulate(const exact_item& x, places_group& group, direction way);

    std::size_t count_ = 0;
    std::int64_t scale_ = 0;
    mpz_class sum_;
    mpz_class sum_of_squares_;
    std::map<std::int64_t, places_group> places_;
};
