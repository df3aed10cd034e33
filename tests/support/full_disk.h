#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, every write that would make a file longer than `room` bytes fails with "file too large", as writes
/// do on a full disk, also for a process that may write anywhere. The signal that the kernel sends with the failure is
/// ignored meanwhile.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};
