#include "councils/WinIndisponibiliteParticipantConseil.h"

#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/AccesTable.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/calendar/Fusion.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

using namespace cadre;
namespace iv = intervalles_indisponibilite;

namespace indisponibilites_participant {
namespace {

using IP = TIndisponibiliteParticipantConseil;
constexpr uint16_t MSessionIndispoP = VOK_MEMBRE(IP, SessionConseil), MDebutIndispoP = VOK_MEMBRE(IP, PlaceDebut),
                   MFinIndispoP = VOK_MEMBRE(IP, PlaceFin), MGenreIndispoP = VOK_MEMBRE(IP, GenreParticipant),
                   MParticipantIndispoP = VOK_MEMBRE(IP, ParticipantConseil);

constexpr PartieCle CleSessionParticipantFin[] = {{MSessionIndispoP, 4, ComparerCardinaux},
                                                  {MGenreIndispoP, 1, ComparerOctet},
                                                  {MParticipantIndispoP, 4, ComparerCardinaux},
                                                  {MFinIndispoP, 4, ComparerCardinaux}};
constexpr PartieCle CleParticipantIndispoP[] = {{MGenreIndispoP, 1, ComparerOctet},
                                                {MParticipantIndispoP, 4, ComparerCardinaux}};
constexpr Index IndexIndispoP[] = {{false, CleSessionParticipantFin}, {false, CleParticipantIndispoP}};

const cadre::Table* TableDuParticipantIndispo(const void* article)
{
    return TableDeGenreParticipant(static_cast<const IP*>(article)->GenreParticipant);
}
constexpr Lien LiensIndispoP[] = {
    {.nom = "ParticipantConseil", .membre = MParticipantIndispoP, .optionnelle = false,
     .cibleDe = TableDuParticipantIndispo},
};

constexpr Champ ChampsIndispoP[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MSessionIndispoP, 4, Conversion::Reference, &TableSessionConseil, RegleReference::Abandonner},
    {8, 4, MDebutIndispoP, 4},
    {12, 4, MFinIndispoP, 4},
    {16, 1, MGenreIndispoP, 1},
    {20, 4, MParticipantIndispoP, 4, Conversion::IdentDiffere},
};
constexpr Disposition DispositionsIndispoP[] = {{TailleEnregistrementIndisponibiliteParticipant, ChampsIndispoP}};
// The single stream before version 10: the session and the participant by their ranks, no Ident; before 8.5 the
// teachers alone (genre 0).
constexpr Champ ChampsIndispoPFluxAvant85[] = {
    {0, 4, MSessionIndispoP, 4},
    {4, 4, MParticipantIndispoP, 4},
    {8, 4, MDebutIndispoP, 4},
    {12, 4, MFinIndispoP, 4},
};
constexpr Champ ChampsIndispoPFluxAvant10[] = {
    {0, 4, MSessionIndispoP, 4},
    {4, 1, MGenreIndispoP, 1},
    {8, 4, MParticipantIndispoP, 4},
    {12, 4, MDebutIndispoP, 4},
    {16, 4, MFinIndispoP, 4},
};
constexpr Disposition DispositionIndispoPFluxAvant85{TailleIndisponibiliteParticipantFluxAvant85,
                                                     ChampsIndispoPFluxAvant85};
constexpr Disposition DispositionIndispoPFluxAvant10{TailleIndisponibiliteParticipantFluxAvant10,
                                                     ChampsIndispoPFluxAvant10};

bool ApresLectureIndispoP(void* article, const Disposition& lue)
{
    if (&lue != &DispositionIndispoPFluxAvant85 && &lue != &DispositionIndispoPFluxAvant10)
        return true;
    if (!ChampTraduit(article, MSessionIndispoP, TableSessionConseil))
        return false;
    auto& i = *static_cast<IP*>(article);
    uint32_t participant = i.ParticipantConseil;
    const cadre::Table* t = TableDeGenreParticipant(i.GenreParticipant);
    const bool traduit = i.GenreParticipant == GenreParticipantConseil::Professeur
                             ? TraduireRessourceAncienne(participant, GenreRessource::Professeur)
                             : t && AppliquerTranslation(participant, ContexteTable(t->nom));
    if (!traduit)
        return false;
    i.ParticipantConseil = participant;
    return true;
}

const char* ChampIncorrectIndispoP(const void* article)
{
    const IP& i = *static_cast<const IP*>(article);
    if (i.PlaceDebut > DernierePlacePossibleSession)
        return "PlaceDebut";
    return i.PlaceFin > DernierePlacePossibleSession ? "PlaceFin" : nullptr;
}

uint32_t IdentParticipantIndispo(uint32_t numero)
{
    const IP* i = IndisponibilitesParticipantConseil::Courant();
    return i ? IdentParticipant(i->GenreParticipant, numero) : 0;
}
std::string TexteParticipantIndispo(uint32_t numero, int32_t indentation)
{
    const IP* i = IndisponibilitesParticipantConseil::Courant();
    return i ? TracerParticipant(i->GenreParticipant, numero, 0, "", indentation) : "";
}
constexpr ChampTrace TraceIndispoP[] = {
    {"SessionConseil = %d;", MSessionIndispoP, 4, GenreTrace::Reference, nullptr, &TableSessionConseil},
    {""},
    {"PlaceDebut = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const IP*>(a)->PlaceDebut); }},
    {"PlaceFin = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(static_cast<const IP*>(a)->PlaceFin); }},
    {"GenreParticipant = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return LibelleGenreParticipant(static_cast<const IP*>(a)->GenreParticipant); }},
    {"ParticipantConseil = %d;", MParticipantIndispoP, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentParticipantIndispo, TexteParticipantIndispo},
};

constexpr ControleReference ReferencesIndispoP[] = {
    {MSessionIndispoP, &TableSessionConseil, false,
     "NumeroSession incorrect pour la indisponibiliteParticipantConseil "},
};

IP* IndispoPDeTravail() { return IndisponibilitesParticipantConseil::Courant(); }
uint32_t NumeroIndispoPDeTravail()
{
    IP* i = IndispoPDeTravail();
    return i ? XiNumeroCourant(i) : 0;
}

iv::TProprietaire ProprietaireParticipant(uint32_t session, uint8_t genre, uint32_t participant)
{
    return {
        .Intervalles = [=] { return IndisponibilitesDeParticipantDansSession(session, genre, participant); },
        .Creer = [=](uint32_t debut, uint32_t fin) {
            return CreerIndisponibiliteParticipantConseil(session, genre, participant, debut, fin);
        },
        .Changer = ChangerPlacesIndisponibiliteParticipant,
        .Supprimer = [](uint32_t n) { return Supprimer(TableIndisponibiliteParticipantConseil, n, true); },
    };
}

// The participants holding unavailabilities in the session.
std::set<std::pair<uint8_t, uint32_t>> ParticipantsDeSession(uint32_t session)
{
    std::set<std::pair<uint8_t, uint32_t>> participants;
    ParcourirIndisponibilitesDeSession(session, [&] {
        participants.insert({uint8_t(IndispoPDeTravail()->GenreParticipant), uint32_t(IndispoPDeTravail()->ParticipantConseil)});
        return false;
    });
    return participants;
}

// Each participant's records of the current session for the routine, with the session's values.
void PourChaqueParticipantDeSessionCourante(
    const std::function<void(const iv::TProprietaire& p, const TSessionConseil& session)>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    if (!s || XiNumeroCourant(s) == 0)
        return;
    const uint32_t session = XiNumeroCourant(s);
    const TSessionConseil valeurs = *s;
    for (const auto& [genre, participant] : ParticipantsDeSession(session))
        routine(ProprietaireParticipant(session, genre, participant), valeurs);
}

// The records from a key of index `index` while `dedans` holds, in record-number order, each current in turn.
bool ParcourirParNumeros(int32_t index, const std::function<void(void*)>& poser,
                         const std::function<bool(const void*)>& dedans, const std::function<bool()>& routine)
{
    std::vector<uint32_t> numeros;
    ParcourirDepuisCle(TableIndisponibiliteParticipantConseil, index, poser, dedans, [&] {
        numeros.push_back(NumeroIndispoPDeTravail());
        return false;
    });
    std::sort(numeros.begin(), numeros.end());
    return VisiterNumeros(TableIndisponibiliteParticipantConseil, numeros, [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

bool PreparerFusionIndispoP(void* article, const TypeTransfertBases& t)
{
    auto& i = *static_cast<IP*>(article);
    EtatTable* source = TableIndisponibiliteParticipantConseil.etat(BasesOuvertes()[size_t(t.Source)].get());
    if (!source || !source->h)
        return false;
    uint32_t debut = i.PlaceDebut, fin = i.PlaceFin;
    if (!iv::ConvertirPlacesEntreBases(t, static_cast<const IP*>(source->h)->SessionConseil, i.SessionConseil, debut, fin))
        return false;
    i.PlaceDebut = debut;
    i.PlaceFin = fin;
    return true;
}

bool VerifierIndispoPCourante(bool reparer, bool signaler)
{
    IP* h = IndispoPDeTravail();
    const uint32_t n = NumeroIndispoPDeTravail();
    if (n == 0)
        return true;
    const iv::TControleIntervalle c{
        .Proprietaire = ProprietaireParticipant(h->SessionConseil, h->GenreParticipant, h->ParticipantConseil),
        .Numero = n,
        .Lire = [h] { return TIntervallePlaces{0, h->PlaceDebut, h->PlaceFin}; },
        .Tracer = [] { return TracerCourant(TableIndisponibiliteParticipantConseil, 1); },
        .Impossible = "Correction impossible pour la indisponibiliteParticipantConseil ",
    };
    // What the record names: without repair (the record deleted).
    const std::pair<const char*, bool> existences[] = {
        {"NumeroSession incorrect pour la indisponibiliteParticipantConseil ", ExisteSessionConseil(h->SessionConseil)},
        {"GenreParticipant incorrect pour la indisponibiliteParticipantConseil ",
         h->GenreParticipant < GenreParticipantConseil::Nombre},
        {"NumeroParticipant incorrect pour la indisponibiliteParticipantConseil ",
         ExisteParticipant(h->GenreParticipant, h->ParticipantConseil)},
    };
    for (const auto& [message, existe] : existences)
        if (!existe) {
            VerifierAvecReparation(reparer, signaler, message, c.Impossible, [] { return false; }, [] {}, c.Tracer,
                                   [n] { Supprimer(TableIndisponibiliteParticipantConseil, n, true); });
            return false;
        }
    const uint32_t places = uint32_t(std::max(PlacesDansSessionDe(h->SessionConseil), 0));
    const std::string debordement = "D\xC3\xA9" "bordement de session dans indisponibiliteParticipantConseil ";
    bool correct = iv::VerifierDebordement(c, places, debordement, reparer, signaler);
    if (!XiLireArticle(h, n))
        return false;
    if (!iv::VerifierChevauchements(c, "Il existe des doublons pour la disponibilite de participant de session conseil",
                                    reparer, signaler)) {
        correct = false;
        // A record merged with one not checked yet may run past the session now.
        if (reparer && XiLireArticle(h, n))
            iv::VerifierDebordement(c, places, debordement, reparer, signaler);
    }
    return correct;
}

} // namespace
} // namespace indisponibilites_participant

using namespace indisponibilites_participant;

const Table TableIndisponibiliteParticipantConseil{
    .nom = "INDISPONIBILITEPARTICIPANTCONSEIL",
    .module = 0x27,
    .tailleArticle = sizeof(TIndisponibiliteParticipantConseil),
    .index = IndexIndispoP,
    .dispositions = DispositionsIndispoP,
    .libelle = "IndisponibiliteParticipantConseil",
    .trace = TraceIndispoP,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la indisponibiliteParticipantConseil ",
    .references = ReferencesIndispoP,
    .liens = LiensIndispoP,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionIndispoP,
    .apresLecture = ApresLectureIndispoP,
    .etat = EtatDe<TIndisponibiliteParticipantConseil>,
    .verifierCourant = VerifierIndispoPCourante,
    .champIncorrect = ChampIncorrectIndispoP,
};

void InscrireTableIndisponibilitesParticipantConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableIndisponibiliteParticipantConseil);
    // A session takes its participants' unavailabilities with it, and so does each participant; a participant
    // unavailable somewhere is in use.
    InscrireRetraitLiens(TableIndisponibiliteParticipantConseil, 3, MSessionIndispoP, TableSessionConseil,
                         RangSuppressionSessionConseil::IndisponibilitesParticipants,
                         [] { return SupprimerIndisponibiliteParticipantConseilCourante(); });
    const auto inscrire = [](const Table& table, uint8_t genre, int32_t rang, uint32_t bit) {
        InscrireReferenceRemplacee(
            table, rang, bit,
            [genre](uint32_t n, const std::function<bool()>& routine) {
                return ParcourirIndisponibilitesDeParticipant(genre, n, routine);
            },
            [] { SupprimerIndisponibiliteParticipantConseilCourante(); });
    };
    namespace G = GenreParticipantConseil;
    inscrire(TableProfesseur, G::Professeur, RangSuppressionProfesseur::IndisponibilitesConseil,
             BitUtilisationProfesseur::IndisponibilitesConseil);
    inscrire(TablePresidentConseil, G::President, RangSuppressionPresident::Indisponibilites, 2);
    inscrire(TableEleveConseil, G::Eleve, RangSuppressionEleveConseil::Indisponibilites, 2);
    inscrire(TableParentDEleveConseil, G::ParentDEleve, RangSuppressionParentDEleve::Indisponibilites, 2);
    inscrire(TableAutreParticipantConseil, G::Autre, RangSuppressionAutreParticipant::Indisponibilites, 2);

    auto& conseils = CrochetsDesConseilsDeClasse();
    conseils.ParticipantIndisponible = [](uint32_t session, uint8_t genre, uint32_t participant, int32_t place) {
        return place >= 0 && ParticipantIndisponibleA(session, genre, participant, uint32_t(place));
    };
    conseils.SupprimerIndisponibilitesProfesseur = [](uint32_t professeur) {
        ParcourirIndisponibilitesDeParticipant(G::Professeur, professeur, [] {
            SupprimerIndisponibiliteParticipantConseilCourante();
            return false;
        });
    };
    // The participants' unavailabilities follow the session's new dates, and its shift into a new school year.
    auto& sessions = CrochetsDesSessionsConseil();
    sessions.DecalerConseils = [avant = crochets::Envelopper(sessions.DecalerConseils)](const TListesDatesSession& l) {
        if (avant)
            avant(l);
        AppliquerNouvellesDatesAuxParticipants(l);
    };
    sessions.RetirerConseilsApresFin = [avant = crochets::Envelopper(sessions.RetirerConseilsApresFin)](
                                           int32_t limite, bool toutDepositionner) {
        if (avant)
            avant(limite, toutDepositionner);
        PourChaqueParticipantDeSessionCourante([limite](const iv::TProprietaire& p, const TSessionConseil&) {
            iv::CouperApres(p, uint32_t(std::max(limite, 0)));
        });
    };
    // The repairs of older bases.
    InscrireEtapeConversion(EtapeConversion::IndisponibilitesConseils, [](const TContexteConversion&) {
        VerifierTableIndisponibilitesConseil(true, false);
        VerifierTableIndisponibilitesParticipantConseil(true, false);
    });
}

bool AjouterIndisponibiliteParticipantConseilCourante() { return IndisponibilitesParticipantConseil::Ajouter(); }

bool CreerIndisponibiliteParticipantConseil(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut,
                                            uint32_t fin)
{
    if (!ExisteSessionConseil(session) || !ExisteParticipant(genre, participant))
        return false;
    return IndisponibilitesParticipantConseil::Creer([&](IP& i) {
        i.SessionConseil = session;
        i.GenreParticipant = genre;
        i.ParticipantConseil = participant;
        i.PlaceDebut = debut;
        i.PlaceFin = fin;
    });
}

bool RendreParticipantIndisponible(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut,
                                   uint32_t fin)
{
    return ExisteSessionConseil(session) && ExisteParticipant(genre, participant) &&
           iv::Ajouter(ProprietaireParticipant(session, genre, participant), debut, fin);
}

void RendreParticipantIndisponibleSurRectangle(uint32_t session, uint8_t genre, uint32_t participant,
                                               const TRectanglePlaces& rectangle, uint32_t placesParJour)
{
    for (const TIntervallePlaces& i : iv::IntervallesDuRectangle(rectangle, placesParJour))
        RendreParticipantIndisponible(session, genre, participant, i.Debut, i.Fin);
}

void RendreParticipantDisponible(uint32_t session, uint8_t genre, uint32_t participant, uint32_t debut, uint32_t fin)
{
    iv::Retirer(ProprietaireParticipant(session, genre, participant), debut, fin);
}

void RendreParticipantDisponibleSurRectangle(uint32_t session, uint8_t genre, uint32_t participant,
                                             const TRectanglePlaces& rectangle, uint32_t placesParJour)
{
    for (const TIntervallePlaces& i : iv::IntervallesDuRectangle(rectangle, placesParJour))
        RendreParticipantDisponible(session, genre, participant, i.Debut, i.Fin);
}

bool ChangerPlacesIndisponibiliteParticipantCourante(uint32_t debut, uint32_t fin)
{
    return IndisponibilitesParticipantConseil::Modifier(0, [&](IP& i) {
        i.PlaceDebut = debut;
        i.PlaceFin = fin;
    });
}

bool ChangerPlacesIndisponibiliteParticipant(uint32_t indisponibilite, uint32_t debut, uint32_t fin)
{
    return IndisponibilitesParticipantConseil::AvecNumero(
        indisponibilite, [&] { return ChangerPlacesIndisponibiliteParticipantCourante(debut, fin); });
}

bool SupprimerIndisponibiliteParticipantConseilCourante()
{
    return NumeroIndispoPDeTravail() != 0 && SupprimerCourant(TableIndisponibiliteParticipantConseil, true);
}

bool SupprimerIndisponibilitesParticipantConseilDeListe(std::vector<uint32_t>& indisponibilites)
{
    return PourChaqueDuVecteur(TableIndisponibiliteParticipantConseil, indisponibilites, [] { return SupprimerIndisponibiliteParticipantConseilCourante(); });
}


bool ParcourirIndisponibilitesDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return session != 0 &&
           ParcourirParNumeros(
               3, [&](void* a) { static_cast<IP*>(a)->SessionConseil = session; },
               [&](const void* a) { return static_cast<const IP*>(a)->SessionConseil == session; }, routine);
}

bool ParcourirIndisponibilitesDeSessionCourante(const std::function<bool()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    return s && ParcourirIndisponibilitesDeSession(XiNumeroCourant(s), routine);
}

bool ParcourirIndisponibilitesDeParticipantDansSession(uint8_t genre, uint32_t participant, uint32_t session,
                                                       const std::function<bool()>& routine)
{
    std::vector<uint32_t> numeros;
    for (const TIntervallePlaces& i : IndisponibilitesDeParticipantDansSession(session, genre, participant))
        numeros.push_back(i.Numero);
    std::sort(numeros.begin(), numeros.end());
    return VisiterNumeros(TableIndisponibiliteParticipantConseil, numeros, [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

bool ParcourirIndisponibilitesDeParticipant(uint8_t genre, uint32_t participant, const std::function<bool()>& routine)
{
    return ParcourirDepuisCle(
        TableIndisponibiliteParticipantConseil, 4,
        [&](void* a) {
            static_cast<IP*>(a)->GenreParticipant = genre;
            static_cast<IP*>(a)->ParticipantConseil = participant;
        },
        [&](const void* a) {
            const IP& i = *static_cast<const IP*>(a);
            return i.GenreParticipant == genre && i.ParticipantConseil == participant;
        },
        routine);
}

std::vector<TIntervallePlaces> IndisponibilitesDeParticipantDansSession(uint32_t session, uint8_t genre,
                                                                        uint32_t participant)
{
    std::vector<TIntervallePlaces> intervalles;
    if (session == 0)
        return intervalles;
    ParcourirDepuisCle(
        TableIndisponibiliteParticipantConseil, 3,
        [&](void* a) {
            auto& i = *static_cast<IP*>(a);
            i.SessionConseil = session;
            i.GenreParticipant = genre;
            i.ParticipantConseil = participant;
        },
        [&](const void* a) {
            const IP& i = *static_cast<const IP*>(a);
            return i.SessionConseil == session && i.GenreParticipant == genre && i.ParticipantConseil == participant;
        },
        [&] {
            const IP& i = *IndispoPDeTravail();
            intervalles.push_back({NumeroIndispoPDeTravail(), i.PlaceDebut, i.PlaceFin});
            return false;
        });
    return intervalles;
}

bool ParticipantIndisponibleA(uint32_t session, uint8_t genre, uint32_t participant, uint32_t place)
{
    for (const TIntervallePlaces& i : IndisponibilitesDeParticipantDansSession(session, genre, participant))
        if (i.Fin >= place)
            return i.Debut <= place;
    return false;
}

void PlacesIndisponiblesDeParticipant(uint32_t session, uint8_t genre, uint32_t participant, std::vector<bool>& places)
{
    for (const TIntervallePlaces& i : IndisponibilitesDeParticipantDansSession(session, genre, participant))
        for (uint64_t p = i.Debut; p <= i.Fin && p < places.size(); ++p)
            places[size_t(p)] = true;
}

uint64_t CompterPlacesIndisponiblesDeParticipant(uint32_t session, uint8_t genre, uint32_t participant,
                                                 std::vector<uint32_t>* liste)
{
    uint64_t nombre = 0;
    for (const TIntervallePlaces& i : IndisponibilitesDeParticipantDansSession(session, genre, participant)) {
        if (i.Fin < i.Debut)
            continue;
        nombre += uint64_t(i.Fin) - i.Debut + 1;
        if (liste)
            for (uint64_t p = i.Debut; p <= i.Fin; ++p)
                liste->push_back(uint32_t(p));
    }
    return nombre;
}

bool LireIndisponibiliteParticipantConseil(uint32_t indisponibilite)
{
    return IndisponibilitesParticipantConseil::Chercher(indisponibilite);
}
uint32_t NombreIndisponibilitesParticipantConseil() { return IndisponibilitesParticipantConseil::Nombre(); }

std::string TextePlaceDebutIndisponibiliteParticipantCourante()
{
    return NumeroIndispoPDeTravail() ? std::to_string(IndispoPDeTravail()->PlaceDebut) : "";
}
std::string TextePlaceFinIndisponibiliteParticipantCourante()
{
    return NumeroIndispoPDeTravail() ? std::to_string(IndispoPDeTravail()->PlaceFin) : "";
}

void DecalerIndisponibiliteParticipantCourante(int32_t jours)
{
    if (const IP* i = NumeroIndispoPDeTravail() ? IndispoPDeTravail() : nullptr)
        iv::DecalerPlaces({0, i->PlaceDebut, i->PlaceFin}, jours, ChangerPlacesIndisponibiliteParticipantCourante);
}

void ReporterIndisponibiliteParticipantSurGrille(int32_t retrait, int32_t nouvelleDuree)
{
    if (const IP* i = NumeroIndispoPDeTravail() ? IndispoPDeTravail() : nullptr)
        iv::ReporterPlacesSurGrille({0, i->PlaceDebut, i->PlaceFin}, retrait, nouvelleDuree,
                                    ChangerPlacesIndisponibiliteParticipantCourante);
}

void AppliquerNouvellesDatesAuxParticipants(const TListesDatesSession& listes)
{
    PourChaqueParticipantDeSessionCourante([&](const iv::TProprietaire& p, const TSessionConseil& session) {
        iv::AppliquerNouvellesDates(p, session, listes);
    });
}

void ReporterGrilleSurParticipants(int32_t retraitDebut, int32_t ajoutFin, int32_t nouvelleDuree)
{
    PourChaqueParticipantDeSessionCourante([&](const iv::TProprietaire& p, const TSessionConseil& session) {
        iv::ReporterGrille(p, session, retraitDebut, ajoutFin, nouvelleDuree);
    });
}

void LireIndisponibilitesParticipantConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TableIndisponibiliteParticipantConseil, flux, nombre, ajouter,
                             VersionAnterieureA(v, 8, 5, 0, 0, 2) ? DispositionIndispoPFluxAvant85
                                                                  : DispositionIndispoPFluxAvant10,
                             true);
    else
        LireBlocAncienFormat(TableIndisponibiliteParticipantConseil, flux, nombre, ajouter,
                             DispositionCourante(TableIndisponibiliteParticipantConseil));
}

bool VerifierTableIndisponibilitesParticipantConseil(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableIndisponibiliteParticipantConseil, VerifierIndispoPCourante, reparer, signaler);
}

std::string TracerIndisponibiliteParticipantConseilCourante(uint64_t champs, const std::string& suffixe,
                                                            int32_t indentation, bool recursif, bool idents)
{
    return TracerCourant(TableIndisponibiliteParticipantConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerIndisponibiliteParticipantConseil(uint32_t indisponibilite, uint64_t champs,
                                                    const std::string& suffixe, int32_t indentation, bool recursif,
                                                    bool idents)
{
    return Tracer(TableIndisponibiliteParticipantConseil, indisponibilite, champs, suffixe, recursif, idents,
                  indentation);
}
