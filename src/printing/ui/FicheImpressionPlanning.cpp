/*
 * Holds the building blocks shared by the planning print dialogs: printer panel and tabs, button
 * placing, layout tab and starting orientation. A derived dialog first calls
 * CreerImprimanteEtOnglets, fills the pages it returns, and calls PlacerOngletsEtBoutons, which
 * relies on the tabs being there. Values are loaded when the dialog is shown, not when it is
 * built.
 */
#include "printing/ui/FicheImpressionPlanning.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/skin/QxSkinPanel.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/VclPrevi.h"

#include <algorithm>

void TFicheImpressionPlanning::showEvent(QShowEvent* e)
{
    // A dialog that refused to open built no controls.
    if (PanelImprimante != nullptr) {
        // The printer panel is refreshed before the virtual calls, so a derived dialog fills its
        // values and fonts after the panel is up to date, and before the base class handles the
        // show.
        PanelImprimante->Actualiser();
        AffecterLesValeurs();
        NomDuFontRemplir();
    }
    TQxSkinFormImpression::showEvent(e);
}

std::vector<QWidget*> TFicheImpressionPlanning::CreerImprimanteEtOnglets(std::initializer_list<const char*> titres)
{
    PanelImprimante = new TPanneauImprimante(ZoneClient());
    PageControl = new TQxbsSkinPageControl(ZoneClient());
    // Pages come back in the order of the titles, so the caller can match them by index.
    std::vector<QWidget*> pages;
    for (const char* titre : titres) {
        auto* page = new TQxbsSkinTabSheet;
        PageControl->AjouterPage(page, TexteTraduit(titre));
        pages.push_back(page);
    }
    return pages;
}

TBoutonsPlanning TFicheImpressionPlanning::PlacerOngletsEtBoutons(int hautOnglets, int hauteurOnglets, int yBoutons,
                                                                  int hauteurClient)
{
    const TBoutonsPlanning boutons = BoutonsDialoguePlanning(ZoneClient());
    BtnPrevoir = boutons.Apercu;
    PageControl->setGeometry(5, hautOnglets, 575, hauteurOnglets);
    boutons.Panneau->move(5, yBoutons);
    SetClientWidth(585);
    SetClientHeight(hauteurClient);
    // The stored tab index may exceed what this dialog has: with 3 tabs, 5 selects the last one,
    // 2. At least one page must exist, as std::clamp needs an upper bound not below 0.
    PageControl->setCurrentIndex(std::clamp(EtatPlanning().OngletDialogue, 0, PageControl->count() - 1));
    return boutons;
}

TQxSkinGroupBox* TFicheImpressionPlanning::OngletMiseEnPage(QWidget* mise, int hauteurPage, bool paysage, int entiers,
                                                           int hauteurOrientation,
                                                           const std::array<TQxbsSkinEdit**, 4>& marges)
{
    Visualisation1 = new TVisualisation(mise);
    Visualisation1->setGeometry(5, 5, 200, hauteurPage);
    Visualisation1->SetTypeDessin(TTypeDessin::Planning);
    Visualisation1->SetLibellePiedDePage(TexteTraduit("WinConstPiedDePage"));
    // A4 in millimetres, with the sides swapped for landscape.
    Visualisation1->SetLargeurPage(paysage ? 297 : 210);
    Visualisation1->SetHauteurPage(paysage ? 210 : 297);
    auto* groupe = GroupeDialogue(mise, "FicPlannMargescm", 212, 3, 200, 70);
    const char* const cles[4] = {"FicPlannHaut", "FicPlannBas", "FicPlannGauche", "FicPlannDroite"};
    for (size_t i = 0; i < marges.size(); ++i) {
        // The array order is top, bottom, left, right: the first two fill the left column, the
        // others the right. For i = 2 (left margin), the label goes to (100, 18) and its edit to
        // (150, 16).
        const int x = i < 2 ? 8 : 100, y = i % 2 == 0 ? 18 : 44;
        EtiquetteDialogue(groupe, cles[i], x, y, i < 2 ? 40 : 50);
        *marges[i] = EditCentimetres(groupe, i < 2 ? 48 : 150, y - 2, entiers);
    }
    return GroupeDialogue(mise, "FicplannOrientation", 212, 76, 350, hauteurOrientation);
}

void TFicheImpressionPlanning::OrientationImprimante(TQxSkinRadioButton* portrait, TQxSkinRadioButton* paysage,
                                                     const std::function<void(bool portrait)>& appliquer)
{
    // Any orientation value other than 1 counts as portrait.
    const bool enPortrait = VokPrinter().Orientation() != 1;
    (enPortrait ? portrait : paysage)->SetChecked(true);
    // Called explicitly, so the orientation is applied even if the button was already checked.
    appliquer(enPortrait);
}
