#pragma once

#include "Platform/Calendar.hpp"
#include "Platform/Larder/MetadataSearch.hpp"
#include "Platform/Larder/MetadataServiceConnection.hpp"
#include "Platform/Larder/TheMovieDBService.hpp"
#include "Platform/Larder/TheTVDBService.hpp"
#include "Platform/Larder/iTunesService.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace catalogue {

using Server = testsupport::LoopbackHttpServer;

/// Switches and keys set by the test.
struct FakeAccess : platform::MetadataServiceAccess {
    std::set<std::string> enabled;
    std::map<std::string, std::string> keys;

    bool isEnabled(const std::string& identifier) const override { return enabled.count(identifier) != 0; }
    std::optional<std::string> credential(const std::string& identifier) const override {
        const auto found = keys.find(identifier);
        return found == keys.end() ? std::nullopt : std::optional(found->second);
    }
};

/// A loopback server and the access of the services the test makes against it.
struct CatalogueWorld {
    Server server;
    std::shared_ptr<FakeAccess> access = std::make_shared<FakeAccess>();

    /// The connection of services the test turned on (with `key` when given).
    platform::MetadataServiceConnection connection(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return {access, timeout};
    }
    void turnOn(const std::string& identifier, std::optional<std::string> key = std::nullopt) {
        access->enabled.insert(identifier);
        if (key)
            access->keys[identifier] = *key;
    }
    /// Services whose hosts are the loopback server (the movie database's images below "/t/p").
    std::shared_ptr<platform::TheMovieDBService> movieDB(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        return std::make_shared<platform::TheMovieDBService>(
            connection(timeout), platform::TheMovieDBService::Hosts{server.baseURL(), server.baseURL() + "/t/p"});
    }
    std::shared_ptr<platform::TheTVDBService> tvdb() {
        return std::make_shared<platform::TheTVDBService>(connection(),
                                                          platform::TheTVDBService::Hosts{server.baseURL()});
    }
    std::shared_ptr<platform::iTunesService> iTunes() {
        return std::make_shared<platform::iTunesService>(connection(),
                                                         platform::iTunesService::Hosts{server.baseURL()});
    }
    /// Answers each path with its JSON body (status 200), every other path with 404.
    void answer(std::map<std::string, std::string> bodies) {
        server.setHandler([bodies = std::move(bodies)](const Server::Request& request) {
            const auto found = bodies.find(request.path);
            return found == bodies.end() ? Server::Response::json("{}", 404) : Server::Response::json(found->second);
        });
    }
};

/// The instant of a UTC wall-clock time.
inline platform::Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *platform::Calendar::withOffset(0).date({year, month, day, hour, minute, second});
}

/// The value of a successful outcome; fails the test (and gives an empty value) for an error.
template <class T> T expectValue(const platform::MetadataOutcome<T>& outcome) {
    if (const auto* error = std::get_if<platform::MetadataSearchError>(&outcome)) {
        ADD_FAILURE() << "unexpected error: " << error->message;
        return T{};
    }
    return std::get<T>(outcome);
}

/// The error of a failed outcome; fails the test for a value.
template <class T> platform::MetadataSearchError expectError(const platform::MetadataOutcome<T>& outcome) {
    if (const auto* error = std::get_if<platform::MetadataSearchError>(&outcome))
        return *error;
    ADD_FAILURE() << "expected an error";
    return {};
}

} // namespace catalogue
