/*
 * Builds one tool request from a list of sources, filling in each command before the caller's
 * callback sees it, so the callback can override any field.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"

#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"

ETInput makeSourceCommands(const std::vector<TagStorageSource>& sources,
                           const std::function<void(std::size_t, ETInput::ArgumentsMaker&)>& configure) {
    ETInput input;
    std::size_t index = 0;
    input.addArguments(sources, [&](const TagStorageSource& source, ETInput::ArgumentsMaker& maker) {
        maker.password = source.password();
        maker.sourceURL = source.url();
        maker.forceExecute = true;
        // Positions count from 0: three sources get 0, 1 and 2.
        configure(index++, maker);
    });
    // Captures nothing, so it can outlive this call's locals.
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    return input;
}
