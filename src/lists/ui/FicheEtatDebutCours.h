#pragma once

// The course start state display of the teacher tabs: for one day of the school year and a range of
// slots, when, where and on which site each teacher's first course of the day starts, sorted by room or
// by teacher. The day and the range outlive the window until the program ends.

#include "controls/calendar/QxbsSkinDateEdit.h"
#include "lists/ui/FicheAffichagePanneau.h"

#include <QtCore/QPointer>

#include <array>
#include <cstdint>

class TQxbsSkinComboBox;
class TQxbsSkinDateEdit;
class TQxRadioButton;

// The stored choice: day 0 stands for today at the next opening, slots -1 for the whole day.
struct TChoixEtatDebutCours {
    double Date = 0;
    int32_t CreneauDebut = -1;
    int32_t CreneauFin = -1;
};
TChoixEtatDebutCours& ChoixEtatDebutCours();

// The window's own column table: widths for the width classes 1 to 7, then the print width, and the
// positions when sorted by room and by teacher; the index is the content's column index.
struct TColonneEtatDebutCours {
    const char* Nom;
    std::array<uint32_t, 10> Largeurs;
    int32_t PositionParSalle;
    int32_t PositionParProfesseur;
};
const std::array<TColonneEtatDebutCours, 4>& ColonnesEtatDebutCours();

class TFicheEtatDebutCours : public TFicheAffichagePanneau, public IDatesAnneeScolaire {
    Q_OBJECT

public:
    explicit TFicheEtatDebutCours(QWidget* parent = nullptr);
    ~TFicheEtatDebutCours() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void ActualiserEx(bool complet);
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}
    void DatesAnneeScolaireChangees() override;

    bool TriParSalle() const { return FTriParSalle; }

    TQxbsSkinButton* BtnPrecedent() const { return FBtnPrecedent; }
    TQxbsSkinButton* BtnSuivant() const { return FBtnSuivant; }
    TQxbsSkinDateEdit* ChoixDate() const { return FChoixDate; }
    TQxbsSkinComboBox* ComboDebut() const { return FComboDebut; }
    TQxbsSkinComboBox* ComboFin() const { return FComboFin; }
    TQxRadioButton* RBTriParSalle() const { return FRBTriParSalle; }
    TQxRadioButton* RBTriParProf() const { return FRBTriParProf; }
    QWidget* PanelTri() const { return FPanelTri; }
    TQxSkinPanel* PanelAucunCours() const { return FPanelAucunCours; }
    QLabel* TexteAucunCours() const { return FTexteAucunCours; }
    TQxSkinListe* Liste() const { return FListe; }

    // The handlers of the controls (the tests call the sort one with a tag other than 1 and 2).
    void RBTriMouseUp(int32_t tag);
    void ComboDebutChange();
    void ComboFinChange();

private:
    void NormaliserChoix();
    void RemplirCombosCreneaux();
    void ActiverBoutons();
    void ChoixDateChange();
    void AppliquerColonnes();
    void AppliquerTailles();
    void Disposer() override;

    bool FTriParSalle = true;
    bool FRemplissage = false;
    TQxSkinPanel* FPanelDate = nullptr;
    TQxbsSkinButton* FBtnPrecedent = nullptr;
    TQxbsSkinButton* FBtnSuivant = nullptr;
    TQxbsSkinDateEdit* FChoixDate = nullptr;
    QLabel* FLabelEntre = nullptr;
    TQxbsSkinComboBox* FComboDebut = nullptr;
    QLabel* FLabelEt = nullptr;
    TQxbsSkinComboBox* FComboFin = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    QWidget* FPanelTri = nullptr;
    TQxRadioButton* FRBTriParSalle = nullptr;
    TQxRadioButton* FRBTriParProf = nullptr;
    TQxSkinPanel* FPanelListe = nullptr;
    TQxSkinPanel* FPanelAucunCours = nullptr;
    QLabel* FTexteAucunCours = nullptr;
    TQxSkinListe* FListe = nullptr;
};

// The open instance; null when none.
TFicheEtatDebutCours* FicheEtatDebutCours();

// Enters the display class.
void InscrireFicheEtatDebutCours();
