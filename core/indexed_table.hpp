// The tables of choices are indexed by their enumeration's value: each lists
// its rows in the enumeration's order, which the tables check at compile time.
#pragma once

#include <cstddef>

namespace quillora {

template <typename Table>
constexpr bool indexedByValue(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}

}  // namespace quillora
