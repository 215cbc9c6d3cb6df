#pragma once
// Framework components: settings assets that the game manager copies at start-up and drives through
// Create, Init, Ready, the optional per-frame "Update" and "OnGUI", and Quit.
//
//   Component<>                          the plain component
//   Component<DataType>                  with a save record of its own, kept under the class's full name
//   Component<DataType, InstanceType>    and a singleton Instance found among the live copies
//
// A component offers "Update" or "OnGUI" by declaring the public method in its Describe
// (Methods::Declare(t, "Update", &TimeManager::Update)); only components that do are called.

#include "core/application/QuitState.h"
#include "core/serialization/IDataStruct.h"
#include "platform/context/Context.h"
#include "platform/objects/Asset.h"
#include "platform/routines/Routine.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Fernix::Core {

struct MethodInfo;

template <class... Types> class Component;

template <> class Component<> : public Platform::Asset {
    FERNIX_REFLECTED(Component<>)
public:
    ~Component() override = 0;

    bool Initialized() const { return m_initialized; }
    bool IsReady() const { return m_isReady; }

    // Last work at application quit (saving state into the store).
    virtual void Quit() {}
    // Runs before Init; nothing overrides it so far.
    virtual void Create() {}

    // Called by the game manager only. CallInit and CallReady run their step once and log what it
    // raises; CallUpdate and CallOnGUI run the optional method when the class declares it.
    void CallInit();
    void CallReady();
    void CallUpdate();
    void CallOnGUI();

    static void Describe(Platform::TypeBuilder<Component<>>& t);

protected:
    // Set-up that may use the components before this one in the list.
    virtual void Init() {}
    // Set-up that needs the gameplay scene and every component initialised.
    virtual void Ready() {}
    // An asset cannot host a routine: it runs on the first behaviour found, persistent ones first.
    Platform::RoutineHandle StartRoutine(Platform::Routine routine) const;

private:
    void CallOptional(const MethodInfo*& method, const char* name);

    bool m_initialized = false;
    bool m_isReady = false;
    const MethodInfo* m_updateMethod = nullptr;
    const MethodInfo* m_guiMethod = nullptr;
};

namespace Detail {

// The record under key in the store; when the store lacks it, `make`'s new record, added to the store.
// Raises "Instance of serialization component empty." when no save-data component is live.
std::shared_ptr<IDataStruct> FindOrAddRecord(const std::string& key,
                                             const std::function<std::shared_ptr<IDataStruct>()>& make);
[[noreturn]] void ThrowWrongRecord(const std::string& key, const IDataStruct& found,
                                   const Platform::TypeInfo& expected);

// The game manager's live component copies in list order; nullptr until it has started making them.
const std::vector<Platform::Ref<Component<>>>* ActiveComponents();

template <class InstanceType> struct SingletonState {
    bool shuttingDown = false;
    std::mutex lock;
    Platform::Ref<InstanceType> instance;
};

} // namespace Detail

template <class DataType> class Component<DataType> : public Component<> {
    static_assert(std::is_base_of_v<IDataStruct, DataType> && std::is_default_constructible_v<DataType>);
    using Self = Component<DataType>;
    FERNIX_REFLECTED(Self)
public:
    ~Component() override = 0;

    // The component's save record: the same object on every call once the store holds it.
    std::shared_ptr<DataType> Data() const { return GetData(); }

    static void Describe(Platform::TypeBuilder<Self>& t) {
        t.Name("Fernix.Core.Component<" + Platform::TypeOf<DataType>().name + ">")
            .template Base<Component<>>();
    }

protected:
    std::shared_ptr<DataType> GetData() const {
        const std::string& key = Type().name;
        const std::shared_ptr<IDataStruct> record =
            Detail::FindOrAddRecord(key, [] { return std::make_shared<DataType>(); });
        if (!record) return nullptr;
        auto typed = std::dynamic_pointer_cast<DataType>(record);
        if (!typed) Detail::ThrowWrongRecord(key, *record, Platform::TypeOf<DataType>());
        return typed;
    }
};

template <class DataType> Component<DataType>::~Component() = default;

template <class DataType, class InstanceType>
class Component<DataType, InstanceType> : public Component<DataType> {
    using Self = Component<DataType, InstanceType>;
    FERNIX_REFLECTED(Self)
public:
    ~Component() override = 0;

    // The first live copy whose class is exactly InstanceType, or none; cached once found.
    static InstanceType* Instance() {
        auto& state = Platform::Context::Current().State<Detail::SingletonState<InstanceType>>();
        if (state.shuttingDown || QuitState::HasQuit()) return nullptr;
        std::lock_guard lock(state.lock);
        if (!state.instance) state.instance = FindLiveCopy();
        return state.instance.Get();
    }
    static InstanceType* GetInstance() { return Instance(); }

    // InstanceType's Describe names itself before it names this base, so its name is known here.
    static void Describe(Platform::TypeBuilder<Self>& t) {
        t.Name("Fernix.Core.Component<" + Platform::TypeOf<DataType>().name + "," +
               Platform::TypeOf<InstanceType>().name + ">")
            .template Base<Component<DataType>>();
    }

protected:
    void DestroyNow() override {
        Platform::Context::Current().State<Detail::SingletonState<InstanceType>>().shuttingDown = true;
        Component<DataType>::DestroyNow();
    }

private:
    static InstanceType* FindLiveCopy() {
        const auto* active = Detail::ActiveComponents();
        if (!active) return nullptr;
        for (const Platform::Ref<Component<>>& entry : *active)
            if (entry && &entry->Type() == &Platform::TypeOf<InstanceType>())
                return static_cast<InstanceType*>(entry.Get());
        return nullptr;
    }
};

template <class DataType, class InstanceType> Component<DataType, InstanceType>::~Component() = default;

} // namespace Fernix::Core
