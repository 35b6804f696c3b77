#include "calculator_driver.h"

#include "key_table.h"
#include "stats_key_table.h"

std::optional<keypad_key> key_of_control(std::string_view name)
{
    if (const key_def* row = find_key(name)) return row->key;
    if (const stats_key_def* row = find_stats_key(name)) return row->key;
    if (name == "bt_f_e") return plain_key(key_action::bt_f_eClick);
    if (name == "rb_degree") return angle_key(cad_cal::angle_degrees);
    if (name == "rb_radian") return angle_key(cad_cal::angle_radians);
    if (name == "rb_gradient") return angle_key(cad_cal::angle_gradians);
    return std::nullopt;
}

bool calculator_driver::press(std::string_view names)
{
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view{} : names.substr(blank + 1);
        if (name.empty()) continue;
        const std::optional<keypad_key> key = key_of_control(name);
        if (!key) return false;
        calc.press(*key);
    }
    return true;
}
