// The soak's events: the shorthands that make them, and the printed form a failure
// report shows ("click bt_7; type '+'; press Ctrl+L").

#include "soak/soak_events.h"

#include <utility>

namespace soak {

// A click carries only its control's name; describe prints it back as "click <name>", so a printed
// run reads as the calls that rebuild it.
soak_event click(std::string_view control)
{
    return {.kind = event_kind::click, .control = control};
}

soak_event type(char typed)
{
    return {.kind = event_kind::type, .typed = typed};
}

// The focus moves name fixed controls ("m_note", "window") so that describe can print them as
// ordinary clicks.
soak_event enter_notepad()
{
    return {.kind = event_kind::enter_notepad, .control = "m_note"};
}

soak_event leave_notepad()
{
    return {.kind = event_kind::leave_notepad, .control = "window"};
}

soak_event press(std::string_view chord)
{
    return {.kind = event_kind::press, .control = chord};
}

// The event owns the paste's text. Every other shorthand leaves text empty, so the defaulted
// operator== compares only what each kind sets.
soak_event paste(std::string text)
{
    return {.kind = event_kind::paste, .text = std::move(text)};
}

soak_event menu(std::string_view item, menu_opener opener)
{
    return {.kind = event_kind::menu, .control = item, .opener = opener};
}

// The row is kept as drawn; describe prints it unreduced, so a draw of 70000 prints "click sg_his
// row 70000".
soak_event history_row(std::uint32_t row)
{
    return {.kind = event_kind::history_row, .control = "sg_his", .row = row};
}

soak_event restart()
{
    return {.kind = event_kind::restart};
}

namespace {

// The text between quotes, with line breaks, tabs and quotes visible.
std::string quoted_text(std::string_view text)
{
    // A backslash is escaped as well, so the two characters \n in a pasted text print differently
    // from a line break: "a\\n" against "a\n".
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string_view opener_text(menu_opener opener)
{
    switch (opener) {
    // The menu key prints nothing, so a bare "menu mn_tape" means the menu key and matches the
    // default opener of menu().
    case menu_opener::menu_key: return "";
    case menu_opener::shift_f10: return " (Shift+F10)";
    case menu_opener::right_click: return " (right click)";
    }
    return "";
}

}  // namespace

std::string describe(const soak_event& event)
{
    switch (event.kind) {
    case event_kind::click:
    case event_kind::enter_notepad:
    case event_kind::leave_notepad: return "click " + std::string(event.control);
    case event_kind::type:
        // Return, Backspace and Space get names because their characters would be invisible or
        // unreadable between quotes.
        if (event.typed == '\r') return "type Return";
        if (event.typed == '\b') return "type Backspace";
        if (event.typed == ' ') return "type Space";
        return std::string("type '") + event.typed + "'";
    case event_kind::press: return "press " + std::string(event.control);
    case event_kind::paste: return "paste " + quoted_text(event.text);
    case event_kind::menu: return "menu " + std::string(event.control) + std::string(opener_text(event.opener));
    case event_kind::history_row: return "click sg_his row " + std::to_string(event.row);
    case event_kind::restart: return "restart";
    }
    return {};
}

std::string describe(std::span<const soak_event> events)
{
    std::string text;
    for (const soak_event& event : events) {
        // The separator goes between events only; an empty span gives an empty text.
        if (!text.empty()) text += "; ";
        text += describe(event);
    }
    return text;
}

}  // namespace soak
