/*
 * Stores which room a teacher receives in during a meeting session, as relations of three
 * references: teacher, room and session. Three indexes hold the same triple in different orders,
 * so relations can be gathered from any of its members, and deleting a teacher, a room or a
 * session removes the relations found that way. Assigning a room looks for the teacher's relation
 * in the session, changes its room if there is one and creates it otherwise. Searches write their
 * key into the current record, so the assigning and reading routines restore the caller's current
 * relation afterwards.
 */
#include "meetings/WinRelationSessionRencontreProfSalle.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "lists/WinAffProfesseur.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"

#include <bit>
#include <cstdint>
#include <vector>

using namespace cadre;

namespace salles_sessions_rencontre {
namespace {

using RPS = TRelationSessionRencontreProfSalle;

constexpr uint16_t MSalleProfesseur = VOK_MEMBRE(RPS, Professeur), MSalleSalle = VOK_MEMBRE(RPS, Salle),
                   MSalleSession = VOK_MEMBRE(RPS, SessionRencontre);

// The session comes before the room so that teacher and session form a prefix:
// ExisteRelationProfesseurSession can then find a relation without knowing its room.
constexpr PartieCle CleProfesseur[] = {{MSalleProfesseur, 4, ComparerCardinaux},
                                       {MSalleSession, 4, ComparerCardinaux},
                                       {MSalleSalle, 4, ComparerCardinaux}};
constexpr PartieCle CleSalle[] = {{MSalleSalle, 4, ComparerCardinaux},
                                  {MSalleSession, 4, ComparerCardinaux},
                                  {MSalleProfesseur, 4, ComparerCardinaux}};
constexpr PartieCle CleSession[] = {{MSalleSession, 4, ComparerCardinaux},
                                    {MSalleProfesseur, 4, ComparerCardinaux},
                                    {MSalleSalle, 4, ComparerCardinaux}};
constexpr Index IndexRelations[] = {{true, CleProfesseur}, {false, CleSalle}, {false, CleSession}};
// These numbers follow the order of IndexRelations, beginning at 3. Moving or inserting an entry
// there means changing them here, or a search would use a key in the wrong order.
constexpr int32_t IndexSalleProfesseur = 3, IndexSalleSalle = 4, IndexSalleSession = 5;

// The stored record is four consecutive 4-byte fields at offsets 0, 4, 8 and 12: the identifier,
// then the three references.
constexpr Champ ChampsRelation[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, VOK_REFERENCE(RPS, Professeur, TableProfesseur, Abandonner)},
    {8, 4, VOK_REFERENCE(RPS, Salle, TableSalle, Abandonner)},
    {12, 4, VOK_REFERENCE(RPS, SessionRencontre, TableSessionRencontre, Abandonner)},
};
constexpr Disposition DispositionsRelation[] = {
    {TailleEnregistrementRelationSessionRencontreProfSalle, ChampsRelation}};

constexpr ChampTrace TraceRelation[] = {
    {"Professeur = %d;", MSalleProfesseur, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 1u << 3},
    {"Salle = %d;", MSalleSalle, 4, GenreTrace::Reference, nullptr, &TableSalle, 1u << 3},
    {"SessionRencontre = %d;", MSalleSession, 4, GenreTrace::Reference, nullptr, &TableSessionRencontre, 1u << 3},
};

// The merge translates the three references.
constexpr ControleReference ReferencesRelation[] = {
    {MSalleProfesseur, &TableProfesseur, false,
     "NumeroProfesseur incorrect pour la relationSessionRencontreProfSalle "},
    {MSalleSalle, &TableSalle, false, "NumeroSalle incorrect pour la relationSessionRencontreProfSalle "},
    {MSalleSession, &TableSessionRencontre, false,
     "NumeroSessionRencontre incorrect pour la relationSessionRencontreProfSalle "},
};
constexpr const char* ImpossibleRelationSalle = "Correction impossible pour la relationSessionRencontreProfSalle ";

RPS* RelationSalleCourante() { return AccesRelationSessionRencontreProfSalle::Courant(); }

bool ProfesseurDeSalleValide(uint32_t professeur)
{
    // The placeholder teacher exists in the table, so existence alone would let it through.
    return Existe(TableProfesseur, professeur) && professeur != ProfesseurSansNom();
}

std::vector<uint32_t> RelationsSalle(int32_t index, uint16_t membre, uint32_t valeur)
{
    // Zero stands for no reference and gives an empty list without touching the index. The index
    // and the member must go together: the member has to be the first part of that index's key.
    return valeur == 0 ? std::vector<uint32_t>()
                       : NumerosAvecValeur(TableRelationSessionRencontreProfSalle, index, membre, valeur);
}

bool ParcourirRelationsSalle(int32_t index, uint16_t membre, uint32_t valeur, const std::function<bool()>& routine)
{
    // The numbers are gathered before the first visit, so the routine may delete the current
    // relation without breaking the walk. A true answer from the routine becomes 1 and is passed
    // back as the result.
    return VisiterNumeros(TableRelationSessionRencontreProfSalle, RelationsSalle(index, membre, valeur),
                          [&](uint32_t) { return routine() ? 1 : 0; }) != 0;
}

void SupprimerRelationsSalle(int32_t index, uint16_t membre, uint32_t valeur)
{
    ParcourirRelationsSalle(index, membre, valeur, [] {
        SupprimerRelationSessionRencontreProfSalleCourante(false);
        // Answering false keeps the walk going to the last relation; true would end it after the
        // first deletion.
        return false;
    });
}

bool VerifierRelationCourante(bool reparer, bool signaler)
{
    RPS* r = RelationSalleCourante();
    // With no handle or no current relation there is nothing to judge, and the check passes.
    const uint32_t numero = r ? XiNumeroCourant(r) : 0;
    if (numero == 0)
        return true;
    const char* message = nullptr;
    // The tests run in the order of ReferencesRelation, whose entries 0, 1 and 2 supply the
    // messages, so reordering that array would put the wrong message on a fault. The first bad
    // reference is the one reported: a relation lacking both its room and its session is reported
    // for the room.
    if (!ProfesseurDeSalleValide(r->Professeur))
        message = ReferencesRelation[0].incorrect;
    else if (!Existe(TableSalle, r->Salle))
        message = ReferencesRelation[1].incorrect;
    else if (!ExisteSession(r->SessionRencontre))
        message = ReferencesRelation[2].incorrect;
    if (message == nullptr)
        return true;
    // Nothing repairs the relation, which goes.
    VerifierAvecReparation(
        reparer, signaler, message, ImpossibleRelationSalle, [] { return false; }, [] {},
        [] { return TracerRelationSessionRencontreProfSalleCourante(1); },
        [] { SupprimerRelationSessionRencontreProfSalleCourante(false); });
    // False reports that a fault was found, whether or not the relation was deleted.
    return false;
}

} // namespace
} // namespace salles_sessions_rencontre

using namespace salles_sessions_rencontre;

// The 12-byte key starts at the teacher and takes in the three 4-byte references, so a merge
// treats two relations that differ only by their room as distinct.
const Table TableRelationSessionRencontreProfSalle{
    .nom = "RELATIONSESSIONRENCONTREPROFSALLE",
    .module = 0x79,
    .tailleArticle = sizeof(TRelationSessionRencontreProfSalle),
    .index = IndexRelations,
    .dispositions = DispositionsRelation,
    // The triple the destination holds is matched, not added.
    .membreCle = MSalleProfesseur,
    .largeurCle = 12,
    .libelle = "RelationSessionRencontreProfSalle",
    .trace = TraceRelation,
    .champsIdentifiants = 1,
    .correctionImpossible = ImpossibleRelationSalle,
    .references = ReferencesRelation,
    .etat = EtatDe<TRelationSessionRencontreProfSalle>,
    .verifierCourant = VerifierRelationCourante,
};

void InscrireTableRelationSessionRencontreProfSalle()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationSessionRencontreProfSalle);
    // Each of the three deletion steps searches the index that begins with the record being
    // deleted.
    InscrireEtapeSuppression(
        TableProfesseur, RangSuppressionProfesseur::RelationsSessionSalle,
        [](uint32_t professeur) { SupprimerRelationsSalle(IndexSalleProfesseur, MSalleProfesseur, professeur); });
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::RelationsSessionSalle, [](uint32_t professeur) {
        return !RelationsSalle(IndexSalleProfesseur, MSalleProfesseur, professeur).empty();
    });
    // A room that goes takes its relations with it: its teachers then receive in no room.
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::SessionsRencontre,
                             [](uint32_t salle) { SupprimerRelationsSalle(IndexSalleSalle, MSalleSalle, salle); });
    // The dependency is defined as a mask while the probe wants a bit number; counting the
    // trailing zeros converts one to the other, so a mask of 8 would give 3. This holds for a mask
    // with a single bit set.
    InscrireSondeUtilisation(TableSalle, uint32_t(std::countr_zero(DependanceSalle::SessionsRencontre)),
                             [](uint32_t salle) { return NombreRelationsDeSalle(salle) > 0; });
    InscrireEtapeSuppression(
        TableSessionRencontre, RangSuppressionSessionRencontre::RelationsProfSalle,
        [](uint32_t session) { SupprimerRelationsSalle(IndexSalleSession, MSalleSession, session); });
    // The teacher list shows the room for the session current at the time of the call, not at
    // registration.
    CrochetsDeLaListeProfesseurs().SalleRencontre = [](uint32_t professeur) {
        return NomSalleDuProfesseurDansSession(professeur, SessionRencontreCourante());
    };
}

void ViderRelationSessionRencontreProfSalle()
{
    // A null result means there is no record to fill. The blank relation names the placeholder
    // teacher and session 0, values that creation refuses, so real ones must be set first.
    if (RPS* r = AccesRelationSessionRencontreProfSalle::Vide()) {
        r->Professeur = ProfesseurSansNom();
        r->Salle = SalleSansNom();
        r->SessionRencontre = 0;
    }
}

bool ChercherRelationSessionRencontreProfSalle(uint32_t professeur, uint32_t salle, uint32_t session)
{
    // Searches for the exact triple. The fields are filled by name, so their order here need not
    // follow the key.
    return AccesRelationSessionRencontreProfSalle::ChercherParCle(IndexSalleProfesseur, [&](RPS& r) {
        r.Professeur = professeur;
        r.Salle = salle;
        r.SessionRencontre = session;
    });
}

bool ExisteRelationProfesseurSession(uint32_t professeur, uint32_t session)
{
    // The key is written into the current record itself, so the caller's current relation is lost
    // even when the answer is false; callers that care wrap the call in SansChangerCourant. On
    // true, the relation found is current, and they go on to read or change it.
    RPS* r = RelationSalleCourante();
    if (!r || professeur == 0 || session == 0)
        return false;
    r->Professeur = professeur;
    r->SessionRencontre = session;
    // Room 0 sorts ahead of real rooms, so the search aims at the teacher's first relation in the
    // session.
    r->Salle = 0;
    XiChercher(r, IndexSalleProfesseur);
    // The search can stop on a neighbouring key, hence the comparison. With a single relation for
    // teacher 5, session 2, room 9, asking for session 2 lands on it and succeeds; asking for
    // session 1 may land on it too, but the session differs and the answer is false.
    return XiResultat != 0 && XiNumeroCourant(r) != 0 && r->Professeur == professeur && r->SessionRencontre == session;
}

bool CreerRelationSessionRencontreProfSalle(uint32_t professeur, uint32_t salle, uint32_t session)
{
    // Nothing here looks for another room already given to the teacher in this session; keeping to
    // one is the work of AffecterSalleProfesseurSession, which searches before it creates.
    if (!ProfesseurDeSalleValide(professeur) || !Existe(TableSalle, salle) || !ExisteSession(session))
        return false;
    return AccesRelationSessionRencontreProfSalle::Creer([&](RPS& r) {
        r.Professeur = professeur;
        r.Salle = salle;
        r.SessionRencontre = session;
    });
}

bool ModifierSalleRelationCourante(uint32_t salle)
{
    // Changes whichever relation is current, so the caller must have positioned the table first.
    return Existe(TableSalle, salle) &&
        AccesRelationSessionRencontreProfSalle::Modifier(0, [&](RPS& r) { r.Salle = salle; });
}

bool SupprimerRelationSessionRencontreProfSalleCourante(bool)
{
    // A relation is never protected: the flag changes nothing.
    return AccesRelationSessionRencontreProfSalle::SupprimerLeCourant(true);
}

bool AffecterSalleProfesseurSession(uint32_t professeur, uint32_t session, uint32_t salle)
{
    if (!ProfesseurDeSalleValide(professeur) || !Existe(TableSalle, salle) || !ExisteSession(session))
        return false;
    TreatmentScope traitement(Code(TableRelationSessionRencontreProfSalle, 4));
    // Both branches move the current relation, the search by writing its key and the creation by
    // adding a record, so the whole step is wrapped. If teacher 5 has room 9 in session 2,
    // assigning room 4 rewrites that relation and the count stays the same.
    return SansChangerCourant(TableRelationSessionRencontreProfSalle, [&] {
        if (ExisteRelationProfesseurSession(professeur, session))
            return ModifierSalleRelationCourante(salle);
        return CreerRelationSessionRencontreProfSalle(professeur, salle, session);
    });
}

bool AffecterSalleProfesseursSession(TListeCardinaux& professeurs, uint32_t session, uint32_t salle)
{
    // An empty list succeeds before the room and the session are looked at.
    if (professeurs.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableRelationSessionRencontreProfSalle, 4, 1));
    // Tested once ahead of the loop, so a missing room or session is refused before any teacher is
    // changed.
    if (!Existe(TableSalle, salle) || !ExisteSession(session))
        return false;
    void* h = Handle(TableProfesseur);
    // The walk makes each teacher of the list current in turn, which is why the number is read
    // from the table handle inside the routine.
    return PourChaqueDuTableau(TableProfesseur, professeurs,
                               [&] { return AffecterSalleProfesseurSession(XiNumeroCourant(h), session, salle); });
}

bool ParcourirRelationsDeProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirRelationsSalle(IndexSalleProfesseur, MSalleProfesseur, professeur, routine);
}

bool ParcourirRelationsDeSalle(uint32_t salle, const std::function<bool()>& routine)
{
    return ParcourirRelationsSalle(IndexSalleSalle, MSalleSalle, salle, routine);
}

bool ParcourirRelationsDeSessionRencontre(uint32_t session, const std::function<bool()>& routine)
{
    return ParcourirRelationsSalle(IndexSalleSession, MSalleSession, session, routine);
}

uint32_t NombreRelationsDeSalle(uint32_t salle)
{
    return uint32_t(RelationsSalle(IndexSalleSalle, MSalleSalle, salle).size());
}

uint32_t SalleDuProfesseurDansSession(uint32_t professeur, uint32_t session)
{
    // The placeholder room is the answer when the teacher has no relation in the session, so
    // callers receive a room number in either case.
    uint32_t salle = SalleSansNom();
    SansChangerCourant(TableRelationSessionRencontreProfSalle, [&] {
        if (ExisteRelationProfesseurSession(professeur, session))
            salle = RelationSalleCourante()->Salle;
        // The wrapper expects an answer, but the result travels through the captured variable and
        // this value is ignored.
        return true;
    });
    return salle;
}

std::string NomSalleDuProfesseurDansSession(uint32_t professeur, uint32_t session)
{
    // Starts at 0 and not at the placeholder room, so that a teacher without a relation gives an
    // empty text instead of the placeholder's name.
    uint32_t salle = 0;
    SansChangerCourant(TableRelationSessionRencontreProfSalle, [&] {
        if (ExisteRelationProfesseurSession(professeur, session))
            salle = RelationSalleCourante()->Salle;
        return true;
    });
    return salle != 0 ? NomSalle(salle) : std::string();
}

bool VerifierTableRelationsSessionRencontreProfSalle(bool reparer, bool signaler)
{
    // Applies the check above to the table's relations, with the same repair and report choices
    // for each.
    return VerifierChaqueArticle(TableRelationSessionRencontreProfSalle, VerifierRelationCourante, reparer, signaler);
}

