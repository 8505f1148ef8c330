/*
 * Runs one tool job over all sources and turns the JSON it prints into a map from file to text.
 * The settings are checked before the job starts. Errors the tool reports go through failable, and
 * what it did print is still parsed. Output that is not a single array of objects with plain
 * values ends the run, and the completion is queued only after the whole parse, so it never sees a
 * partial map from a failed one.
 */
#include "Corvane/Kit/Sources/TaskSupport/FetchTagValuesTask.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <utility>

namespace {

/// The text of a value the tool printed for a tag: a text, a number's lexeme, or "true"/"false"; none otherwise.
std::optional<std::string> memberText(const ETJSONValue& value) {
    // Numbers keep the text the parser holds for them instead of being formatted anew. Null,
    // arrays and nested objects have no single text and give none.
    switch (value.kind) {
    case ETJSONValue::Kind::string:
    case ETJSONValue::Kind::integer:
    case ETJSONValue::Kind::unsignedInteger:
    case ETJSONValue::Kind::floating:
        return value.text;
    case ETJSONValue::Kind::boolean:
        return value.boolean ? "true" : "false";
    default:
        return std::nullopt;
    }
}

} // namespace

FetchTagValuesTask::Settings::Settings(std::vector<TagStorageSource> sources)
    : sources(std::move(sources))
    , tagName(TagItems::itemFileFileName().name) {}

FetchTagValuesTask::FetchTagValuesTask(Settings settings)
    : settings_(std::move(settings)) {}

std::string FetchTagValuesTask::title() const {
    return TL("FetchTagValuesTask");
}

void FetchTagValuesTask::internProcess() {
    if (settings_.sources.empty())
        throw ProcessError::sourcesAreMissing();
    if (!settings_.completion)
        throw ProcessError::completionIsMissing();
    const TagName& tagName = settings_.tagName;
    // The name becomes part of a tool argument below, so it must pass this check before the
    // argument is built.
    if (!isToolName(tagName))
        throw ProcessError::tagNameIsInvalid();

    ETInput input;
    // "-j" asks for JSON and "-m" lets the tool pass over minor errors. The default tag makes the
    // last argument "-File:FileName".
    input.arguments = {"-m", "-j", "-" + tagName.rawValue()};
    input.addArguments(settings_.sources, [](const TagStorageSource& source, ETInput::ArgumentsMaker& maker) {
        maker.password = source.password();
        maker.sourceURL = source.url();
    });
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    const ETOutput output = ToolJobRunner::run(input);
    failable([&] { output.throwIfErrors(); });

    // Blank output never reaches the parser; it leaves the map empty and the completion still
    // runs.
    const bool silent = output.binaryData.find_first_not_of(" \t\r\n") == std::string::npos;
    const auto documents = silent ? std::vector<ETJSONValue>{} : ETJSONValue::parseSequence(output.binaryData);
    if (documents.size() > 1 || (documents.size() == 1 && documents.front().kind != ETJSONValue::Kind::array))
        throw ProcessError::outputIsInvalid();
    Values values;
    if (!documents.empty()) {
        for (const ETJSONValue& object : documents.front().elements) {
            if (object.kind != ETJSONValue::Kind::object)
                throw ProcessError::outputIsInvalid();
            std::optional<std::string> path;
            std::optional<std::string> value;
            bool valueIsTheTag = false;
            // For {"SourceFile": "/a.jpg", "Warning": "x", "FileName": "a.jpg"} and the tag
            // FileName, `value` is first "x" and then "a.jpg". With the last two members swapped,
            // `valueIsTheTag` is already set and "x" is passed over.
            for (const auto& [key, member] : object.members) {
                // One member without a plain text fails the whole run, not just its file.
                const auto text = memberText(member);
                if (!text)
                    throw ProcessError::outputIsInvalid();
                if (key == "SourceFile") {
                    path = text;
                } else if (!valueIsTheTag && (key == tagName.key.rawValue || !value)) {
                    // The tool may add members such as "Warning": the requested tag's own member wins.
                    value = text;
                    valueIsTheTag = key == tagName.key.rawValue;
                }
            }
            // A file that lacks either part is left out of the map, and a path printed twice keeps
            // its last value.
            if (path && value)
                values[std::filesystem::path(*path)] = *value;
        }
    }
    // Handed over without waiting: a main thread that waits for the reading queue must not be waited for here.
    AtomicPropertyQueue::mainAsync(
        [completion = settings_.completion, values = std::move(values)] { completion(values); });
}
