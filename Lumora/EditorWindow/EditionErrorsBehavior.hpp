#pragma once

/// Whether the user's settings let an edition go on past the tool's minor errors.
bool ignoresMinorErrors();
