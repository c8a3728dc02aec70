/*
 * Builds the logo label, showing the picture from the data folder when it loads and otherwise the
 * program's title as plain text.
 */
#include "exam/ui/Logo.h"

#include <QPixmap>

#include "common/FileKind.h"
#include "common/Paths.h"
#include "exam/ExamState.h"

namespace exam::ui {

std::filesystem::path VantryLogoFile() { return common::DataDir() / "vantry" / "vantry-logo.png"; }

QLabel* VantryLogo(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QStringLiteral("Picture1"));
  QPixmap logo;
  // The picture is loaded only when WhyNotAFile returns nothing for the path; a failed load also
  // leaves the pixmap null, so both fall back to the title.
  if (!common::WhyNotAFile(VantryLogoFile())) logo.load(QString::fromStdString(VantryLogoFile().string()));
  if (logo.isNull()) {
    label->setText(QString::fromUtf8(kAppTitle));
  } else {
    label->setPixmap(logo);
    label->setFixedSize(logo.size());
  }
  return label;
}

}  // namespace exam::ui
