/*
 * Holds the records in memory and mirrors them to one file, writing the whole store each time.
 * Init creates the store and Load fills it; Ready starts the routine that calls Save, and Quit
 * ends it with a last Save. Errors while reading or saving are caught and logged, so the game runs
 * on, and failed saves are counted by CountFailure.
 */
#include "core/serialization/SerializationComponent.h"

#include "core/application/GameManager.h"
#include "core/attributes/Methods.h"
#include "core/serialization/SaveFormatters.h"
#include "core/utilities/ErrorText.h"
#include "platform/device/Device.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <stdexcept>

namespace Fernix::Serialization {

using Platform::Files;
using Platform::Log;

void SerializationComponent::Describe(Platform::TypeBuilder<SerializationComponent>& t) {
    t.Name("Fernix.Serialization.SerializationComponent")
        .Base<Core::Component<IDataStruct, SerializationComponent>>();
    t.Field("shouldLogSaves", &SerializationComponent::shouldLogSaves);
    t.Field("useJson", &SerializationComponent::useJson);
    // The last save has to follow the other components' Quit, or records they add while quitting
    // would not reach the file.
    Core::Methods::Declare(t, "Quit", &SerializationComponent::Quit, MethodIndex(100));
}

// The pointer is borrowed from the component. Init replaces the store, so a pointer kept across it
// dangles.
DataStore* SerializationComponent::Data() {
    SerializationComponent* instance = Instance();
    if (!instance) throw std::logic_error("Instance of serialization component empty.");
    return instance->dataHolder.get();
}

void SerializationComponent::AddData(const std::string& key, std::shared_ptr<IDataStruct> data) {
    SerializationComponent* instance = Instance();
    if (!instance || !instance->dataHolder) return;
    (*instance->dataHolder)[key] = std::move(data);
}

std::optional<std::filesystem::path> SerializationComponent::GetSerializedFile() {
    const std::string path = GetPath();
    if (!Files::FileExists(path)) return std::nullopt;
    return std::filesystem::path(path);
}

std::string SerializationComponent::FilePath() {
    return Platform::Device::PersistentDataPath() + "/Fernix_Data/" + Platform::Device::ProductName() +
           ".data";
}

std::string SerializationComponent::GetPath() {
    const std::string path = FilePath();
    const std::filesystem::path file(path);
    // The folder comes first, because the empty file below cannot be created without it.
    if (!Files::FolderExists(file.parent_path())) Files::CreateFolder(file.parent_path());
    if (!Files::FileExists(file)) Files::WriteAllText(file, "");
    return path;
}

const IFormatter& SerializationComponent::Formatter() const {
    return useJson ? SaveFormatters::Json() : SaveFormatters::Binary();
}

// The store must exist before Load, which assigns into it.
void SerializationComponent::Init() {
    dataHolder = std::make_unique<DataStore>();
    Load();
}

void SerializationComponent::Load() {
    const std::string path = GetPath();
    if (!Files::FileExists(path)) return;
    Files::RemoveLeftoverTemporaries(path); // of saves cut short by a crash
    try {
        const std::vector<std::uint8_t> bytes = Files::ReadAllBytes(path);
        // A first run finds the empty file GetPath has just made; zero bytes mean an empty store
        // and do not reach the formatter. Reading into a local leaves the current store untouched
        // when the formatter throws.
        DataStore loaded = bytes.empty() ? DataStore() : Formatter().Deserialize(bytes);
        *dataHolder = std::move(loaded);
        Log::Info("Succesfully loaded data from: " + path);
    } catch (...) {
        Log::Error("Failed reading from: " + path + ": " + Core::CurrentErrorFullText());
    }
}

void SerializationComponent::Ready() {
    saveRoutine = StartRoutine(SaveRoutine(Platform::Ref<SerializationComponent>(this)));
}

// Static, with the reference passed by value, so the coroutine keeps its own Ref and ends once
// that no longer holds a component. The first save comes before the first wait; while the game is
// not alive the loop only waits.
Platform::Routine SerializationComponent::SaveRoutine(Platform::Ref<SerializationComponent> self) {
    auto oneSecond = Platform::Wait::Seconds(1.0);
    while (self) {
        if (Core::GameManager::GameAlive()) self->Save();
        co_await oneSecond;
    }
}

// The new content goes to a temporary file that replaces the old one only once it is on disk, so a
// crash, a power cut or a full disk during the write leaves the previous save intact.
void SerializationComponent::Save() {
    // Only builds the text, which the messages below need. GetPath touches the disk and can throw,
    // so it is called inside the try.
    const std::string path = FilePath();
    try {
        if (!dataHolder) throw std::logic_error("The store has not been loaded");
        // Serialized fully in memory first, so a record that cannot be written fails before the
        // file is replaced.
        const std::vector<std::uint8_t> bytes = Formatter().Serialize(*dataHolder);
        Files::ReplaceDurably(GetPath(), bytes);
        if (shouldLogSaves) Log::Info("Succesfully saved data to: " + path);
    } catch (...) {
        Log::Error("Failed writing to: " + path + ": " + Core::CurrentErrorFullText());
        CountFailure(path);
    }
}

// Every fourth failure since start (or since the last deletion) deletes the file; the next save
// writes it anew from the whole store.
void SerializationComponent::CountFailure(const std::string& path) {
    // A successful save does not reset the count. Failures 1 to 3 return here; the fourth goes on
    // to delete.
    if (++saveFailsAmount <= 3) return;
    // Reset before the deletion, so a failed deletion is also tried again only after four more
    // failures.
    saveFailsAmount = 0;
    try {
        Files::Delete(path);
    } catch (...) {
        Log::Error("Failed deleting: " + path + ": " + Core::CurrentErrorFullText());
    }
}

void SerializationComponent::Quit() {
    // Stopped first so that the routine does not save again after the last save. The handle is
    // empty when Ready has not run.
    if (saveRoutine) saveRoutine.Stop();
    Save();
}

} // namespace Fernix::Serialization
