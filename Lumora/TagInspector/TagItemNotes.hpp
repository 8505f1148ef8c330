#pragma once

#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <optional>
#include <string>

/// The localized note of a tag, shown behind the information button of its rows: the six tags of a movie's
/// iTunMOVI property list share one; every other tag has none. From any thread.
std::optional<std::string> tagItemNotes(const TagItem& item);
