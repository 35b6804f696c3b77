#pragma once
// statistics.txt: the data list, one item a line after the header, as the list holds
// them (a script reads it with: tail -n +2 statistics.txt). Plain text rather than JSON
// because a list of 100,000 numbers is read line by line without building a document.
//   cad-calculator statistics version=1 items=3
//   1.5
//   -2
//   3e+5

#include "file_fault.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <vector>

// Nothing when the list is beyond what the file may hold: more items than the list
// takes, an item over its cap, not UTF-8 or holding a line break.
[[nodiscard]] std::optional<QByteArray> encode_statistics(const std::vector<std::string>& items);
[[nodiscard]] read_result<std::vector<std::string>> decode_statistics(const QByteArray& bytes);
