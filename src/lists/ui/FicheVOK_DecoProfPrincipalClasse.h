#pragma once

// The main-teacher frame of a teacher: at the top of a selection window, the classes he teaches (with his
// weekly time there) and those where he is already a main teacher, each with a tick for first and one for
// second main teacher. Ticks are kept until validation, then applied in the order they were clicked, the
// first slot kept filled first.

#include "controls/lists/QxDecoSelec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxCheckBox;

class TTFrameDecoClassePP : public TQxDecoSelec {
    Q_OBJECT

public:
    struct TLigneAffichage {
        uint32_t Classe = 0;
        std::string Libelle; // "name (duration)"
        bool Enseigne = false; // the teacher has time in the class
        uint32_t Premier = 0;
        std::string NomPremier;
        uint32_t Second = 0;
        std::string NomSecond;
        bool EstPremier = false;
        bool EstSecond = false;
    };

    explicit TTFrameDecoClassePP(TQxbsSkinData* skin = nullptr);

    TQxCheckBox* CaseSansPP = nullptr;

    void InitialiserPour(uint32_t professeur);
    uint32_t Professeur() const { return FProfesseur; }
    const std::vector<TLigneAffichage>& Lignes() const { return FLignes; }
    void ConstruireLignes();
    // Columns 1 (first) and 2 (second) of a data row.
    bool CelluleVerrouillee(int32_t ligne, int32_t colonne) const;
    std::string Conseil(int32_t ligne, int32_t colonne) const;
    // A click on a tick that is not locked: toggled and remembered.
    bool Basculer(int32_t ligne, int32_t colonne);
    // The remembered rows written to their classes; true when there was one.
    bool Appliquer();

    // What the window asks of its provider.
    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    uint8_t ClicCellule(TQxSelec* sender, int32_t ligne, int32_t colonne, const QRect& cellule) override;

    // The window's handlers.
    void TexteCellule(TQxSelec* sender, int32_t colonne, int32_t ligne, TCelluleSelec& cellule) const;
    bool DessinerCellule(int32_t colonne, int32_t ligne, QPainter& canvas, const QRect& rect) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjouterLigne(uint32_t classe, double duree);

    uint32_t FProfesseur = 0;
    std::string FNomProfesseur;
    std::vector<TLigneAffichage> FLignes;
    std::vector<int32_t> FLignesModifiees;
};

// The frame for a teacher, in the selection window placed beside `ancrage`; true when classes changed.
bool AfficherClassesPPDuProfesseur(uint32_t professeur, const QRect& ancrage);

// The Edit menu's command for the current teacher of the teacher lists.
void InscrireFicheVOK_DecoProfPrincipalClasse(std::function<void()>& affecterPPClasses);
