#pragma once
// Reads the words of one input-script line; every complaint names the file, the line, what was
// expected and what was found. Not for use outside this folder.

#include "platform/input/InputScript.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fernix::Platform {

class ScriptLineReader {
public:
    // Everything from '#' on is a comment.
    ScriptLineReader(std::string_view text, const std::string& fileName, int line);

    bool AtEnd() const { return m_next == m_words.size(); }
    // Takes the next word if it is the keyword (any case).
    bool Accept(std::string_view keyword);
    // Takes the next word if it is one of the keywords; returns it in lower case.
    std::optional<std::string> Option(std::initializer_list<std::string_view> keywords);
    // Takes up, down, left or right as a unit vector (y up).
    std::optional<Vector2> Direction();

    double NonNegative(std::string_view expected);
    int Finger();
    // Two coordinates, each pixels ("120") or a percentage of the screen ("50%").
    ScreenPoint Point(std::string_view expectedX = "an x coordinate (pixels or a percentage)");
    KeyCode Key();
    void ExpectEnd();

    // Complains about the next word (or the end of the line).
    [[noreturn]] void Fail(std::string_view expected) const;
    // Complains about the word just taken.
    [[noreturn]] void FailOnLast(std::string_view expected) const;

private:
    std::string_view Word(std::string_view expected);
    std::optional<std::string_view> Peek() const;
    [[noreturn]] void FailWith(std::string_view expected, std::optional<std::string_view> found) const;

    std::vector<std::string_view> m_words;
    std::size_t m_next = 0;
    const std::string& m_fileName;
    int m_line;
};

} // namespace Fernix::Platform
