#pragma once

// The meetings grid window: the meetings of one resource of the current session (the first selected teacher, the
// guardians of the first selected student, or in the meetings tab the resources of the first selected meeting),
// minute by minute in one column an hour; a message in its place when there is nothing to show.

#include "controls/lists/FormAffichageVOK.h"
#include "meetings/ui/GrilleRencontre.h"

#include <QtCore/QPointer>

#include <QtCore/QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QLabel;
class TMenuContextuel;
class TQxPopupMenu;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheGrilleRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheGrilleRencontre(QWidget* parent = nullptr);
    ~TFicheGrilleRencontre() override;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;
    // The resource shown: the teacher's full name, or the guardians'.
    std::string TitreRessource() const;

    // ---- Reached by the tests ----
    TGrilleRencontre* Grille() const { return FGrille.data(); }
    QLabel* LabelMessage() const { return FMessage; }
    TQxSkinPanelTitre* PanelTitre() const { return FTitre; }

private:
    void ConstruireGrille(int32_t colonnesVisibles);
    void Afficher(const std::string& message);

    TQxSkinPanel* FPanel = nullptr;
    QLabel* FMessage = nullptr;
    TQxSkinPanelTitre* FTitre = nullptr;
    TQxPopupMenu* FMenu = nullptr;
    std::unique_ptr<TMenuContextuel> FMenuContextuel;
    QPointer<TGrilleRencontre> FGrille;
    uint8_t FEtapeLargeur = 1;
};

// The width the window needs for a session of that many hour columns (0 without a session) at a width class: 2 to 4
// visible columns (2 to 6 above class 5) of the class's column width, and the row titles.
int32_t LargeurNecessaireGrilleRencontre(uint8_t classe, int32_t heures);
// The kind of columns the grid shows (2 teachers, 3 guardians), kept while the program runs.
uint8_t& GenreColonnesRencontre();
// The guardians of a student the guardian tab shows: both (the second alone when there is no first), the first
// (else the second), or the second.
std::pair<uint32_t, uint32_t> ResponsablesAffichesRencontre(uint32_t eleve);
// The window shown, null otherwise; whether it is between Entrer and Sortir.
TFicheGrilleRencontre* FicheGrilleRencontre();
bool GrilleRencontresActive();
// A row of the meeting sheet (its section and object) dropped at a screen point: over the window's grid, a teacher
// row shows that teacher, a student row that student's guardians, a guardian row the guardians of the first student
// of the selection who has him; the sheet is hidden. False when it was not dropped there or its row does not count.
bool DeposerSurGrilleRencontre(uint8_t section, uint32_t objet, const QPoint& ecran);

// Enters the display class and fills the hooks that wait for the meetings grid, the shell's telling whether it
// is shown among them; the grid display of a tab of the meetings workgroup is shown through `afficherOnglet`.
void InscrireFicheGrilleRencontre(std::function<bool()>& grilleAffichee,
                                  std::function<void(const std::string& onglet)> afficherOnglet);
