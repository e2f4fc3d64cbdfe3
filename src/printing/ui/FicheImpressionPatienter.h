#pragma once

#include "printing/ProgressionImpression.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class TJauge;

// What the two print wait windows share: borderless, centred on the active window, every other window of the
// program disabled while one shows (enabled again when it hides or goes), and the stop asked for with a
// confirmation (yes sets Interrompu; once set, a click asks nothing).
class TFenetrePatienceImp : public QWidget, public ProgressionImpression {
    Q_OBJECT

public:
    TFenetrePatienceImp(const char* cleQuestion, QWidget* owner);
    ~TFenetrePatienceImp() override;

    QFrame* Panel1;
    QWidget* PanelJauge;
    QLabel* LabelGeneration;
    TJauge* Jauge;
    QPushButton* Interrompre;
    std::vector<QPointer<QWidget>> ListeFenetresDesactivees;

    void InterrompreClick();

    bool Interrompu() const override { return FInterrompu; }
    void Valeur(int32_t n) override;
    void ValeurMin(int32_t n) override;
    void ValeurMax(int32_t n) override;
    void Avancer(int32_t n) override;
    void Afficher() override;
    void Masquer() override;

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void Centrer();

private:
    void Reactiver();
    const char* CleQuestion;
    bool FInterrompu = false;
};

// The progress window of a report: the picture "PATIENCEAVECDEFILEMENT", a text over a gauge, "Interrompre".
class TFicheImpressionPatienter : public TFenetrePatienceImp {
    Q_OBJECT

public:
    TFicheImpressionPatienter(bool avecJauge, const std::string& texte, QWidget* owner = nullptr);

    QLabel* Image1;

    // The window widens to hold a text wider than its label (the text's width + 12).
    void FixerTexte(const std::string& texte);
    void TexteInfoProgression(const std::string& texte) override { FixerTexte(texte); }
};
