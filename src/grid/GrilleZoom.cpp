/*
 * Runs the timetable grid, in which each column, or each row in orientation 1, is a day object
 * holding a resource, its weeks and its blocks of courses. The grid is sized and titled from the
 * base's settings, and a change in the number of rows or columns comes back to rebuild the days or
 * adjust their places. Changing a day's resource or weeks renews its blocks, so the marks of the
 * selected courses are put back afterwards. The display modes switch one another off through their
 * setters. A register of open grids lets one change of a course reach the grids of the current
 * display, and hooks filled from elsewhere link all this to placement and dialogs.
 */
#include "grid/GrilleZoom.h"
#include "framework/base/Crochets.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "datafile/OuvertureBase.h"
#include "grid/AdaptateurPlacementGrille.h"
#include "grid/CommandesGrille.h"
#include "grid/CreationBlocManuelle.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/JourneeRessource.h"
#include "model/calendar/HorairesCreneaux.h"
#include "datafile/Xi.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/ParticipationRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/CoursComplices.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <QtGui/QColor>

#include <algorithm>
#include <cmath>

// The static inside the function is built at the first call, so hooks can be filled during
// start-up whatever the order in which units are initialised. All callers share the same object.
CrochetsGrilleZoom& CrochetsDeGrilleZoom()
{
    static CrochetsGrilleZoom crochets;
    return crochets;
}

CrochetsPlacementGrille& CrochetsDePlacementGrille()
{
    static CrochetsPlacementGrille crochets;
    return crochets;
}

namespace {

// The option is asked at each call, so a change shows at the next paint. Without the hook the
// first colour is used.
TColor SelonAccessibilite(TColor sans, TColor avec)
{
    const auto& option = CrochetsDeGrilleZoom().AccessibiliteCouleur;
    return option && option() ? avec : sans;
}

} // namespace

TColor CouleurCaseRougeFoncee() { return SelonAccessibilite(0x2E31A7, 0x000099); }
TColor CouleurCaseAmbre() { return SelonAccessibilite(0x00A6DD, 0x00CCFF); }
TColor CouleurCaseVerteFoncee() { return SelonAccessibilite(0x305A2E, 0x00CC00); }
TColor CouleurCaseOrange() { return SelonAccessibilite(0x00BFFF, 0x00CCFF); }

// Counts of 0 and 1 share a colour, 2 has its own, and everything from 3 up takes the last one.
TColor CouleurBoiteComptes(uint32_t nombre)
{
    return nombre <= 1 ? 0x6666CC : nombre == 2 ? 0x2E31A7 : 0x000066;
}

// ---- Configuration

void ConfigurerGrilleHoraire(TCustomGrille& grille, int32_t flag)
{
    // Before the hours are defined the grid is left exactly as it was, titles included.
    if (!HorairesDefinis())
        return;
    const TypeInfosBase& infos = InfosBase();
    // Counts below zero are brought to 0, so the grid receives an empty size rather than a
    // negative one.
    const int32_t placesParJour = std::max(infos.NombrePlacesParJour, 0);
    const int32_t jours = std::max(infos.NombreJours, 0);
    grille.SetRowCount(placesParJour);
    grille.SetColCount(jours);
    grille.SetVisibleRow(placesParJour);
    grille.SetVisibleCol(jours);
    grille.SetCellulesParLigne(infos.NombrePlacesParHeure);
    grille.ChangerOrientation(2);

    // One title for each open day, in the order of the week. Closed days are left out rather than
    // given an empty title, so title n belongs to the nth open day.
    QStringList jourss;
    for (int32_t j = 0; j < 7; ++j)
        if (infos.JoursOuvres[static_cast<size_t>(j)])
            jourss << QString::fromStdString(NomJourDeRang(j, true));
    grille.SetTitreColonnes(jourss);

    // With a single place per hour and named sequences, each label stands in the middle of its
    // row; otherwise labels stand on the boundaries, which calls for one title more than there are
    // rows.
    grille.SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    RemplirTitresLignes(grille, grille.RowCount(), flag);
    // Only flag 1 installs the entry of titles by double click. Another value leaves in place any
    // handler already set.
    if (flag == 1)
        AffecterSaisieDirecteTitres(grille);
    grille.SetTitreLignesTransparent(true);
    grille.SetTitreColonnesTransparent(false);
}

void RemplirTitresLignes(TCustomGrille& grille, int32_t lignes, int32_t /*flag*/)
{
    // The direct entry of the titles comes with the grid's selection protocol.
    const TypeInfosBase& infos = InfosBase();
    TCadreLibelles::TTitres titres;
    if (infos.AvecSequences) {
        // The number of rows in one sequence, at least 1 because it divides below.
        const int32_t d = std::max(infos.NombrePlacesParHeure, 1);
        const TypeDecoupageGrille decoupage = DecoupageGrille();
        const int32_t a = decoupage.PlaceCoupure;
        // A cut that falls inside a sequence shifts the middles after it. With 4 places a
        // sequence, a cut at 8 changes nothing, while a cut at 10 moves the labelled rows from
        // remainder 2 to remainder (2 + 2) % 4 = 0, so that row 12 is labelled, in the middle of
        // rows 10 to 13.
        const bool decale = decoupage.Coupure && a % d != 0;
        const int32_t sequences = infos.Sequences != nullptr ? static_cast<int32_t>(infos.Sequences->size()) : 0;
        for (int32_t i = 0; i < lignes; ++i) {
            int32_t milieu = d / 2;
            int32_t sequence = i / d;
            if (decale && i >= a - a % d) {
                milieu = (a % d + d / 2) % d;
                sequence = i / d - 1;
            }
            TCadreLibelles::TTitre titre;
            // Only the middle row of a sequence is named: with 4 places a sequence and no cut,
            // rows 2, 6 and 10 carry sequences 0, 1 and 2. Every other row still gets an empty
            // title, so that titles and rows stay aligned.
            if (i % d == milieu && sequence >= 0 && sequence < sequences && !(decale && i >= a - a % d && sequence == 0)) {
                const std::string& nom = (*infos.Sequences)[static_cast<size_t>(sequence)].Libelle;
                if (!nom.empty()) {
                    titre.Texte = QString::fromStdString(nom);
                    // This object is how a double click later knows which sequence to edit; a
                    // title without text has none.
                    titre.Infos = std::make_unique<TInfosLibelleSequence>(sequence);
                }
            }
            titres.push_back(std::move(titre));
        }
    } else {
        // One turn more than there are rows: 10 rows give 11 titles, the first ten with the start
        // of places 0 to 9 and the last with the end of place 9. With no row at all the only place
        // is −1, which the test below turns into an empty title.
        for (int32_t i = 0; i <= lignes; ++i) {
            TCadreLibelles::TTitre titre;
            const int32_t genre = i == lignes ? GenreHoraireFin : GenreHoraireDebut;
            const int32_t place = i == lignes ? lignes - 1 : i;
            // Only the boundaries the base shows in grids get their time (the full hours, usually).
            const std::string texte =
                place >= 0 && IndicateurHoraire(genre, place, IndicateurVisibleGrille) ? TexteHoraire(genre, place)
                                                                                       : std::string();
            if (!texte.empty()) {
                titre.Texte = QString::fromStdString(texte);
                titre.Infos = std::make_unique<TInfosLibelleHoraire>(genre, place);
            }
            titres.push_back(std::move(titre));
        }
    }
    grille.SetTitreLignes(std::move(titres));
}

QRect RectangleSaisieTitre(const QRect& titre)
{
    // Brings the entry field to about 20 pixels around the title's middle: a title of 14 gains 3
    // above and below, and one of 30 loses 5 on each side.
    const int32_t d = (20 - titre.height()) / 2;
    return titre.adjusted(0, -d, 0, d);
}

bool SaisieDirecteHoraire(TCustomGrille& grille, const QRect& titre, const TInfosLibelleHoraire& infos)
{
    if (ModeConsultation())
        return false;
    // Hours are stored as a fraction of a day: 8:30 is 510 / 1440, and rounding gives back 510
    // where truncation could give 509. The limit of 1439 keeps midnight at the end of the day,
    // 1.0, within the range the entry accepts.
    int32_t minutes = static_cast<int32_t>(std::lround(ValeurHoraire(infos.Genre, infos.Place) * 1440.0));
    minutes = std::clamp(minutes, 0, 1439);
    if (!SaisirDuree(&grille, RectangleSaisieTitre(titre), true, false, false, 0, 0, 1439, minutes))
        return false;
    // Reached only when the entry was confirmed; a cancelled one leaves the hour and the base's
    // modified state alone.
    FixerValeurHoraire(infos.Genre, infos.Place, -1, std::clamp(minutes, 0, 1439) / 1440.0);
    MarquerBaseModifiee();
    return true;
}

bool SaisieDirecteSequence(TCustomGrille& grille, const QRect& titre, const TInfosLibelleSequence& infos)
{
    TypeInfosBase& base = InfosBase();
    if (ModeConsultation() || base.Sequences == nullptr || infos.Sequence < 0 ||
        infos.Sequence >= static_cast<int32_t>(base.Sequences->size()))
        return false;
    // The name is edited through a copy, so a cancelled entry leaves the base unchanged. The
    // reference stays valid only as long as the list of sequences is not resized.
    std::string& nom = (*base.Sequences)[static_cast<size_t>(infos.Sequence)].Libelle;
    std::string texte = nom;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (!SaisirTexte(&grille, TypeDonnee::Texte, RectangleSaisieTitre(titre), 3, true, false, true, nullptr, touche,
                     texte))
        return false;
    // The length is cut again here, so the name stored never exceeds three characters of the
    // string, whatever the entry returned.
    nom = texte.substr(0, 3);
    MarquerBaseModifiee();
    return true;
}

void AffecterSaisieDirecteTitres(TCustomGrille& grille)
{
    // The handler refers to the grid and is stored in that same grid, so it does not outlive what
    // it refers to.
    grille.SurTitreLigneDblClickOnLibelle = [&grille](QObject*, const QRect& rect, TCadreLibelles::TInfosLibelle* infos,
                                                      bool& invalider) {
        bool fait = false;
        // The kind of information attached to the title decides what is edited. A title without
        // information matches neither test and nothing happens.
        if (auto* h = dynamic_cast<TInfosLibelleHoraire*>(infos))
            fait = SaisieDirecteHoraire(grille, rect, *h);
        else if (auto* s = dynamic_cast<TInfosLibelleSequence*>(infos))
            fait = SaisieDirecteSequence(grille, rect, *s);
        // Refused or cancelled entries stop here, which leaves both the titles and the display as
        // they were.
        if (!fait)
            return;
        // The titles are read again: the one typed shows its new text.
        RemplirTitresLignes(grille, grille.RowCount(), 1);
        // Rebuilding the titles replaces the objects that infos, h and s point to; none of them
        // may be used from here on.
        invalider = true;
    };
}

TSeparateurGrille StyleLigneGrilleHoraire(const TCustomGrille& grille, TCoordonneeGrille cellule)
{
    // In orientation 1 the places of a day run along the columns, otherwise along the rows.
    int32_t i = grille.Orientation() == 1 ? cellule.Colonne : cellule.Ligne;
    // A grid without steps counts one step a sequence.
    const int32_t n = std::max(grille.Orientation() == 1 ? grille.CellulesParColonne() : grille.CellulesParLigne(), 1);
    const TypeDecoupageGrille decoupage = DecoupageGrille();
    // Counting starts again at the cut, so the place after it always gets a full line. With 4
    // steps and a cut at 10, places 10 and 14 are full, 12 is half, 11 and 13 are quarters.
    if (decoupage.Coupure && i >= decoupage.PlaceCoupure)
        i -= decoupage.PlaceCoupure;
    // With one step per sequence each line is full. With two, lines alternate between full and
    // half, and quarters appear only from three steps up.
    if (i % n == 0)
        return TSeparateurGrille::ssPlein;
    if (i % n == n / 2)
        return TSeparateurGrille::ssDemi;
    return TSeparateurGrille::ssTiers;
}

// ---- The grid

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* parent) : TQxCustomGrille(parent)
{
    // The weeks come first because CreerJournees hands them to each day it creates. The two
    // special blocks are made only later, which is why methods reached during construction test
    // them for null.
    FDomaine = SemainesParDefautGrilles();
    CreerJournees(std::max(InfosBase().NombreJours, 0));
    move(0, 0);
    resize(200, 200);
    MettreEnFormeGrilleDeBlocs(*this);
    FBlocSelection = std::make_unique<TBloc>(0, 0, false, GenreBloc::Selection, nullptr, this);
    FBlocMeilleure = std::make_unique<TBloc>(0, 0, false, GenreBloc::MeilleurePlace, nullptr, this);
    // Comes after the general layout, because its choice of row label adjustment must replace the
    // one set there.
    ConfigurerGrilleHoraire(*this, 0);
    FCalendrier = CalendrierSansLibelle();
}

TCustomGrilleZoom::~TCustomGrilleZoom()
{
    // The grid leaves the register before anything else is undone, so that the course updates
    // below reach only the other grids and not one that is being destroyed.
    FEnDestruction = true;
    DesinscrireGrilleOuverte(this);
    // The courses the course-weeks mode took off the other grids go back into them.
    if (FModeSemainesCours) {
        // Same order as when the mode is left normally: first the courses that were added go away,
        // then those withdrawn come back.
        MettreAJourListeCoursDansLesGrilles(FCoursAjoutesSemaines, false);
        MettreAJourListeCoursDansLesGrilles(FCoursRetiresSemaines, true);
    }
    // The special blocks go before the days, since a block can refer to the day it stands on.
    FBlocSelection.reset();
    FBlocMeilleure.reset();
    LibererJournees();
}

TVokJourneeRessource* TCustomGrilleZoom::Journee(int32_t indice) const
{
    // An index outside the days gives null, and the accessors by index rely on it: their setters
    // then do nothing and their getters return a default value.
    return indice >= 0 && indice < NombreJournees() ? FJournees[static_cast<size_t>(indice)].get() : nullptr;
}

TObject* TCustomGrilleZoom::JourneeDIndice(int32_t indice) const
{
    return Journee(indice);
}

void TCustomGrilleZoom::CreerJournees(int32_t nombre)
{
    // Existing days are destroyed with their blocks, so pointers to a day or its blocks do not
    // survive a change in the number of days.
    LibererJournees();
    const uint32_t p = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    // The places of a day run along the rows in orientation 2 and along the columns otherwise.
    const int32_t cellules = Orientation() == 2 ? RowCount() : ColCount();
    for (int32_t i = 0; i < nombre; ++i) {
        auto j = std::make_unique<TVokJourneeRessource>();
        j->FixerGrille(this);
        j->FixerOptions(FOptionsJournees);
        j->FixerDomaine(FDomaine);
        // When days follow the scrolling they start inactive, and DoPrePaint wakes those that are
        // visible.
        j->FixerActif(!FColonnesSuiventDefilement);
        j->FixerNombreLignes(0, static_cast<uint32_t>(std::max(cellules, 0)));
        j->FixerPlacesParJour(0, p);
        // Places are numbered through the whole week: with 20 places a day, day 2 starts at place
        // 40.
        j->FixerPremierePlace(0, p * static_cast<uint32_t>(i));
        FJournees.push_back(std::move(j));
    }
}

void TCustomGrilleZoom::LibererJournees()
{
    // The columns go one by one, so that a block asking for its column's index meets only living ones.
    while (!FJournees.empty())
        FJournees.pop_back();
}

void TCustomGrilleZoom::FixerTypeJournee(int32_t indice, uint8_t type)
{
    if (TVokJourneeRessource* j = Journee(indice))
        j->FixerTypeGrille(type);
}

uint8_t TCustomGrilleZoom::TypeJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    return j != nullptr ? j->Type() : 0;
}

void TCustomGrilleZoom::FixerRessourceJournee(int32_t indice, uint32_t ressource)
{
    TVokJourneeRessource* j = Journee(indice);
    if (j == nullptr)
        return;
    // The selection is hidden first, because it may stand on a day whose blocks are about to be
    // replaced.
    MasquerSelection();
    // Setting the same resource again still recalculates the day, so callers can use this as a
    // refresh. The setters for the half week, the weeks and the first place follow the same rule.
    if (j->Ressource() == ressource)
        j->Recalculer();
    else
        j->FixerRessource(ressource);
}

uint32_t TCustomGrilleZoom::RessourceJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    return j != nullptr ? j->Ressource() : 0;
}

void TCustomGrilleZoom::FixerAlternanceJournee(int32_t indice, uint8_t demi)
{
    TVokJourneeRessource* j = Journee(indice);
    // Valid values are 0 and 1 for one half and 2 for both; others are refused before anything is
    // hidden.
    if (j == nullptr || demi > 2)
        return;
    MasquerSelection();
    if (j->DemiSemaine() == demi)
        j->Recalculer();
    else
        j->FixerDemiSemaine(demi);
}

uint8_t TCustomGrilleZoom::AlternanceJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    // A missing day answers 2, both halves, and not 0, which would name one half.
    return j != nullptr ? j->DemiSemaine() : 2;
}

void TCustomGrilleZoom::FixerSemainesJournee(int32_t indice, const TypeDomaineHebdomadaire& semaines)
{
    TVokJourneeRessource* j = Journee(indice);
    if (j == nullptr)
        return;
    if (j->Semaines() == semaines)
        j->Recalculer();
    else
        j->FixerDomaine(semaines);
}

TypeDomaineHebdomadaire TCustomGrilleZoom::SemainesJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    return j != nullptr ? j->Semaines() : TypeDomaineHebdomadaire::Vide();
}

void TCustomGrilleZoom::ChangerValeurJournee(int32_t indice, uint32_t place)
{
    TVokJourneeRessource* j = Journee(indice);
    if (j == nullptr)
        return;
    // The same first place recalculates the day, a different one moves it.
    if (j->PremierePlace(0) == place)
        j->Recalculer();
    else
        j->FixerPremierePlace(0, place);
}

uint32_t TCustomGrilleZoom::PremierePlaceJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    return j != nullptr ? j->PremierePlace(0) : 0;
}

void TCustomGrilleZoom::FixerOptionJournee(int32_t indice, uint8_t option)
{
    if (TVokJourneeRessource* j = Journee(indice))
        j->FixerOptions(option);
}

uint8_t TCustomGrilleZoom::OptionJournee(int32_t indice) const
{
    const TVokJourneeRessource* j = Journee(indice);
    return j != nullptr ? j->Options() : 0;
}

void TCustomGrilleZoom::FixerValeurReelleJournee(int32_t indice, double valeur)
{
    if (TVokJourneeRessource* j = Journee(indice))
        j->FixerDate(valeur);
}

void TCustomGrilleZoom::RecalculerJournee(int32_t indice)
{
    if (TVokJourneeRessource* j = Journee(indice))
        j->Recalculer();
}

void TCustomGrilleZoom::FixerTypeGrille(uint8_t type)
{
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FixerTypeJournee(i, type);
}

uint8_t TCustomGrilleZoom::TypeGrille() const
{
    // The first day speaks for the whole grid, which holds as long as types were set through
    // FixerTypeGrille and not day by day.
    return TypeJournee(0);
}

void TCustomGrilleZoom::FixerRessourceGrille(uint32_t ressource)
{
    // Noted before hiding, since each day's change hides the selection too and the former state
    // would be lost.
    const bool visible = FBlocSelection != nullptr && FBlocSelection->EstVisible();
    MasquerSelection();
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FixerRessourceJournee(i, ressource);
    // The new blocks of the selected courses are marked, and the selection shows again as it was.
    if (ressource != 0)
        MarquerBlocsCours(FCoursSelectionnes);
    if (visible)
        FBlocSelection->Montrer(true);
}

uint32_t TCustomGrilleZoom::PremiereRessource() const
{
    // Days without a resource are skipped, so the answer is 0 only when no day has one.
    for (const auto& j : FJournees)
        if (j->Ressource() != 0)
            return j->Ressource();
    return 0;
}

void TCustomGrilleZoom::FixerAlternanceGrille(uint8_t demi)
{
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FixerAlternanceJournee(i, demi);
    // Changing the half renews the blocks, and new blocks come without the marks of the selection.
    MarquerBlocsCours(FCoursSelectionnes);
}

uint8_t TCustomGrilleZoom::AlternanceGrille() const
{
    return AlternanceJournee(0);
}

void TCustomGrilleZoom::FixerOptionGrille(uint8_t option)
{
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FixerOptionJournee(i, option);
}

uint8_t TCustomGrilleZoom::OptionGrille() const
{
    return OptionJournee(0);
}

void TCustomGrilleZoom::FixerValeurReelleGrille(double valeur)
{
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FixerValeurReelleJournee(i, valeur);
}

void TCustomGrilleZoom::FixerOptionsJournees(uint8_t options)
{
    // Kept as well as applied, so that days created later start with the same options.
    FOptionsJournees = options;
    FixerOptionGrille(options);
}

void TCustomGrilleZoom::OptionsJourneesAvecDeux(uint8_t options)
{
    // The option is added to those given; it does not replace them.
    FixerOptionsJournees(options | TVokJourneeRessource::OptionSansAnnules);
}

void TCustomGrilleZoom::RecalculerJournees()
{
    // The columns' blocks are made anew: a course selected here or in another grid keeps its mark.
    std::vector<uint32_t> selectionnes = FCoursSelectionnes;
    // This grid's own list was taken first because GrillesOuvertes returns only the registered
    // grids that the current display reaches, and this one may not be among them.
    for (TCustomGrilleZoom* g : GrillesOuvertes())
        selectionnes.insert(selectionnes.end(), g->FCoursSelectionnes.begin(), g->FCoursSelectionnes.end());
    std::vector<uint32_t> marques;
    // Marks live on the shapes of the blocks, so they are collected before Recalculer replaces
    // those. Blocks are numbered from 1, and a block or its shape may be null. A course found
    // twice is listed twice, which is harmless because marking it again changes nothing.
    for (const auto& j : FJournees)
        for (int32_t b = 1; b <= j->NombreBlocs(); ++b)
            if (TBloc* bloc = j->Bloc(b); bloc != nullptr && bloc->Forme() != nullptr && bloc->Forme()->Marque)
                for (uint32_t c : selectionnes)
                    if (bloc->IndiceCours(c) > 0)
                        marques.push_back(c);
    for (const auto& j : FJournees)
        j->Recalculer();
    if (!marques.empty())
        MarquerBlocsCours(marques);
}

void TCustomGrilleZoom::RafraichirTousLesBlocs()
{
    // Only repaints the shapes; blocks, places and marks stay as they are.
    for (const auto& j : FJournees)
        for (int32_t b = 1; b <= j->NombreBlocs(); ++b)
            if (TBloc* bloc = j->Bloc(b); bloc != nullptr && bloc->Forme() != nullptr)
                bloc->Forme()->update();
}

void TCustomGrilleZoom::ChangerDomaine(const TypeDomaineHebdomadaire& semaines)
{
    if (semaines == FDomaine)
        return;
    // The course-weeks mode was worked out over the former weeks.
    ModeSemainesDuCours(false);
    FDomaine = semaines;
    // Days already on these weeks are skipped, which avoids rebuilding their blocks for nothing.
    for (const auto& j : FJournees)
        if (j->Semaines() != semaines)
            j->FixerDomaine(semaines);
}

void TCustomGrilleZoom::AjouterCoursAuxJournees(uint32_t cours)
{
    // Each column keeps only the courses its resource takes part in over its weeks.
    for (const auto& j : FJournees)
        j->AjouterCours(cours);
}

void TCustomGrilleZoom::RetirerCoursDesJournees(uint32_t cours)
{
    for (const auto& j : FJournees)
        j->RetirerCours(cours);
}

void TCustomGrilleZoom::MontrerBlocsCours(uint32_t cours, bool montrer)
{
    // Each block holding the course is concerned, even when it also holds others, so those appear
    // and disappear with it.
    for (const auto& j : FJournees)
        for (int32_t b = 1; b <= j->NombreBlocs(); ++b)
            if (TBloc* bloc = j->Bloc(b); bloc != nullptr && bloc->IndiceCours(cours) > 0)
                bloc->Montrer(montrer);
}

TBloc* TCustomGrilleZoom::BlocDuCours(uint32_t cours) const
{
    // If several blocks hold the course, the one found first in the order of the days is returned.
    for (const auto& j : FJournees)
        for (int32_t b = 1; b <= j->NombreBlocs(); ++b)
            if (TBloc* bloc = j->Bloc(b); bloc != nullptr && bloc->IndiceCours(cours) > 0)
                return bloc;
    return nullptr;
}

namespace {

// Each block of the grid holding one of the courses.
template <class Action>
void PourBlocsDesCours(const std::vector<std::unique_ptr<TVokJourneeRessource>>& journees,
                       const std::vector<uint32_t>& cours, Action action)
{
    for (const auto& j : journees)
        for (int32_t b = 1; b <= j->NombreBlocs(); ++b) {
            TBloc* bloc = j->Bloc(b);
            if (bloc == nullptr)
                continue;
            // The search stops at the first course found, so the action runs once per block even
            // when the block holds several of the listed courses.
            for (uint32_t c : cours)
                if (bloc->IndiceCours(c) > 0) {
                    action(*bloc);
                    break;
                }
        }
}

} // namespace

void TCustomGrilleZoom::MarquerBlocsCours(const std::vector<uint32_t>& cours)
{
    // This only adds marks; RafraichirBlocsCours is the one that can also take them away.
    PourBlocsDesCours(FJournees, cours, [](TBloc& bloc) {
        if (TBlocShape* forme = bloc.Forme()) {
            forme->Marque = true;
            forme->update();
        }
    });
}

void TCustomGrilleZoom::RafraichirBlocsCours(const std::vector<uint32_t>& cours)
{
    PourBlocsDesCours(FJournees, cours, [this](TBloc& bloc) {
        TBlocShape* forme = bloc.Forme();
        if (forme == nullptr)
            return;
        // The mark is worked out from the grid's own selection and not from the list received, so
        // a block of a listed course loses its mark once none of its courses is selected.
        bool marque = false;
        for (uint32_t c : FCoursSelectionnes)
            marque = marque || bloc.IndiceCours(c) > 0;
        forme->Marque = marque;
        forme->update();
    });
}

void TCustomGrilleZoom::ChangerSemainesBlocsCours(uint32_t cours, uint8_t valeur)
{
    PourBlocsDesCours(FJournees, {cours}, [valeur](TBloc& bloc) {
        // A repaint is asked only when the value changes, which matters when long lists of courses
        // go through all the grids.
        if (TBlocShape* forme = bloc.Forme(); forme != nullptr && forme->ValeurSemaines != valeur) {
            forme->ValeurSemaines = valeur;
            forme->update();
        }
    });
}

void TCustomGrilleZoom::InvaliderCoursDansJournees(uint32_t cours)
{
    DrapeauxParcours lies;
    // Courses linked to this one, above or below it, count as well, so a day showing only a
    // related course is repainted too.
    lies.parent = lies.contenus = lies.contenants = true;
    for (const auto& j : FJournees) {
        uint8_t genre = TypeGrilleVersGenre(j->Type());
        uint32_t ressource = j->Ressource();
        // A student's day shows the courses of the class, so the test is made for the class.
        if (j->Type() == TypeGrille::Eleve) {
            genre = GenreRessource::Classe;
            ressource = ClasseDeEleve(ressource);
        } else if (j->Type() != TypeGrille::Professeur && genre == 0) {
            continue;
        }
        if (ressource != 0 && RessourceParticipeAuCours(genre, ressource, cours, lies, j->Semaines()))
            RedessinerJournee(j.get());
    }
}

bool TCustomGrilleZoom::PositionSousSouris(QPoint ecran, TPositionGrilleZoom& position) const
{
    TCoordonneeGrille cellule;
    double fractionLargeur = 0, fractionHauteur = 0;
    if (!CelluleSousPointEcran(ecran, cellule, fractionLargeur, fractionHauteur))
        return false;
    const bool jours = Orientation() != 1;
    position.Journee = jours ? cellule.Colonne : cellule.Ligne;
    // The day's first place plus the cell within the day: day 2 starting at place 40 and cell 5
    // give place 45.
    position.Place = PremierePlaceJournee(position.Journee) + static_cast<uint32_t>(jours ? cellule.Ligne : cellule.Colonne);
    const uint8_t demi = AlternanceGrille();
    // When the grid shows both halves, the side of the cell under the pointer decides: a width
    // fraction of 0.5 or more is half 1, less is half 0. Otherwise the half shown is the answer.
    position.Demi = demi == 2 ? (fractionLargeur >= 0.5 ? 1 : 0) : demi;
    return true;
}

// ---- Modes

void TCustomGrilleZoom::Signaler(const TModeGrilleEvent& evenement, bool valeur)
{
    if (evenement)
        evenement(this, valeur);
}

void TCustomGrilleZoom::FixerModePermutation(bool valeur)
{
    // The mode setters call one another, and this test ends the chain. The field is therefore set
    // before the other modes are switched off, so a call coming back with the same value returns
    // at once.
    if (valeur == FModePermutation)
        return;
    FModePermutation = valeur;
    if (valeur) {
        ModeSemainesDuCours(false);
        FixerModeComptes(false);
    }
    // Told last, once the incompatible modes are off; their own events have then already gone out.
    Signaler(SurModePermutationChange, valeur);
}

void TCustomGrilleZoom::FixerModeComptes(bool valeur)
{
    if (valeur == FModeComptes)
        return;
    FModeComptes = valeur;
    if (valeur) {
        FixerModePermutation(false);
        FixerModeEleves(false);
    } else {
        // The diagnostic does not outlast the accounts mode, so leaving the one leaves the other.
        FixerModeDiagnostic(false);
    }
    // Done both on entering and on leaving, because the list of courses shown changes either way.
    ModeSemainesDuCours(false);
    Signaler(SurModeComptesChange, valeur);
}

void TCustomGrilleZoom::FixerModeEleves(bool valeur)
{
    if (valeur == FModeEleves)
        return;
    FModeEleves = valeur;
    if (valeur) {
        FixerModePermutation(false);
        FixerModeDiagnostic(false);
    } else {
        // Likewise, the occupancy view ends together with the students mode.
        FixerModeOccupation(false);
    }
    ModeSemainesDuCours(false);
    Signaler(SurModeElevesChange, valeur);
}

void TCustomGrilleZoom::ColonnesCourantes()
{
    const CrochetsGrilleZoom& c = CrochetsDeGrilleZoom();
    // Both hooks are needed, since a resource number means nothing without its kind. Without them
    // the days keep what they show.
    if (!c.GenreCourant || !c.RessourceCourante)
        return;
    const uint8_t type = GenreVersTypeGrille(c.GenreCourant());
    const uint32_t ressource = c.RessourceCourante();
    for (const auto& j : FJournees) {
        j->FixerTypeGrille(type);
        j->FixerRessource(ressource);
    }
}

void TCustomGrilleZoom::FixerModeDiagnostic(bool valeur)
{
    if (valeur == FModeDiagnostic)
        return;
    FModeDiagnostic = valeur;
    // The days take the current resource before they are recalculated, so that the new blocks are
    // built for it.
    ColonnesCourantes();
    // The columns drop or build their blocks with the mode.
    RecalculerJournees();
    Signaler(SurModeDiagnosticChange, valeur);
}

void TCustomGrilleZoom::FixerModeOccupation(bool valeur)
{
    if (valeur == FModeOccupation)
        return;
    FModeOccupation = valeur;
    ColonnesCourantes();
    // The field is already true here. Switching the other modes off may recalculate the days a
    // first time, and the call below does so again once every mode has its final value.
    if (valeur) {
        FixerModeDiagnostic(false);
        FixerModePermutation(false);
    }
    RecalculerJournees();
    Signaler(SurModeOccupationChange, valeur);
}

// Into a sorted list, once.
static void AjouterSansDoublon(std::vector<uint32_t>& liste, uint32_t valeur)
{
    // The list must already be sorted: adding 5 to 3 and 8 gives 3, 5, 8, and adding 8 again
    // changes nothing.
    const auto it = std::lower_bound(liste.begin(), liste.end(), valeur);
    if (it == liste.end() || *it != valeur)
        liste.insert(it, valeur);
}

void TCustomGrilleZoom::ModeSemainesDuCours(bool valeur)
{
    // Asking for the state already in force only brings the selection back to the front.
    // resizeEvent counts on this when it passes the current value.
    if (valeur == FModeSemainesCours) {
        if (valeur && FBlocSelection != nullptr && FBlocSelection->Forme() != nullptr)
            FBlocSelection->Forme()->raise();
        return;
    }
    if (!valeur) {
        // Added courses leave first, then the days return to the grid's weeks, and only then do
        // the withdrawn courses come back. A day keeps only courses that fall in its weeks, so
        // putting them back earlier could lose some.
        MettreAJourListeCoursDansLesGrilles(FCoursAjoutesSemaines, false);
        for (const auto& j : FJournees)
            if (j->Semaines() != FDomaine)
                j->FixerDomaine(FDomaine);
        MettreAJourListeCoursDansLesGrilles(FCoursRetiresSemaines, true);
        // Emptied only after use. The destructor reads the same lists, so the fields and the flag
        // have to change together.
        FCoursAjoutesSemaines.clear();
        FCoursRetiresSemaines.clear();
        FCoursModeSemaines = 0;
        FSemainesModeCours = TypeDomaineHebdomadaire();
        FModeSemainesCours = false;
        if (FBlocSelection != nullptr && FBlocSelection->Forme() != nullptr)
            FBlocSelection->Forme()->raise();
        return;
    }
    TCours* c = TableCoursCourante();
    // The mode works on one course: with no course table, or with a selection of none or several,
    // nothing changes and no event tells the caller.
    if (c == nullptr || FCoursSelectionnes.size() != 1)
        return;
    FixerModePermutation(false);
    const uint32_t saisi = FCoursSelectionnes.front();
    const TypeDomaineHebdomadaire domaine = FDomaine;
    // For class absences the course's weeks are taken to be the whole domain. Both lists then stay
    // empty, since no course can meet one without the other.
    const TypeDomaineHebdomadaire s =
        TypeContexte() == NatureGrille::AbsencesClasse ? domaine : SemainesEffectivesCours(saisi, domaine, false, false);
    std::vector<uint32_t> retires, ajoutes;
    const auto examiner = [&] {
        // Called on the table's current course. Only teaching courses count, and the sons of the
        // selected course are left out so that it does not withdraw its own parts.
        if (c->StatutCours != StatutCours::Enseignement || (c->Parente == ParenteCours::Fils && c->CoursPere == saisi))
            return 0;
        const TypeDomaineHebdomadaire semaines =
            SemainesEffectivesCoursCourant(TypeDomaineHebdomadaire::Toutes(), false, false);
        // A course that meets the grid's weeks but not the chosen course's is withdrawn, the
        // opposite case is added, and one that meets both or neither stays as it is. With a domain
        // of weeks 1 to 10 and a course on weeks 3 to 5, another on week 8 alone is withdrawn.
        const bool dansS = !(semaines & s).EstVide(), dansDomaine = !(semaines & domaine).EstVide();
        // A son is listed under its father, so several sons end as a single entry, and
        // AjouterSansDoublon keeps it single.
        const uint32_t pere = c->Parente == ParenteCours::Fils && c->CoursPere != 0 ? c->CoursPere : XiNumeroCourant(c);
        if (!dansS && dansDomaine)
            AjouterSansDoublon(retires, pere);
        else if (dansS && !dansDomaine)
            AjouterSansDoublon(ajoutes, pere);
        return 0;
    };
    {
        // The walk moves the table's current course. The guard covers this block alone, so its
        // scope is over before the grids are updated.
        XiPositionGuard garde(c);
        const TVokJourneeRessource* colonne =
            FBlocSelection != nullptr ? dynamic_cast<const TVokJourneeRessource*>(FBlocSelection->Journee()) : nullptr;
        uint8_t genre = 0;
        uint32_t ressource = 0;
        // If the selection stands on a day with a known resource, only that resource's courses are
        // examined; otherwise the whole table is walked.
        if (GrilleOption() != TGrilleOption::go_NoSelection && colonne != nullptr &&
            RessourceDeColonneZoom(*colonne, genre, ressource)) {
            ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(), {},
                                                examiner);
        } else {
            for (bool suite = XiPremier(c, 0); suite; suite = XiSuivant(c, 0))
                examiner();
        }
    }
    // The state is recorded before the grids change, so that anything asking during the updates
    // already sees the mode as active.
    FCoursModeSemaines = saisi;
    FSemainesModeCours = s;
    FCoursRetiresSemaines = retires;
    FCoursAjoutesSemaines = ajoutes;
    FModeSemainesCours = true;
    // Withdrawals come before the change of weeks and additions after it: a day accepts a course
    // only if it falls in its weeks, so the added ones need the new weeks in place.
    MettreAJourListeCoursDansLesGrilles(retires, false);
    if (s != domaine)
        for (const auto& j : FJournees)
            j->FixerDomaine(s);
    MettreAJourListeCoursDansLesGrilles(ajoutes, true);
    ChangerSemainesListeCoursDansLesGrilles(ajoutes, 0);
}

void TCustomGrilleZoom::FixerPremierCoursPermutation(uint32_t cours)
{
    if (cours == FPremierCoursPermutation)
        return;
    FPremierCoursPermutation = cours;
    if (SurPremierCoursPermutationChange)
        SurPremierCoursPermutationChange(this, cours);
}

void TCustomGrilleZoom::FixerSecondCoursPermutation(uint32_t cours)
{
    if (cours == FSecondCoursPermutation)
        return;
    FSecondCoursPermutation = cours;
    if (SurSecondCoursPermutationChange)
        SurSecondCoursPermutationChange(this, cours);
}

void TCustomGrilleZoom::FixerColonnesSuiventDefilement(bool valeur)
{
    // Turning the option off wakes every day at once. Turning it on changes nothing until the next
    // paint, when DoPrePaint chooses the active days.
    FColonnesSuiventDefilement = valeur;
    if (!valeur)
        for (const auto& j : FJournees)
            j->FixerActif(true);
}

void TCustomGrilleZoom::FixerCoursSelectionnes(std::vector<uint32_t> cours)
{
    // The list is kept sorted and without duplicates because CoursSelectionneGrille searches it by
    // halves; every change of selection should come through here.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    FCoursSelectionnes = std::move(cours);
    // The cells show where the course may go.
    if (QWidget* zone = ZoneDessin())
        zone->update();
}

void TCustomGrilleZoom::OccupationAB(uint8_t typeGrille, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                     std::vector<uint32_t>& a, std::vector<uint32_t>& b)
{
    // Emptied first, so that each early return leaves two empty lists rather than those of a
    // former call.
    a.clear();
    b.clear();
    const auto& occupation = CrochetsDePlacementGrille().OccupationAnnuelle;
    if (!occupation || ressource == 0)
        return;
    // A student column shows the courses of the student's class.
    uint8_t genre = TypeGrilleVersGenre(typeGrille);
    if (typeGrille == TypeGrille::Eleve) {
        genre = GenreRessource::Classe;
        ressource = ClasseDeEleve(ressource);
    } else if (typeGrille == TypeGrille::Professeur) {
        genre = GenreRessource::Professeur;
    } else if (genre == 0) {
        return;
    }
    // Tested again because the student's class may have been found to be 0.
    if (ressource != 0)
        occupation(genre, ressource, semaines, a, b);
}

const TCustomGrilleZoom::TOccupationColonne& TCustomGrilleZoom::OccupationDeColonne(int32_t indice)
{
    // One shared empty result for an index outside the days, so callers always get a valid
    // reference.
    static const TOccupationColonne vide;
    if (indice < 0 || indice >= NombreJournees())
        return vide;
    // The cache grows on demand after DoPrePaint has emptied it. The returned reference holds
    // until the next emptying or growth, so it should not be kept from one paint to another.
    if (FOccupationsPeinture.size() < FJournees.size())
        FOccupationsPeinture.resize(FJournees.size());
    TOccupationColonne& o = FOccupationsPeinture[static_cast<size_t>(indice)];
    // Worked out at the first cell of the column and reused for the others; without this flag the
    // courses would be read again for every cell painted.
    if (!o.Faite) {
        const TVokJourneeRessource& j = *FJournees[static_cast<size_t>(indice)];
        const TypeDomaineHebdomadaire actives = SemainesParDefautGrilles();
        OccupationAB(j.Type(), j.Ressource(), actives, o.A, o.B);
        // Tells whether the active weeks share at least one week with SemainesQ1, and below with
        // SemainesQ2, so that a cell need not compare weeks itself.
        o.RencontreA = !(actives & InfosBase().SemainesQ1).EstVide();
        o.RencontreB = !(actives & InfosBase().SemainesQ2).EstVide();
        o.Faite = true;
    }
    return o;
}

void TCustomGrilleZoom::MasquerSelection()
{
    // The null tests allow calls made while the grid is being built, before the special blocks
    // exist.
    if (FBlocSelection != nullptr && FBlocSelection->EstVisible())
        FBlocSelection->Montrer(false);
    if (FBlocMeilleure != nullptr && FBlocMeilleure->EstVisible())
        FBlocMeilleure->Montrer(false);
}

// ---- What columns and blocks ask

int32_t TCustomGrilleZoom::PlacesParJourGrille() const
{
    return InfosBase().NombrePlacesParJour;
}

int32_t TCustomGrilleZoom::PlacesParSemaineGrille() const
{
    return InfosBase().NombrePlacesParSemaine;
}

int32_t TCustomGrilleZoom::IndiceJournee(const TObject* journee) const
{
    // Only addresses are compared and the pointer is not followed, so a day that is no longer in
    // the grid simply gives −1.
    for (int32_t i = 0; i < NombreJournees(); ++i)
        if (FJournees[static_cast<size_t>(i)].get() == journee)
            return i;
    return -1;
}

void TCustomGrilleZoom::RedessinerJournee(const TObject* journee)
{
    const int32_t i = IndiceJournee(journee);
    if (i < 0)
        return;
    // A QRect built from two points includes both, hence the −1: day 2 of a grid of 10 rows covers
    // cells (2, 0) to (2, 9). An empty grid falls back to cell 0.
    if (Orientation() == 1)
        InvaliderCellules(QRect(QPoint(0, i), QPoint(std::max(ColCount() - 1, 0), i)));
    else
        InvaliderCellules(QRect(QPoint(i, 0), QPoint(i, std::max(RowCount() - 1, 0))));
}

void TCustomGrilleZoom::DoPrePaint(QPainter& peintre)
{
    // The lines take the skin's colour when the skin is applied: setting it here would repaint inside
    // the paint.
    TQxCustomGrille::DoPrePaint(peintre);
    // The occupancy is read again at each paint, once per column.
    FOccupationsPeinture.clear();
    if (!FColonnesSuiventDefilement)
        return;
    const bool jours = Orientation() != 1;
    const int32_t premiere = jours ? PremiereColonneVisible() : PremiereLigneVisible();
    const int32_t visibles = jours ? VisibleCol() : VisibleRow();
    // With first visible day 2 and 5 visible, days 2 to 6 are active and the others are put to
    // rest.
    for (int32_t i = 0; i < NombreJournees(); ++i)
        FJournees[static_cast<size_t>(i)]->FixerActif(i >= premiere && i < premiere + visibles);
}

void TCustomGrilleZoom::RedimensionnerJournees(bool colonnes)
{
    // Columns are days in orientation 2; in orientation 1 they are the places of a day.
    const bool jours = Orientation() != 1;
    // True when the axis that changed is the one carrying the days: columns in orientation 2, rows
    // in orientation 1. The number of days is then different and all are made again. Otherwise
    // only the places within each day changed, and the existing days keep their resource and
    // weeks.
    if (colonnes == jours) {
        CreerJournees(colonnes ? ColCount() : RowCount());
        return;
    }
    const uint32_t p = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    const uint32_t cellules = static_cast<uint32_t>(std::max(colonnes ? ColCount() : RowCount(), 0));
    for (int32_t i = 0; i < NombreJournees(); ++i) {
        TVokJourneeRessource& j = *FJournees[static_cast<size_t>(i)];
        // The sizes and the first place are set before the recalculation, which then lays out the
        // blocks over the new places.
        j.FixerPlacesParJour(0, p);
        j.FixerNombreLignes(0, cellules);
        j.FixerPremierePlace(0, p * static_cast<uint32_t>(i));
        j.Recalculer();
    }
}

void TCustomGrilleZoom::ColCountChanged()
{
    // The base class goes first, so that the days are made from a grid already in its new state.
    TQxCustomGrille::ColCountChanged();
    RedimensionnerJournees(true);
}

void TCustomGrilleZoom::RowCountChanged()
{
    TQxCustomGrille::RowCountChanged();
    RedimensionnerJournees(false);
}

void TCustomGrilleZoom::resizeEvent(QResizeEvent* e)
{
    TQxCustomGrille::resizeEvent(e);
    // Both states are noted before hiding, and each block is shown again only if it was visible,
    // so a resize reveals nothing new.
    const bool visible = FBlocSelection != nullptr && FBlocSelection->EstVisible();
    const bool meilleure = FBlocMeilleure != nullptr && FBlocMeilleure->EstVisible();
    MasquerSelection();
    // The blocks keep their place and half: only their shapes follow the cells.
    if (FBlocSelection != nullptr)
        FBlocSelection->Positionner();
    if (FBlocMeilleure != nullptr)
        FBlocMeilleure->Positionner();
    for (const auto& j : FJournees)
        j->PositionnerBlocs();
    if (visible)
        FBlocSelection->Montrer(true);
    if (meilleure)
        FBlocMeilleure->Montrer(true);
    // The value passed is the current one, so the mode itself does not change: an active mode just
    // gets its selection raised again after the shapes moved.
    ModeSemainesDuCours(FModeSemainesCours);
}

bool TGrilleZoom::JourneeDeCellule(int32_t colonne, int32_t ligne, TVokJourneeRessource*& journee) const
{
    // The day is written even on failure, as null, so the caller's pointer never keeps an old
    // value.
    journee = Journee(Orientation() == 1 ? ligne : colonne);
    return journee != nullptr;
}

bool TGrilleZoom::PlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place) const
{
    TVokJourneeRessource* j = nullptr;
    const int32_t cellule = Orientation() == 1 ? colonne : ligne;
    // The day's index is checked through Journee, but the cell is checked only against zero: a
    // cell beyond the last place of the day still gives a number.
    if (!JourneeDeCellule(colonne, ligne, j) || cellule < 0)
        return false;
    place = j->PremierePlace(0) + static_cast<uint32_t>(cellule);
    return true;
}

bool TGrilleZoom::PlaceEtRessourceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place, uint8_t& genre,
                                            uint32_t& ressource) const
{
    TVokJourneeRessource* j = nullptr;
    if (!JourneeDeCellule(colonne, ligne, j) || !PlaceDeCellule(colonne, ligne, place))
        return false;
    // A student's day, or one without a type, succeeds with genre and resource at 0, so callers
    // must test the resource and not only the result.
    genre = 0;
    ressource = 0;
    if (j->Type() != TypeGrille::Eleve && j->Type() != TypeGrille::Aucun) {
        genre = TypeGrilleVersGenre(j->Type());
        ressource = j->Ressource();
    }
    return true;
}

TGrilleZoom::TGrilleZoom(QWidget* parent) : TCustomGrilleZoom(parent)
{
    // The handlers installed here refer to this grid and are stored in it, so they end with it.
    // Replacing one from outside also removes the behaviour it carries.
    SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*this, cellule);
    };
    OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    SetEscapeOptions({TEscapeOption::es_Clavier, TEscapeOption::es_ClickAilleurs});
    // Escape and a click elsewhere both lead to the same deselection, so the option received is
    // ignored.
    SurEscape = [this](QObject*, TEscapeOption) { Deselectionner(); };
    // GrilleMouseDown raises this after it has updated the selected row and column, and for the
    // left button only.
    SurGrilleMouseDown = [this](QObject*, Qt::MouseButton, TShiftState etat, int32_t x, int32_t, TCoordonneeGrille cellule) {
        MouseDownCellule(etat, x, cellule);
    };
}

// ---- Open grids

namespace {

// The register does not own the grids: each pointer stays valid only because the destructor of
// TCustomGrilleZoom takes the grid out.
struct TGrilleInscrite {
    TCustomGrilleZoom* Grille;
    uint8_t Genre;
};

std::vector<TGrilleInscrite>& Inscrites()
{
    static std::vector<TGrilleInscrite> grilles;
    return grilles;
}

bool GenreAtteint(uint8_t genre)
{
    // The first and last kinds are reached only while their own display is the current one; the
    // planning is reached whatever the display.
    switch (genre) {
    case GrilleOuverte::Volet:
        return AffichageGrilleCourant() == AffichageGrille::GrilleEmploiDuTemps;
    case GrilleOuverte::AbsencesClasse:
        return AffichageGrilleCourant() == AffichageGrille::GrilleAbsencesClasse;
    default:
        return true;
    }
}

// Each grid reached, with a call after the last grid of each kind.
void PourChaqueGrille(const std::function<void(TCustomGrilleZoom&)>& action,
                      const std::function<void(uint8_t genre)>& apresGenre = {})
{
    // Grids are visited kind by kind, not in the order they were opened. This relies on the kinds
    // being consecutive numbers from Volet to AbsencesClasse.
    for (uint8_t genre = GrilleOuverte::Volet; genre <= GrilleOuverte::AbsencesClasse; ++genre) {
        if (!GenreAtteint(genre))
            continue;
        bool atteint = false;
        // A copy: an action may open or close a grid.
        const std::vector<TGrilleInscrite> grilles = Inscrites();
        for (const TGrilleInscrite& g : grilles)
            if (g.Genre == genre) {
                action(*g.Grille);
                atteint = true;
            }
        // Called only if at least one grid of the kind was reached, so closed views are not
        // refreshed.
        if (atteint && apresGenre)
            apresGenre(genre);
    }
}

void ApresMiseAJour(uint8_t genre)
{
    const CrochetsGrilleZoom& c = CrochetsDeGrilleZoom();
    if (genre == GrilleOuverte::Volet && c.ApresMiseAJourVolets)
        c.ApresMiseAJourVolets();
    else if (genre == GrilleOuverte::Planning && c.ApresMiseAJourPlanning)
        c.ApresMiseAJourPlanning();
}

} // namespace

void InscrireGrilleOuverte(TCustomGrilleZoom* grille, uint8_t genre)
{
    if (grille == nullptr || genre > GrilleOuverte::AbsencesClasse)
        return;
    // A grid is registered once. A second call is ignored, and the grid keeps its first kind even
    // if another is given.
    for (const TGrilleInscrite& g : Inscrites())
        if (g.Grille == grille)
            return;
    Inscrites().push_back({grille, genre});
}

void DesinscrireGrilleOuverte(TCustomGrilleZoom* grille)
{
    // Does nothing if the grid was never registered, so the destructor can call it in all cases.
    std::erase_if(Inscrites(), [grille](const TGrilleInscrite& g) { return g.Grille == grille; });
}

std::vector<TCustomGrilleZoom*> GrillesOuvertes()
{
    std::vector<TCustomGrilleZoom*> r;
    // The list is limited to the grids the current display reaches, and is a snapshot: the
    // pointers should be used at once and not kept.
    PourChaqueGrille([&r](TCustomGrilleZoom& g) { r.push_back(&g); });
    return r;
}

bool GrilleOuverteDeGenre(uint8_t genre)
{
    // Unlike GrillesOuvertes, this looks at the whole register, whatever the current display.
    return std::any_of(Inscrites().begin(), Inscrites().end(),
                       [genre](const TGrilleInscrite& g) { return g.Genre == genre; });
}

void MettreAJourListeCoursDansLesGrilles(const std::vector<uint32_t>& cours, bool place)
{
    // Around each change the blocks holding the course are hidden, then those that hold it
    // afterwards are shown, so a block that is new or altered appears only in its final state. The
    // refresh for each kind of view comes once, after its last grid.
    PourChaqueGrille(
        [&](TCustomGrilleZoom& g) {
            for (uint32_t c : cours) {
                g.MontrerBlocsCours(c, false);
                if (place)
                    g.AjouterCoursAuxJournees(c);
                else
                    g.RetirerCoursDesJournees(c);
                g.MontrerBlocsCours(c, true);
            }
        },
        ApresMiseAJour);
}

void MettreAJourCoursDansLesGrilles(uint32_t cours, bool place)
{
    MettreAJourListeCoursDansLesGrilles({cours}, place);
}

void MasquerSelectionDansLesGrilles()
{
    PourChaqueGrille([](TCustomGrilleZoom& g) { g.MasquerSelection(); });
}

void RecalculerToutesLesGrilles()
{
    PourChaqueGrille([](TCustomGrilleZoom& g) {
        // Absence grids are left out: only grids registered as Volet or Planning are recalculated.
        for (const uint8_t genre : {GrilleOuverte::Volet, GrilleOuverte::Planning})
            for (const TGrilleInscrite& i : Inscrites())
                if (i.Grille == &g && i.Genre == genre)
                    g.RecalculerJournees();
    });
}

void MarquerCoursDansLesGrilles(const std::vector<uint32_t>& cours)
{
    const CrochetsPlacementGrille& placement = CrochetsDePlacementGrille();
    PourChaqueGrille([&](TCustomGrilleZoom& g) {
        if (g.TypeContexte() == NatureGrille::AbsencesClasse && placement.ElargirCoursAbsences) {
            // The list is widened in a copy, so the other grids still receive the courses as they
            // were given.
            std::vector<uint32_t> elargie = cours;
            placement.ElargirCoursAbsences(elargie);
            g.RafraichirBlocsCours(elargie);
        } else {
            g.RafraichirBlocsCours(cours);
        }
    });
    // Refreshed once, after all the grids, and even if no grid was open.
    if (placement.ActualiserFenetreCoursNonPlaces)
        placement.ActualiserFenetreCoursNonPlaces();
}

void ChangerSemainesListeCoursDansLesGrilles(const std::vector<uint32_t>& cours, uint8_t valeur)
{
    if (AffichageGrilleCourant() != AffichageGrille::GrilleEmploiDuTemps)
        return;
    // Goes over a copy of the register, which the loop keeps alive to its end. Only the Volet
    // grids are touched, and only while the timetable is displayed, as tested above.
    for (const TGrilleInscrite& g : std::vector<TGrilleInscrite>(Inscrites()))
        if (g.Genre == GrilleOuverte::Volet)
            for (uint32_t c : cours)
                g.Grille->ChangerSemainesBlocsCours(c, valeur);
}

void ChangerSemainesCoursDansLesGrilles(uint32_t cours, uint8_t valeur)
{
    ChangerSemainesListeCoursDansLesGrilles({cours}, valeur);
}

void TGrilleZoom::showEvent(QShowEvent* e)
{
    TCustomGrilleZoom::showEvent(e);
    // The creation tool is made once, at the first showing that meets all the conditions. A
    // showing that does not meet them leaves the flag down, so the next one tries again.
    if (FCreationDemandee || CreationBlocManuelle() || ModeConsultation())
        return;
    const auto& fenetre = CrochetsDeFenetreGrilleZoom();
    if (!fenetre.FicheAffichageCourante || fenetre.FicheAffichageCourante() == nullptr)
        return;
    const int32_t contexte = TypeContexte();
    const bool annuels = contexte == NatureGrille::Zoom && AffichageGrilleCourant() != AffichageGrille::GrilleAbsences;
    const bool substitutions = contexte == NatureGrille::AbsencesClasse;
    const auto& creer = CrochetsDeGrilleZoom().CreationBlocManuelleCours;
    // The hook is given the substitutions flag, which is true only for class absences. A grid in
    // another context gets no creation tool.
    if ((!annuels && !substitutions) || !creer)
        return;
    // Raised before the hook is called, so that a showing caused by the creation itself does not
    // start a second one.
    FCreationDemandee = true;
    SetCreationBlocManuelle(creer(*this, substitutions));
}

std::vector<std::pair<uint32_t, uint64_t>> ComplicesParNiveau(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                              uint32_t place, uint8_t alternance)
{
    std::vector<std::pair<uint32_t, uint64_t>> complices;
    TComplicesParType parType;
    // ChercherCours moves the current course, so it is remembered and sought again below, before
    // any return. A value of 0 means there was none to go back to.
    const uint32_t courant = CoursCourant();
    const bool trouve = ChercherCours(cours) &&
                        TCoursComplices::CalculerParType(ContexteDeplacementsInstalle(), cours, semaines, (uint64_t{1} << parType.size()) - 1,
                                                         parType, alternance, place);
    if (courant != 0)
        ChercherCours(courant);
    if (!trouve)
        return complices;
    for (size_t niveau = 0; niveau < parType.size(); ++niveau)
        for (uint32_t c : parType[niveau].value_or(std::vector<uint32_t>{})) {
            // A course found at several levels stays one entry whose bits add up: levels 0 and 3
            // give 1 + 8 = 9. A level without a list counts as empty.
            auto it = std::find_if(complices.begin(), complices.end(), [c](const auto& e) { return e.first == c; });
            if (it == complices.end())
                complices.emplace_back(c, uint64_t{1} << niveau);
            else
                it->second |= uint64_t{1} << niveau;
        }
    // Course numbers are unique here, so the sort is by number and the result no longer depends on
    // the order of the levels.
    std::sort(complices.begin(), complices.end());
    return complices;
}

void InscrireGrilleZoom()
{
    // Fills the hooks shared with placement and the commands. It has to run before they are used,
    // since a hook not yet filled is empty.
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDePlacementGrille);
    InscrireAdaptateurPlacementGrille();
    VOK_INSCRIRE_CROCHETS(CrochetsDesCommandesGrille);
    // A course the placement takes off to make room leaves every open grid first.
    CrochetsDuPlacement().MettreAJourCoursDansLesGrilles = [](uint32_t cours) {
        MettreAJourCoursDansLesGrilles(cours, false);
    };
    CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCase = [](const std::string& titre, const std::string& message,
                                                               const std::string& libelleCase, bool& coche) {
        // Only the answer 6 counts as agreement. The variant below returns the answer itself, for
        // callers that must tell a refusal from a cancellation.
        return DemanderConfirmationAvecTitreEtCase(QString::fromStdString(titre), QString::fromStdString(message),
                                                   QString::fromStdString(libelleCase), true, coche) == 6;
    };
    CrochetsDesCommandesGrille().ConfirmerAvecTitreEtCaseOuAnnuler = [](const std::string& titre,
                                                                        const std::string& message,
                                                                        const std::string& libelleCase, bool& coche) {
        return DemanderConfirmationAvecTitreEtCase(QString::fromStdString(titre), QString::fromStdString(message),
                                                   QString::fromStdString(libelleCase), true, coche);
    };
    CrochetsDesCommandesGrille().ConfirmerAvecDeuxCases = [](const std::string& titre, const std::string& message,
                                                             const std::string& libelle1, bool& coche1,
                                                             const std::string& libelle2, bool& coche2) {
        // The skin is optional: without the hook the dialog receives a null one.
        const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
        boite.SetTitreMessage(QString::fromStdString(titre));
        boite.SetMessage(QString::fromStdString(message));
        // These names are not shown; they are the keys by which the two boxes are read back after
        // the dialog closes.
        const QString nom1 = QStringLiteral("supprimer"), nom2 = QStringLiteral("ajouter");
        boite.AjouterCaseACocher(QString::fromStdString(libelle1), 0, nom1, -1, coche1, nullptr);
        boite.AjouterCaseACocher(QString::fromStdString(libelle2), 0, nom2, -1, coche2, nullptr);
        boite.Executer();
        // The caller's two flags are written only after agreement, so a refusal leaves them as
        // they were even if boxes were ticked.
        if (ResultatModal(boite.BoutonPresse()) != 6)
            return false;
        coche1 = boite.CaseCochee(nom1);
        coche2 = boite.CaseCochee(nom2);
        return true;
    };
}

bool TCustomGrilleZoom::CoursSelectionneGrille(uint32_t cours) const
{
    // A search by halves, correct only because FixerCoursSelectionnes keeps the list sorted.
    return std::binary_search(FCoursSelectionnes.begin(), FCoursSelectionnes.end(), cours);
}

void MettreEnFormeGrilleDeBlocs(TCustomGrille& grille)
{
    // Shared look of the block grids, applied before the hours are known. ConfigurerGrilleHoraire
    // may later replace the row label adjustment; the margins, the title thickness and the colour
    // are not touched there.
    grille.SetMargeDroite(10);
    grille.SetMargeBasse(10);
    grille.SetEpaisseurTitreColonnes(30);
    grille.SetEpaisseurTitreLignes(40);
    grille.SetHorzCadreAdjust(TCadreAdjust::caCenter);
    grille.SetVertCadreAdjust(TCadreAdjust::caBarre);
    grille.SetCadrePrioritaire(cs_Lignes);
    grille.SetGrilleColor(0x808080); // grey
}
