#pragma once

// The base of the teacher list windows: its rows are those of the shown teacher content
// (lists/WinAffProfesseur), read by position while painting; the cell, title and hint routines that the
// concrete windows give their columns.

#include "lists/ui/WinCustomFicheListe.h"

#include "controls/VokStringList.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TQxSkinListe;

class TCustomFicheListeProfesseurs : public TCustomFicheListe {
public:
    explicit TCustomFicheListeProfesseurs(QWidget* parent = nullptr) : TCustomFicheListe(parent) {}

    void LireSelection(TListeCardinaux& selection) override;
    void EcrireSelection(const TListeCardinaux& selection) override;
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Vider() override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
};

// The cell routine of a teacher column (its index in the teacher column table): the row's teacher made
// current, then the column's drawing.
TRoutineDessinColonne RoutineCelluleProfesseur(uint8_t colonne);
// The title routine of the teacher columns; with `ajout`, the council column shows "+AjoutItem" and no
// session code.
TRoutineDessinColonne RoutineTitreProfesseurs(bool ajout = false);
// The full text of the cell under a display column and a data row; empty for a column of another list.
std::string HintListeProfesseurs(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne);

// What the drawing reaches of later windows.
struct CrochetsDessinProfesseurs {
    // The name of the council session chosen for the display; empty when none.
    std::function<std::string()> NomSessionConseils;
    VOK_ATTEND(NomSessionConseils, "councils/", "les conseils de classe");
    // The family title of the teacher family column.
    std::function<std::string()> TitreFamille;
    VOK_ATTEND(TitreFamille, "lists/ui/FicheAffichageEnListe", "les fenêtres de listes (la famille choisie)");
};
VOK_CROCHETS(CrochetsDessinProfesseurs, NomSessionConseils, TitreFamille);
CrochetsDessinProfesseurs& CrochetsDuDessinProfesseurs();

// Fills the content's selection hook, the print content of teachers and the re-sorts of the family menus,
// which the shell hands over.
void InscrireWinAffProfesseurInterface(std::function<void(uint8_t genre)>& trierSurFamille,
                                       std::function<void()>& trierProfesseursSurPeriode,
                                       std::function<int32_t(uint8_t genre)>& cleTri,
                                       std::function<void(uint8_t genre)>& trier);
