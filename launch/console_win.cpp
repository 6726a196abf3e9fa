// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch/console.h"

#include <string>

#include <windows.h>

namespace launch {

namespace {

// Whether the stream leads somewhere: a file or a pipe it was redirected to, or a console.
bool leadsSomewhere(std::FILE* stream) {
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Writes TEXT to the console of the process that started this one; false where there is none.
bool writeToParentConsole(const QString& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return false;
    // The console has shown its prompt again already: the text starts on a line of its own.
    const std::wstring wide = (QStringLiteral("\n") + text).toStdWString();
    DWORD written = 0;
    const bool done =
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    CloseHandle(console);
    return done;
}

} // namespace

void tell(std::FILE* stream, const QString& text, const char* title) {
    if (leadsSomewhere(stream)) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
        return;
    }
    if (writeToParentConsole(text)) return;
    MessageBoxW(nullptr, text.toStdWString().c_str(),
                QString::fromLatin1(title).toStdWString().c_str(),
                MB_OK | (stream == stderr ? MB_ICONWARNING : MB_ICONINFORMATION));
}

} // namespace launch
