#pragma once

#include "controls/skin/QxSkinFrame.h"

class QLabel;
class TQxbsSkinButton;

// The HTML publication page: the folder the timetables are published to and the root page's file. The
// publication's settings and their dialog come with the publication windows; until then the page shows no
// folder and its button stays shut.
class TFrameParametrePreferencesHTML : public TQxSkinFrame {
    Q_OBJECT

public:
    explicit TFrameParametrePreferencesHTML(QWidget* owner = nullptr);

    QLabel* LabelTitre = nullptr;
    QLabel* LabelInfoRepertoire = nullptr;
    QLabel* LabelRepertoire = nullptr;
    QLabel* LabelInfoFichierRacine = nullptr;
    QLabel* LabelFichierRacine = nullptr;
    TQxbsSkinButton* BtnModifier = nullptr;
};
