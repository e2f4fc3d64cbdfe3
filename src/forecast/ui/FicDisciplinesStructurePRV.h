#pragma once

// The class or group instances of one MEF structure, each with its discipline and, for classes, its class;
// changed one by one, or the discipline for every instance at once.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>

class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;
class TVokStringList;

class TFicheDisciplinesStructurePRV : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // genre: GenrePosteClasse or GenrePosteGroupe.
    TFicheDisciplinesStructurePRV(uint32_t structure, uint8_t genre, QWidget* owner = nullptr);

    uint32_t NombreLignes() const { return FLignes; }
    // The texts of row n (from 1): the instance, its discipline.
    std::string TexteInstance(uint32_t n) const;
    std::string TexteDiscipline(uint32_t n) const;
    // The cell actions (n from 1); refused in consultation mode.
    void ChoisirClasseInstance(uint32_t n);
    void ChoisirDisciplineInstance(uint32_t n);
    void BtnModifierDisciplineClick();

    TQxSkinPanel* PanelDisciplines = nullptr;
    TQxSkinPanel* PanelAffectationToutesStructures = nullptr;
    TQxbsSkinButton* BtnModifierDiscipline = nullptr;
    TQxSkinPanel* PanelListeDisciplines = nullptr;
    TQxSkinListe* ListeDisciplines = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;

private:
    void DefinirColonnesDisciplines();
    void PlacerControlesDisciplines();
    void DessinerDiscipline(TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect);
    // The discipline chosen in the shared selection; false when cancelled.
    bool ChoisirDiscipline(uint32_t actuelle, uint32_t& choisie);

    uint32_t FStructure = 0;
    uint8_t FGenre = 0;
    uint32_t FLignes = 0;
};

// The instances of the structure of that kind, modal, left of the screen point; the caller refreshes after.
void AfficherDisciplinesStructure(uint32_t structure, uint8_t genre, int32_t x, int32_t y, QWidget* owner = nullptr);
