#pragma once

#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <optional>
#include <string>

/// Throws the ETError of a read job that failed as a whole. Of the tool's messages that name no file (`jobErrors`),
/// warnings (the tool's "Warning: …", Perl's "Use of uninitialized value … at …/PNG.pm line 1252.") are only
/// logged; exit status 1, by which the tool says that some file failed, is no failure when `filesFailed`.
void throwIfReadJobFailed(const ETOutput& output, const std::optional<std::string>& jobErrors, bool filesFailed);
