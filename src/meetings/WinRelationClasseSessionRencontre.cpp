/*
 * Maintains the links between classes and meeting sessions, on top of a generic link accessor that
 * does the searching, creating and walking over two ends, class and session. This unit adds what
 * is particular to the pair: the placeholder class is refused, and a link with a bad end is
 * deleted, not mended. Registration ties the links to the deletion of either end and fills hooks
 * through which other units ask whether a class belongs to a session. Searches move the current
 * link, so the yes-or-no questions run inside a wrapper that puts it back.
 */
#include "meetings/WinRelationClasseSessionRencontre.h"

#include "datafile/CadreTablesLiens.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "lists/LignesSelection.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/ResponsablesEleves.h"

#include <cstdint>

using namespace cadre;

namespace classes_session_rencontre {
namespace {

using CSR = TRelationClasseSessionRencontre;

constexpr const char* ClasseIncorrecte = "NumeroClasse incorrect pour la relationClasseSessionRencontre ";
constexpr const char* SessionIncorrecte = "NumeroSession incorrect pour la relationClasseSessionRencontre ";
constexpr const char* ImpossibleClasseSession = "Correction impossible pour la relationClasseSessionRencontre ";

constexpr BoutDeLien BoutsClasseSession[] = {
    VOK_BOUT_DE_LIEN(CSR, PointeurClasse, TableClasse, 3, ClasseIncorrecte, 1u << 3),
    VOK_BOUT_DE_LIEN(CSR, PointeurSessionRencontre, TableSessionRencontre, 4, SessionIncorrecte, 1u << 3),
};
using LiensClasseSession = AccesLiens<CSR, TableRelationClasseSessionRencontre, BoutsClasseSession>;

// Shared by creation and checking, so a link that can be created also passes the class test later.
bool ClasseValide(uint32_t classe) { return Existe(TableClasse, classe) && classe != ClasseSansNom(); }

bool VerifierLienCourant(bool reparer, bool signaler)
{
    CSR* r = AccesRelationClasseSessionRencontre::Courant();
    // No table handle, or no current record, counts as nothing to check and passes.
    const uint32_t numero = r ? XiNumeroCourant(r) : 0;
    if (numero == 0)
        return true;
    const bool classe = ClasseValide(r->PointeurClasse);
    // The session is looked at only when the class is good, so a link with both ends wrong is
    // reported once, for its class.
    if (classe && ExisteSession(r->PointeurSessionRencontre))
        return true;
    // Dumped with the field at fault; nothing repairs the link, which goes.
    const uint64_t champs = classe ? 1u << 4 : 1u << 3;
    // A bad class dumps with mask 8 (bit 3, the class field), a bad session with mask 16 (bit 4).
    // The repair step answers false at once, which leads to the deletion. The number was taken
    // beforehand, so the deletion does not depend on which link is current by then.
    VerifierAvecReparation(
        reparer, signaler, classe ? SessionIncorrecte : ClasseIncorrecte, ImpossibleClasseSession, [] { return false; },
        [] {}, [champs] { return TracerRelationClasseSessionRencontre(champs); },
        [numero] { AccesRelationClasseSessionRencontre::SupprimerNumero(numero, true); });
    // The answer is false even when the faulty link has been deleted: it says a fault was found.
    return false;
}

} // namespace
} // namespace classes_session_rencontre

using namespace classes_session_rencontre;

// The key starts at the class and is 8 bytes wide, which takes in both 4-byte references, so links
// are matched on the pair and not on the class alone.
const Table TableRelationClasseSessionRencontre = LiensClasseSession::DecrirePaire({
    .nom = "RELATIONCLASSESESSIONRENCONTRE",
    .module = 0x32,
    .tailleArticle = sizeof(TRelationClasseSessionRencontre),
    // A pair the destination holds is matched, not added.
    .membreCle = VOK_MEMBRE(CSR, PointeurClasse),
    .largeurCle = 8,
    .libelle = "RelationClasseSessionRencontre",
    .trace = LiensClasseSession::TraceBouts,
    .champsIdentifiants = 1,
    .correctionImpossible = ImpossibleClasseSession,
    .etat = EtatDe<TRelationClasseSessionRencontre>,
    .verifierCourant = VerifierLienCourant,
});

void InscrireTableRelationClasseSessionRencontre()
{
    VOK_UNITE_INSCRITE();
    LiensClasseSession::Inscrire(RangSuppressionClasse::RencontresParents,
                                 RangSuppressionSessionRencontre::ClassesSession);
    // A class counts as used as soon as one link names it.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::RelationsSessionsRencontre,
                             [](uint32_t classe) { return !LiensClasseSession::LiensDuPremier(classe).empty(); });
    CrochetsDesRencontresResponsables().ClasseDansSession = ClasseDansSession;
    CrochetsDesLignesSelection().ClasseDansSessionRencontre = [] {
        return ClasseCouranteDansSession(SessionRencontreCourante());
    };
}

bool CreerRelationClasseSession(uint32_t classe, uint32_t session)
{
    // The ends are tested first, so the accessor is not reached with the placeholder class or a
    // missing session.
    return ClasseValide(classe) && ExisteSession(session) && LiensClasseSession::CreerLien(classe, session);
}

bool SupprimerRelationClasseSession() { return AccesRelationClasseSessionRencontre::SupprimerLeCourant(true); }

bool ChercherRelationClasseSession(uint32_t classe, uint32_t session)
{
    return classe != 0 && session != 0 && LiensClasseSession::ChercherLien(classe, session);
}

bool ClasseDansSession(uint32_t classe, uint32_t session)
{
    // The search makes the link it finds current; the wrapper restores the caller's link, which a
    // walk in progress may depend on.
    return SansChangerCourant(TableRelationClasseSessionRencontre,
                              [&] { return ChercherRelationClasseSession(classe, session); });
}

bool ClasseCouranteDansSession(uint32_t session)
{
    // Without a class table handle the answer is false.
    void* h = Handle(TableClasse);
    return h && ClasseDansSession(XiNumeroCourant(h), session);
}

uint32_t NombreClassesDeSession(uint32_t session)
{
    return uint32_t(LiensClasseSession::LiensDuSecond(session).size());
}

bool PourChaqueSessionDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    return LiensClasseSession::ParcourirSecondsDuPremier(classe, routine);
}

bool PourChaqueClasseDeSession(uint32_t session, const std::function<bool()>& routine)
{
    return LiensClasseSession::ParcourirPremiersDuSecond(session, routine);
}

bool VerifierTableRelationClasseSessionRencontre(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationClasseSessionRencontre, VerifierLienCourant, reparer, signaler);
}

