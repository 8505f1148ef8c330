#pragma once

#include "Lumora/Kestrel/Views/Alert.hpp"

/// An alert that also lists texts (file names, errors) in a scrolling list below its message.
class StringsAlert : public Alert {
public:
    static std::shared_ptr<StringsAlert> make(std::vector<std::string> strings) {
        return std::shared_ptr<StringsAlert>(new StringsAlert(std::move(strings)));
    }

    const std::vector<std::string>& strings() const { return strings_; }

protected:
    explicit StringsAlert(std::vector<std::string> strings)
        : strings_(std::move(strings)) {}
    QDialog* makeDialog() override;

private:
    std::vector<std::string> strings_;
};
