#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

/// While it lives, opening any file fails with "too many open files", as it does in a process that has used up its
/// descriptors: the soft limit is lowered to the lowest number that is free.
class NoFreeDescriptors {
public:
    NoFreeDescriptors()
    {
        getrlimit(RLIMIT_NOFILE, &m_old);
        const int lowestFree = dup(STDIN_FILENO);
        close(lowestFree);
        rlimit lowered = m_old;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};
