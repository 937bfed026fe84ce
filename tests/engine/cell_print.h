/*
 * Lets gtest print an engine::Cell in failure messages; gtest finds PrintTo by lookup in the
 * cell's namespace.
 */
#pragma once
// Readable failure messages for cells.

#include "engine/entry_outcome.h"

#include <ostream>

namespace engine {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    switch (cell.kind) {
        case Cell::Kind::Empty: *out << "(empty)"; return;
        case Cell::Kind::Text: *out << '"' << cell.text << '"'; return;
        // Number and Celsius break out to print prefix, value and text.
        case Cell::Kind::Number: *out << "number "; break;
        case Cell::Kind::Celsius: *out << "celsius "; break;
    }
    *out << '"' << cell.prefix << '"' << ' ' << cell.value << ' ' << '"' << cell.text << '"';
}

}  // namespace engine
