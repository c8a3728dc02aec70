// The lab list editor: the section tree of the lab list, boxes for a
// section name, a lab name and a page, and one operation button per mode.
#pragma once

#include <QWidget>
#include <functional>

#include "configfiles/LabListEditor.h"
#include "configfiles/ui/LabBrowserWindow.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace configfiles::ui {

class LabListEditorWindow : public QWidget {
  Q_OBJECT
 public:
  LabListEditorWindow(store::Session& s, configfiles::LabListEditor::Mode mode, LabOpeners openers);

  configfiles::LabListEditor& core() { return core_; }

  QTreeWidget* TreeView1;
  QLineEdit* Text1;
  QLineEdit* Text2;
  QLineEdit* Text3;
  QPushButton* Command1;  // Browse
  QPushButton* Command2;  // Add Section
  QPushButton* Command4;  // Add Lab
  QPushButton* Command6;  // Edit
  QPushButton* Command3;  // Remove
  QPushButton* Command5;  // Back

  // The page dialog; tests put their own choice in its place.
  static std::function<QString(QWidget*)>& ChoosePage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The tree as the logic read it from the list, its chosen node current.
  void loadintotree();
  void Choose(QTreeWidgetItem* item);  // a node made current or clicked
  void Refresh();
  void Sync();  // what was typed goes to the logic
  // An operation, then the tree and the boxes as it leaves them.
  void Run(const std::function<void(configfiles::LabListEditor&)>& operation);

  store::Session& s_;
  configfiles::LabListEditor core_;
  LabOpeners openers_;
};

}  // namespace configfiles::ui
