#pragma once

// The search of a teacher for one course at any place of a week, the course moving there: the teachers
// with how many places of the week each is free, a week chooser, a grid of the week's places coloured for
// the chosen teacher with how many teachers are free at each, and the teachers and rooms free at the place
// clicked. Validating makes the substitute course at that place.

#include "absences/SelectionRemplacant.h"
#include "absences/ui/FrameSelectionRemplacant.h"
#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <vector>

class TObjetDomaine;
class TPseudoBloc;
class TQxbsSkinButton;
class TQxCustomGrille;
class TQxSkinCheckBox;
class TQxSkinListe;
class QLabel;

// Modal results of the search: OK, cancel, search back in the calling window without changing place.
namespace ResultatRechercheEtendue {
constexpr int32_t OK = 1, Annuler = 2, SansChanger = 3;
}

class TFicheSelectionRemplacantEtendu : public TQxSkinFormArrondie, public IFournisseurRemplacants {
    Q_OBJECT

public:
    TFicheSelectionRemplacantEtendu();
    ~TFicheSelectionRemplacantEtendu() override;

    virtual bool EstEsclave() const { return false; }
    void Initialiser(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                     uint32_t ressourceRemplacee, bool avecBoutonChangement);
    void Actualiser();

    void FournirRemplacants(TypeDiagnostics ignores, const TEvaluationRemplacement::TFiltre& filtre,
                            TFournitureRemplacants& fourniture) override;
    void RemplacantChoisi(int32_t ressource, bool complet) override;
    void RemplacantActive() override {}

    void ChoisirPlace(int32_t colonne, int32_t ligne);
    bool ValidationPossible() const;
    void BtnValiderClick();
    int32_t SemaineAffichee() const;
    void AfficherSemaine(int32_t semaine);
    // The background and text of a cell (for the drawing and the tests).
    TColor CouleurCellule(uint32_t place, QString& texte) const;

    TRechercheChangementPlace Recherche;
    int32_t PlaceChoisie = -1;
    std::vector<uint32_t> ProfesseursLibres, SallesLibres;
    TFrameSelectionRemplacant* Cadre = nullptr;
    TQxCustomGrille* GrillePlagesRemplacants = nullptr;
    TObjetDomaine* ObjetChoixSemaine = nullptr;
    TQxSkinCheckBox* CBSalleCoursInitialDispo = nullptr;
    TQxSkinListe* ListeRemplacantsDispos = nullptr;
    TQxSkinListe* ListeSallesDispos = nullptr;
    QLabel* LabelChoisirPlace = nullptr;
    QLabel* TitreRessourcesDispos = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;
    TQxbsSkinButton* BtnChangementPlace = nullptr;
    TPseudoBloc* BlocCoursInitial = nullptr;
    TPseudoBloc* BlocPlaceChoisie = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void RafraichirApresChoix();
    void RemplirListesLibres();
    void TitrerColonnes();
    void RepeindreGrille();
    void DessinerCellule(QPainter& p, int32_t colonne, int32_t ligne, const QRect& rect);
    bool SansSalles() const;
    int32_t SalleSelectionnee() const;
    int32_t ProfesseurSelectionne() const;
};

// Always this one: it opens in the change-of-place layout, its change button hands the search back.
class TFicheSelectionRemplacantEtenduEsclave : public TFicheSelectionRemplacantEtendu {
    Q_OBJECT

public:
    bool EstEsclave() const override { return true; }
};

// The modal run: its result (OK, cancel, without changing place) and the teacher chosen.
int32_t ChoisirRemplacantEtendu(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                uint32_t ressourceRemplacee, bool avecBoutonChangement, uint32_t& choisi);

// The windows' placing question: courses stand in the way (0 give up, 1 make room, 2 into the course).
int32_t ConfirmerFairePlace(const EErreurPoseSubstitutFairePlace& erreur, bool offert);
// Whether the window fits the screen of the main window (else the primary one): moved onto it.
void PlacerSurEcranPrincipal(QWidget* fenetre);
