/*
 * Brings course records into a base along two paths: the copy from one open base to another, and
 * the decoding of the courses of an old-format file. The copy translates the references of each
 * course, converts its places and weeks to the destination, adds it and records old number against
 * new; the sons of merged fathers can then be laid out again, teacher by teacher. The old-format
 * path adds the courses while most references are still ranks of the file, and a second step
 * translates them and rebuilds the families. Both paths need the records a course refers to to
 * have their translations before it is handled. The last function hands these routines to the
 * merge and loading hooks.
 */
#include "datafile/CadreTablesOutils.h"
#include "framework/base/Crochets.h"
#include "model/courses/FusionCours.h"
#include "model/courses/CrochetsOperationsCours.h"

#include "datafile/BaseCourante.h"
#include "datafile/AncienFormat.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/EtapesChargement.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Cours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Calendriers.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMultiBases.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

using namespace cadre;

// One shared set of hooks, built at the first call, so it can be filled whatever the order in
// which units are initialised. A hook may be empty, and the copy tests each one before calling it.
CrochetsFusionCours& CrochetsDeLaFusionCours()
{
    static CrochetsFusionCours crochets;
    return crochets;
}

namespace {

// Reaches the course table of a base without making that base current. An index out of range, an
// empty slot or a base that holds no state for this table gives null, which the callers test. The
// pointer is the table's live record: any read on that table changes what it shows.
TCours* CoursDeBase(int32_t base)
{
    if (base < 0 || size_t(base) >= BasesOuvertes().size() || !BasesOuvertes()[size_t(base)])
        return nullptr;
    EtatTable* e = TableCours.etat(BasesOuvertes()[size_t(base)].get());
    return e ? static_cast<TCours*>(e->h) : nullptr;
}

// The first number past the week's places, which marks an unplaced course: with 200 places,
// numbered 0 to 199, it is 200. It depends on the base, so it must be set again and never carried
// from one grid to another.
uint32_t NonPlaceDe(int32_t base) { return uint32_t(std::max(InfosBase(base).NombrePlacesParSemaine, 0)); }
// At least 1, because the result divides place numbers and is the upper end of a clamp whose lower
// end is 1.
uint32_t PlacesParJourDe(int32_t base) { return uint32_t(std::max(InfosBase(base).NombrePlacesParJour, 1)); }

// A count of steps of the source in the destination's, at least one and at most a day.
uint32_t PasDansDestination(uint32_t pas, const TypeTransfertBases& t)
{
    return std::clamp<uint32_t>(ConvertirNombreDePas(pas, t.Source, t.Destination), 1, PlacesParJourDe(t.Destination));
}

bool EstNormal(const TCours& c) { return c.StatutCours == StatutCours::Enseignement; }

// What the copy needs from the merge's options. Without options `o` is null and the three flags
// stay false, so a true `forcer` or `decaler` is enough to know that `o` can be read. With
// options, `verifierCalendriers` is the opposite of `forcer`.
struct Options {
    TOptionsFusion* o = nullptr;
    bool forcer = false;   // a calendar and weeks forced on normal courses
    bool decaler = false;  // the two school years differ: weeks carried by their dates
    bool verifierCalendriers = false;
};

Options LireOptions(const TypeTransfertBases& t)
{
    Options r;
    r.o = OptionsFusion(t);
    if (!r.o)
        return r;
    const uint8_t cas = r.o->CasCalendrier();
    r.forcer = (cas & EtatFusion::CalendriersDestination) != 0;
    r.decaler = (cas & EtatFusion::CalendriersDifferents) != 0;
    r.verifierCalendriers = !r.forcer;
    return r;
}

void CompterRefus(const TypeTransfertBases& t)
{
    if (TOptionsFusion* o = OptionsFusion(t))
        ++o->CoursNonImportes;
}

// The largest course identifier of the destination before the merge, taken once for the walk.
std::optional<uint32_t> FPlusGrandIdentifiant;

// Scans the whole course table with the destination made current. An empty table gives 0, and the
// source's identifiers then keep their values.
uint32_t PlusGrandIdentifiant(const TypeTransfertBases& t)
{
    uint32_t plusGrand = 0;
    BaseCouranteGuard destination(t.Destination);
    Parcourir(TableCours, 0, [&] {
        plusGrand = std::max(plusGrand, uint32_t(TableCoursCourante()->IdentifiantCours));
        return false;
    });
    return plusGrand;
}

} // namespace

// ---- Calendars ------------------------------------------------------------------------------------

bool CalendrierRessourcesDifferentDe(TypeTransfertBases& t, uint32_t calendrier)
{
    // Works in two passes because one base is current at a time: the groups, classes and parts are
    // gathered with the source current, then translated and compared with the destination current.
    // A resource without a translation is passed over, so a course none of whose resources
    // translates is never found different.
    TCours* s = CoursDeBase(t.Source);
    if (!s || XiNumeroCourant(s) == 0 ||
        (s->StatutCours != StatutCours::Enseignement && s->StatutCours != StatutCours::Remplacement))
        return false;
    const uint32_t cours = XiNumeroCourant(s);
    struct Ressource {
        uint8_t genre;
        uint32_t numero;
    };
    std::vector<Ressource> ressources;
    {
        XiPositionGuard garde(s);
        BaseCouranteGuard source(t.Source);
        // Counts on the resource kinds being numbered in sequence from the group to the part; a
        // kind inserted between them would be compared too.
        for (uint8_t genre = GenreRessource::Groupe; genre <= GenreRessource::Partie; ++genre)
            ParcourirRessourcesDeGenreDuCours(
                cours, genre,
                [&](const TVisiteRessource& v) {
                    ressources.push_back({v.Genre, v.Ressource});
                    return 0;
                },
                TypeDomaineHebdomadaire::Toutes(), false, false, nullptr);
    }
    BaseCouranteGuard destination(t.Destination);
    for (const Ressource& r : ressources) {
        uint32_t numero = r.numero;
        const cadre::Table* table = DescriptionDeGenreRessource(r.genre);
        if (!table || !TraduireReference(numero, *table))
            continue;
        // The group's, class's or part's calendar in the destination, current there.
        if (CalendrierRessource(r.genre, numero) != calendrier) {
            // The first mismatch settles the answer, so a course is counted once however many of
            // its resources differ. As the call counts, it must not be made twice for the same
            // course; the two calls in the copy exclude each other, one needing `forcer` and the
            // other its opposite.
            CompterRefus(t);
            return true;
        }
    }
    return false;
}

bool CalendrierRessourcesDifferent(TypeTransfertBases& t)
{
    TCours* s = CoursDeBase(t.Source);
    if (!s || XiNumeroCourant(s) == 0)
        return false;
    // A calendar that does not translate is compared as 0 here, where the copy would leave the
    // course out.
    uint32_t calendrier = s->Calendrier;
    if (!TraduireOptionnelle(calendrier, "CALENDRIER"))
        calendrier = 0;
    return CalendrierRessourcesDifferentDe(t, calendrier);
}

// ---- Copy -------------------------------------------------------------------------------------------

int32_t CopierCoursCourantDepuisBase(TypeTransfertBases& t)
{
    // The answer is 0 whatever happens: a course left out is known by its having no translation.
    // All the refusals are decided on the local copy `c`, before the destination's record is
    // touched, so an early return leaves nothing half written there. The source's record is not
    // modified either.
    TCours* s = CoursDeBase(t.Source);
    TCours* d = CoursDeBase(t.Destination);
    if (!s || !d || XiNumeroCourant(s) == 0)
        return 0;
    const uint32_t numeroSource = XiNumeroCourant(s);
    const Options options = LireOptions(t);
    TCours c = *s;
    // A range test on the status numbers: any status placed between Remplacement and Permanence
    // counts as an arrangement. Arrangements are copied only when the options exist and ask for
    // the absences.
    const bool arrangement = c.StatutCours >= StatutCours::Remplacement && c.StatutCours <= StatutCours::Permanence;
    const bool conseil = c.StatutCours == StatutCours::ConseilDeClasse;
    const bool fils = c.Parente == ParenteCours::Fils;
    if (arrangement && !(options.o && options.o->AvecAbsences))
        return 0;

    // The span of a son's father, in the destination's steps.
    uint32_t etenduePere = 0;
    // A son's place is counted from the start of its father, so its limit is the father's length
    // and not the day's. The father is read through the source's own cursor, which the guard puts
    // back on the son. When the father cannot be read, the son's own length serves as the span.
    if (fils && EstNormal(c)) {
        uint32_t dureePere = c.Duree;
        {
            XiPositionGuard garde(s);
            if (c.CoursPere != 0 && XiLireArticle(s, c.CoursPere))
                dureePere = s->Duree;
        }
        etenduePere = PasDansDestination(dureePere, t);
    }

    // References into the destination; one that does not translate leaves the course out.
    uint32_t libelle = c.LibelleCours, matiere = c.Matiere, deposePar = c.CoursDeposePar, discipline = c.Discipline,
             site = c.Site, ponderation = c.Ponderation, alternance = c.Alternance, modalite = c.Modalite,
             calendrier = c.Calendrier, president = c.PresidentConseil;
    // The forced weeks will narrow the course's potential weeks, so its alternation is worked out
    // again after the addition. One that does not translate is then no reason to refuse the
    // course.
    const bool alternanceRecalculee =
        options.forcer && EstNormal(c) && options.o->Semaines != TypeDomaineHebdomadaire::Toutes();
    // Each call rewrites a local variable, not the record, and the chain stops at the first
    // failure. When the alternation is to be recomputed its translation is skipped here, so the
    // variable still holds the source's number for the attempt made below.
    if (!TraduireOptionnelle(libelle, "LIBELLECOURS") || !TraduireOptionnelle(matiere, "MATIERE") || !TraduireOptionnelle(discipline, "DISCIPLINE") ||
        !TraduireOptionnelle(site, "SITE") || !TraduireOptionnelle(ponderation, "PONDERATION") ||
        (!alternanceRecalculee && !TraduireOptionnelle(alternance, "ALTERNANCE")) || !TraduireOptionnelle(modalite, "MODALITE") ||
        !TraduireOptionnelle(calendrier, "CALENDRIER") || !TraduireOptionnelle(president, "PRESIDENTCONSEIL"))
        return 0;
    // This refers to another course, which may come later in the walk and have no translation yet.
    // A failure therefore drops the reference and keeps the course.
    if (!TraduireOptionnelle(deposePar, TableCours.nom))
        deposePar = 0;
    // Recomputed once added; until then the destination's default, never a record of the source.
    if (alternanceRecalculee && !TraduireOptionnelle(alternance, "ALTERNANCE")) {
        BaseCouranteGuard destination(t.Destination);
        alternance = AlternanceDIdent(IdentAlternanceParDefaut());
    }

    // These refusals belong to this one phase. With a forced calendar, teaching and replacement
    // courses are compared with the calendar of the options; otherwise teaching courses alone are
    // compared with their own translated calendar, and only if the destination has several
    // calendars.
    if (t.PhaseDemandee == GenreFusion && options.o) {
        const bool normalOuRemplacement =
            c.StatutCours == StatutCours::Enseignement || c.StatutCours == StatutCours::Remplacement;
        if (options.forcer && normalOuRemplacement && CalendrierRessourcesDifferentDe(t, options.o->Calendrier))
            return 0;
        if (options.verifierCalendriers && EstNormal(c)) {
            int32_t calendriers = 0;
            {
                BaseCouranteGuard destination(t.Destination);
                calendriers = NombreDeCalendriers();
            }
            if (calendriers > 1 && CalendrierRessourcesDifferentDe(t, calendrier))
                return 0;
        }
        if (conseil) {
            // A council is kept when its session is among those chosen. The sorted search comes
            // first, and the plain one then finds a session in a list that is not in order. The
            // session is looked up with the source current, as the number given is the source's.
            // Without the hook no council is refused here.
            const auto& session = CrochetsDeLaFusionCours().SessionDuConseil;
            uint32_t position = 0;
            if (session) {
                BaseCouranteGuard source(t.Source);
                XiPositionGuard garde(s);
                if (!ChercherDansListeTriee(session(numeroSource), options.o->SessionsConseils, position) &&
                    !ChercherDansListe(session(numeroSource), options.o->SessionsConseils, position))
                    return 0;
            }
        }
    }

    c.LibelleCours = libelle;
    c.Matiere = matiere;
    c.CoursDeposePar = deposePar;
    c.Discipline = discipline;
    c.Site = site;
    c.Ponderation = ponderation;
    c.Alternance = alternance;
    c.Modalite = modalite;
    c.Calendrier = calendrier;
    c.PresidentConseil = president;

    // Adding the destination's largest identifier keeps the copies clear of the existing courses
    // while those that shared an identifier still share one: with 500 as the largest, two source
    // courses of identifier 3 both become 503. This needs the same maximum for the whole walk,
    // since each addition can raise the table's largest; it is computed on the spot when the
    // function is called outside the walk.
    c.IdentifiantCours = c.IdentifiantCours + (FPlusGrandIdentifiant ? *FPlusGrandIdentifiant : PlusGrandIdentifiant(t));

    // Places in the destination's grid.
    const uint32_t nonPlace = NonPlaceDe(t.Destination);
    const uint32_t parJour = PlacesParJourDe(t.Destination);
    if (c.StatutCours == StatutCours::Enseignement || c.StatutCours == StatutCours::Remplacement) {
        // The placed weeks become those of the best place and the course is left with none, so it
        // arrives unplaced but remembers where it was. If the two school years differ and the
        // weeks cannot be converted, no week is remembered.
        TypeDomaineHebdomadaire placees = c.DomaineCours;
        if (options.decaler && !ConvertirSemainesFusion(placees, t))
            placees = {};
        c.DomaineMeilleurePlace = placees;
        c.DomaineCours = {};
        // Must come before the state is changed below: the merge's reading of a course uses this
        // value to tell that the place had been imposed.
        c.AncienEtat = c.Etat;
        c.Duree = PasDansDestination(c.Duree, t);
        if (fils) {
            c.Etat = EtatCours::NonPlace;
            // Converted as a number of steps and not as a place of the week, since it is an offset
            // in the father. For teaching courses, a son that starts at or past the father's end
            // is left out and one that runs over it is shortened: with a span of 4, a son at 3
            // lasting 2 keeps 1 step. The 64-bit sum cannot wrap around on a large place.
            const uint32_t place = ConvertirNombreDePas(c.Place, t.Source, t.Destination);
            if (EstNormal(c) && place >= etenduePere)
                return 0;
            c.Place = place;
            if (EstNormal(c) && uint64_t(place) + c.Duree > etenduePere)
                c.Duree = etenduePere - place;
        } else if (CoursEstPlace(c)) {
            const int32_t decalage = options.o ? options.o->Decalage : 0;
            const uint32_t place = ConvertirPlace(c.Place, t.Source, t.Destination, decalage);
            c.AnciennePlace = place;
            c.MeilleurePlace = place;
            // The converted place must lie in the week and the course must end within its day.
            // With 10 places a day, a course at 28 that lasts 2 fits, as 8 + 2 is 10; lasting 3 it
            // does not, and it becomes a failure without a best place. `AnciennePlace` keeps the
            // converted place in both cases.
            if (place < nonPlace && place % parJour + uint64_t(c.Duree) <= parJour) {
                c.Etat = EtatCours::NonPlace; // placed again at its best place
            } else {
                c.Etat = EtatCours::EnEchec;
                c.AncienEtat = EtatCours::EnEchec;
                c.MeilleurePlace = nonPlace;
            }
            c.Place = nonPlace;
        } else {
            // The source's marker for unplaced could be a real place in the destination's larger
            // grid, so both fields take the destination's marker.
            c.Place = nonPlace;
            c.MeilleurePlace = nonPlace;
        }
    } else if (conseil && CoursEstPlace(c)) {
        const auto& convertir = CrochetsDeLaFusionCours().ConvertirPlaceConseil;
        // A placed council follows its session, so the hook gives its place. Without the hook the
        // answer is the same as for a session that has no place, and the council becomes a
        // failure.
        const uint32_t place = convertir ? convertir(t, numeroSource, c.Place) : AucunePlaceSession;
        if (place == AucunePlaceSession) {
            // The destination's own value for unplaced, not the session's marker.
            c.Place = nonPlace;
            c.Etat = EtatCours::EnEchec;
        } else {
            c.Place = place;
        }
    }

    c.EstExtrait = conseil ? 0 : 1;
    // The potential weeks are narrowed and not replaced: a course gains no week it could not use
    // before. Councils and arrangements keep their own weeks and their translated calendar.
    if (options.forcer && EstNormal(c)) {
        c.DomainePotentiel = c.DomainePotentiel & options.o->Semaines;
        c.Calendrier = options.o->Calendrier;
    }
    // An arrangement is tied to its dates. When none of its weeks is found in the destination's
    // school year there is nothing left to keep, and it is left out.
    if (arrangement && options.decaler) {
        TypeDomaineHebdomadaire potentiel = c.DomainePotentiel;
        if (!ConvertirSemainesFusion(potentiel, t) || potentiel.EstVide())
            return 0;
        c.DomainePotentiel = potentiel;
    }

    // From here on the destination is current, as the addition and the alternation's computation
    // work on the current base. The guard then returns the destination's table to the record it
    // was on.
    BaseCouranteGuard destination(t.Destination);
    XiPositionGuard garde(d);
    *d = c;
    // These two values belong to the source's record; they are cleared so that this one goes in as
    // a new record.
    d->Position = 0;
    d->Ident = 0;
    // A son points to its father once it is copied; the father-and-son ties' merge sets it in any case.
    uint32_t pere = c.CoursPere;
    d->CoursPere = fils && TraduireOptionnelle(pere, TableCours.nom) ? pere : 0;
    if (!AjouterCoursCourant())
        return 0;
    const uint32_t nouveau = XiNumeroCourant(d);
    // A course that is not a son is its own father, the same convention as in the old-format
    // correction below. Its number exists only after the addition, hence the second write.
    if (!fils) {
        d->CoursPere = nouveau;
        XiModifier(d);
    }
    if (alternanceRecalculee)
        RecalculerAlternanceCours();
    // Recorded only once the addition has succeeded, so a number that translates stands for a
    // course really present in the destination. The translation of a son's father above relies on
    // this.
    AjouterTranslation(ContexteTable(TableCours.nom), numeroSource, nouveau);
    if (TDonneesFusion* donnees = DonneesFusion(t)) {
        AjouterDansListeTrieeSansDoublon(nouveau, donnees->CoursARafraichir);
        if (d->Parente == ParenteCours::Pere)
            AjouterDansListeTrieeSansDoublon(nouveau, donnees->CoursComplexes);
    }
    return 0;
}

// Copies the courses in the order of index 0. The numbers are listed beforehand, so the loop does
// not depend on a cursor that the copy moves. A record that cannot be read is passed over, and the
// answer stays true even when a base has no course table or courses are refused.
bool CopierCoursDepuisBase(TNetXi&, TNetXi&, TypeTransfertBases& t)
{
    TCours* s = CoursDeBase(t.Source);
    if (!s || !CoursDeBase(t.Destination))
        return true;
    XiPositionGuard garde(s);
    // Holds the shift for the time of the walk and drops it on every way out, exceptions included.
    // A value left behind would be applied to the next copy, whose destination may have another
    // maximum.
    struct Marque {
        explicit Marque(uint32_t v) { FPlusGrandIdentifiant = v; }
        ~Marque() { FPlusGrandIdentifiant.reset(); }
    } marque(PlusGrandIdentifiant(t));
    const std::vector<uint32_t> numeros = NumerosDansIndex(s, 0);
    for (uint32_t n : numeros)
        if (XiLireArticle(s, n))
            CopierCoursCourantDepuisBase(t);
    return true;
}

// ---- Sons after a merge -------------------------------------------------------------------------------

void SeparerFilsApresFusion(const TListeCardinaux& peres)
{
    // Spreads the sons of each father so that a teacher has no two of them at the same place of
    // the same week. The first son met keeps its place, a later one is cut to its first free
    // stretch, and one that finds no free place is deleted. Each teacher is handled apart with
    // fresh rows, so a son with two teachers can be shortened once for each.
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    std::vector<uint32_t> sansPlace;
    for (uint32_t i = 0; i < peres.Nombre; ++i) {
        const uint32_t pere = peres.Elements[i];
        if (!XiLireArticle(c, pere) || c->Parente != ParenteCours::Pere)
            continue;
        // The span and weeks are kept aside because the walks below move the table's current
        // record away from the father.
        const uint32_t etendue = c->Duree;
        const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
        std::vector<uint32_t> professeurs;
        ParcourirRessourcesDeGenreDuCours(
            pere, GenreRessource::Professeur,
            [&](const TVisiteRessource& v) {
                if (std::find(professeurs.begin(), professeurs.end(), v.Ressource) == professeurs.end())
                    professeurs.push_back(v.Ressource);
                return 0;
            },
            potentiel, false, false, nullptr);
        for (uint32_t professeur : professeurs) {
            // Week A row and week B row, one cell per place of the father.
            std::vector<uint8_t> lignes[2] = {std::vector<uint8_t>(etendue, 0), std::vector<uint8_t>(etendue, 0)};
            // The walk below is given no father number and starts from the current record, which
            // the walk for the previous teacher may have moved. The father is therefore read again
            // for each teacher.
            if (!XiLireArticle(c, pere))
                break;
            ParcourirCoursDeRessourcePourCoursPere(
                GenreRessource::Professeur, professeur,
                [&] {
                    TCours* f = TableCoursCourante();
                    const uint32_t fils = XiNumeroCourant(f);
                    // A son already condemned for another teacher takes no cell here, so it does
                    // not push aside a son that stays.
                    if (std::find(sansPlace.begin(), sansPlace.end(), fils) != sansPlace.end())
                        return 0;
                    const uint8_t periode = f->Periode;
                    // Week kinds 2 and 3 take both rows.
                    const bool a = periode != PeriodeCours::SemaineB, b = periode != PeriodeCours::SemaineA;
                    auto libre = [&](uint32_t p) { return (!a || lignes[0][p] == 0) && (!b || lignes[1][p] == 0); };
                    const uint32_t debut = f->Place;
                    // Cutting the end at the father's span keeps the indexes inside the rows; a
                    // son that starts past the span has no cell to try and is condemned. With a
                    // span of 6, a week A son at 0 lasting 4 fills cells 0 to 3. Another week A
                    // son at 2 lasting 4 then moves to 4 and lasts 2, while a week B son at 2
                    // keeps its four places.
                    const uint64_t fin = std::min<uint64_t>(uint64_t(debut) + f->Duree, etendue);
                    uint32_t p = debut;
                    while (p < fin && !libre(p))
                        ++p;
                    if (p >= fin) {
                        sansPlace.push_back(fils);
                        return 0;
                    }
                    uint32_t q = p;
                    // Takes a single unbroken stretch: free cells beyond the next occupied one are
                    // not used, so the son can end up shorter than the room left. Any value but 0
                    // marks a cell as taken.
                    while (q < fin && libre(q)) {
                        if (a)
                            lignes[0][q] = 2;
                        if (b)
                            lignes[1][q] = 2;
                        ++q;
                    }
                    if (f->Place != p || f->Duree != q - p) {
                        f->Place = p;
                        f->Duree = q - p;
                        XiModifier(f);
                    }
                    return 0;
                },
                potentiel);
        }
    }
    // Deleted after all the walks, because removing a son inside one would change the relations
    // being walked. Until then the list also serves to skip the condemned sons.
    for (uint32_t fils : sansPlace)
        SupprimerCours(fils);
}

void AjouterCompteurCours(int32_t source, int32_t destination)
{
    AjouterCompteurIdentifiantsCours(source, destination);
}

// ---- Old-format bases ---------------------------------------------------------------------------------

namespace {

// The course records of bases before 9, in three sizes (offsets of the fields each version holds):
// 168 up to 7, 172 from 7 (EnGroupe and the label added), 192 from 8 (the previous week kind, the
// best place's value and the volatile sons added).
namespace Avant9 {
// Matiere and PresidentConseil share offset 60, and the record's status says which of them is
// there. An offset inside the record does not prove that the field was in use: EnGroupe lies
// within the 168 bytes of the oldest records, yet it is read only from version 7.
constexpr uint32_t StatutCours = 0, ChoixSemaine = 1, Etat = 2, Periode = 3, ValeurTri1 = 4, ValeurTri2 = 8,
                   CoursDeposePar = 12, NonUrgence = 16, MeilleurePlace = 20, Place = 24, AnciennePlace = 28,
                   NbPlacesPossibles = 32, Duree = 36, EstAlterne = 40, Parente = 41, ModaliteDElection = 42,
                   AvecInterClasse = 43, InfosCours = 44, RaisonEchec = 46, ModeRepartition = 47, CoursPere = 48,
                   DerniereModif = 52, Matiere = 60, PresidentConseil = 60, Discipline = 64, Site = 68,
                   Ponderation = 72, Alternance = 76, Modalite = 80, EnGroupe = 84, AnciennePeriode = 85,
                   LibelleCours = 168, ValeurMeilleurePlace = 172, CoursFilsVolatiles = 176;
} // namespace Avant9

// The in-memory record of 9.x from StatutCours to Fractionnable, aligned as it was kept, then the
// references of a normal course or the president of a council course: 152 bytes.
namespace Version9 {
// Here the subject and the council's president share offset 116. These offsets describe the file,
// so they stay as they are when the fields of TCours change.
constexpr uint32_t StatutCours = 0, DansDomaine = 1, ChoixSemaine = 2, DomaineCours = 3, DomainePotentiel = 10,
                   DomaineMeilleurePlace = 17, ValeurTri1 = 24, ValeurTri2 = 28, CoursDeposePar = 32,
                   NonUrgence = 36, MeilleurePlace = 40, Place = 44, AnciennePlace = 48, NbPlacesPossibles = 52,
                   Duree = 56, LibelleCours = 60, EnGroupe = 64, EstAlterne = 65, EstExtrait = 66, Etat = 67,
                   AncienEtat = 68, Familles = 69, MeilleureSemaine = 70, Periode = 71, AnciennePeriode = 72,
                   ValeurMeilleurePlace = 76, RaisonEchec = 80, ServiceEVS = 84, ModeRepartition = 88, Parente = 89,
                   CoursPere = 92, IdentifiantCours = 96, ModaliteDElection = 100, AvecInterClasse = 101,
                   InfosCours = 102, DerniereModif = 104, Fractionnable = 112, Matiere = 116, PresidentConseil = 116,
                   Discipline = 120, Site = 124, Ponderation = 128, Alternance = 132, Modalite = 136,
                   Calendrier = 140, CoursFilsVolatiles = 144;
} // namespace Version9

constexpr uint32_t IdentifiantCoursMax901 = 10000000;

// The courses of the base being read whose references are still ranks of the old file.
std::vector<uint32_t>& CoursAReferencesAnciennes()
{
    // Links two steps: the reading fills it with the numbers of the courses it adds, and the
    // correction takes its content and leaves it empty.
    static std::vector<uint32_t> cours;
    return cours;
}

uint32_t U32(const uint8_t* f, uint32_t o) { return octets::GetU32(f + o); }
// Copied through memory because the value may be at an offset that is no multiple of 8, such as 52
// before version 9, where reading it directly as a double would not be valid.
double Reel(const uint8_t* f, uint32_t o)
{
    double v;
    std::memcpy(&v, f + o, sizeof v);
    return v;
}
TypeDomaineHebdomadaire Semaines(const uint8_t* f, uint32_t o)
{
    TypeDomaineHebdomadaire d;
    std::memcpy(d.Octets, f + o, sizeof d.Octets);
    // The mask drops the stored bits that are not weeks, which could otherwise make an empty
    // domain look occupied.
    return d & TypeDomaineHebdomadaire::Toutes();
}

// Reads what the file's version holds and leaves the other fields at the defaults set by
// `InitialiserCours`. The references stay ranks of the old file. These records carry no week
// domains; `PreparerCoursAncien` builds them from the week kind.
void DecoderAvant9(const uint8_t* f, const TypeVersion& v, TCours& c)
{
    namespace O = Avant9;
    const bool avant609 = VersionAnterieureA(v, 6, 0, 9, 0, 3);
    const bool avant61 = VersionAnterieureA(v, 6, 1, 0, 0, 2);
    const bool avant7 = VersionAnterieureA(v, 7, 0, 0, 0, 1);
    const bool avant8 = VersionAnterieureA(v, 8, 0, 0, 0, 1);
    c.StatutCours = f[O::StatutCours];
    c.ChoixSemaine = f[O::ChoixSemaine];
    c.Etat = f[O::Etat];
    // Before 6.1 the state had no "always placed": a stored 2 or 3 is a 3 or a 4.
    if (avant61 && c.Etat >= EtatCours::ToujoursPose)
        c.Etat = uint8_t(c.Etat + 1);
    c.Periode = f[O::Periode];
    c.ValeurTri1 = int32_t(U32(f, O::ValeurTri1));
    c.ValeurTri2 = int32_t(U32(f, O::ValeurTri2));
    c.CoursDeposePar = U32(f, O::CoursDeposePar);
    c.NonUrgence = int32_t(U32(f, O::NonUrgence));
    c.MeilleurePlace = U32(f, O::MeilleurePlace);
    c.Place = U32(f, O::Place);
    c.AnciennePlace = U32(f, O::AnciennePlace);
    c.NbPlacesPossibles = U32(f, O::NbPlacesPossibles);
    c.Duree = U32(f, O::Duree);
    c.EstAlterne = f[O::EstAlterne];
    c.CoursPere = U32(f, O::CoursPere);
    if (avant61) {
        // Before 6.1 this byte says no more than whether the course is a father. A son is known by
        // its reference to a father, so `CoursPere` has to be read first.
        c.Parente = f[O::Parente] != 0 ? ParenteCours::Pere : c.CoursPere != 0 ? ParenteCours::Fils : ParenteCours::Simple;
    } else {
        c.Parente = f[O::Parente];
        c.ModaliteDElection = f[O::ModaliteDElection];
        c.AvecInterClasse = f[O::AvecInterClasse];
    }
    if (!avant609)
        c.InfosCours = octets::GetU16(f + O::InfosCours);
    c.RaisonEchec = f[O::RaisonEchec];
    c.ModeRepartition = f[O::ModeRepartition];
    c.DerniereModif = Reel(f, O::DerniereModif);
    // The two meanings of the shared offset must not be mixed: a president's rank read as a
    // subject would later be looked up in the wrong table.
    if (c.StatutCours == StatutCours::ConseilDeClasse) {
        c.PresidentConseil = avant61 ? 0 : U32(f, O::PresidentConseil);
    } else {
        c.Matiere = U32(f, O::Matiere);
        c.Discipline = U32(f, O::Discipline);
        c.Site = U32(f, O::Site);
        c.Ponderation = U32(f, O::Ponderation);
        c.Alternance = U32(f, O::Alternance);
        c.Modalite = U32(f, O::Modalite);
        c.Calendrier = 0;
    }
    // Without a stored label, the first label of the old file.
    c.LibelleCours = 1;
    if (!avant7) {
        c.EnGroupe = f[O::EnGroupe];
        c.LibelleCours = U32(f, O::LibelleCours);
    }
    if (!avant8) {
        c.AnciennePeriode = f[O::AnciennePeriode];
        c.ValeurMeilleurePlace = int32_t(U32(f, O::ValeurMeilleurePlace));
        c.CoursFilsVolatiles = f[O::CoursFilsVolatiles];
    }
}

// A single layout serves all of 9.x, so no version test is needed. The references are still ranks,
// as before 9, but the identifier and the three week domains are now stored and are taken from the
// record.
void DecoderVersion9(const uint8_t* f, TCours& c)
{
    namespace O = Version9;
    c.StatutCours = f[O::StatutCours];
    c.DansDomaine = f[O::DansDomaine];
    c.ChoixSemaine = f[O::ChoixSemaine];
    c.DomaineCours = Semaines(f, O::DomaineCours);
    c.DomainePotentiel = Semaines(f, O::DomainePotentiel);
    c.DomaineMeilleurePlace = Semaines(f, O::DomaineMeilleurePlace);
    c.ValeurTri1 = int32_t(U32(f, O::ValeurTri1));
    c.ValeurTri2 = int32_t(U32(f, O::ValeurTri2));
    c.CoursDeposePar = U32(f, O::CoursDeposePar);
    c.NonUrgence = int32_t(U32(f, O::NonUrgence));
    c.MeilleurePlace = U32(f, O::MeilleurePlace);
    c.Place = U32(f, O::Place);
    c.AnciennePlace = U32(f, O::AnciennePlace);
    c.NbPlacesPossibles = U32(f, O::NbPlacesPossibles);
    c.Duree = U32(f, O::Duree);
    c.LibelleCours = U32(f, O::LibelleCours);
    c.EnGroupe = f[O::EnGroupe];
    c.EstAlterne = f[O::EstAlterne];
    c.EstExtrait = f[O::EstExtrait];
    c.Etat = f[O::Etat];
    c.AncienEtat = f[O::AncienEtat];
    c.Familles = f[O::Familles];
    c.MeilleureSemaine = f[O::MeilleureSemaine];
    c.Periode = f[O::Periode];
    c.AnciennePeriode = f[O::AnciennePeriode];
    c.ValeurMeilleurePlace = int32_t(U32(f, O::ValeurMeilleurePlace));
    c.RaisonEchec = f[O::RaisonEchec];
    c.ServiceEVS = U32(f, O::ServiceEVS);
    c.ModeRepartition = f[O::ModeRepartition];
    c.Parente = f[O::Parente];
    c.CoursPere = U32(f, O::CoursPere);
    c.IdentifiantCours = U32(f, O::IdentifiantCours);
    c.ModaliteDElection = f[O::ModaliteDElection];
    c.AvecInterClasse = f[O::AvecInterClasse];
    c.InfosCours = octets::GetU16(f + O::InfosCours);
    c.DerniereModif = Reel(f, O::DerniereModif);
    c.Fractionnable = f[O::Fractionnable];
    if (c.StatutCours == StatutCours::ConseilDeClasse) {
        c.PresidentConseil = U32(f, O::PresidentConseil);
    } else {
        c.Matiere = U32(f, O::Matiere);
        c.Discipline = U32(f, O::Discipline);
        c.Site = U32(f, O::Site);
        c.Ponderation = U32(f, O::Ponderation);
        c.Alternance = U32(f, O::Alternance);
        c.Modalite = U32(f, O::Modalite);
        c.Calendrier = U32(f, O::Calendrier);
        c.CoursFilsVolatiles = f[O::CoursFilsVolatiles];
    }
}

// Any kind other than A or B gives all the weeks, the undecided one included. The caller asks this
// for placed courses and gives the others no week.
TypeDomaineHebdomadaire SemainesDeLaPeriode(uint8_t periode)
{
    const TypeInfosBase& i = InfosBase();
    if (periode == PeriodeCours::SemaineA)
        return i.SemainesQ1;
    if (periode == PeriodeCours::SemaineB)
        return i.SemainesQ2;
    return TypeDomaineHebdomadaire::Toutes();
}

// What a course of a base before 10 is given before it is added; false leaves it out.
bool PreparerCoursAncien(TCours& c, const TypeVersion& v)
{
    const uint32_t nonPlace = NONPLACE();
    const bool normal = EstNormal(c);
    const bool fils = c.Parente == ParenteCours::Fils;
    // Before 9 a place, a state and a week kind say everything, and the steps settle them in
    // order. A teaching course of week A marked as placed but without a place becomes of undecided
    // week, then not placed. The place is limited first and the state is tested last, so that each
    // test sees the final value of the one before.
    if (VersionAnterieureA(v, 9, 0, 0, 0, 1)) {
        if (normal) {
            c.Place = std::min(uint32_t(c.Place), nonPlace);
            if (fils) {
                c.EstExtrait = 0;
                if (c.Periode == PeriodeCours::SemaineQ)
                    c.Periode = PeriodeCours::SemaineA;
            }
            if (c.Periode != PeriodeCours::SemaineAB && c.Place == nonPlace)
                c.Periode = PeriodeCours::SemaineQ;
            if (c.Periode == PeriodeCours::SemaineQ)
                c.Place = nonPlace;
            if (c.Place == nonPlace && CoursEstPlace(c))
                c.Etat = EtatCours::NonPlace;
        } else if (c.Duree == 0) {
            // A course of another status with no length gets one step and loses its placed state,
            // so that it never occupies zero places.
            c.Duree = 1;
            c.Etat = EtatCours::NonPlace;
            c.CoursDeposePar = 0;
        }
        c.DansDomaine = 1;
        c.DomainePotentiel = TypeDomaineHebdomadaire::Toutes();
        c.DomaineMeilleurePlace = TypeDomaineHebdomadaire::Toutes();
        c.ChoixSemaine = 3;
        c.Fractionnable = 0;
        // Derived after the state has been settled above; computed earlier, it would give weeks to
        // a course just found to be unplaced.
        c.DomaineCours = CoursEstPlace(c) ? SemainesDeLaPeriode(c.Periode) : TypeDomaineHebdomadaire{};
    } else {
        // Held Shift at the conversion: the placed weeks of unplaced courses go.
        if (ControlesSuspendus && !CoursEstPlace(c)) {
            c.DomaineCours = {};
            if (!fils && (c.Periode == PeriodeCours::SemaineA || c.Periode == PeriodeCours::SemaineB))
                c.Periode = PeriodeCours::SemaineQ;
        }
    }
    if (normal) {
        // A teaching course cannot do without its subject, so one that does not translate leaves
        // the course out. The subject is translated here and not in the correction step, which
        // must leave it alone: translating it again would take a new number for an old rank.
        uint32_t matiere = c.Matiere;
        if (!TraduireReference(matiere, "MATIERE"))
            return false;
        c.Matiere = matiere;
        c.Place = std::min(uint32_t(c.Place), nonPlace);
        // An unplaced course must not keep a place of the week, nor weeks or a fixed half of the
        // fortnight. Sons are excepted, since their place is an offset in the father and means
        // something even when the father is not placed.
        if (!CoursEstPlace(c) && !fils && c.Place < nonPlace) {
            c.Place = nonPlace;
            c.DomaineCours = {};
            if (c.Periode != PeriodeCours::SemaineAB)
                c.Periode = PeriodeCours::SemaineQ;
        }
    }
    c.CoursDeposePar = 0;
    c.ModeRepartitionReel = c.Parente == ParenteCours::Pere ? 5 : 0;
    return true;
}

} // namespace

uint32_t TailleCoursAncienFormat(const TypeVersion& v)
{
    // Tested from the oldest version up, the first match giving the size: a version 8 base fails
    // the first two tests and answers 192. From version 10 the size comes from the layout of the
    // fields.
    if (VersionAnterieureA(v, 7, 0, 0, 0, 1))
        return 168;
    if (VersionAnterieureA(v, 8, 0, 0, 0, 1))
        return 172;
    if (VersionAnterieureA(v, 9, 0, 0, 0, 1))
        return 192;
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        return 152;
    return DispositionCoursPourVersion(v).taille;
}

void LireCoursAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    const uint32_t taille = TailleCoursAncienFormat(v);
    // Nothing is left of a reading that stopped halfway.
    CoursAReferencesAnciennes().clear();
    // The count comes from the file, so the bytes it calls for are required before the first
    // record is read or added.
    flux.ExigerReste(nombre, taille);
    TCours* h = TableCoursCourante();
    const uint32_t contexte = ContexteTable(TableCours.nom);
    std::vector<uint8_t> f(taille);
    // From version 10 the layout decodes the record. These courses are not put in the list of old
    // references, so the correction step translates none of theirs. Their ranks are still recorded
    // for the blocks that refer to them, and a record that cannot be decoded uses up its rank
    // without a translation.
    if (!VersionAnterieureA(v, 10, 0, 0, 0, 1)) {
        const cadre::Disposition& l = DispositionCoursPourVersion(v);
        for (uint32_t i = 1; i <= nombre; ++i) {
            flux.LireOctets(f.data(), taille);
            if (!ajouter || !h)
                continue;
            TCours c{};
            if (!LireArticleCours(l, f.data(), c, 0))
                continue;
            *h = c;
            if (XiAjouter(h))
                AjouterTranslation(contexte, i, XiNumeroCourant(h));
            else
                XiResultat = -2;
            ControlerChargement();
        }
        return;
    }
    const bool avant9 = VersionAnterieureA(v, 9, 0, 0, 0, 1);
    // From 9.0.1 identifiers above ten million are given new ones.
    const bool depuis901 = !VersionAnterieureA(v, 9, 0, 1, 0, 3);
    // Before 9 a normal course is followed by its two rows of a value per place of the week.
    const uint64_t rangees = avant9 ? 2 * uint64_t(std::max(InfosBase().NombrePlacesParSemaine, 0)) : 0;
    for (uint32_t i = 1; i <= nombre; ++i) {
        flux.LireOctets(f.data(), taille);
        // Taken from the raw bytes, as the rows must be passed before anything is decoded; the
        // status is at offset 0 in both layouts.
        const bool normal = f[0] == StatutCours::Enseignement;
        if (normal && rangees > 0) {
            // The availabilities they carried are not brought over: the rows are passed.
            flux.ExigerReste(rangees, 4);
            flux.Sauter(size_t(rangees * 4));
        }
        // Tested after the bytes have been read, so that even a reading that adds nothing leaves
        // the stream at the start of the next record or block.
        if (!ajouter || !h)
            continue;
        TCours c{};
        InitialiserCours(c);
        if (avant9)
            DecoderAvant9(f.data(), v, c);
        else
            DecoderVersion9(f.data(), c);
        // Records before 9 hold no identifier, so their courses get a new one. From 9.0.1 an
        // identifier of 10000000 is kept and 10000001 is replaced. Each kept value raises the last
        // identifier known, so that the new ones start beyond it. The new identifier is given
        // after the addition, because that call works on the current course.
        const bool renumeroter = avant9 || (depuis901 && c.IdentifiantCours > IdentifiantCoursMax901);
        if (!renumeroter)
            ReleverDernierIdentifiantCours(c.IdentifiantCours);
        if (!PreparerCoursAncien(c, v))
            continue;
        *h = c;
        h->Position = 0;
        h->Ident = 0;
        if (!AjouterCoursCourant()) {
            // The result is set before the check on both outcomes: -2 here, and 0 once the course
            // is fully recorded, whatever the calls in between left in it.
            XiResultat = -2;
            ControlerChargement();
            continue;
        }
        const uint32_t numero = XiNumeroCourant(h);
        if (renumeroter)
            NouvelIdentifiantCoursCourant();
        // The key is the record's rank in the file, counted from 1. A course left out has no
        // entry, and its sons become simple courses in the correction step.
        AjouterTranslation(contexte, i, numero);
        CoursAReferencesAnciennes().push_back(numero);
        XiResultat = 0;
        ControlerChargement();
    }
}

void CorrigerReferencesCoursAncienFormat()
{
    // Waits until the courses have been read, since a son may come before its father in the file.
    // It goes through the whole table, but translates references only for the courses that the
    // reading listed.
    TCours* h = TableCoursCourante();
    std::vector<uint32_t> anciens;
    // The list is emptied as it is taken, so a second run cannot translate again references that
    // are already numbers of the base.
    anciens.swap(CoursAReferencesAnciennes());
    if (!h)
        return;
    std::sort(anciens.begin(), anciens.end());
    const uint32_t contexte = ContexteTable(TableCours.nom);
    const auto& x = CrochetsExternesDeLaTableCours();
    XiPositionGuard garde(h);
    for (uint32_t n : NumerosDansIndex(TableCours, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        TCours c = *h;
        const bool ancien = std::binary_search(anciens.begin(), anciens.end(), n);
        const bool conseil = c.StatutCours == StatutCours::ConseilDeClasse;
        if (ancien) {
            // The translation rewrites its argument, so `valeur` is the new number by the time it
            // is returned. A zero rank and one without a translation both give the default, so no
            // old rank stays in these fields.
            auto traduire = [](uint32_t valeur, const char* table, uint32_t defaut) {
                return valeur != 0 && TraduireReference(valeur, table) ? valeur : defaut;
            };
            c.LibelleCours = traduire(c.LibelleCours, "LIBELLECOURS", 0);
            c.Site = traduire(c.Site, "SITE", 0);
            c.Calendrier = traduire(c.Calendrier, "CALENDRIER", 0);
            c.PresidentConseil = traduire(c.PresidentConseil, "PRESIDENTCONSEIL", 0);
            c.Discipline = traduire(c.Discipline, "DISCIPLINE", DisciplineSansNom());
            c.Ponderation =
                traduire(c.Ponderation, "PONDERATION", x.PonderationParDefaut ? x.PonderationParDefaut() : 0);
            c.Alternance = traduire(c.Alternance, "ALTERNANCE", AlternanceDIdent(IdentAlternanceParDefaut()));
            c.Modalite = traduire(c.Modalite, "MODALITE", x.ModaliteParDefaut ? x.ModaliteParDefaut() : 0);
        }
        if (conseil)
            c.Parente = ParenteCours::Simple;
        // A father counts when its rank translates to a course other than this one; failing that,
        // an old course becomes its own father. A son whose father was left out therefore points
        // to itself and turns simple just below. A course not read as old keeps its father if it
        // is a son.
        uint32_t pere = c.CoursPere;
        if (ancien && !conseil && pere != 0 && AppliquerTranslation(pere, contexte) && pere != n)
            c.CoursPere = pere;
        else if (ancien || c.Parente != ParenteCours::Fils)
            c.CoursPere = n;
        if (c.CoursPere == n && c.Parente == ParenteCours::Fils)
            c.Parente = ParenteCours::Simple;
        *h = c;
        XiModifier(h);
        // Makes both sides of the family agree: the relation is added if missing, and the course
        // pointed to is marked as a father. Reading the father moves the cursor, which does no
        // harm, as the son is already written and the loop reads each course by its number.
        if (c.CoursPere != n && !ExisteRelationCours(c.CoursPere, n)) {
            AjouterRelationCours(c.CoursPere, n);
            if (XiLireArticle(h, c.CoursPere) && h->Parente != ParenteCours::Pere) {
                h->Parente = ParenteCours::Pere;
                XiModifier(h);
            }
        }
    }
    // The course checks repair what the old file left wrong, once every family is rebuilt: checked
    // before its sons' relations exist, a father would pass for one without sons.
    for (uint32_t n : NumerosDansIndex(TableCours, 0))
        if (XiLireArticle(h, n))
            VerifierCoursCourant(true, false);
}

// ---- Print settings of fathers in bases before 13.0.3 -------------------------------------------------

uint8_t TypeImpressionSeancesParDefaut()
{
    // The cases are tried in order: named groups give 3, no group, class or part gives 1, parts
    // alone give 2. Otherwise the sons decide, 1 when they all have the same resources and 2 when
    // they do not. A father with one class and two parts whose sons differ thus gives 2. Anything
    // but a father gives 0. The number is kept aside because the calls may move the current
    // record.
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0 || c->Parente != ParenteCours::Pere)
        return 0;
    const uint32_t cours = XiNumeroCourant(c);
    if (CoursDeGroupesNommes())
        return 3;
    const auto toutes = TypeDomaineHebdomadaire::Toutes();
    const uint32_t groupes = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Groupe, toutes);
    const uint32_t classes = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Classe, toutes);
    const uint32_t parties = NombreRessourcesDeGenreDuCours(cours, GenreRessource::Partie, toutes);
    if (groupes + classes + parties == 0)
        return 1;
    if (groupes + classes == 0)
        return 2;
    return FilsMemesRessources(cours, toutes) ? 1 : 2;
}

void InitialiserImpressionsPeres()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t n : NumerosDansIndex(TableCours, 0)) {
        if (!XiLireArticle(c, n) || c->Parente != ParenteCours::Pere)
            continue;
        // The new values are worked out aside and the father is read again before it is written,
        // since the calls in between walk its resources and sons and may leave another record
        // current. Setting the lowest bit leaves the other print flags as they were.
        uint8_t impression = c->Impression;
        if (c->ModeRepartitionReel == 1 && FilsMemesRessources(n, TypeDomaineHebdomadaire::Toutes()))
            impression |= 1;
        const uint8_t type = TypeImpressionSeancesParDefaut();
        if (!XiLireArticle(c, n))
            continue;
        c->Impression = impression;
        c->TypeImpressionSeances = type;
        XiModifier(c);
    }
}

// ---- Start-up ---------------------------------------------------------------------------------------

namespace {
// Old-format blocks: the courses after their labels, then their resources.
constexpr int32_t RangAncienCours = 700, RangAncienRelationsCoursRessource = 710;
} // namespace

void InscrireFusionCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsFusion& fusion = CrochetsDeLaFusion();
    // Nothing is copied or read here: the functions are only handed over, so this must run before
    // the first merge or the first loading of a base.
    fusion.CoursSource = [] {
        std::vector<TCoursSourceFusion> cours;
        Parcourir(TableCours, 0, [&] {
            const TCours* c = TableCoursCourante();
            cours.push_back({CoursCourant(), c->StatutCours, c->Parente});
            return false;
        });
        return cours;
    };
    fusion.ContexteTranslationCours = [] { return ContexteTable(TableCours.nom); };
    fusion.LireCours = [](uint32_t numero, TCoursFusionne& d) {
        return SurArticle(TableCours, numero, false, [&](void* a) {
            const auto* c = static_cast<const TCours*>(a);
            // Reads back what the copy wrote. A course waiting to be placed again is not placed
            // and has a best place inside the week, and that place is given; a failed one, or one
            // that had no place, gives -1. The limit is that of the current base, so the
            // destination must be current.
            d.Place = c->Etat == EtatCours::NonPlace && c->MeilleurePlace < NONPLACE() ? int32_t(c->MeilleurePlace) : -1;
            d.MaintenuEnPlace = c->AncienEtat == EtatCours::Impose;
            d.AvecRessources = !RelationsDuCours(numero).empty();
            d.PereDeCoursComplexe = c->Parente == ParenteCours::Pere;
            return true;
        });
    };
    fusion.AjouterCompteurCours = AjouterCompteurCours;
    fusion.InvaliderDureesCours = [] { InvaliderDureesCours(); };
    fusion.SeparerFilsFusionnes = SeparerFilsApresFusion;
    InscrireLecteurAncien(RangAncienCours, TableCours, LireCoursAncienFormat);
    InscrireLecteurAncien(RangAncienRelationsCoursRessource, TableRelationCoursRessource, LireRelationsCoursRessource);
    // The correction needs the numbers given to the labels, sites, calendars and other records, so
    // it is registered as a step that follows the old-format blocks and not as part of the course
    // reader.
    InscrireEtapeApresAncienFormat(CorrigerReferencesCoursAncienFormat);
    InscrireEtapeApresChargement(EtapeApresChargement::StatutsCours, [] {
        InitialiserImpressionsPeres();
        return false;
    });
}
