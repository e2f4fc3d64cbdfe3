/*
 * Runs the session commands and builds the lists of sessions, classes and students. The start and
 * length commands store the new value before they touch meetings and availabilities, while the gap
 * command unplaces meetings first and stores last. The list builders walk the tables with
 * callbacks that read the current record. The current session and the class filter are shared
 * state, read and written through the references that SessionRencontreCourante and
 * ClasseFiltreRencontre return.
 */
#include "meetings/ListeSessionsRencontre.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Classes.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <set>

using namespace cadre;

namespace liste_sessions_rencontre {
namespace {

constexpr uint8_t GenreConfirmation = 1;


// Gives 0 when there is nothing to act on. Just the front entry is looked at: with {12, 15}
// selected and 12 gone from the base, the result is 0, not 15.
uint32_t Premiere(const std::vector<uint32_t>& sessions)
{
    return sessions.empty() || !ExisteSession(sessions.front()) ? 0 : sessions.front();
}

// The records of the table in the order of index 3 (the names).
std::vector<uint32_t> ParNom(const Table& t, const std::vector<uint32_t>& numeros)
{
    void* h = Handle(t);
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    // Sorting pairs of rank and record number makes the number break ties. Without a table handle
    // each rank is 0, so the result falls back to record order.
    for (uint32_t n : numeros)
        rangs.emplace_back(h != nullptr ? XiPositionDeArticle(h, n, 3) : 0, n);
    std::sort(rangs.begin(), rangs.end());
    std::vector<uint32_t> tries;
    for (const auto& [rang, n] : rangs)
        tries.push_back(n);
    return tries;
}

} // namespace
} // namespace liste_sessions_rencontre

using namespace liste_sessions_rencontre;

CrochetsListeSessionsRencontre& CrochetsDeLaListeSessionsRencontre()
{
    // One instance, built on the first call and returned by reference, so hooks set by one caller
    // are those the commands here read.
    static CrochetsListeSessionsRencontre crochets;
    return crochets;
}

bool AucuneSessionRencontre() { return NombreSessions() == 0 || !ExisteSession(SessionRencontreCourante()); }

std::string TexteAucuneSessionRencontre()
{
    // The count is tested first so that an empty base gets its own text instead of the one for a
    // missing selection.
    if (NombreSessions() == 0)
        return TraduireCle("FicAffRencontreAucuneSession");
    if (!ExisteSession(SessionRencontreCourante()))
        return TraduireCle("FicAffRencontreAucuneSessionSelectionnee");
    return std::string();
}

bool ChangerPeriodeSessionSelectionnee(const std::vector<uint32_t>& sessions)
{
    const uint32_t session = Premiere(sessions);
    // An unset hook ends the command here, since calling an empty std::function throws.
    const auto& choisir = CrochetsDeLaListeSessionsRencontre().ChoisirPeriode;
    if (::ModeConsultation() || session == 0 || !choisir)
        return false;
    // The variable goes in holding the stored period and comes out holding the choice. The
    // conditions below run in order: ask, compare with the stored period, then write, so a
    // cancelled or identical choice writes nothing.
    uint32_t periode = PeriodeSession(session);
    if (!choisir(periode) || periode == PeriodeSession(session) || !ModifierPeriodeSessionN(session, periode))
        return false;
    ActualiserAffichagesRencontres();
    return true;
}

bool ChangerDebutSession(uint32_t session, int32_t debut, int32_t duree, bool decaler)
{
    // Read before the write, because the shifts below need both starts: moving from 480 to 510
    // passes 510 and 480.
    const int32_t ancien = DebutDeSession(session);
    if (::ModeConsultation() || !ExisteSession(session) || debut == ancien)
        return false;
    // Stored first: a refused start leaves the meetings and the availabilities where they were.
    if (!ModifierDebutSessionN(session, debut))
        return false;
    if (decaler)
        ExecuterSousPatience(TraduireCle("WinAffSessionRencontreTraitement"), [&] {
            DecalerRencontresSession(session, debut, ancien);
            DecalerIndisponibilitesSession(session, debut, ancien);
        });
    // Runs whether or not the meetings were shifted, since the session's bounds have moved in both
    // cases.
    RestreindreDisponibilitesSession(session, duree);
    return true;
}

bool ChangerDureeSession(uint32_t session, int32_t duree)
{
    // The write is the last operand, so it is reached only when the checks before it have passed.
    if (::ModeConsultation() || !ExisteSession(session) || duree == DureeSession(session) ||
        !ModifierDureeSessionN(session, duree))
        return false;
    // Both calls take just the session, so the new length has to be stored before them.
    DeplacerRencontresHorsSession(session);
    RestreindreDisponibilitesSession(session);
    return true;
}

bool ChangerDureeInterRencontres(uint32_t session, bool professeurs, int32_t ecart)
{
    if (::ModeConsultation() || !ExisteSession(session))
        return false;
    const int32_t actuel = professeurs ? DureeInterRencontresProfesseursSession(session)
                                       : DureeInterRencontresResponsablesSession(session);
    if (ecart == actuel)
        return false;
    // Only a wider gap is checked: going from 5 to 10 can break placed meetings, while going from
    // 10 to 5 is stored without a question.
    if (ecart > actuel && InterRencontresNonRespectees(session, professeurs, ecart)) {
        const int32_t reponse =
            AfficherMessage(true, TraduireCle("WinAffSessionRencontreLesRencontresNeRespectentPlusLaDureeInterRencontres"),
                            std::string(), GenreConfirmation, BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler,
                            nullptr, 0, 0, 0, true);
        // Anything but Yes or No, such as a closed box, counts as Cancel and leaves before
        // anything is changed.
        if (reponse != ResultatMessage::Oui && reponse != ResultatMessage::Non)
            return false;
        // The new gap is passed explicitly because it is not stored until the return below.
        if (reponse == ResultatMessage::Oui)
            ExecuterSousPatience(TraduireCle("WinAffSessionRencontreTraitementEnCours"),
                                 [&] { DeplacerRencontresInterRencontres(session, professeurs, ecart); });
    }
    return professeurs ? ModifierDureeInterRencontresProfesseursN(session, ecart)
                       : ModifierDureeInterRencontresResponsablesN(session, ecart);
}

bool SupprimerSessionSelectionnee(const std::vector<uint32_t>& sessions)
{
    const uint32_t session = Premiere(sessions);
    // Tested before the question, so the user is not asked to confirm a deletion that could not
    // take place.
    if (::ModeConsultation() || session == 0)
        return false;
    if (AfficherMessage(true, TraduireCle("WinAffSessionRencontreSupprimerSession"), std::string(), GenreConfirmation,
                        BoutonsMessage::Oui | BoutonsMessage::Non, nullptr, 0, 0, 0, true) != ResultatMessage::Oui)
        return false;
    if (!SupprimerSessionRencontreN(session))
        return false;
    ActualiserAffichagesRencontres();
    return true;
}

std::vector<TEleveDeSession> ElevesDeSessionRencontre(uint32_t session, uint32_t classe)
{
    std::vector<TEleveDeSession> eleves;
    std::set<uint32_t> vus;
    std::vector<uint32_t> avecRencontre;
    // One entry per meeting, so a student with several meetings appears several times: 8, 3, 8
    // becomes 3, 8 after the sort and the set below.
    for (uint32_t n : RencontresDeLaSession(session))
        avecRencontre.push_back(EleveRencontre(n));
    std::sort(avecRencontre.begin(), avecRencontre.end());
    // The insertion comes before the class test, so a student of another class is also recorded as
    // seen. Students added here are left unmarked without looking at their guardians.
    for (uint32_t eleve : avecRencontre)
        if (vus.insert(eleve).second && (classe == 0 || ClasseDeEleve(eleve) == classe))
            eleves.push_back({eleve, false});
    // The classes are gathered before their students are walked, so that no student walk runs
    // inside the class walk.
    std::vector<uint32_t> classes;
    if (classe != 0)
        classes.push_back(classe);
    else
        PourChaqueClasseDeSession(session, [&] {
            classes.push_back(XiNumeroCourant(Handle(TableClasse)));
            return false;
        });
    for (uint32_t c : classes)
        ParcourirElevesDeClasse(c, [&] {
            const uint32_t eleve = XiNumeroCourant(Handle(TableEleve));
            // Students with a meeting are already in the set and are skipped. The mark is set when
            // the guardian record is missing or when both of its guardians are 0; the two reads
            // happen only after a successful lookup.
            if (vus.insert(eleve).second)
                eleves.push_back({eleve, !ChercherResponsablesEleve(eleve) ||
                                             (Responsable1Eleve(eleve) == 0 && Responsable2Eleve(eleve) == 0)});
            return false;
        });
    return eleves;
}

bool ElevesSansResponsable(const std::vector<TEleveDeSession>& eleves)
{
    return std::any_of(eleves.begin(), eleves.end(), [](const TEleveDeSession& e) { return e.SansResponsable; });
}

// ---- The session choice ----------------------------------------------------------------------------------------

std::vector<uint32_t> SessionsParLibelle()
{
    std::vector<uint32_t> sessions;
    // The order comes from the index walked, so no sort is needed; returning false lets the walk
    // go on to the next session.
    ParcourirSessions(IndexSessionLibelle, [&] {
        sessions.push_back(XiNumeroCourant(Handle(TableSessionRencontre)));
        return false;
    });
    return sessions;
}

std::string TexteChoixSession(uint32_t session)
{
    if (!ExisteSession(session))
        return std::string();
    return LibelleSession(session) + " " + TraduireCle("FicChoixSessionRencontreDu") + " " + TexteJourSession(session);
}

std::vector<uint32_t> ClassesDeSessionParNom(uint32_t session)
{
    std::vector<uint32_t> classes;
    PourChaqueClasseDeSession(session, [&] {
        classes.push_back(XiNumeroCourant(Handle(TableClasse)));
        return false;
    });
    // The walk's own order is not relied on; ParNom sorts the numbers again by name.
    return ParNom(TableClasse, classes);
}

bool ChoisirSessionCourante(uint32_t session)
{
    if (session == SessionRencontreCourante() || !ExisteSession(session))
        return false;
    // The session and the cleared filter are both in place before the hook runs, so a handler that
    // reads them sees the new state. The filter is reset because it was chosen among another
    // session's classes.
    SessionRencontreCourante() = session;
    ClasseFiltreRencontre() = 0;
    // The hook is optional: without it the choice still takes effect and true is returned.
    if (const auto& selectionner = CrochetsDeLaListeSessionsRencontre().SelectionnerSession)
        selectionner(session);
    return true;
}

bool ChoisirClasseFiltre(uint32_t classe)
{
    if (classe == ClasseFiltreRencontre())
        return false;
    ClasseFiltreRencontre() = classe;
    return true;
}
