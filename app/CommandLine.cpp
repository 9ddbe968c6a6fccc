// The command line: flags into options, and the flags a scenario names on its first line.
#include "app/CommandLine.h"

#include <cstdlib>
#include <sstream>

namespace {

// Splits `s` at `sep` into exactly `count` parts and reads each with strtof, so fractions pass too
// and the caller decides how to round. `out` needs room for `count` floats and may be partly
// written when the result is false.
bool ParseInts(const std::string& s, char sep, int count, float* out) {
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        size_t next = s.find(sep, pos);
        std::string part = s.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        char* end = nullptr;
        out[i] = std::strtof(part.c_str(), &end);
        // strtof turns an empty text into 0 and leaves `end` at its terminator, so "1280x" would
        // pass as 1280 by 0 without the test for an empty part. The test of `*end` refuses
        // trailing characters, as in "720p".
        if (part.empty() || !end || *end) return false;
        // A missing separator before the last part means too few values: "1280" alone stops here.
        if (i < count - 1 && next == std::string::npos) return false;
        pos = next + 1;
    }
    return true;
}

// Reads a whole decimal number. strtoull would accept a minus sign and wrap "-1" round to a huge
// count, so that is refused first; "12k" fails because `end` stops at the k.
bool ParseCount(const std::string& s, uint64_t& out) {
    char* end = nullptr;
    if (s.empty() || s[0] == '-') return false;
    out = std::strtoull(s.c_str(), &end, 10);
    return end && *end == '\0';
}
} // namespace

// Printed as it stands, line breaks and spaces included. The defaults are typed in by hand: the
// seed's 1 and the growth bound of 8192 repeat the initial values in CommandLine and have to
// change together with them, and a flag added to ParseFlags needs its own row here.
const char* kCommandLineHelp = R"(Usage: digger-garage [options]

  --headless              no window, no sound device, virtual clock at 60 frames per second
  --no-render             with --headless: skip drawing (fastest; screenshots still draw)
  --script FILE           run an automation scenario, then exit (status 0 only if every step passed);
                          the flags of its first line "# args: ..." apply, those given here win
  --out DIR               a scenario's screenshots and failed pictures (default: e2e/ beside the program)
  --refresh-pictures      a scenario writes the reference pictures it misses or that differ
  --data-dir DIR          the persistent folder (default $XDG_DATA_HOME/digger-garage)
  --cache-dir DIR         rasterised pictures kept between runs (default $XDG_CACHE_HOME/digger-garage;
                          headless runs keep none unless given)
  --lang zh|en|NAME       device language (default: from the locale)
  --platform NAME         linux|android|ios|windows|macos: the platform the game believes it runs on
  --screen WxH            screen size in pixels (default 1280x720)
  --safe-area X,Y,W,H     safe area in pixels
  --settings FILE         build settings (default assets/settings.json)
  --log FILE              also write the diagnostic log there
  --assets DIR            the assets folder (default: found next to the executable)
  --scene NAME            first scene (default StartScene)
  --frames N              stop after N frames
  --frame-times FILE      at the end, the milliseconds each frame took (its start to its present; a wait
                          before it not counted) into FILE, one line per frame
  --bench                 print the speed and memory report, then exit
  --bench-start           only the report's start-up rows (quick, for repeated runs)
  --soak-frames N         headless soak: N frames of seeded random taps, swipes, holds and drags over the
                          game's scenes; prints the memory curve, fails on escaped exceptions or growth
  --seed S                the soak's random seed (default 1)
  --soak-max-growth KIB   the soak's bound on resident-memory growth (default 8192)
  --help                  this text
)";

// Walks the words once, left to right, and stops at the first error, when `line` already holds the
// flags read before it. Nothing is reset at the start, so a second call on the same `line` layers
// its flags over those of the first.
std::optional<std::string> ParseFlags(const std::vector<std::string>& args, CommandLine& line) {
    eng::EngineOptions& o = line.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the flag as its value, whatever it looks like, and moves `i` on so
        // that the loop does not read that word as a flag. It returns false, with `out` untouched,
        // when the flag is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-render") {
            o.noRender = true;
        } else if (a == "--bench-start") {
            // Switches the report on as well as shortening it, so the flag works without --bench
            // beside it.
            o.bench = line.benchStart = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--soak-frames") {
            // The order matters: `value` fills `v` before ParseCount reads it. Zero is refused
            // because it is also the field's initial value, the same as when no soak is asked for.
            if (!value(v) || !ParseCount(v, line.soakFrames) || line.soakFrames == 0)
                return "--soak-frames needs a positive number";
        } else if (a == "--seed") {
            if (!value(v) || !ParseCount(v, line.soakSeed)) return "--seed needs a number";
        } else if (a == "--soak-max-growth") {
            uint64_t kb = 0;
            if (!value(v) || !ParseCount(v, kb)) return "--soak-max-growth needs a size in KiB";
            line.soakMaxGrowthKb = static_cast<long>(kb);
        } else if (a == "--script") {
            if (!value(o.script)) return "--script needs a file";
        } else if (a == "--out") {
            if (!value(line.outputDir)) return "--out needs a folder";
        } else if (a == "--refresh-pictures") {
            line.refreshPictures = true;
        } else if (a == "--cache-dir") {
            if (!value(o.cacheDir)) return "--cache-dir needs a folder";
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--lang") {
            if (!value(o.lang)) return "--lang needs a language";
            // Only these two short forms are expanded; another name, such as fr_FR, is passed on
            // unchanged.
            if (o.lang == "zh") o.lang = "zh_CN";
            if (o.lang == "en") o.lang = "en_US";
        } else if (a == "--platform") {
            if (!value(o.platform)) return "--platform needs a name";
            // The names are compared exactly, so "Linux" is refused. A new platform has to be
            // added here and in the help text.
            if (o.platform != "linux" && o.platform != "android" && o.platform != "ios" &&
                o.platform != "windows" && o.platform != "macos")
                return "unknown platform " + o.platform;
        } else if (a == "--screen") {
            float wh[2];
            // Each side must be at least 64, so "63x720" is refused. The casts below cut fractions
            // off: "1280.9x720" gives 1280 by 720.
            if (!value(v) || !ParseInts(v, 'x', 2, wh) || wh[0] < 64 || wh[1] < 64)
                return "--screen needs WxH, e.g. 1280x720";
            o.screenWidth = static_cast<int>(wh[0]);
            o.screenHeight = static_cast<int>(wh[1]);
        } else if (a == "--safe-area") {
            float r[4];
            if (!value(v) || !ParseInts(v, ',', 4, r)) return "--safe-area needs X,Y,W,H";
            // Set only once all four numbers have been read, so a malformed area leaves the
            // options as they were. The separate flag tells an area that was given from fields
            // left at their defaults.
            o.safeAreaSet = true;
            o.safeX = r[0];
            o.safeY = r[1];
            o.safeW = r[2];
            o.safeH = r[3];
        } else if (a == "--settings") {
            if (!value(o.settingsFile)) return "--settings needs a file";
        } else if (a == "--log") {
            if (!value(o.logFile)) return "--log needs a file";
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return "--assets needs a folder";
        } else if (a == "--scene") {
            if (!value(o.firstScene)) return "--scene needs a name";
        } else if (a == "--frame-times") {
            if (!value(o.frameTimesFile)) return "--frame-times needs a file";
        } else if (a == "--frames") {
            if (!value(v)) return "--frames needs a number";
            o.maxFrames = std::strtoull(v.c_str(), nullptr, 10);
        } else {
            // Stray words without dashes end up here too, since the program takes no positional
            // arguments.
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

// Only the first line counts, and it must begin with the prefix at its very first character;
// otherwise the list is empty. The words come back in order, ready for ParseFlags.
std::vector<std::string> ScenarioArgs(const std::string& scenarioText) {
    // Without a line break `find` gives npos, and the whole text is taken as the first line.
    const std::string first = scenarioText.substr(0, scenarioText.find('\n'));
    const std::string prefix = "# args:";
    std::vector<std::string> words;
    if (first.compare(0, prefix.size(), prefix) != 0) return words;
    // Splitting at white space also drops a carriage return at the line's end. "# args: --headless
    // --screen 800x600" gives three words; there is no quoting, so a path with a space in it
    // becomes two.
    std::istringstream in(first.substr(prefix.size()));
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}
