// The page of the commands the simulator supports, opened from the console.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace console::ui {

class SupportedCommandsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SupportedCommandsWindow(QWidget* parent = nullptr);

  QLabel* Picture1;
  QTextBrowser* WebBrowser1;
  QPushButton* cmdClose;
};

}  // namespace console::ui
