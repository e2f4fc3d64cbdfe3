/*
 * Builds one column of a timetable grid: the courses of a resource laid out over consecutive
 * places of the week, then grouped into blocks. Courses found through the resource walks, or
 * handed over by OccurrencesImposees, are filtered and entered as sorted numbers in FLignes, where
 * row r stands for place PremierePlace + r. ConstruireBlocs turns runs of rows linked by shared
 * courses into blocks, so the rows must be up to date before it runs. Recalculer redoes the whole
 * column, while MettreAJourCours redoes only the span one course touches. The end of the code
 * holds a sort table with its keys, and the colours of a drag image.
 */
#include "grid/JourneeRessource.h"
#include "framework/base/Crochets.h"

#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "grid/Blocs.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

TEtatGrilles* GEtatGrilles = nullptr;

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b)
{
    // Two sets of weeks meet as soon as they share one week, so an empty set meets nothing.
    return !(a & b).EstVide();
}

// The half of a course fits the half being built: every course for both, else that half and the courses
// of every week.
bool DemiConvient(uint8_t periode, uint8_t demi)
{
    return demi == 2 || periode == demi || periode == 2;
}

// Empties a list and keeps its block, so that a rebuild does not allocate again what the last one had.
void Vider(TListeCardinaux& liste)
{
    if (liste.Elements != nullptr)
        std::fill(liste.Elements, liste.Elements + liste.Nombre, 0u);
    liste.Nombre = 0;
}

} // namespace

// The top bit is masked off before the test, so 0x83 is read as 3 and gives kind 2. Types outside
// 2 to 5 give 0.
uint8_t TypeGrilleVersGenre(uint8_t type)
{
    type &= 0x7F;
    return type >= 2 && type <= 5 ? static_cast<uint8_t>(type - 1) : 0;
}

// Kinds 0 to 4 give types 1 to 5. Kind 0 becomes type 1, which TypeGrilleVersGenre turns back into
// 0, so the two functions agree over that range; a kind above 4 gives 0.
uint8_t GenreVersTypeGrille(uint8_t genre)
{
    return genre <= 4 ? static_cast<uint8_t>(genre + 1) : 0;
}

TEtatGrilles* EtatGrilles()
{
    return GEtatGrilles;
}

// A repeated call keeps the state already there, with whatever settings it holds.
void InscrireEtatGrilles()
{
    VOK_UNITE_INSCRITE();
    if (GEtatGrilles == nullptr)
        GEtatGrilles = new TEtatGrilles;
}

void TerminerEtatGrilles()
{
    delete GEtatGrilles;
    // The pointer goes back to null because readers such as Recalculer test it, and because
    // InscrireEtatGrilles creates a new state only when it is null.
    GEtatGrilles = nullptr;
}

// A cell packs a value in its low 24 bits and flags in the next 7. Two different values merge into
// 0xFFFFFF, which then stays whatever is merged later. For example 0x02000005 with 0x01000007
// gives 0x02FFFFFF, and with 0x01000005 it gives 0x02000005.
uint32_t FusionnerCaseOccupation(uint32_t colonne, uint32_t ressource)
{
    constexpr uint32_t Valeur = 0xFFFFFF, Drapeaux = 0x7F000000;
    const uint32_t v = ressource & Valeur;
    // A resource cell without a value changes nothing, so its flags are dropped too.
    if (v == 0)
        return colonne;
    const uint32_t actuelle = colonne & Valeur;
    const uint32_t valeur = actuelle == 0 || actuelle == v ? v : Valeur;
    // The higher flag field wins as a number; the bits are not combined, so 0x01000000 and
    // 0x02000000 give 0x02000000. The top bit of either cell is lost.
    return valeur | std::max(colonne & Drapeaux, ressource & Drapeaux);
}

// ---- Day column

TVokJourneeRessource::TVokJourneeRessource()
{
    FSemaines = SemainesParDefautGrilles();
    FDate = InfosBase().DateDebutAnnee;
    for (int32_t i = 0; i < 2; ++i) {
        FDispositions[static_cast<size_t>(i)].PlacesParJour = 20;
        FDispositions[static_cast<size_t>(i)].NombreLignes = 20;
    }
    // The rows are sized from the current disposition, so the line counts must be set first.
    AllouerLignes();
}

TVokJourneeRessource::~TVokJourneeRessource()
{
    ViderBlocs(FBlocs, false);
    LibererLignes();
}

void TVokJourneeRessource::FixerGrille(TCustomGrille* grille)
{
    FGrille = grille;
}

// Gives null when no grid is set or when the grid does not offer this interface. Callers then fall
// back on the InfosBase figures or skip the grid's part of the work.
IGrilleJournees* TVokJourneeRessource::GrilleJournees() const
{
    return dynamic_cast<IGrilleJournees*>(FGrille.data());
}

// Positions start at 1, as in the block list. The result is null out of range or when the element
// is not a TBloc, so loops over positions test it.
TBloc* TVokJourneeRessource::Bloc(int32_t position) const
{
    return position >= 1 && position <= FBlocs.Nombre() ? dynamic_cast<TBloc*>(FBlocs.Elements(position)) : nullptr;
}

const TListeCardinaux& TVokJourneeRessource::Ligne(uint32_t ligne) const
{
    // An out-of-range row yields this shared empty list, so the returned reference is valid in
    // both cases. A reference to a real row lasts only until LibererLignes.
    static constexpr TListeCardinaux Vide{};
    return ligne < FLignes.size() ? FLignes[ligne] : Vide;
}

void TVokJourneeRessource::LibererLignes()
{
    // Each list owns its block of numbers, which must be released before the vector drops the list
    // headers.
    for (TListeCardinaux& l : FLignes)
        LibererListeCardinaux(l);
    FLignes.clear();
    FOccupationA.clear();
    FOccupationB.clear();
}

// The two occupation vectors get the same length as FLignes, since they are indexed by the same
// row numbers. With zero lines all three stay as LibererLignes left them, empty.
void TVokJourneeRessource::AllouerLignes()
{
    const uint32_t n = Courante().NombreLignes;
    if (n == 0)
        return;
    FLignes.assign(n, TListeCardinaux{});
    FOccupationA.assign(n, 0);
    FOccupationB.assign(n, 0);
}

uint32_t TVokJourneeRessource::PremierePlace(int32_t disposition) const
{
    return disposition >= 0 && disposition < NombreDispositions
               ? FDispositions[static_cast<size_t>(disposition)].PremierePlace
               : 0;
}

uint32_t TVokJourneeRessource::PlacesParJour(int32_t disposition) const
{
    return disposition >= 0 && disposition < NombreDispositions
               ? FDispositions[static_cast<size_t>(disposition)].PlacesParJour
               : 0;
}

uint32_t TVokJourneeRessource::NombreLignes(int32_t disposition) const
{
    return disposition >= 0 && disposition < NombreDispositions
               ? FDispositions[static_cast<size_t>(disposition)].NombreLignes
               : 0;
}

void TVokJourneeRessource::FixerTypeGrille(uint8_t type)
{
    if (type == FTypeGrille)
        return;
    // The resource is cleared while the old type still stands, because a resource number only
    // makes sense with its type. This empties the column, and the caller sets the new resource
    // after the type.
    FixerRessource(0);
    FTypeGrille = type;
}

void TVokJourneeRessource::FixerRessource(uint32_t ressource)
{
    if (ressource == FRessource)
        return;
    FRessource = ressource;
    Recalculer();
}

void TVokJourneeRessource::FixerDemiSemaine(uint8_t demi)
{
    // 0 and 1 stand for one half and 2 for both; larger values are ignored.
    if (demi > 2 || demi == FDemiSemaine)
        return;
    FDemiSemaine = demi;
    Recalculer();
}

void TVokJourneeRessource::FixerPremierePlace(int32_t disposition, uint32_t place)
{
    if (disposition < 0 || disposition >= NombreDispositions)
        return;
    uint32_t& valeur = FDispositions[static_cast<size_t>(disposition)].PremierePlace;
    if (valeur == place)
        return;
    valeur = place;
    // The value is kept for any valid disposition, but only the current one is on display and
    // needs a rebuild.
    if (disposition == FDisposition)
        Recalculer();
}

void TVokJourneeRessource::FixerPlacesParJour(int32_t disposition, uint32_t nombre)
{
    if (disposition < 0 || disposition >= NombreDispositions)
        return;
    uint32_t& valeur = FDispositions[static_cast<size_t>(disposition)].PlacesParJour;
    if (valeur == nombre)
        return;
    valeur = nombre;
    if (disposition == FDisposition)
        Recalculer();
}

void TVokJourneeRessource::FixerNombreLignes(int32_t disposition, uint32_t nombre)
{
    if (disposition < 0 || disposition >= NombreDispositions)
        return;
    if (disposition != FDisposition) {
        FDispositions[static_cast<size_t>(disposition)].NombreLignes = nombre;
        return;
    }
    // The current disposition's rows are released and allocated again at the new size, so they
    // come back empty. This setter does not call Recalculer, which is what fills them.
    LibererLignes();
    Courante().NombreLignes = nombre;
    AllouerLignes();
}

void TVokJourneeRessource::FixerDate(double date)
{
    if (date == FDate)
        return;
    LibererLignes();
    FDate = date;
    AllouerLignes();
    Recalculer();
}

void TVokJourneeRessource::FixerActif(bool actif)
{
    if (actif == FActif)
        return;
    LibererLignes();
    FActif = actif;
    AllouerLignes();
    Recalculer();
}

// Returns a mask with one bit per course status, tested with 1 << status. OptionNormaux, or no
// option at all, wins over OptionAbsences; other options alone give 0, and then no course is
// shown.
uint8_t TVokJourneeRessource::StatutsMontres() const
{
    if ((FOptions & OptionNormaux) != 0 || FOptions == 0)
        return 1u << StatutCours::Enseignement;
    if ((FOptions & OptionAbsences) != 0)
        return StatutsCoursHorsConseil;
    return 0;
}

uint32_t TVokJourneeRessource::PlacesParJourGrille() const
{
    IGrilleJournees* g = GrilleJournees();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    return static_cast<uint32_t>(std::max(g != nullptr ? g->PlacesParJourGrille() : InfosBase().NombrePlacesParJour, 0));
}

uint32_t TVokJourneeRessource::PlacesParSemaineGrille() const
{
    IGrilleJournees* g = GrilleJournees();
    return static_cast<uint32_t>(
        std::max(g != nullptr ? g->PlacesParSemaineGrille() : InfosBase().NombrePlacesParSemaine, 0));
}

// Rows are turned back into places of the week before dividing, since a column may start in
// mid-day. With 20 places a day and a first place of 10, rows 9 and 10 are places 19 and 20, hence
// two days. With 0 places a day all rows count as one day, which also avoids dividing by zero.
bool TVokJourneeRessource::MemeJour(uint32_t ligneA, uint32_t ligneB) const
{
    const uint32_t parJour = PlacesParJourGrille();
    const uint32_t premiere = Courante().PremierePlace;
    return parJour == 0 || (premiere + ligneA) / parJour == (premiere + ligneB) / parJour;
}

// Places outside the column are clipped one by one; testing p >= premiere first keeps the unsigned
// subtraction from wrapping. A course reached through several resources still appears once in a
// row.
void TVokJourneeRessource::EntrerDansLignes(uint32_t cours, uint32_t place, uint32_t duree)
{
    const uint32_t premiere = Courante().PremierePlace;
    for (uint32_t p = place; p < place + duree; ++p)
        if (p >= premiere && p - premiere < FLignes.size())
            AjouterDansListeTrieeSansDoublon(cours, FLignes[p - premiere]);
}

// All the rows are searched rather than those of the course's present place, because the course
// may have moved since it was entered.
void TVokJourneeRessource::RetirerDesLignes(uint32_t cours)
{
    for (TListeCardinaux& l : FLignes)
        RetirerDeListeTriee(cours, l);
}

// Decides whether a course appears in the column. A father is refused because its sons are entered
// in its stead. place and duree are written only when the result is true.
bool TVokJourneeRessource::CoursMontrable(const TCours& c, uint32_t cours, uint32_t& place, uint32_t& duree)
{
    if (c.Parente == ParenteCours::Pere)
        return false;
    const uint8_t statut = c.StatutCours;
    const uint8_t periode = c.Periode;
    // A course without weeks of its own is judged on its potential weeks.
    const TypeDomaineHebdomadaire semainesCours = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
    // A son's state is its father's.
    const uint8_t etat = c.Parente == ParenteCours::Fils ? EtatCoursDe(cours) : c.Etat;
    if (etat != EtatCours::Impose && etat != EtatCours::ToujoursPose && etat != EtatCours::Pose)
        return false;
    if ((StatutsMontres() & (1u << statut)) == 0 || !Rencontre(semainesCours, FSemaines))
        return false;
    // When a single half is displayed, courses of that half pass, and so do those marked SemaineAB
    // or SemaineQ.
    if (FDemiSemaine != 2 && periode != FDemiSemaine && periode != PeriodeCours::SemaineAB &&
        periode != PeriodeCours::SemaineQ)
        return false;
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    if (!p.Connu || (p.Fils && p.PereHorsSemaine))
        return false;
    const TDisposition& d = Courante();
    // Only the starting place is tested. A course that starts before the column is left out even
    // if it runs into it, while one that starts inside and runs past the end is clipped by
    // EntrerDansLignes.
    if (p.Place < d.PremierePlace || p.Place >= d.PremierePlace + d.NombreLignes)
        return false;
    const CrochetsBlocsGrille& crochets = CrochetsDesBlocsGrille();
    // The hooks are optional: an unset one filters nothing, so each is tested before it is called.
    if ((FOptions & OptionSansAnnules) != 0 && crochets.CoursAnnuleOuRemplace &&
        crochets.CoursAnnuleOuRemplace(cours, FSemaines))
        return false;
    if (FModeDate == 1) {
        // Weeks count from 1 at the start of the year: 13 days after it gives floor(13 / 7) + 1 =
        // 2, and 14 days gives 3.
        const auto semaine = static_cast<int32_t>(std::floor((FDate - InfosBase().DateDebutAnnee) / 7)) + 1;
        if (!semainesCours.Contient(semaine))
            return false;
        if (crochets.RessourceAbsenteOuRemplacee &&
            crochets.RessourceAbsenteOuRemplacee(FTypeGrille, FRessource, cours, p.Place, p.Duree, semaine))
            return false;
    } else if ((FOptions & OptionSansRemplaces) != 0 && statut == StatutCours::Remplacement &&
               crochets.RemplacementEnEtat1 && crochets.RemplacementEnEtat1(cours, FSemaines)) {
        return false;
    }
    place = p.Place;
    duree = p.Duree;
    return true;
}

void TVokJourneeRessource::AjouterCoursDeRessource(uint8_t genre, uint32_t ressource)
{
    IGrilleJournees* g = GrilleJournees();
    if (g != nullptr && g->EstGrilleComplexe()) {
        AjouterSeancesComplexes(genre, ressource);
        return;
    }
    const uint8_t statuts = StatutsMontres();
    if (statuts == 0)
        return;
    // The courses met are copied where they lie, each read once; the checks below read other records.
    std::vector<std::pair<uint32_t, TCours>> rencontres;
    ParcourirCoursDeRessourceEnPlace(genre, ressource, statuts, FSemaines, {}, [&rencontres](const TCoursEnPlace& v) {
        rencontres.emplace_back(v.Cours, *v.C);
        return 0;
    });
    // The filters run only once the walk is over, since they read course records themselves.
    for (const auto& [cours, copie] : rencontres) {
        uint32_t place = 0, duree = 0;
        if (CoursMontrable(copie, cours, place, duree))
            EntrerDansLignes(cours, place, duree);
    }
}

// Enters the sons of the course being edited that use the resource in the weeks shown.
// CoursMontrable is not consulted here.
void TVokJourneeRessource::AjouterSeancesComplexes(uint8_t genre, uint32_t ressource)
{
    IGrilleJournees* g = GrilleJournees();
    const uint32_t pere = g != nullptr ? g->CoursComplexeEdite() : 0;
    if (pere == 0)
        return;
    const uint32_t placePere = PlaceCours(pere);
    // A father whose place lies outside the week contributes 0, so its sons are laid out from the
    // week's start. Otherwise a father at place 30 puts a son of place 4 at 34.
    const uint32_t base = placePere < PlacesParSemaineGrille() ? placePere : 0;
    const uint32_t premiere = Courante().PremierePlace;
    for (uint32_t fils : ListerCoursFils(pere)) {
        TCours c{};
        if (NombreOccurrencesRessourceDansCours(genre, ressource, fils, true, FSemaines) == 0 || !LireCours(fils, c))
            continue;
        // A session's own place is counted from its father's.
        const uint32_t place = base + c.Place;
        const uint32_t duree = c.Duree;
        const uint8_t periode = c.Periode;
        EntrerDansLignes(fils, place, duree);
        for (uint32_t p = place; p < place + duree; ++p) {
            if (p < premiere || p - premiere >= FLignes.size())
                continue;
            // A son limited to one half marks only that half's occupation, and any other marks
            // both. Where two sons share a row, the later one overwrites the earlier.
            if (periode != PeriodeCours::SemaineB)
                FOccupationA[p - premiere] = fils;
            if (periode != PeriodeCours::SemaineA)
                FOccupationB[p - premiere] = fils;
        }
    }
}

// The grid's cells are indexed by place of the week and the column's by row, hence the offset.
// Places beyond the end of the grid's vectors leave the column's cell as it was.
void TVokJourneeRessource::FusionnerOccupation()
{
    IGrilleJournees* g = GrilleJournees();
    if (g == nullptr)
        return;
    std::vector<uint32_t> a, b;
    g->OccupationAB(FTypeGrille, FRessource, FSemaines, a, b);
    const uint32_t premiere = Courante().PremierePlace;
    for (size_t ligne = 0; ligne < FLignes.size(); ++ligne) {
        const size_t place = premiere + ligne;
        if (place < a.size())
            FOccupationA[ligne] = FusionnerCaseOccupation(FOccupationA[ligne], a[place]);
        if (place < b.size())
            FOccupationB[ligne] = FusionnerCaseOccupation(FOccupationB[ligne], b[place]);
    }
}

// The order matters: the old blocks are hidden, rows and occupation are emptied, the blocks are
// dropped, the rows are refilled, and only then are new blocks built and shown.
void TVokJourneeRessource::Recalculer()
{
    bool faux = false;
    int32_t position = 0;
    ParcourirListeJusqua(FBlocs, MontrerBlocs, &faux, position);
    for (TListeCardinaux& l : FLignes)
        Vider(l);
    std::fill(FOccupationA.begin(), FOccupationA.end(), 0);
    std::fill(FOccupationB.begin(), FOccupationB.end(), 0);
    ViderBlocs(FBlocs, false);

    IGrilleJournees* g = GrilleJournees();
    const TDisposition& d = Courante();
    // An inactive column, one without resource or rows, or one that runs past the end of the week
    // still goes through the steps below, and simply ends up without blocks.
    const bool vide = !FActif || (g != nullptr && g->SansBlocs()) || FRessource == 0 || d.NombreLignes == 0 ||
                      FLignes.empty() || d.PremierePlace + d.NombreLignes > PlacesParSemaineGrille();
    // Imposed occurrences replace the search entirely: neither the filters of CoursMontrable nor
    // the grid's occupation are applied to them.
    if (!vide && OccurrencesImposees) {
        for (const TOccurrence& o : OccurrencesImposees())
            EntrerDansLignes(o.Cours, o.Place, o.Duree);
    } else if (!vide) {
        TCours* c = TableCoursCourante();
        // The guard lives to the end of this branch, so it covers the resource walks as well as
        // FusionnerOccupation; none is made without a current table.
        std::unique_ptr<XiPositionGuard> garde = c != nullptr ? std::make_unique<XiPositionGuard>(c) : nullptr;
        auto visiter = [this](const TVisiteRessource& v) {
            AjouterCoursDeRessource(v.Genre, v.Ressource);
            return false;
        };
        // A pupil's courses are gathered through the classes and parts the pupil belongs to.
        if (FTypeGrille == TypeGrille::Eleve) {
            ParcourirRessourcesDeEleve(FRessource, GenreRessource::Classe, visiter, nullptr);
            ParcourirRessourcesDeEleve(FRessource, GenreRessource::Partie, visiter, nullptr);
        } else {
            const uint8_t genre = TypeGrilleVersGenre(FTypeGrille);
            bool seule = false;
            const CrochetsBlocsGrille& crochets = CrochetsDesBlocsGrille();
            if (FModeDate == 1 && crochets.PartiesDeClassesDepliees && crochets.PartiesDeClassesDepliees()) {
                seule = true;
            } else if (g != nullptr && g->RessourcePropre() && EtatGrilles() != nullptr &&
                       (FTypeGrille == TypeGrille::Classe || FTypeGrille == TypeGrille::Partie)) {
                const TEtatGrilles& etat = *EtatGrilles();
                const bool classe = FTypeGrille == TypeGrille::Classe;
                const uint8_t affichage = AffichageGrilleCourant();
                // In the two displays named here, a class or part stands alone when its link
                // setting is off. In any other display the expression is false and the related
                // resources are included.
                seule = (affichage == AffichageGrille::GrilleEmploiDuTemps &&
                         !(classe ? etat.ClassesLieesGrille : etat.PartiesLieesGrille)) ||
                        (affichage == AffichageGrille::GrilleAbsencesClasse &&
                         !(classe ? etat.ClassesLieesAbsences : etat.PartiesLieesAbsences));
            }
            if (seule) {
                if (RessourceExiste(genre, FRessource))
                    AjouterCoursDeRessource(genre, FRessource);
            } else {
                DrapeauxParcours drapeaux;
                drapeaux.parent = true;
                drapeaux.contenus = true;
                drapeaux.contenants = true;
                ParcourirRessourcesDeGenreAvecEleves(genre, FRessource, visiter, drapeaux, nullptr);
            }
        }
        FusionnerOccupation();
    }
    ConstruireBlocs(0, static_cast<uint32_t>(FLignes.size()), 2);
    MontrerEtRedessiner();
}

void TVokJourneeRessource::MontrerEtRedessiner()
{
    bool vrai = true;
    int32_t position = 0;
    ParcourirListeJusqua(FBlocs, MontrerBlocs, &vrai, position);
    if (IGrilleJournees* g = GrilleJournees())
        g->RedessinerJournee(this);
}

// Builds blocks for the rows from premiere, keeping only courses that fit demi. A block covers a
// chain: rows of one day, each sharing a course with those already taken. If course 7 is on rows 3
// and 4 and course 9 on rows 4 and 5, row 4 links them and one block of duration 3 shows both. An
// empty block stays at the end of the list, ready to receive the next chain.
void TVokJourneeRessource::ConstruireBlocs(uint32_t premiere, uint32_t nombre, uint8_t demi)
{
    IGrilleJournees* g = GrilleJournees();
    // In the grid's mode that makes no new block, nothing is built.
    if (g != nullptr && g->SansNouveauxBlocs())
        return;
    const uint32_t lignes = static_cast<uint32_t>(FLignes.size());
    const uint32_t fin = std::min(premiere + nombre, lignes);
    if (premiere >= fin)
        return;
    const uint8_t affichage = AffichageGrilleCourant();
    const uint8_t genre = affichage == AffichageGrille::GrilleAbsences        ? GenreBloc::AbsencesProfesseurs
                          : affichage == AffichageGrille::GrilleAbsencesClasse ? GenreBloc::AbsencesClasse
                                                                                : GenreBloc::Journee;
    const uint32_t premierePlace = Courante().PremierePlace;
    auto nouveau = [&] { return new TBloc(0, 0, false, genre, this, FGrille.data()); };
    TBloc* bloc = nouveau();
    AjouterBloc(bloc, FBlocs);

    TListeCardinaux chaine{};
    auto collecter = [&](uint32_t ligne) {
        const TListeCardinaux& l = FLignes[ligne];
        for (uint32_t i = 0; i < l.Nombre; ++i)
            if (DemiConvient(PeriodeCoursDe(l.Elements[i]), demi))
                AjouterDansListeTrieeSansDoublon(l.Elements[i], chaine);
    };
    // No test of the half is needed here: chaine holds only courses that passed it, so a match is
    // enough.
    auto tientUnCours = [&](uint32_t ligne) {
        const TListeCardinaux& l = FLignes[ligne];
        uint32_t position = 0;
        for (uint32_t i = 0; i < l.Nombre; ++i)
            if (ChercherDansListeTriee(l.Elements[i], chaine, position))
                return true;
        return false;
    };
    for (uint32_t ligne = premiere; ligne < fin;) {
        Vider(chaine);
        collecter(ligne);
        if (chaine.Nombre == 0) {
            ++ligne;
            continue;
        }
        uint32_t haut = ligne, bas = ligne;
        // The chain may climb above premiere, which matters in a partial rebuild that begins in
        // the middle of a course. Each row taken adds its courses to chaine, so the next test uses
        // the larger set.
        while (haut > 0 && MemeJour(haut - 1, ligne) && tientUnCours(haut - 1))
            collecter(--haut);
        while (bas + 1 < lignes && MemeJour(bas + 1, ligne) && tientUnCours(bas + 1))
            collecter(++bas);
        bloc->Vider();
        bloc->AjouterListeCours(chaine);
        bloc->FixerPlace(haut + premierePlace);
        bloc->FixerDuree(bas - haut + 1);
        bool avecAB = false;
        for (uint32_t i = 0; i < chaine.Nombre && !avecAB; ++i)
            avecAB = PeriodeCoursDe(chaine.Elements[i]) == PeriodeCours::SemaineAB;
        // The split is made only while demi is 2, and the nested calls receive a single half, so
        // they never split again.
        if (demi == 2 && FDemiSemaine == 2 && bloc->Semaine == PeriodeCours::SemaineAB && chaine.Nombre > 1 &&
            !avecAB) {
            // Courses of both halves without a course of every week: one block per half over the same rows;
            // the collecting block waits, empty, at the end for the next chain.
            bloc->Vider();
            // The collecting block leaves the list before the nested calls append theirs, and
            // returns after them. It must be last, because the final step drops the block at the
            // last position.
            FBlocs.Supprimer(FBlocs.Position(bloc));
            ConstruireBlocs(haut, bas - haut + 1, PeriodeCours::SemaineA);
            ConstruireBlocs(haut, bas - haut + 1, PeriodeCours::SemaineB);
            AjouterBloc(bloc, FBlocs);
        } else {
            bloc = nouveau();
            AjouterBloc(bloc, FBlocs);
        }
        // Rows already covered by the chain are skipped, otherwise they would produce the same
        // block again.
        ligne = bas + 1;
    }
    LibererListeCardinaux(chaine);
    // The last block is the empty one.
    LacherBloc(FBlocs.Nombre(), FBlocs, false);
}

void TVokJourneeRessource::PositionnerBlocs()
{
    if (FGrille == nullptr)
        return;
    for (int32_t i = 1; i <= FBlocs.Nombre(); ++i)
        if (TBloc* b = Bloc(i))
            b->Positionner();
}

void TVokJourneeRessource::AjouterCours(uint32_t cours)
{
    MettreAJourCours(cours, true);
}

void TVokJourneeRessource::RetirerCours(uint32_t cours)
{
    MettreAJourCours(cours, false);
}

// Changes the rows only; the blocks are left to MettreAJourCours. The course is removed even when
// it is being added, so a moved course leaves no trace on its former rows.
void TVokJourneeRessource::MettreAJourUnCours(uint32_t cours, bool ajouter)
{
    RetirerDesLignes(cours);
    if (!ajouter)
        return;
    if (OccurrencesImposees) {
        for (const TOccurrence& o : OccurrencesImposees())
            if (o.Cours == cours)
                EntrerDansLignes(o.Cours, o.Place, o.Duree);
        return;
    }
    TCours k{};
    uint32_t place = 0, duree = 0;
    if (LireCours(cours, k) && CoursMontrable(k, cours, place, duree))
        EntrerDansLignes(cours, place, duree);
}

// Updates the column for one course without a full rebuild: find the span it touches, remove the
// blocks there, correct the rows, then rebuild that span. Nothing happens for an inactive column,
// an unreadable course or a status not shown.
void TVokJourneeRessource::MettreAJourCours(uint32_t cours, bool ajouter)
{
    TCours k{};
    if (!FActif || FLignes.empty() || !LireCours(cours, k))
        return;
    const TCours* c = &k;
    if ((StatutsMontres() & (1u << c->StatutCours)) == 0)
        return;
    const TPlaceCours p = PlaceDeCoursDansSemaine(cours);
    IGrilleJournees* g = GrilleJournees();
    const bool complexe = g != nullptr && g->EstGrilleComplexe();
    if (p.Fils && p.PereHorsSemaine && !complexe)
        return;
    // A course taken off may stand in the column's blocks wherever it was: those blocks join the span.
    TListeCardinaux tenant{};
    ListerBlocsDuCours(cours, FBlocs, tenant);
    const bool present = tenant.Nombre > 0;
    const TypeDomaineHebdomadaire semaines = c->DomaineCours.EstVide() ? c->DomainePotentiel : c->DomaineCours;
    const TDisposition& d = Courante();
    const bool dansColonne = Rencontre(semaines, FSemaines) && p.Place >= d.PremierePlace &&
                             p.Place < d.PremierePlace + d.NombreLignes;
    // A course outside the column still matters if one of its blocks is there, since that block
    // has to go.
    if (!dansColonne && !present) {
        LibererListeCardinaux(tenant);
        return;
    }
    TSpanBlocs span{p.Place, p.Duree, p.Periode};
    for (uint32_t i = 0; i < tenant.Nombre; ++i) {
        TBloc* b = Bloc(static_cast<int32_t>(tenant.Elements[i]));
        // The end is computed before the start moves. A span at place 10 for 2 places joined with
        // a block at 8 for 3 ends at max(12, 11) = 12, so it becomes place 8 for 4.
        const uint32_t finSpan = std::max(span.Premiere + span.Nombre, b->Place + b->Duree);
        span.Premiere = std::min(span.Premiere, b->Place);
        span.Nombre = finSpan - span.Premiere;
    }
    // The list holds block positions, which stop being valid once the calls below change FBlocs.
    LibererListeCardinaux(tenant);
    TSpanBlocs extrait;
    ExtraireCoursDesBlocs(cours, FBlocs, extrait);
    const uint32_t finSpan = std::max(span.Premiere + span.Nombre, extrait.Premiere + extrait.Nombre);
    span.Premiere = std::min(span.Premiere, extrait.Premiere);
    span.Nombre = finSpan - span.Premiere;
    // Every block the span meets goes, so that each course of the span is shown by one block only.
    TSpanBlocs union_;
    FusionnerBlocsChevauchants(span.Premiere, span.Nombre, FBlocs, union_);

    // A father is never entered in the rows itself, so the update goes to those of its sons that
    // use the column's resource.
    if (c->Parente == ParenteCours::Pere) {
        for (uint32_t fils : ListerCoursFils(cours)) {
            bool utilise = false;
            if (FTypeGrille == TypeGrille::Eleve) {
                auto chercher = [&](const TVisiteRessource& v) {
                    utilise = NombreOccurrencesRessourceDansCours(v.Genre, v.Ressource, fils, true, FSemaines) > 0;
                    return utilise;
                };
                // The parts are searched only if the walk over the classes returned false.
                ParcourirRessourcesDeEleve(FRessource, GenreRessource::Classe, chercher, nullptr) ||
                    ParcourirRessourcesDeEleve(FRessource, GenreRessource::Partie, chercher, nullptr);
            } else {
                utilise = NombreOccurrencesRessourceDansCours(TypeGrilleVersGenre(FTypeGrille), FRessource, fils,
                                                              true, FSemaines) > 0;
            }
            if (utilise)
                MettreAJourUnCours(fils, ajouter);
        }
    } else {
        MettreAJourUnCours(cours, ajouter);
    }
    const uint32_t premiere = d.PremierePlace;
    // The union is in places and ConstruireBlocs wants rows, so both ends are shifted and held at
    // 0. With a first place of 40, a union at 38 for 6 places gives rows 0 to 4, the end excluded.
    const uint32_t debut = union_.Premiere > premiere ? union_.Premiere - premiere : 0;
    const uint32_t fin = union_.Premiere + union_.Nombre > premiere ? union_.Premiere + union_.Nombre - premiere : 0;
    // New blocks are appended, so those after this count are the ones just built and still to be
    // shown.
    const int32_t avant = FBlocs.Nombre();
    if (fin > debut)
        ConstruireBlocs(debut, fin - debut, 2);
    for (int32_t i = avant + 1; i <= FBlocs.Nombre(); ++i)
        if (TBloc* b = Bloc(i))
            b->Montrer(true);
    if (g != nullptr)
        g->RedessinerJournee(this);
}

// ---- Sort table

namespace {

uint8_t MinusculeWindows1252(uint8_t c)
{
    // In Windows-1252 capitals lie 32 below their small letters. 0xD7 is the multiplication sign
    // inside that range, so it is left alone.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<uint8_t>(c + 32);
    // These accented capitals and the ligature sit outside the regular range, 16 below their small
    // forms; 0x9F, the Y with diaeresis, has its small form at 0xFF.
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<uint8_t>(c + 16);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

// Length-prefixed keys lowered, by character codes, the order inverted.
int32_t ComparerClesDecroissantes(const void* a, const void* b, uint32_t)
{
    const auto* x = static_cast<const uint8_t*>(a);
    const auto* y = static_cast<const uint8_t*>(b);
    // The length byte is capped at 40, the room a 41-byte key has after it, so a larger value
    // cannot lead the loop past the key.
    const uint32_t n = std::min<uint32_t>(x[0], 40), m = std::min<uint32_t>(y[0], 40);
    for (uint32_t i = 1; i <= std::min(n, m); ++i) {
        const uint8_t cx = MinusculeWindows1252(x[i]), cy = MinusculeWindows1252(y[i]);
        if (cx != cy)
            return cx < cy ? 1 : -1;
    }
    // When one key begins the other, the longer comes first: "AB" against "ABC" returns 1.
    return n == m ? 0 : (n < m ? 1 : -1);
}

} // namespace

// Any table already held is destroyed first. The keys are declared by the addresses of fields in
// the record that table points to, so the table must exist before its indexes. The same three keys
// serve two indexes, one ascending and one descending.
void CreerTableTri(TArticleTri*& table)
{
    DetruireTableTri(table);
    XiCreerTable(table, 0, sizeof(TArticleTri), 3);
    XiDefinirIndex(table, IndexTri::Cles, 3, false);
    XiDefinirCle(table, IndexTri::Cles, 1, table->Cle1, sizeof(table->Cle1), ComparerChainesCourtes);
    XiDefinirCle(table, IndexTri::Cles, 2, table->Cle2, sizeof(table->Cle2), ComparerChainesCourtes);
    XiDefinirCle(table, IndexTri::Cles, 3, table->Cle3, sizeof(table->Cle3), ComparerChainesCourtes);
    XiDefinirIndex(table, IndexTri::Objet, 1, true);
    XiDefinirCle(table, IndexTri::Objet, 1, &table->Objet, sizeof(table->Objet), ComparerCardinaux);
    XiDefinirIndex(table, IndexTri::ClesDecroissantes, 3, false);
    XiDefinirCle(table, IndexTri::ClesDecroissantes, 1, table->Cle1, sizeof(table->Cle1), ComparerClesDecroissantes);
    XiDefinirCle(table, IndexTri::ClesDecroissantes, 2, table->Cle2, sizeof(table->Cle2), ComparerClesDecroissantes);
    XiDefinirCle(table, IndexTri::ClesDecroissantes, 3, table->Cle3, sizeof(table->Cle3), ComparerClesDecroissantes);
}

void DetruireTableTri(TArticleTri*& table)
{
    if (table == nullptr)
        return;
    XiDetruireTable(table);
    // Setting the pointer to null lets the function be called again, as CreerTableTri does on
    // entry.
    table = nullptr;
}

// Year, month and day are written in that order with leading zeros, so that comparing characters
// also compares dates: 5 March 2024 gives "20240305".
void CleDate(uint8_t (&cle)[41], double date)
{
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(date, annee, mois, jour);
    char texte[16];
    std::snprintf(texte, sizeof(texte), "%04u%02u%02u", static_cast<unsigned>(annee), static_cast<unsigned>(mois),
                  static_cast<unsigned>(jour));
    CleTexte(texte, cle);
}

// Stores the length in byte 0 and the text after it, the rest being zero, so "Ab" gives 2, 'A',
// 'b'. Conversion comes before the cut at 40, so the cut falls between characters, each being a
// single byte by then.
void CleTexte(std::string_view texte, uint8_t (&cle)[41])
{
    const std::string octets = Utf8VersWindows1252(texte);
    const size_t n = std::min<size_t>(octets.size(), 40);
    std::memset(cle, 0, sizeof(cle));
    cle[0] = static_cast<uint8_t>(n);
    std::memcpy(cle + 1, octets.data(), n);
}

void LibererCurseur() {}

// The image colour depends on the first case that applies: no list being dragged, mouse over the
// list, then the secondary pane. Elsewhere it is red, unless in consultation, where the list's own
// drag colour is used. The background is white in all cases.
void CouleursFantome(const TSituationFantome& situation, TColor& couleurImage, TColor& couleurFond)
{
    // The red component is in the low byte, so 0xFF is pure red and 0x8000 a mid green.
    constexpr TColor Vert = 0x8000, Rouge = 0xFF;
    couleurFond = 0xFFFFFF;
    if (!situation.ListeEnGlisser)
        couleurImage = Vert;
    else if (situation.SourisSurListe)
        couleurImage = situation.CouleurGlisserListe;
    else if (situation.SurVoletSecondaire)
        couleurImage = Vert;
    else
        couleurImage = situation.Consultation ? situation.CouleurGlisserListe : Rouge;
}
