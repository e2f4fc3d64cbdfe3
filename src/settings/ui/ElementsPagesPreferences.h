#pragma once

#include <QtCore/QString>

#include <string_view>

class QLabel;
class QPixmap;
class QWidget;

// What the six pages of the preferences and placement groups share.

// The page's title in bold at the top left.
QLabel* CreerTitrePage(QWidget* page, std::string_view cle);
// A group box's caption framed by blanks.
QString TexteEncadre(std::string_view cle);
// A picture of the program's set, its fuchsia shown transparent.
QPixmap ImageTransparente(const char* nom);
