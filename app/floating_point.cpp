#include "floating_point.h"

#include <cfenv>

#if defined(__GLIBC__) && (defined(__i386__) || defined(__x86_64__))
#define CALCULATOR_X87_GLIBC 1
#include <fenv.h>  // fedisableexcept, a glibc extension
#include <fpu_control.h>
#elif defined(_MSC_VER) || defined(__MINGW32__)
#define CALCULATOR_WINDOWS_CRT 1
#include <float.h>
#endif

namespace {

#if defined(CALCULATOR_X87_GLIBC)
// The x87 control word, 0x133F:
//   bits 0-5   all six exceptions masked (invalid, denormal, zero-divide, overflow,
//              underflow, inexact): they give NaN, infinities and rounded values
//   bits 8-9   precision control 11, the 64-bit significand the extended type is
//              made of (01 would be an encoding the architecture reserves, whose
//              precision is left to the processor; 10 would round to double)
//   bits 10-11 rounding control 00, to nearest, ties to even
//   bit 12     infinity control 1 (ignored since the 80387, kept for older units)
constexpr fpu_control_t infinity_control = 0x1000;
constexpr fpu_control_t calculator_control_word =
    _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM |
    _FPU_EXTENDED | _FPU_RC_NEAREST | infinity_control;
static_assert(calculator_control_word == 0x133F);
#endif

}  // namespace

void set_floating_point_environment()
{
    // Pending flags first: loading a control word that unmasks nothing cannot trap,
    // but a flag left over would be read as this session's.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
#if defined(CALCULATOR_X87_GLIBC)
    // double arithmetic runs on SSE, long double on the x87 unit: fedisableexcept
    // masks both, the control word then fixes the x87 precision and rounding.
    fedisableexcept(FE_ALL_EXCEPT);
    fpu_control_t word = calculator_control_word;
    _FPU_SETCW(word);
#elif defined(CALCULATOR_WINDOWS_CRT)
    unsigned int current = 0;
    _clearfp();
    _controlfp_s(&current, _MCW_EM | _RC_NEAR, _MCW_EM | _MCW_RC);
#if defined(_M_IX86) || defined(__i386__)
    // Only 32-bit x86 lets the runtime set the x87 precision; MinGW's start-up code
    // already selects the 64-bit significand on x86-64, and MSVC's long double is a
    // plain double there.
    _controlfp_s(&current, _PC_64, _MCW_PC);
#endif
#endif
}
