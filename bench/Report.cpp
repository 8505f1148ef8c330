/*
 * Turns the collected rows into a text table with aligned columns. The text is built in two
 * passes: every cell is first made a string, so that the widest of each column is known, and then
 * the lines are padded to those widths. Figures go through `format`, which picks the unit by size,
 * and ratios straight through `printed`.
 */
#include "Report.hpp"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

// The result is cut to 63 characters, the buffer less its terminating null.
std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Column widths count characters, not bytes ("≤" and "×" take three and two bytes).
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// The comparison comes before the subtraction because the sizes are unsigned: a text wider than
// `width` would otherwise wrap to a huge count.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t characters = characterCount(text);
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

} // namespace

// The unit is chosen before rounding, so 0.99999 s prints as "1000.0 ms", not "1.00 s".
std::string Report::format(double value, Unit unit) {
    if (unit == Unit::bytes)
        return printed("%.1f MiB", value / (1024.0 * 1024.0));
    if (value >= 1)
        return printed("%.2f s", value);
    if (value >= 1e-3)
        return printed("%.1f ms", value * 1e3);
    if (value >= 1e-6)
        return printed("%.1f µs", value * 1e6);
    return printed("%.0f ns", value * 1e9);
}

std::string Report::text() const {
    const std::vector<std::string> header{"work", "project", "floor", "floor is", "ratio", "goal", "holds"};
    std::vector<std::vector<std::string>> cells{header};
    for (const auto& row : rows_) {
        // A floor of zero counts as none, which keeps the ratio from dividing by it; its name is
        // still shown.
        const bool hasFloor = !row.floorName.empty() && row.floor > 0;
        cells.push_back({row.work, format(row.project, row.unit), hasFloor ? format(row.floor, row.unit) : "—",
                         row.floorName.empty() ? "—" : row.floorName,
                         hasFloor ? printed("%.2f×", row.project / row.floor) : "—", row.goal.empty() ? "—" : row.goal,
                         row.holds ? (*row.holds ? "yes" : "no") : "—"});
    }
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& line : cells)
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], characterCount(line[column]));
    std::string text;
    for (const auto& line : cells) {
        std::string printedLine;
        for (std::size_t column = 0; column < line.size(); ++column)
            printedLine += (column ? " | " : "| ") + padded(line[column], widths[column]);
        text += printedLine + " |\n";
        // Compares addresses, so only the header line gets the rule beneath it; `line` must stay a
        // reference for this.
        if (&line == &cells.front()) {
            std::string rule;
            for (const auto width : widths)
                rule += "|" + std::string(width + 2, '-');
            text += rule + "|\n";
        }
    }
    return text;
}

} // namespace bench
