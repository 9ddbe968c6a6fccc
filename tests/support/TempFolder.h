#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh folder of its own under the system's temp folder (an unpredictable name, mode 0700),
/// removed with everything in it when the test is done.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "dg-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace testsupport
