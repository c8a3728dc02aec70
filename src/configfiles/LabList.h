// The lab list file (labs-sim.txt): its sections and labs as the lab
// browser and the lab list editor show them, the page of a lab, and the
// shipped list (load_labs.txt) that names each lab's network file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace configfiles {

// A key line holds exactly one "="; key and value come without their
// surrounding blanks. nullopt for any other line.
struct KeyLine {
  std::string key, value;
};
std::optional<KeyLine> SplitKeyLine(const std::string& line);

struct LabSection {
  std::string name;
  std::vector<std::string> labs;
  bool operator==(const LabSection&) const = default;
};

// The name a "sectionname" line gives its section, as the trees and the
// editor read it; nullopt for any other line.
std::optional<std::string> SectionNameOf(const std::string& line);

// The section tree: a section shows at most its first NumberOfLabs labs,
// every "[section]" line opens a section, and a section without its
// "sectionname" line gets no node (its labs go under the section before).
std::vector<LabSection> ReadLabTree(const std::vector<std::string>& lines);

// The page of the first lab of that name in the file: the "labpath" value
// of the line right after its "labname" line.
std::optional<std::string> FindLabPage(const std::vector<std::string>& lines, const std::string& lab);

// The network file of a lab in the shipped list: the value of the line
// right after the first "labname" line that names it; nullopt when the lab
// is not listed or its path is empty.
std::optional<std::string> FindLabFile(const std::vector<std::string>& lines, const std::string& lab);

// Where the files live: the editable lab list and its scratch copy in the
// user's folder (the shipped list stands in until the first change), the
// shipped lists, pages and labs in the data folder.
std::filesystem::path LabListFile();         // the list in force
std::filesystem::path UserLabListFile();     // labs-sim.txt in the user's folder
std::filesystem::path LabListScratchFile();  // labs-sim1.txt beside it
std::filesystem::path ShippedLabListFile();
std::filesystem::path LoadLabsFile();
std::filesystem::path CoverPage();

// A page or lab path from a list ("\labs\rip.html"), resolved inside the
// data folder, or the user's folder for pages the editor stored there;
// nullopt when it names nothing there or would leave the folder.
std::optional<std::filesystem::path> ResolveListedPath(const std::string& value, bool mustExist = true);
// The value that the editor stores for a chosen page: relative to the data
// or the user's folder ("\labs\x.html") when inside one, else unchanged.
std::string ListedPathFor(const std::filesystem::path& page);

// Reads a list file, whatever its lines end with (CR LF, LF or CR alone:
// lists are edited by hand). One that is missing or cannot be read (a pipe,
// UTF-16) reads as empty, and `why` (when given) says why; empty when read.
std::vector<std::string> ReadListLines(const std::filesystem::path& file, std::string* why = nullptr);

// The lab file beside a page ("\labs\rip.html" gives "\labs\rip.exp"):
// where a lab added in the editor keeps its network.
std::string LabFileBesidePage(const std::string& page);

// The shipped list as the user's own list last took it in.
std::filesystem::path ShippedListSeenFile();
// Brings into the user's own list the sections and labs that the shipped
// list has gained since the user's list took it in last; labs the user
// removed stay removed. False (with the reason) when the list cannot be written.
bool TakeInShippedLabs(std::string* why = nullptr);

}  // namespace configfiles
