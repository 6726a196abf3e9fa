// SPDX-License-Identifier: GPL-3.0-or-later
// An open file descriptor, closed when it goes.
#pragma once

#include <unistd.h>

namespace verbdata {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes the file, reporting what closing found (a write that failed late, on NFS).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace verbdata
