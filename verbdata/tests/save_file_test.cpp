// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over what a user's folder may hold: files, the user's own links, the link to the
// catalogue every user shares, and folders and names where no new file can be made.
#include "verbdata/save_file.h"
#include "verbdata/testing/permissions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("save_file_test." + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "shared");
        fs::create_directories(root / "user");
        fs::create_directories(root / "own");
        writeFile(installed(), "installed catalogue\r\n");
        ::umask(022);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(root / "user", fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }
    fs::path installed() const { return root / "shared" / "Verb12Data.txt"; }
    std::error_code save(const fs::path& path) {
        return verbdata::saveFile(path.string(), "new\r\n", installed().string());
    }

    fs::path root;
};

// What stands at the name that is saved to.
enum class Before { Nothing, File, OwnLink, DanglingLink, InstalledLink, LinkToInstalledLink };

struct Case {
    const char* what;
    Before before;
    unsigned oldMode;    // of the file there, or that the user's link leads to
    bool longName;       // 250 bytes: no room for the name of a new file beside it
    bool readOnlyFolder; // the folder that holds the name
    bool saved;
    bool staysLink;
    unsigned newMode; // of the saved file
};

const Case kCases[] = {
    {"a new file", Before::Nothing, 0, false, false, true, false, 0644},
    {"over a file", Before::File, 0644, false, false, true, false, 0644},
    {"over a private file, which stays private", Before::File, 0600, false, false, true, false,
     0600},
    {"through the user's link to their file", Before::OwnLink, 0640, false, false, true, true,
     0640},
    {"through the user's link to a file not there now", Before::DanglingLink, 0, false, false, true,
     true, 0644},
    {"over the link to the installed catalogue", Before::InstalledLink, 0, false, false, true,
     false, 0644},
    {"over a link to that link", Before::LinkToInstalledLink, 0, false, false, true, false, 0644},
    {"a writable file in a read-only folder, in place", Before::File, 0640, false, true, true,
     false, 0640},
    {"a read-only file in a read-only folder", Before::File, 0444, false, true, false, false, 0444},
    {"a new file in a read-only folder", Before::Nothing, 0, false, true, false, false, 0},
    {"a file of a long name, in place", Before::File, 0600, true, false, true, false, 0600},
    {"through a link of a long name", Before::OwnLink, 0644, true, false, true, true, 0644},
    {"the link to the installed catalogue in a read-only folder", Before::InstalledLink, 0, false,
     true, false, true, 0644},
};

// True when this process cannot write into a folder that is read-only.
bool permissionsBind(const fs::path& folder) {
    fs::permissions(folder, fs::perms(0555));
    bool bind;
    {
        verbdata::testing::PermissionsEnforced enforced;
        const fs::path probe = folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        bind = fd < 0;
        if (!bind) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    fs::permissions(folder, fs::perms::owner_all);
    return bind;
}

TEST_F(SaveFileTest, SavesAsTheUserExpects) {
    const bool bind = permissionsBind(root / "user");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.readOnlyFolder && !bind) {
            std::cout << "skipped, as file permissions do not bind here: " << c.what << '\n';
            continue;
        }
        SetUp();
        const fs::path name =
            root / "user" /
            (c.longName ? std::string(246, 'v') + ".txt" : std::string("Verb12Data.txt"));
        const fs::path own = root / "own" / "mine.txt";
        if (c.before == Before::File || c.before == Before::OwnLink) {
            const fs::path file = c.before == Before::File ? name : own;
            writeFile(file, "old\r\n");
            fs::permissions(file, static_cast<fs::perms>(c.oldMode));
        }
        if (c.before == Before::OwnLink || c.before == Before::DanglingLink)
            fs::create_symlink(own, name);
        if (c.before == Before::InstalledLink) fs::create_symlink(installed(), name);
        if (c.before == Before::LinkToInstalledLink) {
            fs::create_symlink(installed(), root / "own" / "link");
            fs::create_symlink(root / "own" / "link", name);
        }
        if (c.readOnlyFolder) fs::permissions(root / "user", fs::perms(0555));
        std::error_code error;
        {
            verbdata::testing::PermissionsEnforced enforced;
            error = save(name);
        }

        EXPECT_EQ(!error, c.saved) << error.message();
        EXPECT_EQ(fs::is_symlink(name), c.staysLink);
        if (c.saved) {
            EXPECT_EQ(readFile(name), "new\r\n");
            EXPECT_EQ(modeOf(name), c.newMode);
        }
        if (c.staysLink && c.before != Before::InstalledLink) {
            EXPECT_EQ(readFile(own), c.saved ? "new\r\n" : "old\r\n");
        }
        EXPECT_EQ(readFile(installed()), "installed catalogue\r\n");
        if (!c.saved && c.before == Before::File) {
            EXPECT_EQ(readFile(name), "old\r\n");
        }
        for (const fs::path& folder : {root / "user", root / "own", root / "shared"})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_FALSE(entry.path().string().ends_with(".part")) << entry.path();
        TearDown();
    }
}

} // namespace
