#pragma once
// A temporary folder of its own for each test, removed with everything in it when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace mirta7::testing {

class TempDir {
  public:
    /// A new, empty folder under the system's temporary folder; `tag` goes into its name.
    explicit TempDir(std::string_view tag = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("mirta7-" + std::string(tag) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// False when the folder could not be made.
    bool ok() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }
    /// The path of a file (or folder) in the folder.
    std::string file(const std::filesystem::path& name) const { return (path_ / name).string(); }
    /// Writes the bytes into a file of the folder, making the folders on its way, and gives its path.
    std::string write(const std::filesystem::path& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    /// The bytes of a file, or "" when it cannot be read.
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace mirta7::testing
