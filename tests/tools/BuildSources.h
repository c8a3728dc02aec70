// What the database build's tests start from: the shipped tables and
// variables, and a text source written to a file for one check.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/Db.h"

namespace buildtest {

// The shipped tables, configuration variables and placeholders, without the
// command tree.
common::Db SourcesWithoutTree();

// One line of a source under its heading (a tree section, a template
// block's key) and the name the build refuses on it, or nullptr.
struct LineCase {
  const char* heading;
  const char* line;
  const char* refused;
};

// The build's complaint when `read` reads a file holding `text`, or "" when
// it passes.
std::string Complaint(const std::string& text, const std::function<void(const std::filesystem::path&)>& read);

}  // namespace buildtest
