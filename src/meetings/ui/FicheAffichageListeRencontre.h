#pragma once

// The display of the meetings of the selected teachers (teachers tab) or of the selected students' guardians
// (parents tab) of the meetings workgroup, in the current session: their list sorted on the column kept for the
// tab, the selection made the selected meetings, the duration, priority and subject changed in place in the
// teachers tab, and the button that creates new meetings; a message in their place when there is nothing to show.

#include "controls/lists/FormAffichageVOK.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
struct TSelectionsAffichage;
class TQxbsSkinButton;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;

class TFicheAffichageListeRencontre : public TFormAffichageVOK {
    Q_OBJECT

public:
    explicit TFicheAffichageListeRencontre(QWidget* parent = nullptr);
    ~TFicheAffichageListeRencontre() override;

    TQxSkinPanel* PanelAffichageListeRencontre = nullptr;
    QLabel* LabelMessage = nullptr;
    TQxSkinListe* ListeRencontres = nullptr;
    TQxbsSkinButton* BtnAjouterRencontre = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;

    void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void Entrer() override;
    void Sortir() override;
    void Actualiser(int32_t argument) override;

    // The selected rows made the selected meetings; the list sorted on its sort column, kept for the tab.
    void ListeRencontresSurSelection();
    void ListeRencontresSurTrierColonnes();
    // The display's panel put into the host panel (the parents tab's windows).
    void IntegrerAffichageListeRencontre(QWidget* hote);

private:
    void DeclarerColonnes(bool professeurs);
    void Disposer();

    bool FProfesseurs = true;
    bool FColonnesProfesseurs = false;
    bool FColonnesDeclarees = false;
    uint8_t FEtapeLargeur = 4;
};

// The owners of the meetings a display of the teachers' or the parents' tab shows: the selected teachers, or the
// guardians the guardian tab shows of the selected students, each once.
std::vector<uint32_t> ProprietairesAffichageRencontres(const TSelectionsAffichage& s);
// The message of such a display with no owner: no session, a selected student without guardian, or nothing
// selected (the key of the parents' tab, or of the teachers').
std::string MessageSansProprietairesRencontres(const TSelectionsAffichage& s, const char* cleEleves,
                                               const char* cleProfesseurs);

// The width the display needs at a size setting (1 to 7), in the teachers tab or the parents tab.
int32_t LargeurNecessaireListeRencontre(uint8_t etape, bool professeurs);
// The display shown, null otherwise.
TFicheAffichageListeRencontre* FicheAffichageListeRencontre();
