/*
 * Ties each search target to its raw text, the kind of media and the catalogue joined by a hyphen,
 * as in "Show-TheTVDB".
 */
#include "Lumora/Shared/StoreSearchTarget.hpp"

const std::vector<RawCase<StoreSearchTarget>>& RawEnumCases<StoreSearchTarget>::cases() {
    // The rows follow the order of the enumeration. A new target needs a row here too, since the
    // compiler does not notice a missing one.
    static const std::vector<RawCase<StoreSearchTarget>> cases{{StoreSearchTarget::movieAppleTV, "Movie-AppleTV"},
                                                               {StoreSearchTarget::movieTheMovieDB, "Movie-TheMovieDB"},
                                                               {StoreSearchTarget::movieiTunes, "Movie-iTunes"},
                                                               {StoreSearchTarget::showAppleTV, "Show-AppleTV"},
                                                               {StoreSearchTarget::showTheMovieDB, "Show-TheMovieDB"},
                                                               {StoreSearchTarget::showTheTVDB, "Show-TheTVDB"},
                                                               {StoreSearchTarget::showiTunes, "Show-iTunes"}};
    return cases;
}
