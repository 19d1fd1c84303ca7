/*
 * Turns the text of a simulated modem's script into a list of calls. The text is cut at
 * semicolons, each item is split into words, and ParseCall reads them from left to right into one
 * call. ParseCall returns the word it could not take, or nothing when all went well. The first
 * such word ends the reading, and the calls read before it are dropped.
 */
#include "dialup/simulated_calls.h"

#include <array>
#include <charconv>
#include <utility>

#include "dialup/keyed_table.h"

namespace dialtally {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = text.find_first_not_of(" \t", at)) != std::string_view::npos) {
        // With no blank after the last word the search gives npos, which the minimum turns into
        // the end of the text. The words are views into that text.
        const size_t end = std::min(text.find_first_of(" \t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<std::chrono::milliseconds> Seconds(std::string_view word) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The number must fill the whole word, so "2s" is refused. The negated comparison also refuses
    // NaN, and the upper bound keeps infinity and overlarge values out of the conversion to an
    // integer. "1.5" gives 1500 ms.
    if (error != std::errc{} || end != word.data() + word.size() || !(seconds >= 0) ||
        seconds > 1e9) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

std::optional<DialError> FailureOf(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, DialError>, 5> kFailures{{
        {"busy", DialError::LineBusy},
        {"noanswer", DialError::NoAnswer},
        {"nocarrier", DialError::NoCarrier},
        {"nodialtone", DialError::NoDialTone},
        {"authfail", DialError::AuthenticationFailure},
    }};
    return ValueFor(kFailures, word);
}

// One call's words; the word not understood, if any.
std::optional<std::string> ParseCall(const std::vector<std::string_view>& words,
                                     SimulatedCall& call) {
    if (words.empty()) {
        return std::string("an empty call");
    }
    // The index of the first word not yet used; a word left over at the end is an error, so "busy
    // 2 3" returns "3".
    size_t next = 1;
    if (const auto failure = FailureOf(words[0])) {
        call.error = *failure;
        call.after = std::chrono::seconds(1);
        if (words.size() > 1) {
            const auto after = Seconds(words[1]);
            if (!after) {
                return std::string(words[1]);
            }
            call.after = *after;
            next = 2;
        }
    } else if (words[0] == "connect") {
        const auto after = words.size() > 1 ? Seconds(words[1]) : std::nullopt;
        if (!after) {
            return std::string(words.size() > 1 ? words[1] : words[0]);
        }
        call.after = *after;
        next = 2;
        // Whatever stands here other than the two option words is taken as the speed. In "connect
        // 3 dorp 60" the speed becomes "dorp", and "60" is the word reported.
        if (next < words.size() && words[next] != "drop" && words[next] != "iface") {
            call.speed = words[next++];
        }
        if (next < words.size() && words[next] == "drop") {
            const auto drop = next + 1 < words.size() ? Seconds(words[next + 1]) : std::nullopt;
            if (!drop) {
                return std::string(words[next]);
            }
            call.dropAfter = *drop;
            next += 2;
        }
        // Read after drop, so the order is fixed: in "connect 3 iface ppp0 drop 60" the word
        // "drop" is left over and reported.
        if (next < words.size() && words[next] == "iface") {
            if (next + 1 >= words.size()) {
                return std::string(words[next]);
            }
            call.interfaceName = words[next + 1];
            next += 2;
        }
    } else {
        return std::string(words[0]);
    }
    if (next < words.size()) {
        return std::string(words[next]);
    }
    return std::nullopt;
}

}  // namespace

std::variant<SimulatedScript, std::string> ParseSimulatedScript(std::string_view script) {
    SimulatedScript parsed;
    size_t start = 0;
    // Equality is let in so that an empty script, or the empty item after a closing semicolon as
    // in "busy;", is read and refused as an empty call. The last item sets start to one past the
    // size, which ends the loop.
    while (start <= script.size()) {
        const size_t end = std::min(script.find(';', start), script.size());
        const std::vector<std::string_view> words = Words(script.substr(start, end - start));
        start = end + 1;
        if (words.size() == 1 && words[0] == "nocredentials") {
            parsed.needsCredentials = false;
            continue;
        }
        SimulatedCall call;
        if (auto unknown = ParseCall(words, call)) {
            return *unknown;
        }
        parsed.calls.push_back(std::move(call));
    }
    // A script of "nocredentials" alone comes here. Dial counts on at least one call, as it takes
    // the size less one as the last index.
    if (parsed.calls.empty()) {
        return std::string("an empty call");
    }
    return parsed;
}

}  // namespace dialtally
