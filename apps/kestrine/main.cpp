// The simulator program.
#include <iostream>

#include "common/Db.h"
#include "shell/DataSource.h"

int main() {
  shell::frmMain main;
  try {
    main.Form_Load();
  } catch (const common::DbError& e) {
    std::cerr << "Kestrine cannot start: " << e.what() << "\n";
    return 1;
  }
  main.Form_Unload();
  return 0;
}
