#pragma once

// The display of the courses of the teachers, groups or classes selected in the timetable workgroup: one row
// per course relation over the active weeks with the totals per subject, resource and class at four levels
// (the rows of courses/WinAffCoursDeRessource). Selected rows fill the course context and show the course
// sheet; a total row expands or collapses by a click; the cells of a course row open the course editors.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

class TFicheAffCoursRessource : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffCoursRessource(QWidget* parent = nullptr);
    ~TFicheAffCoursRessource() override;

    void Entrer() override;
    void Sortir() override;
    // A non-zero argument rebuilds the rows from the display's selection.
    void Actualiser(int32_t reconstruire) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;

    TQxSkinPanel* PanelCoursRessource() const { return FPanelCoursRessource; }
    TQxSkinPanel* PanelMessageCoursRessource() const { return FPanelMessageCoursRessource; }
    TQxSkinPanel* PanelFenetreCoursRessource() const { return FPanelFenetreCoursRessource; }
    TQxSkinPanelTitre* TitreCoursRessource() const { return FTitreCoursRessource; }
    TQxSkinListe* ListeCoursRessource() const { return FListeCoursRessource; }
    // The display's resource genre (0 teacher, 1 group, 2 class), from its display genre.
    uint8_t GenreRessourceAffichage() const { return FGenreRessource; }

    // Handlers reached by the tests.
    void ListeCoursRessourceSurSelection();
    void ListeCoursRessourceBoutonNiveauClick();
    void ListeCoursRessourceSurSuppression();
    bool ListeCoursRessourceSurRequeteSuppression() const;
    // The click of a data cell (grid column and row): a total row expands or collapses, a course row runs the
    // column's editor. False when nothing ran.
    bool CliquerCellule(int32_t colonneGrille, int32_t ligneGrille);
    void AfficherParenteOnClick();
    std::string ConseilTitre(int32_t colonneGrille, int32_t ligneGrille) const;
    std::string ConseilCellule(const std::string& colonne, uint32_t rang) const;
    std::string InfoFantome(uint32_t rang) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void DeclarerColonnes();
    void Disposer();
    void Zoomer();
    void RemplirListe();
    void AppliquerSelection(const std::vector<uint32_t>& rangs);
    void DessinerTitre(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect);
    void DessinerCellule(TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, bool selectionnee);
    bool EditerCours(const std::string& colonne, uint32_t ligneTable, const QRect& cellule);
    void MettreAJourBascule();

    uint8_t FGenreAffichage = 0;
    uint8_t FGenreRessource = 0;
    bool FIgnorerClic = false;
    bool FEnSelection = false;
    TQxSkinPanel* FPanelCoursRessource = nullptr;
    TQxSkinPanel* FPanelMessageCoursRessource = nullptr;
    TQxSkinPanel* FPanelFenetreCoursRessource = nullptr;
    TQxSkinPanel* FPanelTitreCoursRessource = nullptr;
    TQxSkinPanelTitre* FTitreCoursRessource = nullptr;
    TQxSkinPanel* FPanelListeCoursRessource = nullptr;
    TQxSkinListe* FListeCoursRessource = nullptr;
};

// The open display; null when none.
TFicheAffCoursRessource* FicheAffCoursRessource();

// Enters the display class.
void InscrireFicheAffCoursRessource();
