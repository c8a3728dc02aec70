// Text files as the project keeps them: written with CR LF through a
// temporary file renamed over the target, read with CR LF or LF.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace common {

// How the lines of a text file may end. Files the programs write end them
// in CR LF, and take LF from other tools; one whose lines end in CR alone is
// refused, with its reason, rather than read as a single line. Files that
// people edit by hand (settings, lab lists) are read whatever the editor
// ended their lines with.
enum class LineEnds { CrLfOrLf, Any };

// Lines without their endings; UTF-8, or Windows-1252 when the bytes are not
// UTF-8. A leading UTF-8 byte-order mark is dropped. Only a regular file
// (through links) is read, never waited on; a folder, pipe or device, or a
// file in UTF-16 gives false at once, with the reason in `why`.
bool ReadTextLines(const std::filesystem::path& file, std::vector<std::string>& lines, std::string* why = nullptr,
                   LineEnds ends = LineEnds::CrLfOrLf);
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string* why = nullptr);

// Replaces `file` as a whole or leaves it as it was: the bytes go to a
// temporary file of a unique name in the target's folder, reach the disk,
// take the target's permission bits and are renamed over it. A symbolic
// link is written through to the file it names. On failure the temporary
// file is gone and `why` (when given) says what stopped the write, a
// file-size limit included (SIGXFSZ is ignored unless the program handles it).
bool WriteFileReplacing(const std::filesystem::path& file, const std::string& bytes, std::string* why = nullptr);
// Each line followed by CR LF, written as above.
bool WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    std::string* why = nullptr);

// A file that a picture or page can be read from: a regular file (through
// links, see FileKind.h) that this process may read. Devices, pipes and
// folders are not.
bool IsReadableRegularFile(const std::filesystem::path& file);

// Bytes that are not valid UTF-8 read as Windows-1252.
std::string ToUtf8(const std::string& bytes);

}  // namespace common
