#pragma once
// The save-data component: owns the store, loads it from one file at Init, writes it every second of
// game time while the game is alive, and a last time at quit, after every other component's Quit.
// The bytes are made on the main thread; the durable write runs on a background writer, and its
// outcome is logged (and a failure counted) on the main thread, at the next frame.

#include "core/components/Component.h"
#include "core/serialization/DataStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace Fernix::Platform {
class BackgroundWriter;
}

namespace Fernix::Serialization {

class IFormatter;

class SerializationComponent : public Core::Component<IDataStruct, SerializationComponent> {
    FERNIX_REFLECTED(SerializationComponent)
public:
    // A store holds a few kilobytes; a save file beyond this is refused as unreadable.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    SerializationComponent();
    ~SerializationComponent() override;

    bool shouldLogSaves = true;
    // Write and read the file as JSON text instead of the binary form.
    bool useJson = false;

    // The live copy's store: none before its Init. Raises "Instance of serialization component empty."
    // when no copy is live.
    static DataStore* Data();
    // Replaces or adds the record under key; does nothing while no live copy has a store.
    static void AddData(const std::string& key, std::shared_ptr<IDataStruct> data);
    // The save file, which the path lookup creates when missing; none if it still does not exist.
    static std::optional<std::filesystem::path> GetSerializedFile();

    // Stops the periodic save, then saves whether or not the game is alive, and waits for the write.
    void Quit() override;
    // Reports the outcomes of finished writes.
    void Update();
    // Waits until the last save is on disk (or has failed) and reports it.
    void WaitForWrites();
    int SaveFailsAmount() const { return saveFailsAmount; }

    static void Describe(Platform::TypeBuilder<SerializationComponent>& t);

protected:
    void Init() override;
    void Ready() override;

private:
    static std::string FilePath();
    // The file path, creating the folder and an empty file when they are missing.
    static std::string GetPath();
    const IFormatter& Formatter() const;
    void Load();
    void KeepUnreadable(const std::string& path);
    void Save();
    void ReportOutcomes();
    void ReportFailure(const std::string& path, const std::string& error, std::error_code code);
    static Platform::Routine SaveRoutine(Platform::Ref<SerializationComponent> self);

    std::unique_ptr<DataStore> dataHolder;
    Platform::RoutineHandle saveRoutine;
    std::unique_ptr<Platform::BackgroundWriter> writer;
    int saveFailsAmount = 0;
    // False when an unreadable file could not be moved aside: it must not be saved over.
    bool mayOverwrite = true;
};

} // namespace Fernix::Serialization
