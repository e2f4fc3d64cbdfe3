#pragma once

#include "controls/dialogs/QxMessages.h"

// The assistant box: an information box with its small figure in the banner, for help and advice texts.
class TQxCustomMrFiche : public TQxMessagesInformations {
    Q_OBJECT

public:
    static constexpr TColor CouleurBandeau = 0x77E4FC;
    TQxCustomMrFiche(QWidget* owner, const QString& titre, const TClasseCadre& cadre, TQxbsSkinData* skin);
};

class TQxMrFiche : public TQxCustomMrFiche {
    Q_OBJECT

public:
    explicit TQxMrFiche(QWidget* owner = nullptr, const QString& titre = QString(),
                        const TClasseCadre& cadre = nullptr, TQxbsSkinData* skin = nullptr);
};

// The assistant's figure: the fourth 18 × 18 picture of the "MonsieurFiche" strip, on fuchsia.
QImage FigureAssistant();
