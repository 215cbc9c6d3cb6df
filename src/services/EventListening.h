#pragma once
// How scenery hears of the connection: at once when the active events are known, otherwise as a
// listener of the connection, which it stops being when it is destroyed before the reply.

#include "services/ServicesManager.h"

#include <nlohmann/json.hpp>

namespace Fernix::Services::Internal {

template <class Listener> ServicesManager::ConnectionCallback ConnectionHandler(Listener* listener) {
    return ServicesManager::ConnectionCallback(listener, &Listener::OnConnectionCallback);
}

template <class Listener> void ListenForConnection(Listener* listener) {
    if (!ServicesManager::ActiveEvents().empty())
        listener->OnConnectionCallback(nlohmann::json::object());
    else
        ServicesManager::AddConnectionCallback(ConnectionHandler(listener));
}

template <class Listener> void StopListening(Listener* listener) {
    ServicesManager::onConnectionCallback().Remove(ConnectionHandler(listener));
}

} // namespace Fernix::Services::Internal
