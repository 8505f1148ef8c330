#pragma once

#include "Lumora/CatalogueSearch/CatalogueServices.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <memory>

namespace cataloguetest {

/// Points the targets' services at the loopback server, under the standard access, while it lives.
class LoopbackServices {
public:
    explicit LoopbackServices(const testsupport::LoopbackHttpServer& server);
    ~LoopbackServices();
    LoopbackServices(const LoopbackServices&) = delete;
    LoopbackServices& operator=(const LoopbackServices&) = delete;

private:
    std::shared_ptr<const CatalogueServices> previous_;
};

} // namespace cataloguetest
