#pragma once
#include <string>
#include <vector>

namespace quality {

/// How to start the real game binary as a child process.
struct GameRunOptions {
    std::string binary; // empty: GameBinary()
    std::vector<std::string> args;
    std::vector<std::string> env; // extra KEY=VALUE entries, over the test's own environment
    int uid = -1;                 // run as this user and group (needs root)
    long fileSizeLimit = -1;      // RLIMIT_FSIZE in bytes: writes past it fail as on a full disk
    bool noNetwork = false;       // a fresh network namespace: no interface is up, not even loopback
    int deadlineSeconds = 300;    // a guard against a hung child, which is then killed and reported
    int killAfterMs = -1;         // SIGKILL the child this long after its start (a crash at a chosen moment)
};

struct GameRun {
    int exitCode = -1;
    bool killedAtDeadline = false;
    bool killedOnPurpose = false;      // by `killAfterMs`, before it ended by itself
    bool noNetworkUnavailable = false; // the namespace could not be made (not root): skip
    std::string output;                // standard output and standard error, interleaved
};

/// The digger-garage binary next to this test program.
std::string GameBinary();
/// A copy of the game (its binary, its assets beside it) in `dir`/game, for a run as another user, who may
/// not be able to enter the folder the build lives in. Returns the binary's path, or empty with `why`.
std::string StageGameCopy(const std::string& dir, std::string& why);
/// Runs the game to its end and collects its output.
GameRun RunGame(const GameRunOptions& options);

/// A fresh folder under `base` (default: the temporary directory), removed by the caller when it likes.
std::string MakeTempDir(const std::string& prefix, const std::string& base = {});
/// Writes `text` to `path`; false when it cannot.
bool WriteFile(const std::string& path, const std::string& text);
/// Every regular file below `dir` with its bytes, by path relative to `dir`.
std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& dir);
/// The number of lines of `text` containing `needle`.
int CountLines(const std::string& text, const std::string& needle);

} // namespace quality
