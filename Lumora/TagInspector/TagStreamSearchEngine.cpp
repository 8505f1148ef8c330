/*
 * Creates the engine with plain `new`, since `make_shared` cannot reach the private constructor.
 */
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

std::shared_ptr<TagStreamSearchEngine> TagStreamSearchEngine::make() {
    return std::shared_ptr<TagStreamSearchEngine>(new TagStreamSearchEngine);
}
