#include "engine/storage/files.h"

#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace engine {
namespace {

/// How the name of a file that is still being written ends.
constexpr const char* k_temporaryEnding = ".tmp";

/// Whether `name` is one that `WriteTemporary` makes: a file's name, a dot, six letters or digits, and the ending.
/// Other names that end the same way may be someone else's, in a folder that the player chose.
bool IsTemporaryName(std::string_view name)
{
    constexpr std::size_t k_unique = 6;
    if (!name.ends_with(k_temporaryEnding))
        return false;
    name.remove_suffix(std::strlen(k_temporaryEnding));
    if (name.size() < k_unique + 2 || name[name.size() - k_unique - 1] != '.')
        return false;
    return std::ranges::all_of(name.substr(name.size() - k_unique),
                               [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

/// The files of this run that were there but could not be read, by their full names.
struct UnreadFiles {
    std::set<std::filesystem::path> paths;
};

std::filesystem::path FullName(const std::filesystem::path& path)
{
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return (full.empty() ? path : full).lexically_normal();
}

/// Why the storage keeps a file as it is.
class KeptCategory : public std::error_category {
public:
    enum Reason { k_unread = 1, k_notSetAside };

    static const KeptCategory& instance()
    {
        static const KeptCategory category;
        return category;
    }

    const char* name() const noexcept override { return "storage"; }
    std::string message(int reason) const override
    {
        return reason == k_unread ? "it could not be read in this run, so it is kept as it is"
                                  : "it could not be used, nor set aside, so it is kept as it is";
    }
};

std::error_code WasUnread()
{
    return {KeptCategory::k_unread, KeptCategory::instance()};
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (m_number >= 0)
            close(m_number);
    }

    operator int() const { return m_number; }

private:
    int m_number;
};

/// Writes `content` under a new name beside `path`, made for this write alone: it is created exclusively, so it can
/// be neither a file that is already there nor a link to one, and two processes saving the same file never share it.
std::error_code WriteTemporary(const std::filesystem::path& path, std::string_view content,
                               std::filesystem::path& temporary)
{
    std::string name = path.string() + ".XXXXXX" + k_temporaryEnding;
    const int number = mkostemps(name.data(), static_cast<int>(std::strlen(k_temporaryEnding)), O_CLOEXEC);
    if (number < 0)
        return LastError();
    temporary = name;
    const Descriptor file(number);
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code ReadWhole(const std::filesystem::path& path, std::string& content)
{
    const Descriptor file(path, O_RDONLY);
    if (file < 0)
        return LastError();

    content.clear();
    char block[1 << 16];
    for (ssize_t count; (count = read(file, block, sizeof block)) != 0;) {
        if (count > 0)
            content.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

} // namespace

std::error_code ReadFile(const std::filesystem::path& path, std::string& content)
{
    const std::error_code error = ReadWhole(path, content);
    if (error && !IsMissing(error))
        Service<UnreadFiles>().paths.insert(FullName(path));
    return error;
}

bool IsUnread(const std::filesystem::path& path)
{
    return Service<UnreadFiles>().paths.contains(FullName(path));
}

bool IsMissing(std::error_code error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::error_code WriteFile(const std::filesystem::path& path, std::string_view content)
{
    if (IsUnread(path))
        return WasUnread();

    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return error;

    std::filesystem::path temporary;
    error = WriteTemporary(path, content, temporary);
    if (!error)
        std::filesystem::rename(temporary, path, error);
    if (error) {
        if (!temporary.empty())
            unlink(temporary.c_str());
        return error;
    }

    // The new name itself is only safe once the folder is on the disk.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
    return {};
}

void RemoveLeftovers(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator each(folder, error), end; !error && each != end; each.increment(error)) {
        std::error_code ignored;
        const bool isFolder = each->symlink_status(ignored).type() == std::filesystem::file_type::directory;
        // Unlinking a link removes the link alone, never what it points to.
        if (!isFolder && IsTemporaryName(each->path().filename().string()))
            unlink(each->path().c_str());
    }
}

std::error_code NotSetAside()
{
    return {KeptCategory::k_notSetAside, KeptCategory::instance()};
}

std::filesystem::path DamagedName(const std::filesystem::path& path)
{
    std::filesystem::path name = path.string() + ".damaged";
    std::error_code ignored;
    for (int number = 2; std::filesystem::exists(name, ignored); ++number)
        name = fmt::format("{}.{}.damaged", path.string(), number);
    return name;
}

} // namespace engine
