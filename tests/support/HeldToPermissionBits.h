#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread is held to the files' permission bits. The tests run as
// root, whose CAP_DAC_OVERRIDE writes into a read-only folder and CAP_DAC_READ_SEARCH reads
// any file; this takes both out of the thread's effective set (they stay permitted, so the
// destructor can take them back). A thread without them is left as it is.
class HeldToPermissionBits
{
public:
    HeldToPermissionBits()
    {
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~HeldToPermissionBits()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    HeldToPermissionBits(const HeldToPermissionBits &) = delete;
    HeldToPermissionBits &operator=(const HeldToPermissionBits &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_dropped = false;
};
