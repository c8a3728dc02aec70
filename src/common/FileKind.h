// What a path names, asked before anything opens it. Opening a named pipe
// waits for a writer and reading a device may never end, so every file the
// programs read (settings, databases, lab lists and pages, network files,
// pictures) is first found to be a regular file, here and nowhere else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace common {

enum class FileKind { Regular, Missing, Folder, Pipe, Device, Socket, LinkToNothing, Other };

// Links are followed; nothing is opened.
FileKind KindOf(const std::filesystem::path& file);

// Why `file` cannot be read as a file, in words for the user ("it is no
// regular file but a named pipe (FIFO)"); nullopt when it is a regular file.
std::optional<std::string> WhyNotAFile(const std::filesystem::path& file);

// `file` opened for reading: a descriptor, or -1 with the reason in `why`.
// The open itself never waits, and what it opened is asked again, so that a
// pipe put in the file's place after the question is refused all the same.
int OpenFileForReading(const std::filesystem::path& file, std::string* why = nullptr);

// The whole of a regular file, byte for byte; false with the reason in `why`.
bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string* why = nullptr);

}  // namespace common
