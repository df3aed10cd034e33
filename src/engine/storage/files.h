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

/// Reads a whole file.
[[nodiscard]] std::error_code ReadFile(const std::filesystem::path& path, std::string& content);

/// Replaces a whole file, creating its folder if need be. Whenever the process or the power dies, the file holds
/// either the old content or the new.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view content);

/// A name beside `path` that ends in ".damaged" and is not taken, under which to keep a file that cannot be used.
std::filesystem::path DamagedName(const std::filesystem::path& path);

} // namespace engine
