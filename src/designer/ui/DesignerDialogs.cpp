/*
 * Shows the designer's questions and modal dialogs as Qt widgets built over logic objects whose
 * public fields they read and write. Each ShowModal lays its controls out in a Dialog grid and
 * fills lists from the logic's vectors. A button handler copies the user's entries back into the
 * logic, calls its action, and then, where the action can change the lists, rebuilds them through
 * a local show lambda. After exec returns, the logic is closed or cancelled. The lambdas capture
 * locals by reference, which holds because each dialog runs modally inside the function that built
 * it.
 */
#include "designer/ui/DesignerDialogs.h"

#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "common/Paths.h"
#include "designer/AddressAssignment.h"
#include "designer/ConnectionRemoval.h"
#include "designer/DeviceProperties.h"
#include "designer/InterfacePicker.h"
#include "designer/SlotPicker.h"
#include "designer/ui/ChoiceList.h"
#include "windows/FileDialogs.h"
#include "windows/MessageBoxUi.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowMessages.h"

namespace designer::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The list as wide as its rows, so that none is cut (a long "Connected to:"
// was), a vertical scroll bar beside them.
void FitToRows(QListWidget* list) {
  // sizeHintForColumn gives the widest row's width, or zero or less when there is nothing to
  // measure; then the minimum width is left as it was. For example, rows 200 px wide, a 1 px frame
  // and a 16 px scroll bar give a minimum width of 218.
  const int rows = list->sizeHintForColumn(0);
  if (rows <= 0) return;
  list->setMinimumWidth(rows + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void Fill(QListWidget* list, const std::vector<std::string>& items) {
  // Clearing first means each call replaces the rows rather than appending, so show lambdas can
  // call it again after every action.
  list->clear();
  for (auto& i : items) list->addItem(Q(i));
  FitToRows(list);
}

// A modal dialog whose logic says when it is done.
struct Dialog : QDialog {
  // The grid is installed as the dialog's layout, so every widget added through it is owned and
  // positioned by the dialog.
  Dialog(QWidget* parent, const QString& caption) : QDialog(parent) {
    setWindowTitle(caption);
    grid = new QGridLayout(this);
  }
  // Messages raised while the dialog is open are shown over it.
  int exec() override {
    // The owner lasts only for the duration of exec, so later messages go back to their usual
    // parent.
    windows::MessagesOwnedBy owner(this);
    return QDialog::exec();
  }
  QPushButton* Button(const QString& text, int row, int col) {
    auto* b = new QPushButton(text, this);
    grid->addWidget(b, row, col);
    return b;
  }
  // A list that only shows: the keys pass it by.
  QListWidget* List(int row, int col) {
    auto* l = new QListWidget(this);
    l->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(l, row, col);
    return l;
  }
  // A list whose chosen row the dialog acts on.
  ChoiceList* Choices(int row, int col, int rowSpan = 1, int colSpan = 1) {
    auto* l = new ChoiceList(this);
    grid->addWidget(l, row, col, rowSpan, colSpan);
    return l;
  }
  QGridLayout* grid;
};

}  // namespace

common::Ui::Answer DialogsUi::Ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon) {
  // parent_.data() is null once the parent widget has been destroyed, so the messages then open
  // without an owner.
  windows::WindowMessages messages(parent_.data());
  messages.SetCaption(windows::kProgramName);
  return messages.Ask(text, title, buttons, icon);
}

bool DialogsUi::OkCancel(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::NoIcon, Q(title), Q(text), QMessageBox::Ok | QMessageBox::Cancel, parent_);
  windows::WideEnoughForTitle(box);
  // Closing the box or pressing Escape answers Cancel, so only an explicit Ok returns true.
  return box.exec() == QMessageBox::Ok;
}

std::string DialogsUi::InputBox(const std::string& prompt, const std::string& title, const std::string& proposed) {
  QInputDialog box(parent_);
  box.setWindowTitle(Q(title));
  box.setLabelText(Q(prompt));
  box.setTextValue(Q(proposed));
  windows::WideEnoughForTitle(box);
  // A cancelled box and an accepted empty entry both return an empty string; callers cannot tell
  // them apart.
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
}

std::string DialogsUi::ChooseFile(FileDialog kind) {
  QString folder = QString::fromStdString((common::UserDir() / "user").string());
  // The folder is created before the dialog opens so that the dialog can start inside it even on
  // first use.
  QDir().mkpath(folder);
  switch (kind) {
    case FileDialog::SaveNetwork:
      return windows::SaveFileName(parent_, "Save Network As", folder, "netmap(*.dgm)").toStdString();
    case FileDialog::OpenNetwork:
      return windows::OpenFileName(parent_, "Open Network File", folder, "netmap(*.dgm)").toStdString();
    case FileDialog::Export:
      return windows::SaveFileName(parent_, "Export As", folder, "export(*.exp)").toStdString();
  }
  // Reached only for a kind the switch does not name; the empty path reads as no file chosen.
  return {};
}

void DialogsUi::ShowModal(SlotPicker& d) {
  Dialog w(parent_, "Slot Selection");
  std::vector<QComboBox*> boxes;
  // Each logic row takes two grid rows, the label above its box: row 2 puts the label at grid row
  // 4 and the box at grid row 5.
  for (std::size_t r = 0; r < d.rows.size(); ++r) {
    auto& row = d.rows[r];
    auto* label = new QLabel(Q(row.label), &w);
    auto* box = new QComboBox(&w);  // not editable: only the catalogue's items
    // The blank first item lets a box stay unset; its currentText is then the empty string.
    box->addItem(QString());
    for (auto& i : row.items) box->addItem(Q(i));
    label->setVisible(row.shown);
    box->setVisible(row.shown);
    box->setEnabled(!row.greyed);
    w.grid->addWidget(label, static_cast<int>(r) * 2, 0);
    w.grid->addWidget(box, static_cast<int>(r) * 2 + 1, 0);
    boxes.push_back(box);
  }
  auto* note = new QLabel("Not Supported in This Version", &w);
  note->setVisible(d.NoteShown());
  w.grid->addWidget(note, 6, 0);
  QObject::connect(w.Button("O K", 7, 0), &QPushButton::clicked, [&] {
    // Boxes were pushed in the same order as d.rows, so index r pairs each box with its own row.
    for (std::size_t r = 0; r < boxes.size(); ++r) d.rows[r].choice = boxes[r]->currentText().toStdString();
    d.Close();
    w.accept();
  });
  // Escape or closing the window rejects the dialog, and the logic hears Cancel instead of Close.
  if (w.exec() != QDialog::Accepted) d.Cancel();
}

void DialogsUi::ShowModal(InterfacePicker& d) {
  Dialog w(parent_, "frminterfaces");
  // The title bar keeps its caption but has no close button, leaving the two buttons to end the
  // dialog.
  w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w.grid->addWidget(new QLabel("Select the interface for which the connection has to be established", &w), 0, 0, 1, 2);
  auto* list = w.Choices(1, 0, 1, 2);
  Fill(list, d.lstFreeInterfaces);
  auto* select = w.Button("Select and close", 2, 0);
  // As the default button, it takes the Return that the choice list passes on after choosing its
  // current row.
  select->setDefault(true);
  QObject::connect(select, &QPushButton::clicked, [&] {
    // Chosen gives -1 when no row has been chosen; the dialog stays open unless Select marks the
    // logic unloaded.
    d.selected = list->Chosen();
    d.Select();
    if (d.unloaded) w.accept();
  });
  QObject::connect(w.Button("Cancel", 2, 1), &QPushButton::clicked, [&] {
    d.Close();
    w.accept();
  });
  w.exec();
  if (!d.unloaded) d.Close();
}

void DialogsUi::ShowModal(AddressAssignment& d) {
  Dialog w(parent_, "IP Address Assign");
  w.grid->addWidget(new QLabel("Please Select the Interface to assign I.P Address", &w), 0, 0, 1, 3);
  auto* name = new QLabel(&w);
  w.grid->addWidget(name, 1, 0, 1, 3);
  auto* ip = new QLineEdit(&w);
  auto* mask = new QLineEdit(&w);
  ip->setMaxLength(15);
  mask->setMaxLength(15);
  w.grid->addWidget(new QLabel("Enter the Ip Address:", &w), 2, 0);
  w.grid->addWidget(ip, 2, 1);
  w.grid->addWidget(new QLabel("Enter the Mask Address:", &w), 3, 0);
  w.grid->addWidget(mask, 3, 1);
  const char* heads[] = {"Interface Name", "I.P Address", "Mask Address"};
  ChoiceList* interfaces = w.Choices(5, 0);
  // Three parallel columns; only the first takes choices, and the other two only show the
  // addresses beside it.
  QListWidget* lists[3] = {interfaces, w.List(5, 1), w.List(5, 2)};
  for (int c = 0; c < 3; ++c) {
    w.grid->addWidget(new QLabel(heads[c], &w), 4, c);
    // listsEnabled is read once at opening and applies to all three columns alike.
    lists[c]->setEnabled(d.listsEnabled);
  }
  auto show = [&] {
    name->setText(Q(d.lblIFaceName));
    ip->setText(Q(d.txtIp));
    mask->setText(Q(d.txtMask));
    // The interface chosen stays chosen: the label names it, Assign addresses it.
    interfaces->Refill(d.lstIFace, interfaces->Chosen() >= 0 ? d.SelIfaceIdx : -1);
    FitToRows(interfaces);
    Fill(lists[1], d.lstIpaddr);
    Fill(lists[2], d.lstMaskAddr);
    if (d.focusOnIp) ip->setFocus();
  };
  show();
  interfaces->OnChoice([&](int row) {
    // A choice updates the logic and the name label at once; the address fields are refreshed only
    // by show after Assign.
    d.PickInterface(row);
    name->setText(Q(d.lblIFaceName));
  });
  QObject::connect(w.Button("Assign", 6, 1), &QPushButton::clicked, [&] {
    d.txtIp = ip->text().toStdString();
    d.txtMask = mask->text().toStdString();
    d.AssignAddress();
    // Re-reading every field after AssignAddress shows what the logic kept, including any fields
    // it cleared or corrected.
    show();
  });
  QObject::connect(w.Button("Close", 6, 2), &QPushButton::clicked, [&] { w.accept(); });
  // Escape closes as Close does.
  w.exec();
  d.Close();
}

void DialogsUi::ShowModal(DeviceStats& d) {
  Dialog w(parent_, "devicestats");
  // Escaping the device name keeps characters such as < from being read as markup inside the bold
  // rich text.
  w.grid->addWidget(new QLabel("<b>" + Q(d.lblDeviceName).toHtmlEscaped() + "</b>", &w), 0, 0, 1, 4);
  const char* heads[] = {"Interface", "IP Address", "Mask Address", "Connected to:"};
  // The data pointers follow the order of heads, so column c gets heading c and vector c.
  const std::vector<std::string>* data[] = {&d.lstInterfaces, &d.lstIpAddress, &d.lstMaskAddress, &d.lstConnections};
  // A frame relay parent chosen among the interfaces opens its sub-interface links.
  ChoiceList* interfaces = w.Choices(2, 0);
  interfaces->OnChoice([&d](int row) { d.PickInterface(row); });
  for (int c = 0; c < 4; ++c) {
    w.grid->addWidget(new QLabel(heads[c], &w), 1, c);
    // Column 0 is the choice list; the other columns are display-only lists created here.
    Fill(c == 0 ? interfaces : w.List(2, c), *data[c]);
  }
  QObject::connect(w.Button("Close", 3, 3), &QPushButton::clicked, [&] { w.accept(); });
  // Escape closes as Close does.
  w.exec();
  d.Close();
}

void DialogsUi::ShowModal(SwitchStats& d) {
  Dialog w(parent_, "devicestats");
  w.grid->addWidget(new QLabel("<b>" + Q(d.lblDeviceName).toHtmlEscaped() + "</b>", &w), 0, 0, 1, 3);
  w.grid->addWidget(new QLabel("IP Address: " + Q(d.txtIp), &w), 1, 0, 1, 3);
  w.grid->addWidget(new QLabel("Mask Address: " + Q(d.txtMask), &w), 2, 0, 1, 3);
  const char* heads[] = {"Port", "Connection Status", "Connected Host Name"};
  const std::vector<std::string>* data[] = {&d.lstPorts, &d.lstConStat, &d.lstConhost};
  for (int c = 0; c < 3; ++c) {
    w.grid->addWidget(new QLabel(heads[c], &w), 3, c);
    // Every column here is display-only; nothing in this dialog changes the logic before Close.
    Fill(w.List(4, c), *data[c]);
  }
  QObject::connect(w.Button("Close", 5, 2), &QPushButton::clicked, [&] { w.accept(); });
  // Escape closes as Close does.
  w.exec();
  d.Close();
}

void DialogsUi::ShowModal(SubInterfaceLinks& d) {
  Dialog w(parent_, "Sub Interface Configuration Details");
  w.grid->addWidget(new QLabel("<b>" + Q(d.lblFormPurpose).toHtmlEscaped() + "</b>", &w), 0, 0, 1, 3);
  const char* heads[] = {"Interface.SubIf ", "Connected Device Name", "Interface.SubIf "};
  ChoiceList* links = w.Choices(2, 0);
  QListWidget* lists[3] = {links, w.List(2, 1), w.List(2, 2)};
  for (int c = 0; c < 3; ++c) w.grid->addWidget(new QLabel(heads[c], &w), 1, c);
  auto show = [&] {
    // -1 after every refill means a second Remove without a fresh choice sends -1 as selected.
    links->Refill(d.lstSubInt, -1);
    FitToRows(links);
    Fill(lists[1], d.lstConDev);
    Fill(lists[2], d.lstConSubInt);
  };
  show();
  auto* remove = w.Button("Remove", 3, 1);
  // Visibility is read once when the dialog opens and is not updated after a removal.
  remove->setVisible(d.removeVisible);
  QObject::connect(remove, &QPushButton::clicked, [&] {
    d.selected = links->Chosen();
    d.Remove();
    show();
  });
  QObject::connect(w.Button("Close", 3, 2), &QPushButton::clicked, [&] { w.accept(); });
  w.exec();
  d.Close();
}

void DialogsUi::ShowModal(ConnectionRemoval& d) {
  Dialog w(parent_, "Remove Connection");
  w.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  w.grid->addWidget(new QLabel("Select the interface for which the connection has to be removed", &w), 0, 0, 1, 2);
  auto* list = w.Choices(1, 0, 1, 2);
  auto show = [&] {
    // Whatever row the logic holds in selected becomes the chosen row, so the list follows the
    // logic after each action.
    list->Refill(d.lstRemInt, d.selected);
    FitToRows(list);
  };
  show();
  // A frame relay parent chosen opens its sub-interface links, whose
  // removal is done there; it is not chosen once they close.
  list->OnChoice([&](int row) {
    d.PickInterface(row);
    // Picking can change lstRemInt and selected, so the list is rebuilt from the logic right
    // after.
    show();
  });
  QObject::connect(w.Button("Remove", 2, 0), &QPushButton::clicked, [&] {
    d.selected = list->Chosen();
    d.Remove();
    show();
  });
  QObject::connect(w.Button("Close", 2, 1), &QPushButton::clicked, [&] { w.accept(); });
  // Escape closes as Close does.
  w.exec();
  d.Close();
}

PopupCommand DialogsUi::Popup() {
  QMenu menu(parent_);
  // Each item has a key of its own, so that one key press chooses it.
  auto* a1 = menu.addAction("&Configure Device");
  auto* a2 = menu.addAction("Device &Properties");
  auto* a3 = menu.addAction("Remove Co&nnection");
  auto* a4 = menu.addAction("&Remove Device");
  // exec blocks at the pointer until an item is chosen or the menu is dismissed; dismissal gives
  // nullptr and falls through to None.
  QAction* chosen = menu.exec(QCursor::pos());
  if (chosen == a1) return PopupCommand::ConfigureDevice;
  if (chosen == a2) return PopupCommand::DeviceProperties;
  if (chosen == a3) return PopupCommand::RemoveConnection;
  if (chosen == a4) return PopupCommand::RemoveDevice;
  return PopupCommand::None;
}

}  // namespace designer::ui
