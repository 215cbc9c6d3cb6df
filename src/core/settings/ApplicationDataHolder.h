#pragma once
// Settings assets: each subsystem's configuration, loaded on first use from the content by its full
// class name. The document of InstanceType is content/settings/<full class name>.json.

#include "core/application/QuitState.h"
#include "platform/content/Resources.h"
#include "platform/context/Context.h"
#include "platform/objects/Asset.h"
#include "platform/objects/Ref.h"

#include <mutex>
#include <string>

namespace Fernix::GameSettings {

class ApplicationDataHolderBase : public Platform::Asset {
    FERNIX_REFLECTED(ApplicationDataHolderBase)
public:
    ~ApplicationDataHolderBase() override = 0;
    // The content path of the settings asset of that class.
    static std::string ResourcePath(const Platform::TypeInfo& type) { return "settings/" + type.name; }
    static void Describe(Platform::TypeBuilder<ApplicationDataHolderBase>& t);
};

namespace Detail {
template <class InstanceType> struct HolderState {
    bool shuttingDown = false;
    std::mutex lock;
    Platform::Ref<InstanceType> instance;
};
} // namespace Detail

template <class InstanceType> class ApplicationDataHolder : public ApplicationDataHolderBase {
    using Self = ApplicationDataHolder<InstanceType>;
    FERNIX_REFLECTED(Self)
public:
    ~ApplicationDataHolder() override = 0;

    // The settings asset, or none when the content has none (loading is tried again next time).
    static InstanceType* Data() {
        Detail::HolderState<InstanceType>& state = State();
        if (state.shuttingDown || Core::QuitState::HasQuit()) return nullptr;
        std::lock_guard lock(state.lock);
        if (!state.instance)
            state.instance =
                Platform::Resources::Load<InstanceType>(ResourcePath(Platform::TypeOf<InstanceType>()));
        return state.instance.Get();
    }
    static InstanceType* GetInstance() { return Data(); }

    // InstanceType's Describe names itself before it names this base, so its name is known here.
    static void Describe(Platform::TypeBuilder<Self>& t) {
        t.Name("Fernix.GameSettings.ApplicationDataHolder<" + Platform::TypeOf<InstanceType>().name + ">")
            .template Base<ApplicationDataHolderBase>();
    }

protected:
    void DestroyNow() override {
        State().shuttingDown = true;
        ApplicationDataHolderBase::DestroyNow();
    }

private:
    static Detail::HolderState<InstanceType>& State() {
        return Platform::Context::Current().State<Detail::HolderState<InstanceType>>();
    }
};

template <class InstanceType> ApplicationDataHolder<InstanceType>::~ApplicationDataHolder() = default;

} // namespace Fernix::GameSettings
