/*
 * Checks how MakeDeviceIdentifier turns a machine id file, a product name and a data folder into a
 * 32-digit lowercase hex id. With a usable machine id the result depends on that id and the
 * product, and the data folder is neither read nor created. Otherwise a random id is kept in the
 * data folder, so the same folder gives the same id again. The fixture writes a valid machine id
 * file, which a test may then overwrite.
 */
#include "platform/device/DeviceIdentifier.h"
#include "platform/files/Files.h"

#include "../files/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::TempFolder;

namespace {

class DeviceIdentifierTest : public ::testing::Test {
protected:
    DeviceIdentifierTest() { Files::WriteAllText(m_machineId, std::string(MachineId) + "\n"); }

    static bool WellFormed(const std::string& id) { return std::regex_match(id, std::regex("[0-9a-f]{32}")); }

    static constexpr const char* MachineId = "0123456789abcdef0123456789abcdef";
    TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path m_machineId = m_folder / "machine-id";
};

} // namespace

TEST_F(DeviceIdentifierTest, DerivesFromTheMachineIdPerProductWithoutRevealingIt) {
    const std::string id = MakeDeviceIdentifier(m_machineId, "Skatepark", m_folder / "data");
    EXPECT_TRUE(WellFormed(id)) << id;
    EXPECT_NE(id, MachineId);
    // Another data folder changes nothing, which shows that the id comes from the machine id and
    // product alone.
    EXPECT_EQ(MakeDeviceIdentifier(m_machineId, "Skatepark", m_folder / "elsewhere"), id);
    EXPECT_NE(MakeDeviceIdentifier(m_machineId, "OtherGame", m_folder / "data"), id);

    Files::WriteAllText(m_machineId, "fedcba9876543210fedcba9876543210");
    EXPECT_NE(MakeDeviceIdentifier(m_machineId, "Skatepark", m_folder / "data"), id);
    EXPECT_FALSE(Files::FolderExists(m_folder / "data")) << "nothing is stored when the machine id serves";
}

TEST_F(DeviceIdentifierTest, WithoutAUsableMachineIdARandomIdIsKeptInTheDataFolder) {
    // Empty, malformed and uppercase contents count as unusable. For each, the id follows the data
    // folder, as the last check in the loop shows.
    for (const char* content : {"", "not-a-machine-id", "0123456789ABCDEF0123456789ABCDEF"}) {
        SCOPED_TRACE(content);
        Files::WriteAllText(m_machineId, content);
        const TempFolder data;
        // The "nested" folder does not exist yet, so storing the id has to create it.
        const std::string first = MakeDeviceIdentifier(m_machineId, "Skatepark", data / "nested");
        EXPECT_TRUE(WellFormed(first)) << first;
        EXPECT_EQ(MakeDeviceIdentifier(m_machineId, "Skatepark", data / "nested"), first);
        const TempFolder otherData;
        EXPECT_NE(MakeDeviceIdentifier(m_machineId, "Skatepark", otherData.Path()), first);
    }
    const TempFolder data;
    const std::string stored = MakeDeviceIdentifier(m_folder / "absent", "Skatepark", data.Path());
    EXPECT_EQ(MakeDeviceIdentifier(m_folder / "absent", "Skatepark", data.Path()), stored);
}
