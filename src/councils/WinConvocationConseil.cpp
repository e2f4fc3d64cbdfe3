/*
 * Stores which participants are summoned to which class council, as records that pair a council
 * with a participant identified by genre and number. The constant tables at the top describe the
 * record's keys, links, stream layout, dump and checks to the generic table framework, through
 * which the reads and writes go. The routines share one current convocation: a seek or a walk
 * places it, and the change, delete and text routines then act on it.
 * InscrireTableConvocationsConseil ties the table to the councils, so that deleting a council
 * removes its convocations. Streams older than version 10 are rebuilt record by record, with
 * councils translated and participants found by rank.
 */
#include "councils/WinConvocationConseil.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <vector>

using namespace cadre;

namespace convocations_conseil {
namespace {

using CV = TConvocationConseil;
constexpr uint16_t MConseilConvocation = offsetof(CV, ConseilDeClasse), MGenreConvocation = offsetof(CV, GenreConvoque),
                   MRessourceConvocation = offsetof(CV, RessourceConvoquee);

// Index 3 in the calls below: genre and participant come first, so one participant's convocations
// lie side by side and can be walked as a run.
constexpr PartieCle CleParticipantConseil[] = {{MGenreConvocation, 1, ComparerOctet},
                                               {MRessourceConvocation, 4, ComparerCardinaux},
                                               {MConseilConvocation, 4, ComparerCardinaux}};
// Index 4 holds the same three parts with the council first, so one council's convocations form a
// run ordered by genre, then participant. Both walks stop at the first record outside their run,
// so changing the order of the parts would cut them short.
constexpr PartieCle CleConseilParticipant[] = {{MConseilConvocation, 4, ComparerCardinaux},
                                               {MGenreConvocation, 1, ComparerOctet},
                                               {MRessourceConvocation, 4, ComparerCardinaux}};
constexpr Index IndexConvocation[] = {{true, CleParticipantConseil}, {false, CleConseilParticipant}};

// RessourceConvoquee has no fixed target table: the genre held in the same record selects it. A
// number is therefore meaningless without its genre, and the two must be changed together.
const cadre::Table* TableDuConvoque(const void* article)
{
    return TableDeGenreParticipant(static_cast<const CV*>(article)->GenreConvoque);
}
constexpr Lien LiensConvocation[] = {
    {.nom = "RessourceConvoquee", .membre = MRessourceConvocation, .optionnelle = false, .cibleDe = TableDuConvoque},
};

// The genre takes one byte at offset 8 and the participant starts at 12, so bytes 9 to 11 carry no
// field. A convocation is abandoned when its council reference cannot be resolved, while the
// participant's Ident is converted later, once its genre's table can be consulted.
constexpr Champ ChampsConvocation[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, MConseilConvocation, 4, Conversion::Reference, &TableConseilDeClasse, RegleReference::Abandonner},
    {8, 1, MGenreConvocation, 1},
    {12, 4, MRessourceConvocation, 4, Conversion::IdentDiffere},
};
constexpr Disposition DispositionsConvocation[] = {{TailleEnregistrementConvocation, ChampsConvocation}};

// A convocation of the merge: its council translated by the frame, its participant by the table of its genre.
constexpr ControleReference ReferencesConvocation[] = {
    {MConseilConvocation, &TableConseilDeClasse, false, "NumeroConseil incorrect pour la convocationConseil "},
};

// The participant of the convocation being dumped (the current one): its Ident and its dump, from its genre's table.
uint32_t IdentParticipantConvocation(uint32_t numero)
{
    // The callback receives only the participant's number, so the genre has to come from the
    // current convocation; dumping a record that is not current would look in the wrong table.
    const CV* c = ConvocationsConseil::Courant();
    return c ? IdentParticipant(c->GenreConvoque, numero) : 0;
}
// Declared ahead because the dump table below takes its address, while its body comes after.
std::string TexteParticipantConvocation(uint32_t numero, int32_t indentation);
constexpr ChampTrace TraceConvocation[] = {
    {"ConseilDeClasse = %d;", MConseilConvocation, 4, GenreTrace::Reference, nullptr, &TableConseilDeClasse},
    {"GenreConvoque = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return LibelleGenreParticipant(static_cast<const CV*>(a)->GenreConvoque); }},
    {"RessourceConvoquee = %d;", MRessourceConvocation, 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentParticipantConvocation, TexteParticipantConvocation},
};

std::string TexteParticipantConvocation(uint32_t numero, int32_t indentation)
{
    const CV* c = ConvocationsConseil::Courant();
    return c ? TracerParticipant(c->GenreConvoque, numero, 0, "", indentation) : "";
}

CV* ConvocationDeTravail() { return ConvocationsConseil::Courant(); }

bool VerifierConvocationCourante(bool reparer, bool signaler)
{
    // Deletes by number the record that the check hands over, rather than whichever one is current
    // at that moment.
    const auto supprimer = [](uint32_t n) { Supprimer(TableConvocationConseil, n, true); };
    return ConvocationsConseil::VerifierLeCourant(
        reparer, signaler,
        [](const CV& c) {
            const char* impossible = "Correction impossible pour la convocationConseil ";
            return std::vector<TestArticle>{
                {"NumeroConseil incorrect pour la convocationConseil ", impossible,
                 [&c] { return ExisteConseil(c.ConseilDeClasse); }},
                {"GenreConvoque incorrect pour la convocationConseil ", impossible,
                 [&c] { return c.GenreConvoque < GenreParticipantConseil::Nombre; }},
                {"NumeroConvoque incorrect pour la convocationConseil ", impossible,
                 [&c] { return ExisteParticipant(c.GenreConvoque, c.RessourceConvoquee); }},
            };
        },
        supprimer);
}

} // namespace
} // namespace convocations_conseil

using namespace convocations_conseil;

const Table TableConvocationConseil{
    .nom = "CONVOCATIONCONSEIL",
    .module = 0x28,
    .tailleArticle = sizeof(TConvocationConseil),
    .index = IndexConvocation,
    .dispositions = DispositionsConvocation,
    // Merges take the destination's identical convocation (index 3).
    .membreCle = MConseilConvocation,
    .largeurCle = 4,
    .libelle = "ConvocationConseil",
    .trace = TraceConvocation,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la convocationConseil ",
    .references = ReferencesConvocation,
    .liens = LiensConvocation,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TConvocationConseil>,
    .verifierCourant = VerifierConvocationCourante,
};

void InscrireTableConvocationsConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableConvocationConseil);
    // The convocations of a deleted council go with it (and so with its session).
    InscrireRetraitLiens(TableConvocationConseil, 4, MConseilConvocation, TableConseilDeClasse,
                         RangSuppressionConseil::Convocations, [] { return SupprimerConvocationConseilCourante(); });
}

// The genre's range is tested before ExisteParticipant, so a genre out of range ends the test
// without being used to choose a table. A refusal returns false before any record is created.
bool CreerConvocationConseil(uint32_t conseil, uint8_t genre, uint32_t participant)
{
    if (!ExisteConseil(conseil) || genre >= GenreParticipantConseil::Nombre || !ExisteParticipant(genre, participant))
        return false;
    return ConvocationsConseil::Creer([&](CV& c) {
        c.ConseilDeClasse = conseil;
        c.GenreConvoque = genre;
        c.RessourceConvoquee = participant;
    });
}

bool AjouterConvocationConseilCourante() { return ConvocationsConseil::Ajouter(); }
bool SupprimerConvocationConseilCourante() { return ConvocationsConseil::SupprimerLeCourant(true); }

// The council stays as it is; only the genre and number change, in a single modification, so the
// record is never written with the genre of one participant and the number of another.
bool ChangerParticipantConvocationCourante(uint8_t genre, uint32_t participant)
{
    return genre < GenreParticipantConseil::Nombre && ExisteParticipant(genre, participant) &&
           ConvocationsConseil::Modifier(2, [&](CV& c) {
               c.GenreConvoque = genre;
               c.RessourceConvoquee = participant;
           });
}

// An exact seek: all three parts of index 3 must be filled in, whatever the order of the
// assignments.
bool ChercherConvocation(uint8_t genre, uint32_t participant, uint32_t conseil)
{
    return ConvocationsConseil::ChercherParCle(3, [&](CV& c) {
        c.GenreConvoque = genre;
        c.RessourceConvoquee = participant;
        c.ConseilDeClasse = conseil;
    });
}

uint32_t NombreConvocationsConseil() { return ConvocationsConseil::Nombre(); }

std::string LibelleGenreConvocationCourante()
{
    const CV* c = ConvocationDeTravail();
    return c && XiNumeroCourant(const_cast<CV*>(c)) ? LibelleGenreParticipant(c->GenreConvoque) : "";
}

// Starts at the council's first key and goes on while the council matches. With keys (council,
// genre, participant) of (7,0,3), (7,1,2) and (8,0,1), a walk of council 7 calls the routine twice
// and stops at 8. The routine returns false to continue.
bool ParcourirConvocationsDeConseil(uint32_t conseil, const std::function<bool()>& routine)
{
    return ParcourirDepuisCle(
        TableConvocationConseil, 4, [&](void* a) { static_cast<CV*>(a)->ConseilDeClasse = conseil; },
        [&](const void* a) { return static_cast<const CV*>(a)->ConseilDeClasse == conseil; }, routine);
}

std::vector<std::pair<uint8_t, uint32_t>> ConvoquesDuConseil(uint32_t conseil)
{
    std::vector<std::pair<uint8_t, uint32_t>> convoques;
    ParcourirConvocationsDeConseil(conseil, [&] {
        const CV& c = *ConvocationDeTravail();
        // The values are copied out, since the current record is overwritten as the walk advances;
        // the braces also build a temporary, so that no reference to the record's own field is
        // passed.
        convoques.emplace_back(c.GenreConvoque, uint32_t{c.RessourceConvoquee});
        return false;
    });
    return convoques;
}

bool ParcourirConvocationsDeParticipant(uint8_t genre, uint32_t participant, const std::function<bool()>& routine)
{
    return ParcourirDepuisCle(
        TableConvocationConseil, 3,
        [&](void* a) {
            static_cast<CV*>(a)->GenreConvoque = genre;
            static_cast<CV*>(a)->RessourceConvoquee = participant;
        },
        [&](const void* a) {
            const CV& c = *static_cast<const CV*>(a);
            return c.GenreConvoque == genre && c.RessourceConvoquee == participant;
        },
        routine);
}

// Walks all the participant's convocations and filters them by session, calling the routine with
// the council current. If he is summoned to councils of sessions 2 and 5 while 5 is current, only
// the latter reach it. False when no session is current.
bool ParcourirConseilsDuParticipantDansSessionCourante(uint8_t genre, uint32_t participant,
                                                       const std::function<bool()>& routine)
{
    TSessionConseil* s = SessionsConseil::Courant();
    TConseilDeClasse* conseils = ConseilsDeClasse::Courant();
    if (!s || !conseils || XiNumeroCourant(s) == 0)
        return false;
    const uint32_t session = XiNumeroCourant(s);
    // LireConseil moves the current council at each step; the guard puts the caller's one back on
    // every way out.
    XiPositionGuard garde(conseils);
    return ParcourirConvocationsDeParticipant(genre, participant, [&] {
        return LireConseil(ConvocationDeTravail()->ConseilDeClasse) && conseils->Session == session && routine();
    });
}

// Each call removes the very record the walk stands on, so this depends on ParcourirDepuisCle
// being able to go on after a deletion.
void SupprimerConvocationsDeParticipant(uint8_t genre, uint32_t participant)
{
    ParcourirConvocationsDeParticipant(genre, participant, [] {
        SupprimerConvocationConseilCourante();
        return false;
    });
}

void LireConvocationsConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, const TRangsParticipantsFlux& rangs,
                                   bool ajouter)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableConvocationConseil, flux, nombre, ajouter, DispositionCourante(TableConvocationConseil));
        return;
    }
    // The whole block is required to be present before the first record is read or skipped.
    flux.ExigerReste(nombre, TailleConvocationFlux);
    CV* h = ConvocationDeTravail();
    // The bytes are consumed even when nothing is added, otherwise the next table would be read
    // from the wrong place. Widening to size_t comes before the multiplication, so that a large
    // count does not wrap at 32 bits.
    if (!ajouter || !h) {
        flux.Sauter(size_t(nombre) * TailleConvocationFlux);
        return;
    }
    const uint32_t contexte = ContexteTable(TableConvocationConseil.nom);
    const uint32_t contexteConseils = ContexteTable(TableConseilDeClasse.nom);
    // Counting starts at 1 and also advances over records passed over: if the second is dropped,
    // the third is still registered under 3, the number it has in the stream.
    for (uint32_t i = 1; i <= nombre; ++i) {
        uint8_t r[TailleConvocationFlux];
        flux.LireOctets(r, sizeof r);
        uint32_t conseil = octets::GetU32(r);
        // Ranks start at 1: with three entries in `rangs`, rank 3 reads rangs[2], while 0 and 4
        // are passed over. The record is already read by then, so skipping it keeps the stream
        // aligned.
        const uint32_t rang = octets::GetU32(r + 4);
        // The participant of its rank in the combined list, unless that record was skipped.
        if (rang == 0 || rang > rangs.size() || rangs[rang - 1].Numero == 0 ||
            !AppliquerTranslation(conseil, contexteConseils))
            continue;
        // `conseil` now holds the translated number. The work record is shared by all turns of the
        // loop, so it is reset before being filled.
        InitialiserCourant(TableConvocationConseil);
        h->ConseilDeClasse = conseil;
        h->GenreConvoque = rangs[rang - 1].Genre;
        h->RessourceConvoquee = rangs[rang - 1].Numero;
        if (AjouterConvocationConseilCourante())
            AjouterTranslation(contexte, i, XiNumeroCourant(h));
        else
            XiResultat = -2;
        // Runs after each attempted addition, accepted or refused; a refusal has set XiResultat
        // just before, so the order matters.
        ControlerChargement();
    }
}

bool VerifierTableConvocationsConseil(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableConvocationConseil, VerifierConvocationCourante, reparer, signaler);
}

std::string TracerConvocationConseilCourante(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                             bool recursif, bool idents)
{
    return TracerCourant(TableConvocationConseil, champs, suffixe, recursif, idents, indentation);
}

std::string TracerConvocationConseil(uint32_t convocation, uint64_t champs, const std::string& suffixe,
                                     int32_t indentation, bool recursif, bool idents)
{
    return Tracer(TableConvocationConseil, convocation, champs, suffixe, recursif, idents, indentation);
}
