#include "Lumora/FileBrowser/FileNameOrder.hpp"

#include <unicode/coll.h>

FileNameOrder::FileNameOrder() {
    // The POSIX locale (no locale set) sorts capitals apart from small letters: the root order stands in for it.
    const icu::Locale& current = icu::Locale::getDefault();
    const bool posix = std::string_view(current.getVariant()) == "POSIX";
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : current, status));
    if (U_FAILURE(status) || !collator_) {
        status = U_ZERO_ERROR;
        collator_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (!collator_)
        return;
    // The primary strength leaves out case, accents and width; digits compare by their value.
    collator_->setStrength(icu::Collator::PRIMARY);
    status = U_ZERO_ERROR;
    collator_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
}

FileNameOrder::~FileNameOrder() = default;

int FileNameOrder::compare(std::string_view first, std::string_view second) const {
    if (!collator_)
        return first.compare(second);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        collator_->compareUTF8(icu::StringPiece(first.data(), static_cast<int32_t>(first.size())),
                               icu::StringPiece(second.data(), static_cast<int32_t>(second.size())), status);
    if (U_FAILURE(status))
        return first.compare(second);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}
