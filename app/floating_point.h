#pragma once
// The floating-point environment the calculator computes in. The engine and the
// number formatting take infinities and NaNs as ordinary values (ln 0 is -inf, a
// huge power +inf, 0/0 NaN), so no operation may trap; and every value is an
// extended number, so the arithmetic must keep the 64-bit significand.

// Clears pending exceptions, masks every exception, selects rounding to nearest (ties
// to even) and, where the x87 unit computes long double, its extended precision.
// Start-up calls it as the last step of creating the window; it affects the calling
// thread.
void set_floating_point_environment();
