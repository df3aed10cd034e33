/*
 * Writes log lines to standard error, hands them to the one global callback that a LogListener
 * sets and clears, and shortens type names for messages.
 */
#include "engine/scene/log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {
namespace {

LogListener::Callback g_listener;

} // namespace

void Log(Severity severity, const std::string& message)
{
    const char* label = severity == Severity::Error ? "error: " : severity == Severity::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", label, message.c_str());
    if (g_listener)
        g_listener(severity, message);
}

LogListener::LogListener(Callback callback)
{
    g_listener = std::move(callback);
}

LogListener::~LogListener()
{
    g_listener = nullptr;
}

std::string SimpleName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Cut before the colon search, so that a::List<b::Item> gives List and not Item>.
    name = name.substr(0, name.find('<'));
    // Without a colon, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

} // namespace engine
