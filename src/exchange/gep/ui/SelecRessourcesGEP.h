#pragma once

// The selectors of GEP resources: the GEP subjects, teachers, whole divisions or groups of an
// establishment listed for one choice, with a "none" row and the box that keeps only those without
// correspondence; the rows without correspondence are bold while the box is clear. A window unit: it
// answers the rules' selector hooks (exchange/gep/WinGEP.h). Every run is modal.

#include "controls/lists/QxDecoSelec.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinCheckBox;

void InscrireSelecRessourcesGEP();

class TSelecRessourcesGEP;

// What a selector lists: its title key and column widths, the resources of an establishment in row order,
// whether one has a correspondence, the text of its cells, and the "none" row's key and column.
struct TGenreSelecGEP {
    const char* CleTitre;
    std::vector<int32_t> Largeurs;
    std::vector<uint32_t> (*Ressources)(uint32_t etablissement);
    bool (*Lie)(uint32_t ressource);
    std::string (*Texte)(int32_t colonne, uint32_t ressource);
    const char* CleAucune;
    int32_t ColonneAucune = 0;
};

// The data source of one selection. Rows hold record numbers, 0 for the "none" row.
class TSelecRessourcesGEP : public TCustomNotifiableSelecSansRefcount {
public:
    TSelecRessourcesGEP(const TGenreSelecGEP& genre, uint32_t etablissement, bool avecAucune);
    ~TSelecRessourcesGEP() override = default;

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    bool LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne) override;

    // The text of a cell and whether the row's resource has a correspondence.
    virtual std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const;
    std::string Titre() const;
    const std::vector<int32_t>& Largeurs() const { return FGenre.Largeurs; }

    // The n-th record chosen (from 1), 0 when fewer were chosen.
    uint32_t ElementChoisi(size_t n) const { return n >= 1 && n <= FChoisis.size() ? FChoisis[n - 1] : 0; }
    const std::vector<uint32_t>& Lignes() const { return FLignes; }

    bool SansCorrespondance = false;

protected:
    // The resources listed, in row order, before the check box's filter.
    virtual std::vector<uint32_t> Ressources() const { return FGenre.Ressources(FEtablissement); }
    bool Lie(uint32_t ressource) const { return FGenre.Lie(ressource); }
    // A row that is not a resource of its own (a division under its group).
    virtual bool LigneDeDetail(int32_t) const { return false; }

    const TGenreSelecGEP& FGenre;
    uint32_t FEtablissement;
    bool FAvecAucune;
    std::vector<uint32_t> FLignes;
    std::vector<uint32_t> FChoisis;
};

// A selector of one kind, by its description.
template <const TGenreSelecGEP& Genre>
class TSelecGEPDe : public TSelecRessourcesGEP {
public:
    TSelecGEPDe(uint32_t etablissement, bool avecAucune) : TSelecRessourcesGEP(Genre, etablissement, avecAucune) {}
};

extern const TGenreSelecGEP GenreSelecMatiereGEP;
extern const TGenreSelecGEP GenreSelecMatiereGEPSansEquivalent;
extern const TGenreSelecGEP GenreSelecProfesseurGEP;
extern const TGenreSelecGEP GenreSelecClasseGEP;
extern const TGenreSelecGEP GenreSelecGroupeGEP;

using TSelecMatiereGEP = TSelecGEPDe<GenreSelecMatiereGEP>;
using TSelecProfesseurGEP = TSelecGEPDe<GenreSelecProfesseurGEP>;
// The whole divisions only: a division that is a part of another is never listed.
using TSelecClasseGEP = TSelecGEPDe<GenreSelecClasseGEP>;

// Only the GEP subjects that no subject of the base has the code and label of; no "none" row.
class TSelecMatiereGEPSansMatiereEquivalente : public TSelecRessourcesGEP {
public:
    explicit TSelecMatiereGEPSansMatiereEquivalente(uint32_t etablissement)
        : TSelecRessourcesGEP(GenreSelecMatiereGEPSansEquivalent, etablissement, false)
    {
    }
};

// The GEP groups compatible with a group of the base, each followed by its divisions (rows that cannot
// be chosen). Listing them changes nothing in the base.
class TSelecGroupeGEPCompatible : public TSelecRessourcesGEP {
public:
    TSelecGroupeGEPCompatible(uint32_t etablissement, bool avecAucune, uint32_t groupe);
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const override;

protected:
    std::vector<uint32_t> Ressources() const override;
    bool LigneDeDetail(int32_t ligne) const override;

private:
    uint32_t FGroupe;
    // Per row: a division listed under the group above it.
    std::vector<uint8_t> FEstComposante;
};

// The decoration above the list: "without correspondence", kept from one selection to the next.
class TFrameDecoCorrespondanceGEP : public TQxDecoSelec {
public:
    explicit TFrameDecoCorrespondanceGEP(TSelecRessourcesGEP& selecteur);
    ~TFrameDecoCorrespondanceGEP() override;

    TQxSkinCheckBox* CBSansCorrespondance = nullptr;

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    bool LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne) override;
    // The text of a cell, bold for a resource without correspondence while the box is clear.
    void DessinerCellule(int32_t colonne, int32_t ligne, TCelluleSelec& cellule) const;

private:
    TSelecRessourcesGEP& FSelecteur;
};

// The program-wide state of the box, clear when the program starts.
bool& SansCorrespondanceGEPMemorise();

// One modal selection with the decoration: true when validated, `choisi` the record (0 for "none").
bool ChoisirRessourceGEP(TSelecRessourcesGEP& selecteur, uint32_t& choisi);
