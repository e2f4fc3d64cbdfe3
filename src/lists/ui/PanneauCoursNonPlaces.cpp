/*
 * Shows the unplaced-courses form in a foldable one-tab panel under a resource list. One form is
 * shared by the lists: Attacher moves it into this panel's tab and Detacher gives it back if it is
 * still there. The form's refills and the user's folding both call FRedisposer, through which the
 * list window lays itself out again. Disposer then splits the height between list and panel.
 */
#include "lists/ui/PanneauCoursNonPlaces.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "grid/FicheAffGrilleZoom.h"
#include "placement/ui/FicCrsNP.h"

#include <algorithm>

bool GrilleAUnSeulVolet()
{
    // The pane count is the window's kept zoom choice.
    return FicheAffGrilleZoom() == nullptr || IndiceZoom <= 0;
}

void LegenderOngletCoursNonPlaces(QTabWidget& page, int32_t onglet, int32_t nombre)
{
    // QTabWidget::indexOf gives -1 for a page it does not hold.
    if (onglet < 0)
        return;
    if (nombre > 0)
        page.setTabText(onglet, TexteTraduit("FicCrsNPCoursNonPlaces") + QStringLiteral(" ") + QString::number(nombre));
    else
        page.setTabText(onglet, TexteTraduit("FicCrsNPAucunCoursNonPlaces"));
    page.setTabEnabled(onglet, nombre > 0);
}

// The expanded state is held by reference, so the caller's variable must outlive the panel.
TPanneauCoursNonPlaces::TPanneauCoursNonPlaces(QWidget* parent, bool& deploye, std::function<void()> redisposer)
    : FDeploye(deploye), FRedisposer(std::move(redisposer))
{
    FPanel = new TQxSkinPanel(parent);
    FPanel->setObjectName(QStringLiteral("PanelCoursNonPlace"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FPage = new TQxbsSkinPageControlPopup(FPanel);
    FPage->setObjectName(QStringLiteral("PageCoursNonPlaces"));
    FPage->SetQxMode(true);
    FPage->SetQxRayonCourbure(7);
    FOnglet = new TQxbsSkinTabSheet();
    FOnglet->setObjectName(QStringLiteral("TabCoursNonPlaces"));
    FPage->AjouterPage(FOnglet, TexteTraduit("FicCrsNPCoursNonPlaces"));
    FPage->ApresChargement();
    FPage->SurDeploiement = [this](QObject*) {
        // A notification that brings no change stops here, so it starts no new layout.
        if (FPage->Deploye == FDeploye)
            return;
        FDeploye = FPage->Deploye;
        if (FRedisposer)
            FRedisposer();
    };
    FPanel->hide();
}

TPanneauCoursNonPlaces::~TPanneauCoursNonPlaces() { Detacher(); }

void TPanneauCoursNonPlaces::Attacher()
{
    AttacherCoursNonPlaces(FOnglet);
    FAttache = true;
    // The callback captures this panel, so Detacher has to clear it before the panel goes away.
    if (TFicheCrsNonPlaces* crs = FicheCoursNonPlaces())
        crs->ApresRemplissage = [this](TFicheCrsNonPlaces&) {
            if (FRedisposer)
                FRedisposer();
        };
    FPage->Deployer(FDeploye);
}

void TPanneauCoursNonPlaces::Detacher()
{
    if (!FAttache)
        return;
    // Cleared first, so that the destructor does nothing after an explicit Detacher.
    FAttache = false;
    // Another list may have taken the form since: only our own is given back.
    TFicheCrsNonPlaces* crs = FicheCoursNonPlaces();
    // The form is ours only while its host panel sits in our tab; otherwise its callback belongs
    // to another list and must stay.
    if (CoursNonPlacesAttache() && crs != nullptr && crs->PanelPere() != nullptr &&
        crs->PanelPere()->parentWidget() == FOnglet) {
        crs->ApresRemplissage = nullptr;
        DetacherCoursNonPlaces();
    }
    FPanel->hide();
}

void TPanneauCoursNonPlaces::Disposer(QWidget& liste, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    largeur = std::max(0, largeur);
    hauteur = std::max(0, hauteur);
    const TFicheCrsNonPlaces* crs = FicheCoursNonPlaces();
    if (!FAttache || crs == nullptr || !GrilleAUnSeulVolet()) {
        FPanel->hide();
        liste.setGeometry(gauche, haut, largeur, hauteur);
        return;
    }
    const int32_t nombre = static_cast<int32_t>(crs->CoursListes.size());
    FPage->setEnabled(nombre > 0);
    // Folded without courses; the kept state is the user's and stays as it was.
    const bool deployer = nombre > 0 && FDeploye;
    if (FPage->Deploye != deployer)
        FPage->Deployer(deployer);
    LegenderOngletCoursNonPlaces(*FPage, FPage->indexOf(FOnglet), nombre);
    const int32_t popup = FPage->Deploye ? FPage->HauteurNecessaire() : FPage->HauteurRepliee();
    // With a height of 500 and a popup of 120, the list gets 360 and the panel the 140 below; the
    // page starts 10 down and is 130 high.
    const int32_t hauteurListe = std::max(0, hauteur - popup - 20);
    liste.setGeometry(gauche, haut, largeur, hauteurListe);
    FPanel->setGeometry(gauche, haut + hauteurListe, largeur, popup + 20);
    FPage->setGeometry(2, 10, std::max(0, largeur - 4), popup + 10);
    FPanel->show();
}
