#pragma once

#include "controls/lists/VclListe.h"

#include <QtCore/Qt>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ListeChainee;
struct Maillon;
class TAssociationStringCardinal;
class TVokStringList;

// The routines an owner gives a column: three draw a cell (title, creation row, data), one edits a
// cell in place. Any may be absent.
using TRoutineDessinColonne = std::function<void(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect,
                                                 TListVokDrawState etat)>;
using TRoutineSaisieColonne = std::function<void(TVokStringList* liste, int32_t colonne, int32_t ligne,
                                                 TypeToucheDeValidation& toucheFinale, bool& continuer)>;

// One named column, owned by its list.
struct TDefinitionColonneVok {
    int32_t Numero = 0;
    int32_t Largeur = 0;
    TypeNomColonne Nom;
    bool Autorisee = true;
    bool Modifiable = true;
    TRoutineDessinColonne RoutineTitre;
    TRoutineDessinColonne RoutineCreation;
    TRoutineDessinColonne RoutineCellule;
    TRoutineSaisieColonne RoutineSaisie;
    std::string Conseil;
    Maillon* NoeudArrangement = nullptr; // always in the arrangement chain
    Maillon* NoeudAffiche = nullptr;     // in the shown chain while shown
};

// The list of named columns: the owner declares each column once; the user hides, shows and reorders
// them. Three orders are kept apart: the arrangement (every column), the shown order (grid column i
// shows the (i+1)-th shown column) and the entry order of the creation loop. Numbers count from 1 in
// the order the columns were added; positions in an order count from 1.
class TVokStringList : public TVokDrawList {
    Q_OBJECT

public:
    explicit TVokStringList(QWidget* parent = nullptr);
    ~TVokStringList() override;

    int32_t AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                           TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                           TRoutineSaisieColonne routineSaisie, const std::string& conseil);
    bool SupprimerColonne(int32_t numero);
    void SupprimerColonnes();
    int32_t NombreColonnes() const { return static_cast<int32_t>(FDefinitions.size()); }
    int32_t IndiceColonne(const TypeNomColonne& nom) const;
    TypeNomColonne NomColonne(int32_t numero) const;
    int32_t ColonneVisible(int32_t position) const;
    TypeNomColonne NomColonneVisible(int32_t position) const;
    int32_t ColonneArrangee(int32_t position) const;
    int32_t PositionColonne(int32_t numero) const;
    int32_t PositionArrangementNom(const TypeNomColonne& nom) const;
    int32_t PositionVisible(int32_t numero) const;
    void DeplacerColonne(int32_t numero, int32_t position);
    void DeplacerColonneNommee(const TypeNomColonne& nom, int32_t position);
    int32_t LargeurColonne(int32_t numero) const;
    void AffecterLargeurColonne(int32_t numero, int32_t largeur);
    int32_t LargeurColonneNommee(const TypeNomColonne& nom) const;
    void AffecterLargeurColonneNommee(const TypeNomColonne& nom, int32_t largeur);
    bool ColonneEstAffichee(int32_t numero) const;
    bool ColonneNommeeEstAffichee(const TypeNomColonne& nom) const;
    void AfficherColonne(int32_t numero, bool afficher);
    void AfficherColonneNommee(const TypeNomColonne& nom, bool afficher);
    bool ColonneAutorisee(int32_t numero) const;
    bool ColonneNommeeAutorisee(const TypeNomColonne& nom) const;
    void AutoriserColonne(int32_t numero, bool autoriser);
    void AutoriserColonneNommee(const TypeNomColonne& nom, bool autoriser);
    bool ColonneModifiable(int32_t numero) const;
    void AutoriserModificationColonne(int32_t numero, bool autoriser);
    void AutoriserModificationColonneNommee(const TypeNomColonne& nom, bool autoriser);
    void AffecterOrdreSaisie(int32_t numero, int32_t position);
    const std::vector<int32_t>& OrdreSaisie() const { return FOrdreSaisie; }
    bool ColonneAConseil(int32_t position) const;
    std::string ConseilColonne(int32_t position) const;
    // The hint of a column by name, wherever it is shown (or not shown).
    std::string ConseilColonneNommee(const TypeNomColonne& nom) const;
    void AffecterConseilColonne(int32_t position, const std::string& texte);
    TypeNomColonne NomColonneAuPoint(int32_t x) const;
    int32_t PositionXColonne(const TypeNomColonne& nom) const;
    // Title cells with the same non-zero merge value on a row are drawn as one; 0 removes the value.
    void AffecterFusion(const TypeNomColonne& nom, int32_t ligne, uint32_t valeur);
    uint32_t ValeurFusion(const TypeNomColonne& nom, int32_t ligne) const;
    // Widens the rectangle of a title cell (shown position, row) over its merged neighbours, or over every
    // title row when no title row of the column is merged; the merge value.
    uint32_t RectangleFusionne(const TypeNomColonne& nom, int32_t position, int32_t ligne, QRect& rect) const;
    // The definition shown in a grid column, or null.
    const TDefinitionColonneVok* DefinitionAffichee(int32_t colonneGrille) const;

    // Cursor over a title cell that has a hint (one of the program's shared cursors).
    int32_t HintCursor = 2;

protected:
    void DrawCell(int32_t colonne, int32_t ligne, QRect rect, TListVokDrawState etat) override;
    void ColonneDeplacee(int32_t depuis, int32_t vers) override;
    void LargeursColonnesChangees() override;
    int32_t NombreColonnesDefinies() const override { return NombreColonnes(); }
    int32_t ColonneEnSaisie(int32_t position) const override;
    int32_t ColonneGrilleDe(int32_t numero) const override;
    bool CelluleEditable(int32_t colonneGrille) const override;
    void AppelerRoutineSaisie(int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                              bool& continuer) override;
    bool AConseilsDeTitres() const override { return true; }
    bool ATitresFusionnes() const override { return FFusions != nullptr; }
    QRect ZoneTitre(int32_t colonne, int32_t ligne, const QRect& cellule) const override;
    std::string ConseilColonneGrille(int32_t colonne) const override;
    int32_t CurseurConseil() const override { return HintCursor; }

private:
    void ReconstruireColonnes();
    TDefinitionColonneVok* Definition(int32_t numero) const;
    TDefinitionColonneVok* DefinitionAfficheeEn(int32_t position) const;

    std::vector<std::unique_ptr<TDefinitionColonneVok>> FDefinitions;
    ListeChainee* FArrangement = nullptr;
    ListeChainee* FAffichees = nullptr;
    std::vector<int32_t> FOrdreSaisie;
    bool FReconstruction = false;
    std::unique_ptr<TAssociationStringCardinal> FFusions; // created on first use
};

// Whether this cell is the one being edited in place (its routine may leave it blank).
bool EstCelluleEditee(const TVokCustomList* liste, int32_t colonne, int32_t ligne);
