#include "log/log_parser.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace dialtally {

namespace {

constexpr uint32_t kItemSets = 256;

// Item sets above 255 write what their low bits and the call count write.
uint32_t Normal(uint32_t itemSet) {
    return itemSet < kItemSets ? itemSet : (itemSet & 0x7F) | log_item::kCallCount;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

std::string_view AfterFirstLine(std::string_view text) {
    const size_t end = text.find('\n');
    return end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The values of a record of that style, kind and item set, when `body` (the record after its
// heading, without its last line end) is exactly such a record.
std::optional<LogRecordValues> Match(const RecordLayout& layout, RecordKind kind, uint32_t items,
                                     std::string_view body, DateOrder order) {
    LogRecordValues values;
    values.kind = kind;
    for (const FieldPlace& place : layout.fields) {
        if (!HasField(items, place.field)) {
            continue;
        }
        if (!body.starts_with(place.before)) {
            return std::nullopt;
        }
        body.remove_prefix(place.before.size());
        const std::optional<size_t> taken = DecodeField(place, body, order, values);
        if (!taken) {
            return std::nullopt;
        }
        body.remove_prefix(*taken);
    }
    if (!body.empty()) {
        return std::nullopt;
    }
    return values;
}

// A name that begins the way another field of the style begins: a record read with an item
// set that swallowed damaged fields into its name.
bool NameLooksLikeFields(const RecordLayout& layout, const std::string& name, DateOrder order) {
    if (!name.empty() && (name[0] == ' ' || name[0] == '-' || (name[0] >= '0' && name[0] <= '9'))) {
        return true;
    }
    return std::any_of(layout.fields.begin(), layout.fields.end(), [&](const FieldPlace& place) {
        if (place.field == LogField::Name || place.field == LogField::LineBreak) {
            return false;
        }
        LogRecordValues scratch;
        const std::optional<size_t> taken = DecodeField(place, name, order, scratch);
        return taken.has_value() && *taken > 0;
    });
}

// Every item set, nearest to `from` first.
std::vector<uint32_t> NearestItemSets(uint32_t from) {
    std::vector<uint32_t> sets(kItemSets);
    std::iota(sets.begin(), sets.end(), 0U);
    std::stable_sort(sets.begin(), sets.end(), [from](uint32_t a, uint32_t b) {
        const int da = std::popcount(a ^ from), db = std::popcount(b ^ from);
        if (da != db) {
            return da < db;
        }
        return std::popcount(a) > std::popcount(b);
    });
    return sets;
}

class Reader {
  public:
    Reader(std::string_view text, const LogReadHints& hints, const LogParseState& from)
        : text_(text), hints_(hints), state_(from), base_(from.offset) {}

    ParsedLog Run() {
        ParsedLog out;
        // The start of the last record and of the one before it: how the last line is read
        // can change what the record before it takes (the third line of a three-line entry).
        LogParseState last = state_, beforeLast = state_;
        while (pos_ < text_.size()) {
            const LogParseState start = Here();
            const size_t startPos = pos_;
            const std::string_view line = TakeLine();
            if (IsBlank(line)) {
                continue;
            }
            beforeLast = last;
            last = start;
            if (!ReadRecordAt(line, start.line, out)) {
                out.unreadable.push_back(
                    {start.line, std::string(text_.substr(startPos, pos_ - startPos))});
                TrimLineEnd(out.unreadable.back().text);
            }
        }
        out.resume = beforeLast;
        return out;
    }

  private:
    LogParseState Here() const {
        LogParseState here = state_;
        here.offset = base_ + pos_;
        return here;
    }

    // The next line without its line end ("\n", or "\r\n").
    std::string_view TakeLine() {
        const size_t end = std::min(text_.find('\n', pos_), text_.size());
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end < text_.size() ? end + 1 : end;
        ++state_.line;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        return line;
    }

    std::string_view PeekLine() const {
        std::string_view line = FirstLine(text_.substr(pos_));
        return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    }

    static void TrimLineEnd(std::string& text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
    }

    // A record starting with `line`, with the lines that belong to it taken; false when there
    // is none to read there.
    bool ReadRecordAt(std::string_view line, int lineNumber, ParsedLog& out) {
        for (int s = 0; s < kLogStyleCount; ++s) {
            const auto style = static_cast<LogStyle>(s);
            const RecordLayout& layout = LayoutOf(style);
            for (const RecordKind kind : {RecordKind::Session, RecordKind::Reset}) {
                const std::string_view heading = layout.Heading(kind);
                std::string record;
                if (style == LogStyle::ThreeLines) {
                    if (line != FirstLine(heading) || pos_ >= text_.size() ||
                        !PeekLine().starts_with(AfterFirstLine(heading))) {
                        continue;
                    }
                    record = TakeThreeLineEntry(line);
                } else if (line.starts_with(heading)) {
                    record = line;
                } else {
                    continue;
                }
                std::optional<LogEntry> entry =
                    Read(style, kind, std::string_view(record).substr(heading.size()));
                if (!entry) {
                    return false;
                }
                entry->line = lineNumber;
                out.entries.push_back(std::move(*entry));
                return true;
            }
        }
        return false;
    }

    // The dash line, the heading line and, when the next line is one, the third line.
    std::string TakeThreeLineEntry(std::string_view dashes) {
        std::string record(dashes);
        record += '\n';
        record += TakeLine();
        const std::string_view next = PeekLine();
        if (pos_ < text_.size() && IsThirdLine(next)) {
            record += '\n';
            record += TakeLine();
        }
        return record;
    }

    // The indent, then nothing or the start of one of the fields of the third line.
    static bool IsThirdLine(std::string_view line) {
        const auto fields = LayoutOf(LogStyle::ThreeLines).fields;
        const auto lineBreak = std::find_if(fields.begin(), fields.end(), [](const FieldPlace& p) {
            return p.field == LogField::LineBreak;
        });
        const std::string_view indent = AfterFirstLine(lineBreak->before);
        if (!line.starts_with(indent)) {
            return false;
        }
        line.remove_prefix(indent.size());
        return line.empty() ||
               std::any_of(lineBreak + 1, fields.end(),
                           [line](const FieldPlace& p) { return line.starts_with(p.before); });
    }

    std::optional<LogEntry> Read(LogStyle style, RecordKind kind, std::string_view body) {
        std::optional<uint32_t>& last = state_.lastItems[static_cast<int>(style)];
        const uint32_t hinted = Normal(hints_.itemSet);
        const RecordLayout& layout = LayoutOf(style);
        const auto tryItems = [&](uint32_t items) -> std::optional<LogEntry> {
            std::optional<LogRecordValues> values =
                Match(layout, kind, items, body, hints_.dateOrder);
            if (!values || (items != hinted && HasField(items, LogField::Name) &&
                            NameLooksLikeFields(layout, values->setupName, hints_.dateOrder))) {
                return std::nullopt;
            }
            last = items;
            return LogEntry{std::move(*values), style, items, 0};
        };
        if (auto entry = tryItems(hinted)) {
            return entry;
        }
        if (last && *last != hinted) {
            if (auto entry = tryItems(*last)) {
                return entry;
            }
        }
        for (const uint32_t items : NearestItemSets(last.value_or(hinted))) {
            if (items == hinted || items == last) {
                continue;
            }
            if (auto entry = tryItems(items)) {
                return entry;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    const LogReadHints& hints_;
    LogParseState state_;
    uint64_t base_;
    size_t pos_ = 0;
};

}  // namespace

LogReadHints MakeReadHints(uint32_t logOpt, const DateStyle& date) {
    return {logOpt, OrderOf(ChooseDateForm(date.picture))};
}

ParsedLog ParseLog(std::string_view text, const LogReadHints& hints, const LogParseState& from) {
    return Reader(text, hints, from).Run();
}

}  // namespace dialtally
