#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// An error of a sidecar reader or writer: one case of `CaseType`, whose English message (from `Messages::rawValue`)
/// is also its raw value, and the place and kind of the fault where the reader knows them. `Messages::allCases()`
/// lists the cases in order.
template <class CaseType, class Messages> class SidecarError : public std::runtime_error {
public:
    using Case = CaseType;

    explicit SidecarError(Case errorCase, std::string reason = {})
        : std::runtime_error(Messages::rawValue(errorCase))
        , case_(errorCase)
        , reason_(reason.empty() ? Messages::rawValue(errorCase) : std::move(reason)) {}

    Case errorCase() const { return case_; }
    /// Where and what the fault is ("line 2, column 9: unexpected end of input"), else the case's message.
    const std::string& reason() const { return reason_; }

    static std::string rawValue(Case errorCase) { return Messages::rawValue(errorCase); }
    static std::optional<Case> caseFromRaw(std::string_view text) {
        for (const auto errorCase : Messages::allCases())
            if (Messages::rawValue(errorCase) == text)
                return errorCase;
        return std::nullopt;
    }

private:
    Case case_;
    std::string reason_;
};
