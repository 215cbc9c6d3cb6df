// The game's command line, run as a player runs it: every bad argument or file is one line on
// standard error naming it and what was expected, with exit status 2; --help prints the usage.

#include "../platform/files/TempFolder.h"

#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

using Fernix::Platform::Files;

namespace {

// What one run of the game left behind; -1 stands for a run without a normal exit, and no case
// expects it.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Makes one shell word of any argument. Inside single quotes only the apostrophe is special, so
// each one closes the quotes, adds an escaped apostrophe and opens them again: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the game through the shell with the display variables removed, so the answers do not depend
// on the desktop the tests run on. Both streams go to files in `folder`, which the next run
// overwrites; the outcome therefore holds their text, not their paths.
Outcome RunGame(const std::vector<std::string>& arguments, const Fernix::Platform::Testing::TempFolder& folder) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Quoted(FERNIX_GAME);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    command += " >" + Quoted((folder / "out").string()) + " 2>" + Quoted((folder / "err").string());
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, not the exit code, so the code has to be unpacked, and only
    // after a normal exit.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Files::ReadAllText(folder / "out"),
            Files::ReadAllText(folder / "err")};
}

// Counts line ends, so a message without a closing newline counts as 0 lines and fails the check
// for exactly one.
long LineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// One command line and its expected answer; `what` only labels the case in a failure message.
struct Case {
    const char* what;
    std::vector<std::string> arguments;
    int status;
    const char* says; // on standard error for status 2, on standard output otherwise
};

} // namespace

TEST(CommandLineTest, EachArgumentGetsItsAnswerAndItsExitStatus) {
    const Fernix::Platform::Testing::TempFolder folder;
    const std::string data = (folder / "data").string();
    const std::string scriptFolder = (folder / "scripts").string();
    // This folder exists but stays empty, while "/none" under it is never created: the two content
    // cases must get different messages.
    const std::string notContent = (folder / "empty").string();
    Files::CreateFolder(scriptFolder);
    Files::CreateFolder(notContent);
    // A valid script that waits and then simply ends, without a quit, so it cannot serve as the
    // end that a screenshot needs.
    const std::string waits = (folder / "waits.txt").string();
    Files::WriteAllText(waits, "wait 1\n");
    const Case cases[] = {
        {"--help", {"--help"}, 0, "Usage: skatepark"},
        {"-h among others", {"--headless", "-h"}, 0, "--screenshot FILE"},
        {"an unknown option", {"--fly"}, 2, "Unknown option '--fly'"},
        {"a bare word", {"fly"}, 2, "Unexpected argument 'fly'"},
        {"frames that are no number", {"--frames", "many"}, 2, "--frames needs a non-negative number, not 'many'"},
        {"a folder as the script", {"--script", scriptFolder}, 2, "is a folder, not a script file"},
        {"a missing script", {"--script", scriptFolder + "/none.txt"}, 2, "cannot be opened"},
        {"a content folder without content", {"--content", notContent}, 2, "is not a content folder"},
        {"a missing content folder", {"--content", notContent + "/none"}, 2, "is not a folder"},
        {"an unknown language", {"--language", "Klingon"}, 2, "Unknown language 'Klingon'"},
        {"a screenshot without an end", {"--screenshot", (folder / "shot.png").string()}, 2,
         "--screenshot needs an end"},
        {"a screenshot whose script never quits", {"--screenshot", (folder / "shot.png").string(), "--script", waits},
         2, "--screenshot needs an end"},
        {"a screenshot headless", {"--headless", "--frames", "1", "--screenshot", "x.png"}, 2, "needs the window"},
        {"a language in small letters", {"--headless", "--frames", "2", "--data-dir", data, "--language", "german"},
         0, "Succesfully saved data to: "},
        {"a language in capitals", {"--headless", "--frames", "2", "--data-dir", data, "--language", "FRENCH"}, 0,
         "Succesfully saved data to: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = RunGame(c.arguments, folder);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // A refusal must leave standard output empty and an accepted run must leave standard error
        // empty, so a message on the wrong stream fails even when its text is right.
        if (c.status == 2) {
            EXPECT_EQ(LineCount(outcome.err), 1) << outcome.err;
            EXPECT_TRUE(outcome.err.starts_with("skatepark: ")) << outcome.err;
            EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
            EXPECT_EQ(outcome.out, "");
        } else {
            EXPECT_NE(outcome.out.find(c.says), std::string::npos) << outcome.out;
            EXPECT_EQ(outcome.err, "");
        }
    }
}
