// The tables of choices are indexed by their enumeration's value: each lists
// its rows in the enumeration's order, which the tables check at compile time.
// The choices the settings remember are stored as a word of their row.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quillora {

template <typename Table>
constexpr bool indexedByValue(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}

// The choice of a table whose rows have a stored word that `word` stands
// for; none for any other text, a word spelled in another case included.
template <typename Table>
constexpr auto fromStoredWord(const Table& table, std::string_view word) -> std::optional<decltype(table[0].value)> {
    for (const auto& row : table) {
        if (row.storedWord == word) return row.value;
    }
    return std::nullopt;
}

}  // namespace quillora
