/*
 * Holds the one shared empty key, built on first call.
 */
#include "Tagwright/Kit/TagItems/TagKey.hpp"

const TagKey& TagKey::empty() {
    static const TagKey key;
    return key;
}
