/*
 * Builds the meetings of a session from the courses of its classes and class parts, then keeps
 * them coherent when a class, a guardian or the session's hours change. Generation goes from the
 * class to its courses, then to their teachers, and ends in CompleterRencontres, which creates or
 * completes the meeting of one student with one teacher. Many helpers act on the current record of
 * shared tables, so the routines first copy record numbers into vectors and modify only
 * afterwards. A meeting that must lose its place goes through DeplacerRencontre. The check of
 * guardians works in two passes, the first repairing by replacement and the second by removal.
 */
#include "meetings/GenerationRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace cadre;

namespace generation_rencontres {
namespace {

namespace ERg = EtatRencontre;

// Without an installed hook this returns false and the meeting keeps its place. The callers here
// ignore the result, so they go on with the next meeting either way.
bool DeplacerRencontre(uint32_t rencontre)
{
    const auto& placer = CrochetsDesRencontres().PlacerRencontre;
    return placer && placer(rencontre, ERg::NonPlacee, PlaceRencontreAucune, true);
}

// The teachers a course gives the resource (a class, a class part) over the weeks, with their subject there: the
// precision's, else the course's.
std::vector<std::pair<uint32_t, uint32_t>> ProfesseursDuCours(uint32_t cours, uint8_t genre, uint32_t ressource,
                                                              const TypeDomaineHebdomadaire& semaines)
{
    std::vector<std::pair<uint32_t, uint32_t>> professeurs;
    PrecisionCoursLocale part;
    ListerRessourcesPrecisionCours(PartCours::Professeurs, cours, ressource, true, part.p, semaines, genre);
    const TListeCardinaux& liste = part.p.Ressources.Listes[GenreRessource::Professeur];
    for (uint32_t i = 0; i < liste.Nombre; ++i) {
        const uint32_t professeur = liste.Elements[i];
        uint32_t matiere = MatiereVueDeRessource(cours, GenreRessource::Professeur, professeur, semaines);
        if (matiere == 0)
            matiere = MatiereCours(cours);
        professeurs.emplace_back(professeur, matiere);
    }
    return professeurs;
}

// The courses of teaching of the resource over the weeks, the fathers of complex courses left out.
std::vector<uint32_t> CoursDe(uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines)
{
    std::vector<uint32_t> cours;
    // The walk can meet a course more than once, hence the search before adding. The order of the
    // walk is kept, because GenererPourEleves takes a teacher's subject from the first course that
    // gives him to the class.
    ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, semaines, DrapeauxRelations{}, [&] {
        const uint32_t c = XiNumeroCourant(Handle(TableCours));
        if (ParenteCoursDe(c) != ParenteCours::Pere && std::find(cours.begin(), cours.end(), c) == cours.end())
            cours.push_back(c);
        return 0;
    });
    return cours;
}

// Students without a guardian record are left out here; CompleterRencontres would return at once
// for them anyway.
std::vector<uint32_t> ElevesDeClasseAvecResponsables(uint32_t classe)
{
    std::vector<uint32_t> eleves;
    ParcourirElevesDeClasse(classe, [&] {
        const uint32_t eleve = XiNumeroCourant(Handle(TableEleve));
        if (ChercherResponsablesEleve(eleve))
            eleves.push_back(eleve);
        return false;
    });
    return eleves;
}

// Steps 3 and 4 of a class's generation for its listed students: the whole class's teachers first, once each,
// then those of each student's class parts that the class did not give.
void GenererPourEleves(uint32_t classe, uint32_t session, const std::vector<uint32_t>& eleves, int32_t responsables)
{
    const TypeDomaineHebdomadaire semaines = DomaineSemainesSession(session);
    std::set<uint32_t> deLaClasse;
    for (uint32_t cours : CoursDe(GenreRessource::Classe, classe, semaines))
        for (const auto& [professeur, matiere] : ProfesseursDuCours(cours, GenreRessource::Classe, classe, semaines)) {
            // A teacher found again through a second course of the class is skipped, so the first
            // course decides the subject. If he gives the class two subjects, the pair of the
            // first course is used and the other ignored; without this test the later call would
            // overwrite the subject of a joint meeting.
            if (!deLaClasse.insert(professeur).second)
                continue;
            for (uint32_t eleve : eleves)
                CompleterRencontres(session, eleve, professeur, matiere, responsables);
        }
    // Class parts differ from one student to the next, so this stage goes student by student. A
    // teacher of the whole class is not taken again, which keeps the subject set above. Teachers
    // of parts are not recorded in the set: one who teaches two parts of the same student reaches
    // CompleterRencontres twice, and the second call finds the meeting already there.
    for (uint32_t eleve : eleves) {
        std::vector<uint32_t> parties;
        // The parts are collected before any course is walked or meeting created, so that this
        // walk is over when other records become current.
        ParcourirPartiesDeEleve(eleve, [&] {
            parties.push_back(XiNumeroCourant(Handle(TablePartieDeClasse)));
            return false;
        });
        for (uint32_t partie : parties)
            for (uint32_t cours : CoursDe(GenreRessource::Partie, partie, semaines))
                for (const auto& [professeur, matiere] :
                     ProfesseursDuCours(cours, GenreRessource::Partie, partie, semaines))
                    if (!deLaClasse.contains(professeur))
                        CompleterRencontres(session, eleve, professeur, matiere, responsables);
    }
}

// The guardian has another child than the student with meetings in the session.
bool AutreEnfantAvecRencontres(uint32_t responsable, uint32_t eleve, uint32_t session)
{
    // The callback's true ends up as the result: one sibling with a meeting is enough. The student
    // himself is excluded, so the answer does not depend on whether his own meetings have been
    // deleted yet.
    return ParcourirEnfantsDeResponsable(responsable, [&] {
        const uint32_t enfant = XiNumeroCourant(Handle(TableEleve));
        return enfant != eleve && NombreRencontresEleveDansSession(session, enfant) > 0;
    });
}

// Students are handled one after the other, which settles the case of two siblings in the same
// class. While the first is treated the second still has meetings, so the shared guardian's
// availability stays; when the second is treated the first has none left, and the availability
// goes.
void DetacherClasse(uint32_t classe, uint32_t session)
{
    std::vector<uint32_t> eleves;
    ParcourirElevesDeClasse(classe, [&] {
        eleves.push_back(XiNumeroCourant(Handle(TableEleve)));
        return false;
    });
    for (uint32_t eleve : eleves) {
        // This list type is initialised and released by hand, so the release below must be reached
        // for each student.
        TListeCardinaux gardiens{};
        InitialiserListeCardinaux(gardiens);
        ListeResponsablesEleve(ResponsablesPris::Tous, eleve, gardiens);
        for (uint32_t i = 0; i < gardiens.Nombre; ++i)
            if (!AutreEnfantAvecRencontres(gardiens.Elements[i], eleve, session))
                PourChaqueDisponibiliteDElement(GenreElementRencontre::Responsable, gardiens.Elements[i], [&] {
                    // The walk covers the guardian's availabilities whatever their session, so
                    // those of other sessions must be filtered out. The deletion acts on the
                    // current availability, and returning false lets the walk go on.
                    if (AccesDisponibiliteRencontre::Courant()->SessionRencontre == session)
                        SupprimerDisponibilite();
                    return false;
                });
        LibererListeCardinaux(gardiens);
        for (uint32_t rencontre : RencontresEleveDansSession(session, eleve))
            SupprimerRencontreN(rencontre);
    }
}

// The meeting covers, at its place, a minute its teacher or one of its guardians is unavailable.
bool IndisponibiliteDureALaPlace(uint32_t rencontre)
{
    // The place is read from the record, so a caller testing a new place has to write it first, as
    // DecalerRencontresSession does.
    const TRencontre r = LireRencontre(rencontre);
    std::vector<TCarteMinutes> cartes = {
        CarteDe(r.PointeurSessionRencontre, GenreElementRencontre::Professeur, r.PointeurProfesseur)};
    for (uint32_t responsable : ResponsablesDeRencontre(rencontre))
        cartes.push_back(CarteDe(r.PointeurSessionRencontre, GenreElementRencontre::Responsable, responsable));
    // The minutes are clipped to the day before the cards are consulted. A meeting at place -10
    // lasting 30 minutes tests minutes 0 to 19, and one wholly outside the day tests none and
    // gives false.
    for (int32_t minute = std::max(r.Place, 0); minute < std::min(r.Place + r.Duree, MinutesParJour); ++minute)
        for (const TCarteMinutes& carte : cartes)
            if (MinuteIndisponible(carte, minute))
                return true;
    return false;
}

// The meetings of the session that break the gap after a placed meeting: of its teacher, or of its guardians.
std::vector<uint32_t> RencontresTropProches(uint32_t session, bool pourProfesseurs, int32_t ecart)
{
    // The result holds the meetings that come too soon, not the ones they follow. It may name the
    // same meeting twice, for instance when it shares both guardians with the meeting before it,
    // so callers that move meetings must allow for repeats.
    std::vector<uint32_t> proches;
    for (uint32_t rencontre : RencontresDeLaSession(session)) {
        const TRencontre m = LireRencontre(rencontre);
        if (!EtatPlace(m.Etat) || m.Place >= MinutesParJour)
            continue;
        // The forbidden window runs from the first minute after the meeting to the last minute of
        // the gap, both included. Place 600, length 15 and gap 5 give 615 to 619: a meeting
        // starting at 618 is too close, one starting at 620 is not. A gap of 0 gives an empty
        // window, so nothing is reported.
        const int32_t a = std::min(m.Place + m.Duree, MinutesParJour);
        const int32_t b = std::min(m.Place + m.Duree + ecart - 1, MinutesParJour);
        if (a >= MinutesParJour)
            continue;
        std::vector<uint32_t> autres;
        if (pourProfesseurs)
            autres = RencontresDuProfesseurDansSession(session, m.PointeurProfesseur, true);
        else
            for (uint32_t responsable : ResponsablesDeRencontre(rencontre)) {
                const std::vector<uint32_t> siennes = RencontresDuResponsableDansSession(session, responsable, true);
                autres.insert(autres.end(), siennes.begin(), siennes.end());
            }
        for (uint32_t autre : autres) {
            const TRencontre q = LireRencontre(autre);
            // Both the first and the last minute of the other meeting are tested, so one that
            // starts earlier but ends inside the window is caught too.
            const int32_t premiere = q.Place, derniere = q.Place + q.Duree - 1;
            if (autre != rencontre && ((a <= premiere && premiere <= b) || (a <= derniere && derniere <= b)))
                proches.push_back(autre);
        }
    }
    return proches;
}

// ---- The guardians of every student's meetings -------------------------------------------------------------

std::string NomDuResponsable(uint32_t responsable)
{
    // Guardian 0 gives an empty string, while a real record gives at least the separating space. A
    // linked guardian can therefore never match a missing second guardian by name.
    return responsable == 0 ? std::string() : NomResponsable(responsable) + " " + PrenomsResponsable(responsable);
}

// The distinct guardians linked to the student's meetings of the session, by record.
std::vector<uint32_t> GardiensTrouves(uint32_t eleve, uint32_t session)
{
    // The set removes repeats and sorts by record number, the same order
    // VerifierGardiensDansSession gives the student's own guardians, so that the two lists can be
    // compared slot by slot.
    std::set<uint32_t> trouves;
    for (uint32_t rencontre : RencontresEleveDansSession(session, eleve))
        for (uint32_t responsable : ResponsablesDeRencontre(rencontre))
            if (responsable != 0)
                trouves.insert(responsable);
    return {trouves.begin(), trouves.end()};
}

void RetirerDesRencontres(uint32_t eleve, uint32_t session, uint32_t responsable)
{
    // The numbers are gathered before the first removal, so changes made to one meeting do not
    // disturb the loop.
    for (uint32_t rencontre : RencontresEleveDansSession(session, eleve))
        AccesRencontre::AvecNumero(rencontre, [&] { return RetirerResponsableDeRencontre(responsable); });
}

// One student in one session; `seconde` the pass that repairs harder. True when nothing was wrong.
bool VerifierGardiensDansSession(uint32_t eleve, uint32_t session, bool seconde, bool signaler)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListeResponsablesEleve(ResponsablesPris::Tous, eleve, liste);
    std::vector<uint32_t> gardiens(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    // First and second mean the order of the record numbers here, not the roles on the student's
    // record: guardians 40 and 12 give g1 = 12 and g2 = 40.
    std::sort(gardiens.begin(), gardiens.end());
    const uint32_t g1 = gardiens.empty() ? 0 : gardiens[0], g2 = gardiens.size() < 2 ? 0 : gardiens[1];
    // A student with no guardian at all loses his meetings in the session, yet this is neither
    // reported nor counted as something wrong.
    if (g1 == 0) {
        for (uint32_t rencontre : RencontresEleveDansSession(session, eleve))
            SupprimerRencontreN(rencontre);
        return true;
    }
    const std::vector<uint32_t> f = GardiensTrouves(eleve, session);
    if (f.empty())
        return true;
    // Each linked guardian is assigned to a slot by name rather than by number, so that a
    // duplicate record of the same person is compared with the right one. With g1 = 12, g2 = 40
    // and links to 20 and 30, where 20 bears the name of 40, the slots are swapped: 30 goes
    // against 12 and 20 against 40.
    uint32_t premier = 0, second = 0;
    if (f.size() >= 2) {
        const bool inverse =
            NomDuResponsable(f[0]) == NomDuResponsable(g2) || NomDuResponsable(f[1]) == NomDuResponsable(g1);
        premier = inverse ? f[1] : f[0];
        second = inverse ? f[0] : f[1];
    } else if (NomDuResponsable(f[0]) == NomDuResponsable(g2)) {
        second = f[0];
    } else {
        premier = f[0];
    }
    auto signaler_ = [&](const char* message) {
        if (signaler)
            Signaler(std::string(seconde ? "Correction impossible pour les rencontres de l'élève dans la session"
                                         : message) +
                     " " + Tracer(TableEleve, eleve, 1) + ", " + TracerSessionRencontreN(session, 1));
    };
    // With one guardian of his own a student has one too many from two linked, otherwise from
    // three.
    if (g2 == 0 ? f.size() >= 2 : f.size() > 2) {
        signaler_("Les rencontres de l'élève ont un responsable de trop dans la session");
        if (seconde) {
            // The second pass no longer tries to sort out who is superfluous: the student's
            // meetings in the session are deleted. The first pass only unlinks the guardians that
            // hold no slot.
            for (uint32_t rencontre : RencontresEleveDansSession(session, eleve))
                SupprimerRencontreN(rencontre);
        } else {
            for (uint32_t responsable : f)
                if (responsable != premier && (g2 == 0 || responsable != second))
                    RetirerDesRencontres(eleve, session, responsable);
        }
        return false;
    }
    if (g2 == 0)
        return true;
    // Each faulty guardian of a slot: replaced by the student's own from today on, or on the second pass removed.
    auto reparer = [&](uint32_t trouve, uint32_t attendu, const char* message) {
        signaler_(message);
        // RemplacerResponsable passes over sessions before today, so a wrong guardian there is
        // still linked when the second pass comes, and is then removed instead of replaced.
        if (seconde)
            RetirerDesRencontres(eleve, session, trouve);
        else
            RemplacerResponsable(trouve, attendu, eleve);
    };
    // A single link is normal for a student with two guardians, and it is checked only against the
    // slot its name chose. With own guardians 12 and 40, a link to 40 alone is correct, while a
    // link to 50 under another name falls into the first slot and is replaced by 12.
    if (f.size() == 1) {
        const uint32_t x = f[0];
        if ((premier == x && x != g1) || (second == x && x != g2)) {
            reparer(x, premier == x ? g1 : g2, "Les rencontres de l'élève ont un mauvais responsable dans la session");
            return false;
        }
        return true;
    }
    bool sain = true;
    if (premier != g1) {
        reparer(premier, g1, "Les rencontres de l'élève ont un mauvais 1ier responsable dans la session");
        sain = false;
    } else if (second != g2) {
        reparer(second, g2, "Les rencontres de l'élève ont un mauvais 2ieme responsable dans la session");
        sain = false;
    }
    return sain;
}

} // namespace
} // namespace generation_rencontres

using namespace generation_rencontres;

void InscrireGenerationRencontres()
{
    VOK_UNITE_INSCRITE();
    // A base before 10.0.5.1: the guardians of every student's meetings are brought in line with his own.
    InscrireEtapeConversion(EtapeConversion::Rencontres1051,
                            [](const TContexteConversion&) { VerifierResponsablesRencontresEleves(true); });
}

void MettreAJourRencontresClasse(uint32_t classe, uint32_t session)
{
    MettreAJourRencontresClasses({classe}, session);
}

void MettreAJourRencontresClasses(const std::vector<uint32_t>& classes, uint32_t session)
{
    // A missing session stops here, so that no class is taken for detached because of it.
    if (!ExisteSession(session))
        return;
    // Classes outside the session are detached during this sort, before the wait window opens; the
    // window is shown only if an attached class remains.
    std::vector<uint32_t> attachees;
    for (uint32_t classe : classes) {
        if (!Existe(TableClasse, classe))
            continue;
        if (ClasseDansSession(classe, session))
            attachees.push_back(classe);
        else
            DetacherClasse(classe, session);
    }
    if (attachees.empty())
        return;
    ExecuterSousPatience(TraduireCle("WinRencontreTraitementEnCours"), [&] {
        for (uint32_t classe : attachees) {
            const std::vector<uint32_t> eleves = ElevesDeClasseAvecResponsables(classe);
            // This comes before the generation because CompleterRencontres reads the same separate
            // flag to decide between one meeting per guardian and one for both. Meetings that
            // already exist must have the matching form by then.
            for (uint32_t eleve : eleves)
                AppliquerRencontresSepareesEleve(eleve, session);
            GenererPourEleves(classe, session, eleves, ResponsablesPris::Tous);
        }
    });
}

// Unlike the generation of a class, this does not first bring existing meetings in line with the
// student's separate flag.
void GenererRencontresEleve(uint32_t eleve, uint32_t session, int32_t responsables)
{
    const uint32_t classe = ClasseDeEleve(eleve);
    if (!Existe(TableEleve, eleve) || !Existe(TableClasse, classe) || !ExisteSession(session) ||
        !ClasseDansSession(classe, session))
        return;
    GenererPourEleves(classe, session, {eleve}, responsables);
}

void CompleterRencontres(uint32_t session, uint32_t eleve, uint32_t professeur, uint32_t matiere, int32_t responsables)
{
    if (!ChercherResponsablesEleve(eleve))
        return;
    std::vector<uint32_t> gardiens;
    // The guardians asked are bits: 3 passes both tests, 2 only the second one. A guardian the
    // student lacks is skipped, so the list can be empty.
    if ((responsables & ResponsablesPris::Premier) && Responsable1Eleve(eleve) != 0)
        gardiens.push_back(Responsable1Eleve(eleve));
    if ((responsables & ResponsablesPris::Second) && Responsable2Eleve(eleve) != 0)
        gardiens.push_back(Responsable2Eleve(eleve));
    std::vector<uint32_t> existantes = RencontresEleveDansSession(session, eleve);
    // Only the teacher counts in the search, not the subject. A teacher met again for another
    // subject therefore finds the existing meeting instead of getting a second one.
    std::erase_if(existantes, [&](uint32_t n) { return ProfesseurRencontre(n) != professeur; });
    if (RencontresSepareesEleve(eleve)) {
        for (uint32_t responsable : gardiens) {
            const bool deja = std::any_of(existantes.begin(), existantes.end(),
                                          [&](uint32_t n) { return ResponsableDeRencontre(responsable, n); });
            if (deja || !CreerRencontre(session, eleve, professeur))
                continue;
            // The new meeting is the current record right after its creation. Its number is taken
            // and its subject written before the link is created, while it is still current.
            const uint32_t rencontre = XiNumeroCourant(Handle(TableRencontre));
            ModifierMatiereRencontre(matiere);
            CreerLienResponsable(rencontre, responsable);
        }
        return;
    }
    // When several meetings with this teacher exist, the first one is completed and the others are
    // left alone.
    uint32_t rencontre = existantes.empty() ? 0 : existantes.front();
    if (rencontre == 0) {
        if (!CreerRencontre(session, eleve, professeur))
            return;
        rencontre = XiNumeroCourant(Handle(TableRencontre));
    }
    // A meeting that already existed is not the current record, so access goes by number. Its
    // subject and class are rewritten even when nothing is created, which brings an old meeting up
    // to date.
    AccesRencontre::AvecNumero(rencontre, [&] {
        ModifierMatiereRencontre(matiere);
        const uint32_t classe = ClasseDeEleve(eleve);
        if (classe != 0)
            ModifierClasseRencontre(classe);
        return true;
    });
    for (uint32_t responsable : gardiens) {
        // An existing link is left as it is, so calling this again adds nothing. The conflict test
        // further down concerns only a link just created.
        if (ResponsableDeRencontre(responsable, rencontre) || !CreerLienResponsable(rencontre, responsable))
            continue;
        if (AccesRencontre::AvecNumero(rencontre, [&] { return ResponsableEnConflit(responsable); }))
            DeplacerRencontre(rencontre);
    }
}

void RemplacerResponsable(uint32_t ancien, uint32_t nouveau, uint32_t eleve)
{
    // Both dates are cut to whole days, so a session held today is still handled whatever the
    // time: 45000.6 becomes 45000, which is not after a session of day 45000.
    const double aujourdhui = std::floor(Today());
    for (uint32_t rencontre : RencontresLieesAResponsable(ancien)) {
        if (EleveRencontre(rencontre) != eleve || std::floor(JourSession(SessionDeRencontre(rencontre))) < aujourdhui)
            continue;
        if (nouveau == 0) {
            AccesRencontre::AvecNumero(rencontre, [&] { return RetirerResponsableDeRencontre(ancien); });
            continue;
        }
        // The conflict is tested and the meeting unplaced before the link is looked up, because
        // the search below makes current the link that the replacement or the deletion then acts
        // on.
        if (AccesRencontre::AvecNumero(rencontre, [&] { return ResponsableEnConflit(nouveau); }))
            DeplacerRencontre(rencontre);
        if (!ChercherLienResponsable(rencontre, ancien))
            continue;
        // A new guardian linked already leaves one link: the old one goes.
        if (ResponsableDeRencontre(nouveau, rencontre) || !ChangerResponsableLien(nouveau))
            SupprimerLienResponsable();
    }
}

void DecalerRencontresSession(uint32_t session, int32_t nouveauDebut, int32_t ancienDebut)
{
    // With no old start given, the session's own is read, which works only while the new one is
    // not yet written. A start going from 480 to 510 gives 30, and a meeting at 600 moves to 630;
    // read after the write, the difference would be 0 and nothing would move.
    const int32_t delta = nouveauDebut - (ancienDebut >= 0 ? ancienDebut : DebutDeSession(session));
    if (delta == 0)
        return;
    for (uint32_t rencontre : RencontresDeLaSession(session)) {
        const TRencontre r = LireRencontre(rencontre);
        if (!EtatPlace(r.Etat) || r.Place >= MinutesParJour)
            continue;
        const int32_t place = r.Place + delta;
        // The new place is written before the tests because IndisponibiliteDureALaPlace reads the
        // meeting again. The local copy still holds the old place, hence the separate variable in
        // the tests.
        AccesRencontre::AvecNumero(rencontre, [&] { return ModifierPlaceRencontre(place); });
        if (place < 0 || place + r.Duree > MinutesParJour || ChevaucheHeure(place, r.Duree) ||
            IndisponibiliteDureALaPlace(rencontre))
            DeplacerRencontre(rencontre);
    }
}

void DeplacerRencontresHorsSession(uint32_t session)
{
    // The end is the first minute after the session. From 480 for 120 minutes it is 600: a meeting
    // at 590 lasting 10 stays, one lasting 11 leaves its place.
    const int32_t debut = DebutDeSession(session), fin = debut + DureeSession(session);
    for (uint32_t rencontre : RencontresDeLaSession(session)) {
        const TRencontre r = LireRencontre(rencontre);
        if (EtatPlace(r.Etat) && (r.Place < debut || r.Place + r.Duree > fin))
            DeplacerRencontre(rencontre);
    }
}

void DeplacerRencontresSession(uint32_t session)
{
    for (uint32_t rencontre : RencontresDeLaSession(session))
        if (EtatPlace(EtatDeRencontre(rencontre)))
            DeplacerRencontre(rencontre);
}

bool InterRencontresNonRespectees(uint32_t session, bool pourProfesseurs, int32_t ecart)
{
    return !RencontresTropProches(session, pourProfesseurs, ecart).empty();
}

void DeplacerRencontresInterRencontres(uint32_t session, bool pourProfesseurs, int32_t ecart)
{
    // The list is complete before the first move, so a chain loses more than its middle. With a
    // gap of 10 and 15-minute meetings at 600, 618 and 636, both the second and the third leave
    // their place. The state is read again because a meeting listed twice has already been moved
    // once.
    for (uint32_t rencontre : RencontresTropProches(session, pourProfesseurs, ecart))
        if (EtatPlace(EtatDeRencontre(rencontre)))
            DeplacerRencontre(rencontre);
}

std::vector<uint32_t> ProfesseursDeEleveDansSession(uint32_t eleve, uint32_t session)
{
    const TypeDomaineHebdomadaire semaines = DomaineSemainesSession(session);
    // The set merges the teachers of the class with those of the parts and yields them in
    // ascending order. The courses are the ones GenererPourEleves uses, but no guardian is
    // required here.
    std::set<uint32_t> professeurs;
    const uint32_t classe = ClasseDeEleve(eleve);
    if (classe != 0)
        for (uint32_t cours : CoursDe(GenreRessource::Classe, classe, semaines))
            for (const auto& [professeur, matiere] : ProfesseursDuCours(cours, GenreRessource::Classe, classe, semaines))
                professeurs.insert(professeur);
    std::vector<uint32_t> parties;
    ParcourirPartiesDeEleve(eleve, [&] {
        parties.push_back(XiNumeroCourant(Handle(TablePartieDeClasse)));
        return false;
    });
    for (uint32_t partie : parties)
        for (uint32_t cours : CoursDe(GenreRessource::Partie, partie, semaines))
            for (const auto& [professeur, matiere] : ProfesseursDuCours(cours, GenreRessource::Partie, partie, semaines))
                professeurs.insert(professeur);
    return std::vector<uint32_t>(professeurs.begin(), professeurs.end());
}

bool VerifierResponsablesRencontresEleves(bool signaler)
{
    bool sain = true;
    // The first pass goes through all the students before the second starts, so the second sees
    // only what replacement did not settle. A fault repaired in the first pass still makes the
    // result false.
    for (bool seconde : {false, true})
        for (uint32_t eleve : NumerosDansIndex(TableEleve, 0)) {
            TListeCardinaux sessions{};
            InitialiserListeCardinaux(sessions);
            SessionsOuvertesAEleve(sessions, eleve);
            // The sessions are copied and the list released before the checks, which may delete
            // meetings.
            const std::vector<uint32_t> ouvertes(sessions.Elements, sessions.Elements + sessions.Nombre);
            LibererListeCardinaux(sessions);
            for (uint32_t session : ouvertes)
                if (!VerifierGardiensDansSession(eleve, session, seconde, signaler))
                    sain = false;
        }
    return sain;
}
