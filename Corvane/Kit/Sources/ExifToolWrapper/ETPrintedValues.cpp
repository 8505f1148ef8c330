/*
 * Runs one tool job over all the files, parses what it prints and gathers the members of each
 * printed object under its SourceFile.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedValues.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

std::map<std::string, ETPrintedValues::Tags> ETPrintedValues::read(const std::vector<std::filesystem::path>& files,
                                                                   const std::vector<std::string>& arguments) {
    ETInput input;
    input.addArguments([&](ETInput::ArgumentsMaker& maker) {
        maker.enableSeparator = false;
        maker.extractsEmbedded = false;
        maker.additional = {"-j"};
        maker.additional.insert(maker.additional.end(), arguments.begin(), arguments.end());
        maker.sourceURLs = files;
        maker.forceExecute = true;
    });
    std::map<std::string, Tags> read;
    std::vector<ETJSONValue> printed;
    try {
        // The job and the parsing share one try, so an exception from either ends in an empty map
        // and never reaches the caller.
        printed = ETJSONValue::parseSequence(ToolJobRunner::run(input).decodeOutData().value_or(""));
    } catch (const std::exception&) {
        return read;
    }
    for (const auto& list : printed)
        for (const auto& object : list.elements) {
            const auto* source = object.member("SourceFile");
            // Without a SourceFile string there is no key to file the tags under.
            if (!source || source->kind != ETJSONValue::Kind::string)
                continue;
            // The entry is made before any tag is added, so a file printed without other members
            // is present with an empty list; a second object of the same file adds to the first
            // one's tags.
            auto& tags = read[source->text];
            for (const auto& [name, value] : object.members)
                if (name != "SourceFile")
                    tags.emplace_back(name, value.description());
        }
    return read;
}
