// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/desktop/ini_settings_file.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <QSettings>
#include <QString>
#include <QStringList>

#include "ui/qt/desktop/qt_path.h"

namespace velmorant {

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FileName(const std::filesystem::path& file) {
    return QStringOf(file);
}

// The most group names a refusal lists, and the longest name taken for one: a file many times
// the program's size may hold anything, and the message must stay readable. The names are looked
// for in the first kMostBytesSearched bytes only: the refusal is told at start, which must not
// wait for a file of gigabytes to be read through.
constexpr std::size_t kMostGroupsNamed = 12;
constexpr std::size_t kLongestGroupName = 64;
constexpr std::uintmax_t kMostBytesSearched = std::uintmax_t{16} << 20;

// The names of the groups ("[Rotator]" lines) of an INI file, in the order they first come, read
// in blocks so that a file of any size costs only the names; at most kMostGroupsNamed of them,
// `more` set when there are others, or may be (past kMostBytesSearched).
std::vector<std::string> GroupNames(const std::filesystem::path& file, bool& more) {
    std::vector<std::string> names;
    more = false;
    std::ifstream in(file, std::ios::binary);
    enum class Place { LineStart, Name, RestOfLine } place = Place::LineStart;
    std::string name;
    char block[1 << 16];
    std::uintmax_t searched = 0;
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        searched += static_cast<std::uintmax_t>(in.gcount());
        if (searched > kMostBytesSearched) {
            more = true;  // what lies further is not known
            return names;
        }
        for (const char c : std::string_view(block, static_cast<std::size_t>(in.gcount()))) {
            if (c == '\n') {
                place = Place::LineStart;
                continue;
            }
            switch (place) {
                case Place::LineStart:
                    if (c == '[') {
                        name.clear();
                        place = Place::Name;
                    } else if (c != ' ' && c != '\t' && c != '\r') {
                        place = Place::RestOfLine;
                    }
                    break;
                case Place::Name:
                    if (c == ']') {
                        place = Place::RestOfLine;
                        if (name.empty() || std::ranges::find(names, name) != names.end()) {
                            break;
                        }
                        if (names.size() == kMostGroupsNamed) {
                            more = true;
                            return names;
                        }
                        names.push_back(name);
                    } else if (name.size() < kLongestGroupName) {
                        name += c;
                    } else {
                        place = Place::RestOfLine;
                    }
                    break;
                case Place::RestOfLine:
                    break;
            }
        }
    }
    return names;
}

// "the groups [Rotator], [Windows] take" for the refusal of a file too large to be read.
std::string DroppedGroupsText(const std::filesystem::path& file) {
    bool more = false;
    const std::vector<std::string> names = GroupNames(file, more);
    if (names.empty()) {
        return "no group of it is read: the rotator settings and the places of the windows take";
    }
    std::string text = names.size() == 1 ? "its group " : "its groups ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "[" : ", [") + names[i] + "]";
    }
    return text + (more ? " and more take" : " take");
}

enum class FileUse { Used, NotRegular, TooLarge };

// Whether the file is used. A missing file is: a first start, every setting has its default.
FileUse UseOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        return FileUse::Used;
    }
    // A device or FIFO under the name would be read without end (or never), and replaced.
    if (!std::filesystem::is_regular_file(status)) {
        return FileUse::NotRegular;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    return error || bytes <= kMostSettingsBytes ? FileUse::Used : FileUse::TooLarge;
}

}  // namespace

std::optional<std::string> IniSettingsFile::Refusal() const {
    switch (UseOf(file_)) {
        case FileUse::Used:
            return std::nullopt;
        case FileUse::NotRegular:
            return "The settings file " + Utf8Text(file_) +
                   " is not a regular file and is not used: the rotator settings and the places "
                   "of the windows take their defaults and are not saved.";
        case FileUse::TooLarge:
            break;
    }
    // Its groups by name, so that the operator knows what is lost before shortening it.
    return "The settings file " + Utf8Text(file_) +
           " is larger than 1 MB and is not used: " + DroppedGroupsText(file_) +
           " their defaults and are not saved.  Shorten or remove the file.";
}

std::map<std::string, std::string> IniSettingsFile::ReadGroup(std::string_view group) const {
    std::map<std::string, std::string> values;
    if (UseOf(file_) != FileUse::Used) {
        return values;
    }
    QSettings settings(FileName(file_), QSettings::IniFormat);
    settings.beginGroup(Q(group));
    for (const QString& key : settings.childKeys()) {
        const QVariant value = settings.value(key);
        // An unquoted value with commas reads as a list: keep the text the operator wrote.
        const QString text = value.typeId() == QMetaType::QStringList
                                 ? value.toStringList().join(QStringLiteral(", "))
                                 : value.toString();
        values[key.toStdString()] = text.toStdString();
    }
    return values;
}

bool IniSettingsFile::WriteGroup(std::string_view group,
                                 const std::map<std::string, std::string>& values,
                                 std::string* problem) const {
    if (auto refusal = Refusal()) {
        if (problem != nullptr) {
            *problem = std::move(*refusal);
        }
        return false;
    }
    QSettings settings(FileName(file_), QSettings::IniFormat);
    // Written whole through a temporary file and a rename, or not at all (the default, said
    // here because the file's safety rests on it).
    settings.setAtomicSyncRequired(true);
    settings.beginGroup(Q(group));
    settings.remove(QString());
    for (const auto& [key, text] : values) {
        settings.setValue(Q(key), Q(text));
    }
    settings.endGroup();
    settings.sync();
    // A format error is the old file's (a hand edit QSettings could not read): the new file
    // replaced it all the same.
    if (settings.status() != QSettings::AccessError) {
        return true;
    }
    if (problem != nullptr) {
        *problem = Utf8Text(file_) + " cannot be written.";
    }
    return false;
}

QString UnusedSettingsText(const std::vector<std::string>& notes) {
    QStringList lines;
    if (!notes.empty()) {
        lines << QString::fromUtf8(kSettingsFileName) + QStringLiteral(": values not used");
    }
    for (const std::string& note : notes) {
        lines << QString::fromStdString(note);
    }
    return lines.join('\n');
}

}  // namespace velmorant
