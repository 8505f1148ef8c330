#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"
#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/TemporaryFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PhotoshopItems.hpp"

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\n\r\v\f") == std::string::npos;
}

std::filesystem::path commandPath(const TagStorage& storage) {
    return storage.isAsset() ? storage.temporaryURL() : storage.source().url();
}

std::string sourceFile(const TagStorage& storage) {
    if (storage.isFolder())
        return "*";
    return std::filesystem::absolute(commandPath(storage)).lexically_normal().string();
}

void removeQuietly(const std::filesystem::path& url) {
    std::error_code error;
    std::filesystem::remove(url, error);
}

} // namespace

double ETTagStorageWriter::progress() const {
    return process_.output().progress;
}

TagStorageWriter::FileErrors ETTagStorageWriter::fileErrors() const {
    return atomic_.read([&] { return nonAtomicFileErrors_; });
}

void ETTagStorageWriter::write() {
    atomic_.write([&] { nonAtomicFileErrors_.clear(); });
    if (settings_.onStartHandler)
        settings_.onStartHandler(*this);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    writeStorages(settings_.storages);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    if (settings_.onEndHandler)
        settings_.onEndHandler(*this);
}

nlohmann::json ETTagStorageWriter::makeObject(const TagStorage& storage) const {
    nlohmann::json object = nlohmann::json::object();
    object["SourceFile"] = sourceFile(storage);
    for (const auto& [name, text] : storage.writtenValues()) {
        if (name.stream == TagStream::streamFile())
            continue;
        if (!isToolName(name))
            continue;
        const TagItem* catalogued = item(name);
        if (!catalogued)
            continue;
        const auto value = converter(*catalogued)->exifToolValueFromStringValue(text);
        nlohmann::json member;
        if (value && !value->is_string())
            member = *value;
        else {
            const std::string given = value ? value->get<std::string>() : text;
            member = isBlank(given) ? std::string("-") : given;
        }
        object[makerFamilyFixed(name.stream).rawValue + ":" + name.key.rawValue] = std::move(member);
    }
    if (object.size() <= 1)
        return object;
    const auto& charset = TagItems::itemIPTCCodedCharacterSet().name;
    const auto& digest = TagItems::itemPhotoshopIPTCDigest().name;
    if (settings_.forceIPTCUTF8 && !storage.originalValues().contains(charset) &&
        storage.hasValues(TagStream::streamIPTC()))
        object[charset.rawValue()] = "UTF8";
    switch (settings_.forceIPTCDigest) {
    case IPTCDigestUpdate::ignore:
        break;
    case IPTCDigestUpdate::delete_:
        object[digest.rawValue()] = "-";
        break;
    case IPTCDigestUpdate::update:
        object[digest.rawValue()] = "new";
        break;
    case IPTCDigestUpdate::updateIfExists:
        if (storage.originalValues().contains(digest))
            object[digest.rawValue()] = "new";
        break;
    }
    return object;
}

void ETTagStorageWriter::writeStorages(const std::vector<TagStorage>& storages) {
    if (storages.empty())
        return;
    std::vector<std::vector<const TagStorage*>> groups(1);
    for (const auto& storage : storages) {
        if (storage.isFolder())
            groups.push_back({&storage});
        else
            groups.front().push_back(&storage);
    }

    ETInput input;
    input.onProgressHandler = [this](ETProcess&) {
        if (settings_.onProgressHandler)
            settings_.onProgressHandler(*this);
    };
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    std::vector<std::filesystem::path> jsonFiles;
    std::vector<ETFileReports::Source> commanded;
    const auto removeJSONFiles = [&] {
        for (const auto& url : jsonFiles)
            removeQuietly(url);
    };
    const std::string toolkit = KitSettings::shared().xmpToolkit();

    try {
        for (const auto& group : groups) {
            nlohmann::json objects = nlohmann::json::array();
            std::vector<const TagStorage*> written;
            std::string paths;
            for (const auto* storage : group) {
                paths += (paths.empty() ? "" : ", ") + storage->source().url().string();
                auto object = makeObject(*storage);
                if (object.size() <= 1)
                    continue;
                objects.push_back(std::move(object));
                written.push_back(storage);
            }
            if (written.empty())
                continue;
            KitDebugger::shared().log([&] { return "Writing storages at [" + paths + "]"; });
            KitDebugger::shared().log([&] { return "JSON values " + objects.dump(); });
            std::string bytes;
            try {
                bytes = objects.dump(2);
            } catch (const nlohmann::json::exception&) {
                throw WriteError::jsonEncodingFailed();
            }
            std::filesystem::path jsonFile;
            try {
                jsonFile = platform::makeTemporaryFile("storages-", ".json");
                jsonFiles.push_back(jsonFile);
                platform::writeFileAtomically(jsonFile, bytes, 0600);
            } catch (const std::exception&) {
                throw WriteError::jsonFileCreationFailed();
            }
            // Only storages with an object get a command: for the others the tool would report the file missing
            // from the JSON and fail every command after it.
            input.addArguments(written, [&](const TagStorage* storage, ETInput::ArgumentsMaker& maker) {
                maker.additional = {"-G", "-s", "-n", "-f", "-XMP:XMPToolkit=" + toolkit, "-json=" + jsonFile.string()};
                maker.enableCorrection = settings_.enableCorrection;
                maker.ignoreMinorErrors = settings_.ignoreMinorErrors;
                maker.overwriteInPlace = true;
                maker.recurseSubfolders = storage->recurseSubfolders().value_or(false);
                maker.filePathFilter = storage->filePathFilter();
                maker.password = storage->source().password();
                maker.sourceURL = commandPath(*storage);
                maker.forceExecute = true;
            });
            for (const auto* storage : written)
                commanded.push_back({commandPath(*storage), storage->source().url(), storage->isFolder()});
        }
    } catch (...) {
        removeJSONFiles();
        throw;
    }

    FileErrors failures;
    if (!input.arguments.empty()) {
        process_.run(input);
        const ETFileReports reports(process_.output(), commanded, true);
        if (reports.jobErrors()) {
            removeJSONFiles();
            throw ETError(*reports.jobErrors());
        }
        failures = reports.fileErrors();
    }

    for (const auto& storage : storages) {
        if (failures.contains(storage.source().url()))
            continue;
        const auto resources = storage.prepareFinderResourcesValues();
        if (resources.isEmpty())
            continue;
        for (const auto& url : storage.listWriterFileURLs()) {
            try {
                resources.write(url);
            } catch (const FinderResources::Error& error) {
                failures[storage.source().url()] += std::string("Error: ") + error.what() + "\n";
            }
        }
    }
    removeJSONFiles();

    atomic_.write([&] { nonAtomicFileErrors_ = failures; });
    if (!failures.empty()) {
        std::string text;
        for (const auto& [url, message] : failures)
            text += message;
        throw ETError(text);
    }
}
