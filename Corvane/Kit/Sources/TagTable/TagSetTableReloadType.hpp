#pragma once

/// The kind of a reload of a tag-set table: the rows rebuilt, or only the selection changed.
enum class TagSetTableReloadType { entries, selection };
