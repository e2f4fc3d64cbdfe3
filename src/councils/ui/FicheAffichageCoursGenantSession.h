#pragma once

// The hindering courses of the current council session: every timetable course that shares a resource with one
// of its councils and takes place within the session, one row each, with whether it is a priority course of the
// session (it keeps hindering the councils). A click in the priority column turns the selected courses over; the
// pencil of that column opens the quick entry for every course or the selected ones. Reading the rows never
// writes the base: only a change of priority does.

#include "controls/lists/FormAffichageVOK.h"
#include "councils/LignesCoursGenants.h"
#include "controls/lists/VclListe.h"
#include "lists/ColonnesListe.h"

#include <cstdint>
#include <string>
#include <vector>

class QRect;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

// One column of the list: its name "1" to "6", its title and widths, its sort code (the course list's column
// index, 7 the priority), the course column it shows (catalogue number, 0 the priority) and its title hint.
struct TColonneCoursGenant : TColonneListe {
    uint8_t CodeTri = 0;
    int32_t Numero = 0;
    const char* Conseil = nullptr;
};
// The dummy column first.
const std::vector<TColonneCoursGenant>& ColonnesCoursGenants();

class TFicheAffichageCoursGenantSession : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageCoursGenantSession(QWidget* parent = nullptr);
    ~TFicheAffichageCoursGenantSession() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;

    TQxSkinPanel* PanelFenetreCoursSession() const { return FPanel; }
    TQxSkinPanelTitre* TitreCoursSession() const { return FTitre; }
    TQxSkinListe* ListeCoursSession() const { return FListe; }
    TQxSkinPanel* PanelMessageCoursSession() const { return FMessage; }
    uint32_t Session() const { return FSession; }
    bool Entre() const;
    const std::vector<uint32_t>& Lignes() const { return FLignes; }
    uint8_t CodeTri() const { return FCodeTri; }

    // The list's selection became the course selection (under the wait window after a large change).
    void ListeCoursSessionSurSelection();
    // The sort column chosen on the list ("1" to "6").
    void ListeCoursSessionSurTrierColonnes();
    // The priority cell of a data row (from 1) clicked: the selected courses turned over.
    void CliquerPriorite(uint32_t ligne);
    void BoutonModifierPrioritesClick();
    std::string ConseilCellule(const std::string& colonne, uint32_t ligne) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ConstruireColonnes();
    void CalculerLignes();
    void AppliquerSelection();
    void Disposer();
    void DessinerTitre(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, bool selectionnee);
    uint32_t CoursDeLigne(uint32_t ligne) const;
    // Sorted.
    std::vector<uint32_t> CoursSelectionnes() const;
    void Reselectionner(const std::vector<uint32_t>& cours);

    uint32_t FSession = 0;
    bool FEntre = false;
    int32_t FNombreSelectionnes = 0;
    uint8_t FCodeTri = 11;
    // The cell under the last press (-1: none), which a release on it clicks.
    TListCoord FAppui{-1, -1};
    std::vector<uint32_t> FLignes;
    TQxSkinPanel* FPanel = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxSkinListe* FListe = nullptr;
    TQxSkinPanel* FMessage = nullptr;
};

// The display, null when none; shown between its entry and its exit.
TFicheAffichageCoursGenantSession* FicheAffichageCoursGenantSession();
bool CoursGenantSessionAffiche();
// The hindering courses of the current session, all of the base or the selected ones, made priority or not.
void ChangerPrioriteCoursGenantsSessionCourante(bool tousLesCours, bool prioritaires);

void InscrireFicheAffichageCoursGenantSession();
