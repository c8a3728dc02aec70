/*
 * Builds the licence agreement window: the logo, the shipped disclaimer page, an agree box and a
 * Next button, with Return pressing buttons. Next runs Accept, which needs the box ticked, records
 * the agreement with common::RecordAgreement, then emits Accepted and closes. The page deletes
 * itself when it closes. An unticked box asks whether to give up on the simulator, and a failed
 * record leaves the page open so that Next can be pressed again.
 */
#include "mainwindow/AgreementPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "common/LicenceAgreement.h"
#include "windows/ShippedPages.h"
#include "windows/WindowHelpers.h"

namespace mainwindow {

namespace {
const char* kCaption = "Licence agreement";
}

AgreementPage::AgreementPage(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_DeleteOnClose);
  Picture1 = windows::LogoPicture(this);
  WebBrowser1 = windows::PageBrowser(windows::DisclaimerPage(), this);
  Check1 = new QCheckBox(QStringLiteral("I agree with the End-User Licence Agreement"), this);
  Command1 = new QPushButton(QStringLiteral("Next"), this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Picture1);
  layout->addWidget(WebBrowser1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Check1);
  bottom->addStretch();
  bottom->addWidget(Command1);
  layout->addLayout(bottom);
  resize(640, 520);

  connect(Command1, &QPushButton::clicked, this, &AgreementPage::Accept);
  windows::ReturnPressesButtons(this);
}

void AgreementPage::Accept() {
  if (!Check1->isChecked()) {
    // OK gives up on the simulator; Cancel lets the user read on.
    auto answer = QMessageBox::information(
        this, kCaption, QStringLiteral("You must agree with the End-User Licence Agreement to use the simulator."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) close();
    return;
  }
  // A failed write shows the flag file's path and returns with the page still open, so Accepted is
  // emitted only once the agreement is recorded.
  if (!common::RecordAgreement()) {
    QMessageBox::warning(this, kCaption,
                         QStringLiteral("Your agreement could not be recorded in %1.\n"
                                        "Make sure that this folder can be written to, then press Next again.")
                             .arg(QString::fromStdString(common::AgreementFlagFile().string())));
    return;
  }
  // Emitted before close(), since WA_DeleteOnClose deletes the page once it closes.
  emit Accepted();
  close();
}

}  // namespace mainwindow
