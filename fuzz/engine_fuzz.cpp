// Feeds arbitrary texts to one engine, line by line, so that variables defined by
// one line are used by later ones. The first byte picks the angle unit; a line that
// starts with "!" calls a function directly: "!name" applies it to the value of the
// previous line. Nothing may crash, hang, trap or leave the stated bounds, and a text
// the check of the bounds finds beyond one never evaluates.

#include "cad_cal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    cad_cal::Engine engine;
    std::size_t messages = 0;
    engine.set_message_handler([&messages](const std::string& message) {
        check(!message.empty());
        ++messages;
    });
    engine.angle_unit = static_cast<std::int32_t>(data[0] % 4);

    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    cad_cal::extended previous = 0;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string line(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);

        if (!line.empty() && line.front() == '!') {
            const cad_cal::extended result = engine.apply_function(line.substr(1), previous);
            if (engine.engine_failed) check(result == 0);
            continue;
        }
        const std::size_t messages_before = messages;
        cad_cal::extended value = 0;
        const bool ok = engine.evaluate_expression(line, value);
        // Success and the failure flag always agree, and a success reports nothing.
        check(ok == !engine.engine_failed);
        // The check without evaluating, which the keypad trusts, never lets pass a text
        // that goes beyond a bound.
        if (cad_cal::exceeded_limit(line)) check(!ok);
        if (ok) {
            check(messages == messages_before);
            previous = value;
        }
    }
    return 0;
}
