#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace eng {

/// Whole-file reads and crash-safe replacement of small files (POSIX). Errors come back as text naming the
/// path and the system's reason; nothing here logs.
class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Unreadable, Failed };

    /// Reads the whole file into `bytes`. Missing: there is no file. Unreadable: the file itself is at fault
    /// (no permission to read it, larger than `maxSize`). Failed: something else is (not a regular file -
    /// a folder, FIFO, device or symbolic link, none of which is opened in a way that could block - or a
    /// system error such as too many open files or an I/O error) and the file is best left where it is.
    /// `error` says why.
    static ReadStatus Read(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes,
                           std::string& error);

    /// Replaces the file with `bytes` so that a crash at any moment leaves either the old content or the
    /// new: writes a temporary file "<path>.tmp-<pid>-<random>" in the same folder (created new and
    /// exclusive, mode 0600, never through a link), flushes and fsyncs it, renames it over `path` and
    /// fsyncs the folder. Creates missing parent folders. On failure the old file is untouched and the
    /// temporary file removed. Leftovers of processes that died mid-write are removed on the next success.
    /// Assumes one writer per path at a time.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

    /// Renames the file to "<path>.corrupt-<UTC time>" (with "-2", "-3"... if that name is taken), keeping
    /// its bytes. `movedTo` receives the new file name (without folder).
    static bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

    /// Removes the file durably. False with an empty `error` when there was no file.
    static bool Remove(const std::string& path, std::string& error);
};

} // namespace eng
