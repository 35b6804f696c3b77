#pragma once
// memory.json: the memory register, its value as a kept number text.
//   {
//       "format": "cad-calculator memory",
//       "version": 1,
//       "marked": true,
//       "value": "0.1"
//   }

#include "file_fault.h"
#include "kept_state.h"

#include <QByteArray>

[[nodiscard]] QByteArray encode_memory(const kept_memory& memory);
[[nodiscard]] read_result<kept_memory> decode_memory(const QByteArray& bytes);
