#include "configfiles/ui/LabListEditorWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "common/Paths.h"
#include "windows/FileDialogs.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowMessages.h"

namespace configfiles::ui {

using windows::Twips;

std::function<QString(QWidget*)>& LabListEditorWindow::ChoosePage() {
  static std::function<QString(QWidget*)> chooser = [](QWidget* parent) {
    QString labs = QString::fromStdString((common::DataDir() / "labs").string());
    return windows::OpenFileName(parent, QString(), labs, QStringLiteral("html(*.html)"));
  };
  return chooser;
}

LabListEditorWindow::LabListEditorWindow(store::Session& s, configfiles::LabListEditor::Mode mode, LabOpeners openers)
    : QWidget(openers.owner, Qt::Window), s_(s), core_(s, mode), openers_(std::move(openers)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("LabsAD"));
  resize(Twips(9690), Twips(4755));
  TreeView1 = new QTreeWidget(this);
  TreeView1->setHeaderHidden(true);
  Text1 = new QLineEdit(this);
  Text2 = new QLineEdit(this);
  Text3 = new QLineEdit(this);
  Text3->setReadOnly(true);  // filled by Browse or a click only
  auto button = [this](const char* text) { return new QPushButton(QString::fromUtf8(text), this); };
  // Every button and box has a key of its own.
  Command1 = button("Br&owse");
  Command2 = button("Add &Section");
  Command4 = button("Add &Lab");
  Command6 = button("&Edit");
  Command3 = button("&Remove");
  Command5 = button("&Back");

  auto* boxes = new QGridLayout;
  auto label = [this, boxes](const char* text, QLineEdit* box, int row) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setBuddy(box);
    boxes->addWidget(l, row, 0);
    boxes->addWidget(box, row, 1);
  };
  label("Section &Name", Text1, 0);
  label("Lab Na&me", Text2, 1);
  label("Lab &path", Text3, 2);
  boxes->addWidget(Command1, 3, 1, Qt::AlignRight);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command4, Command6, Command3, Command5}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addLayout(boxes);
  right->addLayout(buttons);
  right->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(TreeView1);
  layout->addLayout(right, 1);

  // The editor works on the current node, however the user came to it: a
  // click, or the arrow keys after one. A click on the current node reads
  // it again, as a click always has.
  connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { Choose(item); });
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Choose(item); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    // The page dialog has just closed: the message that follows belongs
    // here, whatever window the desktop made active meanwhile.
    windows::MessagesOwnedBy owner(this);
    Sync();
    core_.Browse(ChoosePage()(this).toStdString());
    Refresh();
  });
  connect(Command2, &QPushButton::clicked, this,
          [this] { Run([](configfiles::LabListEditor& e) { e.AddSection(); }); });
  connect(Command4, &QPushButton::clicked, this, [this] { Run([](configfiles::LabListEditor& e) { e.AddLab(); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { Run([](configfiles::LabListEditor& e) { e.Edit(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Run([](configfiles::LabListEditor& e) { e.Remove(); }); });
  connect(Command5, &QPushButton::clicked, this, &QWidget::close);
  windows::EscapePresses(Command5);
  windows::ReturnPressesButtons(this);
  // The keys start where the mode's work starts: a name to type, or a node
  // to choose. The mode's one operation is the window's default: Return in
  // a box presses it, as in a dialog, once the name is typed.
  QWidget* start = TreeView1;
  QPushButton* operation = nullptr;
  switch (mode) {
    case configfiles::LabListEditor::Mode::AddSection:
      start = Text1;
      operation = Command2;
      break;
    case configfiles::LabListEditor::Mode::AddLab:
      start = Text2;
      operation = Command4;
      break;
    case configfiles::LabListEditor::Mode::Edit:
      operation = Command6;
      break;
    case configfiles::LabListEditor::Mode::Remove:
      operation = Command3;
      break;
  }
  operation->setDefault(true);
  for (QLineEdit* box : {Text1, Text2, Text3})
    connect(box, &QLineEdit::returnPressed, operation, [operation] {
      if (operation->isEnabled()) operation->click();
    });
  loadintotree();
  Refresh();
  start->setFocus();
}

void LabListEditorWindow::loadintotree() {
  // The nodes change under the current one: that is no choice of the user's.
  QSignalBlocker quiet(TreeView1);
  TreeView1->clear();
  for (auto& section : core_.tree) {
    auto* node = new QTreeWidgetItem(TreeView1, QStringList(QString::fromStdString(section.name)));
    for (auto& lab : section.labs) new QTreeWidgetItem(node, QStringList(QString::fromStdString(lab)));
  }
  // The node the editor works on stays current and highlighted; with none,
  // no node is current either, so that the tree taking the keys does not
  // choose its first node for the user.
  QTreeWidgetItem* chosen = nullptr;
  if (auto place = core_.SelectedPlace()) {
    chosen = TreeView1->topLevelItem(static_cast<int>(place->section));
    if (chosen && place->lab) chosen = chosen->child(static_cast<int>(*place->lab));
  }
  TreeView1->setCurrentItem(chosen);
  if (chosen) TreeView1->scrollToItem(chosen);
  // Every name whole, as the names change with the list.
  TreeView1->setFixedWidth(std::max(Twips(2415), windows::TreeWidthForNames(TreeView1)));
}

void LabListEditorWindow::Choose(QTreeWidgetItem* item) {
  if (!item) return;
  // What is highlighted is what the editor works on.
  if (!item->isSelected()) {
    QSignalBlocker quiet(TreeView1);
    item->setSelected(true);
  }
  windows::MessagesOwnedBy owner(this);
  std::optional<std::string> parent;
  if (item->parent()) parent = item->parent()->text(0).toStdString();
  Sync();
  core_.SelectNode(item->text(0).toStdString(), parent,
                   TreeView1->indexOfTopLevelItem(item->parent() ? item->parent() : item));
  Refresh();
}

void LabListEditorWindow::Refresh() {
  Text1->setText(QString::fromStdString(core_.Text1));
  Text2->setText(QString::fromStdString(core_.Text2));
  Text3->setText(QString::fromStdString(core_.Text3));
  Text1->setEnabled(core_.Text1Enabled);
  Text2->setEnabled(core_.Text2Enabled);
  Text3->setEnabled(core_.Text3Enabled);
  Command1->setEnabled(core_.BrowseEnabled);
  Command2->setEnabled(core_.AddSectionEnabled);
  Command4->setEnabled(core_.AddLabEnabled);
  Command6->setEnabled(core_.EditEnabled);
  Command3->setEnabled(core_.RemoveEnabled);
}

void LabListEditorWindow::Sync() {
  core_.Text1 = Text1->text().toStdString();
  core_.Text2 = Text2->text().toStdString();
  core_.Text3 = Text3->text().toStdString();
}

void LabListEditorWindow::Run(const std::function<void(configfiles::LabListEditor&)>& operation) {
  windows::MessagesOwnedBy owner(this);
  Sync();
  operation(core_);
  loadintotree();
  Refresh();
  if (core_.focus == configfiles::LabListEditor::Focus::SectionName) Text1->setFocus();
  if (core_.focus == configfiles::LabListEditor::Focus::LabName) Text2->setFocus();
}

void LabListEditorWindow::closeEvent(QCloseEvent* event) {
  core_.Close();
  LabBrowserWindow::Open(s_, openers_, true, false);
  event->accept();
}

}  // namespace configfiles::ui
