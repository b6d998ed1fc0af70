/*
 * Keeps the news feed as parallel vectors of lines and their kinds, newest first. PostNewsStory
 * word-wraps the story in DialogueLines to 39 columns and adds the date and a blank separator line
 * into NewsWrapLines. InsertNewsLines then puts those lines at the front of the feed, capped at
 * MaxNewsLines. FilterNewsFeed copies the lines the page mode shows into the shown vectors.
 */
#include "fleets/news.h"

#include <algorithm>

#include "fleets/marketevents.h"
#include "world/clock.h"
#include "world/textlines.h"

std::vector<std::string> NewsLines;
std::vector<uint8_t> NewsKinds;
uint16_t NewsLineCount = 0;
// 1 shows every line, 2 only GeneralNewsKind lines, 3 only the others.
uint8_t NewsPageMode = 1;
std::vector<std::string> ShownNewsLines;
std::vector<uint8_t> ShownNewsKinds;
uint16_t ShownNewsLineCount = 0;
IndexedArray<std::string, 1, NewsStoryLineCount> NewsWrapLines;

namespace {

constexpr size_t WrapWidth = 39;     // a wrapped line holds at most 39 characters
constexpr size_t DateColumn = 26;    // the date starts here, in brackets
constexpr size_t StoryTextLimit = 255;

// The wrapped lines of one story; past the tenth they are dropped.
struct WrapOutput {
    int Count = 0;
    void Add(const std::string& line) {
        Count++;
        if (Count <= NewsStoryLineCount) NewsWrapLines[Count] = line.substr(0, NewsLineWidth);
    }
};

// The length of the word that starts at `from` in the text line.
size_t WordLength(const std::string& text, size_t from) {
    size_t end = text.find(' ', from);
    return (end == std::string::npos ? text.size() : end) - from;
}

void AddDate(WrapOutput& out, std::string last) {
    std::string date = "(" + FormatDateHour() + ")";
    // A last line of 12 characters is padded to 26 and the date follows on the same line; a line
    // of 26 or more stays as it is, and the date goes on the next line, indented 26.
    if (last.size() < DateColumn) {
        last.resize(DateColumn, ' ');
        out.Add(last + date);
    } else {
        out.Add(last);
        out.Add(std::string(DateColumn, ' ') + date);
    }
}

}  // namespace

void PostNewsStory(uint8_t kind) {
    NewsWrapLines.Fill(std::string());
    if (DialogueLines[1].empty()) return;
    WrapOutput out;
    std::string cur;
    for (int t = 1; t <= DialogueLineCount && !DialogueLines[t].empty(); t++) {
        const std::string& text = DialogueLines[t];
        for (size_t i = 0; i < text.size(); i++) {
            // At a space, if the space plus the next word would pass 39, the line is flushed and
            // the space dropped: 30 characters plus a 9-letter word gives 40 and wraps. Text runs
            // on across dialogue lines without an added separator.
            if (text[i] == ' ' && 1 + WordLength(text, i + 1) + cur.size() > WrapWidth) {
                out.Add(cur);
                cur.clear();
            } else if (cur.size() < StoryTextLimit) {
                cur += text[i];
            }
        }
        // Testing t == DialogueLineCount first keeps the read of t + 1 inside the array.
        if (t == DialogueLineCount || DialogueLines[t + 1].empty()) {
            AddDate(out, cur);
            out.Add(std::string());
            break;
        }
    }
    InsertNewsLines(static_cast<uint8_t>(std::min(out.Count, NewsStoryLineCount)), kind);
}

void InsertNewsLines(uint8_t count, uint8_t kind) {
    NewsLines.resize(std::min<size_t>(NewsLineCount, NewsLines.size()));
    NewsKinds.resize(NewsLines.size(), GeneralNewsKind);
    // Inserting from the last line back to the first leaves the story in reading order at the top;
    // whenever the feed exceeds MaxNewsLines, the oldest line is dropped.
    for (int e = std::min<int>(count, NewsStoryLineCount); e >= 1; e--) {
        NewsLines.insert(NewsLines.begin(), NewsWrapLines[e].substr(0, NewsLineWidth));
        NewsKinds.insert(NewsKinds.begin(), kind);
        if (NewsLines.size() > MaxNewsLines) {
            NewsLines.pop_back();
            NewsKinds.pop_back();
        }
    }
    NewsLineCount = static_cast<uint16_t>(NewsLines.size());
}

void FilterNewsFeed() {
    ShownNewsLines.clear();
    ShownNewsKinds.clear();
    bool gap = false;
    size_t count = std::min<size_t>({NewsLineCount, NewsLines.size(), NewsKinds.size()});
    for (size_t i = 0; i < count; i++) {
        if (NewsLines[i].empty()) {
            // Blank lines collapse into one gap, which is shown only between two shown lines,
            // never at the top, so stories hidden by the mode leave no doubled blanks.
            gap = gap || !ShownNewsLines.empty();
            continue;
        }
        bool general = NewsKinds[i] == GeneralNewsKind;
        if (!(NewsPageMode == 1 || (NewsPageMode == 2 && general) || (NewsPageMode == 3 && !general))) continue;
        if (gap) {
            ShownNewsLines.emplace_back();
            ShownNewsKinds.push_back(GeneralNewsKind);
            gap = false;
        }
        ShownNewsLines.push_back(NewsLines[i]);
        ShownNewsKinds.push_back(NewsKinds[i]);
    }
    ShownNewsLineCount = static_cast<uint16_t>(ShownNewsLines.size());
}

void ResetNewsFeed() {
    NewsLines.clear();
    NewsKinds.clear();
    NewsLineCount = 0;
    ResetMarketEvents();
}

void UpdateNewsAndMarketEvents() { StepMarketEvents(); }
