#pragma once

#include "Platform/AtomicQueue.hpp"

/// Guards the mutable fields of Tagwright's shared objects: `read` blocks share the lock, `write` blocks run alone.
using AtomicQueue = platform::AtomicQueue;
