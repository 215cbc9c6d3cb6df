// The component model against a running application: singletons, records, the life-cycle nets,
// the debug flag and the debug console.

#include "support/CoreTest.h"

#include "core/application/GameManager.h"
#include "core/serialization/SaveFormatters.h"
#include "core/serialization/SerializationComponent.h"
#include "core/serialization/UserSettings.h"
#include "core/settings/ApplicationData.h"
#include "core/settings/ApplicationSettings.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"

#include <gmock/gmock.h>

using namespace Fernix;
using namespace Fernix::Testing;
using Core::GameManager;
using GameSettings::ApplicationData;
using Serialization::SerializationComponent;
using ::testing::ElementsAre;

namespace {

// Writes what is done to it into the test's journal, so it can be followed past its destruction.
class JournalConsole final : public Platform::DebugConsole {
public:
    JournalConsole() : m_journal(TheJournal()) { m_journal.push_back("console.Create"); }
    ~JournalConsole() override { m_journal.push_back("console.Destroy"); }
    void Show() override { m_journal.push_back("console.Show"); }
    void Hide() override { m_journal.push_back("console.Hide"); }
    bool IsVisible() const override { return false; }
    void AddAction(const std::string&, Action) override {}
    bool RemoveAction(const std::string&) override { return false; }
    std::vector<std::string> ActionNames() const override { return {}; }
    bool RunAction(const std::string&) override { return false; }

private:
    // Fetched once, when the console is made, so that the destructor can still write to it. The
    // journal has to outlive the console.
    Journal& m_journal;
};

// A singleton class that no content lists.
class Absent : public Core::Component<IDataStruct, Absent> {
    FERNIX_REFLECTED(Absent)
public:
    static void Describe(Platform::TypeBuilder<Absent>& t) {
        t.Name("CoreTest.Absent").Base<Component<IDataStruct, Absent>>();
    }
};

class ComponentTest : public CoreTest {
protected:
    ComponentTest() {
        // Set before a test starts its host, since the console is asked for as early as the ready
        // frame.
        Platform::DebugConsoles::SetFactory([] { return std::make_unique<JournalConsole>(); });
    }
    // The dot after the name keeps a short name such as "E" from also matching entries of a longer
    // name that begins with it. The order of the journal is kept.
    Journal StepsOf(const std::string& who) const {
        Journal found;
        for (const std::string& entry : journal)
            if (entry.starts_with(who + ".")) found.push_back(entry);
        return found;
    }
    Journal ConsoleSteps() const { return StepsOf("console"); }
    // Writes a save file whose only record is the debug flag. It has to be called before
    // StartHost, because the host loads the file as it starts.
    void StoreDebugFlag(bool enabled) {
        auto flag = std::make_shared<GameSettings::ApplicationData::BoolHolder>();
        flag->hasDebugging = enabled;
        Platform::Files::CreateFolder(SaveFile().parent_path());
        Platform::Files::WriteAllBytes(
            SaveFile(), Serialization::SaveFormatters::Binary().Serialize({{"DEBUGGING", flag}}));
    }
};

} // namespace

TEST_F(ComponentTest, InstanceIsTheFirstLiveCopyOfExactlyThatClass) {
    StartHost("derived"); // D, a DerivedRecorder, stands before B
    const auto& active = *GameManager::ActiveComponents();
    // D at index 0 is a Recorder by inheritance only and is passed over, so the answer is B at
    // index 1.
    EXPECT_EQ(Recorder::Instance(), active[1].Get());
    EXPECT_EQ(Recorder::Instance()->Name(), "B");
    EXPECT_EQ(Absent::Instance(), nullptr);
    EXPECT_EQ(Absent::Instance(), nullptr) << "asked again, still none";
}

TEST_F(ComponentTest, TwoCopiesOfOneClassLeaveInstanceWithTheFirst) {
    StartHost("app");
    EXPECT_EQ(Recorder::Instance(), (*GameManager::ActiveComponents())[0].Get());
    EXPECT_EQ(Recorder::Instance()->Name(), "A");
    EXPECT_EQ(SerializationComponent::Instance(), (*GameManager::ActiveComponents())[2].Get());
}

TEST_F(ComponentTest, DestroyingALiveCopyEndsItsSingletonLookup) {
    StartHost("app");
    Platform::Object::Destroy(Recorder::Instance());
    // The destruction is given a frame to take effect.
    host->RunFrames(1);
    // The lookup does not move on to the second Recorder, which stood at index 1.
    EXPECT_EQ(Recorder::Instance(), nullptr);
}

TEST_F(ComponentTest, TheRecordIsMadeOnFirstUseAndIsTheSameObjectAfterwards) {
    StartHost("app");
    Recorder* a = Recorder::Instance();
    // No frame has run and nobody has asked for the record yet, so starting alone does not make
    // it.
    EXPECT_FALSE(SerializationComponent::Data()->contains("CoreTest.Recorder"));
    const auto first = a->Data();
    first->value = 12;
    EXPECT_EQ(a->Data(), first);
    // The store holds the very object the component hands out, so a changed field needs no writing
    // back.
    EXPECT_EQ(SerializationComponent::Data()->at("CoreTest.Recorder"), first);
    // Every copy of the class shares the record kept under the class's name.
    EXPECT_EQ(static_cast<Recorder*>((*GameManager::ActiveComponents())[1].Get())->Data()->value, 12);
}

TEST_F(ComponentTest, ARecordOfAnotherClassUnderTheKeyIsAnErrorOnEveryAccess) {
    StartHost("app");
    (*SerializationComponent::Data())["CoreTest.Recorder"] = std::make_shared<UserSettings>();
    EXPECT_THROW(Recorder::Instance()->Data(), std::runtime_error);
    // The second throw shows that the first access left the foreign record in place and did not
    // put a fresh one over it.
    EXPECT_THROW(Recorder::Instance()->Data(), std::runtime_error);
}

TEST_F(ComponentTest, AComponentBeforeTheSaveDataComponentFailsToReadItsRecordInInit) {
    // E stands before the save-data component here, so there is no store yet when its Init asks
    // for the record.
    StartHost("early").RunFrames(1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Initializing of E failed"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Instance of serialization component empty."));
    EXPECT_FALSE(log.Contains("Error initializing")) << "CallInit caught it";
    // A failed Init still counts as done. The component is therefore updated and readied like the
    // others, with its first Update ahead of its Ready.
    EXPECT_TRUE(Recorder::Instance()->Initialized());
    EXPECT_THAT(StepsOf("E"), ElementsAre("E.Create", "E.Init", "E.Update", "E.Ready"));
}

TEST_F(ComponentTest, AFailedReadyIsReportedOnceAndTheNextComponentIsStillReadied) {
    StartHost("derived").RunFrames(1); // D fails its Ready
    // Counted line by line, because Contains could not tell one report from two.
    int reports = 0;
    for (const Platform::LogLine& line : log.Lines())
        reports += line.text.find("ready failed") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Readying of D failed: "));
    // D is marked ready in spite of its failure.
    EXPECT_TRUE((*GameManager::ActiveComponents())[0]->IsReady());
    EXPECT_THAT(StepsOf("B"), ::testing::Contains("B.Ready"));
}

TEST_F(ComponentTest, OnlyComponentsThatDeclareUpdateAreUpdated) {
    StartHost("app");
    auto* quiet = Platform::Asset::Create<Quiet>();
    // The calls are made by hand and no frame is run, so an Update entry could come only from
    // them. Neither the component without an Update nor a call of OnGUI may leave one.
    quiet->CallUpdate();
    quiet->CallOnGUI();
    Recorder::Instance()->CallOnGUI();
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Update"))));
    Recorder::Instance()->CallUpdate();
    EXPECT_EQ(journal.back(), "A.Update");
}

TEST_F(ComponentTest, TheDebugFlagReadsFalseAndLeavesAFalseRecordWhenNoneIsReadable) {
    StartHost("app");
    Serialization::DataStore& store = *SerializationComponent::Data();
    const std::shared_ptr<IDataStruct> noRecord;
    // Two passes: first no record at all, then a record of the wrong class.
    for (const auto& stored : {noRecord, std::shared_ptr<IDataStruct>(std::make_shared<UserSettings>())}) {
        store.erase("DEBUGGING");
        if (stored) store["DEBUGGING"] = stored;
        EXPECT_FALSE(ApplicationData::DebuggingEnabled());
        // Reading the flag has put a proper holder into the store in both passes. A component's
        // record of the wrong class throws instead and is left alone.
        const auto* holder = dynamic_cast<const ApplicationData::BoolHolder*>(store.at("DEBUGGING").get());
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->hasDebugging);
    }
    ApplicationData::SetDebuggingEnabled(true);
    EXPECT_TRUE(ApplicationData::DebuggingEnabled());
}

TEST_F(ComponentTest, WithTheFlagOffTheConsoleIsMadeAndDestroyedInTheReadyFrame) {
    StoreDebugFlag(false);
    StartHost("app").RunFrames(1);
    // Even with the flag off a console is made first, then hidden and destroyed, all within the
    // single frame that was run.
    EXPECT_THAT(ConsoleSteps(), ElementsAre("console.Create", "console.Hide", "console.Destroy"));
    EXPECT_EQ(Platform::GameObject::Find("DebugConsole"), nullptr);
    EXPECT_FALSE(log.Contains("Debug mode activated"));
}

TEST_F(ComponentTest, WithTheFlagOnTheConsoleIsShownAndSwitchingFollowsTheFlag) {
    StoreDebugFlag(true);
    Platform::HeadlessHost& started = StartHost("app");
    started.RunFrames(1);
    EXPECT_THAT(ConsoleSteps(), ElementsAre("console.Create", "console.Show"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Debug mode activated True"));

    ApplicationData::SetDebuggingEnabled(false);
    // Changing the flag is followed by this call each time, as it is what brings the console in
    // line with the flag.
    GameManager::SetupDebug();
    // A frame passes between the two switches so that the old console is gone before the next is
    // made. The journal below expects Destroy ahead of the second Create.
    started.RunFrames(1);
    ApplicationData::SetDebuggingEnabled(true);
    GameManager::SetupDebug();
    EXPECT_THAT(ConsoleSteps(), ElementsAre("console.Create", "console.Show", "console.Hide",
                                            "console.Destroy", "console.Create", "console.Show"));
    EXPECT_NE(Platform::DebugConsoles::Instance(), nullptr);
}

TEST_F(ComponentTest, UserSettingsStartAtFullVolumeAndStayInTheStore) {
    StartHost("app");
    const auto settings = UserSettings::Serialized();
    EXPECT_EQ(settings->musicVolume, 1.0f);
    EXPECT_EQ(settings->sfxVolume, 1.0f);
    // The same object and not an equal copy, so changes to the settings reach the store directly.
    EXPECT_EQ(SerializationComponent::Data()->at("UserSettings"), settings);

    auto quieter = std::make_shared<UserSettings>();
    quieter->musicVolume = 0.25f;
    UserSettings::SetSerialized(quieter);
    EXPECT_EQ(UserSettings::Serialized()->musicVolume, 0.25f);
    (*SerializationComponent::Data())["UserSettings"] = std::make_shared<ApplicationData::BoolHolder>();
    // Settings of the wrong class are an error, as with a component's record, and are not replaced
    // by defaults the way the debug flag is.
    EXPECT_THROW(UserSettings::Serialized(), std::runtime_error);
}

TEST_F(ComponentTest, TheProductNameOfTheContentNamesTheSaveFile) {
    StartHost("derived");
    EXPECT_EQ(Platform::Device::ProductName(), "Derived");
    // The file is there although no frame has run: starting the host is enough to create it.
    EXPECT_TRUE(Platform::Files::FileExists(data.Path() / "Fernix_Data" / "Derived.data"));
}

TEST_F(ComponentTest, EverySettingsAssetOfTheContentCanBeListed) {
    StartHost("derived");
    // The result is dropped. The call comes first so that the settings have been asked for before
    // the list and the log are looked at.
    GameSettings::ApplicationSettings::GetData();
    std::vector<std::string> names;
    for (const auto& holder : GameSettings::ApplicationSettings::DataHolders())
        names.push_back(holder->Type().name);
    EXPECT_THAT(names,
                ElementsAre("Fernix.GameSettings.ApplicationData", "Fernix.GameSettings.PlayerSettings"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Fernix.GameSettings.PlayerSettings"));
    // The list refers to the asset that the application itself uses, not to a second copy of it.
    EXPECT_EQ(GameSettings::ApplicationSettings::DataHolders().front().Get(), ApplicationData::Data());
}
