#pragma once
// The two panels of the window, one in front at a time. A memory key names the one it
// sits on, since it works on that panel's entry.

enum class panel : unsigned char { calculator, statistics };
