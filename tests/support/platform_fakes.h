#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clipboard.h"
#include "platform/desktop_profile.h"
#include "platform/modem_status.h"
#include "platform/program_launcher.h"

namespace dialtally::testing {

// A system profile whose keys the test sets ("Intl", "sDate").
class FakeProfile final : public DesktopProfile {
  public:
    std::optional<std::string> ProfileString(std::string_view section,
                                             std::string_view key) override {
        if (onQuery) {
            onQuery();
        }
        const auto found = values.find({std::string(section), std::string(key)});
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    void Set(const std::string& section, const std::string& key, const std::string& value) {
        values[{section, key}] = value;
    }
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::function<void()> onQuery;
};

// Records what it is asked to start and answers with `result`.
class RecordingLauncher final : public ProgramLauncher {
  public:
    struct Call {
        std::string commandLine;
        std::vector<std::string> arguments;
        ShowState show;
    };
    LaunchResult Start(std::string_view commandLine, const std::vector<std::string>& arguments,
                       ShowState show) override {
        calls.push_back({std::string(commandLine), arguments, show});
        return result;
    }
    std::vector<Call> calls;
    LaunchResult result = LaunchResult::Started;
};

// A clipboard that holds a text, something else (a picture) or nothing.
class FakeClipboard final : public Clipboard {
  public:
    std::optional<std::string> Text() override {
        ++reads;
        if (picture) {
            return std::nullopt;
        }
        return text;
    }
    bool Empty() override {
        ++empties;
        if (refuseEmpty) {
            return false;
        }
        text.reset();
        picture = false;
        return true;
    }
    void PutText(std::string value) {
        text = std::move(value);
        picture = false;
    }
    void PutPicture() {
        text.reset();
        picture = true;
    }
    std::optional<std::string> text;
    bool picture = false;
    bool refuseEmpty = false;
    int reads = 0;
    int empties = 0;
};

// A serial port with no modem on it: its lines cannot be read.
class NoModemLines final : public ModemStatusReader {
  public:
    std::optional<uint8_t> ReadModemStatus(const SerialPort&) override { return std::nullopt; }
};

}  // namespace dialtally::testing
