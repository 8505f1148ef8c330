/*
 * Makes engines with plain new, as std::make_shared cannot reach the private constructor.
 */
#include "Lumora/TagInspector/TagItemSearchEngine.hpp"

std::shared_ptr<TagItemSearchEngine> TagItemSearchEngine::make() {
    return std::shared_ptr<TagItemSearchEngine>(new TagItemSearchEngine);
}
