#pragma once

#include "Glimmer/Program/ThumbnailerArguments.hpp"
#include "Glimmer/Program/ThumbnailerStatus.hpp"

#include <ostream>

/// One run of the thumbnailer: the providers' reply for INPUT drawn straight at the output's pixel size and written
/// to OUTPUT as a PNG, through a temporary file beside it renamed into place, so that no partial file ever stays.
/// Each failure prints one line to `errors`.
ThumbnailerStatus runThumbnailer(const ThumbnailerArguments& arguments, std::ostream& errors);
