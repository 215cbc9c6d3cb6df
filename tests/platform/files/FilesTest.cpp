/*
 * Checks reading, writing, moving and deleting through Files, and above all that ReplaceDurably
 * either replaces a file whole or leaves it untouched. Failures are expected as filesystem_error
 * with a path and the system's reason. They are provoked with real conditions: missing folders, a
 * folder where a file is expected, permissions and a process-wide size limit. Folder listings
 * before and after show whether a temporary file was left.
 */
#include "platform/files/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

using namespace Fernix::Platform;
using Fernix::Platform::Testing::TempFolder;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Makes the kernel fail writes past `bytes` with EFBIG while it lives: a real write fault, no seam.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it lets the
    // write return EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the handler returns, so no write can meet the limit with the
        // default action in force.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int);
};

} // namespace

TEST(Files, WrittenContentReadsBackWhole) {
    const TempFolder folder;
    const std::string texts[] = {"", "Succesfully saved\n", "Zeilen\r\nüñí\0code", std::string(200'000, 'x')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        Files::WriteAllText(folder / "plain.txt", text);
        EXPECT_EQ(Files::ReadAllText(folder / "plain.txt"), text);
        Files::ReplaceDurably(folder / "durable.txt", text);
        EXPECT_EQ(Files::ReadAllText(folder / "durable.txt"), text);
    }
    // Zero bytes and values above 0x7f must survive, so nothing may treat the data as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xff, 0, 0x80};
    Files::WriteAllBytes(folder / "bytes.bin", bytes);
    EXPECT_EQ(Files::ReadAllBytes(folder / "bytes.bin"), bytes);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"bytes.bin", "durable.txt", "plain.txt"}))
        << "no temporary file may be left behind";
}

TEST(Files, ABoundedReadTakesAFileUpToTheBoundAndAMoveRenames) {
    const TempFolder folder;
    Files::WriteAllText(folder / "five", "12345");
    // The bound is inclusive: five bytes pass with a bound of 5, and the failure test below shows
    // that 4 is refused.
    EXPECT_EQ(Files::ReadAllBytes(folder / "five", 5).size(), 5u);
    Files::Move(folder / "five", folder / "moved");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"moved"});
    EXPECT_EQ(Files::ReadAllText(folder / "moved"), "12345");
}

TEST(Files, FoldersExistenceAndDeletion) {
    const TempFolder folder;
    const fs::path nested = folder / "Fernix_Data/inner/deep";
    Files::CreateFolder(nested);
    Files::CreateFolder(nested); // again: nothing to do
    EXPECT_TRUE(Files::FolderExists(nested));
    EXPECT_FALSE(Files::FileExists(nested));

    const fs::path file = nested / "save.data";
    EXPECT_FALSE(Files::FileExists(file));
    Files::WriteAllText(file, "x");
    EXPECT_TRUE(Files::FileExists(file));
    EXPECT_FALSE(Files::FolderExists(file));
    Files::Delete(file);
    EXPECT_FALSE(Files::FileExists(file));
    EXPECT_NO_THROW(Files::Delete(file)) << "deleting a missing file is not an error";
    // Only a missing path is forgiven; Delete refuses a folder and throws.
    EXPECT_THROW(Files::Delete(nested), fs::filesystem_error);
    Files::WriteAllText(file, "x");
    // A file already stands at this path, so unlike the repeated call above this is an error.
    EXPECT_THROW(Files::CreateFolder(file), fs::filesystem_error);
}

TEST(Files, FailuresNameThePathAndTheReason) {
    const TempFolder folder;
    const fs::path missing = folder / "absent/save.data";
    const fs::path five = folder / "five";
    Files::WriteAllText(five, "12345");
    // Even an empty file blocks a move onto it: Move does not overwrite.
    Files::WriteAllText(folder / "taken", "");
    struct Case {
        const char* what;
        std::function<void()> action;
        const char* reason;
    };
    // Each action must throw, and its reason must appear in the message. Reading the five-byte
    // file with a bound of 4, for instance, has to report "File too large" and not return the
    // first four bytes.
    const Case cases[] = {
        {"read", [&] { Files::ReadAllBytes(missing); }, "No such file"},
        {"write", [&] { Files::WriteAllText(missing, "x"); }, "No such file"},
        {"replace", [&] { Files::ReplaceDurably(missing, "x"); }, "No such file"},
        {"read a folder", [&] { Files::ReadAllText(folder.Path()); }, "Is a directory"},
        {"read beyond the bound", [&] { Files::ReadAllBytes(five, 4); }, "File too large"},
        {"move onto a file", [&] { Files::Move(five, folder / "taken"); }, "File exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.action();
            ADD_FAILURE() << "no error raised";
        } catch (const fs::filesystem_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            // The path must also be in the exception itself, not just in the message text.
            EXPECT_FALSE(error.path1().empty());
        }
    }
}

TEST(Files, FailedReplaceKeepsTheOldContentAndLeavesNoTemporaryFile) {
    const TempFolder folder;
    const fs::path target = folder / "save.data";
    struct Case {
        const char* what;
        // Sets up the obstacle after the target has been written with "old".
        std::function<void()> spoil;
        std::function<void()> restore; // before any check: a size limit would swallow test output too
    };
    // An optional lets one lambda start the limit and another end it. With 16 bytes allowed, the
    // 4,096-byte replacement fails partway through.
    std::optional<FileSizeLimit> limit;
    std::vector<Case> cases = {
        {"write fault", [&] { limit.emplace(16); }, [&] { limit.reset(); }},
        {"a folder in the way of the rename",
         [&] {
             // A file cannot be renamed onto a folder, so here the replacement fails at its last
             // step, after the new content has been written.
             fs::remove(target);
             Files::CreateFolder(target);
             Files::WriteAllText(target / "keep", "old");
         },
         [] {}},
    };
    // Without write permission no temporary file can be created in the folder. Read and search
    // rights remain, so Entries can still list it.
    if (geteuid() != 0) // permissions do not stop the superuser
        cases.push_back(
            {"read-only folder",
             [&] { fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec); },
             [&] { fs::permissions(folder.Path(), fs::perms::owner_all); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left a folder at this path, which a plain write could not
        // replace.
        fs::remove_all(target);
        Files::WriteAllText(target, "old");
        c.spoil();
        // Taken after the obstacle is in place, so the later comparison sees only what
        // ReplaceDurably changed.
        const auto before = Entries(folder.Path());
        bool failed = false;
        try {
            Files::ReplaceDurably(target, std::string(4096, 'n'));
        } catch (const fs::filesystem_error&) {
            failed = true;
        }
        c.restore();
        EXPECT_TRUE(failed);
        EXPECT_EQ(Entries(folder.Path()), before) << "the temporary file must be removed";
        // In the folder case the old content lies in "keep" inside the target; otherwise it is the
        // target itself.
        EXPECT_EQ(Files::ReadAllText(Files::FolderExists(target) ? target / "keep" : target), "old");
    }
}
