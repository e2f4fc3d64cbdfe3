#pragma once

// The small modal window that edits one short reference list of the base (grades, towns, countries,
// statuses...), and, for the AHE and discharge types, the hours the teachers give to each. Its rules are
// those of lists/NomenclaturesEditables; the window shows them, asks and tells.

#include "controls/forms/QxFormArrondie.h"
#include "lists/NomenclaturesEditables.h"

#include <QtCore/QPoint>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinCheckBox;
class TQxSkinListe;
class TQxbsSkinButton;

class TFicheListeEdition : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheListeEdition();
    ~TFicheListeEdition() override;

    QWidget* PanelListeEdition;
    QWidget* PanelHaut;
    TQxSkinCheckBox* CheckFiltreSCONET;
    // The legend of the ministry's column: a green then a red label, each with its text.
    QLabel* LegendeCompatible[2];
    QLabel* LegendeIncompatible[2];
    TQxSkinListe* ListeEdition;
    TQxSkinListe* ListeTotalite;
    QWidget* PanelBoutons;
    TQxbsSkinButton* BtnQuitter;
    TQxbsSkinButton* BtnValider;

    TypeListeEdition Type = TypeListeEdition::Grades;
    bool ModeSelection = false;
    // The teachers whose hours the AHE kinds show and set.
    std::vector<uint32_t> Professeurs;

    // The rows of the kind, read again.
    void Remplir();
    // The list's rows from the row table, the window sized to them (8 to 12 rows).
    void Actualiser();
    const std::vector<LigneEdition>& Lignes() const { return FLignes; }
    // The entry of a data row (from 1); 0 for none.
    uint32_t ArticleDeLigne(int32_t ligne) const;
    // Columns, options and fixed rows of the kind.
    void PreparerColonnes();
    // The kind-5 filter set from its box, the rows filled again.
    void BasculerFiltre();
    // What the creation row holds so far (multi-column kinds).
    std::vector<std::string> EnAttente;
    // Kind 5 of an STS-Web establishment: the ministry's types told apart (first column, totals).
    bool AvecColonneSTS() const;

private:
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerCreation(int32_t colonne, QRect& rect);
    void Saisir(int32_t colonne, int32_t colonneGrille, int32_t ligne, uint8_t& finale, bool& continuer);
    void SaisirHeures(int32_t colonneGrille, int32_t ligne, bool& continuer);
    void SaisirCreationAHE(int32_t colonne, int32_t colonneGrille, int32_t ligne, bool& continuer);
    void PlacerFiltre(int32_t largeur);
    void Supprimer();
    void Selection();
    void DessinerTotaux(QRect& rect);
    void DessinerReste(QRect& rect);
    bool LigneCreation(int32_t ligne) const;

    std::vector<LigneEdition> FLignes;
};

// Lays the window out for its kind (columns, options); without one the window is not shown.
using TPreparationListeEdition = std::function<void(TFicheListeEdition& fiche)>;
void PreparerListeEditionParDefaut(TFicheListeEdition& fiche);

// Shows the list of the kind at the point and waits: 1 closed with OK, 2 cancelled (2 at once without a
// preparation routine). The window lives until the next opening or the closing of the base.
int32_t EditerListeNomenclature(QPoint position, const std::string& caption, const TPreparationListeEdition& preparation,
                                bool modeSelection, TypeListeEdition type);
// The window of the last opening; null once freed.
TFicheListeEdition* FicheListeEdition();

// The entries of the other windows: the list opened at the point; true when closed with OK on a selected
// row, whose entry is then the current record of the kind's table.
bool ChoisirDansListeEdition(TypeListeEdition type, QPoint position);
bool ChoisirGrade(QPoint position);
bool ChoisirModaliteAffectation(QPoint position);
bool ChoisirModaliteService(QPoint position);
bool ChoisirFonction(QPoint position);
bool ChoisirNatureSupport(QPoint position);
bool ChoisirTypeEtablissement(QPoint position);
bool ChoisirLieu(QPoint position);
bool ChoisirVille(QPoint position);
bool ChoisirNationalite(QPoint position);
bool ChoisirPays(QPoint position);
bool ChoisirFormation(QPoint position);
// The MEF chosen (0 for none) is given back as well.
bool ChoisirFormation(QPoint position, uint32_t& mef);
bool ChoisirStatut(QPoint position);
bool ChoisirEtablissementVS(QPoint position);
bool ChoisirRegime(QPoint position);
bool ChoisirRegimeSortie(QPoint position);

// The hours editor for the teachers given (the current one alone, or the selection): true when closed
// with OK.
bool EditerAHEEtablissement(const std::vector<uint32_t>& professeurs, const std::string& nomProfesseur);
bool EditerAHEAcademie(const std::vector<uint32_t>& professeurs, const std::string& nomProfesseur);

// Where the choosers of the pupil sheet and of the guardians open their list: where the selection window
// stands, shown or not.
QPoint PositionChoixReference();

// Fills the Edit menu's two hours commands (the selected teachers of the current display).
void InscrireFicLstEdition(std::function<void()>& affecterAHE, std::function<void()>& affecterDecharge);
