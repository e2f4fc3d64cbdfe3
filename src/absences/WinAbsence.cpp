/*
 * Keeps the table of absences of a base: its stored layout and keys, its reading, checking and
 * text, the copy made when bases are merged, and the conversion of older bases. An absence is a
 * range of calendar places held by a resource, which is a genre plus a record number in that
 * genre's table. Registration declares the table and fills the hooks through which the calendar,
 * the placement and the year's change reach it; effects on courses go out through this unit's own
 * hooks. Walks collect record numbers first, then make each record current for a routine, which
 * may therefore delete what it visits.
 */
#include "absences/WinAbsence.h"

#include "absences/WinAbsen.h"
#include "absences/WinMotifAbsence.h"
#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/UnitesParBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Exception.h"
#include "framework/base/FormatSettings.h"
#include "framework/base/Octets.h"
#include "framework/base/Traces.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/files/Disque.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/ChangementAnnee.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinMultiBases.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>
#include <tuple>

using namespace cadre;

namespace table_absences {
namespace {

constexpr uint16_t ADebut = offsetof(TAbsence, PlaceDebut), AFin = offsetof(TAbsence, PlaceFin),
                   AMotif = offsetof(TAbsence, Motif), AGenre = offsetof(TAbsence, Genre),
                   ARessource = offsetof(TAbsence, Ressource);

// Genre leads each of the keys because a resource number has a meaning only within the table of
// its genre: number 12 may be both a teacher and a room.
constexpr PartieCle CleRessourceMotif[] = {{AGenre, 1, ComparerOctet},
                                           {ARessource, 4, ComparerCardinaux},
                                           {AMotif, 4, ComparerCardinaux},
                                           {ADebut, 4, ComparerEntiers}};
// With the first place ahead of the reason, the absences of one resource come in order of time
// whatever their reasons. The merging of adjacent absences depends on this order, since it
// compares each absence only with the one before it.
constexpr PartieCle CleRessourceDebut[] = {{AGenre, 1, ComparerOctet},
                                           {ARessource, 4, ComparerCardinaux},
                                           {ADebut, 4, ComparerEntiers},
                                           {AMotif, 4, ComparerCardinaux}};
constexpr PartieCle CleRessourceFin[] = {
    {AGenre, 1, ComparerOctet}, {ARessource, 4, ComparerCardinaux}, {AFin, 4, ComparerEntiers}};
constexpr PartieCle CleGenreDebut[] = {{AGenre, 1, ComparerOctet}, {ADebut, 4, ComparerEntiers}};
constexpr PartieCle CleGenreFin[] = {{AGenre, 1, ComparerOctet}, {AFin, 4, ComparerEntiers}};
// An index number is not a position in this array: the second entry is the one called index 4 and
// the third the one called index 5 in the comments on the walks.
constexpr Index IndexAbsence[] = {{true, CleRessourceMotif},
                                  {false, CleRessourceDebut},
                                  {false, CleRessourceFin},
                                  {false, CleGenreDebut},
                                  {false, CleGenreFin}};

// The resource is stored as its Ident in the table of its genre: read raw, turned into the record after
// the genre is known (ApresLectureAbsence), and written back as its Ident (ApresEcritureAbsence).
constexpr Champ ChampsCourants[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, ADebut, 4},
    {8, 4, AFin, 4},
    {12, 4, AMotif, 4, Conversion::Reference, &TableMotifAbsence, RegleReference::Abandonner},
    {16, 1, AGenre, 1},
    {20, 4, ARessource, 4},
};
// The older layouts are read by the unit itself into the older absences (LireAbsenceAncienne): only their
// sizes matter to the declaration.
constexpr Champ ChampsAnciens[] = {{0, 4, MembreIdent, 4}};
// The last entry is the current layout. DeclarerTableAbsence compares the layout found in the base
// with it, and any other entry sends the records down the path of the older absences.
constexpr Disposition DispositionsAbsence[] = {
    {TailleAbsenceAvant11, ChampsAnciens, {11, 0, 1, 0}, 3},
    {TailleAbsenceAvant12, ChampsAnciens, {12, 0, 3, 0}, 2},
    {TailleAbsenceAvant13, ChampsAnciens, {13, 0, 1, 0}, 3},
    {TailleEnregistrementAbsence, ChampsCourants},
};

const TAbsence& A(const void* a) { return *static_cast<const TAbsence*>(a); }

// Genres run from 0 to 4 and also index NomsTablesGenres. Raising this number without adding a
// name there would leave a null name for the merge of bases to translate with.
constexpr uint8_t NombreGenres = 5;
// The absences of a group, class, part or room go before anything else that hangs on it.
constexpr int32_t RangSuppressionAbsencesDeRessource = 0;
bool GenreValide(uint8_t genre) { return genre < NombreGenres; }

// The places of the base's calendar: 364 days of the places of a day.
uint64_t NombrePlacesCalendrier()
{
    // The product is made in 64 bits and a negative number of places counts as 0. With 48 places a
    // day the calendar has 364 x 48 = 17472 places, numbered 0 to 17471.
    return uint64_t(NombreJoursCalendrierAbsences) * uint64_t(std::max(InfosBase().NombrePlacesParJour, 0));
}

// When the base has no places per day yet, nothing can be compared and every range is accepted.
// The order of the two bounds is not tested here; VerifierAbsenceCourante looks at it later.
bool PlacesValides(uint32_t debut, uint32_t fin)
{
    const uint64_t nombre = NombrePlacesCalendrier();
    return nombre == 0 || (uint64_t(debut) < nombre && uint64_t(fin) < nombre);
}

// The genre is tested before anything else because it selects the table in which the stored Ident
// is looked up. An absence whose resource is not found there is refused.
bool ApresLectureAbsence(void* article, const Disposition&)
{
    auto* a = static_cast<TAbsence*>(article);
    if (!GenreValide(a->Genre) || !PlacesValides(a->PlaceDebut, a->PlaceFin))
        return false;
    a->Ressource = RessourceDIdent(a->Genre, a->Ressource);
    return a->Ressource != 0;
}

void ApresEcritureAbsence(const void* article, uint8_t* fichier)
{
    const TAbsence& a = A(article);
    // Offset 20 is where ChampsCourants places the resource: the Ident overwrites the record
    // number put there by the plain copy of the member. An invalid genre has no table to ask, so 0
    // is written.
    octets::PutU32(fichier + 20, GenreValide(a.Genre) ? IdentRessource(a.Genre, a.Ressource) : 0);
}

// The target table of this link varies from one absence to the next, so it is found from the genre
// of the record instead of being fixed in the declaration.
const Table* TableDeLaRessource(const void* article)
{
    const uint8_t genre = A(article).Genre;
    return GenreValide(genre) ? DescriptionDeGenreRessource(genre) : nullptr;
}

constexpr Lien LiensAbsence[] = {
    {.nom = "Ressource", .membre = ARessource, .optionnelle = false, .cibleDe = TableDeLaRessource}};

// The unit's state per base: the table's, and the older absences read from a base before 13.0.1.
struct UniteAbsence : EtatTable {
    // Filled while an older base is read and emptied by ConvertirAnciennesAbsences. The list and
    // the set of keys go together: clearing only one would either refuse absences that are no
    // longer held or let duplicates in.
    std::vector<TAbsenceAncienne> anciennes;
    std::set<std::tuple<uint32_t, uint32_t, uint32_t>> clesAnciennes; // teacher, reason, first place
};

// Without a base or a state the answer is a shared empty list. It is cleared before it is handed
// out, so that whatever a caller put in it does not show up in the next call.
std::vector<TAbsenceAncienne>& Anciennes(TNetBase* base)
{
    static std::vector<TAbsenceAncienne> vide;
    UniteAbsence* u = base ? UniteDe<UniteAbsence>(base) : nullptr;
    return u ? u->anciennes : (vide.clear(), vide);
}

// An older absence kept unless one of the same teacher, reason and first place is there already.
bool GarderAncienne(UniteAbsence& u, const TAbsenceAncienne& a)
{
    if (!u.clesAnciennes.insert({a.Professeur, a.Motif, a.PlaceDebut}).second)
        return false;
    u.anciennes.push_back(a);
    return true;
}

void TracerAbandonAbsence(uint32_t ident, std::string_view raison)
{
    if (const auto& tracer = CrochetsDuCadreTables().TracerAbandon)
        tracer(TableAbsence.nom, ident, raison);
}

// A stored record of a layout before 13.0.1: the teacher's absence with its substitute and subject.
bool LireAbsenceAncienne(const uint8_t* f, uint32_t taille, TAbsenceAncienne& a)
{
    a = TAbsenceAncienne{};
    a.Ident = octets::GetU32(f);
    a.PlaceDebut = octets::GetU32(f + 4);
    a.PlaceFin = octets::GetU32(f + 8);
    a.Motif = MotifAbsenceDIdent(octets::GetU32(f + 12));
    a.Professeur = RessourceDIdent(GenreRessource::Professeur, octets::GetU32(f + 16));
    // The substitute is a signed number: above 0 it is the Ident of a teacher and must be found,
    // otherwise the absence is refused; 0 or a negative value is kept as it stands, and the
    // conversion tells -1 apart from the others.
    const int32_t remplacant = int32_t(octets::GetU32(f + 20));
    if (a.Ident == 0 || a.Motif == 0 || a.Professeur == 0 || !PlacesValides(a.PlaceDebut, a.PlaceFin))
        return false;
    if (remplacant > 0) {
        a.Remplacant = int32_t(RessourceDIdent(GenreRessource::Professeur, uint32_t(remplacant)));
        if (a.Remplacant == 0)
            return false;
    } else {
        a.Remplacant = remplacant;
    }
    // The size of the record tells which fields it has. The subject at offset 24 is read only from
    // this size up and the value at offset 28 only from the next one; reading them from a shorter
    // record would run into the bytes that follow it.
    if (taille >= TailleAbsenceAvant12) {
        a.Matiere = NumeroDIdent(TableMatiere, octets::GetU32(f + 24));
        if (a.Matiere == 0)
            return false;
    } else {
        a.Matiere = 1;
    }
    if (taille >= TailleAbsenceAvant13)
        a.Valeur = octets::GetU32(f + 28);
    return true;
}

// ---- Walks ----

std::vector<uint32_t> AbsencesDeRessource(uint8_t genre, uint32_t ressource, int32_t index)
{
    // The answer is a list of record numbers taken before any visit, so callers can delete or
    // rewrite absences while going through it. Both places of the starting key are set, so the
    // same preparation suits an index ordered by either of them.
    return NumerosDeCle<TAbsence>(
        TableAbsence, index,
        [&](TAbsence& a) {
            a.Genre = genre;
            a.Ressource = ressource;
            a.PlaceDebut = a.PlaceFin = 0x80000000u; // the lowest signed place
        },
        [&](const TAbsence& a) { return a.Genre == genre && a.Ressource == ressource; });
}

// Each absence of the list current in turn; the current record kept.
uint8_t VisiterAbsences(const std::vector<uint32_t>& absences, const TRoutineAbsence& routine)
{
    return uint8_t(VisiterNumeros(TableAbsence, absences, [&](uint32_t) { return int32_t(routine()); }));
}

// ---- Merge of bases ----

constexpr const char* NomsTablesGenres[NombreGenres] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};

// What the copy reads of a base's calendar.
struct Calendrier {
    // The number of the base is kept with its calendar because ConvertirNombreDePas takes the
    // numbers of the two bases to convert steps of one into steps of the other.
    int32_t numero = 0;
    uint32_t parJour = 0;
    double premiere = 0, derniere = 0;
    std::array<bool, 7> ouvres{};
};

Calendrier CalendrierDe(int32_t numero)
{
    // The settings and the year's dates are read from the current base, so the guard must come
    // before them. Everything is copied into the result, which stays usable after the guard has
    // ended.
    BaseCouranteGuard garde(numero);
    const TypeInfosBase& infos = InfosBase();
    return {numero, uint32_t(std::max(infos.NombrePlacesParJour, 0)), std::trunc(PremiereDate()),
            std::trunc(DerniereDate()), infos.JoursOuvres};
}

// A day of the target (offset from its first date) worked and not a public holiday; the target is current.
bool JourCibleOuvre(const Calendrier& c, int64_t jour)
{
    // The double modulo keeps the subscript between 0 and 6 for a day before the first date too:
    // day -1 gives -1, then 6, then 6.
    return c.ouvres[size_t(((jour % 7) + 7) % 7)] && !EstJourFerie(c.premiere + double(jour));
}

// An absence's places carried from the source's grid to the target's (target current); false when it
// leaves the target's year.
bool ConvertirPlacesFusion(const Calendrier& s, const Calendrier& t, int64_t decalage, uint32_t debut,
                           uint32_t fin, uint32_t& nouveauDebut, uint32_t& nouvelleFin)
{
    // A place is split into a day and a place in that day, which are carried over separately. If
    // the source year starts 7 days after the target's and has 48 places a day, place 100 is its
    // day 2, place 4, hence day 9 of the target before the place in the day is converted.
    const int64_t ps = s.parJour, pt = t.parJour;
    if (ps <= 0 || pt <= 0)
        return false;
    const int64_t joursCible = int64_t(t.derniere - t.premiere);
    // Days counted from the target's first date.
    int64_t jd = int64_t(s.premiere - t.premiere) + int64_t(debut) / ps;
    int64_t je = int64_t(s.premiere - t.premiere) + int64_t(fin) / ps;
    int64_t sd = int64_t(debut) % ps, se = int64_t(fin) % ps;
    if (jd > joursCible || je < 0)
        return false;
    jd = std::max<int64_t>(jd, 0);
    je = std::min(je, joursCible);

    // A range starting with the day still starts with the day, without conversion or shift.
    // Otherwise a start shifted before the day is brought to place 0, and one past its end goes to
    // the next day: with 40 places a day, 38 shifted by 4 gives 42, hence place 0 of the following
    // day.
    if (sd != 0) {
        sd = int64_t(ConvertirNombreDePas(uint32_t(sd), s.numero, t.numero)) + decalage;
        if (sd < 0)
            sd = 0;
        if (sd >= pt) {
            sd = 0;
            ++jd;
        }
    }
    // A start on a day without work moves forward to the first place of the next worked day. The
    // place in the day is reset with it, since the hour of the skipped day means nothing on the
    // new one.
    while (jd <= joursCible && !JourCibleOuvre(t, jd)) {
        ++jd;
        sd = 0;
    }
    if (jd > joursCible)
        return false;

    // The last place is inclusive, so the number of steps up to its end is converted and 1 taken
    // off after. If 4 source steps make 8 target steps, last place 3 becomes 7; converting 3
    // itself would lose the end of that step. The last place of a day stays the last place of a
    // day.
    if (se == ps - 1) {
        se = pt - 1;
    } else {
        se = int64_t(ConvertirNombreDePas(uint32_t(se + 1), s.numero, t.numero)) + decalage - 1;
        // A shift that takes the end before its day leaves the whole day out, so the absence ends
        // with the last place of the day before, or is dropped when there is no such day.
        if (se < 0) {
            se = pt - 1;
            if (--je < 0)
                return false;
        } else if (se >= pt) {
            se = pt - 1;
        }
    }
    while (je >= 0 && !JourCibleOuvre(t, je)) {
        --je;
        se = pt - 1;
    }
    if (je < 0)
        return false;
    // The bounds can cross once both have moved off closed days. An absence held within one
    // holiday, day 9, may start on day 10 and end on day 8: nothing of it is left in the target
    // and it is dropped.
    const int64_t a = jd * pt + sd, b = je * pt + se;
    if (b < a || b >= int64_t(NombreJoursCalendrierAbsences) * pt)
        return false;
    nouveauDebut = uint32_t(a);
    nouvelleFin = uint32_t(b);
    return true;
}

// The pieces of [debut, fin] inside the weeks of the set, one per run of consecutive weeks.
std::vector<std::pair<uint32_t, uint32_t>> MorceauxDansSemaines(uint32_t debut, uint32_t fin, uint32_t parSemaine,
                                                                const TypeDomaineHebdomadaire& semaines)
{
    // With 336 places a week, the range 300 to 1100 covers weeks 1 to 4. For the set {1, 2, 4} it
    // gives 300 to 671, where weeks 1 and 2 form one run, and 1008 to 1100. The number of places
    // per week must not be 0; the merge tests it before calling.
    std::vector<std::pair<uint32_t, uint32_t>> morceaux;
    const int32_t w1 = int32_t(debut / parSemaine) + 1, w2 = int32_t(fin / parSemaine) + 1;
    int32_t w = w1;
    while (w <= w2) {
        if (!semaines.Contient(w)) {
            ++w;
            continue;
        }
        const int32_t premiere = w;
        while (w + 1 <= w2 && semaines.Contient(w + 1))
            ++w;
        const uint32_t a = std::max(debut, uint32_t(premiere - 1) * parSemaine);
        const uint32_t b = std::min(fin, uint32_t(w) * parSemaine - 1);
        morceaux.emplace_back(a, b);
        ++w;
    }
    return morceaux;
}

// A piece added to the target (current): the places the resource's absences there already hold taken out.
void AjouterMorceauFusion(uint32_t source, uint32_t debut, uint32_t fin, uint32_t motif, uint8_t genre,
                          uint32_t ressource)
{
    // Absences already held by the resource count whatever their reason, so the copy never lays a
    // second absence over a place already taken.
    std::vector<std::pair<uint32_t, uint32_t>> existantes;
    for (uint32_t n : AbsencesDeRessource(genre, ressource, IndexAbsenceRessourceDebut))
        existantes.emplace_back(PlaceDebutAbsence(n), PlaceFinAbsence(n));
    std::vector<uint32_t> restantes;
    for (uint32_t p = debut; p <= fin; ++p) {
        const bool prise = std::any_of(existantes.begin(), existantes.end(),
                                       [p](const auto& e) { return e.first <= p && p <= e.second; });
        if (!prise)
            restantes.push_back(p);
        // If the last place were the highest 32-bit value, the increment would wrap to 0 and the
        // loop condition would stay true for ever.
        if (p == UINT32_MAX)
            break;
    }
    // An untouched piece becomes one absence and its source number is recorded as translated.
    // Otherwise each free place becomes an absence of its own, without translation: for 10 to 14
    // over an existing 12 to 13, places 10, 11 and 14 are added separately. A piece wholly taken
    // adds nothing.
    if (restantes.size() == size_t(fin - debut) + 1) {
        if (AjouterAbsence(debut, fin, motif, ressource, genre))
            AjouterTranslation(ContexteTable(TableAbsence.nom), source, XiNumeroCourant(AbsenceCourante()));
        return;
    }
    for (uint32_t p : restantes)
        AjouterAbsence(p, p, motif, ressource, genre);
}

// Each early exit answers true: absences left out by the options, or a base without the table, are
// not a failure of the merge. Without options, all weeks are copied and no shift is applied.
bool CopierAbsencesFusion(TNetXi& source, TypeTransfertBases& transfert)
{
    const TOptionsFusion* o = OptionsFusion(transfert);
    if (o && !o->AvecAbsences)
        return true;
    UniteAbsence* us = UniteDe<UniteAbsence>(source.Base);
    if (!us || !us->h)
        return true;
    const Calendrier s = CalendrierDe(transfert.Source), t = CalendrierDe(transfert.Destination);
    // From here on the target is the current base. The conversion of places, the holidays and the
    // creation of absences all read it, while the source is reached only through its own record
    // buffer and the calendar copied above.
    BaseCouranteGuard base(transfert.Destination);
    if (!AbsenceCourante() || t.parJour == 0)
        return true;
    // The option is in hours and becomes places of the target's grid, so the target must already
    // be current: -2 hours at 4 places an hour is a shift of -8 places.
    const int64_t decalage = int64_t(o ? o->Decalage : 0) * std::max(InfosBase().NombrePlacesParHeure, 0);
    const bool restreinte = o && o->Semaines != TypeDomaineHebdomadaire::Toutes();
    auto* hs = static_cast<TAbsence*>(us->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeCible(AbsenceCourante());
    for (uint32_t n : NumerosDansIndex(hs, 0)) {
        if (!XiLireArticle(hs, n))
            continue;
        const TAbsence a = *hs;
        uint32_t motif = a.Motif, ressource = a.Ressource;
        // The reason and the resource are replaced by their numbers in the target. An absence for
        // which either has no counterpart there is skipped, as it would point at nothing.
        if (!GenreValide(a.Genre) || !TraduireReference(motif, TableMotifAbsence) ||
            !TraduireReference(ressource, NomsTablesGenres[a.Genre]))
            continue;
        uint32_t debut = 0, fin = 0;
        if (!ConvertirPlacesFusion(s, t, decalage, a.PlaceDebut, a.PlaceFin, debut, fin))
            continue;
        std::vector<std::pair<uint32_t, uint32_t>> morceaux{{debut, fin}};
        if (restreinte)
            morceaux = MorceauxDansSemaines(debut, fin, 7 * t.parJour, o->Semaines);
        for (const auto& [d, f] : morceaux)
            AjouterMorceauFusion(n, d, f, motif, a.Genre, ressource);
    }
    return true;
}

// ---- Check and dump ----

std::string TexteChamps(uint64_t champs, bool identifiants)
{
    // The current absence must exist; DecrireAbsence tests it before calling. Each bit of `champs`
    // adds one field, and with `identifiants` the reason and the resource are shown by their
    // lasting Idents instead of their record numbers.
    TAbsence* a = AbsenceCourante();
    std::string texte;
    char tampon[64];
    auto ajouter = [&](const char* format, long long valeur) {
        std::snprintf(tampon, sizeof tampon, format, valeur);
        texte += " ";
        texte += tampon;
    };
    const uint32_t numero = XiNumeroCourant(a);
    if (champs & 1)
        ajouter("N°%lld;", numero);
    if (champs & 2) {
        std::snprintf(tampon, sizeof tampon, "Position = %8X;", unsigned(a->Position));
        texte += std::string(" ") + tampon;
    }
    if (champs & 4)
        ajouter("Ident = %lld;", a->Ident);
    if (champs & 8)
        ajouter("PlaceDebut = %lld;", a->PlaceDebut);
    if (champs & 16)
        ajouter("PlaceFin = %lld;", a->PlaceFin);
    if (champs & 32)
        ajouter("Motif = %lld;", identifiants ? IdentMotifAbsence(a->Motif) : a->Motif);
    if (champs & 64)
        ajouter("Ressource = %lld;",
                identifiants && GenreValide(a->Genre) ? IdentRessource(a->Genre, a->Ressource) : a->Ressource);
    return texte;
}

// These are the bits of TexteChamps for the first place (8), the reason (32) and the resource
// (64). The test of inverted places adds bit 16, so that its message shows the last place too.
constexpr uint64_t ChampsVerification = 1u << 3 | 1u << 5 | 1u << 6;

// Stops at the first failed test. The only correction is to delete the absence, so false is
// answered even after it, and the description is built beforehand because it reads the record
// about to go.
bool VerifierAbsenceCourante(bool corriger, bool signaler)
{
    TAbsence* a = AbsenceCourante();
    if (!a || XiNumeroCourant(a) == 0)
        return true;
    struct Test {
        const char* message;
        uint64_t champs;
        bool sain;
    };
    const Test tests[] = {
        {"NumeroMotif incorrect pour l' absence ", ChampsVerification, ExisteMotifAbsence(a->Motif)},
        {"NumeroRessource incorrect pour l' absence ", ChampsVerification,
         GenreValide(a->Genre) && RessourceExiste(a->Genre, a->Ressource) &&
             a->Ressource != RessourceSansNom(a->Genre)},
        {"Place début > place fin pour l' absence !!", ChampsVerification | 1u << 4, a->PlaceFin >= a->PlaceDebut},
    };
    for (const Test& t : tests) {
        if (t.sain)
            continue;
        const std::string trace = DecrireAbsence(t.champs);
        if (signaler)
            Signaler(t.message + trace);
        if (corriger) {
            if (signaler)
                Signaler(TableAbsence.correctionImpossible + trace);
            SupprimerAbsenceCourante();
        }
        return false;
    }
    return true;
}

// The table has no default record: only the scope of the treatment is opened and closed.
// SupprimerToutesLesAbsences calls it as well once the table has been emptied.
void InitialiserTableAbsence()
{
    TreatmentScope traitement(Code(TableAbsence, 0));
}

} // namespace
} // namespace table_absences

using namespace table_absences;

const Table TableAbsence{
    .nom = "ABSENCE",
    .module = 0x11,
    .tailleArticle = sizeof(TAbsence),
    .index = IndexAbsence,
    .dispositions = DispositionsAbsence,
    .libelle = "Absence",
    .correctionImpossible = "Correction impossible pour l' absence ",
    .liens = LiensAbsence,
    .defauts = InitialiserTableAbsence,
    .apresLecture = ApresLectureAbsence,
    .apresEcriture = ApresEcritureAbsence,
    .etat = EtatDeUnite<UniteAbsence>,
    .verifierCourant = VerifierAbsenceCourante,
};

CrochetsAbsences& CrochetsDesAbsences()
{
    static CrochetsAbsences crochets;
    return crochets;
}

// Called for each base that has the table. The transfer hook is set in all cases; the reading hook
// is set only when the base was stored in an older layout.
void DeclarerTableAbsence(TNetBase& base)
{
    Declarer(TableAbsence, base);
    UniteAbsence* u = Unites<UniteAbsence>()[&base].get();
    TNetXi* t = u->descripteur;
    t->SurTransfert = [](TNetXi& source, TNetXi&, TypeTransfertBases& transfert) {
        return CopierAbsencesFusion(source, transfert);
    };
    if (u->lue == &DispositionCourante(TableAbsence))
        return;
    // An older base: its absences are kept aside until the conversion creates them again.
    u->anciennes.clear();
    u->clesAnciennes.clear();
    const uint32_t taille = u->lue->taille;
    // No older record enters the table: each call answers false, and what is valid goes to the
    // list kept aside. The hook holds a plain pointer to the unit's state, which must therefore
    // outlive the reading.
    t->SurLireArticle = [u, taille](void* b, void*, uint32_t, int32_t mode) {
        if (mode == 2)
            return false;
        TAbsenceAncienne a;
        const auto* f = static_cast<const uint8_t*>(b);
        if (!LireAbsenceAncienne(f, taille, a))
            TracerAbandonAbsence(octets::GetU32(f), "référence inconnue");
        else if (!GarderAncienne(*u, a))
            TracerAbandonAbsence(a.Ident, "clé déjà présente");
        else
            u->dernierIdent = std::max(u->dernierIdent, a.Ident);
        return false;
    };
}

void InscrireTableAbsence()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableAbsence.nom, DeclarerTableAbsence);
    // A reason or a resource deleted takes its absences with it.
    InscrireEtapeSuppression(TableMotifAbsence, RangSuppressionMotif::Absences, [](uint32_t motif) {
        // The routine answers 0 so that the walk goes on to the last absence. Deleting inside it
        // is possible because the walk follows numbers collected beforehand.
        ParcourirAbsencesDeMotif(motif, [] {
            SupprimerAbsenceCourante();
            return uint8_t(0);
        });
    });
    // A probe only has to know whether there is an absence, so its routine answers 1 and changes
    // nothing.
    InscrireSondeUtilisation(TableMotifAbsence, 1, [](uint32_t motif) {
        return ParcourirAbsencesDeMotif(motif, [] { return uint8_t(1); }) != 0;
    });
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::Absences, [](uint32_t professeur) {
        ParcourirAbsencesDeRessource(GenreRessource::Professeur, professeur, [] {
            SupprimerAbsenceCourante();
            return uint8_t(0);
        });
    });
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::Absences, [](uint32_t professeur) {
        return ParcourirAbsencesDeRessource(GenreRessource::Professeur, professeur, [] { return uint8_t(1); }) != 0;
    });
    // Teachers are left out of this loop because their step, registered above, has a rank of its
    // own among the other deletions of a teacher. The genre is captured by value, since the step
    // runs long after the loop has ended.
    for (uint8_t genre = GenreRessource::Groupe; genre < NombreGenres; ++genre)
        InscrireEtapeSuppression(*DescriptionDeGenreRessource(genre), RangSuppressionAbsencesDeRessource,
                                 [genre](uint32_t ressource) {
                                     ParcourirAbsencesDeRessource(genre, ressource, [] {
                                         SupprimerAbsenceCourante();
                                         return uint8_t(0);
                                     });
                                 });
    InscrireEtapeApresChargement(EtapeApresChargement::AnciennesAbsences, [] {
        ConvertirAnciennesAbsences();
        return false;
    });
    InscrireDecalageSemaines(EtapeChangementDates::TablesJoursAbsences, [](ContexteChangementDates& c) {
        RestreindreAbsencesAuxSemaines(c.SemainePremiere, c.SemaineDerniere);
    });

    CrochetsDuCalendrierAbsences().ParcourirAbsencesProfesseur =
        [](uint32_t professeur, const std::function<void(uint32_t, uint32_t)>& absence) {
            for (uint32_t n : AbsencesDeRessource(GenreRessource::Professeur, professeur, IndexAbsenceRessourceDebut))
                absence(PlaceDebutAbsence(n), PlaceFinAbsence(n));
        };
    CrochetsDeLAnneeScolaire().AbsencesHorsSemaines = AbsenceHorsSemaines;
    CrochetsDuChangementAnnee().SupprimerToutesLesAbsences = SupprimerToutesLesAbsences;
    CrochetsDuChangementAnnee().SemaineAbsencesDuJour = InitialiserSemainesAffichageAbsences;
    CrochetsDeLaFusion().AbsencesPresentes = [] { return NombreAbsences() > 0; };
    // The course side speaks in week places, which skip the days not worked. The place is turned
    // into a calendar place with its week before it is compared with absences, then asked as a
    // range of one place.
    CrochetsDesSemainesCours().ProfesseurAbsentALaPlace = [](uint32_t professeur, uint32_t place, int32_t semaine) {
        const uint32_t p = PlaceCalendaire(place, semaine);
        return RessourceAbsenteSurPlaces(GenreRessource::Professeur, professeur, p, p);
    };
    CrochetsDuPlacement().AbsencesDeRessource =
        [](uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
           const std::function<void(int32_t, uint32_t, int32_t, uint32_t)>& absence) {
            // Absences without a worked day are passed over. The set of weeks only selects which
            // absences are reported: the bounds given are those of the whole absence, not cut to
            // the set, each week coming just before its place.
            for (uint32_t n : AbsencesDeRessource(genre, ressource, IndexAbsenceRessourceDebut)) {
                uint32_t place1 = 0, place2 = 0;
                int32_t semaine1 = 0, semaine2 = 0;
                if (!BornesOuvreesDePlaces(PlaceDebutAbsence(n), PlaceFinAbsence(n), place1, place2, semaine1,
                                           semaine2))
                    continue;
                if (!(semaines & TypeDomaineHebdomadaire::DeA(semaine1, semaine2)).EstVide())
                    absence(semaine1, place1, semaine2, place2);
            }
        };
}

// ---- Lookups ----------------------------------------------------------------------------------------

TAbsence* AbsenceCourante() { return Article<TAbsence>(TableAbsence); }
uint32_t NombreAbsences() { return Nombre(TableAbsence); }

bool ChercherAbsenceDIdent(uint32_t ident) { return ChercherIdent(TableAbsence, ident); }
uint32_t AbsenceDIdent(uint32_t ident) { return NumeroDIdent(TableAbsence, ident); }
uint32_t IdentAbsence(uint32_t absence) { return IdentDe(TableAbsence, absence); }
bool ExisteAbsence(uint32_t absence) { return Existe(TableAbsence, absence); }
uint32_t RessourceAbsence(uint32_t absence)
{
    return SurArticle(TableAbsence, absence, 0u, [](void* a) { return A(a).Ressource; });
}
uint8_t GenreAbsence(uint32_t absence)
{
    return SurArticle(TableAbsence, absence, uint8_t{0}, [](void* a) { return A(a).Genre; });
}
uint32_t MotifDeAbsence(uint32_t absence)
{
    return SurArticle(TableAbsence, absence, 0u, [](void* a) { return A(a).Motif; });
}
// Place 0 is a real place, the first of the calendar, so a 0 from here does not prove that the
// absence is missing; ExisteAbsence does.
uint32_t PlaceDebutAbsence(uint32_t absence)
{
    return SurArticle(TableAbsence, absence, 0u, [](void* a) { return A(a).PlaceDebut; });
}
uint32_t PlaceFinAbsence(uint32_t absence)
{
    return SurArticle(TableAbsence, absence, 0u, [](void* a) { return A(a).PlaceFin; });
}
uint8_t StatutDEPAbsence(uint32_t absence) { return StatutDEPMotifAbsence(MotifDeAbsence(absence)); }

// ---- Changes ------------------------------------------------------------------------------------------

bool AjouterAbsence(uint32_t placeDebut, uint32_t placeFin, uint32_t motif, uint32_t ressource, uint8_t genre)
{
    // The reason and the resource must exist, but the places are taken as given: the caller
    // answers for their order and range. On success the new absence is the current one, which
    // AjouterAbsenceEtAppliquer and the merging rely on.
    if (!ExisteMotifAbsence(motif) || !GenreValide(genre) || !RessourceExiste(genre, ressource))
        return false;
    return Creer(TableAbsence, [&](void* article) {
        auto* a = static_cast<TAbsence*>(article);
        a->PlaceDebut = placeDebut;
        a->PlaceFin = placeFin;
        a->Motif = motif;
        a->Genre = genre;
        a->Ressource = ressource;
    });
}

bool AjouterAbsenceEtAppliquer(uint32_t placeDebut, uint32_t placeFin, uint32_t motif, uint32_t ressource,
                               uint8_t genre)
{
    if (!AjouterAbsence(placeDebut, placeFin, motif, ressource, genre))
        return false;
    // The hook receives no number and works on the current absence, so it has to follow the
    // creation directly. Without a hook the absence is still added and the answer is true.
    if (const auto& appliquer = CrochetsDesAbsences().AppliquerAbsenceCourante)
        appliquer();
    return true;
}

bool ModifierPlacesAbsenceCourante(uint32_t placeDebut, uint32_t placeFin)
{
    // An inverted range would only be deleted by the next check: it is never written.
    if (placeFin < placeDebut)
        return false;
    return ModifierCourant(TableAbsence, 6, [&](void* article) {
        auto* a = static_cast<TAbsence*>(article);
        a->PlaceDebut = placeDebut;
        a->PlaceFin = placeFin;
    });
}

bool SupprimerAbsenceCourante()
{
    TAbsence* a = AbsenceCourante();
    // The record is read again first, so that the deletion starts from the stored absence and not
    // from a buffer that a caller may have altered.
    if (!a || XiNumeroCourant(a) == 0 || !XiLireArticle(a, XiNumeroCourant(a)))
        return false;
    return SupprimerCourant(TableAbsence, true);
}

bool SupprimerAbsence(uint32_t absence) { return Chercher(TableAbsence, absence) && SupprimerAbsenceCourante(); }

// The absences are deleted without the courses being restored, unlike RetirerAbsence. The inner
// block ends the scope of the deletion before InitialiserTableAbsence opens its own.
void SupprimerToutesLesAbsences()
{
    if (!AbsenceCourante())
        return;
    {
        TreatmentScope traitement(Code(TableAbsence, 3, 2));
        for (uint32_t n : NumerosDansIndex(TableAbsence, 0))
            SupprimerAbsence(n);
    }
    InitialiserTableAbsence();
}

// The courses are restored first, while the hook can still read the absence by its number. If it
// throws, the absence is deleted all the same before the exception goes on. The answer speaks of
// the courses, not of the deletion.
bool RetirerAbsence(uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis)
{
    bool resultat = true;
    if (const auto& restaurer = CrochetsDesAbsences().RestaurerCoursDeAbsence) {
        try {
            resultat = restaurer(absence, repositionner, nonRemis);
        } catch (...) {
            SupprimerAbsence(absence);
            throw;
        }
    }
    SupprimerAbsence(absence);
    return resultat;
}

bool RetirerAbsenceCourante(bool repositionner, std::vector<uint32_t>* nonRemis)
{
    TAbsence* a = AbsenceCourante();
    return a && XiNumeroCourant(a) != 0 && RetirerAbsence(XiNumeroCourant(a), repositionner, nonRemis);
}

void AppliquerToutesLesAbsences()
{
    const auto& appliquer = CrochetsDesAbsences().AppliquerAbsenceCourante;
    if (!appliquer)
        return;
    ParcourirAbsences(0, [&] {
        appliquer();
        return uint8_t(0);
    });
}

// ---- Walks ---------------------------------------------------------------------------------------------

uint8_t ParcourirAbsences(int32_t index, const TRoutineAbsence& routine)
{
    return AbsenceCourante() ? VisiterAbsences(NumerosDansIndex(TableAbsence, index), routine) : 0;
}

uint8_t ParcourirAbsencesDeMotif(uint32_t motif, const TRoutineAbsence& routine)
{
    TAbsence* a = AbsenceCourante();
    if (!a)
        return 0;
    // None of the keys starts with the reason, so the whole table is read. The guard is confined
    // to this block: the current record is back in place before the first call of the routine.
    std::vector<uint32_t> absences;
    {
        XiPositionGuard garde(a);
        for (uint32_t n : NumerosDansIndex(TableAbsence, 0))
            if (XiLireArticle(a, n) && a->Motif == motif)
                absences.push_back(n);
    }
    return VisiterAbsences(absences, routine);
}

uint8_t ParcourirAbsencesDeRessource(uint8_t genre, uint32_t ressource, const TRoutineAbsence& routine,
                                     bool chronologique)
{
    if (!AbsenceCourante())
        return 0;
    return VisiterAbsences(
        AbsencesDeRessource(genre, ressource, chronologique ? IndexAbsenceRessourceDebut : IndexAbsenceRessourceMotif),
        routine);
}

uint8_t ParcourirAbsencesProfesseurParSemaine(uint32_t professeur, const TRoutineMorceauAbsence& routine)
{
    TAbsence* h = AbsenceCourante();
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (!h || parSemaine == 0)
        return 0;
    XiPositionGuard garde(h);
    for (uint32_t n : AbsencesDeRessource(GenreRessource::Professeur, professeur, IndexAbsenceRessourceDebut)) {
        if (!XiLireArticle(h, n))
            continue;
        const TAbsence a = *h;
        uint8_t resultat = 0;
        // A range within one week goes to the routine whole, as does an inverted one, which could
        // not be cut up. Otherwise, with 336 places a week, 300 to 700 gives 300 to 335, 336 to
        // 671 and 672 to 700.
        if (a.PlaceFin < a.PlaceDebut || a.PlaceDebut / parSemaine == a.PlaceFin / parSemaine) {
            resultat = routine(a);
        } else {
            // The routine gets a copy of each piece: the stored absence is never rewritten, whatever it does.
            for (uint32_t debut = a.PlaceDebut;;) {
                TAbsence morceau = a;
                morceau.PlaceDebut = debut;
                morceau.PlaceFin = std::min(a.PlaceFin, (debut / parSemaine + 1) * parSemaine - 1);
                resultat = routine(morceau);
                if (morceau.PlaceFin >= a.PlaceFin)
                    break;
                debut = morceau.PlaceFin + 1;
            }
        }
        if (resultat != 0)
            return resultat;
    }
    return 0;
}

uint8_t ParcourirCoursTouchesParAbsenceCourante(const std::function<uint8_t(const TMorceauSemaineAbsence&)>& routine,
                                                uint8_t statuts)
{
    TAbsence* h = AbsenceCourante();
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (!h || XiNumeroCourant(h) == 0 || parSemaine == 0)
        return 0;
    // The absence is copied because the walk over the courses runs foreign code for each of them,
    // which may change the current absence before the next week is handled.
    const TAbsence a = *h;
    // The routine is called once per week and course, so a weekly course under an absence of three
    // weeks can come up three times, each time with the piece of that week.
    for (int32_t w = int32_t(a.PlaceDebut / parSemaine) + 1; w <= 52; ++w) {
        const uint32_t premiere = uint32_t(w - 1) * parSemaine;
        if (premiere > a.PlaceFin)
            break;
        const TMorceauSemaineAbsence morceau{w, std::max(a.PlaceDebut, premiere),
                                             std::min(a.PlaceFin, premiere + parSemaine - 1)};
        const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::DeA(w, w);
        const int32_t resultat =
            ParcourirCoursDeRessourceParStatuts(a.Genre, a.Ressource, statuts, semaine, DrapeauxRelations{}, [&] {
                const TCours* c = TableCoursCourante();
                if (!c || !c->DomaineCours.Contient(w))
                    return int32_t(0);
                // The course holds places s to s + Duree - 1 and must share one with the piece.
                // Adding 1 to the start instead of taking 1 off the end avoids a negative value in
                // unsigned arithmetic. For a piece starting at 100, a course at 96 of 4 places
                // ends at 99 and is left out; one of 5 places is kept.
                const uint32_t s = PlaceCalendaire(PlaceCoursCourant(), w);
                if (s > morceau.Fin || uint64_t(s) + c->Duree < uint64_t(morceau.Debut) + 1 ||
                    EstJourFerie(DateDePlaceCalendaire(s)))
                    return int32_t(0);
                return int32_t(routine(morceau));
            });
        if (resultat != 0)
            return uint8_t(resultat);
    }
    return 0;
}

// One single absence has to cover the whole range: with absences 0 to 9 and 10 to 19, the answer
// for 5 to 14 is false. The guard is needed because the search wipes and refills the current
// record.
bool RessourceAbsenteSurPlaces(uint8_t genre, uint32_t ressource, uint32_t debut, uint32_t fin)
{
    TAbsence* h = AbsenceCourante();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    // Index 5 from the first absence ending at or after `fin`.
    std::memset(h, 0, sizeof *h);
    h->Genre = genre;
    h->Ressource = ressource;
    h->PlaceFin = fin;
    XiChercher(h, IndexAbsenceRessourceFin);
    // Absences ending before `fin` cannot cover it, so the search starts after them. The following
    // ones come by their last place, which says nothing of their first, so the walk goes on until
    // the resource changes.
    for (bool ok = XiResultat != 0 && XiNumeroCourant(h) != 0; ok; ok = XiSuivant(h, IndexAbsenceRessourceFin) > 0) {
        if (h->Genre != genre || h->Ressource != ressource)
            break;
        if (h->PlaceDebut <= debut && fin <= h->PlaceFin)
            return true;
    }
    return false;
}

bool AbsenceHorsSemaines(int32_t premiereSemaine, int32_t derniereSemaine)
{
    const uint32_t parSemaine = NombrePlacesSemaineCalendaire();
    if (!AbsenceCourante() || parSemaine == 0)
        return false;
    return ParcourirAbsences(0, [&] {
               const TAbsence* a = AbsenceCourante();
               // Looking at the weeks of the two ends is enough: when both lie within the kept
               // weeks, everything between them does too.
               const int32_t w1 = int32_t(a->PlaceDebut / parSemaine) + 1, w2 = int32_t(a->PlaceFin / parSemaine) + 1;
               auto dehors = [&](int32_t w) { return w < premiereSemaine || w > derniereSemaine; };
               return uint8_t(dehors(w1) || dehors(w2));
           }) != 0;
}

void RestreindreAbsencesAuxSemaines(int32_t premiereSemaine, int32_t derniereSemaine)
{
    uint32_t premiere = 0, derniere = 0;
    PlacesDeLaNouvelleAnnee(premiereSemaine, derniereSemaine, premiere, derniere);
    ParcourirAbsences(0, [&] {
        const TAbsence* a = AbsenceCourante();
        // The new bounds are worked out in local copies, so that the record keeps its stored
        // places until ModifierPlacesAbsenceCourante writes them. An absence that cannot be kept
        // is deleted.
        uint32_t debut = a->PlaceDebut, fin = a->PlaceFin;
        // One that the clipping would make equal to another of the same resource and reason goes too.
        if (!RamenerAbsenceDansAnnee(premiere, derniere, debut, fin) || !ModifierPlacesAbsenceCourante(debut, fin))
            SupprimerAbsenceCourante();
        return uint8_t(0);
    });
}

// ---- Merging adjacent absences ------------------------------------------------------------------------

void FusionnerAbsencesDeRessource(uint8_t genre, uint32_t ressource)
{
    TAbsence* h = AbsenceCourante();
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    if (!h || parJour == 0 || !GenreValide(genre) || !RessourceExiste(genre, ressource))
        return;
    TreatmentScope traitement(Code(TableAbsence, 2, 8));
    XiPositionGuard garde(h);
    const std::vector<uint32_t> absences = AbsencesDeRessource(genre, ressource, IndexAbsenceRessourceDebut);
    if (absences.empty())
        return;
    const std::array<bool, 7>& ouvres = InfosBase().JoursOuvres;
    auto ouvre = [&](uint64_t jour) { return ouvres[size_t(jour % 7)]; };
    // In a week without any worked day the search for the next one, below, would never end; this
    // flag switches both loops off.
    const bool aucunJourOuvre = std::none_of(ouvres.begin(), ouvres.end(), [](bool o) { return o; });
    if (!XiLireArticle(h, absences.front()))
        return;
    TAbsence a = *h;
    uint32_t numeroA = absences.front();
    // One pass over the resource's absences in order of their first place.
    for (size_t i = 1; i < absences.size(); ++i) {
        if (!XiLireArticle(h, absences[i]))
            continue;
        const TAbsence b = *h;
        // The end is carried over the closed days that follow it. With 48 places a day and days 0
        // to 4 worked, an absence ending at 239 moves to 287 and then 335, because place 336
        // belongs to day 7, a worked one. An absence starting at 336 is then adjacent.
        uint64_t fin = a.PlaceFin;
        while (!aucunJourOuvre && fin + 1 < NombrePlacesCalendrier() && !ouvre((fin + 1) / parJour))
            fin += parJour;
        const bool finDeJour = fin % parJour == parJour - 1;
        uint64_t jourOuvreSuivant = fin / parJour + 1;
        while (!aucunJourOuvre && !ouvre(jourOuvreSuivant))
            ++jourOuvreSuivant;
        // The second case takes in an absence that starts with a closed day: after the end carried
        // to 335 the next worked day is 7, so one starting at 240, on day 5, is joined although
        // 240 is not 336. The reasons must be the same, and public holidays are not bridged.
        const bool adjacentes =
            a.Motif == b.Motif && a.Genre == b.Genre && a.Ressource == b.Ressource &&
            (uint64_t(b.PlaceDebut) == fin + 1 ||
             (finDeJour && b.PlaceDebut % parJour == 0 && jourOuvreSuivant >= b.PlaceDebut / parJour));
        if (!adjacentes) {
            a = b;
            numeroA = absences[i];
            continue;
        }
        std::vector<uint32_t> nonRemis;
        // The result for the second absence is kept aside so that the first is withdrawn in every
        // case; joined in one condition, a failure of one would skip the other. Both go before the
        // merged absence is created, which could otherwise meet their places and key.
        const bool bRemise = RetirerAbsence(absences[i], false, &nonRemis);
        if (!RetirerAbsence(numeroA, false, &nonRemis) || !bRemise)
            for (uint32_t cours : nonRemis)
                TracerDansLeFichierDuProgramme("Regroupement des absences : le cours " +
                                               std::to_string(IdentCours(cours)) + " n'a pu être remis à sa place");
        // The larger of the two ends is taken because the second absence may lie inside the first.
        if (!AjouterAbsenceEtAppliquer(a.PlaceDebut, std::max(a.PlaceFin, b.PlaceFin), a.Motif, a.Ressource, a.Genre))
            return;
        // The merged absence is now the current one and becomes the left side of the next
        // comparison, so a chain of three adjacent absences ends up as one.
        numeroA = XiNumeroCourant(h);
        a = *h;
    }
}

void FusionnerAbsencesDesProfesseurs()
{
    void* professeurs = Handle(TableProfesseur);
    if (!professeurs)
        return;
    for (uint32_t professeur : NumerosDansIndex(TableProfesseur, 0))
        FusionnerAbsencesDeRessource(GenreRessource::Professeur, professeur);
    // Updating the teachers and the lists is done once, after all of them, since
    // FusionnerAbsencesDeRessource does not do it itself.
    ActualiserApresModificationAbsences();
}

// ---- Texts and dates -----------------------------------------------------------------------------------

std::string TexteDatesAbsence(uint32_t placeDebut, uint32_t placeFin)
{
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    if (parJour == 0)
        return {};
    auto date = [](uint32_t place) {
        uint16_t annee = 0, mois = 0, jour = 0;
        DecodeDate(DateDePlaceCalendaire(place), annee, mois, jour);
        char texte[16];
        std::snprintf(texte, sizeof texte, "%02u%c%02u", unsigned(jour), FormatSettings().DateSeparator,
                      unsigned(mois));
        return std::string(texte);
    };
    // With 48 places a day, 10 to 20 lies within one day and gives one date with two times; 10 to
    // 60 ends on the next day and gives two dates, each with its time. The dates show day and
    // month, without the year.
    const int debut = int(placeDebut % parJour), fin = int(placeFin % parJour);
    if (placeDebut / parJour == placeFin / parJour)
        return date(placeDebut) + " " + TraduireCle("FicGrAbsStrde") + TexteHoraire(0, debut) + " " +
               TraduireCle("FicGrAbsStrAAccent") + TexteHoraire(1, fin);
    return date(placeDebut) + " " + TraduireCle("FicGrAbsStrAAccent") + TexteHoraire(0, debut) + " " +
           TraduireCle("FicGrAbsStrAu") + date(placeFin) + " " + TraduireCle("FicGrAbsStrAAccent") +
           TexteHoraire(1, fin);
}

void PlageDatesParDefaut(double& debut, double& fin)
{
    const double premiere = std::trunc(PremiereDate()), derniere = std::trunc(DerniereDate());
    debut = premiere;
    fin = derniere;
    if (!cadre::ModeConsultation())
        return;
    // These values hold when no hook gives others: no week before the current one and one after
    // it.
    int32_t avant = 0, apres = 1;
    if (const auto& semaines = CrochetsDesAbsences().SemainesConsultation)
        semaines(avant, apres);
    const double aujourdhui = std::trunc(Today());
    // Outside the year the range leans on its nearer limit. With the default values, after the
    // year it is the last 7 days, and before the year the first 14, from the first date to 13 days
    // later.
    if (aujourdhui > derniere) {
        debut = std::max(premiere, derniere - (7.0 * avant + 7) + 1);
        fin = derniere;
    } else if (aujourdhui < premiere) {
        debut = premiere;
        fin = std::min(derniere, premiere + 7.0 * apres + 7 - 1);
    } else {
        // Back to the start of the current week: the last day with the weekday of the year's first day.
        const double d = aujourdhui - std::fmod(aujourdhui - premiere, 7.0);
        debut = std::max(premiere, d - 7.0 * avant);
        fin = std::min(derniere, d + 7.0 * apres + 6);
    }
}

TypeDomaineHebdomadaire DomainePlageDatesParDefaut()
{
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    return TMethodesDomaine::DomaineEntreDeuxDates(debut, fin, std::trunc(PremiereDate()));
}

// ---- Older bases ----------------------------------------------------------------------------------------

const std::vector<TAbsenceAncienne>& AbsencesAnciennes() { return Anciennes(BaseCourante()); }

void LireAbsencesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool conserver)
{
    // Only streams older than this version hold the short records read below; the others go
    // through the common reader with the current layout.
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 1, 0, 3)) {
        LireBlocAncienFormat(TableAbsence, flux, nombre, conserver, DispositionCourante(TableAbsence));
        return;
    }
    flux.ExigerReste(nombre, TailleAbsenceFlux);
    UniteAbsence* u = UniteCourante<UniteAbsence>();
    if (!conserver || !u) {
        // The records are skipped rather than left, so that the stream stands at the start of
        // whatever follows them.
        flux.Sauter(size_t(nombre) * TailleAbsenceFlux);
        return;
    }
    uint8_t f[TailleAbsenceFlux];
    for (uint32_t i = 0; i < nombre; ++i) {
        flux.LireOctets(f, sizeof f);
        TAbsenceAncienne a;
        a.Professeur = octets::GetU32(f);
        a.Motif = octets::GetU32(f + 4);
        a.PlaceDebut = octets::GetU32(f + 8);
        a.PlaceFin = octets::GetU32(f + 12);
        const int32_t remplacant = int32_t(octets::GetU32(f + 16));
        a.Matiere = MatiereSansNom();
        if (!TraduireReference(a.Professeur, TableProfesseur) || !TraduireReference(a.Motif, TableMotifAbsence) ||
            !PlacesValides(a.PlaceDebut, a.PlaceFin))
            continue;
        a.Remplacant = remplacant;
        // A substitute that cannot be found becomes 0 and the absence is kept, whereas
        // LireAbsenceAncienne refuses the absence in the same case.
        if (remplacant > 0) {
            uint32_t r = uint32_t(remplacant);
            a.Remplacant = TraduireReference(r, TableProfesseur) ? int32_t(r) : 0;
        }
        // These records carry no Ident, so one is made here. A duplicate gives its number back,
        // and the error code is set just before ControlerChargement is called.
        a.Ident = ++u->dernierIdent;
        if (!GarderAncienne(*u, a)) {
            --u->dernierIdent;
            XiResultat = -2;
        }
        ControlerChargement();
    }
}

TRapportConversionAbsences ConvertirAnciennesAbsences()
{
    TRapportConversionAbsences rapport;
    UniteAbsence* u = UniteCourante<UniteAbsence>();
    if (!u || u->anciennes.empty())
        return rapport;
    // The list is moved out and the state emptied before the first creation, so a second call
    // finds nothing and no absence is converted twice.
    const std::vector<TAbsenceAncienne> anciennes = std::move(u->anciennes);
    u->anciennes.clear();
    u->clesAnciennes.clear();
    auto echec = [&](const std::string& ligne) {
        ++rapport.Echecs;
        rapport.Messages.push_back(ligne);
        TracerDansLeFichierDuProgramme("Conversion des absences : " + ligne);
    };
    const auto& poser = CrochetsDesAbsences().PoserSubstitutAncien;
    for (const TAbsenceAncienne& a : anciennes) {
        // The recreated absence is the current one, which the walk over the affected courses below
        // starts from.
        if (!AjouterAbsenceEtAppliquer(a.PlaceDebut, a.PlaceFin, a.Motif, a.Professeur, GenreRessource::Professeur)) {
            echec("absence n°" + std::to_string(a.Ident) + " non recréée");
            continue;
        }
        ++rapport.Absences;
        // Only a teacher (above 0) or the value -1 leads to a placement; with 0 or any other
        // negative value the absence alone is recreated.
        if (a.Remplacant != -1 && a.Remplacant <= 0)
            continue;
        // The subject without a name is passed on as 0.
        const uint32_t matiere = a.Matiere != MatiereSansNom() ? a.Matiere : 0;
        ParcourirCoursTouchesParAbsenceCourante(
            [&](const TMorceauSemaineAbsence& m) {
                const TCours* c = TableCoursCourante();
                if (c->Parente == ParenteCours::Pere)
                    return uint8_t(0);
                const uint32_t cours = CoursCourant();
                // Placing a substitute may move the current course and absence while both walks
                // are still under way, so both positions are held for the length of the call.
                XiPositionGuard gardeCours(TableCoursCourante());
                XiPositionGuard gardeAbsence(AbsenceCourante());
                // Failures are caught course by course and week by week: one substitute that
                // cannot be placed is reported and the rest go on. The missing hook is tested
                // inside for the same reason, so that each lost substitute appears in the report.
                try {
                    if (!poser)
                        throw Exception("le placement des remplacements n'est pas disponible");
                    if (poser(cours, m.Semaine, a.Professeur, a.Remplacant, matiere))
                        ++rapport.Substituts;
                } catch (const std::exception& e) {
                    echec("remplacement du cours n°" + std::to_string(IdentCours(cours)) + " en semaine " +
                          std::to_string(m.Semaine) + " : " + TexteException(e));
                }
                return uint8_t(0);
            },
            uint8_t(1u << StatutCours::Enseignement));
    }
    FusionnerAbsencesDesProfesseurs();
    return rapport;
}

// ---- Check and dump ----------------------------------------------------------------------------------------

bool VerifierAbsences(bool corriger, bool signaler)
{
    return VerifierChaqueArticle(TableAbsence, VerifierAbsenceCourante, corriger, signaler);
}

std::string DecrireAbsence(uint64_t champs, const std::string& suffixe, int32_t retrait, bool detailler,
                           bool identifiants)
{
    TAbsence* a = AbsenceCourante();
    // The indent is held between 0 and 200, since a negative one turned into a size would ask for
    // an enormous string. With no field asked for or no current absence, the text is the bare word
    // with its suffix.
    std::string texte = std::string(size_t(std::clamp(retrait, 0, 200)), ' ') + "Absence";
    if (champs == 0 || !a)
        return suffixe.empty() ? texte : texte + " " + suffixe;
    texte += " :" + TexteChamps(champs, identifiants);
    if (!suffixe.empty())
        texte += " " + suffixe;
    // The reason is detailed only if its field (32) was asked for too; it goes on a line of its
    // own, indented by two more spaces.
    if (detailler && (champs & 32) && a->Motif != 0)
        texte += "\r\n" + DecrireMotifAbsenceDe(a->Motif, 0b1011111, "", retrait + 2);
    return texte;
}
