#pragma once

#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What a view of parsed CSV offers the reader: a header, rows of its Row type, optional columns of its Columns
/// type, and a constructor that parses a text (throwing CSVParseError).
template <class View>
concept CSVView = requires(const std::string& text, const CSVDelimiter& delimiter, bool flag,
                           std::optional<std::int64_t> rowLimit, const View& view) {
    typename View::Row;
    typename View::Columns;
    View(text, delimiter, flag, flag, rowLimit);
    { view.header } -> std::convertible_to<std::vector<std::string>>;
    { view.rows } -> std::convertible_to<std::vector<typename View::Row>>;
    { view.columns } -> std::convertible_to<std::optional<typename View::Columns>>;
};
