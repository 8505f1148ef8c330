#pragma once

#include <QString>

/// A drag type that only this running program understands: "private.", the row name and the text of a UUID made
/// anew on each call (36 upper-case hexadecimal digits and hyphens). Callers make theirs once and keep it for the run.
QString makePrivateDragType(const char* rowName);
