// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the system hands the program at its start, made the same on every system: one
// implementation for POSIX and one for Windows (program_start_posix.cpp,
// program_start_windows.cpp).

namespace velmorant {

// The words after the program's name on its command line, as UTF-8. On Linux they are the bytes
// given; on Windows they are read from the system's UTF-16 command line, because main's argv
// holds them in the ANSI code page, which cannot spell most names.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Standard output and standard error pass every byte as written: a report's CR LF stays CR LF
// (Windows' C library would write each LF as CR LF, making CR CR LF).
void PassStandardStreamsAsWritten();

// A write beyond the file-size limit (ulimit -f) fails with "File too large" like a full disk,
// so that the writer says so and removes its temporary file, instead of the system ending the
// program at once (POSIX's SIGXFSZ is ignored; Windows has no such limit).
void FailWritesBeyondTheSizeLimit();

}  // namespace velmorant
