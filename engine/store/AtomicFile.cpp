#include "engine/store/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string SystemError(std::string_view what, const std::string& path, int err) {
    return std::string(what) + " " + path + ": " + std::strerror(err);
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Makes a rename or unlink in the folder durable.
bool SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("cannot open folder", folder, errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = SystemError("cannot sync folder", folder, errno);
    ::close(fd);
    return ok;
}

// Creates the folder and any missing parents, syncing each new entry into its parent so that a fresh
// folder survives a power loss together with the file saved into it.
bool CreateFolders(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (missing.empty()) return true;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create folder " + folder + ": " + ec.message();
        return false;
    }
    for (const fs::path& created : missing) {
        const fs::path parent = created.parent_path();
        std::string ignored;
        SyncFolder(parent.empty() ? std::string(".") : parent.string(), ignored);
    }
    return true;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
    return true;
}

// Creates "<path>.tmp-<pid>-<16 random hex digits>" new and exclusive: an unpredictable name, never a
// file or link that is already there. The pid lets a later writer tell a dead writer's leftover.
int CreateTemp(const std::string& path, std::string& temp, std::string& error) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        uint64_t random = 0;
        if (::getentropy(&random, sizeof random) != 0) {
            error = SystemError("cannot pick a temporary name for", path, errno);
            return -1;
        }
        char suffix[40];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%016llx", static_cast<long>(::getpid()),
                      static_cast<unsigned long long>(random));
        temp = path + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            error = SystemError("cannot create", temp, errno);
            return -1;
        }
    }
    error = "cannot create a temporary file next to " + path + ": every name tried was taken";
    return -1;
}

// Temporary files of writers that were killed mid-write; a live writer's file is left alone.
void RemoveDeadLeftovers(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const std::string prefix = fileName + ".tmp-";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        // "<pid>-<random>", or "<pid>" as earlier versions named them.
        const std::string_view rest = name.substr(prefix.size());
        const std::string pidText(rest.substr(0, rest.find('-')));
        char* end = nullptr;
        const long pid = std::strtol(pidText.c_str(), &end, 10);
        if (pidText.empty() || *end != '\0' || pid <= 0) continue;
        if (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

AtomicFile::ReadStatus AtomicFile::Read(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes,
                                        std::string& error) {
    bytes.clear();
    // Non-blocking and without following a link: a FIFO or device in the file's place must not stall the
    // game in open(), and a planted link must not lead the read elsewhere. Regular files never block.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return ReadStatus::Missing;
        if (err == ELOOP) {
            error = path + " is a symbolic link, not a regular file";
            return ReadStatus::Failed;
        }
        error = SystemError("cannot open", path, err);
        return err == EACCES || err == EPERM ? ReadStatus::Unreadable : ReadStatus::Failed;
    }
    struct stat info {};
    ReadStatus status = ReadStatus::Ok;
    if (::fstat(fd, &info) != 0) {
        error = SystemError("cannot inspect", path, errno);
        status = ReadStatus::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
        status = ReadStatus::Failed;
    } else if (static_cast<uint64_t>(info.st_size) > maxSize) {
        error = path + " is too large to be a save file";
        status = ReadStatus::Unreadable;
    } else {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = SystemError("cannot read", path, errno);
                status = ReadStatus::Failed;
                break;
            }
            if (n == 0) break; // shrank while reading: what was read is judged by the decoder
            done += static_cast<size_t>(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (status != ReadStatus::Ok) bytes.clear();
    return status;
}

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const std::string folder = FolderOf(path);
    if (!CreateFolders(folder, error)) return false;

    std::string temp;
    const int fd = CreateTemp(path, temp, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = SystemError("cannot write", temp, errno);
    if (ok && ::fsync(fd) != 0) {
        error = SystemError("cannot flush", temp, errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = SystemError("cannot close", temp, errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = SystemError("cannot replace", path, errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is in place; a failed folder sync only weakens durability against power loss.
    if (!SyncFolder(folder, error)) return false;
    RemoveDeadLeftovers(folder, fs::path(path).filename().string());
    return true;
}

bool AtomicFile::MoveAside(const std::string& path, std::string& movedTo, std::string& error) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || ec; ++n) {
        if (ec || n > 1000) {
            error = "cannot find a free name to move " + path + " aside";
            return false;
        }
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = SystemError("cannot move aside", path, errno);
        return false;
    }
    movedTo = fs::path(target).filename().string();
    SyncFolder(FolderOf(path), error);
    return true;
}

bool AtomicFile::Remove(const std::string& path, std::string& error) {
    error.clear();
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT) error = SystemError("cannot remove", path, errno);
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

} // namespace eng
