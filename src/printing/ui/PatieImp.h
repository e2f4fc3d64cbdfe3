#pragma once

#include "printing/ui/FicheImpressionPatienter.h"

class QLabel;

// The window of ExecuterSousPatienceImp: the picture "PATIENCE", the text in bold 10-point Arial (the window
// widens for a long one), and either the text or a gauge; "Interrompre" only when the work polls it.
class TPatienterImp : public TFenetrePatienceImp {
    Q_OBJECT

public:
    explicit TPatienterImp(const std::string& texte, QWidget* owner = nullptr);

    QLabel* Image1;
    QLabel* Texte;

    void TexteInfoProgression(const std::string& texte) override;
};

// The program's ExecuterSousPatienceImp: the window lives for the call, shown while the procedure runs, which
// gets it as its progress; it is hidden and freed whatever the procedure does.
void ExecuterSousPatienceImpParDefaut(const std::string& texte, const TProcedureSousPatienceImp& procedure, bool jauge,
                                      bool boutonInterrompre);

// Fills the hook with the default above (the publication may put its own in its place).
void InscrireAttentesImpression();
