/*
 * Locks, unlocks, unplaces and deletes courses and sets their variability, for the selection or
 * for the extracted list. The commands count the courses concerned, build one question from these
 * counts and from the active or closed periods, then run a per-course routine over the courses.
 * The state routines separate the course on the weeks of the run, write the change, carry it to
 * the sons and bring the course back into the context. Filtering may shorten the context's
 * selection, so commands keep a copy of it to restore after a refusal. The last function installs
 * some of these routines as hooks for other modules.
 */
#include "courses/EtatsSuppressionCours.h"
#include "model/courses/LectureCours.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "lists/GestionEleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>

namespace etats_suppression_cours {
namespace {

using S = TypeDomaineHebdomadaire;
const std::string FinLigne = "\r\n";

std::string Cle(std::string_view cle) { return TraduireCle(cle); }
// Compte(2, 5) gives " (2/5)", with the leading space, ready to be appended to a sentence.
std::string Compte(uint32_t n, uint32_t sur) { return " (" + std::to_string(n) + "/" + std::to_string(sur) + ")"; }

std::vector<uint32_t> CoursSelectionnes()
{
    // A copy, which the commands keep as the selection to give back after a refusal while they
    // shorten the context's own list.
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The courses of a command: the selection, or the extracted normal courses of the displayed weeks that are
// not sons.
std::vector<uint32_t> ListeCommande(bool depuisSelection)
{
    if (depuisSelection)
        return CoursSelectionnes();
    std::vector<uint32_t> liste;
    TCours* h = TableCoursCourante();
    if (!h)
        return liste;
    // The scan moves the shared course record through the whole table; the guard gives the caller
    // its position back, on the early exits too.
    XiPositionGuard garde(h);
    // Sons are left out because a father's routine carries the change to them; listed here, they
    // would also distort the counts shown in the questions.
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (h->StatutCours == StatutCours::Enseignement && h->Parente != ParenteCours::Fils && h->DansDomaine &&
            h->EstExtrait)
            liste.push_back(XiNumeroCourant(h));
    return liste;
}

uint8_t EtatDe(uint32_t cours) { return EtatCoursDe(cours); }

// A message that says why a command cannot run: always shown.
void Refuser(const std::string& texte, const std::string& titre = {})
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 3);
}

bool DemanderEtat(const std::string& texte, const std::string& titre, bool forcee, bool demander)
{
    // A forced question ignores both the preference and the caller's wish. Otherwise the user must
    // have confirmations on and the caller must ask for one.
    const bool afficher = forcee || (PreferencesUtilisateur().AfficherConfirmations && demander);
    return AfficherMessage(afficher, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

std::string TitrePeriodeActive() { return Cle("WinAffCoursPeriodeActive") + " " + LibellePeriode(PeriodeActive()); }

// With the whole year active no course can reach outside the period, so the warnings about other
// periods are not needed.
bool DansPeriode(const std::vector<uint32_t>& cours) { return AnneeCompleteActive() || TousCoursDansPeriodeActive(cours); }

void Restaurer(const std::vector<uint32_t>& sauvee) { RestaurerSelectionCours(sauvee, &ContexteCoursCourant()); }

void ReinitialiserGrillesEtats()
{
    if (const auto& reinitialiser = CrochetsDesCommandesCours().ReinitialiserGrilles)
        reinitialiser();
}

// The run of a state command; `lever`: the modifiable weeks lifted to the whole year.
void Lancer(bool depuisSelection, const TTraitementCours& routine, bool filtrer, bool actualiser, bool lever)
{
    ReinitialiserGrillesEtats();
    TOptionsTraitementCours options;
    options.DepuisSelection = depuisSelection;
    // The two sources exclude each other: a run that does not start from the selection takes the
    // extracted courses.
    options.ExtraitsSeulement = !depuisSelection;
    options.SansFiltre = !filtrer;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = actualiser;
    // Locks and variability cannot differ from one period to another, so their commands lift the
    // weeks to the whole year. Unplacing stays on the modifiable weeks.
    TraiterCoursSelection(routine, nullptr, options, lever ? SemainesUniformes(S::Toutes()) : SemainesModifiables());
    PreparerContexteCoursCourant(ContexteCoursCourant());
    // The changes may have touched resources shared with courses outside the run, so all of them
    // are marked and not just those of the list.
    MarquerToutesLesRessourcesAMettreAJour();
}

// The current course separated on its own weeks within the run's (the whole year while a lock or the
// variability runs).
void SeparerSurSesSemaines()
{
    const TCours* h = TableCoursCourante();
    // Limited to the weeks of the run, so that the part of the course outside them keeps its old
    // state as a course of its own.
    const S w = h->DomainePotentiel & SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
    const S d = DomaineSemainesCalendrier(w, h->Calendrier);
    // With no week in common, nothing is separated and the caller goes on with the whole course.
    if (!d.EstVide())
        IsolerCoursSurSemaines(d);
}

void RemettreDansLeContexte(uint32_t cours)
{
    ContexteCours& principal = ContexteCoursCourant();
    uint32_t position = 0;
    // Only a course missing from the sorted list is filled in, so one that never left the context
    // is not counted in it twice.
    if (!ChercherDansListeTriee(cours, principal.Cours, position))
        RemplirContexteRessourcesCours(cours, false, principal, SemainesCourantes());
    ChercherCours(cours);
}

// A state routine: the course taken when its state passes, separated, given the new state with its sons.
bool ChangerEtat(bool (*pris)(uint8_t etat), uint8_t nouveau)
{
    // The predicate decides which present states may change. A son is refused because it follows
    // its father, and any refusal comes before the separation, so a refused course stays in one
    // piece.
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement || h->Parente == ParenteCours::Fils ||
        !pris(h->Etat))
        return false;
    // Separated before the state is written, so that the new state applies only to the weeks of
    // the run.
    SeparerSurSesSemaines();
    // If the state is not written on the course itself, the sons are left alone, so that father
    // and sons do not drift apart.
    if (!FixerEtatCoursCourant(nouveau))
        return false;
    if (TableCoursCourante()->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([nouveau] {
            FixerEtatCoursCourant(nouveau);
            return 0;
        });
    // Walking the sons leaves another record in the buffer; the calls below need the course itself
    // as the current one.
    ChercherCours(cours);
    MettreAJourClesSurColonnes({"ColCoursEtat"});
    SignalerModificationCoursCourant();
    RemettreDansLeContexte(cours);
    return true;
}

std::vector<uint32_t> PartiesDuCours(uint32_t identifiant)
{
    // The course table must be open: the record is not tested here, and the caller has done so
    // beforehand.
    std::vector<uint32_t> parties;
    TCours* h = TableCoursCourante();
    XiPositionGuard garde(h);
    // The parts of a separated course share its identifier, so the whole table is read and the
    // matching record numbers are returned in table order.
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0))
        if (h->IdentifiantCours == identifiant)
            parties.push_back(XiNumeroCourant(h));
    return parties;
}

// The length of the current course held at 0 while its relations change, given back on every path.
class DureeSuspendue {
public:
    // The length is read while the members are initialised, before the body writes 0. Reversing
    // the two would lose it.
    explicit DureeSuspendue(uint32_t cours) : FCours(cours), FDuree(DureeCours(cours))
    {
        EcrireDuree(0);
    }
    ~DureeSuspendue()
    {
        try {
            EcrireDuree(FDuree);
        } catch (...) {
            // The length goes back as far as it can; a guard's way out never throws.
        }
    }
    // A copy would write the length back a second time, at the end of its own life.
    DureeSuspendue(const DureeSuspendue&) = delete;
    DureeSuspendue& operator=(const DureeSuspendue&) = delete;

private:
    void EcrireDuree(uint32_t duree)
    {
        TCours* h = TableCoursCourante();
        XiPositionGuard garde(h);
        // Nothing is written when the course can no longer be read or when the length is already
        // right. The guard leaves the caller's current record where it was.
        if (XiLireArticle(h, FCours) && h->Duree != duree) {
            h->Duree = duree;
            XiModifier(h);
        }
    }
    uint32_t FCours, FDuree;
};

} // namespace
} // namespace etats_suppression_cours

using namespace etats_suppression_cours;

// ---- Per-course routines ----------------------------------------------------------------------------------

bool VerrouillerMemePlaceCoursCourant()
{
    // Any placed course that does not have this lock yet is taken, the always-placed ones
    // included. Unplaced and failed courses are refused, so a mixed selection can be run as it is.
    return ChangerEtat([](uint8_t e) { return e == EtatCours::ToujoursPose || e == EtatCours::Pose; },
                       EtatCours::Impose);
}

bool VerrouillerToujoursPlaceCoursCourant(bool seul)
{
    const TCours* h = TableCoursCourante();
    // For a course handled alone, the same-place lock may be exchanged directly for the
    // always-placed one. In a larger run such courses keep their lock, as the question to the user
    // says.
    if (h && seul && h->Etat == EtatCours::Impose)
        return ChangerEtat([](uint8_t e) { return e == EtatCours::Impose; }, EtatCours::ToujoursPose);
    return ChangerEtat([](uint8_t e) { return e == EtatCours::Pose; }, EtatCours::ToujoursPose);
}

bool DeverrouillerToujoursPlaceCoursCourant()
{
    // Back to the plain placed state: the course loses its lock and not its place.
    return ChangerEtat([](uint8_t e) { return e == EtatCours::ToujoursPose; }, EtatCours::Pose);
}

bool DeverrouillerMemePlaceCoursCourant()
{
    return ChangerEtat([](uint8_t e) { return e == EtatCours::Impose; }, EtatCours::Pose);
}

bool DepositionnerCoursCourant()
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    // Locked courses are refused: they must be unlocked first, which DepositionnerCours does for a
    // single course. A son goes only with its father.
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement || h->Parente == ParenteCours::Fils ||
        (h->Etat != EtatCours::EnEchec && h->Etat != EtatCours::Pose))
        return false;
    SeparerSurSesSemaines();
    // A failed course needs no placement call: its state and its sons' are set back to unplaced,
    // and the traces of the failure are cleared.
    if (h->Etat == EtatCours::EnEchec) {
        FixerEtatCoursCourant(EtatCours::NonPlace);
        ParcourirCoursFilsDuCoursCourant([] {
            FixerEtatCoursCourant(EtatCours::NonPlace);
            return 0;
        });
        // Must come before the fields are written: the walk over the sons left another record in
        // the buffer, and the reset would go to that one.
        ChercherCours(cours);
        h->RaisonEchec = 0;
        h->CoursDeposePar = 0;
        XiModifier(h);
        MarquerBaseModifiee();
    } else {
        // A placed course leaves the context and the grids while its place is still known, and
        // only then is it taken off that place.
        RetirerCoursDuContexte(cours, false, ContexteCoursCourant(), SemainesCourantes());
        ChercherCours(cours);
        if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
            grilles(cours);
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), h->EstExtrait != 0, h->Periode,
                                     SemainesCoursCourant());
        ChercherCours(cours);
        // No course holds its place any longer, so the number of the course that drove it out is
        // cleared too, as in the other branch.
        h->CoursDeposePar = 0;
        XiModifier(h);
        // An unplaced course does not keep a definite fortnight: week A or week B becomes a
        // fortnight without a fixed week, the form ChangerFrequenceCoursCourant also gives to
        // unplaced courses.
        if (h->Periode == PeriodeCours::SemaineA || h->Periode == PeriodeCours::SemaineB)
            FixerPeriodeCoursCourant(PeriodeCours::SemaineQ);
    }
    ChercherCours(cours);
    MettreAJourClesSurColonnes({"ColCoursEtat"});
    SignalerModificationCoursCourant();
    RemettreDansLeContexte(cours);
    return true;
}

bool AffecterVariabiliteCoursCourant(bool variable)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement || h->Parente == ParenteCours::Fils)
        return false;
    // A course that already has the value counts as done, and it is not separated for nothing.
    if ((h->Fractionnable != 0) == variable)
        return true;
    SeparerSurSesSemaines();
    FixerFractionnableCoursCourant(variable);
    if (TableCoursCourante()->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([variable] {
            // The sons take the same value, so that a father is not variable with fixed sessions
            // or the reverse.
            FixerFractionnableCoursCourant(variable);
            return 0;
        });
    ChercherCours(cours);
    SignalerModificationCoursCourant();
    MettreAJourClesSurColonnes({"ColCoursFractionnable"});
    RemettreDansLeContexte(cours);
    return true;
}

void AffecterDateModificationCours(double date)
{
    TCours* h = TableCoursCourante();
    if (!h || CoursCourant() == 0)
        return;
    // Only the date is written: no change signal and no refresh are sent.
    h->DerniereModif = date;
    XiModifier(h);
}

// ---- Commands ---------------------------------------------------------------------------------------------

bool VerrouillerCoursMemePlace(bool depuisSelection, bool demander)
{
    std::vector<uint32_t> liste = ListeCommande(depuisSelection);
    const std::vector<uint32_t> sauvee = CoursSelectionnes();
    // The count before the filter is the total shown to the user, the one after it is what remains
    // to be locked. With 5 courses, one already locked and one unplaced, n0 is 5, c is 4, places
    // is 3, u is 1 and the text shows (1/5).
    const uint32_t n0 = uint32_t(liste.size());
    RetirerCoursVerrouilles(liste, true, false);
    const uint32_t c = uint32_t(liste.size());
    // An empty list, or one where every course already has this lock, ends without any message.
    if (n0 == 0 || c == 0)
        return false;
    const uint32_t places = NombreCoursPlaces(liste), u = c - places;
    const bool dedans = DansPeriode(liste);
    std::string texte, titre;
    bool forcee = false;
    const std::string verrou = Cle("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
    if (n0 == 1) {
        if (places == 0) {
            Refuser(Cle("WinAffCoursVerrouillageAMemePlaceImpossible"), Cle("WinAffCoursCoursNonPlace"));
            return false;
        }
        // The lock applies to all the periods of the course. When it reaches beyond the active
        // one, the question is forced, whatever the confirmation preference.
        if (!dedans) {
            texte = verrou + FinLigne + Cle("WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDuCours");
            titre = TitrePeriodeActive();
            forcee = true;
        } else
            texte = Cle("WinAffCoursConfirmezVerrouillageMemePlaceDeCeCours");
    } else {
        if (places == 0) {
            Refuser(Cle("WinAffCoursVerrouillageAMemePlaceImpossible"), Cle("WinAffCoursCoursNonPlaces"));
            return false;
        }
        // The text opens with the courses that cannot be locked; the question about the others is
        // then added on a new line.
        if (u > 0)
            texte = Cle("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesAMemePlace") + Compte(u, n0);
        if (dedans) {
            if (u > 0)
                texte += FinLigne + Cle("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCours");
            else
                texte = Cle(depuisSelection ? "WinAffCoursConfirmezVerrouillageAMemePlaceDeTouteLaSelection"
                                            : "WinAffCoursConfirmezVerrouillageAMemePlaceDesCoursExtraits");
        } else {
            forcee = true;
            titre = TitrePeriodeActive();
            if (u > 0)
                texte += FinLigne + verrou + FinLigne +
                         Cle("WinAffCoursConfirmezVerrouillageMemePlaceDesAutresCoursSurToutesLeursPeriodes");
            else
                texte = verrou + FinLigne + Cle("WinAffCoursConfirmezVerrouillageMemePlaceToutesLesPeriodesDesCours");
        }
    }
    if (!DemanderEtat(texte, titre, forcee, demander)) {
        if (depuisSelection)
            Restaurer(sauvee);
        return false;
    }
    // The run is not filtered and takes the unplaced courses too: the routine refuses them one by
    // one. The weeks are lifted to the whole year, as the question announced.
    Lancer(depuisSelection, VerrouillerMemePlaceCoursCourant, false, true, true);
    return true;
}

bool VerrouillerCoursToujoursPlace(bool depuisSelection, bool demander)
{
    std::vector<uint32_t> liste = ListeCommande(depuisSelection);
    const std::vector<uint32_t> sauvee = CoursSelectionnes();
    const uint32_t n0 = uint32_t(liste.size());
    // Only courses that already have this lock are dropped. Those locked at their place stay in
    // the list, so that they can be counted and reported.
    RetirerCoursVerrouilles(liste, false, true);
    const uint32_t c = uint32_t(liste.size());
    if (n0 == 0 || c == 0)
        return false;
    const uint32_t s = NombreCoursVerrouillesMemePlace(liste);
    const uint32_t places = NombreCoursPlaces(liste), u = c - places;
    const bool dedans = DansPeriode(liste);
    const std::string verrou = Cle("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
    std::string texte, titre;
    bool forcee = false;
    if (n0 == 1) {
        if (places == 0) {
            Refuser(Cle("WinAffCoursVerrouillageToujoursPlaceImpossible"), Cle("WinAffCoursCoursNonPlace"));
            return false;
        }
        // A single course locked at its place can still be taken, so its lock is only mentioned in
        // the title.
        const std::string verrouille = s > 0 ? Cle("WinAffCoursTitreCoursVerrouille") : std::string();
        if (dedans) {
            texte = Cle("WinAffCoursConfirmezVerrouillageToujoursPlaceDeCeCours");
            titre = verrouille;
        } else {
            forcee = true;
            // When both facts hold, the title has two lines: the present lock, then the active
            // period.
            titre = (verrouille.empty() ? std::string() : verrouille + FinLigne) + TitrePeriodeActive();
            texte = verrou + FinLigne + Cle("WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDuCours");
        }
    } else {
        if (places == 0) {
            Refuser(Cle("WinAffCoursVerrouillageToujoursPlaceImpossible"), Cle("WinAffCoursCoursNonPlaces"));
            return false;
        }
        if (u > 0)
            texte = Cle("WinAffCoursLesCoursNonPlacesNePeuventPasEtreVerrouillesToujoursPlace") + Compte(u, n0);
        if (s > 0)
            texte += (texte.empty() ? std::string() : FinLigne) +
                     Cle("WinAffCoursDoiventEtreDeverrouillesPourPourvoirEtreVerrouillesToujoursPlaces") +
                     Compte(s, n0);
        // Nothing is left to lock. With 5 courses remaining, 2 unplaced and 3 locked at their
        // place, 2 + 3 is 5, and the two explanations gathered above are shown as a refusal
        // instead of a question.
        if (u + s == c) {
            Refuser(texte);
            return false;
        }
        if (dedans) {
            if (u > 0 || s > 0)
                texte += FinLigne + Cle("WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCours");
            else
                texte = Cle(depuisSelection ? "WinAffCoursConfirmezVerrouillageToujoursPlaceDeTouteLaSelection"
                                            : "WinAffCoursConfirmezVerrouillageToujoursPlaceDesCoursExtraits");
        } else {
            forcee = true;
            titre = TitrePeriodeActive();
            if (u > 0 || s > 0)
                texte += FinLigne + verrou + FinLigne +
                         Cle("WinAffCoursConfirmezVerrouillageToujoursPlaceDesAutresCoursSurToutesLeursPeriodes");
            else
                texte = verrou + FinLigne + Cle("WinAffCoursConfirmezVerrouillageToujoursPlaceToutesLesPeriodesDesCours");
        }
    }
    if (!DemanderEtat(texte, titre, forcee, demander)) {
        if (depuisSelection)
            Restaurer(sauvee);
        return false;
    }
    // Taken from the count before the filter: the direct exchange of locks is allowed only when
    // the command was given for one course.
    const bool seul = n0 == 1;
    Lancer(depuisSelection, [seul] { return VerrouillerToujoursPlaceCoursCourant(seul); }, false, true, true);
    return true;
}

namespace etats_suppression_cours {
namespace {

bool Deverrouiller(bool toujours, bool depuisSelection, bool demander, bool actualiser, bool lever)
{
    const std::vector<uint32_t> liste = ListeCommande(depuisSelection);
    const std::vector<uint32_t> sauvee = CoursSelectionnes();
    const uint32_t d = uint32_t(liste.size());
    // t counts the courses with the lock to be lifted, o those with the other lock. Both are
    // needed to tell a course without a lock from one that has the wrong lock for this command.
    const uint32_t t = toujours ? NombreCoursToujoursPlaces(liste) : NombreCoursVerrouillesMemePlace(liste);
    const uint32_t o = toujours ? NombreCoursVerrouillesMemePlace(liste) : NombreCoursToujoursPlaces(liste);
    if (d == 0) {
        Refuser(Cle("WinAffCoursAucunCoursModifie"));
        return false;
    }
    const bool dedans = DansPeriode(liste);
    const std::string verrou = Cle("WinAffCoursLeVerrouNePeutEtreDifferentDUnePeriodeALAutre");
    const std::string impossible = Cle("WinAffCoursDeverrouillageImpossible");
    std::string texte, titre;
    bool forcee = false;
    if (d == 1) {
        if (t == 1) {
            // The warning about all periods is for a run lifted to the whole year. When the weeks
            // are not lifted, only the modifiable ones lose the lock and the plain question is
            // enough.
            if (!dedans && lever) {
                forcee = true;
                titre = TitrePeriodeActive();
                texte = verrou + FinLigne + Cle("WinAffCoursDeverrouillageToutePeriodesDuCours");
            } else
                texte = Cle("WinAffCoursConfirmezDeverrouillageDeCeCours");
        } else {
            // The refusal says whether this course has the other lock or none at all.
            Refuser(Cle(o == 1 ? (toujours ? "WinAffCoursCoursPasVerrouilleToujoursPlace"
                                           : "WinAffCoursCeCoursNEstPasVerrouilleAMemePlace")
                               : "WinAffCoursCoursPasVerrouille"),
                    impossible);
            return false;
        }
    } else {
        const std::string titreRefus = dedans ? impossible : TitrePeriodeActive();
        // Tested before the case without any lock to lift: there t is 0 as well, and the more
        // exact message would never be reached.
        if (o == d) {
            Refuser(Cle(toujours ? "WinAffCoursCesCoursNeSontPasVerrouillesToujoursPlaces"
                                 : "WinAffCoursCesCoursNeSontPasVerrouillesALaMemePlace"),
                    titreRefus);
            return false;
        }
        if (t == 0) {
            Refuser(Cle("WinAffCoursCoursNeSontPasVerrouilles"), titreRefus);
            return false;
        }
        // A partial unlocking is announced even with confirmations off. For 3 locked courses out
        // of 4 the text ends with (3/4) and a question mark, so it can stand as the whole
        // question.
        if (t < d) {
            texte = Cle(toujours ? "WinAffCoursSeulsCoursVerrouillesSerontDeverrouilles"
                                 : "WinAffCoursSeulsCoursVerrouillesRougeSerontDeverrouilles") +
                    Compte(t, d) + " ?";
            forcee = true;
        }
        if (dedans) {
            // With some courses not locked, the text built just above is kept as it is.
            if (t == d)
                texte = Cle(depuisSelection ? "WinAffCoursConfirmezDeverrouillageTouteLaSelection"
                                            : "WinAffCoursConfirmezDeverrouillageCoursExtraits");
        } else {
            forcee = true;
            titre = TitrePeriodeActive();
            if (t < d)
                texte += FinLigne + verrou + FinLigne +
                         Cle("WinAffCoursConfirmezVousDeverrouillageDesAutresCoursSurToutesPeriodes");
            else
                texte = verrou + FinLigne + Cle("WinAffCoursConfirmezVousDeverrouillageSurToutesPeriodes");
        }
    }
    if (!DemanderEtat(texte, titre, forcee, demander)) {
        if (depuisSelection && !toujours)
            Restaurer(sauvee);
        return false;
    }
    // Courses without this lock need no filter here, since the routine refuses any other state.
    Lancer(depuisSelection, toujours ? DeverrouillerToujoursPlaceCoursCourant : DeverrouillerMemePlaceCoursCourant,
           false, actualiser, lever);
    return true;
}

} // namespace
} // namespace etats_suppression_cours

bool DeverrouillerCoursToujoursPlace(bool depuisSelection, bool demander, bool actualiser, bool leverSemaines)
{
    return Deverrouiller(true, depuisSelection, demander, actualiser, leverSemaines);
}

bool DeverrouillerCoursMemePlace(bool depuisSelection, bool demander, bool actualiser, bool leverSemaines)
{
    return Deverrouiller(false, depuisSelection, demander, actualiser, leverSemaines);
}

bool DepositionnerCours(bool depuisSelection, bool demander)
{
    std::vector<uint32_t> liste = ListeCommande(depuisSelection);
    const std::vector<uint32_t> sauvee = CoursSelectionnes();
    // The count before any filter, used as the total in the messages.
    const uint32_t n = uint32_t(liste.size());
    std::string rapport;
    FiltrerCoursNonTraitables(liste, rapport);
    // The run starts from the context's selection, so the courses dropped by the filter must leave
    // that list too, not only the local one.
    if (depuisSelection)
        for (uint32_t x : sauvee)
            if (std::find(liste.begin(), liste.end(), x) == liste.end())
                RetirerDeListeTriee(x, ContexteCoursCourant().Cours);
    uint8_t verrouSeul = EtatCours::NonPlace;
    uint32_t k = 0;
    // A single locked course is not refused: its lock is remembered here and lifted once the user
    // has agreed. In every other case the locked courses are counted, then dropped. The unplaced
    // state stands for no lock to lift.
    if (depuisSelection && sauvee.size() == 1 && liste.size() == 1 &&
        (EtatDe(liste[0]) == EtatCours::Impose || EtatDe(liste[0]) == EtatCours::ToujoursPose))
        verrouSeul = EtatDe(liste[0]);
    else {
        k = NombreCoursVerrouilles(liste);
        RetirerCoursVerrouilles(liste, true, true);
    }
    const uint32_t v = uint32_t(liste.size());
    // Courses already unplaced stay in the list and are counted apart, so that the command can
    // tell when no work is left.
    const uint32_t a = uint32_t(std::count_if(liste.begin(), liste.end(),
                                              [](uint32_t c) { return EtatDe(c) == EtatCours::NonPlace; }));
    const uint32_t f = NombreCoursFixes(sauvee);
    // Everything is already unplaced, or nothing was given: no message.
    if (a == n)
        return false;
    // Three wordings: every refused course is locked, some are locked and others closed, or all of
    // them are closed.
    auto cleRefus = [&](bool exacte) {
        return Cle(exacte  ? "WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes"
                   : k > 0 ? "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreDepositionnes"
                           : "WinAffCoursCoursCloturesNePeuventPasEtreDepositionnes");
    };
    // What remains is already unplaced, so the refused courses explain why nothing can be done.
    // With 5 courses, 2 locked and 3 unplaced, v and a are both 3, and since 3 + 2 is 5 the
    // message speaks of locks alone.
    if (v == a && n > 0) {
        Refuser(cleRefus(n == a + k) + ".");
        if (depuisSelection)
            Restaurer(sauvee);
        return false;
    }
    std::string texte, titre;
    bool forcee = false;
    if (v < n) {
        forcee = true;
        // The locks explain all the refusals only when as many courses were dropped as were
        // locked. With 6 courses of which 1 is closed and 2 are locked, 3 are gone against 2
        // locks, so the mixed wording is used with ( 3 / 6 ).
        const bool exacte = n - v == k;
        texte = cleRefus(exacte) + " ( " + std::to_string(exacte ? k : n - v) + " / " + std::to_string(n) + " ).";
    }
    // When a refusal was already written, the question about the other courses follows it;
    // otherwise the whole text is the second one.
    auto ajouter = [&](std::string_view autres, const std::string& seul) {
        if (v < n)
            texte += FinLigne + Cle(autres);
        else
            texte = seul;
    };
    const std::string avertissement =
        f > 0 ? FinLigne + Cle(n > 1 ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe") : "";
    // Closed weeks are considered only with the whole year active. With a shorter period, the
    // limit announced is that period itself.
    if (!AnneeCompleteActive() && !TousCoursDansPeriodeActive(liste)) {
        forcee = true;
        titre = TitrePeriodeActive() + avertissement;
        ajouter("WinAffCoursConfirmezLeDepositionnementDesAutresSurLaPeriodeActive",
                Cle(n == 1 ? "WinAffCoursLeCoursEstDepositionneSurPeriodeActive"
                           : "WinAffCoursLesCoursSontDepositionnesSurPeriodeActive") +
                    FinLigne + Cle("WinAffCoursConfirmezLeDepositionnement"));
    } else if (AnneeCompleteActive() && ExisteCoursSurSemainesCloturees(liste)) {
        forcee = true;
        titre = Cle(PlusieursPeriodesCloturees(liste) ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") +
                " " + LibellesPeriodesCloturees(liste) + avertissement;
        ajouter("WinAffCoursConfirmezLeDepositionnementDesAutresSurPeriodesNonCloturees",
                Cle(n < 2 ? "WinAffCoursLeCoursEstDepositionneUniquementSurPeriodesNonCloturees"
                          : "WinAffCoursLesCoursSontDepositionnesUniquementSurPeriodesNonCloturees") +
                    FinLigne + Cle("WinAffCoursConfirmezLeDepositionnement"));
    } else
        ajouter("WinAffCoursConfirmezLeDepositionnementDesAutres", Cle("WinAffCoursConfirmezLeDepositionnement"));
    if (!DemanderEtat(texte, titre, forcee, demander)) {
        if (depuisSelection)
            Restaurer(sauvee);
        return false;
    }
    // The remembered lock is lifted after the Yes and without a second question. The class grids
    // are not refreshed, since the run below does it, and the weeks are not lifted, so the lock
    // stays on the weeks that are not unplaced.
    if (verrouSeul == EtatCours::Impose)
        DeverrouillerCoursMemePlace(true, false, false, false);
    else if (verrouSeul == EtatCours::ToujoursPose)
        DeverrouillerCoursToujoursPlace(true, false, false, false);
    // Filtered, unlike the locks, and limited to the modifiable weeks: the closed parts of a
    // course keep their place.
    Lancer(depuisSelection, DepositionnerCoursCourant, true, true, false);
    return true;
}

void ModifierVariabiliteCours(bool variable, bool depuisSelection)
{
    const std::vector<uint32_t> liste = ListeCommande(depuisSelection);
    if (liste.empty()) {
        AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, Cle("WinAffCoursAucunCoursModifie"),
                        std::string(), true, 0, BoutonsMessage::OK, 3);
        return;
    }
    const bool dedans = DansPeriode(liste);
    const std::string variabilite = Cle("WinAffCoursVariabiliteNePeutEtreDifferentPeriodeALAutre");
    std::string texte, titre;
    // A single course inside the active period gets no text, and the change then runs without a
    // question.
    if (liste.size() == 1) {
        if (!dedans) {
            titre = TitrePeriodeActive();
            texte = variabilite + FinLigne + Cle("WinAffCoursConfirmezModificationToutesPeriodesCours");
        }
    } else if (dedans)
        texte = Cle(depuisSelection ? "WinAffCoursConfirmezModificationTouteLaSelection"
                                    : "WinAffCoursConfirmezModificationCoursExtraits");
    else {
        titre = TitrePeriodeActive();
        texte = variabilite + FinLigne +
                Cle(depuisSelection ? "WinAffCoursConfirmezModificationToutesPeriodesDesCoursSelectionnes"
                                    : "WinAffCoursConfirmezModificationToutesPeriodesDesCoursExtraits");
    }
    // The question is forced as soon as there is a text, so the confirmation preference has no
    // effect on it.
    if (!texte.empty() && !DemanderEtat(texte, titre, true, true))
        return;
    Lancer(depuisSelection, [variable] { return AffecterVariabiliteCoursCourant(variable); }, false, true, true);
}

void ModifierEtatCours(bool depuisSelection, int32_t type, bool demander)
{
    switch (type) {
    case 0: DepositionnerCours(depuisSelection, demander); break;
    case 1: VerrouillerCoursMemePlace(depuisSelection, demander); break;
    case 2: VerrouillerCoursToujoursPlace(depuisSelection, demander); break;
    case 3: DeverrouillerCoursToujoursPlace(depuisSelection, demander, true, true); break;
    case 4: ModifierInterClasseCours(true, depuisSelection); break;
    case 5: ModifierInterClasseCours(false, depuisSelection); break;
    case 6: DeverrouillerCoursMemePlace(depuisSelection, demander, true, true); break;
    case 7: ModifierVariabiliteCours(false, depuisSelection); break;
    case 8: ModifierVariabiliteCours(true, depuisSelection); break;
    // Types 9 and 10 unlock, then unplace. The second step runs only if the first went through,
    // and the first skips the refresh of the class grids because the second brings its own.
    case 9:
        if (DeverrouillerCoursToujoursPlace(depuisSelection, demander, false, true))
            DepositionnerCours(depuisSelection, demander);
        break;
    case 10:
        if (DeverrouillerCoursMemePlace(depuisSelection, demander, false, true))
            DepositionnerCours(depuisSelection, demander);
        break;
    default: break;
    }
}

// ---- Deletion ---------------------------------------------------------------------------------------------

void RetirerCoursVerrouilles(std::vector<uint32_t>& cours, bool memePlace, bool toujoursPlace)
{
    // Each flag names a lock to drop; with both false the list is unchanged. The order of the
    // remaining courses is kept.
    std::erase_if(cours, [&](uint32_t c) {
        const uint8_t e = EtatDe(c);
        return (memePlace && e == EtatCours::Impose) || (toujoursPlace && e == EtatCours::ToujoursPose);
    });
}

void RetirerCoursVerrouillesDuContexte(ContexteCours& contexte)
{
    if (contexte.Cours.Nombre == 0)
        return;
    const uint32_t courant = CoursCourant();
    // The loop works on a copy because each removal shortens the context's list under it.
    const std::vector<uint32_t> copie(contexte.Cours.Elements, contexte.Cours.Elements + contexte.Cours.Nombre);
    for (uint32_t c : copie) {
        const uint8_t e = EtatDe(c);
        if (e != EtatCours::Impose && e != EtatCours::ToujoursPose)
            continue;
        RetirerCoursDuContexte(c, false, contexte, SemainesCourantes());
        if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours)
            masque();
    }
    // Prepared once after the loop; the course that was current on entry is then loaded again.
    PreparerContexteCoursCourant(contexte);
    if (courant != 0)
        ChercherCours(courant);
}

uint32_t FiltrerCoursNonSupprimables(std::vector<uint32_t>& cours, std::string& texte)
{
    TCours* h = TableCoursCourante();
    if (!h)
        return 0;
    uint32_t horsDomaine = 0;
    // Courses without a week in the active period are dropped first, so that the second filter
    // does not count them again and the sum returned at the end holds each course once.
    std::erase_if(cours, [&](uint32_t c) {
        TCours k{};
        const bool hors = LireCours(c, k) && (k.DomainePotentiel & SemainesPeriodeActiveCours()).EstVide();
        horsDomaine += hors ? 1 : 0;
        return hors;
    });
    const uint32_t autres = FiltrerCoursNonTraitables(cours, texte);
    if (horsDomaine > 0) {
        // The heading is added only if the second filter counted nothing; otherwise this line
        // continues the report that the filter has written.
        if (autres == 0)
            texte += FinLigne + FinLigne + Cle("WinAffCoursCoursNonTraites");
        texte += FinLigne + " ( " + std::to_string(horsDomaine) + " " + Cle("WinAffCoursCoursHorsDuDomaine") + " )";
    }
    return horsDomaine + autres;
}

void RetirerRessourcesCoursSurSemaines(const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return;
    // During a merge the course keeps its place here, since unplacing it would also clear what the
    // kept piece took over from it.
    if (!FusionCoursEnCours()) {
        // The suspension lasts until the end of this block, so the timetable recalculation is held
        // back only while the course is unplaced.
        TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), h->EstExtrait != 0, h->Periode, semaines);
    }
    ChercherCours(cours);
    {
        // The length stays at 0 until this block ends, which is why the reload and the marking of
        // resources come after it.
        DureeSuspendue duree(cours);
        std::vector<uint32_t> salles;
        MarquerRessourcesDuCoursCourantAMettreAJour();
        void* relations = cadre::Handle(TableRelationCoursRessource);
        const S annee = SemainesDeLAnneeScolaire();
        for (uint32_t relation : RelationsDuCours(cours)) {
            if (!relations || !XiLireArticle(relations, relation))
                continue;
            S s;
            DomaineRelationDeRelation(relation, s);
            // A relation with no week in common with those removed is left untouched.
            if ((s & semaines).EstVide())
                continue;
            // The rooms are noted before their relation goes: afterwards there would be no link
            // left to find them by.
            if (GenreRessourceDeRelation(relation) == GenreRessource::Salle)
                salles.push_back(RessourceDeRelation(relation));
            // A relation valid in all weeks is first cut down to the school year. Without that,
            // removing the whole year would still leave the weeks outside it, and the relation
            // would be shortened instead of deleted.
            if (s == S::Toutes())
                s = annee;
            const S reste = s - semaines;
            // Read again because the helpers called above may have moved the relation table, and
            // the deletion or the change applies to its current record.
            XiLireArticle(relations, relation);
            if (reste.EstVide())
                SupprimerRelationCoursRessourceCourante(true, true);
            else
                ModifierSemainesRelationCourante(reste);
        }
        // Told once the loop is over, so that the room occurrences are worked out on the final
        // relations.
        if (const auto& occurrences = CrochetsDesSalles().MettreAJourOccurrences)
            for (uint32_t salle : salles)
                occurrences(salle, S::Toutes());
        InvaliderDureesCours();
    }
    ChercherCours(cours);
    MarquerRessourcesDuCoursCourantAMettreAJour();
}

bool SupprimerCoursEtDependances()
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    // Held until the function returns, sons included, so that the timetable is not recalculated on
    // a family half deleted.
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    RetirerCoursDuContexte(cours, false, ContexteCoursCourant(), SemainesCourantes());
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        grilles(cours);
    if (!ChercherCours(cours))
        return false;
    // A piece absorbed by a merge goes as it is: unplacing it would clear what the kept piece took from it.
    if (!FusionCoursEnCours())
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), true, h->Periode, h->DomainePotentiel);
    // The sons go first, each through this same function, while the father can still list them.
    // The list is complete before the loop, so deleting records does not disturb it.
    if (ChercherCours(cours) && TableCoursCourante()->Parente == ParenteCours::Pere)
        for (uint32_t fils : ListerCoursFils(cours))
            if (ChercherCours(fils))
                SupprimerCoursEtDependances();
    // The recursion leaves another course current, so the father is loaded again before its own
    // relations are removed.
    if (!ChercherCours(cours))
        return false;
    // Done over all the weeks the course may occupy, and before the record is deleted, so that no
    // relation remains for a course that is gone.
    RetirerRessourcesCoursSurSemaines(TableCoursCourante()->DomainePotentiel);
    if (!ChercherCours(cours))
        return false;
    const bool supprime = SupprimerCoursCourant();
    MarquerToutesLesRessourcesAMettreAJour();
    if (const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe)
        actualiser(false);
    return supprime;
}

bool SupprimerCoursSelectionne()
{
    TCours* h = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    // Locked courses are refused here as well, although the command has already taken them out of
    // the selection.
    if (!h || cours == 0 || h->Etat == EtatCours::Impose || h->Etat == EtatCours::ToujoursPose)
        return false;
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        grilles(cours);
    ChercherCours(cours);
    const uint32_t identifiant = h->IdentifiantCours;
    // The parts are listed before and after the separation to find the ones it created: with 12
    // before, and 12 and 40 after, the new part is 40.
    const std::vector<uint32_t> avant = PartiesDuCours(identifiant);
    SeparerSurSesSemaines();
    ChercherCours(cours);
    std::vector<uint32_t> nouvelles;
    for (uint32_t p : PartiesDuCours(identifiant))
        if (std::find(avant.begin(), avant.end(), p) == avant.end())
            nouvelles.push_back(p);
    if (TableCoursCourante()->Parente == ParenteCours::Fils) {
        EvaluerSeanceCourante();
        ChercherCours(cours);
        // A son is deleted only if the evaluation of its session finds a teacher present in
        // several sessions; otherwise the routine stops before any deletion.
        if (!EtatSeanceCourante().ProfesseurDansPlusieursSeances)
            return false;
    }
    if (!SupprimerCoursEtDependances())
        return false;
    // When the separation made exactly one new part, that part becomes the current course and the
    // routine returns true. With none or several, it returns false even though the deletion took
    // place.
    if (nouvelles.size() == 1 && ChercherCours(nouvelles[0]))
        return true;
    return false;
}

void SupprimerSelectionCours()
{
    if (!TableCoursCourante())
        return;
    ContexteCours& principal = ContexteCoursCourant();
    const std::vector<uint32_t> sauvee = CoursSelectionnes();
    const uint32_t n = uint32_t(sauvee.size());
    std::vector<uint32_t> liste = sauvee;
    std::string rapport;
    FiltrerCoursNonSupprimables(liste, rapport);
    // The courses refused by the filter leave the context's list as well, because the run takes
    // its courses from there.
    for (uint32_t x : sauvee)
        if (std::find(liste.begin(), liste.end(), x) == liste.end())
            RetirerDeListeTriee(x, principal.Cours);
    // Counted before the locked courses are removed, since the messages need their number.
    const uint32_t k = NombreCoursVerrouilles(liste);
    RetirerCoursVerrouillesDuContexte(principal);
    // The context and the local list must lose the same courses: the run uses the first, and the
    // counts and questions use the second.
    RetirerCoursVerrouilles(liste, true, true);
    const uint32_t v = uint32_t(liste.size());
    const uint32_t f = NombreCoursFixes(liste);
    if (v == 0) {
        if (n > 0)
            Refuser(Cle(k == n    ? "WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes"
                        : k > 0 ? "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes"
                                : "WinAffCoursCoursCloturesNePeuventPasEtreSupprimes") +
                    ".");
        // The filters have already emptied the context's selection, so it is given back even
        // though nothing was asked.
        Restaurer(sauvee);
        return;
    }
    std::string texte, titre;
    if (v < n) {
        // With 5 courses, 3 left and 2 locked, 5 - 3 is 2, so locks explain every refusal and the
        // text ends with ( 2 / 5 ). With a closed course among the refused ones, the two numbers
        // differ and the mixed wording is used.
        if (k == n - v)
            texte = Cle("WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes") + " ( " + std::to_string(k) + " / " +
                    std::to_string(n) + " ).";
        else
            texte = Cle(k > 0 ? "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes"
                              : "WinAffCoursCoursCloturesNePeuventPasEtreSupprimes") +
                    " ( " + std::to_string(n - v) + " / " + std::to_string(n) + " ).";
    }
    auto ajouter = [&](const std::string& suite) { texte += (texte.empty() ? std::string() : FinLigne) + suite; };
    const std::string avertissement =
        f > 0 ? FinLigne + Cle(n > 1 ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe") : "";
    // Four cases: all inside the active period, some reaching outside it, closed weeks met with
    // the whole year active, and the plain case. Each asks about the others when some courses were
    // refused.
    if (!AnneeCompleteActive() && TousCoursDansPeriodeActive(liste)) {
        if (v < n)
            ajouter(Cle("WinAffCoursConfirmezLaSuppressionDesAutres"));
        else
            texte = Cle("WinAffCoursConfirmezLaSuppression");
    } else if (!AnneeCompleteActive()) {
        titre = TitrePeriodeActive() + avertissement;
        if (v < n)
            ajouter(Cle("WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive"));
        else
            texte = Cle(n == 1 ? "WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors"
                               : "WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors") +
                    FinLigne + Cle("WinAffCoursConfirmezLaSuppression");
    } else if (ExisteCoursSurSemainesCloturees(liste)) {
        titre = Cle(PlusieursPeriodesCloturees(liste) ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") +
                " " + LibellesPeriodesCloturees(liste) + avertissement;
        if (v < n)
            ajouter(Cle("WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees"));
        else
            texte = Cle(n < 2 ? "WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees"
                              : "WinAffCoursLesCoursSontSupprimesUniquementSurPeriodesNonCloturees") +
                    FinLigne + Cle("WinAffCoursConfirmezLaSuppression");
    } else if (v == n)
        texte = Cle("WinAffCoursConfirmezLaSuppression");
    else
        ajouter(Cle("WinAffCoursConfirmezLaSuppressionDesAutres"));
    // A deletion is always confirmed, whatever the preference for confirmations.
    if (AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) !=
        ResultatMessage::Oui) {
        Restaurer(sauvee);
        return;
    }
    ReinitialiserGrillesEtats();
    const auto& operations = CrochetsDesOperationsCours();
    // The course list is suspended for the run and resumed by the destructor, so it comes back
    // even if the run throws. Each hook is optional and is tested before its call.
    struct ListeSuspendue {
        const CrochetsOperationsCours& o;
        explicit ListeSuspendue(const CrochetsOperationsCours& operations) : o(operations)
        {
            if (o.SuspendreListeCours)
                o.SuspendreListeCours();
        }
        ~ListeSuspendue()
        {
            if (o.ReprendreListeCours)
                o.ReprendreListeCours();
        }
    } suspension(operations);
    TOptionsTraitementCours options;
    // The selection was filtered above, before the question, so the run must not filter and report
    // a second time.
    options.SansFiltre = true;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = true;
    // Only the modifiable weeks are given: the routine separates each course on them, and the part
    // outside stays.
    TraiterCoursSelection(SupprimerCoursSelectionne, nullptr, options, SemainesModifiables());
    // Still within the suspension: the list is resumed only when the function ends, after the
    // context has been rebuilt.
    PreparerContexteCoursCourant(principal);
    MarquerToutesLesRessourcesAMettreAJour();
}

void InscrireEtatsSuppressionCours()
{
    VOK_UNITE_INSCRITE();
    // Until this has run, the modules that own these hooks cannot reach the routines. The course
    // operations and the compaction share one deletion, which spares the placement while a merge
    // is under way.
    CrochetsDesOperationsCours().SupprimerSeanceCourante = SupprimerCoursEtDependances;
    CrochetsDuCompactageCours().SupprimerSeanceCourante = SupprimerCoursEtDependances;
    CrochetsDeLaGestionEleves().DepositionnerCoursCourant = DepositionnerCoursCourant;
}
