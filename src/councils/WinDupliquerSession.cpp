/*
 * Copies a council session record by record: the session itself, then its hindering courses, hours
 * and, on request, unavailabilities, and last each council with its course, resources and
 * convocations. The walks and additions share the current record of each table, so source records
 * are gathered in memory before copies are added. DupliquerSessionConseil drives the whole and may
 * end with PermuterConseilsSession, which can also be called alone and works day by day. Both
 * placing paths unplace a council first, ask the planning hook for its conflicts, and only then
 * give it a place.
 */
#include "councils/WinDupliquerSession.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinHoraireSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// One instance shared by the whole program, made at the first call and returned by reference so
// that the planning can fill it in.
CrochetsDuplicationSession& CrochetsDeLaDuplicationSession()
{
    static CrochetsDuplicationSession crochets;
    return crochets;
}

namespace {

bool MemeJourSemaine(double a, double b) { return JourSemaineDeDate(a) == JourSemaineDeDate(b); }

// Every record a walk meets, copied first: the copies are added after the walk, so that they never meet it.
template <class T, class Parcours>
std::vector<T> Copies(T* (*courant)(), Parcours parcourir)
{
    // The walk's routine answers false to carry on, so the whole walk is gathered before the
    // caller adds its first copy.
    std::vector<T> copies;
    parcourir([&] {
        copies.push_back(*courant());
        return false;
    });
    return copies;
}

// The head of a new record is the engine's.
template <class T>
bool AjouterCopie(T* tampon, const T& copie, bool (*ajouter)())
{
    *tampon = copie;
    tampon->Position = 0;
    tampon->Ident = 0;
    return ajouter();
}

// The council's course put in the state at the place.
void PlacerCoursConseil(uint32_t cours, uint8_t etat, uint32_t place)
{
    // Nothing is written when the course cannot be found. On success the course table stays on
    // this course, so callers must not count on the one that was current before.
    TCours* c = TableCoursCourante();
    if (!c || !ChercherCours(cours))
        return;
    c->Etat = etat;
    c->Place = place;
    c->DerniereModif = MaintenantConseils();
    XiModifier(c);
}

// Without a hook the answer is an empty vector, which EnConflit reads as a conflict for a council
// of one place or more: such a council stays unplaced rather than being put somewhere untested.
std::vector<bool> PlacesEnConflit(uint32_t conseil, uint8_t masque)
{
    const auto& conflit = CrochetsDeLaDuplicationSession().PlacesEnConflit;
    return conflit ? conflit(conseil, masque) : std::vector<bool>{};
}

// Some place of [premiere, premiere + nombre) is in conflict or lies outside the session.
bool EnConflit(const std::vector<bool>& conflits, int32_t premiere, int32_t nombre)
{
    // The sum is made in size_t after the negative values are ruled out. With 24 places, a start
    // of 22 and a length of 4 give 26, beyond the session, so this is a conflict without reading
    // the vector.
    if (premiere < 0 || nombre < 0 || size_t(premiere) + size_t(nombre) > conflits.size())
        return true;
    return std::any_of(conflits.begin() + premiere, conflits.begin() + premiere + nombre, [](bool b) { return b; });
}

// Copies one council in three stages: its course first, since the council refers to it, then the
// council, then what hangs on the council. The place is settled last, once the resources and
// unavailabilities that can cause a conflict exist.
void DupliquerConseil(uint32_t source, uint32_t nouvelle, const TSessionConseil& ancienne,
                      const TSessionConseil& copie, bool copierIndispos, bool depositionner)
{
    // LireConseilComplet also brings the council's course into the course buffer, which is changed
    // below and then added as a new record.
    if (!LireConseilComplet(source))
        return;
    const TConseilDeClasse conseilSource = *ConseilsDeClasse::Courant();
    const uint32_t coursSource = conseilSource.Cours;
    TCours* c = TableCoursCourante();
    // The length keeps its share of a sequence: 4 places at 4 per sequence become 8 at 8 per
    // sequence. The division rounds down, so 1 place going from 4 to 2 per sequence gives 0, and
    // the session's default length is used. The 64-bit product cannot overflow, and the divisor is
    // at least 1.
    int64_t duree = int64_t(c->Duree) * copie.PlacesParSequence / std::max(ancienne.PlacesParSequence, 1);
    if (duree == 0)
        duree = copie.DureeParDefaut;
    // The upper bound is kept at 0 or more because std::clamp requires it not to be below the
    // lower one.
    duree = std::clamp<int64_t>(duree, 0, std::max(copie.DureeParJour, 0));
    c->Duree = uint32_t(duree);
    if (depositionner) {
        c->Place = c->MeilleurePlace = AucunePlaceConseil;
        c->MeilleureSemaine = c->Periode;
        c->Etat = EtatCours::NonPlace;
    }
    if (!AjouterCoursCourant())
        return;
    const uint32_t cours = XiNumeroCourant(c);
    // A course that is not a son names itself as father. Its number is known only after the
    // addition, hence this second write; a son keeps the father copied from the source.
    if (c->Parente != ParenteCours::Fils) {
        c->CoursPere = cours;
        XiModifier(c);
    }
    NouvelIdentifiantCoursCourant();
    const bool place = CoursEstPlace(*c);

    struct Ressource {
        uint8_t Genre;
        uint32_t Numero;
        TypeDomaineHebdomadaire Semaines;
        bool Obligatoire;
    };
    // The resources are listed before the first is added, because each addition moves the relation
    // table on which the walk stands.
    std::vector<Ressource> ressources;
    ParcourirRessourcesDuCours(
        coursSource,
        [&](const TVisiteRessource& v) {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            if (r)
                ressources.push_back({v.Genre, v.Ressource, r->DomaineRelation, r->RessourceObligatoire != 0});
            return 0;
        },
        nullptr, TypeDomaineHebdomadaire::Toutes(), true, true);
    for (const Ressource& r : ressources) {
        // A main teacher of the source course becomes mandatory in the copy even where the source
        // relation does not say so. The flag is written only when the new relation has another
        // value.
        const bool obligatoire =
            r.Obligatoire || (r.Genre == GenreRessource::Professeur && EstProfPrincipalDuCours(r.Numero, coursSource));
        if (AjouterRessourceAuCours(cours, r.Numero, r.Genre, r.Semaines) &&
            (RelationCoursRessourceCourante()->RessourceObligatoire != 0) != obligatoire)
            ModifierRessourceObligatoireRelationCourante(obligatoire);
    }

    // The course was added before the council, so it is removed again when the council is refused;
    // otherwise it would stay without council.
    if (!CreerConseil(nouvelle, cours)) {
        SupprimerCours(cours);
        return;
    }
    const uint32_t conseil = XiNumeroCourant(ConseilsDeClasse::Courant());
    ChangerCouleurConseilCourant(conseilSource.CouleurConseil);
    if (copierIndispos)
        for (const TIndisponibiliteConseil& i : Copies(&IndisponibilitesConseil::Courant, [&](const auto& r) {
                 return ParcourirIndisponibilitesDeConseil(source, r);
             })) {
            TIndisponibiliteConseil copieIndispo = i;
            copieIndispo.ConseilDeClasse = conseil;
            AjouterCopie(IndisponibilitesConseil::Courant(), copieIndispo, &AjouterIndisponibiliteConseilCourante);
        }
    for (const TConvocationConseil& v : Copies(&ConvocationsConseil::Courant, [&](const auto& r) {
             return ParcourirConvocationsDeConseil(source, r);
         })) {
        TConvocationConseil convocation = v;
        convocation.ConseilDeClasse = conseil;
        AjouterCopie(ConvocationsConseil::Courant(), convocation, &AjouterConvocationConseilCourante);
    }
    if (!depositionner && place) {
        // The state and place are read before the course is unplaced, as both are overwritten by
        // the next call and needed again if the place is free.
        const TCours placee = cadre::SurArticle(TableCours, cours, TCours{}, [](void* a) { return *static_cast<const TCours*>(a); });
        PlacerCoursConseil(cours, EtatCours::NonPlace, AucunePlaceConseil);
        // Leaving here keeps the council in the new session but unplaced.
        if (EnConflit(PlacesEnConflit(conseil, 0), int32_t(placee.Place), int32_t(placee.Duree)))
            return;
        PlacerCoursConseil(cours, placee.Etat, placee.Place);
    }
}

// The smallest start of [premiere, derniere] where the council meets nothing of the mask; -1 when none.
int32_t PremierDebutLibre(uint32_t conseil, int32_t premiere, int32_t derniere, int32_t duree)
{
    // The conflicts of the whole session are asked once and serve for each start tried. A last
    // start below the first one tries nothing and gives -1.
    const std::vector<bool> conflits = PlacesEnConflit(conseil, MasquePermutationConseils);
    for (int32_t debut = premiere; debut <= derniere; ++debut)
        if (!EnConflit(conflits, debut, duree))
            return debut;
    return -1;
}

// A council as it stood before the permutation: the place and state serve both to order the day
// and to put it back after a failure.
struct TConseilPermute {
    uint32_t Cours;
    uint32_t Conseil;
    uint32_t Place;
    uint32_t Duree;
    uint8_t Etat;
};

// The council unplaced, then put at the smallest conflict-free start up to `derniere`.
bool ReplacerConseil(const TConseilPermute& k, int32_t premiere, int32_t derniere)
{
    // Unplaced before the conflicts are asked, so that the council does not meet itself. On
    // failure it stays unplaced, and the caller has to restore it.
    PlacerCoursConseil(k.Cours, EtatCours::NonPlace, AucunePlaceConseil);
    const int32_t debut = PremierDebutLibre(k.Conseil, premiere, derniere, int32_t(k.Duree));
    if (debut < 0)
        return false;
    PlacerCoursConseil(k.Cours, k.Etat, uint32_t(debut));
    return true;
}

// With councils A, B and C of 4 places at 0, 4 and 8 and no hindrance, A is unplaced, B goes to 0,
// C to 4, then A to 8, the first start left free.
void PermuterConseilsJour(uint32_t session, const TSessionConseil& s, int32_t jour)
{
    const int32_t parJour = s.DureeParJour;
    // A council belongs to the day of its start: with 12 places a day, day 2 holds starts 24 to
    // 35.
    const int32_t premiere = jour * parJour;
    std::vector<TConseilPermute> jourConseils;
    ParcourirConseilsPlacesDeSession(session, [&] {
        const TCours& c = *TableCoursCourante();
        if (CoursEstPlace(c) && int32_t(c.Place) >= premiere && int32_t(c.Place) < premiere + parJour)
            jourConseils.push_back(
                {XiNumeroCourant(TableCoursCourante()), XiNumeroCourant(ConseilsDeClasse::Courant()), c.Place, c.Duree, c.Etat});
        return false;
    });
    if (jourConseils.empty())
        return;
    // The order by place decides who moves up first; the course number settles equal places so
    // that the result does not depend on the walk.
    std::sort(jourConseils.begin(), jourConseils.end(),
              [](const TConseilPermute& a, const TConseilPermute& b) {
                  return a.Place != b.Place ? a.Place < b.Place : a.Cours < b.Cours;
              });
    const uint32_t i = jourConseils.front().Place;
    // Several councils may share the day's first place, and they move together. If all of them
    // start there, nobody can move up and the day is left alone.
    const auto suivants = std::find_if(jourConseils.begin(), jourConseils.end(),
                                       [&](const TConseilPermute& k) { return k.Place != i; });
    if (suivants == jourConseils.end())
        return;
    for (auto k = jourConseils.begin(); k != suivants; ++k)
        PlacerCoursConseil(k->Cours, EtatCours::NonPlace, AucunePlaceConseil);
    size_t enregistres = size_t(suivants - jourConseils.begin());
    bool reussi = true;
    for (auto k = suivants; k != jourConseils.end() && reussi; ++k) {
        // Counted before the attempt, so that a council left unplaced by a failed ReplacerConseil
        // is among those restored.
        ++enregistres;
        // The last start allowed is one before the old place: a council that cannot move strictly
        // earlier makes the day fail.
        reussi = ReplacerConseil(*k, premiere, int32_t(k->Place) - 1);
    }
    for (auto k = jourConseils.begin(); k != suivants && reussi; ++k)
        reussi = ReplacerConseil(*k, premiere, premiere + parJour - int32_t(k->Duree));
    if (reussi)
        return;
    // Each council touched is unplaced before the first is put back, so that none returns while
    // another still holds its moved place.
    for (size_t n = enregistres; n-- > 0;)
        PlacerCoursConseil(jourConseils[n].Cours, EtatCours::NonPlace, AucunePlaceConseil);
    for (size_t n = enregistres; n-- > 0;)
        PlacerCoursConseil(jourConseils[n].Cours, jourConseils[n].Etat, jourConseils[n].Place);
}

} // namespace

// The name offered is not compared with those of existing sessions; RefusNomDuplication does that.
std::string NomProposePourDuplication(uint32_t source)
{
    const std::string nom = TraduireCle("FicDupliquerSessionConseilCopieDe") + " " + LibelleSessionConseil(source);
    return PremiersCaracteres(nom, LongueurLibelleSessionConseil);
}

// A negative number of days counts as 0, which gives the last date itself or the open day the
// calendar routine picks for it.
double DerniereDateDebutDuplication(uint32_t source)
{
    const TSessionConseil s = ValeursSessionConseil(source);
    return ReculerJoursOuvres(std::max(s.JoursDansSession, 0), JoursOuvresDeBase(-1), DerniereDate());
}

std::string RefusNomDuplication(std::string_view libelle)
{
    if (libelle.find_first_not_of(' ') == std::string_view::npos)
        return "FicDupliquerSessionConseilNomVide";
    TSessionConseil* sessions = SessionsConseil::Courant();
    if (!sessions)
        return {};
    // The search moves the session table; the guard puts it back when the function returns.
    XiPositionGuard garde(sessions);
    return ChercherSessionConseilDeLibelle(libelle) ? "FicDupliquerSessionConseilSessionExistante" : "";
}

// Also answers 0 for an unknown source. The session is added first because each dependent record
// carries its number.
uint32_t DupliquerSessionConseil(uint32_t source, std::string_view libelle, bool supprimerIndispos, bool permuter,
                                 bool depositionner, double dateDebut)
{
    TSessionConseil* sessions = SessionsConseil::Courant();
    if (!sessions || !ExisteSessionConseil(source))
        return 0;
    XiPositionGuard garde(sessions);
    const TSessionConseil ancienne = ValeursSessionConseil(source);
    // Places are counted from the session's first day, so they keep their weekday only if both
    // sessions start on the same one: from a Monday to a Tuesday, each place would fall a day
    // later in the week.
    const bool memeJour = MemeJourSemaine(dateDebut, ancienne.DateDebut);
    depositionner = depositionner || !memeJour;
    const bool copierIndispos = memeJour && !supprimerIndispos;
    TSessionConseil copie = ancienne;
    PoserTexte(&copie, offsetof(TSessionConseil, Libelle), sizeof(copie.Libelle), libelle);
    copie.DateDebut = dateDebut;
    // The first date is itself a session day: 5 days from a Monday, with Monday to Friday open,
    // end on the Friday, 4 open days on.
    copie.DateFin = AvancerJoursOuvres(std::max(copie.JoursDansSession - 1, 0), JoursOuvresDeBase(-1), dateDebut);
    if (!AjouterCopie(sessions, copie, &AjouterSessionConseilCourante))
        return 0;
    const uint32_t nouvelle = XiNumeroCourant(sessions);

    // This walk takes a routine answering a number, whereas the one from Copies answers a bool,
    // hence the conversion to 1 or 0.
    for (TCoursGenantSession g : Copies(&CoursGenantsSession::Courant, [&](const auto& r) {
             return ParcourirCoursGenantsDeSession(source, [&] { return r() ? 1 : 0; }) != 0;
         })) {
        g.SessionConseil = nouvelle;
        AjouterCopie(CoursGenantsSession::Courant(), g, &AjouterCoursGenantSessionCourant);
    }
    for (THoraireSession h : Copies(&HorairesSession::Courant, [&](const auto& r) {
             return ParcourirHorairesDeSession(source, r);
         })) {
        h.SessionConseil = nouvelle;
        AjouterCopie(HorairesSession::Courant(), h, &AjouterHoraireSessionCourant);
    }
    if (copierIndispos)
        for (TIndisponibiliteParticipantConseil i : Copies(&IndisponibilitesParticipantConseil::Courant, [&](const auto& r) {
                 return ParcourirIndisponibilitesDeSession(source, r);
             })) {
            i.SessionConseil = nouvelle;
            AjouterCopie(IndisponibilitesParticipantConseil::Courant(), i,
                         &AjouterIndisponibiliteParticipantConseilCourante);
        }
    // The numbers are noted first because DupliquerConseil moves the council table and adds to it.
    std::vector<uint32_t> conseils;
    ParcourirConseilsDeSession(source, [&] {
        conseils.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    });
    // Read back from the added record, so that lengths are scaled on the values it really holds.
    const TSessionConseil nouvelleSession = ValeursSessionConseil(nouvelle);
    for (uint32_t conseil : conseils)
        DupliquerConseil(conseil, nouvelle, ancienne, nouvelleSession, copierIndispos, depositionner);
    MarkCurrentBaseModified();
    if (permuter && !depositionner)
        PermuterConseilsSession(nouvelle);
    return nouvelle;
}

// Each day is permuted separately, so a day that fails and is restored does not undo the others.
void PermuterConseilsSession(uint32_t session)
{
    TSessionConseil* sessions = SessionsConseil::Courant();
    if (!sessions)
        return;
    XiPositionGuard garde(sessions);
    const TSessionConseil s = ValeursSessionConseil(session);
    for (int32_t jour = 0; jour < s.JoursDansSession; ++jour)
        PermuterConseilsJour(session, s, jour);
}
