// SPDX-License-Identifier: GPL-3.0-or-later
// File names typed or given in UTF-8 reach the file system as the characters they are, on Linux
// and on Windows (where the system's calls take UTF-16), and come back into messages the same.
#include "stations/utf8_path.h"

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "stations/text_file.h"

namespace velmorant {
namespace {

namespace fs = std::filesystem;

TEST(Utf8Path, ANameOutsideAnyCodePageNamesItsFileAndComesBackTheSame) {
    // Latin letters of a Danish town, Cyrillic, a Moon sign outside the Basic Multilingual Plane.
    const std::string folderName =
        "\xC3\x86r\xC3\xB8sk\xC3\xB8"
        "bing \xD0\x9B\xD1\x83\xD0\xBD\xD0\xB0 "
        "\xF0\x9F\x8C\x9D";
    const fs::path folder = fs::temp_directory_path() /
                            PathFromUtf8(folderName + " " + std::to_string(std::random_device()()));
    ASSERT_TRUE(fs::create_directories(folder));
    const fs::path file = folder / PathFromUtf8("CALL3 \xE2\x98\xBE.TXT");

    EXPECT_TRUE(WriteTextFile(file, "W1AW,FN31pr\r\n").Written());
    EXPECT_EQ(ReadTextFile(file), "W1AW,FN31pr\r\n");
    std::string listed;
    for (const auto& entry : fs::directory_iterator(folder)) {
        listed += Utf8Text(entry.path().filename());
    }
    EXPECT_EQ(listed, "CALL3 \xE2\x98\xBE.TXT");  // one file: no temporary left beside it
    EXPECT_NE(Utf8Text(file).find(folderName), std::string::npos);
    EXPECT_EQ(Utf8Text(PathFromUtf8(folderName)), folderName);

    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace velmorant
