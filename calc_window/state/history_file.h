#pragma once
// history.json: the history's rows, oldest first. The result is the text the entry
// line showed; the value is the result's exact value, so that a recalled row is bit for
// bit the number it showed.
//   {
//       "format": "cad-calculator history",
//       "rows": [
//           {
//               "expression": "1/3",
//               "result": "0.333333333333333333",
//               "value": "0.33333333333333333334"
//           }
//       ],
//       "version": 1
//   }

#include "file_fault.h"
#include "history/history.h"

#include <QByteArray>

#include <deque>
#include <optional>

// Nothing when the rows are beyond what the file may hold (more rows than the history
// keeps, a text over its cap or not UTF-8).
[[nodiscard]] std::optional<QByteArray> encode_history(const std::deque<history_row>& rows);
[[nodiscard]] read_result<std::deque<history_row>> decode_history(const QByteArray& bytes);
