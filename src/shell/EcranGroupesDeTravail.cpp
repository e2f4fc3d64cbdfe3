// The main window's workgroup strip, tab-and-display strip and rounded panel, apart from its frame, and its
// family and session-period menus.

#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/skin/QxSkinPanelArrondi.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "datafile/OuvertureBase.h"
#include "grid/FicheAffGrilleZoom.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "shell/workgroups/MenusFamilles.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

namespace {

// Null when no application instance exists, so the window can be built without one; the callers
// test the result before using it.
TGroupesDeTravailVOK* Groupes()
{
    return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().GroupesDeTravail() : nullptr;
}

// The layout that follows the sizes of the navigation panel, the client zone and the rounded panel.
class TFiltreNavigation : public QObject {
public:
    explicit TFiltreNavigation(TEcranPrincipal* ecran) : QObject(ecran), FEcran(ecran) {}

    // One filter serves three panels, told apart by address. It answers false in every case, so
    // the panels still handle their own resize.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Resize)
            return false;
        if (objet == FEcran->PanelCommandeNavigation) {
            FEcran->DisposerCommandes();
        } else if (objet == FEcran->PanelZoneClient) {
            const QSize zone = FEcran->PanelZoneClient->size();
            // Leaves 8 pixels free at the left, right and bottom and none at the top: a zone of
            // 1000 by 700 gives a panel of 984 by 692 at (8, 0).
            FEcran->SkinPanelArrondi->setGeometry(8, 0, zone.width() - 16, zone.height() - 8);
        } else if (objet == FEcran->SkinPanelArrondi) {
            RedimensionnerAffichageCourant();
        }
        return false;
    }

private:
    TEcranPrincipal* FEcran;
};

QFont PoliceOnglet(bool gras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(12);
    police.setBold(gras);
    return police;
}

} // namespace

void TEcranPrincipal::CreerNavigation()
{
    PanelCommandesGroupesDeTravail = new QWidget(PanelCommandeNavigation);
    PanelCommandesGroupesDeTravail->setObjectName("PanelCommandesGroupesDeTravail");
    PanelCommandesGroupesDeTravail->setGeometry(0, 0, PanelCommandeNavigation->width(), 25);
    // The existing command panel moves into the strip, so that DisposerCommandes can place it and
    // the workgroup tabs in the same coordinates.
    PanelCommandes->setParent(PanelCommandesGroupesDeTravail);

    auto* groupes = new TQxControleCollectionAffichage(PanelCommandesGroupesDeTravail);
    groupes->setObjectName("QxControleGroupesDeTravail");
    groupes->Alignement = TAlignment::taRightJustify;
    groupes->SetHauteurOnglet(20);
    groupes->RayonCourbure = 16;
    groupes->Chevauchement = 5;
    groupes->MargeTexte = 10;
    groupes->CouleurNonSelectionne = clSilver;
    groupes->FontOngletActif = PoliceOnglet(true);
    groupes->FontOngletMouseOn = PoliceOnglet(false);
    groupes->CouleurOngletActif = Qt::white;
    groupes->CouleurOngletMouseOn = Qt::white;
    groupes->OnQueryPageActivate = [](QObject*, TObjetAffichage*, bool& activer) { activer = true; };
    groupes->OnPageActivate = [this](QObject*, TObjetAffichage* objet) { QxControleGroupesDeTravailPageActivate(objet); };
    QxControleGroupesDeTravail = groupes;

    auto* onglets = new TQxControleOngletsEtAffichages(PanelCommandeNavigation);
    onglets->setObjectName("QxControleOngletsEtAffichages");
    onglets->SetHauteurOnglet(22);
    onglets->RayonCourbure = 7;
    onglets->Chevauchement = 0;
    onglets->MargeTexte = 6;
    onglets->CouleurNonSelectionne = clSilver;
    onglets->FontOngletActif = PoliceOnglet(true);
    onglets->FontOngletMouseOn = PoliceOnglet(true);
    onglets->CouleurOngletMouseOn = Qt::white;
    onglets->OnAffichageActivate = [this](QObject*, TObjetAffichage* objet) {
        // The display changes once the click is handled: its form may be the control that was clicked.
        TerminerSaisieEnCours(true);
        QPointer<TEcranPrincipal> ecran = this;
        auto* affichage = dynamic_cast<TAffichageVOK*>(objet);
        // Queued on the window, so the call is dropped if the window is destroyed first; the
        // guarded pointer checks the same thing again when it runs.
        QMetaObject::invokeMethod(
            this,
            [ecran, affichage] {
                if (ecran)
                    ecran->ActiverAffichage(affichage, ecran->SkinPanelArrondi);
            },
            Qt::QueuedConnection);
        update();
    };
    onglets->hide();
    QxControleOngletsEtAffichages = onglets;

    SkinPanelArrondi = new TQxSkinPanelArrondi(PanelZoneClient);
    SkinPanelArrondi->setObjectName("SkinPanelArrondi");
    SkinPanelArrondi->Arrondi().SetRayonCourbure(8);
    // Only the bottom corners are rounded, since the panel touches the top of the client zone.
    SkinPanelArrondi->Arrondi().SetCoinsArrondis({TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
    SkinPanelArrondi->Arrondi().SetBordure(false);
    if (TInstanceApplicationTarvesk::Existe())
        ApplicationVok().AppliquerSkin(SkinPanelArrondi, 0);

    // Installed once the rounded panel exists, because a resize of the client zone makes the
    // filter use it straight away.
    auto* filtre = new TFiltreNavigation(this);
    PanelCommandeNavigation->installEventFilter(filtre);
    PanelZoneClient->installEventFilter(filtre);
    SkinPanelArrondi->installEventFilter(filtre);

    // FormShow's part: the strip starts disabled, with the tree of no loaded base.
    groupes->setEnabled(false);
    if (TGroupesDeTravailVOK* g = Groupes()) {
        bool change = false;
        // The second argument is false whenever no base is loaded, here and on unloading, and true
        // after a loading. The tree is brought up to date before the strip receives the
        // collection.
        g->MettreAJourArborescence(change, false);
        groupes->AffecterCollection(g);
    }
    DisposerCommandes();
}

// Lays out the top row, 25 pixels high, with the commands on the left and the workgroup tabs in
// the remaining width, then the row of display tabs below it.
void TEcranPrincipal::DisposerCommandes()
{
    // The navigation panel may ask for a layout before CreerNavigation has made the strips; there
    // is nothing to place then.
    if (QxControleGroupesDeTravail == nullptr)
        return;
    const int largeur = PanelCommandeNavigation->width();
    PanelCommandesGroupesDeTravail->setGeometry(0, 0, largeur, 25);
    PanelCommandes->setGeometry(0, 0, BtnSMS->x() + BtnSMS->width() + 10, 25);
    // With a width of 1000 and commands taking 200, the tabs get 800 starting at x 200. When the
    // window is narrower than the commands, the width stops at 0 instead of going negative.
    const int largeurGroupes = std::max(0, largeur - PanelCommandes->width());
    // Aligned on the bottom of the row: a control 20 high is placed at y 5.
    QxControleGroupesDeTravail->setGeometry(largeur - largeurGroupes, 25 - QxControleGroupesDeTravail->height(),
                                            largeurGroupes, QxControleGroupesDeTravail->height());
    const bool avecOnglets = BaseChargee(0);
    QxControleOngletsEtAffichages->setVisible(avecOnglets);
    QxControleOngletsEtAffichages->setGeometry(0, 25, largeur, QxControleOngletsEtAffichages->height());
    // The height is 25 without a base, and 47 with one if the tab control is 22 high. Changing it
    // resizes the panel and brings the filter back here, but the height doesn't depend on itself,
    // so the second pass finds the same values and stops.
    PanelCommandeNavigation->setFixedHeight(25 + (avecOnglets ? QxControleOngletsEtAffichages->height() : 0));
}

// Applies a workgroup's colours to the skin, the client zone and the tab strip, then gives the
// strip that group's tabs. It serves both the click on a workgroup and
// ActiverGroupeDeTravailCourant.
void TEcranPrincipal::QxControleGroupesDeTravailPageActivate(TObjetAffichage* objet)
{
    auto* groupe = dynamic_cast<TGroupeDeTravailVOK*>(objet);
    // A non-null collection also proves that the application exists, which the calls below rely
    // on. An object that isn't a workgroup leaves everything as it was.
    if (Groupes() == nullptr || groupe == nullptr)
        return;
    const TJeuxCouleurs jeu = groupe->JeuxCouleurs();
    // The skin takes the new colours before it is applied to the rounded panel further down; in
    // the other order the panel would be given the previous group's.
    if (TQxbsSkinData* skin = ApplicationVok().SkinData(0))
        skin->SetSkinJeuxCouleurs(jeu);
    // The same colour fills the client zone, the tab strip and the unselected tabs, so they read
    // as one surface.
    const TColor fonce = jeu.Couleurs[5];
    QPalette palette = PanelZoneClient->palette();
    palette.setColor(QPalette::Window, QCouleur(fonce));
    PanelZoneClient->setPalette(palette);
    PanelZoneClient->setAutoFillBackground(true);
    ApplicationVok().AppliquerSkin(SkinPanelArrondi, 0);
    SkinPanelArrondi->update();
    QxControleOngletsEtAffichages->update();
    QxControleOngletsEtAffichages->SetColor(fonce);
    QxControleOngletsEtAffichages->CouleurNonSelectionne = fonce;
    QxControleOngletsEtAffichages->AffecterOnglets(groupe->Onglets());
}

void TEcranPrincipal::ActiverAffichage(TAffichageVOK* affichage, QWidget* panneau)
{
    if (TGroupesDeTravailVOK* groupes = Groupes())
        groupes->ChangerAffichage(affichage, panneau);
}

// Repeats the activation for the group the collection holds as current, without a click; with no
// current group, only the repaint takes place.
void TEcranPrincipal::ActiverGroupeDeTravailCourant()
{
    QxControleGroupesDeTravail->update();
    if (TGroupesDeTravailVOK* groupes = Groupes())
        QxControleGroupesDeTravailPageActivate(groupes->GroupeCourant());
}

// Brings the window in line with the base after it is loaded or unloaded. Loading rebuilds the
// tree and opens a display; unloading releases the forms, remembers the display and empties the
// strip.
void TEcranPrincipal::SuivreChargementGroupes()
{
    TGroupesDeTravailVOK* groupes = Groupes();
    if (groupes == nullptr)
        return;
    TApplicationVok& application = ApplicationVok();
    const auto& k = CrochetsDesGroupesDeTravail();
    FixerFamilleGenreCourant();
    if (k.OublierDepartementPlanning)
        k.OublierDepartementPlanning();
    if (BaseChargee(0)) {
        // What the timetable grid display remembered of its panes belongs to the base before.
        OublierVoletsGrilleZoom();
        ChoisirPremieresFamilles();
        bool change = false;
        groupes->MettreAJourArborescence(change, true);
        QxControleGroupesDeTravail->setEnabled(true);
        QxControleGroupesDeTravail->Actualiser(false);
        bool montre = false;
        const std::string chemin = CheminDernierAffichage();
        // Consultation mode never returns to the remembered display, nor does a path that is empty
        // or no longer accessible: these cases fall to the default display below.
        if (!ModeConsultation() && !chemin.empty() && application.AffichageAccessible(chemin)) {
            // The remembered display comes back without asking anyone, and the model's flag never stays set.
            struct Drapeau {
                Drapeau() { ActivationSansControle = true; }
                ~Drapeau() { ActivationSansControle = false; }
            } drapeau;
            // The flag drops at the end of this block, even on an exception, so the default
            // display below opens with the usual checks.
            montre = application.AfficherAffichageParChemin(chemin, false);
        }
        if (!montre)
            application.AfficherAffichage("VOK", "PROF", false, "VOK");
        application.ViderMarquesExportation();
    } else {
        // Runs before the display is removed. Each hook is optional, and one that isn't set is
        // skipped.
        for (const auto* crochet : {&k.CacherFicheCours, &k.CacherFicheConseils, &k.LibererContexteRessourcesCours,
                                    &k.ReinitialiserPlanningConseils, &k.LibererFicheMultiCalcul})
            if (*crochet)
                (*crochet)();
        // The path has to be read before the next line removes the current display.
        FixerCheminDernierAffichage(application.CheminAffichageCourant());
        groupes->ChangerAffichage(nullptr, nullptr);
        bool change = false;
        groupes->MettreAJourArborescence(change, false);
        QxControleGroupesDeTravail->setEnabled(false);
        QxControleGroupesDeTravail->Actualiser(false);
    }
    // Needed in both cases, because the tab row and the panel's height depend on whether a base is
    // loaded.
    DisposerCommandes();
}

// The tag is passed on unchecked, here and in the session-period handler; its meaning belongs to
// the function called.
void TEcranPrincipal::MenuFamilleClick(int32_t tag)
{
    ChoisirFamilleParMenu(tag);
}

void TEcranPrincipal::MenuPeriodeSessionClick(int32_t tag)
{
    ChoisirPeriodeSessionParMenu(tag);
}
