// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_descriptor_posix.h"
#include "save_file.h"

#include <cerrno>
#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace verbdata {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// The folder part of PATH, with its slash ("" for a bare name).
std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Where a chain of symbolic links starting at PATH ends, whether or not anything is there.
std::string linkEnd(std::string path) {
    for (int depth = 0; depth < 40; ++depth) {
        std::string target(4096, '\0');
        ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : folderOf(path) + target;
    }
    return path;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat one {
    }, other{};
    return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &other) == 0 &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes into the existing file itself: a device, a pipe, or the fallback of a plain save.
std::error_code writeInPlace(const std::string& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0 || !writeAll(file.get(), bytes) || !file.close()) return lastError();
    return {};
}

// A new file beside TARGET, under a name of its own: "TARGET.1a2b3c4d.part".
int createBeside(const std::string& target, std::string& fresh) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(random()));
        fresh = target + suffix;
        int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

std::error_code saveFile(const std::string& path, std::string_view bytes,
                         const std::string& installed) {
    struct stat link {};
    const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    const bool replaceLink = isLink && !installed.empty() && sameFile(path, installed);
    // The file whose content changes: the link's own place, or the file a link leads to.
    const std::string target = isLink && !replaceLink ? linkEnd(path) : path;

    struct stat old {};
    const bool exists = !replaceLink && ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return writeInPlace(target, bytes);

    std::string fresh;
    FileDescriptor file(createBeside(target, fresh));
    if (file.get() < 0) {
        std::error_code reason = lastError();
        const bool cannotMake =
            errno == EACCES || errno == EPERM || errno == EROFS || errno == ENAMETOOLONG;
        return exists && cannotMake ? writeInPlace(target, bytes) : reason;
    }
    if ((!exists || ::fchmod(file.get(), old.st_mode & 07777) == 0) &&
        writeAll(file.get(), bytes) && ::fdatasync(file.get()) == 0 && file.close() &&
        ::rename(fresh.c_str(), target.c_str()) == 0)
        return {};
    std::error_code reason = lastError();
    ::unlink(fresh.c_str());
    return reason;
}

} // namespace verbdata
