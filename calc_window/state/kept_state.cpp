/*
 * Converts between the settings file's named angle units and the engine's numeric ones; an engine
 * number that names no known unit becomes radians.
 */
#include "kept_state.h"

std::int32_t engine_angle_unit(kept_angle_unit unit) noexcept
{
    switch (unit) {
    case kept_angle_unit::degrees: return cad_cal::angle_degrees;
    case kept_angle_unit::radians: return cad_cal::angle_radians;
    case kept_angle_unit::gradians: return cad_cal::angle_gradians;
    }
    // Reached only for a value outside the three enumerators.
    return cad_cal::angle_degrees;
}

kept_angle_unit kept_angle_unit_of(std::int32_t engine_unit) noexcept
{
    if (engine_unit == cad_cal::angle_degrees) return kept_angle_unit::degrees;
    if (engine_unit == cad_cal::angle_gradians) return kept_angle_unit::gradians;
    return kept_angle_unit::radians;
}
