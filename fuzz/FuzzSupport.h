// What the fuzz targets share: the input written to a file of the process's
// own (the readers under test read files), a copy of the shipped database
// and a unit of work on it that each input leaves undone, answers to the
// questions a step asks, and a stop that libFuzzer reports as a crash.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Db.h"
#include "common/Paths.h"
#include "common/Ui.h"

namespace fuzz {

// The process's own folder in the temporary folder, for the input written
// as a file and for the user's folder; removed when the process exits
// normally (a crash leaves it, beside the input that crashed).
class ScratchFolder {
 public:
  static const std::filesystem::path& Path() {
    static ScratchFolder folder;
    return folder.path_;
  }

 private:
  // mkdtemp names it: fuzzing in several processes (-jobs, -fork) gives each a folder no other holds.
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "kestrine-fuzz-XXXXXX").string();
    if (!::mkdtemp(name.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

// The file that the input is written to.
inline std::filesystem::path ScratchFile(const std::string& extension) {
  return ScratchFolder::Path() / ("input" + extension);
}

inline void WriteBytes(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The user's folder of a fuzz run is a scratch folder of its own, never the
// folder of the person running it.
inline const bool kScratchUserDir = [] {
  common::SetUserDir(ScratchFolder::Path() / "user");
  return true;
}();

// Each target is one source file, so this is defined once in each. A run
// of a target allocates and frees much more than a test: AddressSanitizer's
// default quarantine of 256 MB then keeps mapping fresh memory, which costs
// each input about twice its time. Freed memory is still held back long
// enough to catch a use after free within an input and the next ones.
// ASAN_OPTIONS set by the caller goes over this.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

// The data folder is found beside the fuzz build's bin/, as for the programs.
inline common::Db ShippedDb() { return common::Db::OpenCopy(common::SimulatorDatabase().string()); }

// A target copies the shipped database once and opens its console once;
// each input then runs inside a unit of work that is never kept, so that
// the next input finds every table as the first one did. An input costs its
// own steps, not a copy of the database and an opening of the console.
//
// The unit is a savepoint of a fixed name: its statements are prepared once
// for the run, where common::Transaction names each unit afresh. Undone
// when left without Keep.
class Savepoint {
 public:
  Savepoint(common::Db& db, std::string name) : db_(db), name_(std::move(name)) { db_.Exec("SAVEPOINT " + name_); }
  ~Savepoint() {
    try {
      Undo();
    } catch (...) {
    }
  }
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;
  void Keep() {
    if (!open_) return;
    open_ = false;
    db_.Exec("RELEASE " + name_);
  }
  void Undo() {
    if (!open_) return;
    open_ = false;
    db_.Exec("ROLLBACK TO " + name_);
    db_.Exec("RELEASE " + name_);
  }

 private:
  common::Db& db_;
  std::string name_;
  bool open_ = true;
};

// A property of the code under test does not hold: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

// Answers Yes, No and Cancel in turn, so that each branch of a question runs.
class RotatingUi : public common::Ui {
 public:
  Answer Ask(const std::string&, const std::string&, Buttons buttons, Icon) override {
    if (buttons == Buttons::Ok) return Answer::Ok;
    const Answer answers[] = {Answer::Yes, Answer::No, Answer::Cancel};
    return answers[next_++ % 3];
  }
  // Each input starts from the first answer, so that it runs as it did alone.
  void Reset() { next_ = 0; }

 private:
  unsigned next_ = 0;
};

}  // namespace fuzz
