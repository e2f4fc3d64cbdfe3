/*
 * Runs the coherence check over a list of elements, resources of one genre or courses, and keeps
 * the failures met. A run reads the settings of the base, resets the state, fills a pool or the
 * course list, sets Mode, then moves Position along it. A resource that prepares is tested and
 * released; a failure goes to the collector or, when there is none, ends the run with its state
 * left in place. VerifierCascade judges a frequency domain against the zones, then retries smaller
 * kind sets to isolate what makes it fail. Mode also selects the zone set and the pool of
 * secondary resources.
 */
#include "coherence/Verificateur.h"
#include "model/courses/LectureCours.h"

#include "coherence/CoursSession.h"
#include "coherence/DomaineFrequence.h"
#include "coherence/Ressources.h"
#include "coherence/Zones.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "framework/base/Exception.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr TypeDiagnostics TypesDe(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

// One of these kinds in a set is enough for NatureDe to raise bit 2.
constexpr TypeDiagnostics TypesSouples = TypesDe({29, 30, 31, 32, 42, 43, 44, 51, 52});

} // namespace

// Tells whether the courses fit in the free places of the two weeks of the fortnight. Fixed-week
// demand is taken first, then the every-week demand, which costs both weeks, and the free courses
// share what is left. With 8 and 6 free and a demand of {2, 1, 3, 4}, the margins are 6, 5, 2 and
// 3 + 2 - 4 = 1, so it fits; with 6 free courses instead of 4 the last margin is -1 and it does
// not.
bool MargesSuffisantes(const std::array<int32_t, ClasseFrequence::Nombre>& demande, int64_t libresA, int64_t libresB)
{
    const int64_t m0 = libresA - demande[0];
    const int64_t m1 = libresB - demande[1];
    const int64_t m2 = std::min(m0, m1) - demande[2];
    // Each week is floored at 0 before the sum, so that a shortage in one week does not eat into
    // the places of the other.
    const int64_t m3 = std::max<int64_t>(0, m0 - demande[2]) + std::max<int64_t>(0, m1 - demande[2]) - demande[3];
    return m0 >= 0 && m1 >= 0 && m2 >= 0 && m3 >= 0;
}

// ---- Failure -------------------------------------------------------------------------------------

TVEchec::TVEchec(TVerificateur* verificateur, TypeDiagnostics types)
    : TVElementDeVerificateur(verificateur, GenreElement::Echec), Types(types),
      TypesSansVariantes(types - SousTypesVerification), Nature(NatureDe(types)),
      ModeVerification(verificateur ? verificateur->Mode : ModeVerification::Aucun),
      Position(verificateur ? verificateur->Position : -1)
{
}

// Sums up a kind set as bits. Bits 1 and 4 exclude each other: 4 when a weight kind is present, 1
// otherwise; the other bits add up freely. The set {13, 44, 47} gives 1 | 2 | 0x20 = 0x23.
uint32_t TVEchec::NatureDe(TypeDiagnostics types)
{
    auto un = [&](std::initializer_list<int32_t> l) { return !(types & TypesDe(l)).EstVide(); };
    uint32_t n = un({33, 34, 35, 36}) ? 4 : 1;
    if (!(types & TypesSouples).EstVide())
        n |= 2;
    if (un({4, 5, 6}))
        n |= 0x10;
    if (un({13}))
        n |= 0x20;
    if (un({12}))
        n |= 0x40;
    if (un({54}))
        n |= 0x80;
    if (un({40, 41}))
        n |= 0x100;
    if (un({20}))
        n |= 0x200;
    return n;
}

bool TVEchec::MargesSuffisantes(int64_t capaciteA, int64_t capaciteB) const
{
    // The leading :: reaches the free function; without it the name would find this member and its
    // different parameters.
    return ::MargesSuffisantes(Demandes[0], capaciteA, capaciteB);
}

// Fills the failure's two lists, courses in the first and parts of class in the second. Both are
// emptied first, so a second call replaces the notes of the first.
void TVEchec::NoterCours(std::span<const TVCoursNote> cours)
{
    Listes[0].Vider();
    Listes[1].Vider();
    for (const TVCoursNote& c : cours) {
        Listes[0].Ajouter(c.Cours);
        // A part attends many of the courses: it is named once.
        if (c.PartieDeClasse != 0)
            Listes[1].AjouterTrie(c.PartieDeClasse);
    }
}

// ---- Resource ------------------------------------------------------------------------------------

namespace {
uint8_t GenreElementDe(uint8_t genre)
{
    switch (genre) {
    case GenreVerif::Professeur:
        return GenreElement::Professeur;
    case GenreVerif::Classe:
        return GenreElement::Classe;
    case GenreVerif::Salle:
        return GenreElement::Salle;
    default:
        // No pool answers to 0xFF: ListeDuGenre gives null for it.
        return 0xFF;
    }
}
} // namespace

TVRessource::TVRessource(TVerificateur* verificateur, uint8_t genre, uint32_t numero, uint32_t occurrences)
    : TVElementDeVerificateur(verificateur, GenreElementDe(genre)), GenreRessource(genre), Numero(numero),
      Occurrences(occurrences)
{
}

// The cast holds only because the constructor takes a verifier as the owner; a resource built with
// a null verifier must not call this.
TVerificateur& TVRessource::Verificateur() const { return *static_cast<TVerificateur*>(Proprietaire); }

// Records who fails, as a base step for the derived resources, which override it to add their own
// details.
void TVRessource::RemplirEchec(TVEchec& echec)
{
    echec.GenreEchec = GenreRessource;
    echec.Numero = Numero;
    echec.Occurrences = Occurrences;
    Verificateur().NoterPosition(echec);
}

// ---- Verifier ------------------------------------------------------------------------------------

TVerificateur::TVerificateur(int32_t numeroBase) : TVElementDe(nullptr, GenreElement::Verificateur), NumeroBase(numeroBase)
{
    Initialiser();
}

TVerificateur::~TVerificateur()
{
    // Failures and resources may point at zones: they go first.
    Echecs.Vider();
    ContraintesMatieres.Vider();
    Salles.Vider();
    Professeurs.Vider();
    Classes.Vider();
    ZonesPool.Vider();
}

TVListe* TVerificateur::ListeDuGenre(uint8_t genre)
{
    switch (genre) {
    case GenreElement::Zones:
        return &ZonesPool;
    case GenreElement::Classe:
        return &Classes;
    case GenreElement::Professeur:
        return &Professeurs;
    case GenreElement::Salle:
        return &Salles;
    case GenreElement::ContrainteMatiere:
        return &ContraintesMatieres;
    case GenreElement::Echec:
        return &Echecs;
    default:
        return nullptr;
    }
}

// Passes on the null of ListeDuGenre for a genre without a list, so a caller that dereferences the
// result must use a genre from its switch.
TVPool* TVerificateur::PoolDuGenre(uint8_t genre) { return static_cast<TVPool*>(ListeDuGenre(genre)); }

// Knows the three weight limits only. The return value says whether the kind has a limit here,
// while `actif` says whether that limit applies, so a known kind can return true with `actif`
// false.
bool TVerificateur::LireLimite(uint8_t genre, uint8_t, uint32_t& limite, bool& actif)
{
    switch (genre) {
    case DiagPoidsPedagogiquesJournee:
        limite = LimitePoidsJour;
        break;
    case DiagPoidsPedagogiquesMatin:
        limite = LimitePoidsMatin;
        break;
    case DiagPoidsPedagogiquesSoir:
        limite = LimitePoidsApresMidi;
        break;
    default:
        limite = SansLimite;
        actif = false;
        return false;
    }
    actif = limite != SansLimite;
    return true;
}

// Parameters are read before the zones are built. The order of creation also matters:
// ZonesCourantes finds the ordinary set at index 0 and the subject set at index 1.
void TVerificateur::Initialiser()
{
    ZonesPool.Vider();
    LireParametres();
    auto* zones = new TVZones(this);
    auto* zonesMatiere = new TVZonesMatiere(this);
    zones->Construire(NumeroBase);
    zonesMatiere->Construire(NumeroBase);
    Reinitialiser();
}

// Copies the settings of the base into the verifier. Each run calls it again when it prepares, so
// settings changed between two runs are taken into account, but the zones are built in Initialiser
// only.
void TVerificateur::LireParametres()
{
    const TypeInfosBase& r = InfosBase(NumeroBase);
    PlacesParJour = uint32_t(std::max(r.NombrePlacesParJour, 0));
    // This is the index of the last day, not a number of days: the clamp keeps it within a week
    // and the loop below includes it.
    DernierJour = uint32_t(std::clamp(r.DernierJour, 0, 6));
    DernierePlaceSemaine = uint32_t(std::max(r.DernierePlaceSemaine, 0));
    PlacesParHeure = uint32_t(std::max(r.NombrePlacesParHeure, 0));
    RecreationMatin = r.RecreationMatin ? r.PlaceRecreationMatin : 0;
    RecreationApresMidi = r.RecreationApresMidi ? r.PlaceRecreationApresMidi : 0;

    // Stored: default half-day, morning, day, afternoon; 0 is no limit.
    auto limite = [&](int32_t v) { return uint32_t(v <= 0 ? 255 : v) * PlacesParHeure; };
    // Limits are kept in places, not hours: a stored 20 with 2 places per hour becomes 40, and a
    // stored 0 or less becomes 255 * 2 = 510.
    LimitePoidsMatin = limite(r.PoidsPedagogiques[1]);
    LimitePoidsJour = limite(r.PoidsPedagogiques[2]);
    LimitePoidsApresMidi = limite(r.PoidsPedagogiques[3]);

    JoursComplets = 0;
    uint32_t demiJournees = 0;
    // A day open on both halves is complete, a day open on one half adds a single half-day, and a
    // closed day adds nothing. Five days with one afternoon closed give 4 complete days and 2 * 4
    // + 1 = 9 half-days.
    for (uint32_t d = 0; d <= DernierJour; ++d) {
        const bool matin = r.MatinsFermes[d], apresMidi = r.ApresMidisFermes[d];
        if (!matin && !apresMidi)
            ++JoursComplets;
        else if (matin != apresMidi)
            ++demiJournees;
    }
    DemiJourneesTravaillees = 2 * JoursComplets + demiJournees;

    const TypeMiJournee& mj = r.MiJournee;
    DemiPension = mj.AvecDemiPension ? 1 : 0;
    PremiereBorneDP = 0;
    SecondeBorneDP = SansLimite;
    if (DemiPension)
        for (const ServiceDP& s : mj.ServicesDP)
            if (s.Actif) {
                // Latest start and earliest end: the bounds keep the range common to the active
                // services. Services 8 to 10 and 9 to 11 give 9 and 10.
                PremiereBorneDP = std::max(PremiereBorneDP, s.Debut);
                SecondeBorneDP = std::min(SecondeBorneDP, s.Fin);
            }
    // The starting values still stand when half-board is off or no service is active; the midday
    // bounds of the base then replace them.
    if (SecondeBorneDP == SansLimite)
        SecondeBorneDP = mj.DebutApresMidi;
    if (PremiereBorneDP == 0)
        PremiereBorneDP = mj.DebutMiJournee;
}

// Empties what a run built, failures included, but keeps the zones, which serve from one run to
// the next.
void TVerificateur::Vider()
{
    Echecs.Vider();
    ContraintesMatieres.Vider();
    Salles.Vider();
    Professeurs.Vider();
    Classes.Vider();
    ListeCours.Vider();
    Session.reset();
}

// Goes back to the state before a run. Vider is called only if a run had set a mode, so failures
// survive when Mode is already Aucun; a failure that must outlive an active run has to be read or
// extracted before this.
void TVerificateur::Reinitialiser()
{
    if (Mode != ModeVerification::Aucun)
        Vider();
    Mode = ModeVerification::Aucun;
    Position = -1;
    NombreElements = 0;
    CurseurSecondaire = -1;
}

// Either function may be empty: both are tested before they are called.
void TVerificateur::FixerEvenements(std::function<void(int32_t)> progression, std::function<bool()> arret)
{
    FProgression = std::move(progression);
    FArret = std::move(arret);
}

// During a run, a value below 100 only asks for a refresh, and the percentage comes from Position:
// at index 2 of 8 elements it is 3 * 100 / 8 = 37. Before the first element Position is -1 and the
// argument goes through unchanged, as does 100.
void TVerificateur::SignalerProgression(int32_t pourcentage)
{
    if (!FProgression)
        return;
    if (pourcentage < 100 && Position >= 0 && Position < NombreElements)
        FProgression(int32_t((int64_t(Position) + 1) * 100 / NombreElements));
    else
        FProgression(pourcentage);
}

// Fills the pool of the genre with the records worth checking and sets Mode if there are some. It
// returns false for an unknown genre or when nothing is retained. A record asked for by number
// goes through the same filter as the others.
bool TVerificateur::PreparerRessources(uint8_t mode, uint8_t genre, std::optional<uint32_t> numero)
{
    LireParametres();
    Reinitialiser();
    const cadre::Table* table = nullptr;
    switch (genre) {
    case GenreVerif::Professeur:
        GenrePool = GenreElement::Professeur;
        table = &TableProfesseur;
        break;
    case GenreVerif::Classe:
        GenrePool = GenreElement::Classe;
        table = &TableClasse;
        break;
    case GenreVerif::Salle:
        GenrePool = GenreElement::Salle;
        table = &TableSalle;
        break;
    default:
        return false;
    }

    // The table reads below work on the current base, so this guard must come before them and live
    // until the end of the loop.
    BaseCouranteGuard base(NumeroBase);
    const uint32_t nombre = cadre::Nombre(*table);
    if (nombre == 0 || (genre == GenreVerif::Professeur && nombre == 1))
        return false;
    std::vector<uint32_t> numeros;
    if (numero)
        numeros.push_back(*numero);
    else
        numeros = cadre::NumerosDansIndex(*table, 3); // name order; the unnamed record is passed over below

    const uint32_t nonDesigne = genre == GenreVerif::Professeur ? ProfesseurNonDesigne() : 0;
    for (uint32_t n : numeros) {
        struct Fiche {
            bool lue = false;
            bool retenue = false;
            uint32_t occurrences = 1;
        };
        // The default Fiche has `lue` false, which marks a record that the callback never saw;
        // such a record is passed over like an unnamed one.
        const Fiche f = cadre::SurArticle(*table, n, Fiche{}, [&](void* a) {
            Fiche r{true, false, 1};
            if (genre == GenreVerif::Professeur) {
                const auto* p = static_cast<const TProfesseur*>(a);
                // The not-designated teacher (found by its translated name) has nothing to check.
                const std::string nom = cadre::LireTexte(a, offsetof(TProfesseur, Nom), sizeof p->Nom);
                const std::string prenom = cadre::LireTexte(a, offsetof(TProfesseur, Prenom), sizeof p->Prenom);
                // A teacher is kept if at least one of the two names is filled in.
                r.retenue = n != nonDesigne && !(nom.empty() && prenom.empty());
            } else if (genre == GenreVerif::Classe) {
                r.retenue = !cadre::LireTexte(a, offsetof(TClasse, Nom), sizeof TClasse::Nom).empty();
            } else {
                const auto* s = static_cast<const TSalle*>(a);
                r.retenue = !cadre::LireTexte(a, offsetof(TSalle, Nom), sizeof s->Nom).empty();
                r.occurrences = s->NombreDOccurences;
            }
            return r;
        });
        if (!f.lue || !f.retenue)
            continue;
        // A factory, when one is set, replaces CreerRessource. In both cases the new resource must
        // end up in the pool named by GenrePool, since the elements are counted there.
        if (FFabrique)
            FFabrique(*this, genre, mode, n);
        else
            CreerRessource(*this, genre, mode, n);
    }

    NombreElements = PoolDuGenre(GenrePool)->Nombre();
    if (NombreElements > 0)
        Mode = mode;
    // Reinitialiser left Mode at Aucun, so an empty pool makes this false for a real run mode.
    return Mode == mode;
}

// Returns 1 when no failure was met, also when there was nothing to check, and 0 otherwise. With a
// collector the run goes on after a failure; without one it stops at the first.
uint8_t TVerificateur::VerifierRessources(uint8_t genre, uint8_t mode, ICollecteurEchecs* collecteur,
                                          std::optional<uint32_t> numero)
{
    // A check of a single record does not clear earlier failures here; they go only if a previous
    // run still has a mode set, through Reinitialiser.
    if (!numero)
        Echecs.Vider();
    if (!PreparerRessources(mode, genre, numero)) {
        SignalerProgression(100);
        return 1;
    }
    uint8_t resultat = 1;
    SignalerProgression(0);
    BaseCouranteGuard base(NumeroBase);
    TVPool& pool = *PoolDuGenre(GenrePool);
    while (Position + 1 < pool.Nombre()) {
        ++Position;
        auto* ressource = static_cast<TVRessource*>(pool.Element(Position));
        // A resource whose preparation returns false is skipped without being tested or released,
        // and does not change the result.
        if (ressource && ressource->Preparer()) {
            if (ressource->Tester())
                ressource->Liberer();
            else {
                SignalerProgression(0);
                // Leaves without Liberer or Reinitialiser: Mode, Position, the pool and the
                // failure stay as they are, so that the caller can still read DernierEchec. The
                // next preparation cleans up.
                if (!collecteur)
                    return 0;
                // The collector must run first: the resource is still prepared and the failure
                // still listed, and the next two lines undo both.
                collecteur->ClasserDernierEchec();
                ressource->Liberer();
                Echecs.Vider();
                resultat = 0;
            }
        }
        SignalerProgression(0);
        // The stop is asked after each element, never in the middle of one. It also leaves the
        // run's state in place, unlike a run that reaches the end.
        if (FArret && FArret())
            return resultat;
    }
    Reinitialiser();
    return resultat;
}

bool TVerificateur::PreparerCours(std::optional<uint32_t> cours)
{
    LireParametres();
    Reinitialiser();
    BaseCouranteGuard base(NumeroBase);
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    auto retenir = [&](uint32_t n) {
        // Keeps a course that can be read, has status 0, is not a parent course and has a
        // duration.
        if (TCours k{}; LireCours(n, k) && k.StatutCours == 0 && k.Parente != ParenteCours::Pere && k.Duree != 0)
            ListeCours.Ajouter(n);
    };
    if (cours) {
        retenir(*cours);
    } else {
        const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(c, 1);
        // The list grows in one step for the whole run.
        ListeCours.TaillePage = std::max<int32_t>(16, int32_t(numeros.size()));
        for (uint32_t n : numeros)
            retenir(n);
    }
    NombreElements = ListeCours.NombreElements;
    if (NombreElements > 0)
        Mode = ModeVerification::Cours;
    return NombreElements > 0;
}

// Moves to the next course that can be read and prepared, skipping the others, and leaves it as
// the current record of the table. False means the list is exhausted.
bool TVerificateur::CoursSuivant()
{
    TCours* c = TableCoursCourante();
    while (c && Position + 1 < ListeCours.NombreElements) {
        ++Position;
        // Position counts from 0 and the list from 1: the first course has Position 0 and is
        // Element(1).
        if (!XiLireArticle(c, ListeCours.Element(Position + 1)))
            continue;
        // One session object is made at the first course and reused for the whole run; Vider drops
        // it.
        if (!Session)
            Session = std::make_unique<TVCoursDeSessionCours>(this);
        if (Session->PreparerCoursSession())
            return true;
    }
    return false;
}

// Follows the same contract as VerifierRessources: 1 without failure, 0 otherwise, and a stop at
// the first failure, state left in place, when there is no collector.
uint8_t TVerificateur::VerifierCours(std::optional<uint32_t> cours, ICollecteurEchecs* collecteur)
{
    if (!cours)
        Echecs.Vider();
    if (!PreparerCours(cours)) {
        SignalerProgression(100);
        return 1;
    }
    // Read only after PreparerCours, which has just reloaded these settings.
    const bool demiPension = DemiPension != 0;
    const bool recreations = RecreationMatin != 0 || RecreationApresMidi != 0;
    uint8_t resultat = 1;
    SignalerProgression(0);
    // The base has to be made current before the next line asks for its course table.
    BaseCouranteGuard base(NumeroBase);
    XiPositionGuard garde(TableCoursCourante());
    while (CoursSuivant()) {
        if (!Session->TesterCoursSession(demiPension, recreations)) {
            SignalerProgression(0);
            if (!collecteur)
                return 0;
            collecteur->ClasserDernierEchec();
            Echecs.Vider();
            resultat = 0;
        }
        SignalerProgression(0);
        if (FArret && FArret())
            return resultat;
    }
    Reinitialiser();
    return resultat;
}

TVZones& TVerificateur::ZonesCourantes()
{
    TVElementDe* e = ElementDuGenre(GenreElement::Zones, Mode == ModeVerification::ClassesParMatiere ? 1 : 0);
    return *static_cast<TVZones*>(e);
}

// Tests a domain with all the kinds of its genre, then, if it fails, retries from the smallest
// sets up. The verdict `r` is settled by the opening tests and the later ones never change it:
// they run to find a small set that is enough to fail. Each chain stops at its first failure, so
// the last set tried is the one that explains it.
bool TVerificateur::VerifierCascade(IDomaineFrequence& domaine)
{
    TVZones& zones = ZonesCourantes();
    TypeDiagnostics s1, s2, s3;
    auto test = [&](TypeDiagnostics types, TypeDiagnostics& sortie) {
        TypeDiagnostics appliques;
        const bool r = zones.Verifier(types, domaine, appliques);
        sortie = appliques;
        return r;
    };
    auto avec = [](TypeDiagnostics a, std::initializer_list<int32_t> plus) { return a | TypesDe(plus); };
    // Looks at the kinds Verifier reported as applied, not at those asked for, so a family that
    // was not applied is not isolated below.
    auto tient = [&](TypeDiagnostics famille) { return !(s1 & famille).EstVide(); };

    bool r;
    switch (domaine.GenreRessource()) {
    case GenreVerif::Salle:
        r = test(TypesDe({42, 44, 47}), s1);
        // The results are dropped on purpose: the room has already failed, and the chain only
        // looks for the smallest failing set.
        if (!r)
            (void)(test(TypesDe({47}), s1) && test(TypesDe({44, 47}), s1) && test(TypesDe({42, 47}), s1));
        return r;
    case GenreVerif::Professeur:
        r = test(TypesDe({4, 5, 6, 12, 13, 42, 44, 47, 54}), s1);
        if (r)
            return r;
        break;
    case GenreVerif::Classe: {
        TypeDiagnostics k = TypesDe({4, 5, 6, 13, 33, 34, 35, 42, 44, 47, 54});
        if (Mode == ModeVerification::ClassesParMatiere)
            k.Inclure(DiagPlageHoraireGarantie);
        r = test(k, s1);
        if (r) {
            // Without any weight kind applied, a second run would repeat the first.
            if (!tient(TypesPoids))
                return true;
            // Passing with the weights may hide a failure without them.
            r = test(s1 - TypesPoids, s1);
            if (r)
                return r;
        }
        break;
    }
    default:
        return true;
    }

    // Isolation: from occupation alone to each family with and without the unavailabilities.
    if (!test(TypesDe({47}), s2) || !test(TypesDe({44, 47}), s2) || !test(TypesDe({42, 47}), s2))
        return r;

    if (tient(TypesPoids)) {
        const TypeDiagnostics poids = TypesDe({33, 34, 35});
        if (!test(poids, s2) || !test(avec(poids, {44}), s2) || !test(avec(poids, {42}), s2) ||
            !test(avec(poids, {42, 44}), s2)) {
            // The weights failed together: each one is now tried alone, with the unavailabilities
            // of the failing set kept. If that set is {33, 34, 44}, the tries are {34, 44}, then
            // {33, 44}, up to the first that fails.
            const TypeDiagnostics f = s2, reste = f - TypesPoids;
            for (int32_t w : {34, 35, 33})
                if (f.Contient(w) && !test(avec(reste, {w}), s3))
                    break;
            return r;
        }
    }

    if (tient(TypesMaxima)) {
        // Each try builds on the set reported by the one before; 44 is taken out before 42 goes
        // in, so that each unavailability is tried without the other.
        if (!test(TypesMaxima, s2) || !test(avec(s2, {44}), s2) || !test(avec(s2 - TypesDe({44}), {42}), s2) ||
            !test(avec(s2, {42, 44}), s2)) {
            const TypeDiagnostics f = s2, reste = f - TypesMaxima;
            for (int32_t m : {5, 6, 4})
                if (f.Contient(m) && !test(avec(reste, {m}), s3))
                    break;
            return r;
        }
    }

    // A set, then with each unavailability and both; the last two results go to s3.
    auto avecIndispos = [&](TypeDiagnostics types) {
        return test(types, s2) && test(avec(s2, {44}), s2) && test(avec(s2, {42}), s3) && test(avec(s2, {42, 44}), s3);
    };
    // A set alone and with each unavailability and both, all into s2.
    auto quatre = [&](TypeDiagnostics types) {
        // Every try starts again from `types`, not from the last reported set, so 44 does not slip
        // into the try with 42.
        return test(types, s2) && test(avec(types, {44}), s2) && test(avec(types, {42}), s2) &&
               test(avec(types, {42, 44}), s2);
    };

    if (s1.Contient(DiagJoursEcourtesGarantis)) {
        if (!avecIndispos(TypesDe({54})))
            return r;
        if (tient(TypesMaxima) && !quatre(TypesDe({4, 5, 6, 54})))
            return r;
    }

    if (s1.Contient(DiagDemiJourneeTravaillee)) {
        if (!avecIndispos(TypesDe({13})))
            return r;
        if (tient(TypesMaxima) && !quatre(TypesDe({4, 5, 6, 13})))
            return r;
        // Reached only when 54 and 13 each passed on their own: a failure here comes from the two
        // together.
        if (s1.Contient(DiagJoursEcourtesGarantis)) {
            if (!quatre(TypesDe({13, 54})))
                return r;
            if (tient(TypesMaxima) && !quatre(TypesDe({4, 5, 6, 13, 54})))
                return r;
        }
    }

    if (!s1.Contient(DiagPlageHoraireGarantie))
        return r;
    // Guaranteed free ranges alone, then with each other family; the follow-ups go to s3.
    auto plage = [&](TypeDiagnostics types) {
        // The follow-ups write to s3 so that s2 stays the set tried alone: from {12} come {12,
        // 44}, {12, 42} and {12, 42, 44}.
        return test(types, s2) && test(avec(s2, {44}), s3) && test(avec(s2, {42}), s3) && test(avec(s2, {42, 44}), s3);
    };
    if (!plage(TypesDe({12})))
        return r;
    if (s1.Contient(DiagDemiJourneeTravaillee) && !plage(TypesDe({12, 13})))
        return r;
    if (tient(TypesMaxima) && !plage(TypesDe({4, 5, 6, 12})))
        return r;
    if (s1.Contient(DiagJoursEcourtesGarantis) && !plage(TypesDe({12, 54})))
        return r;
    return r;
}

// The newest failure, or null when there is none. It stays in the list, so the pointer is good
// only until the list is emptied or the failure removed.
TVEchec* TVerificateur::DernierEchec()
{
    return Echecs.Nombre() > 0 ? static_cast<TVEchec*>(Echecs.Element(Echecs.Nombre() - 1)) : nullptr;
}

// Takes the failure out of the list, so that emptying Echecs at the end of a run no longer reaches
// it.
TVEchec* TVerificateur::ExtraireDernierEchec()
{
    return Echecs.Nombre() > 0 ? static_cast<TVEchec*>(Echecs.Extraire(Echecs.Nombre() - 1)) : nullptr;
}

void TVerificateur::RetirerDernierEchec()
{
    if (Echecs.Nombre() > 0)
        Echecs.Supprimer(Echecs.Nombre() - 1);
}

// A null failure is ignored. Failures are added at the end, which is what makes the last element
// the newest one.
void TVerificateur::AjouterEchec(TVEchec* echec)
{
    if (echec)
        echec->Indice = Echecs.Ajouter(echec);
}

// Advances the cursor, which starts at -1, over the classes of a teacher or the teachers of a
// class by subject. The element itself is read afterwards through RessourceSecondaire. In the
// other modes there is nothing to walk.
bool TVerificateur::RessourceSecondaireSuivante()
{
    uint8_t genre;
    if (Mode == ModeVerification::ProfesseursAvecServices)
        genre = GenreElement::Classe;
    else if (Mode == ModeVerification::ClassesParMatiere)
        genre = GenreElement::Professeur;
    else
        return false;
    TVElementDe* e = nullptr;
    return ElementSuivant(genre, CurseurSecondaire, e);
}

TVElementDe* TVerificateur::RessourceSecondaire()
{
    if (CurseurSecondaire < 0)
        return nullptr;
    if (Mode == ModeVerification::ProfesseursAvecServices)
        return ElementDuGenre(GenreElement::Classe, CurseurSecondaire);
    if (Mode == ModeVerification::ClassesParMatiere)
        return ElementDuGenre(GenreElement::Professeur, CurseurSecondaire);
    return nullptr;
}

// Empties the pool that holds the partners of the main resource, and only in the modes where it is
// not the pool being walked. In the other modes these pools may hold the run's own elements and
// are left alone.
void TVerificateur::ViderRessourcesSecondaires()
{
    // Reset along with the pool, so that RessourceSecondaire returns null and does not look up an
    // element that is gone.
    CurseurSecondaire = -1;
    if (Mode == ModeVerification::ProfesseursAvecServices)
        Classes.Vider();
    else if (Mode == ModeVerification::ClassesAvecEquipe || Mode == ModeVerification::ClassesParMatiere)
        Professeurs.Vider();
}
