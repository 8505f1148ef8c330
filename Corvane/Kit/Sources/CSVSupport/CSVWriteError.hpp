#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The errors of the CSV writer; each message is also the case's raw value.
class CSVWriteError : public std::runtime_error {
public:
    enum class Case { cannotOpenFile, cannotReadFile, cannotWriteStream };

    explicit CSVWriteError(Case errorCase)
        : std::runtime_error(rawValue(errorCase))
        , case_(errorCase) {}

    Case errorCase() const { return case_; }

    static std::string rawValue(Case errorCase);
    static std::optional<Case> caseFromRaw(std::string_view text);

private:
    Case case_;
};
