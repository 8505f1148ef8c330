#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// An error of a sidecar reader or writer: one case of `CaseType`, whose English message (from `Messages::rawValue`)
/// is also its raw value. `Messages::allCases()` lists the cases in order.
template <class CaseType, class Messages> class SidecarError : public std::runtime_error {
public:
    using Case = CaseType;

    explicit SidecarError(Case errorCase)
        : std::runtime_error(Messages::rawValue(errorCase))
        , case_(errorCase) {}

    Case errorCase() const { return case_; }

    static std::string rawValue(Case errorCase) { return Messages::rawValue(errorCase); }
    static std::optional<Case> caseFromRaw(std::string_view text) {
        for (const auto errorCase : Messages::allCases())
            if (Messages::rawValue(errorCase) == text)
                return errorCase;
        return std::nullopt;
    }

private:
    Case case_;
};
