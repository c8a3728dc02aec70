// Vantry's own logo, shown at the top left of its exam and lab windows.
#pragma once

#include <QLabel>
#include <filesystem>

namespace exam::ui {

std::filesystem::path VantryLogoFile();
// A label sized to the logo; the program's name when the picture is missing.
QLabel* VantryLogo(QWidget* parent);

}  // namespace exam::ui
