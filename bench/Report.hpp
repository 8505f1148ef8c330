#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The printed table: one row per measured work, the project's median beside the floor's, their ratio, and the
/// goal with whether it holds.
class Report {
public:
    /// A median in the row's unit: seconds for times, bytes for memory.
    enum class Unit { seconds, bytes };

    struct Row {
        std::string work;
        Unit unit = Unit::seconds;
        double project = 0;
        /// What the floor is; empty for a row without one.
        std::string floorName;
        double floor = 0;
        /// The goal in words and whether the figures meet it; none for a row without a goal.
        std::string goal;
        std::optional<bool> holds;
    };

    void add(Row row) { rows_.push_back(std::move(row)); }
    /// The table as text.
    std::string text() const;

    /// 1.5 s, 43.2 ms, 150 ns; 74.0 MiB.
    static std::string format(double value, Unit unit);

private:
    std::vector<Row> rows_;
};

} // namespace bench
