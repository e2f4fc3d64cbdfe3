/*
 * Works out where a block, that is one or more courses drawn as one shape, lies in a timetable
 * grid, and keeps the shape in step. Adding or removing a course leads to Recalculer, which reads
 * the courses' places, spans them with Place, Duree and Semaine, and ends in Positionner, which
 * turns these three into pixels. The setters of a single value skip the courses and go straight to
 * Positionner. The grid's context names the kind of grid, which can force both week halves on a
 * block, and holds the filter on courses.
 */
#include "grid/Blocs.h"
#include "framework/base/Crochets.h"

#include "controls/gfx/ImagesRessources.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "grid/BlocsBoutons.h"
#include "grid/JourneeRessource.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "grid/WinMulti.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "settings/DefautsParametres.h"
#include "settings/InfosBase.h"

#include <QtGui/QMouseEvent>

CrochetsBlocsGrille& CrochetsDesBlocsGrille()
{
    // Built on the first call, so hooks can be filled during start-up whatever the order in which
    // static objects are constructed.
    static CrochetsBlocsGrille crochets;
    return crochets;
}

uint8_t AffichageGrilleCourant()
{
    // The hook may be unset; Autre then matches none of the special displays tested in
    // TypeContexte.
    const auto& affichage = CrochetsDesBlocsGrille().AffichageCourant;
    return affichage ? affichage() : AffichageGrille::Autre;
}

TypeDomaineHebdomadaire SemainesParDefautGrilles()
{
    // The weeks of the period chosen in the main window; the year's before one is chosen.
    const TypeDomaineHebdomadaire& courantes = SemainesCourantes();
    return courantes.EstVide() ? InfosBase().SemainesAnnee : courantes;
}

TColor CouleurCadreBlocSelectionne()
{
    return ModeDaltonien() != 0 ? 0x00CC00 : 0x00BF00;
}

TColor CouleurCadreSansDiagnostic()
{
    return ModeDaltonien() != 0 ? 0x000099 : 0x0000FF;
}

// ---- Place of a course

TPlaceCours PlaceDeCoursDansSemaine(uint32_t cours)
{
    // The course and a son's father are looked at where they lie: the course table left as it stands.
    TPlaceCours p;
    TCours* t = TableCoursCourante();
    const XiArticleEnPlace<TCours> c(t, cours);
    // A course that is not found comes back with Connu unset, and Recalculer leaves such a course
    // out when it widens a block.
    if (!c)
        return p;
    p.Connu = true;
    p.Place = c->Place;
    p.Duree = c->Duree;
    p.Periode = c->Periode;
    // A son's place is relative to its father's: a son at 2 under a father at 40 gives 42.
    // Duration and period stay the son's own.
    if (c->Parente == ParenteCours::Fils) {
        p.Fils = true;
        const uint32_t pere = c->CoursPere;
        const XiArticleEnPlace<TCours> k(t, pere);
        // A course that is its own father, a father that is not found or one outside the week
        // leaves the place relative, and PereHorsSemaine says so. The count is held at 0 or more
        // before the cast, as a negative one would turn into a huge unsigned limit.
        if (pere != cours && k && k->Place < static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParSemaine, 0)))
            p.Place += k->Place;
        else
            p.PereHorsSemaine = true;
    }
    return p;
}

namespace {

// The defaults stand for a course that is not found: place 0 and week 3, a week for which
// Positionner leaves the shape where it is.
struct TMeilleure {
    uint32_t Place = 0;
    uint8_t Semaine = 3;
};

TMeilleure MeilleurePlace(uint32_t cours)
{
    TMeilleure m;
    if (const XiArticleEnPlace<TCours> c(TableCoursCourante(), cours); c) {
        m.Place = c->MeilleurePlace;
        m.Semaine = c->MeilleureSemaine;
    }
    return m;
}

} // namespace

// ---- Shape

TBlocShape::TBlocShape(QWidget* zoneDessin, TBloc* bloc, uint32_t valeur1, uint32_t valeur2, bool conseils,
                       uint8_t genre)
    : QWidget(zoneDessin), FBloc(bloc), FValeur1(valeur1), FValeur2(valeur2), FConseils(conseils), FGenre(genre),
      FBoutons(std::make_unique<TBlocBoutons>(this))
{
    // An explicit hide keeps Qt from showing this child along with its parent; the block appears
    // only once it is shown itself.
    hide();
}

TBlocShape::~TBlocShape() = default;

// ---- Block

TBloc::TBloc(uint32_t valeur1, uint32_t valeur2, bool conseils, uint8_t genre, TObject* journee, TCustomGrille* grille)
{
    // A block may exist without a grid: it then has no shape and no day, yet still holds courses
    // and computes their span.
    if (grille == nullptr)
        return;
    FGrille = grille;
    auto* forme = new TBlocShape(grille->ZoneDessin(), this, valeur1, valeur2, conseils, genre);
    forme->UneSeuleInfo = grille->UneSeuleInfo();
    forme->Couleur = clBtnFace;
    if (genre == GenreBloc::OccupationGenante)
        forme->lower();
    FForme = forme;
    FJournee = journee;
}

TBloc::~TBloc()
{
    // The shape is also a Qt child of the drawing area, so it may be gone before the block is;
    // hence the test before the delete.
    if (TBlocShape* forme = FForme.data()) {
        forme->hide();
        delete forme;
    }
    FGrille = nullptr;
    LibererListeCardinaux(Cours);
    LibererListeCardinaux(CoursInactifs);
}

IGrilleJournees* TBloc::GrilleJournees() const
{
    return dynamic_cast<IGrilleJournees*>(FGrille.data());
}

uint32_t TBloc::CoursNumero(uint32_t n) const
{
    // Numbers start at 1, so 0 can mean that there is no such course, for 0 itself as well as for
    // a number past the end.
    return n >= 1 && n <= Cours.Nombre ? Cours.Elements[n - 1] : 0;
}

int32_t TBloc::IndiceCours(uint32_t cours) const
{
    uint32_t position = 0;
    return ChercherDansListeTriee(cours, Cours, position) ? static_cast<int32_t>(position) : -1;
}

void TBloc::AjouterCours(uint32_t cours)
{
    // The list stays sorted and free of duplicates, which the searches by IndiceCours and the
    // removals rely on.
    AjouterDansListeTrieeSansDoublon(cours, Cours);
    Recalculer();
}

void TBloc::AjouterListeCours(const TListeCardinaux& liste)
{
    FusionnerListesTriees(liste, Cours);
    Recalculer();
}

// Only the lists are emptied: the place, the duration and the shape keep their last state, since
// Recalculer does nothing on an empty block.
void TBloc::Vider()
{
    ReinitialiserListeCardinaux(Cours);
    ReinitialiserListeCardinaux(CoursInactifs);
}

// Answers true only when the last course has just left and the block is empty. False covers both a
// course that was not in the block and a removal that leaves others behind.
bool TBloc::RetirerCours(uint32_t cours)
{
    if (!RetirerDeListeTriee(cours, Cours))
        return false;
    // A removed course must leave the inactive list too, or it would come back inactive if it were
    // added again.
    RetirerDeListeTriee(cours, CoursInactifs);
    if (Cours.Nombre > 0) {
        Recalculer();
        return false;
    }
    if (TBlocShape* forme = FForme.data())
        forme->hide();
    return true;
}

void TBloc::Recalculer()
{
    if (Cours.Nombre == 0)
        return;
    IGrilleJournees* zoom = GrilleJournees();
    const int32_t nature = NatureGrille();
    const TypeInfosBase& infos = InfosBase();
    const uint32_t derniere = static_cast<uint32_t>(std::max(infos.DernierePlaceSemaine, 0));
    const uint32_t parSemaine = static_cast<uint32_t>(
        std::max(zoom != nullptr ? zoom->PlacesParSemaineGrille() : infos.NombrePlacesParSemaine, 0));
    // Timetable grids, and blocks without a grid, count places of the week; the others mark an unplaced
    // block with 65535.
    const bool emploiDuTemps = zoom != nullptr || FGrille.isNull();

    // The first course of the sorted list seeds the span; the others can only widen it from there.
    const TPlaceCours premier = PlaceDeCoursDansSemaine(Cours.Elements[0]);
    Semaine = premier.Periode;
    Duree = premier.Duree;
    Place = premier.Place;
    uint32_t placeDepart = Place;
    // Widens the block over its other courses, skipping unknown ones and those at or past the
    // threshold. With a course at 10 for 4 places and another at 12 for 4, the end goes from 14 to
    // 16, so Place is 10 and Duree 6.
    auto etendre = [&](uint32_t seuil) {
        uint32_t fin = Place + Duree;
        for (uint32_t i = 1; i < Cours.Nombre; ++i) {
            const TPlaceCours p = PlaceDeCoursDansSemaine(Cours.Elements[i]);
            if (!p.Connu || p.Place >= seuil)
                continue;
            if (p.Place < Place)
                Place = p.Place;
            if (p.Place + p.Duree > fin || fin >= derniere)
                fin = p.Place + p.Duree;
            // Courses of different halves, or one that takes both, make the block cover both
            // halves.
            if (p.Periode != Semaine)
                Semaine = 2;
        }
        Duree = fin - Place;
    };
    if (emploiDuTemps) {
        // A first course beyond the week is unplaced: the block goes to its best place, or to 0
        // when that lies outside the week too, and the other courses are not looked at.
        if (Place > derniere) {
            const TMeilleure m = MeilleurePlace(Cours.Elements[0]);
            Place = m.Place < parSemaine ? m.Place : 0;
            Semaine = m.Semaine;
            // A grid showing a single half imposes that half, unless the best place takes both.
            if (Semaine != 2 && zoom != nullptr && zoom->DemiSemaineGrille() != 2)
                Semaine = zoom->DemiSemaineGrille();
        } else {
            etendre(UINT32_MAX);
        }
    } else if (Place == PlaceBlocNonPlace) {
        const TMeilleure m = MeilleurePlace(Cours.Elements[0]);
        Place = m.Place >= PlaceBlocNonPlace ? 0 : m.Place;
        Semaine = 2;
        // The shape remembers that the block started unplaced although Place now holds a best
        // place to draw it at.
        placeDepart = PlaceBlocNonPlace;
    } else {
        etendre(PlaceBlocNonPlace);
    }
    // These two kinds of grid draw no half weeks, so this overrides whatever the courses gave.
    if (nature == NatureGrille::PlanningConseils || nature == NatureGrille::IndisponibilitesParticipants)
        Semaine = 2;

    // PlaceDepart is the first course's own place, taken before any widening, whereas PlaceCible
    // is the place of the whole block; the two differ when another course begins earlier.
    if (TBlocShape* forme = FForme.data()) {
        forme->PlaceDepart = placeDepart;
        forme->PlaceCible = Place;
        forme->DureeDepart = forme->DureeCible = Duree;
        forme->SemaineDepart = forme->SemaineCible = Semaine;
        forme->unsetCursor();
    }
    // Must come last, as it reads the Place, Duree and Semaine settled above.
    Positionner();
}

void TBloc::Positionner()
{
    TBlocShape* forme = FForme.data();
    TCustomGrille* grille = FGrille.data();
    if (forme == nullptr || FJournee == nullptr || grille == nullptr)
        return;
    IGrilleJournees* zoom = GrilleJournees();
    // The councils' days place their blocks with their own lists of days.
    if (zoom == nullptr || zoom->EnDestruction())
        return;
    auto* journee = dynamic_cast<TVokJourneeRessource*>(FJournee);
    if (journee == nullptr)
        return;
    // With nothing drawable, the shape keeps its former geometry and visibility. Week 3 stands for
    // no usable week.
    if (Place >= static_cast<uint32_t>(std::max(zoom->PlacesParSemaineGrille(), 0)) || Duree == 0 || Semaine == 3)
        return;
    // The shape is hidden while it moves and gets its former visibility back at the end, so
    // positioning never shows a hidden block.
    const bool visible = !forme->isHidden();
    forme->hide();

    const int32_t colonne = zoom->IndiceJournee(journee);
    const uint32_t premiere = journee->PremierePlace(journee->Disposition());
    const uint32_t lignes = journee->NombreLignes(journee->Disposition());
    // The row within the day: with a first place of 20 and 10 rows, place 23 gives row 3. A place
    // outside this day gives row 10, just past the last one.
    const int32_t ligne =
        static_cast<int32_t>(Place >= premiere && Place < premiere + lignes && lignes > 0 ? (Place - premiere) % lignes : lignes);
    // The last row is included, as the two-point QRect below takes both corners as part of the
    // rectangle: row 3 for 4 places ends at 6.
    const int32_t fin = ligne + static_cast<int32_t>(Duree) - 1;
    // Days across when time runs down the rows.
    const bool joursEnColonnes = grille->Orientation() == 2;
    const QRect cellules = joursEnColonnes ? QRect(QPoint(colonne, ligne), QPoint(colonne, fin))
                                           : QRect(QPoint(ligne, colonne), QPoint(fin, colonne));
    const QRect pixels = grille->RectangleZone(cellules);
    int32_t gauche = pixels.left(), haut = pixels.top();
    // Computed from the width and height because QRect's right() and bottom() fall one pixel short
    // of the outer edge.
    int32_t droite = pixels.x() + pixels.width(), bas = pixels.y() + pixels.height();
    // Only a day that shows both halves is split; elsewhere a half-week block takes the full
    // width. With edges at 100 and 160 the middle is 130: half 0 runs from 100 to 131, half 1 from
    // 129 to 160.
    if ((Semaine == 0 || Semaine == 1) && journee->DemiSemaine() == 2) {
        // The two halves share two pixels.
        int32_t& debut = joursEnColonnes ? gauche : haut;
        int32_t& finBord = joursEnColonnes ? droite : bas;
        const int32_t milieu = (debut + finBord) / 2;
        if (Semaine == 0)
            finBord = milieu + 1;
        else
            debut = milieu - 1;
    }
    // Leaves one pixel free on the left, top and right, and three at the bottom.
    forme->setGeometry(gauche + 1, haut + 1, droite - gauche - 2, bas - haut - 4);
    forme->NombreCoursBoutons = Cours.Nombre;
    forme->Boutons().FixerNombreCours(static_cast<int32_t>(Cours.Nombre));
    forme->setVisible(visible);
}

// Moves the block without touching its courses or the shape's PlaceCible; the next Recalculer
// replaces this place with the one read from the courses.
void TBloc::FixerPlace(uint32_t place)
{
    if (place == Place)
        return;
    Place = place;
    Positionner();
}

void TBloc::FixerDuree(uint32_t duree)
{
    if (duree == Duree)
        return;
    Duree = duree;
    Positionner();
}

void TBloc::FixerSemaine(uint8_t semaine)
{
    if (semaine == Semaine)
        return;
    Semaine = semaine;
    Positionner();
}

bool TBloc::EstVisible() const
{
    // Tests isHidden rather than isVisible, so a block counts as visible even while the grid
    // around it is not on screen.
    return FForme && !FForme->isHidden();
}

void TBloc::Montrer(bool visible)
{
    TBlocShape* forme = FForme.data();
    // Nothing is done when the state already matches, so the grid is told of the selection only on
    // a real change.
    if (forme == nullptr || !forme->isHidden() == visible)
        return;
    forme->setVisible(visible);
    IGrilleJournees* zoom = GrilleJournees();
    if (zoom == nullptr)
        return;
    if (this == zoom->BlocSelectionne()) {
        if (!visible)
            zoom->SelectionCachee();
        if (auto* journee = dynamic_cast<TVokJourneeRessource*>(FJournee)) {
            const int32_t colonne = zoom->IndiceJournee(journee);
            const uint32_t lignes = journee->NombreLignes(journee->Disposition());
            const int32_t ligne = lignes > 0 ? static_cast<int32_t>(
                                                   (journee->PremierePlace(journee->Disposition()) + Place) % lignes)
                                             : 0;
            // With days in columns the day is the first coordinate and the row the second;
            // otherwise they swap, as in Positionner.
            forme->CelluleCourante = FGrille->Orientation() == 2 ? TCoordonneeGrille{colonne, ligne}
                                                                  : TCoordonneeGrille{ligne, colonne};
        }
        if (visible) {
            zoom->SelectionMontree();
            forme->raise();
        }
        // The selected block is finished here: it has been raised, and its buttons are not
        // refreshed from the grid's selection.
        return;
    }
    if (!visible || this == zoom->BlocMeilleurePlace())
        return;
    // Its buttons follow the grid's course selection.
    if (zoom->AvecSelectionCours())
        forme->Boutons().ActualiserSelection();
    // The updated timetable first shows a course that takes place: a substitute over its cancelled course.
    if (NatureGrille() == NatureGrille::AbsencesClasse && Cours.Nombre > 1)
        if (const auto& annule = CrochetsDesBlocsGrille().CoursAnnuleOuRemplace)
            for (uint32_t k = 1; k <= Cours.Nombre; ++k)
                if (const uint32_t cours = CoursNumero(k); !annule(cours, DomaineSemaines())) {
                    forme->Boutons().AfficherCours(cours);
                    // Stops at the first course, in list order, that is not cancelled; if all are,
                    // the buttons stay as they were.
                    break;
                }
    // The best-place and the selected blocks always stay above ordinary blocks.
    if (TBloc* meilleure = zoom->BlocMeilleurePlace(); meilleure != nullptr && meilleure->EstVisible())
        meilleure->Forme()->raise();
    // Raised after the best-place block, so the selection ends on top when the two overlap.
    if (TBloc* selection = zoom->BlocSelectionne(); selection != nullptr && selection->EstVisible())
        selection->Forme()->raise();
}

void TBloc::ActiverCours(uint32_t cours, bool actif)
{
    // A lone course is switched off through the shape's enabled state; with several, the shape
    // stays as it is and the inactive list records each one.
    if (Cours.Nombre == 1) {
        if (TBlocShape* forme = FForme.data(); forme != nullptr && forme->isEnabled() != actif)
            forme->setEnabled(actif);
    } else if (Cours.Nombre > 1) {
        if (actif)
            RetirerDeListeTriee(cours, CoursInactifs);
        else
            AjouterDansListeTrieeSansDoublon(cours, CoursInactifs);
    }
}

bool TBloc::CoursInactif(uint32_t cours) const
{
    uint32_t position = 0;
    // Always false for a lone course, whose state is read from the shape instead.
    return Cours.Nombre >= 2 && ChercherDansListeTriee(cours, CoursInactifs, position);
}

int32_t TBloc::NatureGrille() const
{
    auto* grille = dynamic_cast<TQxCustomGrille*>(FGrille.data());
    // Without a grid, or with one of another class, the nature is Aucune, and Recalculer then
    // forces no week.
    return grille != nullptr ? grille->TypeContexte() : NatureGrille::Aucune;
}

TypeDomaineHebdomadaire TBloc::DomaineSemaines() const
{
    IGrilleJournees* zoom = GrilleJournees();
    return zoom != nullptr ? zoom->SemainesGrille() : SemainesParDefautGrilles();
}

bool TBloc::MatiereFiltree(uint32_t matiere) const
{
    auto* grille = dynamic_cast<TQxCustomGrille*>(FGrille.data());
    auto* contexte = grille != nullptr ? dynamic_cast<TVokContexteGrille*>(grille->Contexte()) : nullptr;
    // Without a context or a filter nothing is filtered. A filter that is present but empty, by
    // contrast, filters everything.
    return contexte != nullptr && contexte->Filtre() != nullptr && contexte->Filtre()->EstFiltre(matiere);
}

// Compares each course with the block's own span. In a block widened to 10..16 by courses at
// 10..14 and 12..16, neither has the same bounds, so MemesBornes is cleared.
TBloc::TAnalyse TBloc::Analyser() const
{
    TAnalyse a;
    bool avecAB = false;
    for (uint32_t i = 0; i < Cours.Nombre; ++i) {
        const TPlaceCours p = PlaceDeCoursDansSemaine(Cours.Elements[i]);
        if (p.Place != Place || p.Place + p.Duree != Place + Duree)
            a.MemesBornes = false;
        if (p.Periode != Semaine)
            a.MemeSemaine = false;
        avecAB = avecAB || p.Periode == 2;
    }
    // With several courses the result is 2 as soon as one takes both halves, else 3, even where
    // the block's own Semaine is 2 because it joins halves 0 and 1.
    a.Semaine = Cours.Nombre == 1 ? Semaine : (avecAB ? 2 : 3);
    return a;
}

// ---- Filter and context

TFiltrageCours::TFiltrageCours() = default;
TFiltrageCours::~TFiltrageCours() = default;

void TFiltrageCours::Ajouter(uint32_t matiere)
{
    if (!FMatieres)
        FMatieres = std::make_unique<TTableauIndices>(16);
    // The sorted insertion is what makes the binary search in EstFiltre valid.
    FMatieres->AjouterTrie(matiere);
}

void TFiltrageCours::Vider()
{
    if (FMatieres)
        FMatieres->Vider();
}

// The list holds what passes, so true means absent from it. With 3, 8 and 12 listed, 8 is found at
// the first step and gives false; 9 moves past 8, stops before 12 and gives true.
bool TFiltrageCours::EstFiltre(uint32_t matiere) const
{
    if (!FMatieres)
        return true;
    // Elements are numbered from 1; an emptied list starts with haut at 0, skips the loop and
    // filters everything.
    int32_t bas = 1, haut = FMatieres->NombreElements;
    while (bas <= haut) {
        const int32_t milieu = (bas + haut) / 2;
        const uint32_t v = FMatieres->Element(milieu);
        if (v == matiere)
            return false;
        if (v < matiere)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    return true;
}

TVokContexteGrille::TVokContexteGrille(TQxCustomGrille* grille) : TContexteGrille(grille) {}
TVokContexteGrille::~TVokContexteGrille() = default;

void TVokContexteGrille::FixerFiltre(std::unique_ptr<TFiltrageCours> filtre)
{
    // Takes ownership and destroys the former filter; a null one lifts the filtering.
    FFiltre = std::move(filtre);
}

std::unique_ptr<TContexteGrille> TVokContexteGrille::Creer(TQxCustomGrille* grille)
{
    return std::make_unique<TVokContexteGrille>(grille);
}

int32_t TVokContexteGrille::TypeContexte() const
{
    TQxCustomGrille* grille = Grille();
    auto* zoom = dynamic_cast<IGrilleJournees*>(grille);
    // Tested first, so a complex grid keeps its nature whatever display is current.
    if (zoom != nullptr && zoom->EstGrilleComplexe())
        return NatureGrille::Complexe;
    switch (AffichageGrilleCourant()) {
    case AffichageGrille::GrilleAbsencesClasse:
        return NatureGrille::AbsencesClasse;
    case AffichageGrille::GrilleAbsences:
        return NatureGrille::AbsencesProfesseurs;
    case AffichageGrille::IndisponibilitesParticipants:
        return NatureGrille::IndisponibilitesParticipants;
    default:
        break;
    }
    // Asked only once the current display has matched none of the cases above.
    if (const auto& conseils = CrochetsDesBlocsGrille().EstPlanningConseils; conseils && conseils(grille))
        return NatureGrille::PlanningConseils;
    return zoom != nullptr ? NatureGrille::Zoom : NatureGrille::Aucune;
}

// ---- Start-up and exit

void InscrireBlocsDeGrille()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDesBlocsGrille);
    // In the order of the units: the grid's state, the block lists.
    InscrireEtatGrilles();
    InscrireListesBlocs();
    // The block display choices go back to their defaults with the base's parameters.
    InscrireDefautParametres(EtapeDefautsParametres::ConversionsEtAffichages, ChoixAffichageParDefaut);
}

void TerminerBlocsDeGrille()
{
    // The block lists go before the grid state, the reverse of the order in which they were
    // registered.
    TerminerListesBlocs();
    TerminerEtatGrilles();
    DetruireChoixAffichage();
}
