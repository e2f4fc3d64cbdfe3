/*
 * Keeps, for the places of a timetable grid and the 52 weeks of the year, a value, the refused
 * weeks and the kinds of reason. Initialiser or InitialiserFenetre opens an evaluation, refusals
 * and penalties then fill the table, and Valider notes what the result is for, so that EstValide
 * can tell whether it may be reused. Constraints that count something down borrow an intermediate
 * table from a pool; it calls its owner back to refuse a start once a value runs out. The weeks
 * refused by the constraint at work are kept apart from the total, as its diagnostic is drawn from
 * them alone.
 */
#include "placement/model/ValeursPlaces.h"

#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/MasqueCours.h"
#include "placement/model/ContexteContraintes.h"
#include "placement/model/Diagnostics.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

// Spreads the word over seven bytes, lowest first: bit 10 of the word becomes bit 2 of byte 1.
// Seven bytes hold bits 0 to 55, which is enough for weeks 1 to 52 at bits 1 to 52; higher bits
// are dropped.
TypeDomaineHebdomadaire DomaineDeMot(uint64_t mot)
{
    TypeDomaineHebdomadaire d;
    for (int i = 0; i < 7; ++i)
        d.Octets[i] = uint8_t(mot >> (8 * i));
    return d;
}

// A position past the end of the mask has no weeks, so callers may ask for one beyond it without
// checking the length first.
uint64_t MotMasque(const TMasqueCours& masque, uint32_t position)
{
    return position < masque.NombrePositions ? MotSemaines(masque.Positions()[position].Semaines) : 0;
}

// True when the first duree positions of the mask share the same weeks, which then go into mot. A
// zero duration or a mask shorter than the duration gives false, and mot is left as it was.
bool MasqueUniforme(const TMasqueCours& masque, uint32_t duree, uint64_t& mot)
{
    if (duree == 0 || masque.NombrePositions < duree)
        return false;
    const TMasqueCours::TPosition* positions = masque.Positions();
    for (uint32_t i = 1; i < duree; ++i)
        if (!(positions[i].Semaines == positions[0].Semaines))
            return false;
    mot = MotSemaines(positions[0].Semaines);
    return true;
}

// ---- TValeursHebdoParPlace ---------------------------------------------------------------------------------

TValeursHebdoParPlace::TValeursHebdoParPlace(uint32_t nbPlaces) { Redimensionner(nbPlaces); }

// The table is one row of 52 values per place, rows end to end: place 3 starts at index 156.
// Resizing sets all the values to zero, even when the size stays the same.
void TValeursHebdoParPlace::Redimensionner(uint32_t nbPlaces)
{
    FNbPlaces = nbPlaces;
    FValeurs.assign(size_t(nbPlaces) * 52, 0);
}

// Takes the source's number of places along with its values, so the two tables need not have the
// same size beforehand.
void TValeursHebdoParPlace::CopierValeurs(const TValeursHebdoParPlace& source)
{
    FNbPlaces = source.FNbPlaces;
    FValeurs.assign(source.FValeurs.begin(), source.FValeurs.end());
}

void TValeursHebdoParPlace::FixerSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t valeur)
{
    FixerMot(MotSemaines(semaines), place, valeur);
}

void TValeursHebdoParPlace::Fixer(int32_t semaine, uint32_t place, int32_t valeur)
{
    FValeurs[Indice(semaine, place)] = valeur;
}

void TValeursHebdoParPlace::FixerPartout(int32_t valeur, const TypeDomaineHebdomadaire& semaines)
{
    for (uint32_t p = 0; p < FNbPlaces; ++p)
        FixerSemaines(semaines, p, valeur);
}

void AjouterAuxSemainesDeLaLigne(int32_t* ligne, uint64_t semaines, int32_t montant)
{
    if (montant != 0 && (semaines & MasqueSemainesAnnee) != 0)
        CorpsLignes().Compter(ligne, semaines, montant);
}

int32_t TValeursHebdoParPlace::MinimumMot(uint64_t semaines, uint32_t place) const
{
    return CorpsLignes().Minimum(Ligne(place), semaines);
}

int32_t TValeursHebdoParPlace::MinimumSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place) const
{
    return MinimumMot(MotSemaines(semaines), place);
}

int32_t TValeursHebdoParPlace::MaximumMot(uint64_t semaines, uint32_t place) const
{
    return CorpsLignes().Maximum(Ligne(place), semaines);
}

int32_t TValeursHebdoParPlace::MaximumSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place) const
{
    return MaximumMot(MotSemaines(semaines), place);
}

// Weeks outside the year are dropped first, then a single week takes a short path: mot & (mot - 1)
// clears the lowest bit, so zero means that there was just one. Week 5 is bit 5 of the word and
// column 4 of the row, hence the w - 1.
void TValeursHebdoParPlace::AjouterMot(uint64_t semaines, uint32_t place, int32_t delta)
{
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    if (delta == 0 || mot == 0)
        return;
    int32_t* ligne = &FValeurs[size_t(place) * 52];
    if ((mot & (mot - 1)) == 0) {
        const int32_t w = std::countr_zero(mot);
        ligne[w - 1] = AjouterValeur(ligne[w - 1], delta);
        return;
    }
    CorpsLignes().Ajouter(ligne, mot, delta);
}

void TValeursHebdoParPlace::AjouterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, int32_t delta)
{
    AjouterMot(MotSemaines(semaines), place, delta);
}

void TValeursHebdoParPlace::Vider() { std::fill(FValeurs.begin(), FValeurs.end(), 0); }

// ---- TValeursHebdoParPlacePlus -----------------------------------------------------------------------------

TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TDimensionsGrille& dimensions)
    : TValeursHebdoParPlace(uint32_t(std::max(dimensions.NombrePlacesParSemaine, 0))), FDimensions(dimensions)
{
    FParDebut.assign(size_t(std::max(dimensions.NombrePlacesParJour, 0)), 0);
}

// Only the days and the per-start buffer change; the value table keeps its size. The new grid must
// therefore have as many places in the week as the old one, which TReserveVI::Prendre checks
// before it lends a table.
void TValeursHebdoParPlacePlus::ChangerDimensions(const TDimensionsGrille& dimensions)
{
    FDimensions = dimensions;
    FParDebut.resize(size_t(std::max(dimensions.NombrePlacesParJour, 0)));
}

// The earliest start from which a course of this duration still covers the place, held within the
// place's day. With 10 places a day and a duration of 4, place 17 gives 14, while place 12 gives
// 10, the day's first place, and not 9. The sum is signed, as it can go below zero on the first
// day.
uint32_t TValeursHebdoParPlacePlus::PremierDebut(uint32_t place, uint32_t duree) const
{
    if (duree == 0)
        return place;
    const int64_t debut = int64_t(place) - int64_t(duree) + 1;
    return uint32_t(std::max<int64_t>(debut, PremierePlaceDuJour(place)));
}

// The latest start that covers the place and still lets the course end within the day. With 10
// places a day and a duration of 4, place 12 gives 12 but place 18 gives 16. The result is held at
// zero when the course is longer than the first day.
uint32_t TValeursHebdoParPlacePlus::DernierDebut(uint32_t place, uint32_t duree) const
{
    const int64_t fin = int64_t(PremierePlaceDuJour(place)) + PlacesParJour() - int64_t(duree);
    return uint32_t(std::max<int64_t>(std::min<int64_t>(place, fin), 0));
}

// Range of the starts whose course touches premiere to derniere: the lower end is held by the day
// of premiere, the upper end by the day of derniere. With 10 places a day, places 13 to 18 and a
// duration of 3 give the starts 11 to 17. When no start is left it returns false and fin is not
// written. A duration of zero stands for the places themselves.
bool TValeursHebdoParPlacePlus::BornesDebuts(uint32_t premiere, uint32_t duree, uint32_t derniere, uint32_t& debut,
                                             uint32_t& fin) const
{
    debut = PremierDebut(premiere, duree);
    const int64_t dernier = std::min<int64_t>(
        derniere, int64_t(PremierePlaceDuJour(derniere)) + PlacesParJour() - int64_t(duree));
    if (dernier < int64_t(debut))
        return false;
    fin = uint32_t(dernier);
    return true;
}

// Fills sortie, indexed from the first place of the day, with the weeks in which a course starting
// there meets premiere to derniere. A start is written at most once, from the lowest mask position
// that has weeks asked and falls in the range. For the single place 15 and a duration of 3,
// position 0 serves start 15, position 1 start 14 and position 2 start 13.
void TValeursHebdoParPlacePlus::SemainesParDebut(uint64_t semaines, uint32_t premiere, const TMasqueCours& masque,
                                                 uint32_t duree, uint32_t derniere, std::span<uint64_t> sortie) const
{
    std::fill(sortie.begin(), sortie.end(), 0);
    const int64_t c = premiere, g = derniere;
    const int64_t d0 = PremierePlaceDuJour(premiere);
    // bas is the lowest start already served. The starts are served downwards, so the next
    // position resumes just below it, or lower still where its place would lie beyond derniere.
    int64_t bas = g + 1;
    const int64_t fin = std::min<int64_t>(int64_t(duree) - 1, g - d0);
    for (int64_t i = 0; i <= fin; ++i) {
        const uint64_t m = semaines & MotMasque(masque, uint32_t(i));
        if (d0 < bas && m != 0) {
            int64_t j = d0 + i >= g ? d0 : (bas + i > g ? g - i : bas - 1);
            while (i + j >= c) {
                const size_t k = size_t(j - d0);
                if (k < sortie.size())
                    sortie[k] |= m;
                bas = j;
                if (j == d0)
                    break;
                --j;
            }
        }
        // Once the first place of the day is served no earlier start exists, and the later
        // positions have nothing to add.
        if (bas == d0)
            break;
    }
}

// Union of the mask's weeks over the positions that fall between premiere and derniere when the
// course starts at debut. Start 10, duration 4 and the range 12 to 20 read positions 2 and 3. The
// test on duree stops the loop for a zero duration, where debut + duree - 1 can wrap around.
uint64_t TValeursHebdoParPlacePlus::SemainesMasqueCouvrant(uint64_t semaines, uint32_t debut, uint32_t duree,
                                                           const TMasqueCours& masque, uint32_t derniere,
                                                           uint32_t premiere)
{
    uint64_t u = 0;
    const uint32_t haut = std::min<uint64_t>(uint64_t(debut) + duree - 1, derniere);
    for (uint32_t p = std::max(premiere, debut); p <= haut && duree > 0; ++p)
        u |= MotMasque(masque, p - debut);
    return semaines & u;
}

// ---- Calendars ------------------------------------------------------------------------------------------

void TPeriodesCalendrier::Charger(uint32_t calendrier)
{
    // The count is reset first, so calendar 0 leaves an empty list and not the periods of an
    // earlier call. Periods beyond Maximum are left out, as the array has a fixed size.
    Nombre = 0;
    if (calendrier == 0)
        return;
    PourChaquePeriodeCalendrier(
        calendrier,
        [&] {
            if (Nombre < Maximum)
                Semaines[Nombre++] = MotSemaines(DomaineSemainesPeriode(PeriodeCourante()));
            return 0;
        },
        nullptr, true, false);
}

// ---- TValeursPlaces -------------------------------------------------------------------------------------

TValeursPlaces::TValeursPlaces(const TDimensionsGrille& dimensions, TReserveVI& reserve)
    : TValeursHebdoParPlacePlus(dimensions), FReserveVI(&reserve)
{
    Dimensionner();
}

// The kinds are laid out as 64 rows, one per kind, each with one word of weeks per place: with 50
// places, kind 47 at place 3 is word 47 * 50 + 3 = 2353. FTypesPresents holds one bit per kind and
// place, telling which of those words are in use.
void TValeursPlaces::Dimensionner()
{
    FDomaines.assign(FNbPlaces, TDomainesPlace{});
    FTypesSemaines.assign(size_t(FNbPlaces) * 64, 0);
    FTypesPresents.assign(FNbPlaces, 0);
}

// Clears only the words announced by FTypesPresents instead of all 64 rows. This holds as long as
// any write to FTypesSemaines also sets the kind's bit: a word written without it would survive
// into the next evaluation.
void TValeursPlaces::EffacerTypes(size_t premiere, size_t fin)
{
    for (size_t p = premiere; p < std::min(fin, FTypesPresents.size()); ++p) {
        for (uint64_t m = FTypesPresents[p]; m != 0; m &= m - 1)
            FTypesSemaines[size_t(std::countr_zero(m)) * FTypesPresents.size() + p] = 0;
        FTypesPresents[p] = 0;
    }
}

void TValeursPlaces::MarquerAssoupli(uint64_t semaines, uint32_t place, uint32_t type)
{
    AssouplirSemaines(semaines, place);
    NoterType(semaines, place, type);
}

// Overwrites the value, so penalties gathered so far for that week are lost. The refusal is marked
// even without diagnostics; the report is made only when a store is attached and the kind is below
// 62. The constant true tells the walks that the week was refused.
bool TValeursPlaces::Interdire(int32_t semaine, uint32_t place, TCauseValeurs cause, bool parRessource, uint32_t type)
{
    FValeurs[Indice(semaine, place)] = Interdit;
    Marquer(MotSemaine(semaine), place, type);
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
        Diagnostics->AjouterSemaine(semaine, place, TypeDiagnostic(type), parRessource, cause.A, cause.B);
    return true;
}

void TValeursPlaces::InterdireSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, TCauseValeurs cause,
                                       bool parRessource, uint32_t type)
{
    // The weeks are handed back as received, before the test, so a caller gets its word even when
    // it holds no week of the year and nothing is written.
    sortie = semaines;
    if ((semaines & MasqueSemainesAnnee) == 0)
        return;
    FixerMot(semaines, place, Interdit);
    Marquer(semaines, place, type);
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
        Diagnostics->AjouterSemaines(DomaineDeMot(semaines), place, TypeDiagnostic(type), parRessource, cause.A,
                                     cause.B);
}

// With nouvelleContrainte the weeks of the previous constraint are forgotten first and the
// diagnostic is drawn after, from this refusal alone. With false, the refusal joins the constraint
// under way and the caller draws the diagnostic once its last refusal is made. DiagAucun refuses
// nothing.
bool TValeursPlaces::InterdirePlace(int32_t semaine, uint32_t place, uint32_t causeA, uint32_t causeB,
                                    bool nouvelleContrainte, bool parRessource, uint32_t type)
{
    if (type == DiagAucun)
        return false;
    if (nouvelleContrainte)
        OublierContrainteCourante();
    const bool r = Interdire(semaine, place, {causeA, causeB}, parRessource, type);
    if (Diagnostics != nullptr && nouvelleContrainte)
        DiagnostiquerContrainteCourante(MotSemaine(semaine), place, parRessource, type, 0, place);
    return r;
}

void TValeursPlaces::InterdireSemainesPlace(uint64_t semaines, uint32_t place, uint64_t& sortie, uint32_t causeA,
                                            uint32_t causeB, bool nouvelleContrainte, bool parRessource,
                                            uint32_t type)
{
    sortie = 0;
    if (type == DiagAucun)
        return;
    if (nouvelleContrainte)
        OublierContrainteCourante();
    InterdireSemaines(semaines, place, sortie, {causeA, causeB}, parRessource, type);
    if (Diagnostics != nullptr && nouvelleContrainte)
        DiagnostiquerContrainteCourante(semaines, place, parRessource, type, 0, place);
}

// Refuses the starts from which the course would run into premiere to derniere, whereas the
// diagnostic is drawn for the places premiere to derniere themselves. The two differ: a course of
// 3 places in the way of place 15 may be refused at starts 13 to 15, and the grid reports place
// 15.
bool TValeursPlaces::InterdireDebuts(int32_t semaine, uint32_t premiere, uint32_t causeA, uint32_t causeB,
                                     bool nouvelleContrainte, bool parRessource, uint32_t type,
                                     TExclusions exclusions, const TMasqueCours* masque, uint32_t duree,
                                     uint32_t derniere)
{
    if (type == DiagAucun)
        return false;
    if (nouvelleContrainte)
        OublierContrainteCourante();
    const bool r = ParcourirDebuts(semaine, premiere, exclusions, masque, duree, derniere,
                                   [&](int32_t w, uint32_t d) {
                                       return Interdire(w, d, {causeA, causeB}, parRessource, type);
                                   });
    if (Diagnostics != nullptr && nouvelleContrainte)
        DiagnostiquerContrainteCourante(MotSemaine(semaine), premiere, parRessource, type, duree, derniere);
    return r;
}

void TValeursPlaces::InterdireDebutsSemaines(uint64_t semaines, uint32_t premiere, uint64_t& sortie,
                                             uint32_t causeA, uint32_t causeB, bool nouvelleContrainte,
                                             bool parRessource, uint32_t type, TExclusions exclusions,
                                             const TMasqueCours* masque, uint32_t duree, uint32_t derniere)
{
    sortie = 0;
    if (type == DiagAucun)
        return;
    if (nouvelleContrainte)
        OublierContrainteCourante();
    // Without diagnostics nor exclusions, a refusal of this class at each start is what the run of starts writes.
    if (FRefusDeBase && Diagnostics == nullptr && exclusions.empty() &&
        InterdireDebutsDuJour(semaines, premiere, type, UINT32_MAX, masque, duree, derniere, sortie))
        return;
    // The shortcut takes semaines and masque by reference. When it gives up it may already have
    // folded a uniform mask into the weeks and set masque to null; the walk goes on from these
    // changed arguments, which mean the same.
    sortie = ParcourirDebutsSemaines(semaines, premiere, exclusions, masque, duree, derniere,
                                     [&](uint64_t m, uint32_t d) {
                                         uint64_t s = 0;
                                         // For an object of exactly this class the call is
                                         // qualified, which skips the dispatch to a derived
                                         // class's own refusal. FRefusDeBase is set at the start
                                         // of the evaluation.
                                         if (FRefusDeBase)
                                             TValeursPlaces::InterdireSemaines(m, d, s, {causeA, causeB},
                                                                               parRessource, type);
                                         else
                                             InterdireSemaines(m, d, s, {causeA, causeB}, parRessource, type);
                                         return s;
                                     });
    // With diagnostics attached the shortcut was not tried, so semaines still holds the weeks that
    // the caller asked for.
    if (Diagnostics != nullptr && nouvelleContrainte)
        DiagnostiquerContrainteCourante(semaines, premiere, parRessource, type, duree, derniere);
}

// True means that the request is settled, even when there was nothing to refuse; false means that
// nothing has been written and the caller must walk the starts itself. In both cases m and masque
// may have been narrowed. A type2 of UINT32_MAX stands for no second kind.
bool TValeursPlaces::InterdireDebutsDuJour(uint64_t& m, uint32_t premiere, uint32_t type1, uint32_t type2,
                                           const TMasqueCours*& masque, uint32_t duree, uint32_t derniere,
                                           uint64_t& sortie)
{
    // Within a day and with the same weeks at every start (nearly every call: a related course in the way
    // of a course of one mask), the starts are one run of places, whose rows lie end to end.
    sortie = 0;
    // With the same weeks at each position, which position meets the obstacle no longer matters:
    // the mask comes down to a plain intersection with the weeks asked.
    if (uint64_t mot = 0; masque != nullptr && MasqueUniforme(*masque, duree, mot)) {
        m &= mot;
        masque = nullptr;
    }
    const uint32_t n = PlacesParJour();
    if (masque != nullptr || n == 0 || derniere < premiere)
        return false;
    const uint32_t jour = PremierePlaceDuJour(premiere);
    // A range running into the next day is left to the general walk. With 10 places a day and a
    // first place of 10, a last place of 19 passes and 20 does not.
    if (derniere - jour >= n)
        return false;
    uint32_t debut = 0, fin = 0;
    // The marks take the word as it stands, the rows and kinds its weeks of the year.
    const uint64_t annee = m & MasqueSemainesAnnee;
    if (annee == 0 || !BornesDebutsDuJour(premiere, duree, derniere, jour, debut, fin))
        return true;
    sortie = m;
    // When all the weeks of the year are refused, the rows from debut to fin can be filled in one
    // go: starts 11 to 14 are four rows, that is 208 values from index 572. Otherwise the weeks
    // not refused must keep their values, so the rows are written one at a time.
    if (annee == MasqueSemainesAnnee)
        CorpsLignes().Remplir(&FValeurs[size_t(debut) * 52], fin - debut + 1, Interdit);
    else
        for (uint32_t d = debut; d <= fin; ++d)
            FixerMot(m, d, Interdit);
    // OublierContrainteCourante clears one unbroken range of places, so noting the two ends covers
    // the starts between them.
    Toucher(debut);
    Toucher(fin);
    // One pass over the starts, the tables' addresses taken once (the writes would make them read again).
    const size_t places = FTypesPresents.size();
    uint64_t* const types = FTypesSemaines.data();
    uint64_t* const ligne1 = type1 <= 63 ? types + size_t(type1) * places : nullptr;
    uint64_t* const ligne2 = type2 <= 63 ? types + size_t(type2) * places : nullptr;
    const uint64_t presents = (type1 <= 63 ? uint64_t{1} << type1 : 0) | (type2 <= 63 ? uint64_t{1} << type2 : 0);
    TDomainesPlace* const domaines = FDomaines.data();
    uint64_t* const typesPresents = FTypesPresents.data();
    // The same four words that a refusal marks start by start. A refused week enters the sets with
    // relaxed weeks too, so those sets contain the refused ones, and the two current sets let the
    // diagnostic find what this constraint closed.
    for (uint32_t d = debut; d <= fin; ++d) {
        TDomainesPlace& domaine = domaines[d];
        domaine.Interdites |= m;
        domaine.InterditesOuAssouplies |= m;
        domaine.Courantes |= m;
        domaine.CourantesOuAssouplies |= m;
        if (ligne1 != nullptr)
            ligne1[d] |= annee;
        if (ligne2 != nullptr)
            ligne2[d] |= annee;
        typesPresents[d] |= presents;
    }
    return true;
}

// Refuses the same starts for two kinds at once, as one new constraint without causes.
void TValeursPlaces::InterdireDebutsDeuxTypes(uint64_t semaines, uint32_t premiere, uint32_t type1, uint32_t type2,
                                              const TMasqueCours* masque, uint32_t duree, uint32_t derniere)
{
    uint64_t sortie = 0;
    // A derived class has its own refusals, and diagnostics must be drawn once per kind, so both
    // need two full walks. A kind equal to DiagAucun ends up here too, where its own call does
    // nothing and the other kind is still refused.
    if (!FRefusDeBase || Diagnostics != nullptr || type1 == DiagAucun || type2 == DiagAucun) {
        InterdireDebutsSemaines(semaines, premiere, sortie, 0, 0, true, true, type1, {}, masque, duree, derniere);
        InterdireDebutsSemaines(semaines, premiere, sortie, 0, 0, true, true, type2, {}, masque, duree, derniere);
        return;
    }
    // The second walk would forget the first's current weeks (none lie outside the places it touched) and
    // write the same weeks at the same starts again: only its kind is new.
    OublierContrainteCourante();
    if (InterdireDebutsDuJour(semaines, premiere, type1, type2, masque, duree, derniere, sortie))
        return;
    // Values and refused weeks are written once, with the first kind; the second kind only adds
    // its weeks to its own row.
    ParcourirDebutsSemaines(semaines, premiere, {}, masque, duree, derniere, [&](uint64_t m, uint32_t d) {
        if ((m & MasqueSemainesAnnee) != 0) {
            FixerMot(m, d, Interdit);
            Marquer(m, d, type1);
            NoterType(m, d, type2);
        }
        return m;
    });
}

// Refuses the other starts whose course would reach place to derniere, each in the weeks that its
// mask gives, and leaves the start at place itself to the caller. It joins the constraint under
// way and does not forget its weeks. derniere must lie in the same day as place, since FParDebut
// has one word per place of a day.
void TValeursPlaces::InterdireDebutsVoisins(uint64_t semaines, uint32_t place, bool parRessource, uint32_t type,
                                            const TMasqueCours& masque, uint32_t duree, uint32_t derniere)
{
    if ((semaines & MasqueSemainesAnnee) == 0 || type == DiagAucun)
        return;
    SemainesParDebut(semaines, place, masque, duree, derniere, FParDebut);
    uint32_t debut = 0, fin = 0;
    const bool debuts = BornesDebuts(place, duree, derniere, debut, fin);
    const uint32_t jour = PremierePlaceDuJour(place);
    for (uint32_t d = debut; debuts && d <= fin; ++d) {
        if (d == place)
            continue;
        uint64_t sortie = 0;
        InterdireSemainesPlace(FParDebut[d - jour], d, sortie, 0, 0, false, parRessource, type);
    }
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
        Diagnostics->AjouterPlages(DomaineDeMot(semaines), place, derniere, TypeDiagnostic(type));
}

// Moves the value only: the refused weeks and the kinds stay as they are, so SemainesPossibles and
// TypesInterdits answer as before. The diagnostics store is the one trace of the reason.
void TValeursPlaces::Penaliser(int32_t semaine, uint32_t place, bool parRessource, uint32_t type, int32_t montant)
{
    Ajouter(semaine, place, montant);
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic))
        Diagnostics->AjouterSemaine(semaine, place, TypeDiagnostic(type), parRessource, 0, 0);
}

void TValeursPlaces::PenaliserSemaines(uint64_t semaines, uint32_t place, bool parRessource, uint32_t type,
                                       int32_t montant)
{
    // An addition leaves Interdit as it is, and this class's refusals write Interdit wherever they mark a week:
    // a row forbidden in every week asked keeps its values.
    const uint64_t mot = semaines & MasqueSemainesAnnee;
    if (!FRefusDeBase || (FDomaines[place].Interdites & mot) != mot)
        AjouterMot(semaines, place, montant);
    // The reason is reported even when the values were left alone above, so the diagnostics show
    // the penalty on a refused place as well.
    if (Diagnostics != nullptr && type < uint32_t(NombreTypesDiagnostic) && (semaines & MasqueSemainesAnnee) != 0)
        Diagnostics->AjouterSemaines(DomaineDeMot(semaines), place, TypeDiagnostic(type), parRessource, 0, 0);
}

void TValeursPlaces::PenaliserDebuts(int32_t semaine, uint32_t premiere, bool parRessource, uint32_t type,
                                     TExclusions exclusions, int32_t montant, const TMasqueCours* masque,
                                     uint32_t duree, uint32_t derniere)
{
    // The callback answers false because a penalty refuses no start; the weekly form below answers
    // an empty word for the same reason.
    ParcourirDebuts(semaine, premiere, exclusions, masque, duree, derniere, [&](int32_t w, uint32_t d) {
        Penaliser(w, d, parRessource, type, montant);
        return false;
    });
}

void TValeursPlaces::PenaliserDebutsSemaines(uint64_t semaines, uint32_t premiere, bool parRessource,
                                             uint32_t type, TExclusions exclusions, int32_t montant,
                                             const TMasqueCours* masque, uint32_t duree, uint32_t derniere)
{
    ParcourirDebutsSemaines(semaines, premiere, exclusions, masque, duree, derniere, [&](uint64_t m, uint32_t d) {
        PenaliserSemaines(m, d, parRessource, type, montant);
        return uint64_t{0};
    });
}

// Writes one value to all the weeks given, the lowest that the source has among them: 3, 5 and 4
// in the source give 3 in each. The refused and relaxed weeks are replaced within those weeks and
// kept outside them. The kinds and the current constraint's weeks are not taken over.
void TValeursPlaces::ReprendreSemaines(const TValeursPlaces& source, uint64_t semaines, uint32_t place)
{
    FixerMot(semaines, place, source.MinimumMot(semaines, place));
    TDomainesPlace& d = FDomaines[place];
    const TDomainesPlace& s = source.FDomaines[place];
    d.Interdites = (d.Interdites & ~semaines) | (s.Interdites & semaines);
    d.InterditesOuAssouplies = (d.InterditesOuAssouplies & ~semaines) | (s.InterditesOuAssouplies & semaines);
}

// Starts a new constraint by emptying the current weeks at the places touched since the last call.
// A first place above the last one means that nothing was touched, the state restored at the end.
// Current weeks set without noting their place would be missed here and counted for the next
// constraint.
void TValeursPlaces::OublierContrainteCourante()
{
    if (FPremiereTouchee > FDerniereTouchee)
        return;
    const uint32_t fin = std::min<uint32_t>(FDerniereTouchee + 1, uint32_t(FDomaines.size()));
    for (uint32_t p = FPremiereTouchee; p < fin; ++p) {
        FDomaines[p].Courantes = 0;
        FDomaines[p].CourantesOuAssouplies = 0;
    }
    FPremiereTouchee = UINT32_MAX;
    FDerniereTouchee = 0;
}

namespace {
// The unavailability kinds: the place itself is reported, not the starts that cover it.
constexpr TypeDiagnostics DiagnosticsALaPlaceMeme{
    DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,  DiagIndisponibiliteSoupleSalle,
    DiagIndisponibiliteSoupleCours,  DiagIndisponibiliteCours,       DiagChoixSemaineCours,
    DiagIndisponibiliteDureRessource, DiagPeriodeCloturee,           DiagIndisponibiliteEtablissement};
} // namespace

// Reports a place for the weeks in which the current constraint refuses all the starts that cover
// it. With a duration of 2, place 12 is covered by starts 11 and 12: if they are refused in weeks
// 1, 2 and in weeks 2, 3, only week 2 is reported. It must run before the next
// OublierContrainteCourante, which empties the sets it reads.
void TValeursPlaces::DiagnostiquerContrainteCourante(uint64_t semaines, uint32_t premiere, bool parRessource,
                                                     uint32_t type, uint32_t duree, uint32_t derniere)
{
    (void)parRessource;
    if ((semaines & MasqueSemainesAnnee) == 0 || Diagnostics == nullptr || type >= uint32_t(NombreTypesDiagnostic))
        return;
    // Callers that refuse a place and not a range of starts pass a zero duration; the course's own
    // then applies. Without a context it stays zero and a place is judged by itself alone.
    if (duree == 0 && Contexte != nullptr)
        duree = Contexte->Duree;
    if (derniere < premiere)
        return;
    TDiagnostics* assouplissements = DiagnosticsAssouplissements;
    const bool aLaPlace = DiagnosticsALaPlaceMeme.Contient(int32_t(type));
    for (uint32_t q = premiere; q <= derniere; ++q) {
        // h collects the weeks closed by refusals, r those closed by refusals or relaxed refusals.
        // Both keep all the weeks asked for a kind reported at the place itself, or when no start
        // covers the place.
        uint64_t h = semaines, r = semaines;
        uint32_t debut = 0, fin = 0;
        if (!aLaPlace && BornesDebuts(q, duree, q, debut, fin)) {
            for (uint32_t s = debut; s <= fin; ++s) {
                r &= FDomaines[s].CourantesOuAssouplies;
                h &= FDomaines[s].Courantes;
            }
        }
        if (h & MasqueSemainesAnnee)
            Diagnostics->AjouterPlages(DomaineDeMot(h), q, q, TypeDiagnostic(type));
        // What remains of r without h are weeks closed only because some starts count as relaxed;
        // they go to the store of relaxations and not to the main one.
        if (assouplissements != nullptr && ((r & ~h) & MasqueSemainesAnnee) != 0)
            assouplissements->AjouterPlages(DomaineDeMot(r & ~h), q, q, TypeDiagnostic(type));
    }
}

// Takes over the values, the refused and relaxed weeks and the marks that say what the result is
// for. The rows of kinds are not copied, so TypesInterdits goes on answering from this table's
// own.
void TValeursPlaces::Copier(const TValeursPlaces& source)
{
    const size_t n = std::min(FDomaines.size(), source.FDomaines.size());
    for (size_t p = 0; p < n; ++p) {
        FDomaines[p].Interdites = source.FDomaines[p].Interdites;
        FDomaines[p].InterditesOuAssouplies = source.FDomaines[p].InterditesOuAssouplies;
    }
    OublierContrainteCourante();
    // A copy never changes the table's size: the kind sets and the domains keep theirs.
    if (source.FNbPlaces == FNbPlaces)
        std::copy(source.FValeurs.begin(), source.FValeurs.end(), FValeurs.begin());
    else
        std::copy_n(source.FValeurs.begin(), std::min(FValeurs.size(), source.FValeurs.size()), FValeurs.begin());
    CoursCalcule = source.CoursCalcule;
    PlaceCalculee = source.PlaceCalculee;
    SemainesCalculees = source.SemainesCalculees;
    TypesIgnoresCalcules = source.TypesIgnoresCalcules;
}

// The pool owns the table in both cases; the caller only borrows it and gives it back through
// LibererValeursIntermediaires. A new table holds zeros, but a reused one still has the values of
// its last use, so the borrower sets them before reading.
TValeursIntermediaires* TValeursPlaces::NouvellesValeursIntermediaires()
{
    if (TValeursIntermediaires* vi = FReserveVI->Prendre(*this))
        return vi;
    auto nouvelle = std::make_unique<TValeursIntermediaires>(*this);
    TValeursIntermediaires* vi = nouvelle.get();
    FReserveVI->Ajouter(std::move(nouvelle));
    return vi;
}

void TValeursPlaces::ViderReserve() { FReserveVI->Vider(); }

void TValeursPlaces::Initialiser(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics,
                                 bool exclusionsIgnorables, const TypeDomaineHebdomadaire& semaines)
{
    // Worked out here and not in the constructor, where typeid would name this class even for a
    // derived object. LignesAEffacer and the refusals below read it, so it comes first.
    FRefusDeBase = typeid(*this) == typeid(TValeursPlaces);
    // The current constraint's weeks lie within the places it touched: forgotten there, they are empty at
    // every place, whichever rows are cleared below.
    OublierContrainteCourante();
    // Clears the whole table, or only the rows that an evaluation at one place will read. A
    // narrowed range implies a context, which is why the other branch uses contexte without a
    // test.
    LignesAEffacer(contexte, FPremiereEffacee, FFinEffacee);
    if (FPremiereEffacee == 0 && FFinEffacee == FNbPlaces) {
        Vider();
        std::fill(FDomaines.begin(), FDomaines.end(), TDomainesPlace{});
    } else {
        std::fill(FValeurs.begin() + std::ptrdiff_t(FPremiereEffacee) * 52,
                  FValeurs.begin() + std::ptrdiff_t(FFinEffacee) * 52, 0);
        std::fill(FDomaines.begin() + FPremiereEffacee, FDomaines.begin() + FFinEffacee, TDomainesPlace{});
        TVerificationLignesEffacees& verification = contexte->Verifications->LignesEffacees;
        ++verification.Restreintes;
        if (verification.Active) {
            // Checking: the rows left hold forbidden weeks, so that reading one changes the evaluation.
            const TDomainesPlace interdites{MasqueSemainesAnnee, MasqueSemainesAnnee, 0, 0};
            for (uint32_t p = 0; p < FNbPlaces; ++p)
                if (p < FPremiereEffacee || p >= FFinEffacee) {
                    std::fill_n(FValeurs.begin() + std::ptrdiff_t(p) * 52, 52, Interdit);
                    FDomaines[p] = interdites;
                }
        }
    }
    // The kinds are cleared at all places even when the rows were not, because refusals also write
    // them outside the cleared rows and MemeEvaluation compares them everywhere.
    EffacerTypes(0, FTypesPresents.size());
    // Must come before the refusals below: they report to the diagnostics attached here, and
    // attaching them resets the store.
    Rattacher(contexte, diagnostics, exclusionsIgnorables, semaines);
    const uint32_t n = contexte != nullptr ? contexte->Duree : 0;
    const uint32_t parJour = PlacesParJour();
    if (n <= 1 || parJour == 0)
        return;
    const uint64_t mot = MotSemaines(semaines);
    // Refuses, at the end of each day, the starts from which the course would run past it. With 10
    // places a day and a duration of 4, the first day loses starts 7, 8 and 9, while start 6 still
    // ends on place 9. The lower bound keeps a course longer than a day from reaching into the day
    // before.
    for (uint32_t e = parJour; e <= FNbPlaces; e += parJour) {
        const uint32_t premiere = e > n - 1 ? e - n + 1 : 0;
        for (uint32_t p = std::max(premiere, e - parJour); p < e; ++p) {
            uint64_t sortie = 0;
            InterdireSemainesPlace(mot, p, sortie, 0, 0, false, false, DiagHorsGrille);
        }
    }
}

// Opens an evaluation on the places premiere to fin, fin excluded. The other rows keep their
// former values, weeks and kinds, and the starts too close to the end of a day are not refused
// here, unlike in Initialiser.
void TValeursPlaces::InitialiserFenetre(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics,
                                        uint32_t premiere, uint32_t fin, const TypeDomaineHebdomadaire& semaines)
{
    FRefusDeBase = typeid(*this) == typeid(TValeursPlaces);
    OublierContrainteCourante();
    fin = std::min(fin, FNbPlaces);
    premiere = std::min(premiere, fin);
    FPremiereEffacee = premiere;
    FFinEffacee = fin;
    std::fill(FValeurs.begin() + std::ptrdiff_t(premiere) * 52, FValeurs.begin() + std::ptrdiff_t(fin) * 52, 0);
    std::fill(FDomaines.begin() + premiere, FDomaines.begin() + fin, TDomainesPlace{});
    EffacerTypes(premiere, fin);
    Rattacher(contexte, diagnostics, false, semaines);
}

void TValeursPlaces::Rattacher(TContexteContraintes* contexte, TMagasinsDiagnostics diagnostics,
                               bool exclusionsIgnorables, const TypeDomaineHebdomadaire& semaines)
{
    Contexte = contexte;
    Diagnostics = diagnostics.Placement;
    DiagnosticsAssouplissements = diagnostics.Assouplissements;
    IgnorerExclusions = false;
    ExclusionsIgnorables = exclusionsIgnorables;
    if (Diagnostics != nullptr && contexte != nullptr)
        Diagnostics->Reinitialiser(*contexte);
    // Until Valider is called the result belongs to no course, so a request for a real course
    // finds it invalid. The weeks are known from the start and are noted at once.
    CoursCalcule = 0;
    PlaceCalculee = 0;
    SemainesCalculees = semaines;
    TypesIgnoresCalcules = {};
}

// Gives the rows to clear, fin excluded: all of them, or those that the course covers from its own
// place. Place 12 with a duration of 3 gives 12 to 15. The sum is made on 64 bits so that it
// cannot wrap before it is held to the table.
void TValeursPlaces::LignesAEffacer(const TContexteContraintes* contexte, uint32_t& premiere, uint32_t& fin) const
{
    premiere = 0;
    fin = FNbPlaces;
    // One place is read after such an evaluation, and, during it, the place itself (the other rows are
    // written, their values and weeks never read). Only this class: the relaxed values keep lists per place
    // and the violations' windows read them.
    if (EffacerToutesLesLignes || !FRefusDeBase || contexte == nullptr ||
        !contexte->Option(OptionsContexte::PlaceUnique) || contexte->Place >= FNbPlaces ||
        FDomaines.size() != FNbPlaces)
        return;
    premiere = contexte->Place;
    fin = uint32_t(std::min<uint64_t>(uint64_t(premiere) + std::max<uint32_t>(contexte->Duree, 1), FNbPlaces));
}

// Compares the marks, then the kinds and current weeks at all places, but the values and refused
// weeks only from premiere to fin. Outside that range the rows may not have been cleared, and a
// difference there means nothing.
bool TValeursPlaces::MemeEvaluation(const TValeursPlaces& autre, uint32_t premiere, uint32_t fin) const
{
    if (autre.FNbPlaces != FNbPlaces || autre.FDomaines.size() != FDomaines.size() ||
        autre.FTypesPresents.size() != FTypesPresents.size() || CoursCalcule != autre.CoursCalcule ||
        PlaceCalculee != autre.PlaceCalculee || !(SemainesCalculees == autre.SemainesCalculees) ||
        TypesIgnoresCalcules != autre.TypesIgnoresCalcules)
        return false;
    const size_t n = FTypesPresents.size();
    for (uint32_t p = 0; p < FDomaines.size(); ++p) {
        const TDomainesPlace& a = FDomaines[p];
        const TDomainesPlace& b = autre.FDomaines[p];
        if (a.Courantes != b.Courantes || a.CourantesOuAssouplies != b.CourantesOuAssouplies ||
            FTypesPresents[p] != autre.FTypesPresents[p])
            return false;
        // Both tables have the same kinds present at this point, so only those words are compared;
        // the others are not in use.
        for (uint64_t m = FTypesPresents[p]; m != 0; m &= m - 1) {
            const size_t i = size_t(std::countr_zero(m)) * n + p;
            if (FTypesSemaines[i] != autre.FTypesSemaines[i])
                return false;
        }
        if (p < premiere || p >= fin)
            continue;
        if (a.Interdites != b.Interdites || a.InterditesOuAssouplies != b.InterditesOuAssouplies ||
            !std::equal(Ligne(p), Ligne(p) + 52, autre.Ligne(p)))
            return false;
    }
    return true;
}

// Closes the evaluation: the course, place and ignored kinds are copied out of the context, which
// is then let go. A PlaceCalculee equal to the number of places makes the result good for any
// place, as EstValide reads it.
void TValeursPlaces::Valider()
{
    if (Contexte != nullptr) {
        CoursCalcule = Contexte->Cours;
        PlaceCalculee = Contexte->Place;
        TypesIgnoresCalcules = Contexte->TypesIgnores;
    }
    Contexte = nullptr;
}

// A result computed for cours itself is kept; that of another course is dropped by setting the
// course to zero.
void TValeursPlaces::Invalider(uint32_t cours)
{
    if (CoursCalcule != cours)
        CoursCalcule = 0;
}

bool TValeursPlaces::EstValide(uint32_t cours, const TypeDomaineHebdomadaire& semaines, uint32_t place,
                               TypeDiagnostics typesIgnores) const
{
    if (cours != CoursCalcule)
        return false;
    // Only the weeks that stand for the others (each run of periods' first weeks A and B) need to have
    // been computed; until the calendar has worked them out (no base opened yet), every week asked.
    const TypeDomaineHebdomadaire& representatives = SemainesEvaluation();
    const uint64_t demandees =
        MotSemaines(representatives.EstVide() ? semaines : semaines & representatives);
    // All the weeks asked must have been computed: asking for 1, 2 and 3 when 2, 3 and 4 were
    // computed leaves week 1 over and the result is turned down.
    if ((demandees & ~MotSemaines(SemainesCalculees)) != 0)
        return false;
    if (typesIgnores != TypesIgnoresCalcules)
        return false;
    if (PlaceCalculee != FNbPlaces && PlaceCalculee != place)
        return false;
    // A context still attached belongs to an evaluation that Valider has not closed; the result
    // then serves only the course being evaluated.
    if (Contexte != nullptr && Contexte->Cours != cours)
        return false;
    return true;
}

// An empty set of weeks is not possible, and weeks under a relaxed refusal still count as
// possible. SemainesAdmises differs on both points: it accepts the empty set and turns down
// relaxed weeks.
bool TValeursPlaces::SemainesPossibles(uint64_t semaines, uint32_t place) const
{
    semaines &= MasqueSemainesAnnee;
    return semaines != 0 && (semaines & FDomaines[place].Interdites) == 0;
}

bool TValeursPlaces::SemainesAdmises(uint64_t semaines, uint32_t place) const
{
    return (semaines & MasqueSemainesAnnee & FDomaines[place].InterditesOuAssouplies) == 0;
}

// A kind is returned as soon as it holds one of the weeks asked. Kinds noted by MarquerAssoupli
// are included, so a kind in the answer does not imply that the place is forbidden.
TypeDiagnostics TValeursPlaces::TypesInterdits(uint32_t place, uint64_t semaines) const
{
    uint64_t u = 0;
    semaines &= MasqueSemainesAnnee;
    for (uint64_t m = FTypesPresents[place]; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        if ((FTypesSemaines[size_t(k) * FTypesPresents.size() + place] & semaines) != 0)
            u |= uint64_t{1} << k;
    }
    return TypeDiagnostics::DeMot(u);
}

TValeursPlaces::TReferences TValeursPlaces::References()
{
    const TypeInfosBase& infos = InfosBase();
    return {{MotSemaines(infos.SemainesAnnee), MotSemaines(infos.SemainesQ1), MotSemaines(infos.SemainesQ2)}};
}

// Picks, among the weeks w, those in which the course could go at place p. If none of them is
// refused all come back, and if all are refused the result is empty. The set is narrowed in turn
// by fortnight half, then by calendar period.
uint64_t TValeursPlaces::Choisir(uint32_t p, uint64_t w, bool fractionnable, const TPeriodesCalendrier& calendrier,
                                 bool quinzaine, const TReferences& g) const
{
    const uint64_t f = w & FDomaines[p].Interdites;
    uint64_t sortie = w & ~f;
    if (f == 0 || sortie == 0)
        return sortie;
    if (quinzaine) {
        // A fortnightly course needs one half only, so a half without any refused week is returned
        // whole, the first half being preferred. If G[1] held weeks 1, 3, 5 and G[2] weeks 2, 4,
        // 6, a refusal in week 2 alone would give 1, 3, 5.
        const int k = (f & g.G[1]) == 0 ? 1 : (f & g.G[2]) == 0 ? 2 : 0;
        if (k > 0)
            return w & g.G[k];
    }
    // A course that may not be split keeps its free weeks.
    if (!fractionnable)
        return sortie;
    // Taken from the free weeks: starting from all of W would hand back forbidden weeks.
    uint64_t s[3] = {sortie, quinzaine ? sortie & g.G[1] : 0, quinzaine ? sortie & g.G[2] : 0};
    // A period counts in full or not at all: one week missing from it removes all its weeks. With
    // a period of weeks 10 to 15 and week 12 refused, the six weeks go. A week of the period that
    // was not asked for counts as missing too. Since s shrinks on the way, a period overlapping
    // one already removed is removed as well.
    for (uint32_t i = 0; i < calendrier.Nombre; ++i) {
        const uint64_t periode = calendrier.Semaines[i];
        for (int n = 0; n < 3; ++n)
            if ((periode & g.G[n] & ~s[n]) != 0)
                s[n] &= ~periode;
    }
    sortie = s[0];
    if (quinzaine) {
        // A half replaces the general set only if it keeps more weeks than the larger number
        // refused in either half. The second half must then beat the first, so a tie stays with
        // the first. With 2 weeks refused at most, halves of 5 and 6 weeks give the second.
        int32_t h = std::max(NombreSemaines(f & g.G[1]), NombreSemaines(f & g.G[2]));
        if (h < NombreSemaines(s[1])) {
            sortie = s[1];
            h = NombreSemaines(s[1]);
        }
        if (h < NombreSemaines(s[2]))
            sortie = s[2];
    }
    return sortie;
}

uint64_t TValeursPlaces::ChoisirSemaines(uint32_t place, uint64_t semaines, bool fractionnable,
                                         const TPeriodesCalendrier& calendrier, bool quinzaine) const
{
    return Choisir(place, semaines, fractionnable, calendrier, quinzaine, References());
}

// Runs Choisir over all the places and keeps the best set of weeks. A place that is free in all
// the weeks asked ends the search. A course that is neither fortnightly nor splittable thus gets
// all its weeks or none.
uint64_t TValeursPlaces::MeilleuresSemaines(uint64_t semaines, bool quinzaine, bool fractionnable,
                                            const TPeriodesCalendrier& calendrier) const
{
    const TReferences g = References();
    const uint64_t y0 = semaines & g.G[0], y1 = semaines & g.G[1], y2 = semaines & g.G[2];
    uint64_t sortie = 0;
    int32_t meilleur = 0;
    bool moitie = false;
    for (uint32_t p = 0; p < FNbPlaces; ++p) {
        const uint64_t r = Choisir(p, y0, fractionnable, calendrier, quinzaine, g);
        if (r == 0 || r == sortie)
            continue;
        if (r == y0)
            return y0;
        const int32_t d = NombreSemaines(r);
        // A partial set is taken only for a splittable course and only if it has more weeks. The
        // first complete half of the fortnight replaces whatever was held, even a longer partial
        // set: 18 weeks replace 20. After that the number of weeks decides again, for halves and
        // partial sets alike.
        if (!quinzaine || (r != y1 && r != y2)) {
            if (fractionnable && meilleur < d) {
                sortie = r;
                meilleur = d;
            }
        } else if (!moitie || meilleur < d) {
            sortie = r;
            meilleur = d;
            moitie = true;
        }
    }
    return sortie;
}

// The table stays in the pool; a null owner is what marks it as free for TReserveVI::Prendre. The
// caller's pointer is cleared, so a second call does nothing.
void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires*& vi)
{
    if (vi != nullptr)
        vi->Proprietaire = nullptr;
    vi = nullptr;
}

// ---- TValeursIntermediaires ----------------------------------------------------------------------------

TValeursIntermediaires::TValeursIntermediaires(TValeursPlaces& proprietaire)
    : TValeursHebdoParPlacePlus(proprietaire.Dimensions()), Proprietaire(&proprietaire)
{
}

void TValeursIntermediaires::Preter(TValeursPlaces& proprietaire)
{
    Proprietaire = &proprietaire;
    // Two grids may have as many places: the table takes the owner's days.
    if (!(FDimensions == proprietaire.Dimensions()))
        ChangerDimensions(proprietaire.Dimensions());
}

// The limit below which a week has run out: with 1, a value of zero or less fails.
int32_t TValeursIntermediaires::Seuil(int32_t, uint32_t) const { return 1; }

// Subtracts in any case, and answers true only when the week is below its limit and not yet held
// by the owner's current constraint, so one constraint does not refuse it twice. From 3, taking 2
// leaves 1 and gives false; taking 2 more leaves -1 and gives true.
bool TValeursIntermediaires::Diminuer(int32_t semaine, uint32_t place, int32_t montant)
{
    Ajouter(semaine, place, -montant);
    return Valeur(semaine, place) < Seuil(semaine, place) &&
           (Proprietaire->DomaineContrainte(place) & MotSemaine(semaine)) == 0;
}

void TValeursIntermediaires::DiminuerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie, int32_t montant)
{
    sortie = 0;
    const uint64_t contrainte = Proprietaire->DomaineContrainte(place);
    PourChaqueSemaine(semaines, [&](int32_t w) {
        Ajouter(w, place, -montant);
        if (Valeur(w, place) < Seuil(w, place) && (contrainte & MotSemaine(w)) == 0)
            sortie |= MotSemaine(w);
    });
}

// Passes the refusal on as part of the constraint under way, without a diagnostic; the methods
// that walk the starts draw one for the whole range afterwards.
bool TValeursIntermediaires::Decrementer(int32_t semaine, uint32_t place, TCauseMontant cause, bool parRessource,
                                         uint32_t type)
{
    const bool r = Diminuer(semaine, place, cause.Montant);
    if (r)
        Proprietaire->InterdirePlace(semaine, place, cause.A, cause.B, false, parRessource, type);
    return r;
}

void TValeursIntermediaires::DecrementerSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie,
                                                 TCauseMontant cause, bool parRessource, uint32_t type)
{
    DiminuerSemaines(semaines, place, sortie, cause.Montant);
    if (sortie != 0) {
        uint64_t s = 0;
        Proprietaire->InterdireSemainesPlace(sortie, place, s, cause.A, cause.B, false, parRessource, type);
    }
}

// Here the value is a set of bits, and the refusal comes when the last one goes. From 6, removing
// 2 leaves 4 and refuses nothing; removing 4 then leaves 0 and refuses the place. A value that was
// already 0 does not refuse again.
bool TValeursIntermediaires::RetirerBits(int32_t semaine, uint32_t place, uint32_t masque, bool parRessource,
                                         uint32_t type)
{
    int32_t& v = FValeurs[Indice(semaine, place)];
    const int32_t avant = v;
    v = int32_t(uint32_t(v) & ~masque);
    if (avant == 0 || v != 0)
        return false;
    Proprietaire->InterdirePlace(semaine, place, 0, 0, false, parRessource, type);
    return true;
}

void TValeursIntermediaires::RetirerBitsSemaines(uint64_t semaines, uint32_t place, uint64_t& sortie,
                                                 uint32_t masque, bool parRessource, uint32_t type)
{
    sortie = 0;
    int32_t* ligne = &FValeurs[size_t(place) * 52];
    // The emptied weeks are gathered first, so the owner receives one refusal for all of them.
    PourChaqueSemaine(semaines, [&](int32_t w) {
        const int32_t avant = ligne[w - 1];
        ligne[w - 1] = int32_t(uint32_t(avant) & ~masque);
        if (avant != 0 && ligne[w - 1] == 0)
            sortie |= MotSemaine(w);
    });
    if (sortie != 0) {
        uint64_t s = 0;
        Proprietaire->InterdireSemainesPlace(sortie, place, s, 0, 0, false, parRessource, type);
    }
}

// Fills the bit sets that RetirerBits later empties. It only writes the values: a refusal already
// passed to the owner is not taken back. The range stops at the end of the table.
void TValeursIntermediaires::AjouterBits(int32_t semaine, uint32_t premiere, uint32_t masque, uint32_t derniere)
{
    if (masque == 0)
        return;
    for (uint32_t p = premiere; p <= derniere && p < FNbPlaces; ++p) {
        int32_t& v = FValeurs[Indice(semaine, p)];
        v = int32_t(uint32_t(v) | masque);
    }
}

bool TValeursIntermediaires::DecrementerPlace(int32_t semaine, uint32_t place, uint32_t causeA, uint32_t causeB,
                                              bool nouvelleContrainte, bool parRessource, uint32_t type,
                                              int32_t montant)
{
    if (nouvelleContrainte)
        Proprietaire->OublierContrainteCourante();
    const bool r = Decrementer(semaine, place, {montant, causeA, causeB}, parRessource, type);
    if (Proprietaire->Diagnostics != nullptr && nouvelleContrainte && r)
        Proprietaire->DiagnostiquerContrainteCourante(MotSemaine(semaine), place, parRessource, type, 0, place);
    return r;
}

bool TValeursIntermediaires::DecrementerDebuts(int32_t semaine, uint32_t premiere, uint32_t causeA,
                                               uint32_t causeB, bool nouvelleContrainte, bool parRessource,
                                               uint32_t type, TExclusions exclusions,
                                               const TValeursHebdoParPlace& cumul, const TMasqueCours* masque,
                                               uint32_t duree, uint32_t derniere)
{
    // The walk belongs to this table, so it must be told whether the owner's evaluation ignores
    // the exclusions; a borrowed table would otherwise still have the setting of its last use.
    IgnorerExclusions = Proprietaire->IgnorerExclusions;
    if (nouvelleContrainte)
        Proprietaire->OublierContrainteCourante();
    const bool r = ParcourirDebuts(semaine, premiere, exclusions, masque, duree, derniere, [&](int32_t w, uint32_t d) {
        // The amount is read from cumul for the same week and start, so the starts of one course
        // may lose different amounts, unlike in DecrementerDebutsSemaines, where it is fixed.
        return Decrementer(w, d, {cumul.Valeur(w, d), causeA, causeB}, parRessource, type);
    });
    // A diagnostic is drawn only if a start ran out: values that merely went down closed nothing.
    if (Proprietaire->Diagnostics != nullptr && nouvelleContrainte && r)
        Proprietaire->DiagnostiquerContrainteCourante(MotSemaine(semaine), premiere, parRessource, type, duree,
                                                      derniere);
    return r;
}

void TValeursIntermediaires::DecrementerDebutsSemaines(uint64_t semaines, uint32_t premiere, uint64_t& sortie,
                                                       uint32_t causeA, uint32_t causeB, bool nouvelleContrainte,
                                                       bool parRessource, uint32_t type, TExclusions exclusions,
                                                       int32_t montant, const TMasqueCours* masque, uint32_t duree,
                                                       uint32_t derniere)
{
    IgnorerExclusions = Proprietaire->IgnorerExclusions;
    if (nouvelleContrainte)
        Proprietaire->OublierContrainteCourante();
    sortie = ParcourirDebutsCouvrants(semaines, premiere, exclusions, masque, duree, derniere,
                                      [&](uint64_t m, uint32_t d) {
                                          uint64_t s = 0;
                                          DecrementerSemaines(m, d, s, {montant, causeA, causeB}, parRessource,
                                                              type);
                                          return s;
                                      });
    if (Proprietaire->Diagnostics != nullptr && nouvelleContrainte && sortie != 0)
        Proprietaire->DiagnostiquerContrainteCourante(semaines, premiere, parRessource, type, duree, derniere);
}

bool TValeursIntermediaires::RetirerBitsDebuts(int32_t semaine, uint32_t premiere, bool nouvelleContrainte,
                                               bool parRessource, uint32_t type, TExclusions exclusions,
                                               uint32_t masqueBits, const TMasqueCours* masque, uint32_t duree,
                                               uint32_t derniere)
{
    IgnorerExclusions = Proprietaire->IgnorerExclusions;
    if (nouvelleContrainte)
        Proprietaire->OublierContrainteCourante();
    const bool r = ParcourirDebuts(semaine, premiere, exclusions, masque, duree, derniere, [&](int32_t w, uint32_t d) {
        return RetirerBits(w, d, masqueBits, parRessource, type);
    });
    if (Proprietaire->Diagnostics != nullptr && nouvelleContrainte && r)
        Proprietaire->DiagnostiquerContrainteCourante(MotSemaine(semaine), premiere, parRessource, type, duree,
                                                      derniere);
    return r;
}

// The value at one place decides for all the starts that overlap it. Without nouvelleContrainte
// the value still goes down and the result tells whether it ran out, but nothing is refused.
bool TValeursIntermediaires::DiminuerEtInterdireChevauchement(int32_t semaine, uint32_t place,
                                                              bool nouvelleContrainte, bool parRessource,
                                                              uint32_t type, int32_t montant,
                                                              const TMasqueCours* masque, uint32_t duree)
{
    if (nouvelleContrainte)
        Proprietaire->OublierContrainteCourante();
    const bool r = Diminuer(semaine, place, montant);
    if (nouvelleContrainte && r)
        Proprietaire->InterdireChevauchement(semaine, place, parRessource, type, masque, duree);
    return r;
}

// What the week lacks to come back to 1: a value of -4 gives 5. The two special values have no
// real distance and give the ceiling. With DeficitParQuatre the amount is counted in fours,
// rounded up: 4 gives 1 and 5 gives 2.
int32_t TValeursIntermediaires::Manque(int32_t semaine, uint32_t place) const
{
    const int32_t v = Valeur(semaine, place);
    const int32_t c = (v == ValeurMinimale || v == Interdit) ? PlafondValeurs : int32_t(int64_t(1) - v);
    return DeficitParQuatre ? (c - 1) / 4 + 1 : c;
}

// ---- TCumulParPlace --------------------------------------------------------------------------------------

TCumulParPlace::TCumulParPlace(const TDimensionsGrille& dimensions)
    : TValeursHebdoParPlace(uint32_t(std::max(dimensions.NombrePlacesParSemaine, 0))), FDimensions(dimensions)
{
}

// Days count from 0: with 10 places a day, day 2 is places 20 to 29. Exclusions are indexed by the
// place within the day, and a list shorter than the day excludes nothing beyond its end.
void TCumulParPlace::AjouterJour(int32_t semaine, uint32_t jour, int32_t montant, TExclusions exclusions)
{
    const uint32_t parJour = uint32_t(std::max(FDimensions.NombrePlacesParJour, 0));
    const uint64_t s = MotSemaine(semaine);
    for (uint32_t i = 0; i < parJour; ++i) {
        if (i < exclusions.size() && (exclusions[i] & s) != 0)
            continue;
        Ajouter(semaine, jour * parJour + i, montant);
    }
}

// ---- Pools ----------------------------------------------------------------------------------------------

TValeursIntermediaires* TReserveVI::Prendre(TValeursPlaces& proprietaire)
{
    const uint32_t n = proprietaire.NombrePlaces();
    // The tables are kept in rising order of size, so the search can stop at the first larger one.
    // Null tells the caller to make a new table and hand it to Ajouter.
    for (const auto& membre : FMembres) {
        if (membre->NombrePlaces() > n)
            return nullptr;
        if (membre->NombrePlaces() == n && membre->Proprietaire == nullptr) {
            membre->Preter(proprietaire);
            return membre.get();
        }
    }
    return nullptr;
}

// Inserts before the first larger table, after those of the same size. Prendre depends on this
// order: a table placed after a larger one would not be found.
void TReserveVI::Ajouter(std::unique_ptr<TValeursIntermediaires> vi)
{
    const uint32_t n = vi->NombrePlaces();
    auto it = std::find_if(FMembres.begin(), FMembres.end(), [&](const auto& m) { return m->NombrePlaces() > n; });
    FMembres.insert(it, std::move(vi));
}

// Unlike the intermediate tables, a cumulative table leaves the pool while it is in use and
// belongs to the caller until Rendre. The dimensions must match byte for byte, not only in the
// number of places, and the table comes out with zeros.
std::unique_ptr<TCumulParPlace> TReserveCumuls::Prendre(const TDimensionsGrille& dimensions)
{
    for (auto it = FMembres.begin(); it != FMembres.end(); ++it) {
        if (std::memcmp(&(*it)->Dimensions(), &dimensions, sizeof dimensions) == 0) {
            std::unique_ptr<TCumulParPlace> cumul = std::move(*it);
            FMembres.erase(it);
            cumul->Vider();
            return cumul;
        }
    }
    return std::make_unique<TCumulParPlace>(dimensions);
}

// Takes the table back and leaves the caller's pointer empty, so a second call with the same
// pointer does nothing.
void TReserveCumuls::Rendre(std::unique_ptr<TCumulParPlace>& cumul)
{
    if (!cumul)
        return;
    cumul->Vider();
    FMembres.push_back(std::move(cumul));
}

