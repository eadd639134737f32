/*
 * Turns rich text, or plain 8-bit text, into the content of a text document. LoadRtf picks the
 * path by the opening bytes; the reader then makes one pass over them, with a stack of group
 * states whose top decides both the format and where characters go. Characters gather in a pending
 * run that is inserted with the state in force when it was read, so the run has to be flushed
 * before formatting changes or a state is popped. Font and colour tables are filled in the same
 * pass and looked up as runs are inserted, so they have to precede the text that uses them.
 */
#include "platform/rtfreader.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Twelve points, the size text has until \fs sets another, and again after \plain.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;  // 1638 points, the largest size word processors offer
constexpr int kMaxWordLength = 32;
// Ten times this plus a digit still fits long long, and the limit itself, negated or not, fits the
// int that ControlWord takes.
constexpr long long kParameterLimit = 1'000'000'000;
// Deeper groups are counted but share the state of the deepest one kept, so that hostile
// nesting costs no memory.
constexpr std::size_t kMaxGroupDepth = 256;

// Code page 1252 from 0x80 to 0x9F; the rest of it agrees with Latin-1. The unassigned
// positions map to themselves, as Windows maps them.
constexpr char16_t kCp1252From80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar FromCp1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? QChar(kCp1252From80[byte - 0x80]) : QChar(byte);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Destinations whose text is not part of the document although they lack the \* mark.
bool IsSkippedDestination(std::string_view word) {
    // Nested groups inherit the destination, so one such word silences everything inside its
    // group. A field's instruction is listed but not its result, whose text is therefore read.
    static constexpr std::string_view kSkipped[] = {"author",       "bkmkend",
                                                    "bkmkstart",    "colorschememapping",
                                                    "company",      "datastore",
                                                    "falt",         "filetbl",
                                                    "fldinst",      "footer",
                                                    "footerf",      "footerl",
                                                    "footerr",      "footnote",
                                                    "generator",    "header",
                                                    "headerf",      "headerl",
                                                    "headerr",      "info",
                                                    "latentstyles", "listoverridetable",
                                                    "listtable",    "object",
                                                    "operator",     "panose",
                                                    "pict",         "revtbl",
                                                    "rsidtbl",      "stylesheet",
                                                    "themedata",    "title",
                                                    "xmlnstbl"};
    return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Characters that control words stand for.
char16_t SpecialCharacter(std::string_view word) {
    static constexpr std::pair<std::string_view, char16_t> kSpecial[] = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"tab", u'\t'},        {"line", 0x2028}};
    for (const auto& [name, character] : kSpecial)
        if (name == word) return character;
    return 0;
}

enum class Destination { Text, FontTable, ColorTable, Skipped };

// Character formatting and reading state that a group saves and restores.
struct GroupState {
    // Tables and skipped parts are groups too, so leaving one restores the destination of the
    // group around it.
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = kDefaultHalfPoints;
    int color = -1;           // colour table index; -1 leaves the text's own colour
    int font = -1;            // font table index; -1 is the default font
    int unicodeFallback = 1;  // characters after each \u that stand in for it
};

class RtfReader {
public:
    // The reader keeps pointers into the byte array, which has to outlive it unchanged.
    RtfReader(QTextDocument& document, const QByteArray& rtf)
        : cursor_(&document), next_(rtf.constData()), end_(rtf.constData() + rtf.size()) {}

    // One edit block: the document's layout (a rich-text box's, say) follows once at the end
    // instead of after every run of text, which would cost the square of the length.
    void Read() {
        cursor_.beginEditBlock();
        while (next_ < end_ && !ended_) {
            const char c = *next_++;
            switch (c) {
                case '{':
                    OpenGroup();
                    break;
                case '}':
                    CloseGroup();
                    break;
                case '\\':
                    ReadControl();
                    break;
                case '\r':
                case '\n':
                    break;
                default:
                    if (!SkipFallback()) AddCharacter(FromCp1252(static_cast<unsigned char>(c)));
            }
        }
        // Input cut off inside a group can leave a run pending here; after a regular end
        // CloseGroup has already inserted it.
        Flush();
        cursor_.endEditBlock();
    }

private:
    GroupState& State() { return groups_.back(); }

    void OpenGroup() {
        Flush();
        fallbackToSkip_ = 0;
        if (groups_.size() >= kMaxGroupDepth) {
            // With 256 states kept, the 257th and 258th nested opening braces raise this to 2, and
            // the next two closing braces only bring it back to 0.
            ++groupsBeyondDepth_;
        } else {
            // The copy lets the inner group inherit formatting and destination, and popping it
            // undoes what the group changed.
            groups_.push_back(groups_.empty() ? GroupState{} : groups_.back());
        }
    }

    void CloseGroup() {
        Flush();
        fallbackToSkip_ = 0;
        if (groupsBeyondDepth_ > 0) {
            --groupsBeyondDepth_;
            return;
        }
        if (groups_.empty()) {
            ended_ = true;
            return;
        }
        // The last font name may lack its semicolon, so it is stored before the group's state
        // goes.
        if (State().destination == Destination::FontTable) CommitFont();
        groups_.pop_back();
        ended_ = groups_.empty();  // the outer group closes the document
    }

    void ReadControl() {
        if (next_ == end_) return;
        if (!IsAsciiLetter(*next_)) {
            ControlSymbol(*next_++);
            return;
        }
        const char* wordStart = next_;
        while (next_ < end_ && IsAsciiLetter(*next_)) ++next_;
        const std::string_view word(wordStart, static_cast<std::size_t>(next_ - wordStart));

        bool hasParameter = false;
        long long parameter = 0;
        // A hyphen belongs to the control word only when a digit follows; otherwise it stays in
        // the input as text.
        const bool negative = next_ + 1 < end_ && *next_ == '-' && IsDigit(next_[1]);
        if (negative) ++next_;
        while (next_ < end_ && IsDigit(*next_)) {
            hasParameter = true;
            parameter = std::min(parameter * 10 + (*next_++ - '0'), kParameterLimit);
        }
        // One space ends the control word and is part of it; a second one is text.
        if (next_ < end_ && *next_ == ' ') ++next_;
        // An overlong word has been consumed along with its parameter, so dropping it here leaves
        // the reader at the next token.
        if (word.size() > kMaxWordLength) return;
        ControlWord(word, hasParameter, static_cast<int>(negative ? -parameter : parameter));
    }

    void ControlSymbol(char symbol) {
        if (symbol == '*') {
            // Silences this group and those nested in it, unless a table word after the mark sets
            // the destination again.
            if (!groups_.empty()) State().destination = Destination::Skipped;
            return;
        }
        if (symbol == '\'') {
            const int high = next_ < end_ ? HexDigit(*next_) : -1;
            const int low = next_ + 1 < end_ ? HexDigit(next_[1]) : -1;
            // Only the backslash and the apostrophe have been consumed, so what follows is read as
            // ordinary input.
            if (high < 0 || low < 0) return;
            next_ += 2;
            if (!SkipFallback())
                AddCharacter(FromCp1252(static_cast<unsigned char>(high * 16 + low)));
            return;
        }
        if (SkipFallback()) return;
        switch (symbol) {
            case '\\':
            case '{':
            case '}':
                AddCharacter(QLatin1Char(symbol));
                break;
            case '~':
                AddCharacter(QChar(0x00A0));
                break;
            case '_':
                AddCharacter(QChar(0x2011));
                break;
            case '\r':
            case '\n':
                // A backslash before a line end acts as \par; of a CR LF pair, Read then drops the
                // LF.
                EndParagraph();
                break;
            default:  // optional hyphen, index marks and unknown symbols show nothing
                break;
        }
    }

    void ControlWord(std::string_view word, bool hasParameter, int parameter) {
        // The run so far takes the format in force before this word, whatever the word turns out
        // to be.
        Flush();
        fallbackToSkip_ = 0;
        if (groups_.empty()) return;
        GroupState& state = State();
        // \b and \b1 switch bold on, \b0 switches it off.
        const bool on = !hasParameter || parameter != 0;

        if (const char16_t special = SpecialCharacter(word)) {
            AddCharacter(QChar(special));
        } else if (word == "par") {
            EndParagraph();
        } else if (word == "b") {
            state.bold = on;
        } else if (word == "i") {
            state.italic = on;
        } else if (word == "ul") {
            state.underline = on;
        } else if (word == "ulnone") {
            state.underline = false;
        } else if (word == "fs") {
            // A zero, negative or missing size leaves the current one in place; \fs28 means 14
            // points.
            if (parameter > 0) state.halfPoints = std::min(parameter, kMaxHalfPoints);
        } else if (word == "cf") {
            state.color = hasParameter ? parameter : 0;
        } else if (word == "f") {
            if (state.destination == Destination::FontTable) {
                // Stores a name still pending under the previous number before the number changes.
                CommitFont();
                fontEntry_ = parameter;
            } else {
                state.font = parameter;
            }
        } else if (word == "plain") {
            // Only the formatting goes back to its defaults; destination and unicodeFallback
            // govern reading and stay.
            const GroupState plain;
            state.bold = plain.bold;
            state.italic = plain.italic;
            state.underline = plain.underline;
            state.halfPoints = plain.halfPoints;
            state.color = plain.color;
            state.font = plain.font;
        } else if (word == "deff") {
            defaultFont_ = parameter;
        } else if (word == "uc") {
            if (parameter >= 0) state.unicodeFallback = parameter;
        } else if (word == "u") {
            AddUnicode(parameter);
        } else if (word == "bin") {
            // Binary data of the given length follows; it may hold any byte, braces included.
            if (parameter > 0) next_ += std::min<std::ptrdiff_t>(parameter, end_ - next_);
        } else if (word == "fonttbl") {
            state.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            state.destination = Destination::ColorTable;
            colorGiven_ = false;
        } else if (word == "red" || word == "green" || word == "blue") {
            const int component = std::clamp(parameter, 0, 255);
            (word == "red" ? red_ : word == "green" ? green_ : blue_) = component;
            colorGiven_ = true;
        } else if (IsSkippedDestination(word)) {
            state.destination = Destination::Skipped;
        }
    }

    // \u takes a signed 16-bit value; the characters that follow stand in for it.
    void AddUnicode(int value) {
        if (value < 0) value += 0x10000;
        // 0xFFFC is the object replacement character, which marks embedded objects in a text
        // document, so as text it becomes the ordinary replacement character, as do values out of
        // range. Zero adds nothing.
        if (value > 0 && value <= 0xFFFF && value != 0xFFFC) {
            AddCharacter(QChar(static_cast<char16_t>(value)));
        } else if (value != 0) {
            AddCharacter(QChar::ReplacementCharacter);
        }
        fallbackToSkip_ = State().unicodeFallback;
    }

    // True when this character is one of the stand-ins after a \u, and is dropped.
    bool SkipFallback() {
        if (fallbackToSkip_ == 0) return false;
        --fallbackToSkip_;
        return true;
    }

    void AddCharacter(QChar c) {
        if (groups_.empty()) return;
        switch (State().destination) {
            case Destination::Text:
                // Control characters other than tab are dropped; a line feed let through would
                // make insertText start a new block.
                if (c.unicode() >= 0x20 || c == u'\t') text_.append(c);
                break;
            case Destination::FontTable:
                if (c == u';') {
                    CommitFont();
                } else {
                    fontName_.append(c);
                }
                break;
            case Destination::ColorTable:
                if (c == u';') CommitColor();
                break;
            case Destination::Skipped:
                break;
        }
    }

    void EndParagraph() {
        if (groups_.empty() || State().destination != Destination::Text) return;
        // ControlSymbol comes here without flushing, and the run has to land in the paragraph that
        // is being ended.
        Flush();
        cursor_.insertBlock();
    }

    void CommitFont() {
        const QString name = fontName_.trimmed();
        fontName_.clear();
        // After a semicolon the closing brace calls this again with no name, which must not erase
        // the stored entry.
        if (!name.isEmpty()) fonts_[fontEntry_] = name;
    }

    // An entry with no colour given is the "automatic" colour: the text's own.
    void CommitColor() {
        // In {\colortbl;\red255\green0\blue0;} the first semicolon stores an empty entry 0 and the
        // second stores red as entry 1, so \cf1 gives red and \cf0 the text's own colour.
        colors_.push_back(colorGiven_ ? std::optional<QColor>(QColor(red_, green_, blue_))
                                      : std::nullopt);
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
    }

    // Text is inserted in runs; every change of state flushes the run first.
    void Flush() {
        if (text_.isEmpty()) return;
        // Text is collected only while a group is open and flushed before the pop, so
        // CurrentFormat has a state to read.
        cursor_.insertText(text_, CurrentFormat());
        text_.clear();
    }

    QTextCharFormat CurrentFormat() {
        const GroupState& state = State();
        QTextCharFormat format;
        format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(state.italic);
        format.setFontUnderline(state.underline);
        format.setFontPointSize(state.halfPoints / 2.0);
        auto font = fonts_.find(state.font);
        // A number missing from the table falls back to the \deff font; if that is missing too, no
        // family is set.
        if (font == fonts_.end()) font = fonts_.find(defaultFont_);
        if (font != fonts_.end()) format.setFontFamilies({font->second});
        if (state.color >= 0 && static_cast<std::size_t>(state.color) < colors_.size() &&
            colors_[static_cast<std::size_t>(state.color)]) {
            format.setForeground(*colors_[static_cast<std::size_t>(state.color)]);
        }
        return format;
    }

    QTextCursor cursor_;
    const char* next_;
    const char* const end_;
    bool ended_ = false;

    // Empty before the first opening brace and after the last closing one; State needs at least
    // one entry.
    std::vector<GroupState> groups_;
    std::size_t groupsBeyondDepth_ = 0;
    int fallbackToSkip_ = 0;
    QString text_;

    std::map<int, QString> fonts_;
    int fontEntry_ = 0;
    int defaultFont_ = 0;
    QString fontName_;

    std::vector<std::optional<QColor>> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorGiven_ = false;
};

// Line ends of any convention become paragraph ends.
QString PlainTextFromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // CR LF becomes a single line feed, as does a lone CR, so a pair does not produce an empty
        // paragraph.
        if (byte == '\r') {
            text.append(u'\n');
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (byte >= 0x20 || byte == '\n' || byte == '\t') {
            text.append(FromCp1252(byte));
        }
    }
    return text;
}

}  // namespace

void LoadRtf(QTextDocument& document, const QByteArray& rtf) {
    // A load is not an edit: it leaves nothing to undo.
    const bool undoRedo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    if (rtf.startsWith("{\\rtf")) {
        RtfReader(document, rtf).Read();
    } else {
        QTextCursor(&document).insertText(PlainTextFromCp1252(rtf));
    }
    document.setUndoRedoEnabled(undoRedo);
}
