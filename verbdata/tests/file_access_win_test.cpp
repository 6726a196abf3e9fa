// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole and saving one on Windows: what is read and what is refused, and what a
// save leaves behind. Names hold a letter outside ASCII, as German file names do, given in the
// ANSI code page as the programs hand them on.
#include "verbdata/file_bytes.h"
#include "verbdata/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <windows.h>

namespace {

namespace fs = std::filesystem;

// A path in the ANSI code page, as QFile::encodeName gives it.
std::string ansi(const fs::path& path) {
    const std::wstring wide = path.wstring();
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  (L"flexoria-files-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// A named pipe with its server end open, so that opening it by name would connect.
class PipeServer {
public:
    explicit PipeServer(const std::wstring& name)
        : handle_(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                   4096, 0, nullptr)) {}
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;
    ~PipeServer() { CloseHandle(handle_); }
    bool open() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST_F(FileAccessTest, ReaderTakesRegularFilesOnly) {
    const std::string catalogue = "hat gemacht\r\nhatte gemacht\r\n";
    const std::wstring pipe = L"\\\\.\\pipe\\flexoria-" + std::to_wstring(GetCurrentProcessId());
    PipeServer server(pipe);
    ASSERT_TRUE(server.open());
    struct Case {
        const char* what;
        std::function<std::string(const fs::path&)> make; // gives the path to read
        bool read;
        std::string bytes;
    };
    const Case cases[] = {
        {"a catalogue with an umlaut in its name",
         [&](const fs::path& folder) {
             write(folder / L"\u00dcbung.txt", catalogue);
             return ansi(folder / L"\u00dcbung.txt");
         },
         true, catalogue},
        {"an empty file",
         [](const fs::path& folder) {
             write(folder / "empty.txt", "");
             return ansi(folder / "empty.txt");
         },
         true, ""},
        {"a missing file", [](const fs::path& folder) { return ansi(folder / "missing.txt"); },
         false, ""},
        {"a folder", [](const fs::path& folder) { return ansi(folder); }, false, ""},
        {"the null device", [](const fs::path&) { return std::string("NUL"); }, false, ""},
        {"a named pipe", [&](const fs::path&) { return ansi(pipe); }, false, ""},
        {"a file past the largest taken",
         [](const fs::path& folder) {
             const fs::path huge = folder / "huge.txt";
             write(huge, "");
             fs::resize_file(huge, verbdata::kMaxFileBytes + 1);
             return ansi(huge);
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        verbdata::FileBytes bytes;
        EXPECT_EQ(bytes.read(c.make(folder_)), c.read);
        EXPECT_EQ(bytes.view(), c.bytes);
    }
}

TEST_F(FileAccessTest, SaveReplacesTheFileWhole) {
    const fs::path target = folder_ / L"Verben f\u00fcr Anf\u00e4nger.txt";
    struct Case {
        const char* what;
        std::function<void()> before;
        DWORD attributesAfter; // the target's attributes that the save keeps
    };
    const Case cases[] = {
        {"a new file", [] {}, 0},
        {"over an earlier save", [&] { write(target, "old"); }, 0},
        {"over a hidden file",
         [&] {
             write(target, "old");
             SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN);
         },
         FILE_ATTRIBUTE_HIDDEN},
        {"over a read-only file",
         [&] {
             write(target, "old");
             SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
         },
         FILE_ATTRIBUTE_READONLY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove(target);
        c.before();
        EXPECT_FALSE(verbdata::saveFile(ansi(target), "new\r\n", ""));
        EXPECT_EQ(contents(target), "new\r\n");
        EXPECT_EQ(GetFileAttributesW(target.c_str()) &
                      (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
                  c.attributesAfter);
        // Nothing is left beside it: the folder holds the target alone.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL); // for the folder's removal
}

TEST_F(FileAccessTest, SaveThatCannotBeMadeReportsItAndLeavesWhatWasThere) {
    const fs::path inFolder = folder_ / "taken";
    fs::create_directories(inFolder / "inside");
    EXPECT_TRUE(verbdata::saveFile(ansi(inFolder), "new\r\n", ""));
    EXPECT_TRUE(fs::is_directory(inFolder / "inside"));
    EXPECT_TRUE(verbdata::saveFile(ansi(folder_ / "no such folder" / "a.txt"), "new\r\n", ""));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// A write that fails half-way (here: bytes that cannot be read, from memory reserved but never
// committed) leaves the old file as it was and nothing beside it.
TEST_F(FileAccessTest, SaveWhoseWriteFailsLeavesNoTemporaryFile) {
    const fs::path target = folder_ / "Verb12Data.txt";
    write(target, "old");
    const std::size_t size = std::size_t{1} << 20;
    void* reserved = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_NE(reserved, nullptr);
    const std::string_view unreadable(static_cast<const char*>(reserved), size);
    EXPECT_TRUE(verbdata::saveFile(ansi(target), unreadable, ""));
    VirtualFree(reserved, 0, MEM_RELEASE);
    EXPECT_EQ(contents(target), "old");
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"Verb12Data.txt"});
}

} // namespace
