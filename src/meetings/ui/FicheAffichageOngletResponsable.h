#pragma once

// The displays of the parents tab beside the meetings' students list: each hosts the display of the teachers' side
// (the unavailability grid, the meetings grid, the meetings list) for the guardians of the selected student, in one
// page per guardian when that student's guardians are met apart, else straight in its own panel; changing the page
// changes the guardian shown.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <memory>

class QLabel;
class TQxbsSkinPageControl;
class TQxbsSkinTabSheet;
class TQxSkinPanel;

// What differs between the forms of the family.
struct TDescriptionOngletResponsable {
    // The form's class, the hosted form's class, the key of the message without a selected student.
    const char* Classe;
    const char* ClasseHebergee;
    const char* CleSansSelection;
    // The hosted form is first shown in the page control (else in the main panel).
    bool DansLesPages;
};

class TFicheAffichageOngletResponsable : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageOngletResponsable(const TDescriptionOngletResponsable& description,
                                              QWidget* parent = nullptr);
    ~TFicheAffichageOngletResponsable() override;

    TQxSkinPanel* PanelAffichage = nullptr;
    QLabel* LabelSansSelection = nullptr;
    TQxbsSkinPageControl* PageControl = nullptr;
    TQxbsSkinTabSheet* TabResponsable1 = nullptr;
    TQxbsSkinTabSheet* TabResponsable2 = nullptr;
    QWidget* PanelResponsable1 = nullptr;
    QWidget* PanelResponsable2 = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    // The hosted display form, null when none.
    TFormAffichageVOK* FicheHebergee() const { return FFicheHebergee.get(); }
    // Where the hosted form stands now: the main panel, or the page of the guardian shown.
    QWidget* Place() const { return FPlace; }
    bool Affiche() const { return FAffiche; }
    // The user chose the page of the other guardian.
    void PageControlChange(int32_t index);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Rafraichir();
    void Disposer();
    void LibererHebergee();

    const TDescriptionOngletResponsable& FDescription;
    std::unique_ptr<TFormAffichageVOK> FFicheHebergee;
    QWidget* FPlace = nullptr;
    bool FAffiche = false;
    bool FRafraichissement = false;
};

// The form of that class shown, null otherwise.
TFicheAffichageOngletResponsable* FicheAffichageOngletResponsable(const char* classe);

void InscrireFichesAffichageOngletResponsable();
