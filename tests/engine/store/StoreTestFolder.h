#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

namespace storetest {

/// A fresh folder under the system's temp folder, removed afterwards (after the queued saves are written);
/// the log is cleared and kept quiet. As root it lies under /tmp: some tests run a child as another user,
/// who may not be able to enter the temp folder of the tree (a clone in /root, say).
class TempFolder {
public:
    TempFolder() {
        const std::filesystem::path base =
            ::geteuid() == 0 ? std::filesystem::path("/tmp") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "dg-store-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        eng::Log::SetEchoToStderr(false);
        eng::Log::ClearCaptured();
    }
    ~TempFolder() {
        eng::SaveStore::Flush(); // nothing queued may land after the folder is gone
        std::error_code ec;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(_path, ec);
        eng::Log::SetEchoToStderr(true);
    }
    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

    /// Names of everything in the folder.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::string _path;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool Contains(const std::vector<uint8_t>& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

} // namespace storetest
