#include "statistics/exact_sums.h"

#include "statistics/power_of_ten.h"

#include <gmp.h>

#include <iterator>

void exact_sums::add(std::string_view item)
{
    ++count_;
    const exact_item x = read_exact_item(item);
    if (x.significand == 0) return;
    const std::int64_t places = -x.exponent;
    if (places_.empty()) {
        scale_ = places;  // the sums are 0: any scale holds them
    } else if (places > scale_) {
        widen_scale(places);
    }
    places_group& group = places_[places];
    ++group.items;
    accumulate(x, group, direction::add);
}

void exact_sums::remove(std::string_view item)
{
    if (count_ == 0) return;
    const exact_item x = read_exact_item(item);
    if (x.significand == 0) {
        --count_;
        return;
    }
    // An item with a count of decimal places that no item has was never added; taking
    // it away would also need a negative power of ten.
    const auto found = places_.find(-x.exponent);
    if (found == places_.end()) return;
    --count_;
    accumulate(x, found->second, direction::remove);
    if (--found->second.items == 0) {
        places_.erase(found);
        narrow_scale();
    }
}

void exact_sums::clear()
{
    *this = exact_sums{};
}

void exact_sums::accumulate(const exact_item& x, places_group& group, direction way)
{
    const mpz_class square = x.significand * x.significand;
    const std::int64_t shift = scale_ + x.exponent;
    if (shift == 0) {
        if (way == direction::add) {
            sum_ += x.significand;
            sum_of_squares_ += square;
        } else {
            sum_ -= x.significand;
            sum_of_squares_ -= square;
        }
        return;
    }
    if (group.power == 0) {
        group.power = power_of_ten(shift);
        group.power_squared = group.power * group.power;
    }
    // The square comes from the short significand, times the kept square of the power.
    // Multiplying into the sums in one pass spares a product as long as the power: after
    // an item with many places every term is that long.
    if (way == direction::add) {
        mpz_addmul(sum_.get_mpz_t(), group.power.get_mpz_t(), x.significand.get_mpz_t());
        mpz_addmul(sum_of_squares_.get_mpz_t(), group.power_squared.get_mpz_t(), square.get_mpz_t());
    } else {
        mpz_submul(sum_.get_mpz_t(), group.power.get_mpz_t(), x.significand.get_mpz_t());
        mpz_submul(sum_of_squares_.get_mpz_t(), group.power_squared.get_mpz_t(), square.get_mpz_t());
    }
}

void exact_sums::forget_powers()
{
    for (auto& [places, group] : places_) {
        group.power = 0;
        group.power_squared = 0;
    }
}

void exact_sums::widen_scale(std::int64_t scale)
{
    const mpz_class factor = power_of_ten(scale - scale_);
    sum_ *= factor;
    sum_of_squares_ *= factor * factor;
    scale_ = scale;
    forget_powers();
}

// The item with the most decimal places is gone: every item left is a multiple of
// 10^-new_scale, so the sums divide exactly and stay as small as the list needs.
void exact_sums::narrow_scale()
{
    if (places_.empty()) {
        // Only zeros are left; the sums are exactly 0 again.
        scale_ = 0;
        return;
    }
    const std::int64_t new_scale = std::prev(places_.end())->first;
    if (new_scale >= scale_) return;
    const mpz_class factor = power_of_ten(scale_ - new_scale);
    mpz_divexact(sum_.get_mpz_t(), sum_.get_mpz_t(), factor.get_mpz_t());
    const mpz_class square = factor * factor;
    mpz_divexact(sum_of_squares_.get_mpz_t(), sum_of_squares_.get_mpz_t(), square.get_mpz_t());
    scale_ = new_scale;
    forget_powers();
}
