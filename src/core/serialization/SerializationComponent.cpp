#include "core/serialization/SerializationComponent.h"

#include "core/application/GameManager.h"
#include "core/attributes/Methods.h"
#include "core/serialization/SaveFormatters.h"
#include "core/serialization/SaveNotices.h"
#include "core/serialization/UnreadableSaves.h"
#include "core/utilities/ErrorText.h"
#include "platform/device/Device.h"
#include "platform/files/BackgroundWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <cerrno>
#include <stdexcept>

namespace Fernix::Serialization {

using Platform::Files;
using Platform::Log;

namespace {

// A folder the game may not write to, as opposed to a passing failure such as a full disk.
bool IsReadOnly(std::error_code code) {
    return code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
           code == std::errc::operation_not_permitted;
}

} // namespace

void SerializationComponent::Describe(Platform::TypeBuilder<SerializationComponent>& t) {
    t.Name("Fernix.Serialization.SerializationComponent")
        .Base<Core::Component<IDataStruct, SerializationComponent>>();
    t.Field("shouldLogSaves", &SerializationComponent::shouldLogSaves);
    t.Field("useJson", &SerializationComponent::useJson);
    Core::Methods::Declare(t, "Quit", &SerializationComponent::Quit, MethodIndex(100));
    Core::Methods::Declare(t, "Update", &SerializationComponent::Update);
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

SerializationComponent::SerializationComponent() = default;
SerializationComponent::~SerializationComponent() = default;

void SerializationComponent::Init() {
    dataHolder = std::make_unique<DataStore>();
    writer = std::make_unique<Platform::BackgroundWriter>();
    Load();
}

// The file is read whole, so one far beyond what a store can hold is refused unread.
void SerializationComponent::Load() {
    const std::string path = FilePath();
    try {
        GetPath();
        Files::RemoveLeftoverTemporaries(path); // of saves cut short by a crash
        std::vector<std::uint8_t> bytes = Files::ReadAllBytes(path, MaxFileBytes);
        DataStore loaded = bytes.empty() ? DataStore() : Formatter().Deserialize(bytes);
        *dataHolder = std::move(loaded);
        writer->Known(path, std::move(bytes));
        Log::Info("Succesfully loaded data from: " + path);
    } catch (...) {
        Log::Error("Failed reading from: " + path + ": " + Core::CurrentErrorFullText());
        KeepUnreadable(path);
    }
}

// Before the first save replaces it, the unreadable file moves aside; should that fail, this run
// never writes over it.
void SerializationComponent::KeepUnreadable(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return;
    try {
        const std::filesystem::path kept = UnreadableSaves::Keep(path);
        Log::Info("Kept the unreadable save file as: " + kept.string());
        SaveNotices::Post(SaveNotice::OldProgressUnreadable);
    } catch (...) {
        mayOverwrite = false;
        Log::Error("Failed keeping the unreadable file " + path + ": " + Core::CurrentErrorFullText() +
                   "; it is left as it is and nothing is saved over it");
        SaveNotices::Post(SaveNotice::ProgressNotSaved);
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

// The writer replaces the file atomically, so a crash, a power cut or a full disk during the write
// leaves the previous save intact.
void SerializationComponent::Save() {
    const std::string path = FilePath();
    try {
        if (!dataHolder) throw std::logic_error("The store has not been loaded");
        if (!mayOverwrite) throw std::runtime_error("The unreadable save file there is kept as it is");
        writer->Submit(path, Formatter().SerializeLater(*dataHolder));
    } catch (...) {
        ReportFailure(path, Core::CurrentErrorFullText(), {});
    }
}

void SerializationComponent::Update() {
    if (writer && writer->HasOutcomes()) ReportOutcomes();
}

void SerializationComponent::WaitForWrites() {
    if (!writer) return;
    writer->WaitUntilIdle();
    ReportOutcomes();
}

void SerializationComponent::ReportOutcomes() {
    for (const Platform::BackgroundWriter::Outcome& outcome : writer->TakeOutcomes()) {
        const std::string path = outcome.path.string();
        if (!outcome.error) {
            if (shouldLogSaves) Log::Info("Succesfully saved data to: " + path);
            continue;
        }
        try {
            std::rethrow_exception(outcome.error);
        } catch (const std::filesystem::filesystem_error& error) {
            ReportFailure(path, Core::CurrentErrorFullText(), error.code());
        } catch (...) {
            ReportFailure(path, Core::CurrentErrorFullText(), {});
        }
    }
}

// A failed save cannot have harmed the file (the replacement is atomic), so the file is never
// deleted; every fourth failure clears the temporary files that dead processes left, which may be
// what fills the disk.
void SerializationComponent::ReportFailure(const std::string& path, const std::string& error,
                                           std::error_code code) {
    Log::Error("Failed writing to: " + path + ": " + error);
    if (IsReadOnly(code)) SaveNotices::Post(SaveNotice::ProgressNotSaved);
    if (++saveFailsAmount <= 3) return;
    saveFailsAmount = 0;
    Files::RemoveLeftoverTemporaries(path);
}

// Nothing saved is lost: quit returns once the final save is on disk.
void SerializationComponent::Quit() {
    if (saveRoutine) saveRoutine.Stop();
    Save();
    WaitForWrites();
}

} // namespace Fernix::Serialization
