/*
 * Shows one to four timetable grids side by side. Entrer builds four panes from the kinds and
 * resources kept in the globals below, and Sortir saves them there and deletes the panes.
 * Actualiser makes pane 1 follow the program's current resource while the others keep theirs;
 * PanelGrilleZoomPreResize sizes pane 1 and the buttons, then DisposerGrilles places the rest from
 * pane 1. Swap mode and its two courses are shared by the panes. The rest of the program is
 * reached through hooks that may be unset, and reaches the window through the free functions at
 * the end.
 */
#include "grid/CommandesGrille.h"
#include "grid/FicheAffGrilleZoom.h"
#include "framework/base/Crochets.h"

#include "controls/base/Application.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/Saisies.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FichePermutationCours.h"
#include "grid/GrilleZoom.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinInfoPoids.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

// The index of the pane count in the combo box, so 0 is one pane and 3 is four. It is global so
// that the layout outlives the window; loops over the shown panes run from 1 to IndiceZoom + 1.
int32_t IndiceZoom = 0;
// Slot i belongs to pane i + 1. Sortir writes both arrays before the panes are deleted, Entrer
// reads them back, and OublierVoletsGrilleZoom clears them.
std::array<uint8_t, 4> TypesGrillesZoom{};
std::array<uint32_t, 4> RessourcesGrillesZoom{};

namespace {

// A QPointer turns null by itself when the window is destroyed, so the free functions below can
// test it instead of holding a dead address.
QPointer<TFormAffichageVOK> InstanceGrilleZoom;

const CrochetsFenetreGrilleZoom& CrochetsFenetre() { return CrochetsDeFenetreGrilleZoom(); }

// Without a hook the genre is 0, which Entrer takes as having no selection list to look at.
uint8_t GenreAffichageFenetre() { return CrochetsFenetre().GenreAffichage ? CrochetsFenetre().GenreAffichage() : 0; }

bool ListeElevesAfficheeFenetre()
{
    return CrochetsFenetre().ListeElevesAffichee && CrochetsFenetre().ListeElevesAffichee();
}

QString TexteQFenetre(const std::string& texte) { return QString::fromStdString(texte); }

// The resource has at least two placed courses in the active period's weeks.
bool AuMoinsDeuxCoursPlaces(uint8_t genre, uint32_t ressource)
{
    // With the course table closed nothing can be counted, and the optimisation button that
    // depends on this stays disabled.
    if (cadre::Handle(TableCours) == nullptr)
        return false;
    int32_t places = 0;
    ParcourirCoursDeRessourceEnPlace(genre, ressource, TousStatutsCours, SemainesCourantes(), {},
                                     [&](const TCoursEnPlace& v) {
                                         if (CoursEstPlace(*v.C))
                                             ++places;
                                         // Two courses settle the question, so the walk's callback
                                         // answers 1 from the second one on instead of counting
                                         // them all.
                                         return places >= 2 ? 1 : 0;
                                     });
    return places >= 2;
}

// The alternation of a week set: 0 weeks A only, 1 weeks B only, 2 both.
uint8_t AlternanceDuDomaineFenetre(const TypeDomaineHebdomadaire& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    const bool a = !(semaines & infos.SemainesQ1).EstVide();
    const bool b = !(semaines & infos.SemainesQ2).EstVide();
    // A set that meets neither kind of week also gives 2. AppliquerDomaines therefore tests for
    // weeks outside the holidays first and does not ask when there are none.
    return a && !b ? 0 : b && !a ? 1 : 2;
}

// The calendar the active period belongs to when it belongs to exactly one, else the default one.
uint32_t CalendrierDeLaPeriodeActive()
{
    const uint32_t periode = PeriodeChoisie();
    // A period shared by two calendars says nothing about which one is meant, so the search is
    // made only for a count of exactly one.
    if (PeriodeExiste(periode) && NombreCalendriersDePeriode(periode) == 1)
        for (uint32_t bande = 1; bande <= NombreCalendriers(); ++bande) {
            const uint32_t calendrier = CalendrierDeBande(bande);
            bool dedans = false;
            PourChaquePeriodeCalendrier(
                calendrier,
                [&] {
                    // The walk moves the current period on, and this compares it with the one
                    // looked for. The flag keeps its value once set, and the callback then answers
                    // 1.
                    dedans = dedans || PeriodeCourante() == periode;
                    return dedans ? 1 : 0;
                },
                {}, true, true);
            if (dedans)
                return calendrier;
        }
    return CalendrierSansLibelle();
}

// The list genre (display genre) of a resource genre.
uint8_t GenreListeDeRessource(uint8_t genre)
{
    // Classes and their parts share list 3, and anything not named here, teachers included, falls
    // into list 2. The answer feeds IdentifiantAffichageGenre, which has the same default.
    switch (genre) {
    case GenreRessource::Classe:
    case GenreRessource::Partie:
        return 3;
    case GenreRessource::Groupe:
        return 5;
    case GenreRessource::Salle:
        return 6;
    default:
        return 2;
    }
}

// The tab of the timetable workgroup that lists a genre; the teachers' by default.
const char* IdentifiantAffichageGenre(uint8_t genreListe)
{
    switch (genreListe) {
    case 3:
        return "CLA";
    case 4:
        return "ELEVE";
    case 5:
        return "GROUPE";
    case 6:
        return "SALLE";
    default:
        return "PROF";
    }
}

int32_t HauteurFenetrePrincipale(const QWidget* defaut)
{
    // The main window's height decides between small and normal rows in AjusterHauteursLignes;
    // without a main form the height of the widget's own window stands in for it.
    if (Application() != nullptr && Application()->MainForm() != nullptr)
        return Application()->MainForm()->height();
    return defaut->window()->height();
}

} // namespace

TFicheAffGrilleZoom::TFicheAffGrilleZoom(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(InstanceGrilleZoom);
    FPanelGrilleZoom = new TQxSkinPanel(this);
    FPanelGrilleZoom->SetBevelInner(TBevelCut::bvNone);
    FPanelGrilleZoom->SetBevelOuter(TBevelCut::bvNone);
    FPanelGrilleZoom->OnPreResize = [this](QObject*) { PanelGrilleZoomPreResize(); };
    FControleHeberge = FPanelGrilleZoom;

    // Makes a button of the bottom row as a child of the panel. The click action is moved into the
    // button's own handler, so it lives as long as the button.
    auto bouton = [this](const char* cle, std::function<void()> clic) {
        auto* b = new TQxbsSkinButton(FPanelGrilleZoom);
        b->SetCaption(TexteQFenetre(TraduireCle(cle)));
        b->resize(150, 22);
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        return b;
    };
    FBtnCoursNonPlaces = bouton("FicGZoomCoursNonPlaces", [this] { BtnCoursNonPlacesClick(); });
    // A first state only: no pane exists yet, so ActualiserBoutonCoursNonPlaces later adds the
    // condition that pane 1 has a resource.
    FBtnCoursNonPlaces->setVisible(GenreAffichageFenetre() == 7 && IndiceZoom == 0);
    FBtnOptimiser = bouton("FicGZoomBtnOptimiser", [this] { BtnOptimiserClick(); });
    FBtnCoursGenants = bouton("FicGZoomBtnCoursgenants", [this] { BtnCoursGenantsClick(); });
    FBtnChoisirDomaineDansVOK = bouton("WinGrLabDifferencierDomaine", [this] { BtnChoisirDomaineDansVOKClick(); });
    FBtnChoisirDomaineDansVOK->resize(300, 22);
    FBtnChoisirDomaineDansVOK->setToolTip({});

    FChoixZoom = new TQxbsSkinComboBox(FPanelGrilleZoom);
    FChoixZoom->addItem(TexteQFenetre(TraduireCle("FicGZoom1Vok")));
    for (int n = 2; n <= 4; ++n)
        FChoixZoom->addItem(QString::number(n) + TexteQFenetre(TraduireCle("FicGZoom2Vok")));
    FChoixZoom->resize(110, 17);
    FChoixZoom->setCurrentIndex(IndiceZoom);
    // The activated signal comes from a user's choice only. Actualiser, MontrerGrilles and
    // ChoixZoomChange can thus set the index in code without running the change of layout again.
    connect(FChoixZoom, &QComboBox::activated, this, [this](int) { ChoixZoomChange(); });

    // The course commands of the shared right-click table, then the window's own hindering-courses item,
    // which copies the button.
    FMenuBlocs = std::make_unique<TMenuContextuel>(new TQxPopupMenu(this));
    FMenuBlocs->AjouterGroupes((1u << 11) | (1u << 12) | (1u << 15) | (1u << 16) | (1u << 22));
    FItemCoursGenants = FMenuBlocs->AjouterItem(11, 1000);
    if (FItemCoursGenants) {
        FItemCoursGenants->setText(QStringLiteral("Afficher génants"));
        FItemCoursGenants->OnClick = [this] { BtnCoursGenantsClick(); };
    }
    // The item is brought in line each time the menu is filled, so its first text is replaced by
    // the button's current caption. isVisibleTo tells whether the button is shown within the
    // panel, even if the panel itself is hidden.
    FMenuBlocs->AvantRemplissage = [this](TMenuContextuel&) {
        if (FItemCoursGenants) {
            FItemCoursGenants->setVisible(FBtnCoursGenants->isVisibleTo(FPanelGrilleZoom));
            FItemCoursGenants->setEnabled(FBtnCoursGenants->isEnabled());
            FItemCoursGenants->setText(FBtnCoursGenants->Caption());
        }
    };
}

bool TFicheAffGrilleZoom::eventFilter(QObject* objet, QEvent* e)
{
    // A right click on a pane's grid (a block passes it on) opens the course menu.
    if (e->type() == QEvent::ContextMenu && FMenuBlocs && FMenuBlocs->Popup() != nullptr)
        for (TGrilleZoomAvecLabel* v : FGrilles)
            if (v != nullptr && v->Grille() != nullptr && objet == v->Grille()->ZoneDessin()) {
                // CreerVolets installs this filter on the drawing area of each grid, which is why
                // the object is compared with ZoneDessin. Answering true keeps the event from
                // being handled a second time.
                const QPoint p = static_cast<QContextMenuEvent*>(e)->globalPos();
                FMenuBlocs->Popup()->Popup(p.x(), p.y());
                return true;
            }
    return TFormAffichageVOK::eventFilter(objet, e);
}

TFicheAffGrilleZoom::~TFicheAffGrilleZoom()
{
    LibererVolets();
    // Another window of this class may have taken the place already; clearing it without the test
    // would make the free functions lose that window.
    if (InstanceGrilleZoom == this)
        InstanceGrilleZoom = nullptr;
}

TGrilleZoomAvecLabel* TFicheAffGrilleZoom::Grille(int32_t numero) const
{
    // Panes are numbered from 1. Any other number gives null, and so does a valid one between
    // LibererVolets and CreerVolets, so callers test the result.
    return numero >= 1 && numero <= 4 ? FGrilles[static_cast<size_t>(numero - 1)] : nullptr;
}

// ---- Entering and leaving

void TFicheAffGrilleZoom::CreerVolets()
{
    // Overwrites the four slots without deleting what they hold, hence the call to LibererVolets
    // just before it in Entrer. In consultation mode the row titles get no typing handler.
    const bool consultation = cadre::ModeConsultation();
    for (int32_t i = 1; i <= 4; ++i) {
        auto* volet = new TGrilleZoomAvecLabel(this, FPanelGrilleZoom);
        FGrilles[static_cast<size_t>(i - 1)] = volet;
        volet->SetBevelInner(TBevelCut::bvNone);
        volet->SetBevelOuter(TBevelCut::bvNone);
        TGrilleZoom* g = volet->Grille();
        g->SetGrilleBevelWidth(0);
        g->SetCell3D(false);
        g->SetUneSeuleInfo(false);
        g->SetLinesColor(clBlack);
        g->SetEpaisseurTitreColonnes(26);
        g->SetEpaisseurTitreLignes(45);
        g->SetMargeDroite(2);
        g->SetMargeBasse(8);
        if (!consultation)
            BrancherSaisieTitres(volet);
        // Only pane 1 carries the configuration button; its action applies to the shown panes
        // together.
        if (i == 1)
            volet->FixerConfiguration([this] { BtnConfigurerVOKClick(); });
        // The tag is the pane's number and is compared with FGrilleCourante when a pane is
        // clicked.
        volet->Tag = i;
        volet->FixerCouleurInactive(clBtnShadow);
        volet->FixerCouleurActive(clWhite);
        volet->SurClic = [this](TGrilleZoomAvecLabel* v) { SelectionnerGrilleCourante(v); };
        volet->SurAfficherPiedDeColonne = [this](TGrilleZoomAvecLabel* v, int32_t jour, const QRect& r, QPainter& p) {
            GrilleZoomSurAfficherPiedDeColonne(v, jour, r, p);
        };
        // Panes start hidden; Actualiser shows pane 1 and DisposerGrilles shows the others that
        // the layout needs.
        volet->hide();
        // A mode changed inside a pane reaches the window, and the swap mode every pane.
        g->SurModePermutationChange = [this](QObject*, bool v) { FixerModeAffichageCoursPermutables(v); };
        // For pane 1 the change goes through the window's setter, which sets the mode on the grid
        // and shows the buttons. Another pane only shows or hides its own buttons, so pane 1 is
        // not affected by it. The student mode below works the same way.
        g->SurModeComptesChange = [this, volet](QObject*, bool v) {
            if (volet == Volet1())
                FixerModeAffichageCoursEnEchec(v);
            else
                volet->AfficherBoutonsDiagnostic(v);
        };
        g->SurModeElevesChange = [this, volet](QObject*, bool v) {
            if (volet == Volet1())
                FixerModeAffichageSalleVOKOrOccupation(v);
            else
                volet->AfficherBoutonsOccupation(v);
        };
        g->SurModeDiagnosticChange = [volet](QObject*, bool) {
            volet->ActualiserTitre();
            volet->Actualiser();
        };
        g->SurModeOccupationChange = [volet](QObject*, bool) {
            volet->ActualiserTitre();
            volet->Actualiser();
        };
        g->SurPremierCoursPermutationChange = [this](QObject*, uint32_t c) { FixerNumeroCoursSourcePermutation(c); };
        g->SurSecondCoursPermutationChange = [this](QObject*, uint32_t c) { FixerNumeroCoursCiblePermutation(c); };
        // The hindering-courses button depends on the selected block and on what is already shown,
        // so it is worked out again after each of these three events.
        g->SurComplicesMontres = [this](QObject*) { ActualiserBoutonCoursGenants(); };
        g->SurComplicesEffaces = [this](QObject*) { ActualiserBoutonCoursGenants(); };
        g->SurSelectionChange = [this](QObject*) { ActualiserBoutonCoursGenants(); };
        g->ZoneDessin()->installEventFilter(this);
        // Each registration is undone in LibererVolets, which must run before a grid is destroyed.
        InscrireGrilleOuverte(g, GrilleOuverte::Volet);
    }
}

// Takes each grid off the register of open grids before deleting its pane, so that the register
// does not keep a dead pointer. The slots are set to null through the reference, and a second
// call, as from the destructor after Sortir, finds nothing to do.
void TFicheAffGrilleZoom::LibererVolets()
{
    for (TGrilleZoomAvecLabel*& volet : FGrilles) {
        if (volet == nullptr)
            continue;
        DesinscrireGrilleOuverte(volet->Grille());
        delete volet;
        volet = nullptr;
    }
}

void TFicheAffGrilleZoom::Entrer()
{
    LibererVolets();
    CreerVolets();
    for (TGrilleZoomAvecLabel* volet : FGrilles) {
        volet->Grille()->FixerPremierCoursPermutation(0);
        volet->Grille()->FixerSecondCoursPermutation(0);
        volet->Grille()->FixerModePermutation(false);
    }
    // The weeks are set before the resources are shown. They are applied again afterwards because,
    // when panes choose their own weeks, AppliquerDomaines passes over a pane that has no resource
    // yet.
    AppliquerDomaines();
    for (size_t i = 0; i < 4; ++i) {
        FGrilles[i]->FixerTypeGrille(TypesGrillesZoom[i]);
        FGrilles[i]->AfficherRessource(RessourcesGrillesZoom[i]);
    }
    AppliquerDomaines();
    if (ListeElevesAfficheeFenetre() && CrochetsFenetre().ActualiserListeEleves)
        CrochetsFenetre().ActualiserListeEleves(true);
    const uint8_t genre = GenreAffichageFenetre();
    // With nothing selected in the list, a current resource left over from before would be shown
    // by Actualiser; resetting it makes pane 1 empty instead, except where a student is shown.
    if (genre != 0 && InfosGenre(genre).Selection.Nombre == 0)
        RessourceCourante() = TRessourceCourante{};
    Actualiser(1);
    // Done after Actualiser, because the kind and resource of pane 1 are settled only there.
    if (genre != 7 && CrochetsFenetre().RestreindreSelectionARessource)
        CrochetsFenetre().RestreindreSelectionARessource(TypeGrilleVersGenre(Volet1()->TypeGrille()), Volet1()->Ressource());
}

// The swap and the separate weeks are ended while the panes still exist, since both work on their
// grids. Kinds and resources are then saved, and only after that are the panes deleted.
void TFicheAffGrilleZoom::Sortir()
{
    TerminerPermutation(true, false);
    FixerModeAffichageCoursPermutables(false);
    SetChoixDomaineDansGrille(false);
    for (size_t i = 0; i < 4; ++i)
        if (FGrilles[i] != nullptr) {
            TypesGrillesZoom[i] = FGrilles[i]->TypeGrille();
            RessourcesGrillesZoom[i] = FGrilles[i]->Ressource();
        }
    LibererVolets();
    if (CrochetsFenetre().MasquerFicheCours)
        CrochetsFenetre().MasquerFicheCours();
    // The sheet is no longer driven by a block of this display.
    if (const auto& source = CrochetsDesCommandesGrille().FixerSourceFicheCours)
        source(nullptr);
}

void TFicheAffGrilleZoom::Actualiser(int32_t)
{
    if (Volet1() == nullptr)
        return;
    AppliquerDomaines();
    const uint8_t genre = GenreAffichageFenetre();
    // The resource is read only after this call, so that one chosen from the selected courses is
    // the one shown below.
    if (genre == 7 && !Volet1()->Grille()->CoursSelectionnes().empty() && CrochetsFenetre().ChoisirRessourceDuContexte)
        CrochetsFenetre().ChoisirRessourceDuContexte();
    const TRessourceCourante courante = RessourceCourante();
    if (courante.Numero != 0 && (genre == 2 || genre == 3 || genre == 5 || genre == 6) &&
        CrochetsFenetre().RestreindreSelectionARessource)
        CrochetsFenetre().RestreindreSelectionARessource(courante.Genre, courante.Numero);
    if ((genre == 4 || ListeElevesAfficheeFenetre()) && CrochetsFenetre().ActualiserListeEleves)
        CrochetsFenetre().ActualiserListeEleves(false);
    // Panes 2 to 4 keep their resource and are only redrawn. The loop covers hidden ones too,
    // since the four panes are created together.
    for (size_t i = 1; i < 4; ++i) {
        FGrilles[i]->AfficherPeriodes();
        FGrilles[i]->Actualiser();
    }

    TGrilleZoomAvecLabel* v1 = Volet1();
    // The occupation mode is for a room that counts more than one occurrence; for any other
    // resource, or none, it is switched off.
    FixerModeAffichageSalleVOKOrOccupation(genre == 6 && courante.Numero != 0 && courante.Genre == GenreRessource::Salle &&
                                           NombreDOccurencesRessource(courante.Genre, courante.Numero) > 1);
    const uint32_t eleve = CrochetsFenetre().EleveCourant ? CrochetsFenetre().EleveCourant() : 0;
    // Genre 4 shows the current student in any case. Genres 3 and 5 do so only while the student
    // list is displayed and has a selection; otherwise pane 1 goes on showing the class or group
    // itself.
    if (genre == 4 || ((genre == 3 || genre == 5) && ListeElevesAfficheeFenetre() && CrochetsFenetre().ElevesSelectionnes &&
                       CrochetsFenetre().ElevesSelectionnes() > 0)) {
        v1->FixerTypeGrille(TypeGrille::Eleve);
        v1->AfficherRessource(eleve);
    } else {
        if (genre == 7) {
            // The failing-course mode for the context's single failing course.
            const std::vector<uint32_t>& cours = v1->Grille()->CoursSelectionnes();
            // The mode is on for one selected course that either has failed or is not placed and
            // has no possible place. With none or several selected, or a record that cannot be
            // read, it is switched off.
            bool echec = false;
            if (cours.size() == 1)
                if (TCours* h = TableCoursCourante(); h != nullptr && XiLireArticle(cadre::Handle(TableCours), cours[0]))
                    echec = h->Etat == EtatCours::EnEchec || (h->Etat == EtatCours::NonPlace && h->NbPlacesPossibles == 0);
            FixerModeAffichageCoursEnEchec(echec);
        }
        if (courante.Numero != 0) {
            v1->FixerTypeGrille(GenreVersTypeGrille(courante.Genre));
            v1->AfficherRessource(courante.Numero);
        } else {
            // Nothing selected in this genre: the pane lets go of the resource it showed, kind and title with it
            // (a pane without a kind would ignore it).
            v1->AfficherRessource(0);
            v1->ActualiserTitre();
        }
    }

    FChoixZoom->setCurrentIndex(IndiceZoom);
    v1->show();
    ActualiserBoutonCoursNonPlaces();
    ActualiserBoutonOptimiser();
    ActualiserBoutonConfiguration();
    ActualiserBoutonDomaine();
    ActualiserBoutonCoursGenants();
    // The layout comes after the button updates because it places only the visible buttons, each
    // one against the one before.
    PanelGrilleZoomPreResize();
    ConfigurerHorairesVolet(v1);
    // The course-weeks mode again, while the selected block shows.
    v1->Grille()->ModeSemainesDuCours(false);
    v1->Grille()->ModeSemainesDuCours(v1->Grille()->BlocSelection() != nullptr && v1->Grille()->BlocSelection()->EstVisible());
    if (CrochetsFenetre().AfficherMasqueCours)
        CrochetsFenetre().AfficherMasqueCours();
    const TypeInfosBase& infos = InfosBase();
    v1->Grille()->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                           : TCadreAdjust::caBarre);
    if (genre != 7 && CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces)
        CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces();
}

// Answers a width only; the height argument is left as it was. The step indexes the tables and is
// held within 0 to 7, so step 9 reads the last entry, 940 for one pane. At step 4 one pane asks
// for 655 and several for 835. The two tables for several panes differ only at step 6, with 1080
// against 1100.
void TFicheAffGrilleZoom::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    static constexpr int32_t UnVolet[] = {0, 345, 465, 585, 655, 750, 845, 940};
    static constexpr int32_t PlusieursVOK[] = {0, 345, 465, 585, 835, 930, 1080, 1250};
    static constexpr int32_t Plusieurs[] = {0, 345, 465, 585, 835, 930, 1100, 1250};
    const int32_t classe = std::clamp<int32_t>(tailles.EtapeLargeur, 0, 7);
    if (IndiceZoom == 0) {
        largeur = UnVolet[classe];
        return;
    }
    const TAffichage* objet = ObjetAffichage();
    const bool vok =
        objet != nullptr && (objet->CorrespondA("VOK", "COURS", "VOK") || objet->CorrespondA("VOK", "ELEVE", "VOK"));
    largeur = vok ? PlusieursVOK[classe] : Plusieurs[classe];
}

// ---- Modes

bool TFicheAffGrilleZoom::ModeAffichageCoursPermutables() const
{
    // The window's modes are read from pane 1 and are false while there are no panes, as before
    // Entrer or after Sortir.
    return Volet1() != nullptr && Volet1()->Grille()->ModePermutation();
}

// A swap may involve courses of different panes, so the mode is given to each of them. The
// hindering-courses button follows because it is disabled for a grid in swap mode.
void TFicheAffGrilleZoom::FixerModeAffichageCoursPermutables(bool valeur)
{
    for (TGrilleZoomAvecLabel* volet : FGrilles)
        if (volet != nullptr)
            volet->Grille()->FixerModePermutation(valeur);
    ActualiserBoutonCoursGenants();
}

bool TFicheAffGrilleZoom::ModeAffichageCoursEnEchec() const
{
    return Volet1() != nullptr && Volet1()->Grille()->ModeComptes();
}

void TFicheAffGrilleZoom::FixerModeAffichageCoursEnEchec(bool valeur)
{
    if (Volet1() == nullptr)
        return;
    // The grid's mode and the title's buttons go together; setting one alone would leave the
    // buttons out of step with what the pane shows.
    Volet1()->Grille()->FixerModeComptes(valeur);
    Volet1()->AfficherBoutonsDiagnostic(valeur);
}

bool TFicheAffGrilleZoom::ModeAffichageSalleVOKOrOccupation() const
{
    return Volet1() != nullptr && Volet1()->Grille()->ModeEleves();
}

void TFicheAffGrilleZoom::FixerModeAffichageSalleVOKOrOccupation(bool valeur)
{
    if (Volet1() == nullptr)
        return;
    Volet1()->Grille()->FixerModeEleves(valeur);
    Volet1()->AfficherBoutonsOccupation(valeur);
}

bool TFicheAffGrilleZoom::ModeAffichageDiagnosticEchec() const
{
    return Volet1() != nullptr && Volet1()->Grille()->ModeDiagnostic();
}

void TFicheAffGrilleZoom::FixerModeAffichageDiagnosticEchec(bool valeur)
{
    if (Volet1() != nullptr)
        Volet1()->Grille()->FixerModeDiagnostic(valeur);
}

bool TFicheAffGrilleZoom::ModeAffichageOccupation() const
{
    return Volet1() != nullptr && Volet1()->Grille()->ModeOccupation();
}

void TFicheAffGrilleZoom::FixerModeAffichageOccupation(bool valeur)
{
    if (Volet1() != nullptr)
        Volet1()->Grille()->FixerModeOccupation(valeur);
}

// When one pane chooses the first course of a swap, its event ends here and the number is passed
// on to the others. The second course is spread the same way.
void TFicheAffGrilleZoom::FixerNumeroCoursSourcePermutation(uint32_t cours)
{
    for (TGrilleZoomAvecLabel* volet : FGrilles)
        if (volet != nullptr)
            volet->Grille()->FixerPremierCoursPermutation(cours);
}

void TFicheAffGrilleZoom::FixerNumeroCoursCiblePermutation(uint32_t cours)
{
    for (TGrilleZoomAvecLabel* volet : FGrilles)
        if (volet != nullptr)
            volet->Grille()->FixerSecondCoursPermutation(cours);
}

// ---- Layout

void TFicheAffGrilleZoom::PanelGrilleZoomPreResize()
{
    // Moving and sizing children may lead back here before the layout is finished, so a nested
    // call returns at once.
    if (FEnDisposition)
        return;
    FEnDisposition = true;
    const int32_t w = FPanelGrilleZoom->width(), h = FPanelGrilleZoom->height();
    const int32_t hB = FBtnCoursNonPlaces->height();
    const int32_t hD = FBtnChoisirDomaineDansVOK->height();
    // Centres the combo box on the button row. In a panel 600 high, with buttons of 22 and a combo
    // of 17, the combo is at 581 and the buttons at 578.
    FChoixZoom->move(w - FChoixZoom->width() - 10, h - FChoixZoom->height() / 2 - hD / 2);
    const int32_t haut = h - hD;
    int32_t x = FChoixZoom->x();
    const bool domaine = NombreCalendriers() >= 1 && IndiceZoom > 0;
    FBtnChoisirDomaineDansVOK->setVisible(domaine);
    if (domaine) {
        // The button is 300 wide, so 310 leaves a gap of 10 before the combo box. x then holds the
        // left edge from which the next button is placed.
        FBtnChoisirDomaineDansVOK->move(x - 310, haut);
        x = FBtnChoisirDomaineDansVOK->x();
    } else {
        x -= 10;
    }
    // Filled from right to left. A hidden button takes no room, so the others close up.
    for (TQxbsSkinButton* bouton : {FBtnCoursNonPlaces, FBtnOptimiser, FBtnCoursGenants})
        if (bouton->isVisibleTo(FPanelGrilleZoom)) {
            bouton->move(x - bouton->width(), haut);
            x = bouton->x();
        }
    if (Volet1() != nullptr) {
        // Keeps the button row and 5 pixels free below the panes. For a panel of 800 by 600 this
        // gives 573: pane 1 is 797 by 573 alone, 397 by 573 with two or three panes, and 397 by
        // 286 with four.
        const int32_t hauteur = h - hB - 5;
        if (IndiceZoom == 0)
            Volet1()->setGeometry(0, 0, w - 3, hauteur);
        else if (IndiceZoom <= 2)
            Volet1()->setGeometry(0, 0, w / 2 - 3, hauteur);
        else
            Volet1()->setGeometry(0, 0, w / 2 - 3, hauteur / 2);
        // Must follow the sizing of pane 1, whose width and height are the measure for the others.
        DisposerGrilles();
    }
    FEnDisposition = false;
}

void TFicheAffGrilleZoom::MasquerVolet(TGrilleZoomAvecLabel* volet)
{
    volet->hide();
    // A hidden pane must not keep the active title, or two panes would look current when it is
    // shown again.
    volet->Activer(false);
}

// Shows a pane with an inactive title; DisposerGrilles activates the current one afterwards. A
// pane without a resource is told to show none.
void TFicheAffGrilleZoom::MontrerVolet(TGrilleZoomAvecLabel* volet, const QRect& rect, bool reinitialiser)
{
    volet->setGeometry(rect);
    volet->Activer(false);
    volet->show();
    if (reinitialiser && volet->Ressource() == 0)
        volet->AfficherRessource(0);
}

// Places panes 2 to 4 from the size of pane 1 and hides those the layout does not use. In each
// case the row heights are set before RecalculerJournees, so that the days are laid out with the
// new heights.
void TFicheAffGrilleZoom::DisposerGrilles()
{
    TGrilleZoomAvecLabel* v1 = Volet1();
    const int32_t w1 = v1->width(), h1 = v1->height();
    auto [v2, v3, v4] = std::tuple{FGrilles[1], FGrilles[2], FGrilles[3]};
    switch (IndiceZoom) {
    case 0:
        MasquerVolet(v2);
        MasquerVolet(v3);
        MasquerVolet(v4);
        AjusterHauteursLignes();
        // With one or two panes the choice of current pane is not kept across a layout: it goes
        // back to pane 1.
        FGrilleCourante = 1;
        v1->Activer(true);
        v1->Grille()->RecalculerJournees();
        break;
    case 1:
        MontrerVolet(v2, QRect(w1 + 2, 0, w1, h1), true);
        MasquerVolet(v3);
        MasquerVolet(v4);
        AjusterHauteursLignes();
        ConfigurerHorairesVolet(v2);
        FGrilleCourante = 1;
        v1->Activer(true);
        for (TGrilleZoomAvecLabel* v : {v1, v2})
            v->Grille()->RecalculerJournees();
        break;
    case 2:
        // With three panes, pane 1 takes the full height on the left while 2 and 3 share the
        // right. For a pane 1 of 397 by 573, pane 2 is at x 399 and 286 high, and pane 3 starts at
        // y 288.
        v1->Activer(FGrilleCourante == 1);
        MontrerVolet(v2, QRect(w1 + 2, 0, w1, h1 / 2), true);
        MontrerVolet(v3, QRect(v2->x(), h1 / 2 + 2, w1, h1 / 2), true);
        MasquerVolet(v4);
        AjusterHauteursLignes();
        for (TGrilleZoomAvecLabel* v : {v2, v3})
            ConfigurerHorairesVolet(v);
        for (TGrilleZoomAvecLabel* v : {v1, v2, v3})
            v->Grille()->RecalculerJournees();
        break;
    default:
        // With four panes the height of pane 1 is already halved, so it is used as it is here and
        // not divided again as in the case above.
        v1->Activer(FGrilleCourante == 1);
        MontrerVolet(v2, QRect(w1 + 2, 0, w1, h1), true);
        MontrerVolet(v3, QRect(0, h1 + 2, w1, h1), true);
        MontrerVolet(v4, QRect(v2->x(), v2->height() + 2, v2->width(), v2->height()), true);
        AjusterHauteursLignes();
        for (TGrilleZoomAvecLabel* v : {v2, v3, v4})
            ConfigurerHorairesVolet(v);
        for (TGrilleZoomAvecLabel* v : FGrilles)
            v->Grille()->RecalculerJournees();
        break;
    }
    // The current pane of three or four keeps its active title.
    if (IndiceZoom >= 2 && FGrilleCourante >= 2 && FGrilleCourante <= NombreVolets())
        FGrilles[static_cast<size_t>(FGrilleCourante - 1)]->Activer(true);
}

// Chooses the least row height from the number of places per hour, the height of the main window
// and the layout. With 2 places per hour in a window 900 high, a full-height pane gets 19 and a
// half-height one 11; in a window 500 high they get 12 and 10.
void TFicheAffGrilleZoom::AjusterHauteursLignes()
{
    struct THauteurs {
        int32_t PleinPetit, Plein, DemiPetit, Demi;
    };
    THauteurs hauteurs{};
    switch (InfosBase().NombrePlacesParHeure) {
    case 1: hauteurs = {24, 38, 20, 22}; break;
    case 2: hauteurs = {12, 19, 10, 11}; break;
    case 4: hauteurs = {8, 10, 7, 5}; break;
    case 6: hauteurs = {5, 8, 5, 4}; break;
    // For any other number of places per hour the grids keep the heights they have.
    default: return;
    }
    const bool petit = HauteurFenetrePrincipale(this) < 600;
    const int32_t plein = petit ? hauteurs.PleinPetit : hauteurs.Plein;
    const int32_t demi = petit ? hauteurs.DemiPetit : hauteurs.Demi;
    auto fixer = [](TGrilleZoomAvecLabel* v, int32_t h) { v->Grille()->SetMinRowHeight(h); };
    // Pane 1 has the full height with up to three panes. With two, pane 2 takes the value read
    // back from pane 1; with three, panes 2 and 3 are half height; with four, they all are.
    if (IndiceZoom <= 2)
        fixer(FGrilles[0], plein);
    if (IndiceZoom == 1)
        fixer(FGrilles[1], FGrilles[0]->Grille()->MinRowHeight());
    if (IndiceZoom >= 2) {
        fixer(FGrilles[2], demi);
        fixer(FGrilles[1], demi);
    }
    if (IndiceZoom == 3) {
        fixer(FGrilles[0], demi);
        fixer(FGrilles[3], demi);
    }
}

void TFicheAffGrilleZoom::ChoixZoomChange()
{
    // A swap is ended before the layout changes, since its courses may be in panes about to be
    // hidden.
    TerminerPermutation(true, false);
    FixerModeAffichageCoursPermutables(false);
    const int32_t choix = FChoixZoom->currentIndex();
    // Separate weeks make sense only with several panes, and their button is hidden for a single
    // one, so the choice is dropped here.
    if (choix == 0)
        SetChoixDomaineDansGrille(false);
    for (int32_t i = 1; i <= NombreVolets(); ++i)
        if (TGrilleZoomAvecLabel* v = Grille(i))
            v->Grille()->MasquerSelection();
    const int32_t ecran = CrochetsFenetre().LargeurEcran ? CrochetsFenetre().LargeurEcran() : 1024;
    // On a screen at most 800 wide, three or four panes are refused. The combo box goes back to
    // the former layout and the method carries on with it, so the steps below just redo the
    // present display.
    if (ecran <= 800 && choix >= 2) {
        AfficherMessage(true,
                        TraduireCle("FicGZoomAffichageNEstAccessibleQuen") + " " + TraduireCle("FicGZoomEcran1024768"),
                        "", true, 0, BoutonsMessage::OK, 3);
        FChoixZoom->setCurrentIndex(IndiceZoom);
    }
    // An empty choice, index -1, becomes one pane. From here on the helpers below see the new
    // layout.
    IndiceZoom = std::clamp(FChoixZoom->currentIndex(), 0, 3);
    ActualiserBoutonCoursNonPlaces();
    ActualiserBoutonOptimiser();
    ActualiserBoutonConfiguration();
    ActualiserBoutonDomaine();
    ActualiserBoutonCoursGenants();
    for (int32_t i = 1; i <= NombreVolets(); ++i)
        if (TGrilleZoomAvecLabel* v = Grille(i)) {
            v->MettreAJourPied();
            v->RedessinerPied();
        }
    PanelGrilleZoomPreResize();
    TerminerSaisieEnCours(true);
    if (const auto& replacer = CrochetsDesAffichages().ReplacerAffichageCourant)
        replacer();
}

// Keeps the selection in one pane at a time. A click in the current pane only clears the selection
// of the others. A click in another pane first takes title and selection from the former one, then
// makes the new one current and recalculates the days of the rest.
void TFicheAffGrilleZoom::SelectionnerGrilleCourante(TGrilleZoomAvecLabel* volet)
{
    if (volet->Tag == FGrilleCourante) {
        for (TGrilleZoomAvecLabel* autre : FGrilles)
            if (autre != nullptr && autre != volet) {
                autre->Grille()->RafraichirTousLesBlocs();
                autre->Grille()->MasquerSelection();
            }
        return;
    }
    if (TGrilleZoomAvecLabel* courant = Grille(FGrilleCourante)) {
        courant->Activer(false);
        courant->Grille()->RafraichirTousLesBlocs();
        courant->Grille()->MasquerSelection();
    }
    FGrilleCourante = volet->Tag;
    volet->Activer(true);
    for (TGrilleZoomAvecLabel* autre : FGrilles)
        if (autre != nullptr && autre != volet)
            autre->Grille()->RecalculerJournees();
}

// ---- Domains

void TFicheAffGrilleZoom::SetChoixDomaineDansGrille(bool valeur)
{
    // ChoixZoomChange and Sortir call this without knowing the present state; without the test
    // each call would replace the whole display.
    if (valeur == FChoixDomaineDansGrille)
        return;
    FChoixDomaineDansGrille = valeur;
    for (int32_t i = 1; i <= NombreVolets(); ++i)
        if (TGrilleZoomAvecLabel* v = Grille(i)) {
            // Turning the choice on or off starts from the weeks of the active period. When it is
            // on, only pane 1 drives that period.
            v->Grille()->ChangerDomaine(SemainesCourantes());
            v->Grille()->RecalculerJournees();
            v->PiloterPeriodeActive(valeur && i == 1);
        }
    // Reads the flag set above, so it must come after it. The periods of the panes are shown last,
    // once the display has been put in place again.
    AppliquerDomaines();
    ActualiserBoutonDomaine();
    if (const auto& replacer = CrochetsDesAffichages().ReplacerAffichageCourant)
        replacer();
    for (int32_t i = 1; i <= NombreVolets(); ++i)
        if (TGrilleZoomAvecLabel* v = Grille(i))
            v->AfficherPeriodes();
}

// Gives each pane its weeks, calendar and alternation. With a common choice the active period
// imposes them on every pane. With separate choices a pane keeps its own weeks, except that an
// empty set becomes all weeks.
void TFicheAffGrilleZoom::AppliquerDomaines()
{
    const TypeDomaineHebdomadaire actives = SemainesCourantes();
    for (TGrilleZoomAvecLabel* volet : FGrilles) {
        if (volet == nullptr)
            continue;
        TGrilleZoom* g = volet->Grille();
        TypeDomaineHebdomadaire domaine;
        g->Domaine(domaine);
        if (FChoixDomaineDansGrille) {
            if (volet->Ressource() != 0) {
                if (domaine.EstVide()) {
                    domaine = TypeDomaineHebdomadaire::Toutes();
                    g->ChangerDomaine(domaine);
                }
                // Weeks covering the whole year do not fit the calendar of one part of the year,
                // so the pane goes back to the default calendar.
                if (g->Calendrier() != CalendrierSansLibelle() && domaine == TypeDomaineHebdomadaire::Toutes())
                    g->FixerCalendrier(CalendrierSansLibelle());
            }
        } else {
            g->FixerCalendrier(CalendrierDeLaPeriodeActive());
            domaine = actives;
            g->ChangerDomaine(domaine);
        }
        // If weeks 10 and 11 are chosen and both are holidays, nothing is left after the
        // subtraction and the alternation is 0. With at least one other week, the whole set
        // decides, holidays included.
        const bool ouvrees = !(domaine - InfosBase().SemainesFeriees).EstVide();
        g->FixerAlternanceGrille(ouvrees ? AlternanceDuDomaineFenetre(domaine) : 0);
    }
}

// ---- Buttons

void TFicheAffGrilleZoom::ActualiserBoutonCoursNonPlaces()
{
    const bool visible = GenreAffichageFenetre() == 7 && IndiceZoom == 0 && Volet1() != nullptr &&
                         Volet1()->Ressource() != 0;
    FBtnCoursNonPlaces->setVisible(visible);
    // The visibility is tested first because it guarantees that pane 1 exists; the hook is then
    // asked about that pane's resource.
    FBtnCoursNonPlaces->setEnabled(visible && CrochetsFenetre().RessourceAvecCoursNonPlaces &&
                                   CrochetsFenetre().RessourceAvecCoursNonPlaces(TypeGrilleVersGenre(Volet1()->TypeGrille()),
                                                                   Volet1()->Ressource()));
}

void TFicheAffGrilleZoom::ActualiserBoutonOptimiser()
{
    const uint8_t genreListe = RessourceCourante().Genre;
    // The current resource's genre decides whether the button shows, while the courses are counted
    // for what pane 1 displays. As above, the visibility test protects the use of pane 1.
    const bool visible = IndiceZoom == 0 && Volet1() != nullptr && Volet1()->Ressource() != 0 &&
                         (genreListe == GenreRessource::Professeur || genreListe == GenreRessource::Classe);
    FBtnOptimiser->setVisible(visible);
    FBtnOptimiser->setEnabled(visible && !cadre::ModeConsultation() &&
                              AuMoinsDeuxCoursPlaces(TypeGrilleVersGenre(Volet1()->TypeGrille()), Volet1()->Ressource()));
}

// One shown pane with a resource is enough to enable the configuration. A student's pane counts
// only when the class of the current student has a name.
void TFicheAffGrilleZoom::ActualiserBoutonConfiguration()
{
    TGrilleZoomAvecLabel* v1 = Volet1();
    if (v1 == nullptr)
        return;
    bool actif = false;
    if (!cadre::ModeConsultation() && v1->Titre()->BoutonConfiguration())
        for (int32_t i = 1; i <= NombreVolets() && !actif; ++i) {
            TGrilleZoomAvecLabel* v = Grille(i);
            if (v->Ressource() == 0)
                continue;
            if (v->TypeGrille() == TypeGrille::Eleve)
                actif = CrochetsFenetre().NomClasseEleveCourant && !CrochetsFenetre().NomClasseEleveCourant().empty();
            else
                actif = true;
        }
    v1->ActiverConfiguration(actif);
}

void TFicheAffGrilleZoom::ActualiserBoutonDomaine()
{
    const bool visible = NombreCalendriers() >= 1 && IndiceZoom > 0;
    FBtnChoisirDomaineDansVOK->setVisible(visible);
    bool ressource = false;
    // Any of the four panes counts here, hidden ones included.
    for (TGrilleZoomAvecLabel* v : FGrilles)
        ressource = ressource || (v != nullptr && v->Ressource() != 0);
    FBtnChoisirDomaineDansVOK->setEnabled(visible && ressource);
    if (!FChoixDomaineDansGrille) {
        FBtnChoisirDomaineDansVOK->SetCaption(TexteQFenetre(TraduireCle("WinGrLabDifferencierDomaine")));
        FBtnChoisirDomaineDansVOK->setToolTip({});
    } else {
        FBtnChoisirDomaineDansVOK->SetCaption(TexteQFenetre(TraduireCle("WinGrLabMemeDomaine")));
        // With separate weeks the panes may no longer show the active period, so the tooltip names
        // it.
        FBtnChoisirDomaineDansVOK->setToolTip(
            TexteQFenetre(TraduireCle("WingrLabLaperiodeActive") + " " + LibellePeriode(PeriodeChoisie())));
    }
}

void TFicheAffGrilleZoom::ActualiserBoutonCoursGenants()
{
    FBtnCoursGenants->setVisible(true);
    // Needs a pane with a visible selected block and no swap running. This is the same condition
    // by which BtnCoursGenantsClick finds its pane, so an enabled button has something to act on.
    bool actif = false;
    for (TGrilleZoomAvecLabel* v : FGrilles)
        if (v != nullptr && v->Grille()->BlocSelection() != nullptr && v->Grille()->BlocSelection()->EstVisible() &&
            !v->Grille()->ModePermutation())
            actif = true;
    FBtnCoursGenants->setEnabled(actif);
    // The caption tells what the next click does: once any pane shows hindering courses it offers
    // to hide them.
    bool montres = false;
    for (TGrilleZoomAvecLabel* v : FGrilles)
        montres = montres || (v != nullptr && v->Grille()->AccompliceDisponible());
    FBtnCoursGenants->SetCaption(
        TexteQFenetre(TraduireCle(montres ? "FicGZoomDesactiverCoursGenants" : "FicGZoomBtnCoursgenants")));
}

void TFicheAffGrilleZoom::BtnCoursGenantsClick()
{
    // The first pane whose selected block shows, outside a swap.
    for (TGrilleZoomAvecLabel* v : FGrilles) {
        TGrilleZoom* g = v != nullptr ? v->Grille() : nullptr;
        if (g == nullptr || g->BlocSelection() == nullptr || !g->BlocSelection()->EstVisible() || g->ModePermutation())
            continue;
        // The same button shows and hides, depending on what this grid displays now; the update
        // after the loop then changes the caption.
        if (g->AccompliceDisponible())
            g->EffacerComplices();
        else
            g->MontrerComplices();
        break;
    }
    ActualiserBoutonCoursGenants();
}

void TFicheAffGrilleZoom::BtnCoursNonPlacesClick()
{
    TerminerPermutation(true, true);
    FixerModeAffichageCoursPermutables(false);
    if (CrochetsFenetre().OuvrirCoursNonPlaces && Volet1() != nullptr)
        CrochetsFenetre().OuvrirCoursNonPlaces(TypeGrilleVersGenre(Volet1()->TypeGrille()), Volet1()->Ressource());
}

void TFicheAffGrilleZoom::BtnOptimiserClick()
{
    TerminerPermutation(true, true);
    FixerModeAffichageCoursPermutables(false);
    if (CrochetsFenetre().Optimiser && Volet1() != nullptr)
        CrochetsFenetre().Optimiser(TypeGrilleVersGenre(Volet1()->TypeGrille()), Volet1()->Ressource());
}

void TFicheAffGrilleZoom::BtnConfigurerVOKClick()
{
    // The choice window is opened before any test, so it appears whatever the layout. Whether this
    // display is still the current one is asked only after it has closed.
    const bool change = CrochetsFenetre().ChoisirAffichagePlanning && CrochetsFenetre().ChoisirAffichagePlanning();
    if (GrilleZoomAffichee() && IndiceZoom > 0 && change) {
        PanelGrilleZoomPreResize();
        ActualiserBoutonCoursNonPlaces();
        ActualiserBoutonOptimiser();
        ActualiserBoutonConfiguration();
        ActualiserBoutonDomaine();
        ActualiserBoutonCoursGenants();
    }
    // Blocks are redrawn even when no change was reported, for what they display is read again
    // when they are painted.
    for (int32_t i = 1; i <= NombreVolets(); ++i)
        if (TGrilleZoomAvecLabel* v = Grille(i)) {
            v->Grille()->RafraichirTousLesBlocs();
            v->update();
        }
}

void TFicheAffGrilleZoom::keyPressEvent(QKeyEvent* e)
{
    // Escape gives the focus back to the current display form.
    if (e->key() == Qt::Key_Escape) {
        if (TFormAffichageVOK* fiche = CrochetsFenetre().FicheAffichageCourante ? CrochetsFenetre().FicheAffichageCourante() : nullptr)
            fiche->setFocus();
        return;
    }
    TFormAffichageVOK::keyPressEvent(e);
}

// ---- Footers and time labels

void TFicheAffGrilleZoom::GrilleZoomSurAfficherPiedDeColonne(TGrilleZoomAvecLabel* volet, int32_t jour,
                                                              const QRect& rect, QPainter& peintre)
{
    // The weights are worked out for classes and parts of classes only; a pane of another kind
    // leaves its footer empty.
    const uint8_t type = volet->TypeGrille();
    if (type != TypeGrille::Classe && type != TypeGrille::Partie)
        return;
    TGrilleZoom* g = volet->Grille();
    volet->Pied()->setToolTip(TexteQFenetre(TraduireCle("FicGZoomHintPoids")));
    if (!volet->Pied()->isVisible())
        return;
    // The selected course counts at its block's place.
    TBloc* bloc = g->BlocSelection();
    const bool blocVisible = bloc != nullptr && bloc->EstVisible();
    // The block's place is used rather than the recorded one, so the totals follow a course while
    // it is moved. Without a visible block, place 0 and an empty list are passed.
    const uint32_t placeBloc = blocVisible ? bloc->Place : 0;
    TypeDomaineHebdomadaire domaine;
    g->Domaine(domaine);
    const TPoidsJournee poids = PoidsPedagogiquesJournee(TypeGrilleVersGenre(type), volet->Ressource(), jour, domaine,
                                                         placeBloc, blocVisible ? g->CoursSelectionnes() : std::vector<uint32_t>{});
    const TLimitesPoids limites = LimitesPoids();
    // The footer is cut in three: for a width of 90, morning is 0 to 30, the day 30 to 60 and
    // afternoon 60 to 90. Morning is aligned right and afternoon left, which brings the figures
    // close to the centre.
    const int32_t tiers = rect.width() / 3;
    auto dessiner = [&](uint32_t valeur, int32_t limite, const QRect& r, Qt::Alignment alignement) {
        // A limit of 0 means none. Reaching the limit is allowed: with a limit of 12, 12 keeps the
        // normal colour and 13 turns red. The maximum with 0 keeps a negative limit from becoming
        // a huge unsigned number.
        const bool rouge = limite != 0 && valeur > static_cast<uint32_t>(std::max(limite, 0));
        peintre.setPen(rouge ? QColor(Qt::red) : volet->palette().color(QPalette::WindowText));
        peintre.drawText(r, static_cast<int>(alignement | Qt::AlignVCenter), QString::number(valeur));
    };
    dessiner(poids.Matin, limites.Matin, QRect(rect.left(), rect.top(), tiers, rect.height()), Qt::AlignRight);
    dessiner(poids.Journee, limites.Journee, QRect(rect.left() + tiers, rect.top(), tiers, rect.height()),
             Qt::AlignHCenter);
    dessiner(poids.ApresMidi, limites.ApresMidi, QRect(rect.left() + 2 * tiers, rect.top(), tiers, rect.height()),
             Qt::AlignLeft);
}

// The hour rows of a pane, whose titles are typed in place: the window's handler, which shows the new
// title in every pane, replaces the grid's own.
void TFicheAffGrilleZoom::ConfigurerHorairesVolet(TGrilleZoomAvecLabel* volet)
{
    ConfigurerGrilleHoraire(*volet->Grille(), 1);
    if (!cadre::ModeConsultation())
        BrancherSaisieTitres(volet);
}

void TFicheAffGrilleZoom::BrancherSaisieTitres(TGrilleZoomAvecLabel* volet)
{
    TGrilleZoom* g = volet->Grille();
    // The time or sequence name is typed in place, then shown in the other panes.
    g->SurTitreLigneDblClickOnLibelle = [this, volet, g](QObject*, const QRect& rect,
                                                         TCadreLibelles::TInfosLibelle* infos, bool& invalider) {
        // The row of the title typed on.
        int32_t ligne = -1;
        // The row is found by the address of its information object, and before anything is typed:
        // LibelleHoraireModifie replaces the titles, this object with them, so it could not be
        // looked up afterwards.
        const TCadreLibelles::TTitres& titres = g->TitreLignes();
        for (size_t i = 0; i < titres.size(); ++i)
            if (infos != nullptr && titres[i].Infos.get() == infos)
                ligne = static_cast<int32_t>(i);
        if (ligne < 0)
            return;
        bool fait = false;
        if (auto* h = dynamic_cast<TInfosLibelleHoraire*>(infos))
            fait = SaisieDirecteHoraire(*g, rect, *h);
        else if (auto* sq = dynamic_cast<TInfosLibelleSequence*>(infos))
            fait = SaisieDirecteSequence(*g, rect, *sq);
        // A cancelled entry, or a title that is neither a time nor a sequence, leaves the panes as
        // they are.
        if (!fait)
            return;
        invalider = true;
        LibelleHoraireModifie(volet, ligne);
    };
}

void TFicheAffGrilleZoom::LibelleHoraireModifie(TGrilleZoomAvecLabel* volet, int32_t ligne)
{
    const TCadreLibelles::TTitres& titres = volet->Grille()->TitreLignes();
    if (ligne < 0 || ligne >= static_cast<int32_t>(titres.size()))
        return;
    const TypeInfosBase& infos = InfosBase();
    QString texte;
    const TCadreLibelles::TInfosLibelle* infosLibelle = titres[static_cast<size_t>(ligne)].Infos.get();
    // The new text is taken from the base's settings, where the entry has stored it, and not from
    // the title, which still has the old one. The type of the information must match the mode in
    // use, and a sequence number must be within the list.
    if (infos.AvecSequences) {
        const auto* sequence = dynamic_cast<const TInfosLibelleSequence*>(infosLibelle);
        if (sequence == nullptr || infos.Sequences == nullptr || sequence->Sequence < 0 ||
            sequence->Sequence >= static_cast<int32_t>(infos.Sequences->size()))
            return;
        texte = TexteQFenetre((*infos.Sequences)[static_cast<size_t>(sequence->Sequence)].Libelle);
    } else {
        const auto* horaire = dynamic_cast<const TInfosLibelleHoraire*>(infosLibelle);
        if (horaire == nullptr)
            return;
        texte = TexteQFenetre(TexteHoraire(horaire->Genre, horaire->Place));
    }
    // Every pane, the one typed in too, shows the new text at that row.
    for (TGrilleZoomAvecLabel* autre : FGrilles) {
        if (autre == nullptr)
            continue;
        TCustomGrille& g = *autre->Grille();
        // A title owns its information, so the list cannot be copied as a whole. Each title is
        // rebuilt with its text and a new object of the same kind; information of any other kind
        // is left null.
        TCadreLibelles::TTitres copie;
        for (const TCadreLibelles::TTitre& titre : g.TitreLignes()) {
            TCadreLibelles::TTitre t;
            t.Texte = titre.Texte;
            if (const auto* s = dynamic_cast<const TInfosLibelleSequence*>(titre.Infos.get()))
                t.Infos = std::make_unique<TInfosLibelleSequence>(s->Sequence);
            else if (const auto* h = dynamic_cast<const TInfosLibelleHoraire*>(titre.Infos.get()))
                t.Infos = std::make_unique<TInfosLibelleHoraire>(h->Genre, h->Place);
            copie.push_back(std::move(t));
        }
        // A pane with fewer rows has no such title and gets its own titles back unchanged.
        if (ligne < static_cast<int32_t>(copie.size()))
            copie[static_cast<size_t>(ligne)].Texte = texte;
        g.SetTitreLignes(std::move(copie));
        g.InvaliderTitres();
    }
}

// ---- Drops from the course form

bool TFicheAffGrilleZoom::DeposerRessourceSousCurseur(QPoint ecran, int32_t liste, uint8_t genre, uint32_t ressource)
{
    for (int32_t i = 1; i <= NombreVolets(); ++i) {
        TGrilleZoomAvecLabel* v = Grille(i);
        // The point comes in screen coordinates and is brought into each pane's own before the
        // test; hidden panes are passed over, since their old rectangle could still contain it.
        if (v == nullptr || !v->isVisible() || !v->rect().contains(v->mapFromGlobal(ecran)))
            continue;
        // A drop from list 1 is refused even over a pane, and false tells the caller that nothing
        // was taken.
        if (liste == 1)
            return false;
        // The drop itself works on the current pane, so the pane under the pointer must become
        // current first.
        if (FGrilleCourante != i)
            SelectionnerGrilleCourante(v);
        DeposerRessourceDansGrille(liste, genre, ressource);
        return true;
    }
    return false;
}

void TFicheAffGrilleZoom::DeposerRessourceDansGrille(int32_t liste, uint8_t genre, uint32_t ressource)
{
    TGrilleZoomAvecLabel* courant = Grille(FGrilleCourante);
    if (liste == 1 || courant == nullptr || ressource == 0)
        return;
    // The selected and best-place blocks, put back once the pane shows the new resource.
    TGrilleZoom* g = courant->Grille();
    struct TBlocSauve {
        TBloc* Bloc;
        uint32_t Place = 0;
        uint8_t Semaine = 3;
        bool Visible = false;
    };
    // Changing the resource rebuilds what the pane shows, so place, week and visibility are noted
    // now. Slot 0 is the best-place block and slot 1 the selected one; a null block is skipped
    // here and when restoring.
    std::array<TBlocSauve, 2> blocs{TBlocSauve{g->BlocMeilleurePlace()}, TBlocSauve{g->BlocSelection()}};
    for (TBlocSauve& b : blocs)
        if (b.Bloc != nullptr) {
            b.Place = b.Bloc->Place;
            b.Semaine = b.Bloc->Semaine;
            b.Visible = b.Bloc->EstVisible();
        }
    // Remembered because the sheet is hidden during the change and must come back only if it was
    // visible.
    const bool ficheCoursVisible = CrochetsFenetre().FicheCoursVisible && CrochetsFenetre().FicheCoursVisible();
    if (CrochetsFenetre().MasquerFicheCours)
        CrochetsFenetre().MasquerFicheCours();
    // A part dropped on its own part pane shows its class.
    if (ressource == courant->Ressource() && genre == GenreRessource::Partie &&
        courant->TypeGrille() == TypeGrille::Partie) {
        ressource = ClasseDePartie(ressource);
        genre = GenreRessource::Classe;
    }
    std::array<uint8_t, 4> types{};
    std::array<uint32_t, 4> ressources{};
    // Notes what each pane shows now, then puts the dropped resource in the current pane's slot.
    // The panes can then be restored from these arrays even in a new window.
    for (int32_t i = 1; i <= NombreVolets(); ++i) {
        types[size_t(i - 1)] = Grille(i)->TypeGrille();
        ressources[size_t(i - 1)] = Grille(i)->Ressource();
    }
    types[size_t(FGrilleCourante - 1)] = GenreVersTypeGrille(genre);
    ressources[size_t(FGrilleCourante - 1)] = ressource;
    const uint8_t genreAffichage = GenreAffichageFenetre();
    // Only pane 1 is tied to the program's current resource, so only a drop there goes through the
    // lists. For panes 2 to 4 the last branch just changes the pane.
    if (FGrilleCourante == 1 && genreAffichage >= 2 && genreAffichage <= 6) {
        // Pane 1 follows the shell's current resource: the resource is selected in its list, and the
        // timetable of its genre shows it.
        const auto& k = CrochetsFenetre();
        const bool reconstruire = k.RendreRessourceVisibleDansListe && k.RendreRessourceVisibleDansListe(genre, ressource);
        RessourceCourante() = TRessourceCourante{ressource, genre};
        if (k.SelectionnerRessourceDansListe)
            k.SelectionnerRessourceDansListe(genre, ressource, reconstruire);
        const uint8_t genreListe = GenreListeDeRessource(genre);
        const uint8_t necessaire = genreListe == 5 || genreListe == 3 || genreListe == 6 ? genreListe : 2;
        // The other panes keep their resources for an extracted resource (a part only with its genre's
        // option); otherwise the course selection goes with the display and comes back after.
        const bool garder = RessourceExtraite(genre, ressource) &&
                            (genre != GenreRessource::Partie || (k.OptionAffichageGenre && k.OptionAffichageGenre(genreListe)));
        if (!garder && k.SauverSelectionCours)
            k.SauverSelectionCours();
        // The panes get back what they showed: 2 to n while the other panes keep their resources, all of
        // them, the dropped one in the current pane, once the course selection is back.
        const auto remettre = [types, ressources, garder](TFicheAffGrilleZoom* fenetre) {
            const auto& k = CrochetsDeFenetreGrilleZoom();
            if (!garder && k.RestaurerSelectionCours)
                k.RestaurerSelectionCours();
            if (fenetre != nullptr)
                for (int32_t i = garder ? 2 : 1; i <= fenetre->NombreVolets(); ++i) {
                    fenetre->Grille(i)->FixerTypeGrille(types[size_t(i - 1)]);
                    fenetre->Grille(i)->AfficherRessource(ressources[size_t(i - 1)]);
                }
        };
        // A class dropped while the teachers' timetable is displayed gives genre 3 against 2, and
        // so the path VOK.CLA.VOK. The method must return right after planning the change, since
        // the rest works on panes that the change will delete.
        if (genreAffichage != necessaire && k.AfficherAffichage) {
            // Another timetable display takes this window's place, which frees it: after the drop's event.
            const std::string chemin = std::string("VOK.") + IdentifiantAffichageGenre(genreListe) + ".VOK";
            QTimer::singleShot(0, QCoreApplication::instance(), [chemin, remettre] {
                CrochetsDeFenetreGrilleZoom().AfficherAffichage(chemin);
                // The window is looked up again here: it is the one created by the change of
                // display, not the one that received the drop.
                remettre(GrilleZoomAffichee() ? FicheAffGrilleZoom() : nullptr);
            });
            return;
        }
        if (k.ActualiserListeCourante)
            k.ActualiserListeCourante();
        // Makes pane 1 show the new current resource; the panes are given back their contents only
        // afterwards, because this call works on the selection and the modes.
        Actualiser(0);
        remettre(this);
    } else {
        courant->FixerTypeGrille(types[size_t(FGrilleCourante - 1)]);
        courant->AfficherRessource(ressource);
    }
    if (GrilleZoomAffichee()) {
        g->FixerModeDiagnostic(false);
        g->FixerModeOccupation(false);
    } else {
        MontrerGrilles();
    }
    // With one selected course its blocks go back to their places in the pane, on the column of their day.
    const uint32_t parJour = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 1));
    // The course context: the selection made in one of the shown panes.
    size_t selectionnes = 0;
    for (int32_t i = 1; i <= NombreVolets() && selectionnes == 0; ++i)
        if (Grille(i) != nullptr)
            selectionnes = Grille(i)->Grille()->CoursSelectionnes().size();
    if (selectionnes == 1)
        for (const TBlocSauve& b : blocs) {
            const int32_t journee = static_cast<int32_t>(b.Place / parJour);
            // The new resource's grid may show fewer days than the former one; a block whose day
            // is missing stays where it is.
            if (b.Bloc == nullptr || journee >= g->NombreJournees() || g->Journee(journee) == nullptr)
                continue;
            // The day comes first, then place and week, and Positionner works from the three. The
            // visibility noted earlier is restored last, and the shape is raised above the other
            // blocks.
            b.Bloc->FixerJournee(g->Journee(journee));
            b.Bloc->Place = b.Place;
            b.Bloc->Semaine = b.Semaine;
            b.Bloc->Positionner();
            b.Bloc->Montrer(b.Visible);
            if (TBlocShape* forme = b.Bloc->Forme()) {
                forme->raise();
                forme->update();
            }
        }
    if (ficheCoursVisible && CrochetsFenetre().AfficherMasqueCours)
        CrochetsFenetre().AfficherMasqueCours();
}

// ---- For the rest of the program

TFicheAffGrilleZoom* FicheAffGrilleZoom() { return qobject_cast<TFicheAffGrilleZoom*>(InstanceGrilleZoom.data()); }

bool GrilleZoomAffichee()
{
    // Asks whether this window is the display now in front. That is stricter than
    // FicheAffGrilleZoom not being null, since the window may exist without being displayed; most
    // functions below check both.
    const auto& c = CrochetsDeFenetreGrilleZoom();
    TFormAffichageVOK* fiche = c.FicheAffichageCourante ? c.FicheAffichageCourante() : nullptr;
    return fiche != nullptr && qobject_cast<TFicheAffGrilleZoom*>(fiche) != nullptr;
}

bool FenetreGrilleAvecPeriodesParVolet()
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    return fiche != nullptr && GrilleZoomAffichee() && fiche->ChoixDomaineDansGrille();
}

void RafraichirGrillesZoom()
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || !GrilleZoomAffichee())
        return;
    // Showing the same resource again makes each shown pane load its courses anew.
    // RecalculerGrillesZoom is the lighter call: it only recalculates the days.
    for (int32_t i = 1; i <= IndiceZoom + 1; ++i)
        if (TGrilleZoomAvecLabel* v = fiche->Grille(i))
            v->AfficherRessource(v->Ressource());
}

void RecalculerGrillesZoom()
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || !GrilleZoomAffichee())
        return;
    for (int32_t i = 1; i <= IndiceZoom + 1; ++i)
        if (TGrilleZoomAvecLabel* v = fiche->Grille(i))
            v->Grille()->RecalculerJournees();
}

void MontrerGrilles()
{
    // Asks only that the window and pane 1 exist, not that the window is the current display,
    // because it is also used by a drop when it is not.
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || fiche->Grille(1) == nullptr)
        return;
    fiche->ChoixZoom()->setCurrentIndex(IndiceZoom);
    fiche->PanelGrilleZoom()->show();
    fiche->Grille(1)->show();
    const auto& c = CrochetsDeFenetreGrilleZoom();
    const bool ficheCoursVisible = c.FicheCoursVisible && c.FicheCoursVisible();
    if (!ficheCoursVisible && c.AfficherMasqueCours)
        c.AfficherMasqueCours();
    fiche->ActualiserBoutonCoursNonPlaces();
    fiche->ActualiserBoutonOptimiser();
    fiche->ActualiserBoutonConfiguration();
    fiche->ActualiserBoutonDomaine();
    fiche->ActualiserBoutonCoursGenants();
}

bool BlocSelectionZoomDeplace()
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || !GrilleZoomAffichee())
        return false;
    const TGrilleZoomAvecLabel* volet = fiche->Grille(fiche->GrilleCourante());
    const TBloc* bloc = volet != nullptr ? volet->Grille()->BlocSelection() : nullptr;
    if (bloc == nullptr || !bloc->EstVisible() || bloc->Forme() == nullptr)
        return false;
    // The shape keeps the place and week it started from, so a difference in either means the
    // selected block has been moved away from there.
    return bloc->Place != bloc->Forme()->PlaceDepart || bloc->Semaine != bloc->Forme()->SemaineDepart;
}

void PlacementManuelBloc(uint32_t place)
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    const uint32_t cours = CoursCourant();
    const int32_t parJour = InfosBase().NombrePlacesParJour;
    if (fiche == nullptr || !GrilleZoomAffichee() || cours == 0 || parJour <= 0)
        return;
    TGrilleZoomAvecLabel* volet = fiche->Grille(fiche->GrilleCourante());
    TGrilleZoom* grille = volet != nullptr ? volet->Grille() : nullptr;
    // The place serves only to find the day: with 10 places per day, place 23 gives day 2,
    // counting from 0. The block is then found by its course, not by its exact place.
    const int32_t jour = static_cast<int32_t>(place / static_cast<uint32_t>(parJour));
    if (grille == nullptr || jour >= grille->NombreJournees() || grille->Journee(jour) == nullptr)
        return;
    TVokJourneeRessource* journee = grille->Journee(jour);
    // Blocks are numbered from 1, and an index above 0 means that the block holds the course. The
    // first such block is selected and the search ends.
    for (int32_t b = 1; b <= journee->NombreBlocs(); ++b)
        if (TBloc* bloc = journee->Bloc(b); bloc != nullptr && bloc->IndiceCours(cours) > 0) {
            // As a click of the left button alone on the block.
            grille->SelectionnerBloc(bloc, cours, Qt::NoModifier);
            return;
        }
}

// Connects this window to the program's hooks. Until it has run, the genre reads as 0 and the
// screen width as 1024, the values used when a hook is missing.
void InscrireFicheAffGrilleZoom()
{
    VOK_UNITE_INSCRITE();
    CrochetsFenetreGrilleZoom& c = CrochetsDeFenetreGrilleZoom();
    c.GenreAffichage = [] { return GenreCourant(); };
    c.LargeurEcran = [] {
        const QScreen* ecran = QGuiApplication::primaryScreen();
        return ecran != nullptr ? ecran->geometry().width() : 1024;
    };
    c.ActualiserAffichages = [] { ActualiserAffichages(true, true, true, 0); };
    // The class is registered by name with a function that creates it, so the displays can open
    // this window without knowing its type.
    InscrireClasseAffichage("TFicheAffGrilleZoom", [] { return std::make_unique<TFicheAffGrilleZoom>(); });

    // The grid window's panes took a course change: its optimisation button follows.
    CrochetsDeGrilleZoom().ApresMiseAJourVolets = [] {
        // The window is looked up at each call and not captured, as it can be destroyed and
        // created again while the hook stays in place.
        if (TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom(); fiche != nullptr && GrilleZoomAffichee())
            fiche->ActualiserBoutonOptimiser();
    };
}

void OublierVoletsGrilleZoom()
{
    // Forgets the layout and the saved panes, so the next Entrer starts with one pane and no saved
    // resource. Panes already open are not touched.
    IndiceZoom = 0;
    TypesGrillesZoom = {};
    RessourcesGrillesZoom = {};
}

std::string LibelleDuBoutonCoursGenants()
{
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    // Without a window the answer is the caption the button starts with, the one that offers to
    // show the courses.
    return fiche != nullptr ? fiche->BtnCoursGenants()->Caption().toStdString() : TraduireCle("FicGZoomBtnCoursgenants");
}
