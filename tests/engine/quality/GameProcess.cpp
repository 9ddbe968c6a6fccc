/*
 * Starts the game as a child process and collects what the tests judge it by: its output, its exit
 * status and the bytes of files. RunGame builds everything the child needs before the fork; the
 * child then applies the requested restrictions and execs, while the parent drains one pipe until
 * end of file or a deadline and finally reaps the child. StageGameCopy yields a binary path that
 * fits GameRunOptions::binary. Snapshot and CountLines reduce folders and output to values that
 * compare directly.
 */
#include "engine/quality/GameProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"

extern char** environ;

namespace quality {
namespace {
// Exit status the child uses before exec when neither way of making a namespace works. RunGame
// gives it that meaning only if noNetwork was asked for.
constexpr int kNoNetworkExit = 77;
}

std::string GameBinary() {
    // The link names the running test program, so the result does not depend on the working
    // directory.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "digger-garage").string();
}

std::string StageGameCopy(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(dir) / "game";
    std::error_code ec;
    fs::create_directories(game, ec);
    // copy_file refuses an existing target, so staging twice into one folder ends in the error
    // return.
    if (!ec) fs::copy_file(GameBinary(), game / "digger-garage", ec);
    if (ec) {
        why = "cannot copy the game to " + game.string() + ": " + ec.message();
        return {};
    }
    // Copies, not links: the permissions below must not touch the files of the build or the clone.
    fs::copy(eng::Resources::AssetsRoot(), game / "assets", fs::copy_options::recursive, ec);
    if (ec) {
        why = "cannot copy the assets to " + game.string() + ": " + ec.message();
        return {};
    }
    // Readable (and folders enterable) by every user, whatever the umask.
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(game, enterable, fs::perm_options::add, ec);
    fs::permissions(game / "digger-garage", enterable, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(game / "assets", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), it->is_directory() ? enterable : readable, fs::perm_options::add, ec);
    // The recursive iterator visits what lies below assets but not assets itself.
    fs::permissions(game / "assets", enterable, fs::perm_options::add, ec);
    return (game / "digger-garage").string();
}

GameRun RunGame(const GameRunOptions& o) {
    GameRun run;
    std::vector<std::string> argv{o.binary.empty() ? GameBinary() : o.binary};
    argv.insert(argv.end(), o.args.begin(), o.args.end());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const std::string& extra : o.env) {
        // The '=' stays in the name, so "HOME=/x" replaces "HOME=..." but leaves "HOMEDIR=..."
        // alone. Entries therefore need the KEY=VALUE form.
        const std::string name = extra.substr(0, extra.find('=') + 1);
        env.erase(
            std::remove_if(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(name); }),
            env.end());
        env.push_back(extra);
    }
    // These point into the strings of argv and env, so neither vector may change from here until
    // the exec.
    std::vector<char*> cargv, cenv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    // Built before the fork, because joining strings allocates and the child must not.
    const std::string execFailed = "cannot run " + argv[0] + " (missing, or not allowed to this user)\n";
    int pipeFds[2];
    // Close-on-exec drops the original descriptors at exec, while the dup2 copies on 1 and 2 stay
    // open for the game.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        // Child: only async-signal-safe calls until exec.
        dup2(pipeFds[1], 1);
        dup2(pipeFds[1], 2);
        // Root makes a network namespace directly; another user inside a user namespace of its own.
        if (o.noNetwork && unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
            _exit(kNoNetworkExit);
        if (o.fileSizeLimit >= 0) {
            // Past the limit write() fails with EFBIG instead of the process being killed.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(o.fileSizeLimit), static_cast<rlim_t>(o.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The user is changed last: once root is given up, the groups could no longer be set.
        if (o.uid >= 0 && (setgroups(0, nullptr) != 0 || setgid(o.uid) != 0 || setuid(o.uid) != 0)) {
            (void)!write(2, "cannot change user\n", 19);
            _exit(126);
        }
        execve(cargv[0], cargv.data(), cenv.data());
        // Say why instead of an empty output and a bare status.
        (void)!write(2, execFailed.data(), execFailed.size());
        // _exit, unlike exit, neither flushes stdio buffers inherited from the test program nor
        // runs its exit handlers.
        _exit(127);
    }
    // While the parent held this write end, read would never report end of file and each run would
    // last until its deadline.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool onPurpose = o.killAfterMs >= 0;
    // killAfterMs replaces deadlineSeconds altogether; with 0 the child is killed on the first
    // pass, before any output is read.
    const auto deadline = onPurpose ? start + std::chrono::milliseconds(o.killAfterMs)
                                    : start + std::chrono::seconds(o.deadlineSeconds);
    char buf[65536];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // The child is not reaped yet, so its pid cannot have passed to another process, even
            // if it has just ended.
            kill(pid, SIGKILL);
            (onPurpose ? run.killedOnPurpose : run.killedAtDeadline) = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waits at most a second: with 300 s left it polls for 1000 ms, with 250 ms left for 250.
        // A time-out or an interrupted poll just checks the deadline again.
        int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready <= 0) continue;
        ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        run.output.append(buf, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    // Shell convention: a child ended by SIGKILL (9) reports 137.
    if (WIFSIGNALED(status)) run.exitCode = 128 + WTERMSIG(status);
    run.noNetworkUnavailable = o.noNetwork && run.exitCode == kNoNetworkExit;
    return run;
}

std::string MakeTempDir(const std::string& prefix, const std::string& base) {
    const std::filesystem::path root =
        base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
    std::string pattern = (root / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern itself holds the new path.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::vector<std::pair<std::string, std::string>> Snapshot(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // An empty file is still listed, with an empty string as its bytes.
        files.emplace_back(std::filesystem::relative(it->path(), dir).string(), bytes.str());
    }
    // Directory order is unspecified; sorting lets two snapshots be compared with ==.
    std::sort(files.begin(), files.end());
    return files;
}

int CountLines(const std::string& text, const std::string& needle) {
    int count = 0;
    std::istringstream in(text);
    std::string line;
    // A line counts once however often it holds the needle: "a a\nb\na" gives 2 for "a". A last
    // line without a newline counts too.
    while (std::getline(in, line))
        if (line.find(needle) != std::string::npos) ++count;
    return count;
}

} // namespace quality
