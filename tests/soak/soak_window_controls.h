#pragma once
// A control of the soak's window, found by its objectName. A missing control ends the
// session with an exception rather than a silent miss: every later event would miss
// it too, and a soak that reaches nothing proves nothing.

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace soak {

template <typename Control>
[[nodiscard]] Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("the window has no control ") + name);
    return found;
}

}  // namespace soak
