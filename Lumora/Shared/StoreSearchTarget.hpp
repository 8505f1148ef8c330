#pragma once

#include "Lumora/Kestrel/Core/RawEnum.hpp"

/// A kind of media and the online catalogue searched for it, in the order of the service menu.
enum class StoreSearchTarget {
    movieAppleTV,
    movieTheMovieDB,
    movieiTunes,
    showAppleTV,
    showTheMovieDB,
    showTheTVDB,
    showiTunes
};

template <> struct RawEnumCases<StoreSearchTarget> { static const std::vector<RawCase<StoreSearchTarget>>& cases(); };
