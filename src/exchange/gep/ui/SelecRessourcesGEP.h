#pragma once

// The selectors of GEP resources: the GEP subjects, teachers, whole divisions or groups of an
// establishment listed for one choice, with a "none" row and the box that keeps only those without
// correspondence; the rows without correspondence are bold while the box is clear. A window unit: it
// answers the rules' selector hooks (exchange/gep/WinGEP.h). Every run is modal.

#include "controls/QxDecoSelec.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinCheckBox;

void InscrireSelecRessourcesGEP();

// The data source of one selection. Rows hold record numbers, 0 for the "none" row.
class TSelecRessourcesGEP : public TCustomNotifiableSelecSansRefcount {
public:
    TSelecRessourcesGEP(uint32_t etablissement, bool avecAucune);
    ~TSelecRessourcesGEP() override = default;

    bool Valider(TQxSelec* sender, const TSelectionSelec& selection) override;
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    bool LigneSelectionnable(TQxSelec* sender, int32_t ligne, int32_t colonne) override;

    // The text of a cell and whether the row's resource has a correspondence.
    virtual std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const = 0;
    virtual std::string Titre() const = 0;
    virtual std::vector<int32_t> Largeurs() const = 0;

    // The n-th record chosen (from 1), 0 when fewer were chosen.
    uint32_t ElementChoisi(size_t n) const { return n >= 1 && n <= FChoisis.size() ? FChoisis[n - 1] : 0; }
    const std::vector<uint32_t>& Lignes() const { return FLignes; }

    bool SansCorrespondance = false;

protected:
    // The resources listed, in row order, before the check box's filter.
    virtual std::vector<uint32_t> Ressources() const = 0;
    virtual bool Lie(uint32_t ressource) const = 0;
    // A row that is not a resource of its own (a division under its group).
    virtual bool LigneDeDetail(int32_t) const { return false; }

    uint32_t FEtablissement;
    bool FAvecAucune;
    std::vector<uint32_t> FLignes;
    std::vector<uint32_t> FChoisis;
};

class TSelecMatiereGEP : public TSelecRessourcesGEP {
public:
    using TSelecRessourcesGEP::TSelecRessourcesGEP;
    std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const override;
    std::string Titre() const override;
    std::vector<int32_t> Largeurs() const override { return {-50, -160, -210}; }

protected:
    std::vector<uint32_t> Ressources() const override;
    bool Lie(uint32_t ressource) const override;
};

// Only the GEP subjects that no subject of the base has the code and label of; no "none" row.
class TSelecMatiereGEPSansMatiereEquivalente : public TSelecMatiereGEP {
public:
    explicit TSelecMatiereGEPSansMatiereEquivalente(uint32_t etablissement) : TSelecMatiereGEP(etablissement, false) {}

protected:
    std::vector<uint32_t> Ressources() const override;
};

class TSelecProfesseurGEP : public TSelecRessourcesGEP {
public:
    using TSelecRessourcesGEP::TSelecRessourcesGEP;
    std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const override;
    std::string Titre() const override;
    std::vector<int32_t> Largeurs() const override { return {-150, -150}; }

protected:
    std::vector<uint32_t> Ressources() const override;
    bool Lie(uint32_t ressource) const override;
};

// The whole divisions only: a division that is a part of another is never listed.
class TSelecClasseGEP : public TSelecRessourcesGEP {
public:
    using TSelecRessourcesGEP::TSelecRessourcesGEP;
    std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const override;
    std::string Titre() const override;
    std::vector<int32_t> Largeurs() const override { return {-140}; }

protected:
    std::vector<uint32_t> Ressources() const override;
    bool Lie(uint32_t ressource) const override;
};

// The GEP groups compatible with a group of the base, each followed by its divisions (rows that cannot
// be chosen). Listing them changes nothing in the base.
class TSelecGroupeGEPCompatible : public TSelecRessourcesGEP {
public:
    TSelecGroupeGEPCompatible(uint32_t etablissement, bool avecAucune, uint32_t groupe);
    bool Remplir(TQxSelec* sender, TSelectionSelec& selection, int32_t& nombreLignes, int32_t mode) override;
    std::string TexteCellule(int32_t colonne, int32_t ligne, bool& lie) const override;
    std::string Titre() const override;
    std::vector<int32_t> Largeurs() const override { return {-140}; }

protected:
    std::vector<uint32_t> Ressources() const override;
    bool Lie(uint32_t ressource) const override;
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
