// The floating-point environment after start-up's last step. Each test first spoils
// the environment the way a library or an earlier setting could, then checks that
// the set-up repairs it; the fixture puts the test runner's environment back.

#include "floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#if defined(__GLIBC__) && (defined(__i386__) || defined(__x86_64__))
#define TEST_X87_GLIBC 1
#include <fenv.h>
#include <fpu_control.h>
#endif

namespace {

class floating_point : public testing::Test {
protected:
    void SetUp() override { std::fegetenv(&saved_); }
    void TearDown() override { std::fesetenv(&saved_); }

private:
    std::fenv_t saved_{};
};

TEST_F(floating_point, pending_exceptions_are_cleared)
{
    std::feraiseexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
    set_floating_point_environment();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST_F(floating_point, rounding_is_to_nearest)
{
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    set_floating_point_environment();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // 1/3 rounded up and to nearest differ in the last bit, in both units.
    volatile double one = 1.0;
    volatile long double one_extended = 1.0L;
    EXPECT_EQ(one / 3.0, 1.0 / 3.0);
    EXPECT_LT(one_extended / 3.0L, std::nextafter(1.0L / 3.0L, 1.0L));
#if defined(TEST_X87_GLIBC)
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    EXPECT_EQ(word & 0x0C00, _FPU_RC_NEAREST) << std::hex << word;
#endif
}

#if defined(TEST_X87_GLIBC)

TEST_F(floating_point, every_exception_is_masked)
{
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    set_floating_point_environment();
    EXPECT_EQ(fegetexcept(), 0);
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    EXPECT_EQ(word & 0x3F, 0x3F) << std::hex << word;

    // Would stop the process with SIGFPE if a trap were left on, in either unit.
    volatile long double zero_extended = 0.0L;
    volatile double zero = 0.0;
    EXPECT_EQ(1.0L / zero_extended, std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(std::isnan(zero / zero));
    volatile long double huge = std::numeric_limits<long double>::max();
    EXPECT_EQ(huge * 2.0L, std::numeric_limits<long double>::infinity());
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW), 0);
}

TEST_F(floating_point, arithmetic_keeps_the_64_bit_significand)
{
    // A unit left at double precision rounds every long double result to 53 bits.
    fpu_control_t double_precision = _FPU_DOUBLE | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM |
                                     _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(double_precision);
    set_floating_point_environment();

    fpu_control_t word = 0;
    _FPU_GETCW(word);
    EXPECT_EQ(word & 0x0300, _FPU_EXTENDED) << std::hex << word;
    volatile long double one = 1.0L;
    volatile double one_double = 1.0;
    const long double third = one / 3.0L;
    const auto third_double = static_cast<long double>(one_double / 3.0);
    EXPECT_NE(third, third_double);
    EXPECT_EQ(third, 1.0L / 3.0L);  // folded by the compiler in full precision
}

#endif

}  // namespace
