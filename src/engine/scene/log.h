#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace engine {

enum class Severity { Info, Warning, Error };

/// Writes one line to standard error.
void Log(Severity severity, const std::string& message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// An error makes the program's exit status 1.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line logged while it exists. One listener at a time.
class LogListener {
public:
    using Callback = std::function<void(Severity, const std::string&)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
};

/// A class's name without its namespace, for messages.
std::string SimpleName(const std::type_info& type);

} // namespace engine
