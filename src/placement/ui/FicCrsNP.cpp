/*
 * Shows the courses of one resource that are in failure or not placed, and places them all by a
 * calculation or hands one to the timetable or the planning. DefinirRessource picks the resource,
 * then RemplirListe rebuilds CoursListes, the sorted course numbers that drawing, selection and
 * the calculation read; row r of the list is CoursListes[r - 1]. Course data is read through the
 * current record of a shared table, so a function positions that record before calling the text
 * and context functions. The registered window runs either modally or attached, its panel then
 * living in a tab sheet, and the Attache and Modale flags decide how a selection acts.
 */
#include "placement/ui/FicCrsNP.h"
#include "model/courses/LectureCours.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Domaines.h"
#include "model/records/FrequencesCours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/WinEvaluation.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/lists/WinAffichage.h"
#include "placement/solver/ContextePlacement.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

namespace fic_crs_np {

// A QPointer becomes null by itself when the window is destroyed elsewhere, which is why users of
// the window test it before each use.
QPointer<TFicheCrsNonPlaces> Instance;
// True while the panel sits in a tab sheet. The destructor resets it together with Instance, so
// the two must be set in that order: window first, flag after.
bool Attache = false;

// In pixels. A button is 6 lower than the command bar, 24 for 30, and is placed at y = 3, which
// leaves 3 above and below.
constexpr int32_t HauteurCommande = 30, HauteurTitre = 24, LargeurBouton = 110;

// The list must be sorted in ascending order. CoursListes and ExtraitsAvant are, because they are
// filled through AjouterTrie.
bool Contient(const std::vector<uint32_t>& liste, uint32_t valeur)
{
    return std::binary_search(liste.begin(), liste.end(), valeur);
}

// Keeps the list sorted and without duplicates: 5 added to {3, 8} gives {3, 5, 8}, and 8 added
// again changes nothing. A course met through both a class and one of its parts is thus listed
// once.
void AjouterTrie(std::vector<uint32_t>& liste, uint32_t valeur)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

// The record's extraction mark alone: a complex course's other members keep theirs.
void MarquerExtrait(TCours* c, uint8_t voulu)
{
    // An unchanged mark costs no write to the table.
    if (c->EstExtrait == voulu)
        return;
    const uint8_t avant = c->EstExtrait;
    c->EstExtrait = voulu;
    // When the write fails the field goes back to its former value, so the record in memory does
    // not show a mark that was not stored.
    if (!XiModifier(c))
        c->EstExtrait = avant;
}

// Collects the numbers before anything is changed, so that the caller can rewrite records without
// disturbing the walk. It moves the table's position, which the caller has to guard.
std::vector<uint32_t> TousLesCours(TCours* c)
{
    std::vector<uint32_t> numeros;
    for (bool ok = XiPremier(c, 0); ok; ok = XiSuivant(c, 0))
        numeros.push_back(XiNumeroCourant(c));
    return numeros;
}

// Gives 0 when no hook is installed; 0 matches none of the kinds tested in this unit.
uint8_t GenreAffichageCourant()
{
    const auto& c = CrochetsDeFenetreGrilleZoom();
    return c.GenreAffichage ? c.GenreAffichage() : 0;
}

// For these kinds MontrerResultat shows the placed courses through the course context; kind 7 goes
// through the display selection instead.
bool EstGenreRessources(uint8_t genre) { return genre == 2 || genre == 3 || genre == 5 || genre == 6; }

void AfficherMasqueCours()
{
    if (const auto& masque = CrochetsDeFenetreGrilleZoom().AfficherMasqueCours)
        masque();
}

// The zoom grids of the timetable window, in order.
std::vector<QWidget*> GrillesZoom()
{
    std::vector<QWidget*> grilles;
    TFicheAffGrilleZoom* fiche = FicheAffGrilleZoom();
    if (fiche == nullptr || !GrilleZoomAffichee())
        return grilles;
    // Grids are numbered from 1 and IndiceZoom from 0: with IndiceZoom at 1, grids 1 and 2 are
    // looked at. Absent or invisible ones are skipped.
    for (int32_t i = 1; i <= IndiceZoom + 1; ++i)
        if (TGrilleZoomAvecLabel* v = fiche->Grille(i); v != nullptr && v->Grille() != nullptr && v->isVisible())
            grilles.push_back(v->Grille());
    return grilles;
}

// Screen coordinates, so that the result can be compared directly with the cursor position.
QRect RectangleEcran(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

} // namespace fic_crs_np
namespace fcnp = fic_crs_np;

CrochetsCoursNonPlaces& CrochetsDesCoursNonPlaces()
{
    // Built at the first call, so hooks can be installed from any unit whatever the order of
    // static initialisation. A hook may stay empty, and its users here test it before calling.
    static CrochetsCoursNonPlaces crochets;
    return crochets;
}

// Null when no window exists.
TFicheCrsNonPlaces* FicheCoursNonPlaces() { return fcnp::Instance.data(); }
bool CoursNonPlacesAttache() { return fcnp::Attache; }

TFicheCrsNonPlaces::TFicheCrsNonPlaces(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheCrsNonPlaces"));
    // The window of the process while there is no other.
    if (fcnp::Instance.isNull())
        fcnp::Instance = this;
    SetCaption(TexteTraduit("FicCrsNPCoursNonPlaces"));
    auto panneau = [](QWidget* parent, const char* nom, TAlign align) {
        auto* p = new TQxSkinPanel(parent);
        p->setObjectName(QString::fromLatin1(nom));
        p->SetBevelInner(TBevelCut::bvNone);
        p->SetBevelOuter(TBevelCut::bvNone);
        FixerAlignement(p, align);
        return p;
    };
    FPanelPere = panneau(ZoneClient(), "PanelPere", TAlign::alNone);
    // The panel can be destroyed along with a tab sheet that owns it. This guarded pointer then
    // turns null, while FPanelPere would still hold the old address, so the destructor and the
    // detaching test this one.
    FGardePanel = FPanelPere;
    FPanelTitreMultiSelection = panneau(FPanelPere, "PanelTitreMultiSelection", TAlign::alTop);
    FPanelTitreMultiSelection->resize(100, fcnp::HauteurTitre);
    FPanelTitre = new TQxSkinPanelTitre(FPanelTitreMultiSelection);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FixerAlignement(FPanelTitre, TAlign::alClient);
    FPanelCrsNonPlaces = panneau(FPanelPere, "PanelCrsNonPlaces", TAlign::alClient);
    FPanelCommande = panneau(FPanelCrsNonPlaces, "PanelCommande", TAlign::alTop);
    FPanelCommande->resize(100, fcnp::HauteurCommande);
    FPanelBouton = panneau(FPanelCommande, "PanelBouton", TAlign::alRight);
    // A starting width only, 574; the command panel's OnPreResize below replaces it with the width
    // of the buttons really shown.
    FPanelBouton->resize(5 * (fcnp::LargeurBouton + 4) + 4, fcnp::HauteurCommande);
    FPanelJauge = panneau(FPanelCommande, "PanelJauge", TAlign::alClient);
    FJaugeCalcul = new TQxbsSkinGauge(FPanelJauge);
    FJaugeCalcul->setObjectName(QStringLiteral("JaugeCalcul"));
    FJaugeCalcul->SetShowPercent(true);
    FPanelJauge->OnPreResize = [this](QObject*) {
        // The gauge takes the panel's whole width from its left edge.
        FJaugeCalcul->setGeometry(4, 6, std::max(FPanelJauge->width() - 8, 0), fcnp::HauteurCommande - 12);
    };
    auto bouton = [this](const char* nom, const char* cle, std::function<void()> clic) {
        auto* b = new TQxbsSkinButton(FPanelBouton);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->resize(fcnp::LargeurBouton, fcnp::HauteurCommande - 6);
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        return b;
    };
    FBtnFermer = bouton("BtnFermer", "FicCrsNPBtnFermer", [this] { BtnFermerClick(); });
    FBtnArreter = bouton("BtnArreter", "FicCrsNPBtnArreter", [this] { BtnArreterClick(); });
    FBtnCalculer = bouton("BtnCalculer", "FicCrsNPBtnCalculer", [this] { BtnCalculerClick(); });
    FBtnManuel = bouton("BtnManuel", "FicCrsNPBtnManuel", [this] { BtnManuelClick(); });
    FBtnManuel->resize(2 * fcnp::LargeurBouton, FBtnManuel->height());
    FPanelCommande->OnPreResize = [this](QObject*) {
        // Right to left, the buttons shown, the calculation's two always together; the gauge takes the rest.
        int32_t largeur = 4;
        // isHidden tells whether a button was hidden explicitly, so the sum is right even before
        // the window is on screen. With only Calculer and Arreter shown, the width is 4 + 114 +
        // 114 = 232, Calculer lands at x = 118 and Arreter at x = 4.
        for (TQxbsSkinButton* b : {FBtnFermer, FBtnCalculer, FBtnArreter, FBtnManuel})
            if (!b->isHidden())
                largeur += b->width() + 4;
        FPanelBouton->resize(largeur, FPanelBouton->height());
        int32_t x = largeur;
        for (TQxbsSkinButton* b : {FBtnFermer, FBtnCalculer, FBtnArreter, FBtnManuel})
            if (!b->isHidden()) {
                x -= b->width() + 4;
                b->move(x, 3);
            }
    };

    FListe = new TQxSkinListe(FPanelCrsNonPlaces);
    FListe->setObjectName(QStringLiteral("ListeCrsNP"));
    FixerAlignement(FListe, TAlign::alClient);
    TVokStringList* l = FListe->Liste();
    // The single fixed row is the title row, and every conversion between grid rows and courses
    // subtracts it.
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    // Grid lines on fixed and ordinary cells both ways.
    l->SetOptions(l->Options() | goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->LibelleSelection().SetVisible(false);
    FListe->LibelleExtraction().SetVisible(false);
    // One pair of drawing functions serves all eight columns. They tell a column by its name,
    // since positions shift when a column is hidden.
    auto titre = [this](TVokStringList*, int32_t c, int32_t, QRect& rect, TListVokDrawState) { DessinerTitre(c, rect); };
    auto cellule = [this](TVokStringList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState) {
        DessinerCellule(c, r, rect);
    };
    // The first four widths, 45 + 60 + 20 + 23, make the 148 that Disposer counts for the window's
    // width: change them together.
    FListe->AjouterColonne("1", 45, titre, nullptr, cellule, nullptr, TraduireCle("FicListeCoursHintDuree"));
    FListe->AjouterColonne("2", 60, titre, nullptr, cellule, nullptr, TraduireCle("FicListeCoursHintPeriodes"));
    FListe->AjouterColonne("3", 20, titre, nullptr, cellule, nullptr, TraduireCle("FicListeCoursHintFrequence"));
    FListe->AjouterColonne("4", 23, titre, nullptr, cellule, nullptr, TraduireCle("FicListeCoursHintNbPlacesPossibles"));
    for (const char* nom : {"5", "6", "7", "8"})
        FListe->AjouterColonne(nom, 101, titre, nullptr, cellule, nullptr, "");
    FixerOptionsEdition(AvecSuppression);
    FListe->SurSelection = [this](QObject*) { ListeCrsNPSurSelection(); };
    FListe->SurModification = [this](QObject*) { ListeCrsNPSurModification(); };
    FListe->SurSuppression = [this](QObject*) { ListeCrsNPSurSuppression(); };
    // The first grid row under the title is 1, giving 1 - 1 + 1 = 1: TexteFantome counts its rows
    // from 1.
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        return TexteFantome(ligne - FListe->Liste()->FixedRows() + 1);
    };
    FListe->SurAccederCouleursFantome = [this](QObject*, TColor& fond, TColor& forme) {
        fond = TColor(CouleurFantome());
        forme = 0xFFFFFF;
    };
    // Drawing and drag texts move the current records of the tables; the two callbacks form a
    // pair, each save being undone by its restore.
    FListe->SurSauverPointeurs = [](QObject*) { EmpilerToutesLesTables(); };
    FListe->SurRestaurerPointeurs = [](QObject*) { DepilerToutesLesTables(); };
    // Attached to the event after the resize in spite of the handler's name, so the width it
    // shares out is already the new one.
    FPanelCrsNonPlaces->OnPostResize = [this](QObject*) { PanelCrsNonPlacesPreResize(); };

    // The period column has a meaning only with calendars. Hiding it shifts the columns after it,
    // which CleTitreColonne takes into account.
    FListe->AfficherColonne("2", NombreDeCalendriers() > 0);
    RemplirListe();
}

TFicheCrsNonPlaces::~TFicheCrsNonPlaces()
{
    // Only the registered window clears the registration: one built while another was registered
    // must leave it in place.
    if (fcnp::Instance == this) {
        fcnp::Instance = nullptr;
        fcnp::Attache = false;
    }
    // An embedded panel belongs to its tab sheet: it goes with the window all the same.
    if (!FGardePanel.isNull() && FGardePanel->window() != this)
        delete FGardePanel.data();
}

void TFicheCrsNonPlaces::FixerOptionsEdition(uint8_t options)
{
    // The options replace the former ones, and multiple selection is added each time, so passing 0
    // leaves multiple selection alone.
    FListe->Liste()->SetVokOptions(TVokOptions(AvecMultiSelec | options));
}

// The position is counted among the visible columns from 0. Column "4" stands at position 3 when
// the period column is shown and at 2 when it is not, and gets FicCrsNPPL both ways. Positions
// beyond the fourth give null.
const char* TFicheCrsNonPlaces::CleTitreColonne(int32_t position, bool avecCalendriers)
{
    switch (position) {
    case 0:
        return "FicCrsNPDuree";
    case 1:
        return avecCalendriers ? "FicCrsNPP" : "FicCrsNPF";
    case 2:
        return avecCalendriers ? "FicCrsNPF" : "FicCrsNPPL";
    case 3:
        return "FicCrsNPPL";
    default:
        return nullptr;
    }
}

// ---- Filling

void TFicheCrsNonPlaces::DefinirRessource(uint8_t genre, uint32_t ressource)
{
    Genre = genre;
    Ressource = ressource;
    std::string nom;
    if (ressource != 0)
        NomRessource(genre, ressource, 6, nom, 2);
    SetCaption(TexteTraduit("FicCrsNPCoursNonPlaces") + QStringLiteral(" ") +
               (ressource != 0 ? QString::fromStdString(nom) : QStringLiteral("??")));
    RemplirListe();
}

void TFicheCrsNonPlaces::RemplirListe()
{
    // Selecting rows or the ApresRemplissage callback can lead back here; the inner call is
    // dropped. An early return added below would have to reset the flag, or the list would never
    // fill again.
    if (FRemplissage)
        return;
    FRemplissage = true;
    CoursListes.clear();
    TCours* c = TableCoursCourante();
    if (Ressource != 0 && c != nullptr) {
        // The walk below moves the current course record, and the guard puts it back for whoever
        // was using it.
        XiPositionGuard garde(c);
        const auto& crochets = CrochetsDesCoursNonPlaces();
        DrapeauxParcours drapeaux;
        // A class's parts come with it when the class list does not show them as rows.
        drapeaux.contenus = Genre == GenreRessource::Classe &&
                            !(crochets.PartiesEnLignesDansListeClasses && crochets.PartiesEnLignesDansListeClasses());
        const TypeDomaineHebdomadaire actives = SemainesPeriodeActive();
        const uint32_t periode = PeriodeChoisie();
        ParcourirRessourcesDeGenreAvecEleves(
            Genre, Ressource,
            [&](const TVisiteRessource& visite) {
                // Computed for each visited resource, because a part of a class may follow another
                // calendar than the class itself.
                const TypeDomaineHebdomadaire semaines =
                    SemainesOuvertesCalendrier(CalendrierRessourceCourante(visite.Genre), actives, true);
                ParcourirCoursDeRessourceCourante(visite.Genre, StatutCours::Enseignement, semaines, {}, [&]() -> int32_t {
                    // Sub-courses of a complex course are left out, as are courses outside the
                    // chosen period. Only the states EnEchec and NonPlace remain.
                    if (c->Parente != ParenteCours::Fils && !CoursCourantHorsPeriode(periode) &&
                        (c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace))
                        fcnp::AjouterTrie(CoursListes, XiNumeroCourant(c));
                    return 0;
                });
                return false;
            },
            drapeaux, nullptr);
    }
    // The timetable window already shows the resource of its tab: its column is left out.
    const auto& onglet = CrochetsDesCoursNonPlaces().EstOngletCourant;
    // Without a grid on display or without the hook, the three columns below stay visible.
    const bool grille = GrilleZoomAffichee() && onglet;
    FListe->AfficherColonne("5", !(grille && onglet("VOK", "PROF")));
    FListe->AfficherColonne("7", !(grille && onglet("VOK", "CLA")));
    FListe->AfficherColonne("8", !(grille && onglet("VOK", "SALLE")));
    if (Modale)
        FPanelTitreMultiSelection->hide();
    else if (fcnp::Attache && ApresRemplissage)
        ApresRemplissage(*this);
    // Tested after ApresRemplissage, since that callback receives the window and may show or hide
    // the title.
    if (!FPanelTitreMultiSelection->isHidden()) {
        std::string nom;
        if (Ressource != 0)
            NomRessource(Genre, Ressource, 6, nom, 2);
        FPanelTitre->SetCaption(QString::fromStdString(nom));
    }
    // Brings the dialog result back to 0, so that an earlier accept does not survive the new
    // filling.
    setResult(0);

    // The list is hidden while its rows change and then gets back the visibility it had, so a list
    // hidden beforehand is not shown by a refill.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    FListe->ViderSelection();
    // The title row counts as a row: three courses make four.
    FListe->SetRowCount(int32_t(CoursListes.size()) + FListe->Liste()->FixedRows());
    if (!Modale && fcnp::Attache) {
        const TListeCardinaux& contexte = ContexteCoursCourant().Cours;
        // lower_bound gives the first number not below the one sought, hence the equality test
        // that follows. In {12, 30}, course 30 is found at index 1 and selects row 2, while 20
        // also stops at 30 but is not in the list, so only the displays are refreshed.
        const auto it = contexte.Nombre > 0
                            ? std::lower_bound(CoursListes.begin(), CoursListes.end(), contexte.Elements[0])
                            : CoursListes.end();
        if (it != CoursListes.end() && *it == contexte.Elements[0])
            FListe->SelectionnerLigne(uint32_t(it - CoursListes.begin()) + 1);
        else
            ActualiserAffichages(true, false, false, 1);
    }
    FListe->setVisible(visible);
    EtatsRepos();
    Disposer();
    FRemplissage = false;
}

void TFicheCrsNonPlaces::EtatsRepos()
{
    // The manual button waits for a selection of exactly one row, which ListeCrsNPSurSelection
    // checks.
    FBtnManuel->setEnabled(false);
    FBtnArreter->setEnabled(false);
    FBtnFermer->setEnabled(true);
    // The calculation is offered only when the base can be changed and at least one listed course
    // is still to be placed.
    const bool calcul = !cadre::ModeConsultation() && ResteCoursAPlacer();
    FBtnCalculer->setEnabled(calcul);
    FJaugeCalcul->setEnabled(calcul);
    FJaugeCalcul->SetValue(0);
}

// The states are read again from the records, because a run may have placed courses since the list
// was filled. A course that cannot be read does not count.
bool TFicheCrsNonPlaces::ResteCoursAPlacer() const
{
    return std::any_of(CoursListes.begin(), CoursListes.end(), [](uint32_t cours) {
        TCours c{};
        return LireCours(cours, c) && (c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace);
    });
}

bool TFicheCrsNonPlaces::ResteCoursSansPlace() const
{
    // Places run from 0 to NombrePlacesParSemaine - 1, so any value from that number up means no
    // place: with 50 places, 49 is a place and 50 is not. The floor at 0 comes before the
    // conversion, since a negative number would turn into a huge unsigned limit.
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    return std::any_of(CoursListes.begin(), CoursListes.end(), [places](uint32_t cours) {
        TCours c{};
        return LireCours(cours, c) && c.Place >= places;
    });
}

// ---- Placing all

void TFicheCrsNonPlaces::ExtrairePourCalcul()
{
    // Makes the extraction marks match the list for the run and remembers those found. With 4 and
    // 7 extracted and 7 and 9 listed, 4 loses its mark, 7 keeps it, 9 gains it, and ExtraitsAvant
    // holds {4, 7}.
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    // What the last run found extracted is forgotten: the user may have changed it since.
    ExtraitsAvant.clear();
    for (uint32_t cours : fcnp::TousLesCours(c)) {
        if (!XiLireArticle(c, cours))
            continue;
        // The binary search relies on CoursListes being sorted, and keeps this pass over every
        // course of the base cheap.
        const bool liste = fcnp::Contient(CoursListes, cours);
        if (c->EstExtrait != 0) {
            fcnp::AjouterTrie(ExtraitsAvant, cours);
            if (!liste)
                fcnp::MarquerExtrait(c, 0);
        } else if (liste) {
            fcnp::MarquerExtrait(c, 1);
        }
    }
}

void TFicheCrsNonPlaces::ReextraireApresCalcul()
{
    // Only puts marks back: in the example of ExtrairePourCalcul, 4 and 7 end up marked, and 9
    // keeps the mark it received. A course that can no longer be read is skipped.
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    for (uint32_t cours : ExtraitsAvant)
        if (XiLireArticle(c, cours))
            fcnp::MarquerExtrait(c, 1);
}

void TFicheCrsNonPlaces::BtnCalculerClick()
{
    // Repeats the test that greys the button, so a direct call changes nothing in consultation
    // mode either.
    if (TableCoursCourante() == nullptr || cadre::ModeConsultation())
        return;
    const auto& crochets = CrochetsDesCoursNonPlaces();
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
    if (crochets.AmenagementsDansSemaines && crochets.AmenagementsDansSemaines(semaines)) {
        // The message names the active period only when it is narrower than weeks 1 to 52.
        const std::string periode =
            semaines == TypeDomaineHebdomadaire::DeA(1, 52) ? std::string() : " " + TraduireCle("FicCalcuPeriodeActive");
        // Any answer other than Oui leaves before the first change, so the base, the marks and the
        // buttons are as they were.
        if (AfficherMessage(true, TraduireCle("FicCrsNPConfirmSuppressionAmenagements"),
                            TraduireCleFormat("WinConstSuppressionAmenagements", {periode}), true, 0,
                            BoutonsMessage::Oui | BoutonsMessage::Non, 3) != ResultatMessage::Oui)
            return;
        // Done before the run starts; interrupting the run later does not bring the removed items
        // back.
        if (crochets.SupprimerAmenagements)
            crochets.SupprimerAmenagements(semaines);
    }
    // The automatic backup waits for the run, however it ends.
    struct Sauvegarde {
        // Tied to the scope, so that the backup resumes on every way out of the function.
        Sauvegarde() { SuspendreSauvegardeAuto(); }
        ~Sauvegarde() { ReprendreSauvegardeAuto(); }
    } sauvegarde;
    // Messages are still handled during the run. Greying these buttons keeps a second run from
    // starting, or the window from closing, inside the first; only the stop button stays
    // available.
    FBtnCalculer->setEnabled(false);
    FBtnFermer->setEnabled(false);
    FBtnArreter->setEnabled(true);
    FBtnManuel->setEnabled(false);
    // Clears the interruption left by an earlier run, which would otherwise still be set when this
    // one starts.
    ContextePlacement().Calcul.CalculInterrompu = false;
    // Comes before the calculation, which needs the marks to be those of the listed courses, and
    // is paired with ReextraireApresCalcul after it.
    ExtrairePourCalcul();
    {
        // The final pass moves only the courses of the run; the switch comes back on every exit.
        struct Interrupteur {
            bool Avant = ContextePlacement().Calcul.PasseFinaleAussiLesPlaces;
            Interrupteur() { ContextePlacement().Calcul.PasseFinaleAussiLesPlaces = false; }
            ~Interrupteur() { ContextePlacement().Calcul.PasseFinaleAussiLesPlaces = Avant; }
        } interrupteur;
        MettreAJourCompteursCalcul(ContextePlacement().Compteurs, false);
        {
            // The run moves the positions of the tables; the guard limits that to this block.
            ToutesLesTablesGuard tables;
            PlacementAutomatique(ContextePlacement(), true);
        }
        if (crochets.TrierListeCours)
            crochets.TrierListeCours();
    }
    MarquerBaseModifiee();
    ReextraireApresCalcul();
    // The window may have gone while the run pumped the messages.
    QPointer<TFicheCrsNonPlaces> moi(this);
    MontrerResultat();
    // Showing the result refreshes other views, and the window may be destroyed on the way. No
    // member may be touched after that.
    if (moi.isNull())
        return;
    // Every run ends in the idle states, also when the list was not filled again.
    EtatsRepos();
    ActualiserAffichages(true, false, false, 1);
    if (!moi.isNull())
        FListe->Liste()->viewport()->update();
}

void TFicheCrsNonPlaces::MontrerResultat()
{
    // Read before any refill: CoursListes still holds the courses of the run here, while
    // RemplirListe drops those now placed.
    const bool sansPlace = ResteCoursSansPlace();
    const uint8_t genre = fcnp::GenreAffichageCourant();
    ContexteCours& contexte = ContexteCoursCourant();
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
    TCours* c = TableCoursCourante();
    // Adds to the context each listed course that the condition keeps, then prepares the context
    // once at the end. The condition reads c, already positioned on the course, and the guard
    // restores the position afterwards.
    auto contexteDesPlaces = [&](const std::function<bool()>& retenir) {
        XiPositionGuard garde(c);
        for (uint32_t cours : CoursListes)
            if (XiLireArticle(c, cours) && retenir())
                RemplirContexteCoursCourant(true, false, contexte, semaines);
        PreparerContexteCoursCourant(contexte);
    };
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    if (GrilleZoomAffichee() && fcnp::EstGenreRessources(genre)) {
        MasquerSelectionDansLesGrilles();
        ViderContexteCours(contexte);
        // The placed courses become the context only if every one has found a place; otherwise the
        // context stays empty and the refilled list shows what is left.
        if (!sansPlace)
            contexteDesPlaces([&] { return c->Place < places; });
        // The placed courses show in the grids as the course context.
        if (contexte.Cours.Nombre > 0)
            MarquerCoursDansLesGrilles(std::vector<uint32_t>(contexte.Cours.Elements,
                                                             contexte.Cours.Elements + contexte.Cours.Nombre));
        fcnp::AfficherMasqueCours();
        // A modal window whose courses are all placed keeps its list; in the other cases it is
        // filled again.
        if (!(Modale && !sansPlace))
            RemplirListe();
        RafraichirGrillesZoom();
    } else if (GrilleZoomAffichee() && genre == 7) {
        // The courses displayed until now are kept in SelectionSauvee, from which BtnFermerClick
        // gives them back.
        const auto& crochets = CrochetsDesCoursNonPlaces();
        if (crochets.SelectionAffichageCours)
            SelectionSauvee = crochets.SelectionAffichageCours();
        MasquerSelectionDansLesGrilles();
        ViderContexteCours(contexte);
        std::vector<uint32_t> choisis;
        {
            XiPositionGuard garde(c);
            // Courses that found a place become the displayed selection, even when others did not.
            for (uint32_t cours : CoursListes)
                if (XiLireArticle(c, cours) && c->Place < places)
                    choisis.push_back(cours);
        }
        if (crochets.FixerSelectionAffichageCours)
            crochets.FixerSelectionAffichageCours(choisis);
        if (sansPlace)
            RemplirListe();
        else
            RafraichirGrillesZoom();
    } else if (PlanningAffiche()) {
        MasquerSelectionDansLesGrilles();
        ViderContexteCours(contexte);
        TFicheAffPlanning* planning = FicheAffPlanning();
        // At least 1, because it divides the place number below.
        const int32_t parJour = std::max(InfosBase().NombrePlacesParJour, 1);
        const bool disposition = genre == 1 || genre == 7;
        const int32_t jour = planning != nullptr ? planning->ListeJoursPlanning->currentIndex() : -1;
        // A place divided by the places per day gives the day, counted from 0: with 10 per day,
        // place 23 falls on day 2. Kinds 1 and 7 keep every course whatever the day.
        contexteDesPlaces([&] { return disposition || int32_t(c->MeilleurePlace / uint32_t(parJour)) == jour; });
        fcnp::AfficherMasqueCours();
        if (planning != nullptr)
            planning->Actualiser(0);
        if (sansPlace)
            RemplirListe();
    }
}

void TFicheCrsNonPlaces::BtnArreterClick()
{
    // Only raises the flags: the run ends by itself and BtnCalculerClick then restores the
    // buttons. The stop button is greyed at once, as one request is enough.
    ContextePlacement().Calcul.CalculInterrompu = true;
    ContextePlacement().Calcul.DemandeArretCalcul = true;
    FBtnArreter->setEnabled(false);
}

// ---- Taking one course

void TFicheCrsNonPlaces::PositionnerSurLigne(int32_t ligne) const
{
    // Leaves the table on the course of the row, counted from 1, and does not restore the
    // position: callers that must keep it hold a guard. A row out of range leaves the current
    // record unchanged.
    TCours* c = TableCoursCourante();
    if (c != nullptr && ligne >= 1 && size_t(ligne) <= CoursListes.size())
        XiLireArticle(c, CoursListes[size_t(ligne - 1)]);
}

void TFicheCrsNonPlaces::ListeCrsNPSurModification()
{
    ContexteCours& contexte = ContexteCoursCourant();
    ViderContexteCours(contexte);
    // With nothing selected, the emptied context has to be reflected in the grids too, so their
    // selection and mask are refreshed before leaving.
    if (FListe->NombreLignesSelectionnees() == 0 || TableCoursCourante() == nullptr) {
        MasquerSelectionDansLesGrilles();
        fcnp::AfficherMasqueCours();
        return;
    }
    // With several rows selected, only the first is taken.
    const int32_t ligne = int32_t(FListe->LigneSelectionnee(1));
    // No guard here: the context functions called next read the current record, which must stay on
    // this course.
    PositionnerSurLigne(ligne);
    const uint32_t cours = CoursCourant();
    RemplirContexteCoursCourant(false, true, contexte, SemainesPeriodeActive());
    if (const auto& restaurer = CrochetsDuDomaineAffichage().RestaurerSelectionCours)
        restaurer();
    // accept closes the dialog but returns here, so the displays are still updated after it.
    if (Modale)
        accept();
    MasquerSelectionDansLesGrilles();
    if (!PlanningAffiche()) {
        // Kinds 1 and 7 mark the course itself in the grids; the others are served by the refresh
        // that follows.
        if (const uint8_t genre = fcnp::GenreAffichageCourant(); genre == 1 || genre == 7)
            MarquerCoursDansLesGrilles({cours});
        ActualiserAffichages(false, false, false, 1);
        return;
    }
    // The planning shows the day of the course's best place.
    const uint8_t genre = fcnp::GenreAffichageCourant();
    TCours* c = TableCoursCourante();
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    if (TFicheAffPlanning* planning = FicheAffPlanning();
        planning != nullptr && genre != 1 && genre != 7 && c->MeilleurePlace < places) {
        // With 10 places per day, a best place of 23 selects day index 2. The test above excludes
        // a best place outside the week, which would give a day that does not exist.
        planning->ListeJoursPlanning->setCurrentIndex(
            int32_t(c->MeilleurePlace / uint32_t(std::max(InfosBase().NombrePlacesParJour, 1))));
        // Called directly, so that the planning follows even if the day was already the current
        // one.
        planning->ListeJoursPlanningChange();
    }
    ActualiserAffichages(false, false, false, 1);
}

void TFicheCrsNonPlaces::ListeCrsNPSurSelection()
{
    // Attached, selecting a row is enough to take the course. In modal mode that would close the
    // window at the first click, so it waits for the modification event or a drop on a grid.
    if (!Modale && fcnp::Attache)
        ListeCrsNPSurModification();
    FBtnManuel->setEnabled(FListe->NombreLignesSelectionnees() == 1 && !cadre::ModeConsultation());
}

bool TFicheCrsNonPlaces::CurseurSurGrille() const
{
    if (!GrilleZoomAffichee())
        return false;
    const QPoint p = QCursor::pos();
    // The window may lie over a grid, so its own area is ruled out first. When attached, the list
    // is in the tab sheet and the panel's rectangle counts instead of the window's frame.
    const QRect fenetre = Modale || !fcnp::Attache ? frameGeometry() : fcnp::RectangleEcran(FPanelPere);
    if (fenetre.contains(p))
        return false;
    const std::vector<QWidget*> grilles = fcnp::GrillesZoom();
    return std::any_of(grilles.begin(), grilles.end(),
                       [&p](QWidget* g) { return fcnp::RectangleEcran(g).contains(p); });
}

void TFicheCrsNonPlaces::ListeCrsNPSurSuppression()
{
    // No course is deleted: the list's suppression event serves as a drop, which takes the course
    // when the cursor is over a grid and is ignored elsewhere.
    if (CurseurSurGrille())
        ListeCrsNPSurModification();
}

std::string TFicheCrsNonPlaces::TexteFantome(int32_t ligne) const
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || ligne < 1 || size_t(ligne) > CoursListes.size())
        return {};
    // The guard must come before the positioning, otherwise it would keep the new position. The
    // text functions below have no course argument and read the current record.
    XiPositionGuard garde(c);
    PositionnerSurLigne(ligne);
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
    std::string matiere, professeurs, ressources;
    TexteMatiereCoursCourant(matiere);
    TexteProfesseursDuCours("", semaines, professeurs);
    uint8_t genres = 0;
    TexteRessourcesDuCours(genres, "", semaines, ressources);
    return matiere + " -- " + professeurs + " -- " + ressources;
}

void TFicheCrsNonPlaces::BtnFermerClick()
{
    // Gives back the selection saved by MontrerResultat, but only if no course has been taken into
    // the context since then.
    if (fcnp::GenreAffichageCourant() == 7 && ContexteCoursCourant().Cours.Nombre == 0) {
        if (GrilleZoomAffichee())
            MasquerSelectionDansLesGrilles();
        ViderContexteCours(ContexteCoursCourant());
        if (const auto& fixer = CrochetsDesCoursNonPlaces().FixerSelectionAffichageCours)
            fixer(SelectionSauvee);
        SelectionSauvee.clear();
    }
    // Attached, there is no dialog to leave, so only the selection is dealt with.
    if (Modale)
        reject();
}

// ---- Drawing

void TFicheCrsNonPlaces::DessinerTitre(int32_t colonne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t position = colonne;
    // Drawing counts the visible columns from 0 and this function from 1, hence the + 1. The name
    // stays the same when other columns are hidden.
    const std::string nom = FListe->Liste()->NomColonneVisible(colonne + 1);
    const char* cle = nullptr;
    if (nom == "1" || nom == "2" || nom == "3" || nom == "4")
        cle = CleTitreColonne(position, FListe->ColonneEstAffichee("2"));
    else if (nom == "5")
        cle = "FicCrsNPProfesseurs";
    else if (nom == "6")
        cle = "FicCrsNPMatiere";
    else if (nom == "7")
        cle = "FicCrsNPRessources";
    else if (nom == "8")
        cle = "FicCrsNPSalles";
    if (cle == nullptr)
        return;
    // Without the save and restore, the bold font would carry over to what is drawn next on the
    // same canvas.
    canvas->save();
    QFont police = canvas->font();
    // Comparing as text is enough because every name is a single digit; names of two characters
    // would break it, "10" coming before "4".
    police.setBold(nom <= "4");
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 3, 2, TexteTraduit(cle), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    canvas->restore();
}

void TFicheCrsNonPlaces::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    // Turns a grid row into a row counted from 1; the title row gives 0 and is rejected by the
    // test below.
    const int32_t r = ligne - FListe->Liste()->FixedRows() + 1;
    TCours* c = TableCoursCourante();
    if (canvas == nullptr || c == nullptr || r < 1 || size_t(r) > CoursListes.size())
        return;
    // Painting can come at any moment, so the record that other code was using must be put back.
    XiPositionGuard garde(c);
    PositionnerSurLigne(r);
    const std::string nom = FListe->Liste()->NomColonneVisible(colonne + 1);
    const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
    std::string texte;
    if (nom == "1") {
        TexteDureeCoursCourant(texte);
    } else if (nom == "2") {
        // The hook writes the periods when it is installed; otherwise the number of weeks is
        // shown.
        const auto& periodes = CrochetsDesCoursNonPlaces().TextePeriodesCours;
        if (periodes)
            texte = periodes();
        else
            TexteNombreSemainesDuCours(semaines, false, texte);
    } else if (nom == "3") {
        bool fixe = false;
        texte = TexteFrequenceCoursCourant(fixe);
    } else if (nom == "4") {
        // A failure reason takes the place of the number of possible places: a cross for reason 9,
        // a disc for the others. Sub-courses and consultation mode leave the cell empty.
        if (c->RaisonEchec != 0) {
            if (c->Parente == ParenteCours::Fils || cadre::ModeConsultation())
                return;
            // No solution at all is marked apart from the other reasons.
            const int32_t d = std::min(rect.width(), rect.height()) - 6;
            // Centred, with a margin: a cell 23 wide and 20 high gives a square of min(23, 20) - 6
            // = 14.
            const QRect carre(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d);
            canvas->save();
            canvas->setRenderHint(QPainter::Antialiasing);
            if (c->RaisonEchec == 9) {
                canvas->setPen(QPen(QColor(200, 0, 0), 2));
                canvas->drawLine(carre.topLeft(), carre.bottomRight());
                canvas->drawLine(carre.topRight(), carre.bottomLeft());
            } else {
                canvas->setPen(Qt::NoPen);
                canvas->setBrush(QColor(255, 140, 0));
                canvas->drawEllipse(carre);
            }
            canvas->restore();
            return;
        }
        TexteNbPlacesPossiblesCoursCourant(texte);
    } else if (nom == "5") {
        TexteProfesseursDuCours("", semaines, texte);
    } else if (nom == "6") {
        TexteMatiereCoursCourant(texte);
        // A course without a subject yet shows a text saying so rather than an empty cell.
        if (texte.empty())
            texte = TraduireCle("WinConstMatiereNonEncoreDesignee");
    } else if (nom == "7") {
        uint8_t genres = 0;
        TexteRessourcesDuCours(genres, "", semaines, texte);
    } else if (nom == "8") {
        // The rooms are joined with commas; a course without a room leaves the text empty.
        const uint32_t cours = XiNumeroCourant(c);
        ParcourirRessourcesDeGenreDuCours(
            cours, GenreRessource::Salle,
            [&texte](const TVisiteRessource& visite) -> int32_t {
                std::string salle;
                NomRessource(GenreRessource::Salle, visite.Ressource, 0, salle, 0);
                texte += (texte.empty() ? "" : ", ") + salle;
                return 0;
            },
            semaines, false, false, nullptr);
    }
    DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(texte),
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// ---- Size

void TFicheCrsNonPlaces::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    // Acts only while the panel is in this window. Once attached, the panel follows the size of
    // its tab sheet through the event filter.
    if (!fcnp::Attache && FPanelPere->parentWidget() == ZoneClient())
        FPanelPere->setGeometry(0, 0, ZoneClient()->width(), ZoneClient()->height());
}

void TFicheCrsNonPlaces::Disposer()
{
    // Outside modal mode the window's size is not adapted to the list: only the columns are shared
    // out again.
    if (!Modale) {
        PanelCrsNonPlacesPreResize();
        return;
    }
    TVokStringList* l = FListe->Liste();
    const int32_t lignes = int32_t(CoursListes.size());
    const int32_t hauteurLigne = l->DefaultRowHeight();
    // Room for 4 to 10 rows. With rows 20 high, 2 courses give 4 * 20 + 10 = 90 and 12 courses
    // give 210, the list scrolling beyond; between the two, the height the list asks for is used.
    int32_t hauteur = lignes >= 10  ? hauteurLigne * 10 + 10
                      : lignes < 4 ? hauteurLigne * 4 + 10
                                   : FListe->HauteurNecessaire() + 10;
    hauteur += hauteurLigne; // the title row
    const int32_t titre = FPanelTitreMultiSelection->isHidden() ? 0 : FPanelTitreMultiSelection->height();
    const int32_t pere = hauteur + FPanelCommande->height() + titre;
    // The four resource columns at their width, and the buttons beside a gauge.
    const int32_t largeur = std::max({ClientWidth(), 148 + 4 * 101 + 2 * TQxSkinListe::LargeurAscenseur(),
                                      FPanelBouton->width() + 150});
    // The present width is one of the maxima, so a refill can widen the window but never narrows
    // it, while the height follows the number of courses.
    SetClientWidth(largeur);
    SetClientHeight(pere);
    FPanelPere->setGeometry(0, 0, ZoneClient()->width(), pere);
}

void TFicheCrsNonPlaces::PanelCrsNonPlacesPreResize()
{
    // The fixed columns keep their widths; the resource columns share what is left equally.
    const std::vector<const char*> fixes = {"1", "2", "3", "4"};
    // Hidden columns count for nothing, so without calendars the resource columns gain the width
    // of the period column.
    int32_t largeurFixes = 0;
    for (const char* nom : fixes)
        if (FListe->ColonneEstAffichee(nom))
            largeurFixes += FListe->LargeurColonneNommee(nom);
    std::vector<const char*> ressources;
    for (const char* nom : {"5", "6", "7", "8"})
        if (FListe->ColonneEstAffichee(nom))
            ressources.push_back(nom);
    // Prevents a division by zero below when no resource column is shown.
    if (ressources.empty())
        return;
    const int32_t reste =
        std::max(FPanelCrsNonPlaces->width() - TQxSkinListe::LargeurAscenseur() - 4 - largeurFixes, 0);
    // The last column also takes the remainder of the division: 403 for four columns gives 100,
    // 100, 100 and 103, so no gap is left on the right.
    const int32_t part = reste / int32_t(ressources.size());
    for (size_t i = 0; i < ressources.size(); ++i)
        FListe->AffecterLargeurColonneNommee(ressources[i], i + 1 < ressources.size()
                                                                ? part
                                                                : reste - part * int32_t(ressources.size() - 1));
}

// ---- Modes

void AfficherCoursNonPlaces(uint8_t genre, uint32_t ressource)
{
    // The former window goes first, modal or attached; its destructor also resets Attache, without
    // which the new window would behave as an attached one. Deleting null does nothing.
    delete fcnp::Instance.data();
    auto* fiche = new TFicheCrsNonPlaces();
    fcnp::Instance = fiche;
    fiche->Modale = true;
    // Set before the list is filled and shown: a modal window takes a course through these two
    // events.
    fiche->FixerOptionsEdition(AvecSuppression | AvecModification);
    fiche->DefinirRessource(genre, ressource);
    fiche->AfficherModal();
    // Goes through Instance and not through the local pointer: if the window was destroyed during
    // the modal loop, the guarded pointer is null and nothing is deleted twice.
    delete fcnp::Instance.data();
    fcnp::Instance = nullptr;
}

void AttacherCoursNonPlaces(QWidget* onglet)
{
    delete fcnp::Instance.data();
    auto* fiche = new TFicheCrsNonPlaces();
    fcnp::Instance = fiche;
    // Must follow the deletion of the former window, whose destructor sets the flag back to false.
    fcnp::Attache = true;
    // No modification or suppression events: in a tab sheet the selection alone takes the course.
    fiche->FixerOptionsEdition(0);
    fiche->FPanelPere->hide();
    fiche->FBtnFermer->hide();
    fiche->FBtnManuel->hide();
    // Hiding the two buttons does not resize the command panel, so its handler is called by hand
    // to bring the button area down to 232 and the alignment is redone for the gauge to take the
    // rest.
    fiche->FPanelCommande->OnPreResize(fiche->FPanelCommande);
    fiche->FPanelCommande->AlignerControles();
    fiche->FPanelPere->setParent(onglet);
    // The filter below only sees later resizes, so the first size is set here.
    fiche->FPanelPere->setGeometry(onglet->rect());
    // The panel fills its tab sheet as the sheet is resized.
    struct Remplissage : QObject {
        QPointer<QWidget> Panneau;
        using QObject::QObject;
        bool eventFilter(QObject* objet, QEvent* e) override
        {
            if (e->type() == QEvent::Resize && Panneau)
                Panneau->setGeometry(static_cast<QWidget*>(objet)->rect());
            // False lets the tab sheet go on handling its own event.
            return false;
        }
    };
    // Owned by the panel, the filter disappears with it, and Qt then stops sending it the events
    // of the tab sheet.
    auto* filtre = new Remplissage(fiche->FPanelPere);
    filtre->Panneau = fiche->FPanelPere;
    onglet->installEventFilter(filtre);
    // Qt leaves a widget hidden after a change of parent, so it has to be shown explicitly.
    fiche->FPanelPere->show();
}

void DetacherCoursNonPlaces()
{
    // A modal window is left alone.
    if (!fcnp::Attache)
        return;
    if (TFicheCrsNonPlaces* fiche = fcnp::Instance.data()) {
        // If the tab sheet has already destroyed the panel, there is nothing to take back and
        // FPanelPere must not be touched.
        if (!fiche->FGardePanel.isNull()) {
            fiche->FPanelPere->hide();
            // Back under its window, the panel no longer depends on the tab sheet and is destroyed
            // with the window just below.
            fiche->FPanelPere->setParent(fiche->ZoneClient());
        }
        delete fiche;
    }
    fcnp::Instance = nullptr;
    fcnp::Attache = false;
}

void ActualiserCoursNonPlaces()
{
    TFicheCrsNonPlaces* fiche = fcnp::Instance.data();
    if (fiche == nullptr)
        return;
    // Calendars may have been created or deleted since the window was built.
    fiche->ListeCrsNP()->AfficherColonne("2", NombreDeCalendriers() > 0);
    if (fcnp::Attache) {
        const TRessourceCourante& courante = RessourceCourante();
        // Attached, the list follows the current resource; a kind beyond Salle is passed as
        // resource 0, which empties it. A modal window keeps the resource it was opened for.
        fiche->DefinirRessource(courante.Genre, courante.Genre <= GenreRessource::Salle ? courante.Numero : 0);
    }
}

void InscrireFicheCoursNonPlaces()
{
    VOK_UNITE_INSCRITE();
    // Without the calculation dialog the run's progress goes to the window's gauge.
    CrochetsDuCalcul().JaugeCoursNonPlaces = [](int32_t pourcentage) {
        // The percentage can arrive when no window exists; it is then ignored.
        if (TFicheCrsNonPlaces* fiche = FicheCoursNonPlaces())
            fiche->JaugeCalcul()->SetValue(pourcentage);
    };
    // From here on the grid units reach this window through their hooks, without depending on it
    // directly.
    CrochetsDePlacementGrille().ActualiserFenetreCoursNonPlaces = ActualiserCoursNonPlaces;
    CrochetsDeFenetreGrilleZoom().OuvrirCoursNonPlaces = AfficherCoursNonPlaces;
}
