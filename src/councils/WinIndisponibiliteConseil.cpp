/*
 * Keeps, for each class council, the intervals of session places where it is unavailable.
 * Additions, removals and checks pass through the shared interval routines (iv), which reach the
 * table by the callbacks of ProprietaireConseil. IndisponibilitesDeConseil is the common reading
 * path: it lists a council's intervals by increasing end, and the lookups, walks and cell marking
 * build on it. Registration ties the table to the councils: a new council gets its closed
 * half-days, a deleted one loses its intervals, and changes to its session shift, regrid or cut
 * them.
 */
#include "councils/WinIndisponibiliteConseil.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/records/JoursOuvres.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace cadre;
namespace iv = intervalles_indisponibilite;

namespace indisponibilites_conseil {
namespace {

using IC = TIndisponibiliteConseil;
constexpr uint16_t MConseilIndispo = VOK_MEMBRE(IC, ConseilDeClasse), MDebutIndispo = VOK_MEMBRE(IC, PlaceDebut),
                   MFinIndispo = VOK_MEMBRE(IC, PlaceFin);

// The end, not the start, follows the council in the key; ConseilIndisponibleA depends on that
// order.
constexpr PartieCle CleConseilFin[] = {{MConseilIndispo, 4, ComparerCardinaux}, {MFinIndispo, 4, ComparerCardinaux}};
constexpr Index IndexIndispoConseil[] = {{false, CleConseilFin}};

constexpr Champ ChampsIndispoConseil[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MConseilIndispo, 4, Conversion::Reference, &TableConseilDeClasse, RegleReference::Abandonner},
    {8, 4, MDebutIndispo, 4},
    {12, 4, MFinIndispo, 4},
};
// A single stored layout, 16 bytes in four fields. The stream layout below stays out of this list
// and is passed explicitly by the stream reader.
constexpr Disposition DispositionsIndispoConseil[] = {{TailleEnregistrementIndisponibiliteConseil, ChampsIndispoConseil}};
// The single stream before version 10: the council by its rank in the stream, no Ident.
constexpr Champ ChampsIndispoConseilFlux[] = {
    {0, 4, MConseilIndispo, 4},
    {4, 4, MDebutIndispo, 4},
    {8, 4, MFinIndispo, 4},
};
constexpr Disposition DispositionIndispoConseilFlux{TailleIndisponibiliteConseilFluxAvant10, ChampsIndispoConseilFlux};

bool ApresLectureIndispoConseil(void* article, const Disposition& lue)
{
    // Compares addresses: a record of the base file passes at once, its council being converted by
    // the layout, while a stream record still holds a rank and is refused if that cannot be
    // translated.
    return &lue != &DispositionIndispoConseilFlux || ChampTraduit(article, MConseilIndispo, TableConseilDeClasse);
}

// A place no session holds cannot be kept.
const char* ChampIncorrectIndispoConseil(const void* article)
{
    const IC& i = *static_cast<const IC*>(article);
    // DernierePlacePossibleSession is itself a valid place, hence the strict comparison.
    if (i.PlaceDebut > DernierePlacePossibleSession)
        return "PlaceDebut";
    return i.PlaceFin > DernierePlacePossibleSession ? "PlaceFin" : nullptr;
}

constexpr ChampTrace TraceIndispoConseil[] = {
    {"ConseilDeClasse = %d;", MConseilIndispo, 4, GenreTrace::Reference, nullptr, &TableConseilDeClasse},
    {"PlaceDebut = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const IC*>(a)->PlaceDebut); }},
    {"PlaceFin = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const IC*>(a)->PlaceFin); }},
};

constexpr ControleReference ReferencesIndispoConseil[] = {
    {MConseilIndispo, &TableConseilDeClasse, false, "NumeroConseil incorrect pour la indisponibiliteConseil "},
};

IC* IndispoDeTravail() { return IndisponibilitesConseil::Courant(); }
// 0 when there is no work record or it is on no record; the routines on the current interval use
// this as their test.
uint32_t NumeroIndispoDeTravail()
{
    IC* i = IndispoDeTravail();
    return i ? XiNumeroCourant(i) : 0;
}

// Gives the interval routines their four operations on one council. The number is captured by
// value, so the callbacks stay usable after this function returns. Intervalles builds a new list
// at each call, so changing or deleting records does not disturb a list already obtained. Changer
// and Supprimer take an interval's number and need no council.
iv::TProprietaire ProprietaireConseil(uint32_t conseil)
{
    return {
        .Intervalles = [conseil] { return IndisponibilitesDeConseil(conseil); },
        .Creer = [conseil](uint32_t debut, uint32_t fin) { return CreerIndisponibiliteConseil(conseil, debut, fin); },
        .Changer = ChangerPlacesIndisponibiliteConseil,
        .Supprimer = [](uint32_t n) { return Supprimer(TableIndisponibiliteConseil, n, true); },
    };
}

// The merge: the places converted from the source council's session to the destination council's.
bool PreparerFusionIndispoConseil(void* article, const TypeTransfertBases& t)
{
    auto& i = *static_cast<IC*>(article);
    // The article belongs to the destination; the source council is read from the source base's
    // own work record, without which the places cannot be converted.
    EtatTable* source = TableIndisponibiliteConseil.etat(BasesOuvertes()[size_t(t.Source)].get());
    if (!source || !source->h)
        return false;
    uint32_t sessionSource = 0;
    {
        // SessionDeConseil works on the current base, so the source is made current for this one
        // call. The block ends the guard before the destination's session is looked up below.
        BaseCouranteGuard g(t.Source);
        sessionSource = SessionDeConseil(static_cast<const IC*>(source->h)->ConseilDeClasse);
    }
    // The conversion works on copies, so a refused interval keeps its places unchanged.
    uint32_t debut = i.PlaceDebut, fin = i.PlaceFin;
    if (!iv::ConvertirPlacesEntreBases(t, sessionSource, SessionDeConseil(i.ConseilDeClasse), debut, fin))
        return false;
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
    return true;
}

// Checks the council first, then overlaps, then places beyond the session. Each step relies on the
// one before: without a council there is neither a set of intervals to compare nor a session
// length.
bool VerifierIndispoConseilCourante(bool reparer, bool signaler)
{
    IC* h = IndispoDeTravail();
    const uint32_t n = NumeroIndispoDeTravail();
    if (n == 0)
        return true;
    const uint32_t conseil = h->ConseilDeClasse;
    // Lire reads the work record when it is called, not now, so it sees places changed by an
    // earlier repair. The 0 leaves the interval's number unset, as Numero carries it.
    const iv::TControleIntervalle c{
        .Proprietaire = ProprietaireConseil(conseil),
        .Numero = n,
        .Lire = [h] { return TIntervallePlaces{0, h->PlaceDebut, h->PlaceFin}; },
        .Tracer = [] { return TracerCourant(TableIndisponibiliteConseil, 1); },
        .Impossible = "Correction impossible pour la indisponibiliteConseil ",
    };
    // Stops here with false whether or not a repair was asked, since the remaining checks need the
    // council.
    if (!ExisteConseil(conseil)) {
        VerifierAvecReparation(reparer, signaler, "NumeroConseil incorrect pour la indisponibiliteConseil ",
                               c.Impossible, [] { return false; }, [] {}, c.Tracer, [n] { Supprimer(TableIndisponibiliteConseil, n, true); });
        return false;
    }
    bool correct = iv::VerifierChevauchements(c, "Il existe des doublons pour la disponibilite de conseil : ", reparer,
                                              signaler);
    // The overlap step may have changed or deleted records, so this one is read again; if it is
    // gone, there is nothing left to check.
    if (!XiLireArticle(h, n))
        return false;
    // Clamped before the cast: -1 would otherwise become 4294967295 places and no interval would
    // ever seem too long.
    const uint32_t places = uint32_t(std::max(PlacesDansSessionDe(SessionDeConseil(conseil)), 0));
    // The call stands before "correct" so that it runs even when overlaps were found. The literal
    // is split after \xA9 because the following "b" would be taken as another hexadecimal digit.
    return iv::VerifierDebordement(c, places, "D\xC3\xA9" "bordement de session dans indisponibiliteConseil ", reparer,
                                   signaler) &&
           correct;
}

} // namespace
} // namespace indisponibilites_conseil

using namespace indisponibilites_conseil;

// The checks go through verifierCourant because overlaps and session length involve more than one
// record's own fields.
const Table TableIndisponibiliteConseil{
    .nom = "INDISPONIBILITECONSEIL",
    .module = 0x22,
    .tailleArticle = sizeof(TIndisponibiliteConseil),
    .index = IndexIndispoConseil,
    .dispositions = DispositionsIndispoConseil,
    .libelle = "IndisponibiliteConseil",
    .trace = TraceIndispoConseil,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la indisponibiliteConseil ",
    .references = ReferencesIndispoConseil,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionIndispoConseil,
    .apresLecture = ApresLectureIndispoConseil,
    .etat = EtatDe<TIndisponibiliteConseil>,
    .verifierCourant = VerifierIndispoConseilCourante,
    .champIncorrect = ChampIncorrectIndispoConseil,
};

void InscrireTableIndisponibilitesConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableIndisponibiliteConseil);
    // A council takes its unavailabilities with it; a new one is unavailable in the closed half-days.
    InscrireRetraitLiens(TableIndisponibiliteConseil, 3, MConseilIndispo, TableConseilDeClasse,
                         RangSuppressionConseil::Indisponibilites, [] { return SupprimerIndisponibiliteConseilCourante(); });
    // The half-day routine works on the current council, so the new one is read first; the guard
    // keeps the position of the council work record across the step.
    InscrireEtapeCreation(TableConseilDeClasse, RangCreationConseil::DemiJourneesFermees, [](uint32_t conseil) {
        XiPositionGuard garde(ConseilsDeClasse::Courant());
        if (LireConseil(conseil))
            IndisponibilitesDesDemiJourneesFermees();
    });
    // The council's unavailabilities follow its session's new dates and day grid.
    auto& conseils = CrochetsDesConseilsDeClasse();
    const auto conseilCourant = [] {
        TConseilDeClasse* c = ConseilsDeClasse::Courant();
        return c ? XiNumeroCourant(c) : 0;
    };
    // Answers a copy, so the interval routines keep the same session values even if the work
    // record moves. With no current session the copy is value-initialised.
    const auto sessionCourante = [] {
        TSessionConseil* s = SessionsConseil::Courant();
        return s && XiNumeroCourant(s) != 0 ? *s : TSessionConseil{};
    };
    // The hooks are called long after this function has returned, so [=] copies the two small
    // lambdas into them; capturing by reference would leave them dangling. Each hook does nothing
    // when no council is current.
    conseils.DecalerIndisponibilites = [=](const TListesDatesSession& listes) {
        if (const uint32_t c = conseilCourant())
            iv::AppliquerNouvellesDates(ProprietaireConseil(c), sessionCourante(), listes);
    };
    conseils.ReporterGrilleIndisponibilites = [=](int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree) {
        if (const uint32_t c = conseilCourant())
            iv::ReporterGrille(ProprietaireConseil(c), sessionCourante(), retraitDebut, ajoutFin, nouvelleDuree);
    };
    conseils.CouperIndisponibilites = [=](int32_t limite) {
        // A negative limit counts as 0; cast directly, it would become a huge place and nothing
        // would be cut.
        if (const uint32_t c = conseilCourant())
            iv::CouperApres(ProprietaireConseil(c), uint32_t(std::max(limite, 0)));
    };
}

bool AjouterIndisponibiliteConseilCourante() { return IndisponibilitesConseil::Ajouter(); }

bool CreerIndisponibiliteConseil(uint32_t conseil, uint32_t debut, uint32_t fin)
{
    // Writes one record as given, without looking at the council's other intervals. It serves as
    // the Creer callback; RendreConseilIndisponible is the entry that takes them into account.
    if (!ExisteConseil(conseil))
        return false;
    return IndisponibilitesConseil::Creer([&](IC& i) {
        i.ConseilDeClasse = conseil;
        i.PlaceDebut = debut;
        i.PlaceFin = fin;
    });
}

bool RendreConseilIndisponible(uint32_t conseil, uint32_t debut, uint32_t fin)
{
    // The existence test comes first, so the interval routine is not started for an unknown
    // council.
    return ExisteConseil(conseil) && iv::Ajouter(ProprietaireConseil(conseil), debut, fin);
}

void RendreConseilIndisponibleSurRectangle(uint32_t conseil, const TRectanglePlaces& rectangle, uint32_t placesParJour)
{
    // A rectangle covers a range of places on several days, which is not one run of consecutive
    // places, so it is split into intervals added one by one.
    for (const TIntervallePlaces& i : iv::IntervallesDuRectangle(rectangle, placesParJour))
        RendreConseilIndisponible(conseil, i.Debut, i.Fin);
}

void RendreConseilDisponible(uint32_t conseil, uint32_t debut, uint32_t fin)
{
    iv::Retirer(ProprietaireConseil(conseil), debut, fin);
}

void RendreConseilDisponibleSurRectangle(uint32_t conseil, const TRectanglePlaces& rectangle, uint32_t placesParJour)
{
    for (const TIntervallePlaces& i : iv::IntervallesDuRectangle(rectangle, placesParJour))
        RendreConseilDisponible(conseil, i.Debut, i.Fin);
}

// Converts closed mornings and afternoons, given on the base's day grid, into places of the
// current council's session. Such places are numbered day after day, p per open day, so open day g
// holds p * g to p * (g + 1) - 1.
void IndisponibilitesDesDemiJourneesFermees()
{
    const TConseilDeClasse* c = ConseilsDeClasse::Courant();
    const uint32_t conseil = c ? XiNumeroCourant(const_cast<TConseilDeClasse*>(c)) : 0;
    if (conseil == 0)
        return;
    const TSessionConseil s = ValeursSessionConseil(c->Session);
    // Ident 0 means the session was not found; without places in the day there is nothing to
    // close.
    if (s.Ident == 0 || s.DureeParJour <= 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    // u is the base's places per hour, and the code matches u base places with q session places.
    // Both are at least 1 because they are divisors.
    const uint64_t u = uint64_t(std::max(infos.NombrePlacesParHeure, 1));
    const uint64_t finMatin = infos.MiJournee.DebutMiJournee, debutApresMidi = infos.MiJournee.DebutApresMidi;
    const uint64_t p = uint64_t(s.DureeParJour), q = uint64_t(std::max(s.PlacesParSequence, 1));
    // Place of the base's day where the session day starts. The arithmetic is unsigned, so each
    // subtraction of s0 below is made only after testing that it is the smaller value.
    const uint64_t s0 = uint64_t(std::max(s.PlaceRelativeAVok, 0));
    const TypeTableJours jours = JoursOuvresDeBase(-1);
    const double premier = std::floor(s.DateDebut), dernier = std::floor(s.DateFin);
    uint64_t g = 0;
    // Stops at the last date or after MaxJoursDansSession open days, whichever comes first. Dates
    // are floored so that a time of day in them cannot drop the last day.
    for (double jour = premier; jour <= dernier && g < uint64_t(MaxJoursDansSession); jour += 1) {
        // A day that is not worked is skipped without advancing g, because it has no places in the
        // session.
        if (ValeurJourDeDate(jours, jour) == 0)
            continue;
        const int32_t w = JourSemaineDeDate(jour);
        if (w >= 0 && size_t(w) < infos.MatinsFermes.size()) {
            // A closed morning up to the afternoon, a closed afternoon from the end of the morning.
            if (infos.MatinsFermes[size_t(w)] && s0 < debutApresMidi) {
                // If the session day ends before the afternoon, the whole day is closed. With u =
                // 4, q = 2, s0 = 0 and an afternoon at 24, p = 8 gives 4 < 6 and closes 0 to 7 on
                // the first day; p = 20 gives 10, not below 6, and closes 0 to 11.
                const uint64_t fin = p / q + s0 / u < debutApresMidi / u
                                         ? p * (g + 1) - 1
                                         : ((debutApresMidi - s0) / u) * q + p * g - 1;
                // Less than an hour before the afternoon gives an empty interval. On the first day
                // fin then wraps to the largest value and fin + 1 comes back to 0, so the test
                // still rejects it.
                if (fin + 1 > p * g)
                    RendreConseilIndisponible(conseil, uint32_t(p * g), uint32_t(fin));
            }
            // Only a session day that runs past the end of the morning has an afternoon to close.
            if (infos.ApresMidisFermes[size_t(w)] && (p / q) * u + s0 > finMatin) {
                // With the same numbers, p = 20 and a morning ending at 16, this starts at (16 /
                // 4) * 2 = 8 and closes 8 to 19. If the morning is closed too, 0 to 11 and 8 to 19
                // overlap over midday and together cover the day.
                const uint64_t debut = s0 < finMatin ? ((finMatin - s0) / u) * q + p * g : p * g;
                if (debut <= p * (g + 1) - 1)
                    RendreConseilIndisponible(conseil, uint32_t(debut), uint32_t(p * (g + 1) - 1));
            }
        }
        ++g;
    }
}

bool ChangerPlacesIndisponibiliteConseilCourante(uint32_t debut, uint32_t fin)
{
    // The end is part of the index key, so this can move the record among its council's intervals;
    // code that changes places while walking needs a list collected beforehand.
    return IndisponibilitesConseil::Modifier(2, [&](IC& i) {
        i.PlaceDebut = debut;
        i.PlaceFin = fin;
    });
}

bool ChangerPlacesIndisponibiliteConseil(uint32_t indisponibilite, uint32_t debut, uint32_t fin)
{
    // Works by number through the current-record version; this is the form the Changer callback
    // needs.
    return IndisponibilitesConseil::AvecNumero(indisponibilite,
                                               [&] { return ChangerPlacesIndisponibiliteConseilCourante(debut, fin); });
}

bool SupprimerIndisponibiliteConseilCourante()
{
    return NumeroIndispoDeTravail() != 0 && SupprimerCourant(TableIndisponibiliteConseil, true);
}

bool SupprimerIndisponibilitesConseilDeListe(std::vector<uint32_t>& indisponibilites)
{
    return PourChaqueDuVecteur(TableIndisponibiliteConseil, indisponibilites, [] { return SupprimerIndisponibiliteConseilCourante(); });
}

std::vector<TIntervallePlaces> IndisponibilitesDeConseil(uint32_t conseil)
{
    std::vector<TIntervallePlaces> intervalles;
    // Council 0 has no intervals, which lets callers pass the number of a missing current council.
    if (conseil == 0)
        return intervalles;
    // Starts at the council's first key and goes on while the council matches. The last routine
    // answers false so as not to stop the walk, and the intervals come out by increasing end.
    ParcourirDepuisCle(
        TableIndisponibiliteConseil, 3, [&](void* a) { static_cast<IC*>(a)->ConseilDeClasse = conseil; },
        [&](const void* a) { return static_cast<const IC*>(a)->ConseilDeClasse == conseil; },
        [&] {
            const IC& i = *IndispoDeTravail();
            intervalles.push_back({NumeroIndispoDeTravail(), i.PlaceDebut, i.PlaceFin});
            return false;
        });
    return intervalles;
}

bool ParcourirIndisponibilitesDeConseil(uint32_t conseil, const std::function<bool()>& routine)
{
    std::vector<uint32_t> numeros;
    for (const TIntervallePlaces& i : IndisponibilitesDeConseil(conseil))
        numeros.push_back(i.Numero);
    // Visits in record number order, not by place. The numbers are collected before the first
    // call, so the routine may change or delete the record it is given without upsetting the walk.
    std::sort(numeros.begin(), numeros.end());
    return VisiterNumeros(TableIndisponibiliteConseil, numeros, [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

bool ParcourirIndisponibilitesDuConseilCourant(const std::function<bool()>& routine)
{
    TConseilDeClasse* c = ConseilsDeClasse::Courant();
    return c && ParcourirIndisponibilitesDeConseil(XiNumeroCourant(c), routine);
}

bool ConseilIndisponibleA(uint32_t conseil, uint32_t place)
{
    // The first interval ending at or after the place decides. With 0 to 3 and 8 to 11, place 5
    // meets 8 to 11, which starts later: available. This holds only while the intervals of a
    // council do not overlap; a longer one ending later would not be looked at.
    for (const TIntervallePlaces& i : IndisponibilitesDeConseil(conseil))
        if (i.Fin >= place)
            return i.Debut <= place;
    return false;
}

bool LireIndisponibiliteConseil(uint32_t indisponibilite) { return IndisponibilitesConseil::Chercher(indisponibilite); }
uint32_t NombreIndisponibilitesConseil() { return IndisponibilitesConseil::Nombre(); }

void DecalerIndisponibiliteConseilCourante(int32_t jours)
{
    // The places are copied into the argument before the callback rewrites the work record. The
    // number stays 0 because the callback acts on the current interval.
    if (const IC* i = NumeroIndispoDeTravail() ? IndispoDeTravail() : nullptr)
        iv::DecalerPlaces({0, i->PlaceDebut, i->PlaceFin}, jours, ChangerPlacesIndisponibiliteConseilCourante);
}

void ReporterIndisponibiliteConseilSurGrille(int32_t retrait, int32_t nouvelleDuree)
{
    if (const IC* i = NumeroIndispoDeTravail() ? IndispoDeTravail() : nullptr)
        iv::ReporterPlacesSurGrille({0, i->PlaceDebut, i->PlaceFin}, retrait, nouvelleDuree,
                                    ChangerPlacesIndisponibiliteConseilCourante);
}

// Adds one council to cells shared by several. Call it with premier true for the first council and
// false for the others: the "all" mark is set by the first and can then only be removed.
void MarquerIndisponibilitesConseil(uint32_t conseil, bool premier, std::vector<uint32_t>& cellules)
{
    std::vector<uint32_t> temporaire(cellules.size(), 0);
    // p is 64 bits wide, so the loop ends even if Fin is the largest 32-bit value; places beyond
    // the cells are ignored.
    for (const TIntervallePlaces& i : IndisponibilitesDeConseil(conseil))
        for (uint64_t p = i.Debut; p <= i.Fin && p < temporaire.size(); ++p)
            temporaire[size_t(p)] |= CelluleConseilIndisponible;
    for (size_t p = 0; p < cellules.size(); ++p) {
        const uint32_t a = temporaire[p] & 0x7F000000u;
        // If the first council is unavailable at place 5, the cell gets both marks; a second one
        // free there removes only the "all" mark. If only the second is unavailable, the cell gets
        // the single mark, as premier is then false.
        if ((a & CelluleConseilIndisponible) &&
            !(cellules[p] & (CelluleConseilIndisponible | CelluleTousConseilsIndisponibles))) {
            cellules[p] |= CelluleConseilIndisponible;
            if (premier)
                cellules[p] |= CelluleTousConseilsIndisponibles;
        } else if (a == 0) {
            cellules[p] &= ~CelluleTousConseilsIndisponibles;
        }
    }
}

void LireIndisponibilitesConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // Before version 10 the council is a rank, so the councils' translation has to exist before
    // these records are read.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableIndisponibiliteConseil, flux, nombre, ajouter, DispositionIndispoConseilFlux, true);
    else
        LireBlocAncienFormat(TableIndisponibiliteConseil, flux, nombre, ajouter,
                             DispositionCourante(TableIndisponibiliteConseil));
}

bool VerifierTableIndisponibilitesConseil(bool reparer, bool signaler)
{
    // Runs the check above on the records one after another, each being current in its turn.
    return VerifierChaqueArticle(TableIndisponibiliteConseil, VerifierIndispoConseilCourante, reparer, signaler);
}

std::string TracerIndisponibiliteConseilCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                                 bool recursif, bool idents)
{
    // As with the session hours, the indentation moves behind the two flags in this call.
    return TracerCourant(TableIndisponibiliteConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerIndisponibiliteConseil(uint32_t indisponibilite, uint64_t champs, const std::string& suffixe,
                                         int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableIndisponibiliteConseil, indisponibilite, champs, suffixe, recursif, idents, indentation);
}
