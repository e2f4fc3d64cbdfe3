/*
 * Presents the selected teacher in two tabs, identity and teaching, under a common title, with one
 * panel integrated at a time. Showing the display restores the remembered tab; each change of tab
 * then withdraws both panels, lays the display out, integrates the panel of the current tab and
 * stores its index. An event filter passes the size of the pages on to the panels and holds back a
 * click on the tabs while an entry is open. The state of the integrated panels lies outside this
 * class, so they must be withdrawn before the display goes.
 */
#include "lists/ui/FicAffInfosProfesseur.h"

#include "lists/ui/FicAffIdentiteProfesseur.h"
#include "lists/ui/FicAffInfosProfesseurEnseignement.h"
#include "lists/ui/FicPiecesFenetres.h"

#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QTabBar>

#include <algorithm>

namespace fiche_infos_prof {
// The addresses of this pointer and of Affichee go to the base class constructor; the functions
// below only read them.
QPointer<TFormAffichageVOK> Instance;
bool Affichee = false;
// These must follow the order of the AjouterPage calls, because they are compared with the tab
// control's index and stored as the remembered page.
constexpr int32_t OngletIdentite = 0, OngletEnseignement = 1;

// In consultation the identity shows only with the right to the teachers' personal data.
bool IdentiteVisible()
{
    if (!cadre::ModeConsultation())
        return true;
    const auto& droits = CrochetsDesFenetresParametres().DroitsConsultationEnVigueur;
    // Without the hook that gives the rights, the answer is no.
    return droits && droits().DonneesPersoProfesseurs;
}
} // namespace fiche_infos_prof
namespace fiprof = fiche_infos_prof;

TFicheAffichageInfosProfesseur* FicheAffichageInfosProfesseur()
{
    // Gives null both when there is no instance and when the instance is of another class.
    return qobject_cast<TFicheAffichageInfosProfesseur*>(fiprof::Instance.data());
}
bool InfosProfesseurAffichee() { return fiprof::Affichee; }

TFicheAffichageInfosProfesseur::TFicheAffichageInfosProfesseur(QWidget* parent)
    : TFicheAffichagePanneau(&fiprof::Instance, &fiprof::Affichee, QStringLiteral("PanelInfosProfesseur"), parent)
{
    FPanneau->hide();
    ConstruireTitre();
    FPanelTitre->SetBoutonConfiguration(true);
    FPanelTitre->OnConfigurationClick = [this](QObject*) { PanelTitreConfigurationClick(); };
    OngletInfosProfesseur = new TQxbsSkinPageControl(FPanneau);
    OngletInfosProfesseur->setObjectName(QStringLiteral("OngletInfosProfesseur"));
    OngletInfosProfesseur->SetQxRayonCourbure(6);
    TabIdentite = new TQxbsSkinTabSheet;
    PanelIdentiteProfesseur = new QWidget(TabIdentite);
    PanelIdentiteProfesseur->setObjectName(QStringLiteral("PanelIdentiteProfesseur"));
    TabEnseignement = new TQxbsSkinTabSheet;
    PanelEnseignementProfesseur = new QWidget(TabEnseignement);
    PanelEnseignementProfesseur->setObjectName(QStringLiteral("PanelEnseignementProfesseur"));
    OngletInfosProfesseur->AjouterPage(TabIdentite, TexteTraduit("FicAffInfosProfesseurOngletIdentite"));
    OngletInfosProfesseur->AjouterPage(TabEnseignement, TexteTraduit("FicAffInfosProfesseurOngletEnseignement"));
    // Decided once, at construction. A hidden tab keeps its index, so the teaching tab stays at 1.
    OngletInfosProfesseur->tabBar()->setTabVisible(fiprof::OngletIdentite, fiprof::IdentiteVisible());
    OngletInfosProfesseur->tabBar()->installEventFilter(this);
    // FSansChangement lets MontrerDans set the tab without running the handler, which it calls
    // itself afterwards.
    connect(OngletInfosProfesseur, &QTabWidget::currentChanged, this, [this] {
        if (!FSansChangement)
            OngletInfosProfesseurChange();
    });
    // The pages get their size from the tab control after the display is shown: the panels follow it.
    TabIdentite->installEventFilter(this);
    TabEnseignement->installEventFilter(this);
    FPanneau->OnPostResize = [this](QObject*) { Disposer(); };
}

TFicheAffichageInfosProfesseur::~TFicheAffichageInfosProfesseur()
{
    // The panels are withdrawn only if this display is still the registered one; otherwise they
    // may be lent to another instance. This has to happen before the tab pages, which are their
    // parents, are destroyed.
    if (fiprof::Instance == this)
        RetirerPanneaux();
}

// Gives the address of the tab index kept for this display, so the caller can read and write it.
// Null when there is no display or no hook; both callers test for it.
int32_t* TFicheAffichageInfosProfesseur::PageRetenue() const
{
    const auto& page = CrochetsDesAffichages().PageActive;
    return Affichage != nullptr && page ? page(*Affichage) : nullptr;
}

void TFicheAffichageInfosProfesseur::RetirerPanneaux()
{
    MasquerIdentiteProfesseur();
    RetirerEnseignementProfesseur();
}

void TFicheAffichageInfosProfesseur::Sortir()
{
    TFicheAffichagePanneau::Sortir();
    RetirerPanneaux();
}

void TFicheAffichageInfosProfesseur::Actualiser(int32_t)
{
    // The result of the titling decides whether the tabs are shown at all.
    OngletInfosProfesseur->setVisible(TitrerInfosProfesseur(*this, *FPanelTitre));
    ActualiserIdentiteProfesseur();
    ActualiserEnseignementProfesseur();
}

void TFicheAffichageInfosProfesseur::MontrerDans(QWidget* parent)
{
    TFicheAffichagePanneau::MontrerDans(parent);
    FPanneau->show();
    // Without a remembered page the choice starts at identity. If that tab is hidden, the teaching
    // tab takes its place: 0 becomes 1.
    int32_t page = PageRetenue() != nullptr ? *PageRetenue() : 0;
    if (page == fiprof::OngletIdentite && !OngletInfosProfesseur->tabBar()->isTabVisible(fiprof::OngletIdentite))
        page = fiprof::OngletEnseignement;
    // Keeps a remembered number that matches no page from reaching setCurrentIndex: with two
    // pages, 2 becomes 0.
    if (page < 0 || page >= OngletInfosProfesseur->count())
        page = 0;
    // Not through a signal blocker: the skinned tab strip follows the change signal to draw its current tab.
    FSansChangement = true;
    OngletInfosProfesseur->setCurrentIndex(page);
    FSansChangement = false;
    // Called directly because Qt signals a change only when the index differs: reopening on the
    // tab already current would otherwise integrate nothing. With the flag above, the handler runs
    // once in both cases.
    OngletInfosProfesseurChange();
}

void TFicheAffichageInfosProfesseur::OngletInfosProfesseurChange()
{
    // The withdrawal has to come first: integrating the teaching panel does nothing while it is
    // still marked as integrated.
    RetirerPanneaux();
    const int32_t page = OngletInfosProfesseur->currentIndex();
    // The configuration button sets the list of services, so it is offered on the teaching tab
    // only.
    FPanelTitre->SetBoutonConfiguration(page == fiprof::OngletEnseignement);
    FPanelTitre->OnConfigurationClick = [this](QObject*) { PanelTitreConfigurationClick(); };
    Disposer();
    if (page == fiprof::OngletIdentite)
        AfficherIdentiteProfesseur(PanelIdentiteProfesseur, true);
    else if (page == fiprof::OngletEnseignement)
        IntegrerEnseignementProfesseur(PanelEnseignementProfesseur);
    if (int32_t* retenue = PageRetenue())
        *retenue = page;
}

// The first click on a tab ends the open entry and is refused; the next one finds no entry open
// and changes the tab.
bool TFicheAffichageInfosProfesseur::OngletInfosProfesseurChanging()
{
    // An open entry is only closed: the tab stays.
    return !TerminerSaisieEnCours(true);
}

bool TFicheAffichageInfosProfesseur::eventFilter(QObject* objet, QEvent* evenement)
{
    if ((objet == TabIdentite || objet == TabEnseignement) && evenement->type() == QEvent::Resize) {
        // Each panel is a child of its own page, so the parent tells which one has to fill the
        // resized page.
        for (QWidget* p : {PanelIdentiteProfesseur, PanelEnseignementProfesseur})
            if (p->parentWidget() == objet)
                p->setGeometry(static_cast<QWidget*>(objet)->rect());
        if (objet == TabIdentite)
            ActualiserIdentiteProfesseur();
        else
            PlacerEnseignementProfesseur();
    }
    // Returning true keeps the press from the tab bar, so its index does not move. The double
    // click is tested as well because Qt sends the second press of a quick pair under that type.
    if (objet == OngletInfosProfesseur->tabBar() &&
        (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseButtonDblClick) &&
        !OngletInfosProfesseurChanging())
        return true;
    return TFicheAffichagePanneau::eventFilter(objet, evenement);
}

void TFicheAffichageInfosProfesseur::PanelTitreConfigurationClick()
{
    const auto& regler = CrochetsDeLEnseignementProfesseur().ReglerListeServices;
    // The display is refreshed only if the hook is set and reports a change.
    if (regler && regler())
        Actualiser(0);
}

void TFicheAffichageInfosProfesseur::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Can only narrow the display: 900 offered for 700 needed gives 700, while 600 offered stays
    // 600. The height is left as it came.
    largeur = std::min(largeur, LargeurNecessaireInfosProfesseur(tailles.EtapeLargeur));
}

void TFicheAffichageInfosProfesseur::Disposer()
{
    const int32_t l = FPanneau->width(), h = FPanneau->height();
    // The title counts for at least 20. In a panel 400 high with a title of 20, the tabs start at
    // 23 and are 377 high.
    const int32_t ht = std::max(20, FPanelTitre->height());
    FPanelTitre->setGeometry(0, 0, l, ht);
    OngletInfosProfesseur->setGeometry(0, ht + 3, l, std::max(0, h - ht - 3));
    for (QWidget* p : {PanelIdentiteProfesseur, PanelEnseignementProfesseur})
        if (QWidget* page = p->parentWidget())
            p->setGeometry(page->rect());
    ActualiserIdentiteProfesseur();
    PlacerEnseignementProfesseur();
}

void InscrireFichesInfosProfesseur()
{
    // Only the ways to build the displays are registered here, each under its class name; no
    // display is created yet.
    InscrireClasseAffichage("TFicheAffichageInfosProfesseur", [] { return std::make_unique<TFicheAffichageInfosProfesseur>(); });
    InscrireClasseAffichage("TFicheAffichageIdentiteProfesseur",
                            [] { return std::make_unique<TFicheAffichageIdentiteProfesseur>(); });
}
