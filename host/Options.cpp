/*
 * Turns the command line into an Options value or an exit status, and leaves the exiting to the
 * caller. CLI11 first fills flags and plain strings; sizes, the app and the folders are worked out
 * from those strings once parsing has succeeded. Folders come out absolute, with defaults taken
 * from the environment or from where the executable lies.
 */
#include "host/Options.h"

#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace vortland {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

// Reads "1136x640" as a size. A bad side becomes 0, below the smallest one allowed, so a single
// test at the end rejects either.
std::optional<Size> parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        // The number must use up its text: "640px" stops at the p and fails. Empty or overflowing
        // text leaves pixels at 0, which the range check refuses.
        const bool whole = std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end();
        return whole && pixels >= kSmallestSide && pixels <= kLargestSide ? static_cast<float>(pixels) : 0;
    };
    // The first x splits the text, so "800x600x2" leaves "600x2" for the height and is refused.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const Size size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME. With HOME=/home/me the result is
    // /home/me/.local/share/vortland.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "vortland";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vortland";
}

} // namespace

fs::path programFolder() {
    std::error_code unreadable;
    // Follows the link to the running executable, so the working folder doesn't matter. If it
    // can't be read, the result is an empty path.
    return fs::read_symlink("/proc/self/exe", unreadable).parent_path();
}

std::variant<Options, int> parseCommandLine(int count, const char* const* arguments) {
    // Serves both as the list of accepted names and as the lookup, so apps.at(app) below finds any
    // name that passed the check.
    const std::map<std::string, App> apps{{"game", App::game}, {"icecream", App::icecream}, {"scenes", App::scenes}};
    Options options;
    std::string app = "game";
    std::string size;
    std::string dataFolder;
    std::string package;

    CLI::App parser("Vortland: a tower-defence game and an under-sea ice-cream maker.", "vortland");
    parser.add_option("--app", app, "The game, the ice-cream maker, or the list of its scenes")
        ->check(CLI::IsMember(apps))
        ->option_text("game|icecream|scenes");
    parser.add_option("--size", size, "The window's size in pixels")->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen; F11 switches");
    parser.add_option("--data-dir", dataFolder, "Where progress and pictures are saved")->option_text("DIR");
    parser.add_option("--content", package, "The baked content package")->option_text("DIR");
    parser.add_option("--more-games-url", options.moreGamesUrl, "The page of the more-games buttons")
        ->option_text("URL");
    parser.add_option("--privacy-url", options.privacyUrl, "The page of the privacy button")->option_text("URL");
    const CLI::Option* noJava = parser.add_flag("--no-java")->description("Run without the Java side");
    parser.set_version_flag("--version", "vortland " VORTLAND_VERSION);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0; its exit prints their
        // text. Real mistakes go to the log instead.
        if (error.get_exit_code() == 0) return parser.exit(error);
        logProblem("{} (see --help)", error.what());
        return kUsageError;
    }

    options.windowSize = parseSize(size);
    // An absent --size also parses to nothing, so the count is what tells it from a bad one.
    if (parser.count("--size") > 0 && !options.windowSize) {
        logProblem("--size: {} is not WxH with sides from {} to {}, such as 1136x640", size, kSmallestSide,
                   kLargestSide);
        return kUsageError;
    }
    options.app = apps.at(app);
    options.java = noJava->count() == 0;
    // Noted before the default fills the folder in, since afterwards the two cases look alike.
    options.dataFolderWasGiven = !dataFolder.empty();
    options.dataFolder = fs::absolute(dataFolder.empty() ? defaultDataFolder() : fs::path(dataFolder));
    options.package = fs::absolute(package.empty() ? programFolder() / "content" : fs::path(package));
    return options;
}

} // namespace vortland
