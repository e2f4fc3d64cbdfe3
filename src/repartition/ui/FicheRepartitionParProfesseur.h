#pragma once

// The allocation-by-teacher display of the repartition tab: at the left the teacher list and, for the selected
// teachers, the subjects they can teach, their levels and the colleagues they must not share a class with, all
// edited for the whole selection; at the right the services list with its grouping, launch and validation
// buttons. No anchors: every resize places the components from the panel's size and fits the columns.

#include "controls/lists/FormAffichageVOK.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TListeServicesRepartition;
class TQxbsSkinButton;
class TVokStringList;

// ---- What the characteristics lists show for the selected teachers ---------------------------------------

// Importance of a subject among the teachers that have it.
namespace ImportanceMatiere {
constexpr uint8_t Principale = 0, Optionnelle = 1, Mixte = 2;
}
struct TLigneMatiereRepartition {
    uint32_t PositionMatiere = 0; // in the subjects' alphabetical order, the rows' order
    uint32_t Matiere = 0;
    uint32_t NombreProfesseurs = 0;
    uint8_t Importance = ImportanceMatiere::Principale;
};
struct TLigneNiveauRepartition {
    uint32_t Ordre = 0; // the common priority, 0 when they differ; rows by (Ordre, level)
    uint32_t Niveau = 0;
    uint32_t NombreProfesseurs = 0;
    uint32_t NombreMaxClasses = 0; // the common maximum, 0 when they differ or none is set
};
struct TLigneCollegueRepartition {
    uint32_t PositionProfesseur = 0; // in the teachers' alphabetical order, the rows' order
    uint32_t Professeur = 0;
    uint32_t NombreProfesseurs = 0; // a teacher paired with himself counts 2
};

std::vector<TLigneMatiereRepartition> MatieresDesProfesseurs(const std::vector<uint32_t>& professeurs);
std::vector<TLigneNiveauRepartition> NiveauxDesProfesseurs(const std::vector<uint32_t>& professeurs);
std::vector<TLigneCollegueRepartition> ColleguesDesProfesseurs(const std::vector<uint32_t>& professeurs);

// ---- Edits for the selected teachers: each refused in consultation mode, each change marks the base ------

// The opposite of the first teacher's importance written for every teacher that has the subject.
bool BasculerImportanceMatiere(const std::vector<uint32_t>& professeurs, uint32_t matiere);
bool AjouterMatieresAuxProfesseurs(const std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& matieres);
bool AjouterNiveauxAuxProfesseurs(const std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& niveaux);
bool ModifierPrioriteNiveau(const std::vector<uint32_t>& professeurs, uint32_t niveau, uint32_t ordre);
// A text that is not a whole number is refused with the numeric entry's message, nothing changed.
bool ModifierMaxClassesNiveau(const std::vector<uint32_t>& professeurs, uint32_t niveau, const std::string& texte);
// The question asked before pairing the teachers with a colleague; empty when there is none to ask.
std::string QuestionIncompatibilite(const std::vector<uint32_t>& professeurs, uint32_t collegue);
// After the question, when there is one, is answered yes.
bool AjouterCollegueIncompatible(const std::vector<uint32_t>& professeurs, uint32_t collegue);
// A subject or a level that one of the teachers is allocated through a service asks first.
bool SupprimerMatiereDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t matiere);
bool SupprimerNiveauDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t niveau);
bool SupprimerCollegueDesProfesseurs(const std::vector<uint32_t>& professeurs, uint32_t collegue);

// ---- Layout -----------------------------------------------------------------------------------------------

struct TDispositionRepartitionParProfesseur {
    int32_t Unite = 0;
    QRect TitreCaracteristiques, Professeurs, Matieres, Niveaux, Collegues, TitreServices, Services;
    QRect Regrouper, Repartir, Enlever, Lancer, Valider;
    bool LancerCourt = false; // the launch button takes its short caption
};
// From the panel's client size; `largeurValider` and `largeurLancerCourt` are the widths the validate
// caption and the short launch caption need.
TDispositionRepartitionParProfesseur DisposerRepartitionParProfesseur(int32_t largeur, int32_t hauteur,
                                                                      int32_t largeurValider,
                                                                      int32_t largeurLancerCourt);

struct TLargeurColonneRepartition {
    const char* Colonne;
    int32_t Initiale, Minimum, Maximum;
};
// The columns of a list ("professeurs", "matieres", "niveaux", "collegues", "services") at a display text
// size from 1 to 7; the colleagues' one column has neither minimum nor maximum (-1).
std::vector<TLargeurColonneRepartition> ColonnesRepartitionParProfesseur(const std::string& liste, uint8_t taille);
// The lists' font size at a display text size.
int32_t TaillePoliceRepartitionParProfesseur(uint8_t taille, bool grandePolice);
// The widths brought towards the list's width one pixel per column and pass, within their bounds (a bound of
// -1 does not hold); `fixe` is what the list needs besides its columns.
void AjusterLargeursColonnes(std::vector<int32_t>& largeurs, const std::vector<TLargeurColonneRepartition>& bornes,
                             int32_t fixe, int32_t largeurListe);

// ---- The display ------------------------------------------------------------------------------------------

class TFicheRepartitionParProfesseur : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheRepartitionParProfesseur(QWidget* parent = nullptr);
    ~TFicheRepartitionParProfesseur() override;

    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) override {}
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    // The teachers selected in the teacher list, in its order.
    std::vector<uint32_t> ProfesseursSelectionnes() const;
    void SelectionnerProfesseurs(const std::vector<uint32_t>& professeurs);
    void ReconstruireCaracteristiques();
    const std::vector<TLigneMatiereRepartition>& LignesMatieres() const { return FMatieres; }
    const std::vector<TLigneNiveauRepartition>& LignesNiveaux() const { return FNiveaux; }
    const std::vector<TLigneCollegueRepartition>& LignesCollegues() const { return FCollegues; }
    // The text of a cell of a characteristics list ("matieres", "niveaux", "collegues"), data row from 0, column
    // from "1"; and whether the row is written in the partial colour.
    std::string TexteCaracteristique(const std::string& liste, size_t ligne, const std::string& colonne) const;
    bool LigneCaracteristiquePartielle(const std::string& liste, size_t ligne) const;

    // The clicks of the characteristics lists, data row from 0.
    void CliquerImportance(size_t ligne);
    void CliquerPriorite(size_t ligne);
    // In the cell's grid column (-1: the column's own place).
    void SaisirMaxClasses(size_t ligne, int32_t colonneGrille = -1);
    void AjouterParTitre(const std::string& liste);
    void SupprimerLigne(const std::string& liste);

    // The main menu's teacher commands while the display shows: on the selected teachers.
    void AffecterDisciplineSelection();
    void AffecterHSMaxSelection();

    TQxSkinPanel* PanelRepartitionParProfesseur = nullptr;
    TQxSkinPanelTitre* TitreCaracteristiqueProf = nullptr;
    TQxSkinPanelTitre* TitreListeProfAAffecter = nullptr;
    TQxSkinListe* ListeDesProfesseurs = nullptr;
    TQxSkinListe* ListeMatieres = nullptr;
    TQxSkinListe* ListeNiveaux = nullptr;
    TQxSkinListe* ListeProfsIncompatibles = nullptr;
    TQxSkinListe* ListeRegroupement = nullptr;
    QLabel* MemoMatiere = nullptr;
    QLabel* MemoNiveau = nullptr;
    QLabel* MemoProfesseur = nullptr;
    TQxbsSkinButton* BtnRegrouperPour1Prof = nullptr;
    TQxbsSkinButton* BtnRepartirSurPlusieursProfs = nullptr;
    TQxbsSkinButton* BtnEnleverduregroupement = nullptr;
    TQxbsSkinButton* BtnLancerAffectation = nullptr;
    TQxbsSkinButton* BtnValiderAffectation = nullptr;
    // The right half: the services, their commands and the launch and validation of the allocation.
    std::unique_ptr<TListeServicesRepartition> Services;

private:
    void CreerListeCaracteristique(TQxSkinListe*& liste, QLabel*& memo, const std::string& nom,
                                   const std::vector<std::string>& colonnes, int32_t lignesTitre);
    void DessinerCaracteristique(const std::string& liste, const std::string& colonne, TVokStringList* l,
                                 int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerTitreCaracteristique(const std::string& liste, const std::string& colonne, TVokStringList* l,
                                      int32_t ligne, QRect& rect);
    void DessinerProfesseur(uint8_t indice, TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat);
    void RemplirProfesseurs();
    void ProfesseursSurSelection();
    void PlacerMemos();
    void PlacerMemo(TQxSkinListe* liste, QLabel* memo, const char* cle);
    void AjusterColonnes(TQxSkinListe* liste, const std::string& nom);
    void Disposer();
    void ApresModification();
    size_t NombreLignes(const std::string& liste) const;
    size_t LigneSelectionnee(TQxSkinListe* liste) const;

    std::vector<TLigneMatiereRepartition> FMatieres;
    std::vector<TLigneNiveauRepartition> FNiveaux;
    std::vector<TLigneCollegueRepartition> FCollegues;
    uint8_t FTaille = 4;
    bool FEntree = false;
};

// True between the display's entry and exit.
bool FenetreRepartitionActive();
// The display while it exists; null otherwise.
TFicheRepartitionParProfesseur* FicheRepartitionParProfesseur();

void InscrireFicheRepartitionParProfesseur();
