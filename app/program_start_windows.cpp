// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>

#include <cstdio>

#include <io.h>

#include "app/program_start.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>  // needs windows.h before it
// clang-format on

namespace velmorant {

namespace {

std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(size) - 1);  // the terminating NUL
    return result;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        return std::vector<std::string>(argv + 1, argv + argc);  // the ANSI words, as a last resort
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromWide(words[i]));
    }
    LocalFree(words);
    return arguments;
}

void PassStandardStreamsAsWritten() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void FailWritesBeyondTheSizeLimit() {}  // no file-size limit ends a Windows program

}  // namespace velmorant
