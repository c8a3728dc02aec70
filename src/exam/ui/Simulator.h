// Creating the network simulator from the practice-exam program.
#pragma once

#include <QString>

class QWidget;

namespace exam::ui {

// Asks the running simulator for a creation over the session bus; when no
// simulator answers, starts the kestrine program beside this one. Returns
// an empty text on success, else what went wrong, which the caller shows.
QString CreateSimulator();

}  // namespace exam::ui
