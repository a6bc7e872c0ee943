#pragma once
// Finding the help files. They are looked up by name, without regard to letter case, in a
// list of folders: the first folder that has one wins.
#include <filesystem>
#include <string>
#include <vector>

namespace qm::help {

inline const std::string kHelpFile = "quillmere.hlp";
inline const std::string kTutorialFile = "tutorial.hlp";

using FolderList = std::vector<std::filesystem::path>;

// Whether two file names are the same name, letter case aside.
bool SameName(const std::string& a, const std::string& b);

// The file called `name` in the first of `folders` that holds one; within a folder the exact
// spelling wins over other letter cases. Empty when none holds it. Folders that are empty
// paths, missing or unreadable are passed over.
std::filesystem::path FindFile(const FolderList& folders, const std::string& name);

enum class FileCheck { Ready, Missing, Empty, Unreadable };

// Whether `file` can be opened and shows something: it exists, is a file, can be read and is
// not empty.
FileCheck Examine(const std::filesystem::path& file);

// What the help viewer says when the help file is nowhere: the message and the folders
// searched, one per line.
std::string MissingHelpText(const std::string& message, const FolderList& folders);

}  // namespace qm::help
