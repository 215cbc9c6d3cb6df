/*
 * Splits one script line into words up front, then hands them out from left to right through a
 * single cursor, m_next. Optional readers such as Accept leave the cursor alone when the word does
 * not match, so a caller can try alternatives in turn. Required readers take a word first and
 * check it afterwards, so they complain through FailOnLast. Each complaint ends in FailWith, which
 * throws InputScriptError.
 */
#include "platform/input/ScriptLineReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Fernix::Platform {

namespace {

std::string Lower(std::string_view word) {
    std::string lower(word);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Succeeds only when the whole word is a number: "12abc" stops the parser at the 'a', so end falls
// short of the word's end and the result is empty. A value out of range for Number also gives an
// empty result.
template <class Number> std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    // The parser accepts "inf" and "nan" for floating-point types, so they are filtered out here.
    // Callers can then rely on plain comparisons such as value < 0.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

// The words are views into text and the file name is kept by reference, so both must outlive the
// reader.
ScriptLineReader::ScriptLineReader(std::string_view text, const std::string& fileName, int line)
    : m_fileName(fileName), m_line(line) {
    // Without a '#', find returns npos and substr keeps the whole line.
    text = text.substr(0, text.find('#'));
    while (!text.empty()) {
        const auto start = std::ranges::find_if_not(text, IsSpace);
        const auto end = std::find_if(start, text.end(), IsSpace);
        // Trailing spaces leave start and end both at the end of the text; no empty word is
        // stored, and the next step empties the text and ends the loop.
        if (start != end) m_words.emplace_back(start, end);
        text.remove_prefix(static_cast<std::size_t>(end - text.begin()));
    }
}

bool ScriptLineReader::Accept(std::string_view keyword) {
    // Only the script's word is lowered, so keyword itself must be given in lower case or it can
    // never match.
    if (Peek() && Lower(*Peek()) == keyword) return ++m_next, true;
    return false;
}

std::optional<std::string> ScriptLineReader::Option(std::initializer_list<std::string_view> keywords) {
    for (std::string_view keyword : keywords)
        if (Accept(keyword)) return std::string(keyword);
    return std::nullopt;
}

std::optional<Vector2> ScriptLineReader::Direction() {
    static constexpr std::array<std::pair<std::string_view, Vector2>, 4> directions{{
        {"up", Vector2::up},
        {"down", Vector2::down},
        {"left", Vector2::left},
        {"right", Vector2::right},
    }};
    for (const auto& [name, direction] : directions)
        if (Accept(name)) return direction;
    return std::nullopt;
}

double ScriptLineReader::NonNegative(std::string_view expected) {
    const std::string expectedNumber = fmt::format("{} (a number, 0 or more)", expected);
    const std::optional<double> value = ParseNumber<double>(Word(expectedNumber));
    if (!value || *value < 0.0) FailOnLast(expectedNumber);
    return *value;
}

int ScriptLineReader::Finger() {
    const std::string_view expected = "a finger number (0 or more)";
    const std::optional<int> finger = ParseNumber<int>(Word(expected));
    if (!finger || *finger < 0) FailOnLast(expected);
    return *finger;
}

ScreenPoint ScriptLineReader::Point(std::string_view expectedX) {
    ScreenPoint point;
    // Reads one axis into either pixels or fraction and leaves the other as ScreenPoint
    // initialised it. "50%" loses its sign and stores 50 / 100 = 0.5 in fraction, while "120"
    // stores 120 in pixels. The axes are independent, so one point may mix both forms.
    const auto readAxis = [this](std::string_view expected, float& pixels, float& fraction) {
        std::string_view word = Word(expected);
        const bool percent = word.ends_with('%');
        if (percent) word.remove_suffix(1);
        const std::optional<double> value = ParseNumber<double>(word);
        if (!value) FailOnLast(expected);
        (percent ? fraction : pixels) = static_cast<float>(percent ? *value / 100.0 : *value);
    };
    readAxis(expectedX, point.pixels.x, point.fraction.x);
    readAxis("a y coordinate (pixels or a percentage)", point.pixels.y, point.fraction.y);
    return point;
}

KeyCode ScriptLineReader::Key() {
    const std::string_view expected = "a key name such as UpArrow, Escape, Space, A or 1";
    const std::optional<KeyCode> key = KeyCodeFromName(Word(expected));
    // "None" is a real name in the key table, so the lookup succeeds and it has to be refused
    // separately.
    if (!key || *key == KeyCode::None) FailOnLast(expected);
    return *key;
}

void ScriptLineReader::ExpectEnd() {
    if (!AtEnd()) Fail("the end of the line");
}

void ScriptLineReader::Fail(std::string_view expected) const {
    FailWith(expected, Peek());
}

// Needs at least one word to have been taken, because it looks one place behind the cursor.
void ScriptLineReader::FailOnLast(std::string_view expected) const {
    FailWith(expected, m_words[m_next - 1]);
}

std::string_view ScriptLineReader::Word(std::string_view expected) {
    if (AtEnd()) Fail(expected);
    return m_words[m_next++];
}

std::optional<std::string_view> ScriptLineReader::Peek() const {
    if (AtEnd()) return std::nullopt;
    return m_words[m_next];
}

void ScriptLineReader::FailWith(std::string_view expected, std::optional<std::string_view> found) const {
    const std::string got = found ? fmt::format("'{}'", *found) : std::string("the end of the line");
    throw InputScriptError(m_fileName, m_line, fmt::format("expected {}, got {}", expected, got));
}

} // namespace Fernix::Platform
