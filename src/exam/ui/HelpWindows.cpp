/*
 * Builds the four help pages and the About box. A HelpPage shows a shipped HTML file from the data
 * folder's vantry/help directory in a browser that keeps link navigation inside the window. It
 * retitles itself after whichever of the four pages a link leads to, and hands its Return to
 * Program::HelpReturn along with its page number. ShowOwnPage brings it back to the page it was
 * opened for. AboutBox shows the title, version and About texts, and enables System Info only when
 * About names a program to start.
 */
#include "exam/ui/HelpWindows.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Paths.h"
#include "exam/About.h"
#include "exam/ExamState.h"
#include "exam/ui/Logo.h"
#include "exam/ui/Program.h"
#include "windows/WindowHelpers.h"

namespace exam::ui {

// Pages are numbered 1 to 4, and the caller must keep to that range: page 1 reads kFiles[0],
// navigation.html, and both tables share this order.
QString HelpPageFile(int page) {
  static const char* const kFiles[] = {"navigation.html", "certification.html", "readme.html", "ordering.html"};
  return QString::fromStdString((common::DataDir() / "vantry" / "help" / kFiles[page - 1]).string());
}

// Same numbering as HelpPageFile: page 3 gives "Read Me", matching readme.html.
QString HelpPageCaption(int page) {
  static const char* const kCaptions[] = {"Navigation", "Certification..", "Read Me", "Ordering"};
  return QString::fromUtf8(kCaptions[page - 1]);
}

namespace {

// The caption of the help page a link led to: that page's own, as its menu
// entry opens it.
QString CaptionOf(const QUrl& shown, int fallbackPage) {
  // QFileInfo comparison matches two spellings of one path. A link to certification.html titles
  // the window "Certification..", and a source that is none of the four keeps the caption of the
  // window's own page.
  for (int page = 1; page <= 4; ++page)
    if (QFileInfo(shown.toLocalFile()) == QFileInfo(HelpPageFile(page))) return HelpPageCaption(page);
  return HelpPageCaption(fallbackPage);
}

}  // namespace

HelpPage::HelpPage(Program& program, int page) : page_(page) {
  setWindowTitle(HelpPageCaption(page));
  auto* layout = new QVBoxLayout(this);
  text = windows::PageBrowser(HelpPageFile(page).toStdString(), this);
  // The pages link only to one another; nothing is opened outside the program.
  text->setOpenExternalLinks(false);
  // sourceChanged fires on each link followed, so the title always follows the page shown.
  connect(text, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& shown) { setWindowTitle(CaptionOf(shown, page_)); });
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(9.75);
  text->setFont(font);
  layout->addWidget(text, 1);
  // Only pages 1 and 2 give Return an Alt+R access key.
  Command1 = new QPushButton(page <= 2 ? QStringLiteral("&Return") : QStringLiteral("Return"), this);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  // program is captured by reference, so it must outlive the page; page is captured by value.
  connect(Command1, &QPushButton::clicked, this, [&program, page] { program.HelpReturn(page); });
  windows::EscapePresses(Command1);
}

// The browser is reloaded only when a link has moved it away; on its own page nothing is redone.
void HelpPage::ShowOwnPage() {
  QUrl own = QUrl::fromLocalFile(HelpPageFile(page_));
  if (text->source() != own) windows::ShowPage(text, HelpPageFile(page_).toStdString());
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(exam::About::Caption()));
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(VantryLogo(this));
  auto* titles = new QVBoxLayout;
  lblTitle = new QLabel(QString::fromUtf8(kAppTitle), this);
  lblVersion = new QLabel(QString::fromStdString(VersionText()), this);
  auto* lblDescription = new QLabel(QString::fromStdString(exam::About::Description()), this);
  lblDescription->setWordWrap(true);
  titles->addWidget(lblTitle);
  titles->addWidget(lblVersion);
  titles->addWidget(lblDescription);
  head->addLayout(titles, 1);
  layout->addLayout(head);
  // Two horizontal lines, white then grey, are drawn one under the other as a single etched
  // divider.
  for (const char* colour : {"white", "grey"}) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
    layout->addWidget(line);
  }
  auto* lblDisclaimer = new QLabel(QString::fromStdString(exam::About::Disclaimer()), this);
  lblDisclaimer->setWordWrap(true);
  layout->addWidget(lblDisclaimer);
  auto* buttons = new QHBoxLayout;
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
  cmdOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
  // Only a program at a fixed, checked place is ever started.
  if (!exam::About::SystemInfoProgram()) {
    cmdSysInfo->setEnabled(false);
    cmdSysInfo->setToolTip(QString::fromUtf8(kSysInfoUnavailable));
  }
  // The size is fixed from sizeHint only after every widget is added, so the dialog fits its
  // contents and cannot be resized.
  setFixedSize(sizeHint());
}

// The program is looked up again at click time; no program and a failed detached start both end in
// the same message box.
void AboutBox::StartSysInfo() {
  auto program = exam::About::SystemInfoProgram();
  if (!program || !QProcess::startDetached(QString::fromStdString(program->string()), {}))
    QMessageBox(QMessageBox::NoIcon, kAppTitle, QString::fromUtf8(kSysInfoUnavailable), QMessageBox::Ok, this).exec();
}

}  // namespace exam::ui
