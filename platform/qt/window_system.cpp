#include "platform/qt/window_system.h"

#include <QLibraryInfo>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/qt/display_presence.h"

namespace dialtally {

namespace {

bool Named(const EnvironmentLookup& environment, const char* variable) {
    const std::optional<std::string> value = environment(variable);
    return value && !value->empty();
}

bool UserChosePlatform(const std::optional<std::string>& platformOption,
                       const EnvironmentLookup& environment) {
    return platformOption.has_value() || Named(environment, "QT_QPA_PLATFORM");
}

// Each entry of a ':'-separated list, as Qt splits its plugin paths.
std::vector<std::filesystem::path> Entries(std::string_view list) {
    std::vector<std::filesystem::path> entries;
    while (!list.empty()) {
        const size_t end = list.find(':');
        if (end != 0) {
            entries.emplace_back(std::string(list.substr(0, end)));
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return entries;
}

// Where Qt looks for its platform plugins: "platforms" of each plugin directory (its own and
// QT_PLUGIN_PATH's), and QT_QPA_PLATFORM_PLUGIN_PATH's directories themselves.
std::vector<std::filesystem::path> PlatformPluginDirectories(const EnvironmentLookup& environment) {
    std::vector<std::filesystem::path> directories =
        Entries(environment("QT_QPA_PLATFORM_PLUGIN_PATH").value_or(""));
    std::vector<std::filesystem::path> pluginDirectories{
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()};
    for (std::filesystem::path& entry : Entries(environment("QT_PLUGIN_PATH").value_or(""))) {
        pluginDirectories.push_back(std::move(entry));
    }
    for (const std::filesystem::path& directory : pluginDirectories) {
        directories.push_back(directory / "platforms");
    }
    return directories;
}

}  // namespace

std::optional<std::string> PlatformForPlacedWindows(
    const std::optional<std::string>& platformOption, const EnvironmentLookup& environment) {
    if (UserChosePlatform(platformOption, environment) || !Named(environment, "DISPLAY")) {
        return std::nullopt;
    }
    return "xcb;wayland";
}

std::optional<std::string> MissingWaylandPlatform(std::string_view program,
                                                  const std::optional<std::string>& platformOption,
                                                  const EnvironmentLookup& environment,
                                                  bool waylandInstalled) {
    if (waylandInstalled || UserChosePlatform(platformOption, environment) ||
        Named(environment, "DISPLAY") || !Named(environment, "WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return std::string(program) +
           ": this Wayland session names no X server (DISPLAY), and Qt's Wayland platform is "
           "not installed (Debian's package qt6-wayland)\n";
}

std::optional<std::string> WhyNoWindowSystem(std::string_view program,
                                             const std::optional<std::string>& platformOption) {
    if (LacksDisplay(platformOption)) {
        return NoDisplayMessage(program);
    }
    const EnvironmentLookup environment = ProcessEnvironment();
    return MissingWaylandPlatform(program, platformOption, environment,
                                  QtWaylandInstalled(environment));
}

bool QtWaylandInstalled(const EnvironmentLookup& environment) {
    for (const std::filesystem::path& directory : PlatformPluginDirectories(environment)) {
        std::error_code error;
        for (std::filesystem::directory_iterator entry(directory, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            if (entry->path().filename().string().starts_with("libqwayland")) {
                return true;
            }
        }
    }
    return false;
}

QtCommandLine::QtCommandLine(int argc, char** argv, const std::optional<std::string>& platform)
    : platform_(platform.value_or("")) {
    words_.push_back(argv[0]);
    if (platform) {
        words_.push_back(platformOption_.data());
        words_.push_back(platform_.data());
    }
    words_.insert(words_.end(), argv + 1, argv + argc);
    count_ = static_cast<int>(words_.size());
    words_.push_back(nullptr);
}

void ReportWindowSystem(const QString& platformName, Diagnostics& diagnostics) {
    if (diagnostics.Enabled(DiagnosticTopic::Display)) {
        diagnostics.Write(DiagnosticTopic::Display, "window system: " + platformName.toStdString());
    }
    if (platformName.startsWith(QLatin1String("wayland"))) {
        std::fprintf(stderr, "dialtally: %.*s\n", static_cast<int>(kNativeWaylandNotice.size()),
                     kNativeWaylandNotice.data());
        diagnostics.Write(DiagnosticTopic::Display, kNativeWaylandNotice);
    }
}

}  // namespace dialtally
