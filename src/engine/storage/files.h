#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Each of these returns what went wrong, or no error.
namespace engine {

/// Where saves and preferences live: `Service<DataFolder>().path`. It is created when something is first written.
struct DataFolder {
    std::filesystem::path path;
};

/// Reads a whole file. A file that is there but cannot be read (no right to, no descriptor free, a failing disk) is
/// remembered for the rest of the run, and `WriteFile` refuses to replace it: what it holds is unknown, not gone.
[[nodiscard]] std::error_code ReadFile(const std::filesystem::path& path, std::string& content);

/// A read of the file has failed in this run, other than for want of the file.
bool IsUnread(const std::filesystem::path& path);

/// The error of a read that found no file, the one failure that says something about what is stored: nothing.
bool IsMissing(std::error_code error);

/// Replaces a whole file, creating its folder if need be. Whenever the process or the power dies, the file holds
/// either the old content or the new.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view content);

/// Removes what writes killed half way left in `folder`: files and links named as `WriteFile`'s temporary files are,
/// the file's own name, a dot, six letters or digits and ".tmp". Other names are left, and what a link points to.
void RemoveLeftovers(const std::filesystem::path& folder);

/// A name beside `path` that ends in ".damaged" and is not taken, under which to keep a file that cannot be used.
std::filesystem::path DamagedName(const std::filesystem::path& path);

/// Why a file that could not be used, nor moved to its damaged name, is not written over.
std::error_code NotSetAside();

} // namespace engine
