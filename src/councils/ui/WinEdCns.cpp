/*
 * Changes who takes part in the councils shown on the planning's sheet: president, delegates,
 * other participants, teachers and room. An entry point turns a list and row into a command, lets
 * the user choose or confirm, then runs one of the Affecter functions on each council through
 * AppliquerAuxConseils; making a teacher indispensable has its own loop because it can unplace
 * councils. OccupationPlanningConseils() is the shared state: the selection is copied from it
 * first, and Republier rebuilds it at the end. Many calls act on a table's current record, so the
 * search that positions it must come just before. Lists count from 1, sections from 0, and row 0
 * of a list is its title.
 */
#include "councils/ui/WinEdCns.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/CadreSelectionResponsableConseil.h"
#include "councils/ui/WinAffSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "councils/ui/WinRbCns.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/ui/FicLstSelection.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/RelationsRessourceEleve.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QRect>

#include <algorithm>

namespace win_ed_cns {

namespace S = SectionFicheConseils;
namespace GP = GenreParticipantConseil;
namespace GO = GenreOccupationConseil;

// What keeps a teacher from being indispensable where a council is placed: another council where he is
// indispensable, an unavailability, a hindering course.
constexpr uint8_t MasqueObligatoire =
    OccupationConseil::ObligatoireAilleurs | OccupationConseil::Indisponible | OccupationConseil::CoursGenant;

// The council's places; false when its course is not placed.
bool PlacesDuConseil(uint32_t conseil, uint32_t& premiere, uint32_t& duree)
{
    // ValeursCours hands back a copy, so the caller's current course is not moved. On false,
    // premiere and duree are left as they were, which is why callers set them to 0 first.
    const TCours c = ValeursCours(CoursDeConseil(conseil));
    if (!ExisteConseil(conseil) || !CoursEstPlace(c))
        return false;
    premiere = c.Place;
    duree = c.Duree;
    return true;
}

// Both spans are half-open, so councils that merely touch do not meet. Places 10 to 13 (first 10,
// length 4) meet a span starting at 13 with length 2, since 10 < 15 and 13 < 14, but not one
// starting at 14, since 14 < 14 fails.
bool Rencontre(uint32_t premiere1, uint32_t duree1, uint32_t premiere2, uint32_t duree2)
{
    return premiere1 < premiere2 + duree2 && premiere2 < premiere1 + duree1;
}

// True when a placed council of the session for which `retenir` answers true meets the council's time.
template <class F>
bool ConseilDeSessionRencontre(uint32_t conseil, F retenir)
{
    uint32_t premiere = 0, duree = 0;
    if (!PlacesDuConseil(conseil, premiere, duree))
        return false;
    // The walk changes the current council and course, while callers may still be relying on
    // theirs.
    XiPositionGuard conseils(cadre::Handle(TableConseilDeClasse));
    XiPositionGuard cours(cadre::Handle(TableCours));
    // Nothing here leaves out the council being asked about, so a council that already has the
    // president wanted is also reported as meeting its own time. The time test comes before
    // `retenir`, which therefore sees just the courses that overlap.
    return ParcourirConseilsPlacesDeSession(SessionDeConseil(conseil), [&] {
        const TCours& c = *TableCoursCourante();
        return CoursEstPlace(c) && Rencontre(premiere, duree, c.Place, c.Duree) && retenir(c);
    });
}

bool Confirmations() { return PreferencesUtilisateur().AfficherConfirmations; }

// A question the confirmation preference leaves out counts as Yes.
int32_t Question(bool afficher, const std::string& texte, const std::string& titre = {})
{
    if (!afficher)
        return ResultatMessage::Oui;
    // Callers compare the answer with Oui, so anything else counts as a refusal.
    return AfficherMessage(afficher, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Annuler, 1);
}

// The council's course stamped and written, its planning blocks shown again.
void Estampiller(uint32_t cours)
{
    // The course is searched again because the change that has just run may have left another one
    // current. An unknown course is left unstamped, and the base is marked modified only once the
    // write has succeeded.
    if (ChercherCours(cours)) {
        TCours& c = *TableCoursCourante();
        c.DerniereModif = MaintenantConseils();
        if (XiModifier(&c))
            MarquerBaseModifiee();
    }
}

// A change of the council's course, its blocks out of the planning while it runs; true when it applied.
template <class F>
bool ChangerCours(uint32_t cours, F changer)
{
    // The blocks leave the planning before the record changes and come back after the stamp, so
    // the planning takes the course up again in its final state.
    ActualiserCoursDansPlanning(cours, false);
    const bool fait = changer();
    if (fait)
        Estampiller(cours);
    // Done after a failed change too; otherwise a refused council would disappear from the
    // planning.
    ActualiserCoursDansPlanning(cours, true);
    return fait;
}

// A president of 0 means removal: the busy test is skipped and the field is set to 0.
bool AffecterPresident(uint32_t conseil, const TCommandeComposition& commande, uint32_t president)
{
    const uint32_t cours = CoursDeConseil(conseil);
    if (president != 0 && PresidentOccupeDansSession(conseil, president))
        return false;
    // When replacing or removing, a council is touched only if its president is the one on the
    // chosen row. With presidents 5, 5 and 8 and row 5 chosen, the third council returns false and
    // is named to the user as not modified.
    const uint32_t actuel = ValeursCours(cours).PresidentConseil;
    // Given in add mode to a council that has one, the president replaces it there.
    if (!commande.ModeAjout && actuel != commande.ElementRemplace)
        return false;
    // The search is repeated inside the change because FixerPresidentConseilCoursCourant works on
    // the current course, and taking the blocks out of the planning has run in between.
    return ChangerCours(cours, [&] { return ChercherCours(cours) && FixerPresidentConseilCoursCourant(president); });
}

bool AffecterParticipant(uint32_t conseil, const TCommandeComposition& commande, uint8_t genre, uint32_t participant)
{
    // Participants of the genre Autre may be convoked to councils held at the same time;
    // presidents, students and parents may not.
    if (participant != 0 && genre != GP::Autre && ParticipantOccupe(conseil, genre, participant))
        return false;
    XiPositionGuard convocations(cadre::Handle(TableConvocationConseil));
    // This search makes the convocation to change current, and the change below uses it without
    // searching again. Whatever runs in between must leave that table's position alone. A council
    // without the replaced participant is refused here, before its blocks are touched.
    if (!commande.ModeAjout && !ChercherConvocation(genre, commande.ElementRemplace, conseil))
        return false;
    return ChangerCours(CoursDeConseil(conseil), [&] {
        // Three cases: add a convocation, hand the current one to another participant, or delete
        // it when the participant is 0. Adding participant 0 does nothing and returns false.
        if (commande.ModeAjout)
            return participant != 0 && CreerConvocationConseil(conseil, genre, participant);
        if (participant != 0)
            return ChangerParticipantConvocationCourante(genre, participant);
        return SupprimerConvocationConseilCourante();
    });
}

// The command is taken by value because it may be turned into a replacement for this council
// alone. If one of three councils already has a room, that one has its room replaced and the other
// two gain one.
bool AffecterRessource(uint32_t conseil, TCommandeComposition commande, uint8_t genre, uint32_t ressource)
{
    const uint32_t cours = CoursDeConseil(conseil);
    XiPositionGuard relations(cadre::Handle(TableRelationCoursRessource));
    // A room added where the council has one replaces it there.
    if (genre == GenreRessource::Salle && commande.ModeAjout && ressource != 0 &&
        RessourceDuCoursAuRang(GenreRessource::Salle, cours, 1, TypeDomaineHebdomadaire::Toutes())) {
        commande.ModeAjout = false;
        commande.ElementRemplace = RelationCoursRessourceCourante()->Ressource;
    }
    // Mode 1 looks at other councils and not at timetable courses, so a teacher or room busy with
    // a course can still be assigned; the selection window merely marks it. A resource this
    // council already holds is refused as well when the council is placed.
    if (ressource != 0 && RessourceOccupee(conseil, genre, ressource, 1))
        return false;
    // Searched after the occupancy test, so that the relation to change or delete is the current
    // one when the lambda runs. This also covers the room just turned into a replacement above.
    if (!commande.ModeAjout && !ChercherRelationCoursRessource(genre, commande.ElementRemplace, cours))
        return false;
    return ChangerCours(cours, [&] {
        if (commande.ModeAjout)
            return ressource != 0 && AjouterRessourceAuCours(cours, ressource, genre, TypeDomaineHebdomadaire::Toutes());
        if (ressource != 0)
            return ModifierRessourceRelationCourante(ressource, genre);
        return SupprimerRelationCoursRessourceCourante(false, true);
    });
}

// The councils the sheet shows, republished once the commands are done: the sheet's data rebuilt from them, the
// planning and the councils list refreshed, the sheet shown again.
void Republier(const std::vector<uint32_t>& conseils)
{
    // The list passed in must be a copy and not o.ConseilsSelectionnes itself, because that
    // selection is rebuilt here while the list is being read.
    TypeOccupationConseils& o = OccupationPlanningConseils();
    // With no council left to show, the session already displayed is kept.
    ReinitialiserOccupation(o, conseils.empty() ? o.Session : SessionDeConseil(conseils.front()));
    // The flag is true for the last council alone, marking the end of the batch: of three
    // councils, the one at index 2.
    for (size_t i = 0; i < conseils.size(); ++i)
        AjouterConseilAOccupation(conseils[i], i + 1 == conseils.size(), o);
    if (TPlanningConseils* planning = PlanningConseilsAffiche())
        planning->RedessinerConseils(conseils);
    // The hooks belong to other units and may be unset, so each is tested before it is called.
    if (const auto& appliquer = CrochetsDuPlanningConseils().AppliquerSelectionConseils)
        appliquer();
    if (const auto& rafraichir = CrochetsDeLaCompositionConseils().RafraichirFiche)
        rafraichir(o);
}

void CacherLaFiche()
{
    if (const auto& cacher = CrochetsDeLaCompositionConseils().CacherFiche)
        cacher();
}

// The common frame: the planning's moving blocks hidden, the sheet hidden, the operation run on each council
// shown, those it skipped named, and everything republished.
uint32_t AppliquerAuxConseils(const std::function<bool(uint32_t conseil)>& operation)
{
    if (TPlanningConseils* planning = PlanningConseilsAffiche())
        planning->CacherBlocsSpeciaux();
    // Copied before anything runs, because the selection is rebuilt at the end and its old content
    // is needed both for the loop and for republishing.
    const std::vector<uint32_t> conseils = OccupationPlanningConseils().ConseilsSelectionnes;
    CacherLaFiche();
    uint32_t changes = 0;
    std::vector<uint32_t> ignores;
    for (const uint32_t k : conseils) {
        // Councils are handled independently: a refusal on one neither stops the loop nor undoes
        // those already changed.
        if (operation(k))
            ++changes;
        else
            ignores.push_back(k);
    }
    Republier(conseils);
    // The message comes after republishing, so the sheet is already up to date behind it. It names
    // classes, as that is how users recognise a council.
    if (!ignores.empty()) {
        std::string noms;
        for (const uint32_t k : ignores) {
            XiPositionGuard garde(cadre::Handle(TableConseilDeClasse));
            if (LireConseilComplet(k))
                noms += (noms.empty() ? "" : ", ") + NomClasse(ClasseDuConseilCourant());
        }
        AfficherMessage(true, TraduireCle("WinEdCnsConseilsNonModifies") + " " + noms, "", true, 0,
                        BoutonsMessage::OK, 0);
    }
    return changes;
}

uint32_t NombreConseilsAffiches() { return uint32_t(OccupationPlanningConseils().ConseilsSelectionnes.size()); }

// The item of a row of a list of the sheet (row 0 the title); 0 when none.
uint32_t ElementDeLigne(int32_t liste, int32_t ligne)
{
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    // NombreGenre counts the title row: a list of two teachers has a count of 3 and accepts rows 1
    // and 2. DebutGenre is the position of the title, so with a start of 4, row 2 is read at
    // position 6.
    if (liste < 1 || liste > S::Nombre || ligne < 1 || uint32_t(ligne) >= o.NombreGenre[size_t(liste - 1)])
        return 0;
    const TypeParticipantOccupation* p = ParticipantDeLigne(o.DebutGenre[size_t(liste - 1)] + uint32_t(ligne), o);
    return p != nullptr ? p->Participant : 0;
}

// The resources of the genre in name order, but the unnamed one.
std::vector<uint32_t> RessourcesParNom(uint8_t genre)
{
    std::vector<std::pair<std::string, uint32_t>> noms;
    for (const uint32_t r : cadre::NumerosDansIndex(TableDeGenreRessourceEx(genre), 0))
        if (std::string nom = NomRessourceEx(genre, r, 2, 0); !nom.empty())
            noms.emplace_back(std::move(nom), r);
    // Pairs sort by name and then by number, so resources sharing a name keep a stable order.
    std::sort(noms.begin(), noms.end());
    std::vector<uint32_t> ressources;
    for (const auto& n : noms)
        ressources.push_back(n.second);
    return ressources;
}

// The shared selection window over the teachers or the rooms, for the first council shown: rooms another council
// takes at its time are not listed; a teacher or a room busy there is marked. True and the resources chosen.
bool ChoisirRessourcesPourConseils(const TCommandeComposition& commande, std::vector<uint32_t>& choisis)
{
    const uint8_t genre = GenreRessourceDeSection(commande.Section);
    const bool salles = genre == GenreRessource::Salle;
    const std::vector<uint32_t> conseils = OccupationPlanningConseils().ConseilsSelectionnes;
    // Availability is judged for the first council alone. The others are checked when the choice
    // is applied, and those that refuse it are named then.
    const uint32_t reference = conseils.empty() ? 0 : conseils.front();
    std::vector<uint32_t> ressources;
    TColonneDeTextes noms{salles ? 165 : 200, {}}, capacites{40, {}};
    for (const uint32_t r : RessourcesParNom(genre)) {
        const bool occupe = RessourceOccupee(reference, genre, r, 1);
        if (salles && occupe)
            continue;
        std::string nom = NomRessourceEx(genre, r, 2, 0);
        // The second test, for hindering courses, runs only when no council already takes the
        // resource. Rooms taken by a council have been skipped by now, so a marked room is one
        // busy with a course.
        if (occupe || RessourceOccupee(reference, genre, r, 0))
            nom += " (" + TraduireCle("WinEdCnsOccupe") + ")";
        // The window returns line numbers, so `ressources` and the text columns must grow
        // together, one entry per line shown. Skipping a room has to happen before any of these
        // additions.
        ressources.push_back(r);
        noms.Textes.push_back(std::move(nom));
        if (salles)
            capacites.Textes.push_back(
                cadre::SurArticle(TableSalle, r, std::string("-"), [](void*) { return TexteCapaciteSalleCourante(); }));
    }
    const std::string titre = TraduireCle(salles ? "WinEdCnsSalles" : "WinEdCnsProfesseurs");
    const std::string fermer = TraduireCle("WinEdCnsFermer");
    const auto& fiche = CrochetsDeLaCompositionConseils().RectangleFiche;
    const QRect aCote = fiche ? fiche() : QRect();
    choisis.clear();
    // Several teachers can be added at once. A room, or the replacement of a teacher, takes a
    // single line.
    if (!salles && commande.ModeAjout) {
        std::vector<int32_t> lignes;
        if (ChoisirTextesDansLaSelection(titre, fermer, noms.Textes, noms.Largeur, aCote, lignes) != 1)
            return false;
        for (const int32_t l : lignes)
            choisis.push_back(ressources[size_t(l)]);
    } else {
        std::vector<TColonneDeTextes> colonnes{noms};
        if (salles)
            colonnes.push_back(capacites);
        // Stays at -1 when no line is chosen, which the test below treats as a cancellation.
        int32_t ligne = -1;
        if (ChoisirLigneDansLaSelection(titre, fermer, colonnes, 0, aCote, ligne) != 1 || ligne < 0)
            return false;
        choisis.push_back(ressources[size_t(ligne)]);
    }
    return !choisis.empty();
}

// The students of the sheet's class made student delegates (the existing delegate of a student taken).
bool ChoisirElevesDelegues(std::vector<uint32_t>& delegues)
{
    if (cadre::Nombre(TableEleve) == 0) {
        AfficherMessage(true, TraduireCle("WinAffElevePasEleve"), "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    const uint32_t classe = OccupationPlanningConseils().Classe;
    for (const uint32_t eleve : ChoisirElevesDeClasse(QPoint(300, 200), classe)) {
        // Creation is tried first, with the search by student as the fallback. Either way the
        // delegate ends up as the current record, whose number is read on the next line.
        if ((CreerEleveConseil(NomEleve(eleve), ClasseDeEleve(eleve)) && ChangerEleveDeEleveConseilCourant(eleve)) ||
            ChercherEleveConseilParEleve(eleve))
            delegues.push_back(XiNumeroCourant(cadre::Handle(TableEleveConseil)));
    }
    return !delegues.empty();
}

bool ChoisirParentsDelegues(std::vector<uint32_t>& delegues)
{
    std::vector<uint32_t> responsables;
    if (!ChoisirResponsablesConseil(OccupationPlanningConseils().Classe, &responsables))
        return false;
    // Here the search comes first and creation second, so a guardian who is already a delegate is
    // reused. Both leave the delegate current for its number to be read.
    for (const uint32_t r : responsables)
        if (ChercherParentDEleveConseilParResponsable(r) || CreerParentDEleveConseilDeResponsable(r))
            delegues.push_back(XiNumeroCourant(cadre::Handle(TableParentDEleveConseil)));
    return !delegues.empty();
}

} // namespace win_ed_cns

using namespace win_ed_cns;

// Any section not listed falls to Autre, including those of teachers, class and room, so callers
// must send only participant sections here.
uint8_t GenreParticipantDeSection(uint8_t section)
{
    switch (section) {
    case S::President:
        return GP::President;
    case S::Eleves:
        return GP::Eleve;
    case S::Parents:
        return GP::ParentDEleve;
    default:
        return GP::Autre;
    }
}

// Any section other than the teachers' and the class falls to the room, so participant sections
// must not be sent here.
uint8_t GenreRessourceDeSection(uint8_t section)
{
    if (section == S::ProfPrincipal || section == S::Professeurs)
        return GenreRessource::Professeur;
    return section == S::Classe ? GenreRessource::Classe : GenreRessource::Salle;
}

// False as soon as one of the two councils is not placed. Sessions are not compared, and a placed
// council overlaps itself.
bool ChevaucheConseil(uint32_t conseil, uint32_t reference)
{
    uint32_t p1 = 0, d1 = 0, p2 = 0, d2 = 0;
    return PlacesDuConseil(conseil, p1, d1) && PlacesDuConseil(reference, p2, d2) && Rencontre(p1, d1, p2, d2);
}

// An unplaced council has no time to clash with, so any president is free for it.
bool PresidentOccupeDansSession(uint32_t conseil, uint32_t president)
{
    return president != 0 &&
           ConseilDeSessionRencontre(conseil, [&](const TCours& c) { return c.PresidentConseil == president; });
}

bool ParticipantOccupe(uint32_t conseil, uint8_t genre, uint32_t participant)
{
    uint32_t premiere = 0, duree = 0;
    if (participant == 0 || !PlacesDuConseil(conseil, premiere, duree))
        return false;
    // `autre` is not compared with `conseil`, so a participant already convoked to this placed
    // council counts as busy, which stops AffecterParticipant from convoking them twice.
    for (const auto& [autre, c] : ConseilsPlacesDuConvoque(SessionDeConseil(conseil), genre, participant))
        if (CoursEstPlace(c) && Rencontre(premiere, duree, c.Place, c.Duree))
            return true;
    return false;
}

bool RessourceOccupee(uint32_t conseil, uint8_t genre, uint32_t ressource, uint8_t mode)
{
    uint32_t premiere = 0, duree = 0;
    if (ressource == 0 || !RessourceExExiste(genre, ressource) || !PlacesDuConseil(conseil, premiere, duree))
        return false;
    const uint32_t session = SessionDeConseil(conseil);
    XiPositionGuard conseils(cadre::Handle(TableConseilDeClasse));
    XiPositionGuard cours(cadre::Handle(TableCours));
    XiPositionGuard sessions(cadre::Handle(TableSessionConseil));
    // Mode 1 looks for another use of the resource among the session's councils, mode 0 among the
    // courses that hinder the session; any other mode answers false.
    if (mode == 1)
        return ParcourirConseilsDeRessourceDansSession(session, genre, ressource, [&] {
            const TCours& c = *TableCoursCourante();
            return CoursEstPlace(c) && Rencontre(premiere, duree, c.Place, c.Duree);
        });
    // The session is read so that it is the current one when the occurrences are walked below.
    if (mode != 0 || !LireSessionConseil(session))
        return false;
    bool occupee = false;
    ParcourirCoursGenantsDeRessource(session, genre, ressource, genre != GenreRessource::Salle, [&] {
        ParcourirOccurrencesCoursCourantDansSession(
            [&](int32_t place, int32_t longueur) {
                // An occurrence can begin before the session, with a negative place, and is
                // clipped to start at 0 before the conversion to unsigned. Place -2 with length 5
                // becomes place 0 with length 3. Place -3 with length 3 ends at 0 and is ignored.
                occupee = occupee || (place + longueur > 0 &&
                                      Rencontre(premiere, duree, uint32_t(std::max(place, 0)),
                                                uint32_t(place + longueur - std::max(place, 0))));
                return occupee ? 1 : 0;
            },
            true);
        // The inner and outer walks both get 1 once a clash is found, so neither needs to go
        // further.
        return occupee ? 1 : 0;
    });
    return occupee;
}

CrochetsCompositionConseils& CrochetsDeLaCompositionConseils()
{
    // A single instance, created on the first call and shared by the units that fill the hooks and
    // those that call them.
    static CrochetsCompositionConseils crochets;
    return crochets;
}

uint32_t AppliquerChoixAuxConseils(const TCommandeComposition& commande, const std::vector<uint32_t>& choisis)
{
    if (choisis.empty() || ModeConsultation())
        return 0;
    const bool un = choisis.size() == 1;
    // The question is put together from translated fragments in a fixed order: action, people,
    // selection. A president is always singular, whatever the number chosen.
    std::string question = TraduireCle(commande.ModeAjout ? "WinEdCnsChaineAjout" : "WinEdCnsChaineRemplace");
    switch (commande.Section) {
    case S::President:
        question += TraduireCle("WinEdCnsChaineAffecte") + TraduireCle("WinEdCnsLePresident");
        break;
    case S::Eleves:
        question += TraduireCle(un ? "WinEdCnsLEleve" : "WinEdCnsLesEleves");
        break;
    case S::Parents:
        question += TraduireCle(un ? "WinEdCnsLeParentDEleve" : "WinEdCnsLesParentsDEleve");
        break;
    default:
        question += TraduireCle(un ? "WinEdCnsLeParticipant" : "WinEdCnsLesParticipants");
        break;
    }
    question += TraduireCle(commande.ModeAjout ? "WinEdCnsALaSelection" : "WinEdCnsDeLaSelection");
    if (Question(Confirmations(), question) != ResultatMessage::Oui)
        return 0;
    const uint8_t genre = GenreParticipantDeSection(commande.Section);
    return AppliquerAuxConseils([&](uint32_t conseil) {
        // A council has one president, so only the first choice is used.
        if (commande.Section == S::President)
            return AffecterPresident(conseil, commande, choisis.front());
        bool fait = false;
        // The call stands before `|| fait` so that every choice is tried even after one has
        // succeeded. If 7 is accepted and 9 refused, the council counts as changed and is not
        // named among the skipped.
        for (const uint32_t r : choisis)
            fait = AffecterParticipant(conseil, commande, genre, r) || fait;
        return fait;
    });
}

uint32_t AppliquerChoixRessources(const TCommandeComposition& commande, const std::vector<uint32_t>& ressources)
{
    if (ressources.empty() || ModeConsultation() || NombreConseilsAffiches() == 0)
        return 0;
    const std::string question =
        TraduireCle("WinEdCnsVoulezVous") +
        TraduireCle(!commande.ModeAjout      ? "WinEdCnsRemplLaResDeLaSel"
                    : ressources.size() == 1 ? "WinEdCnsAjoutLaRessALaSel"
                                             : "WinEdCnsAjoutLesRessSel");
    if (Question(Confirmations(), question) != ResultatMessage::Oui)
        return 0;
    const uint8_t genre = GenreRessourceDeSection(commande.Section);
    return AppliquerAuxConseils([&](uint32_t conseil) {
        bool fait = false;
        // As for participants, the order of the operands keeps a first success from skipping the
        // remaining resources.
        for (const uint32_t r : ressources)
            fait = AffecterRessource(conseil, commande, genre, r) || fait;
        return fait;
    });
}

void AjouterDansConseils(int32_t liste, int32_t ligne)
{
    if (ModeConsultation() || liste < 1 || liste > S::Nombre || NombreConseilsAffiches() == 0)
        return;
    TCommandeComposition commande;
    commande.Section = uint8_t(liste - 1);
    // The title row, or no row, means adding; a real row means replacing what stands on it.
    commande.ModeAjout = ligne <= 0;
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    // The room's title row of a single council that has a room stands for that room: it is replaced.
    if (commande.Section == S::Salle && commande.ModeAjout && o.ConseilsSelectionnes.size() == 1 &&
        o.NombreGenre[S::Salle] > 1) {
        // The count above 1 means the title plus a room, so the room sits on row 1, where
        // ElementDeLigne will find it.
        commande.ModeAjout = false;
        ligne = 1;
    }
    commande.ElementRemplace = commande.ModeAjout ? 0 : ElementDeLigne(liste, ligne);
    // A row that no longer matches an item would leave nothing to replace.
    if (!commande.ModeAjout && commande.ElementRemplace == 0)
        return;
    std::vector<uint32_t> choisis;
    switch (commande.Section) {
    case S::President:
    case S::Eleves:
    case S::Parents:
    case S::Autres: {
        bool choisi = false;
        // With student management on, delegates are picked from the class's students or their
        // guardians. Otherwise, and for the president and the other participants, the hook does
        // the choosing; without a hook nothing is chosen and nothing is applied.
        if (commande.Section == S::Eleves && InfosBase().GestionEleves)
            choisi = ChoisirElevesDelegues(choisis);
        else if (commande.Section == S::Parents && InfosBase().GestionEleves)
            choisi = ChoisirParentsDelegues(choisis);
        else if (const auto& choisir = CrochetsDeLaCompositionConseils().ChoisirParticipantsConseil)
            choisi = choisir(commande.Section, commande, choisis);
        if (choisi)
            AppliquerChoixAuxConseils(commande, choisis);
        break;
    }
    case S::Professeurs:
    case S::Salle:
        if (ChoisirRessourcesPourConseils(commande, choisis))
            AppliquerChoixRessources(commande, choisis);
        break;
    // The sections ProfPrincipal and Classe cannot be changed from here.
    default:
        break;
    }
}

bool ConfirmerRendreObligatoire(uint32_t professeur, uint32_t conseils, uint32_t aDeposer, bool& tousLesConseils)
{
    // Set first, so the early returns leave the caller with a defined value: every council is
    // handled.
    tousLesConseils = true;
    if (aDeposer == 0)
        return true;
    const std::string titre = NomCompletProfesseur(professeur, 2);
    const int32_t boutons = BoutonsMessage::Oui | BoutonsMessage::Non;
    // Tested before the "all councils" case, which a single council to unplace would also match (1
    // == 1).
    if (conseils == 1)
        return AfficherMessage(true,
                               TraduireCle("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseil") +
                                   "\r\n" + TraduireCle("WinEdCnsVoulezVousRendre1"),
                               titre, true, 0, boutons, 1) == ResultatMessage::Oui;
    if (aDeposer == conseils)
        return AfficherMessage(true,
                               TraduireCle("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementTousConseils") +
                                   "\r\n" + TraduireCle("WinEdCnsVoulezVousRendre"),
                               titre, true, 0, boutons, 1) == ResultatMessage::Oui;
    // Reached when only some councils must be unplaced, the one case where the user can limit the
    // change. With 5 councils of which 2 need it, choosing the limited option leaves 3 to handle.
    return ConfirmerAvecDeuxChoix(titre,
                                  TraduireCle("WinEdCnsRendreProfesseurObligatoireNecessiteDepositionnementConseils2"),
                                  "", tousLesConseils, true,
                                  TraduireCle("WinEdCnsSeulementDansLesConseilsQuiNontPasBesoinDetreDepositionnes"),
                                  TraduireCle("WinEdCnsEnDepositionnantCesConseils"),
                                  TraduireCle("WinEdCnsVoulezVousRendreLeProfesseurObligatoireDans")) ==
           ResultatMessage::Oui;
}

uint32_t RendreProfesseurObligatoireDansConseils(uint8_t section, uint32_t professeur, bool obligatoire)
{
    // A ProfPrincipal can be made indispensable here but never the reverse.
    if (ModeConsultation() || professeur == 0 || NombreConseilsAffiches() == 0 ||
        (section == S::ProfPrincipal && !obligatoire))
        return 0;
    std::vector<uint32_t> conseils = OccupationPlanningConseils().ConseilsSelectionnes;
    // Removing the obligation, or setting it for a ProfPrincipal, just changes the flag on the
    // relations and unplaces nothing, so the common frame is enough.
    if (!obligatoire || section != S::Professeurs) {
        return AppliquerAuxConseils([&](uint32_t conseil) {
            const uint32_t cours = CoursDeConseil(conseil);
            return ChangerCours(cours, [&] {
                bool fait = false;
                // The loop does not stop at the first match, because the teacher may stand in
                // several relations of the course.
                for (const uint32_t relation : RelationsDuCours(cours)) {
                    uint8_t genre = 0;
                    uint32_t ressource = 0;
                    GenreEtRessourceDeRelation(relation, genre, ressource);
                    if (genre == GenreRessource::Professeur && ressource == professeur)
                        fait = ModifierRessourceObligatoireRelation(relation, obligatoire) || fait;
                }
                return fait;
            });
        });
    }
    // The filter works in place, so it gets its own copy: `conseils` must stay whole for the
    // counts and for the exclusion that follows.
    std::vector<uint32_t> aDeposer = conseils;
    FiltrerConseilsEnConflit(professeur, false, MasqueObligatoire, aDeposer);
    bool tous = true;
    if (!ConfirmerRendreObligatoire(professeur, uint32_t(conseils.size()), uint32_t(aDeposer.size()), tous))
        return 0;
    if (!tous)
        std::erase_if(conseils, [&](uint32_t k) { return std::find(aDeposer.begin(), aDeposer.end(), k) != aDeposer.end(); });
    if (TPlanningConseils* planning = PlanningConseilsAffiche())
        planning->CacherBlocsSpeciaux();
    const std::vector<uint32_t> affiches = OccupationPlanningConseils().ConseilsSelectionnes;
    CacherLaFiche();
    uint32_t changes = 0, deposes = 0;
    for (const uint32_t k : conseils) {
        const uint32_t cours = CoursDeConseil(k);
        // One council per call, so that each is out of the planning while it is processed. The
        // same `deposes` is passed every time to carry the total to the final message. The lambda
        // returns true regardless, so each course is stamped and its council counted.
        ChangerCours(cours, [&] {
            RendreProfesseurObligatoireAuxConseils(professeur, {k}, false, deposes, MasqueObligatoire);
            return true;
        });
        ++changes;
    }
    // The councils left out leave the sheet with the others.
    std::vector<uint32_t> gardes;
    // Walking the displayed list rather than `conseils` keeps the sheet's order.
    for (const uint32_t k : affiches)
        if (std::find(conseils.begin(), conseils.end(), k) != conseils.end())
            gardes.push_back(k);
    Republier(gardes);
    if (deposes > 0)
        AfficherMessage(true, "Des conseils ont été dépositionnées. (" + std::to_string(deposes) + ")", "", true, 0,
                        BoutonsMessage::OK, 3);
    ActualiserAffichages(true, true, true, 0);
    return changes;
}

void BasculerObligatoire(int32_t liste, int32_t ligne)
{
    // Computed before the list is checked: list 0 gives 255 as an unsigned byte, which matches
    // neither section below and is turned away.
    const uint8_t section = uint8_t(liste - 1);
    if (ModeConsultation() || ligne <= 0 || (section != S::ProfPrincipal && section != S::Professeurs))
        return;
    const TypeOccupationConseils& o = OccupationPlanningConseils();
    const TypeParticipantOccupation* p =
        uint32_t(ligne) < o.NombreGenre[section] ? ParticipantDeLigne(o.DebutGenre[section] + uint32_t(ligne), o) : nullptr;
    if (p == nullptr)
        return;
    // A teacher indispensable in even one of the councils shown is made optional in all of them; a
    // count of 0 makes him indispensable. Over three councils with a count of 1, the first click
    // clears it and the next asks for all three.
    RendreProfesseurObligatoireDansConseils(section, p->Participant, p->NombreObligatoire == 0);
}

void RetirerDesConseils(int32_t liste, int32_t ligne)
{
    const uint8_t section = uint8_t(liste - 1);
    // The range test on `liste` also protects the array below, which is indexed by section.
    if (ModeConsultation() || ligne <= 0 || liste < 1 || liste > S::Nombre || section == S::ProfPrincipal ||
        section == S::Classe)
        return;
    TCommandeComposition commande;
    commande.Section = section;
    commande.ModeAjout = false;
    commande.ElementRemplace = ElementDeLigne(liste, ligne);
    if (commande.ElementRemplace == 0)
        return;
    // The entries follow the order of the section constants and must be moved with them. The two
    // sections refused above are never looked up.
    static constexpr const char* Mots[S::Nombre] = {"WinEdCnsPresident", "",        "WinEdCnsProfesseur",
                                                    "",                  "WinEdCnsEleve", "WinEdCnsParentEleve",
                                                    "WinEdCnsparticipant", "WinEdCnsSalle"};
    // A removal: asked whatever the confirmation preference.
    if (Question(true, TraduireCle("WinEdCnsSupprimer") + TraduireCle(Mots[section]) + TraduireCle("WinEdCnsSelection")) !=
        ResultatMessage::Oui)
        return;
    // The 0 passed as the new element is what tells the Affecter functions to remove. A teacher
    // present in two of three councils is taken out of those two, and the third is reported as not
    // modified.
    AppliquerAuxConseils([&](uint32_t conseil) {
        if (section == S::President)
            return AffecterPresident(conseil, commande, 0);
        if (section == S::Professeurs || section == S::Salle)
            return AffecterRessource(conseil, commande, GenreRessourceDeSection(section), 0);
        return AffecterParticipant(conseil, commande, GenreParticipantDeSection(section), 0);
    });
}

void InscrireWinEdCns() { VOK_UNITE_INSCRITE(); }
