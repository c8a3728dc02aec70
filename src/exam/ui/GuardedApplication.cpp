/*
 * Routes every Qt event through a catch, so a DbError thrown by any handler reaches
 * onDatabaseError.
 */
#include "exam/ui/GuardedApplication.h"

#include "common/Db.h"

namespace exam::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const common::DbError& e) {
    // With no handler set, the error is rethrown unchanged; with one, the event counts as handled.
    if (!onDatabaseError) throw;
    onDatabaseError(e.what());
    return true;
  }
}

}  // namespace exam::ui
