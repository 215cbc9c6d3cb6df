/*
 * Keeps one ad service per context and hands it out by reference. Set destroys the previous
 * service, so a reference from Current must not be kept across it.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/HeadlessAdNetwork.h"
#include "platform/context/Context.h"

#include <stdexcept>

namespace Fernix::Platform {

namespace {

struct AdNetworkService {
    std::unique_ptr<IAdNetwork> service = std::make_unique<HeadlessAdNetwork>();
};

} // namespace

IAdNetwork& AdNetwork::Current() {
    return *Context::Current().State<AdNetworkService>().service;
}

void AdNetwork::Set(std::unique_ptr<IAdNetwork> network) {
    if (!network) throw std::invalid_argument("The ad network needs a service, not none");
    Context::Current().State<AdNetworkService>().service = std::move(network);
}

HeadlessAdNetwork* AdNetwork::Headless() {
    // The cast gives null for any other implementation.
    return dynamic_cast<HeadlessAdNetwork*>(&Current());
}

} // namespace Fernix::Platform
