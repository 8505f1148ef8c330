#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarWriter.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVWriter.hpp"
#include "Platform/MemoryOutputStream.hpp"

std::string CSVSidecarWriter::WriteErrorMessages::rawValue(WriteErrorCase) {
    return "Data encoding failed";
}

std::vector<CSVSidecarWriter::WriteErrorCase> CSVSidecarWriter::WriteErrorMessages::allCases() {
    return {WriteErrorCase::dataEncodingFailed};
}

std::string CSVSidecarWriter::data(const TagStorage& storage) const {
    const auto stream = std::make_shared<platform::MemoryOutputStream>();
    {
        CSVWriter writer(stream, ",", CSVWriter::WriteNewline::lf);
        forEachCurrentValue(storage, [&](const std::string& group, const std::string& key,
                                         const ValueConverter& converter, const NativeValue& text) {
            // A text the converter cannot express (Canon's "n/a", Nikon's "undef") travels as it stands.
            writer.beginNewRow();
            writer.write(group + ":" + key);
            writer.write(converter.csvValueFromNativeValue(text).value_or(*text.get<std::string>()));
        });
        // The last row ends with a line feed, as a text file does: at the very end of the text, a parser drops an
        // empty last field, and with it an empty last value.
        writer.endLastRow();
    }
    return stream->data();
}
