/*
 * Handles the timetable week by week: cancels courses in given weeks, creates, moves, merges and
 * removes the substitutes that replace them, and applies or undoes absences. A substitute is
 * usually tried as a temporary course, checked by VerifierEtFairePlace, then inserted for real
 * with its relations and its link to the normal course. Methods pass courses through the table's
 * current record, so guards put it back around nearly every step. Cancellations made to free a
 * place are reconsidered by RecalculerAnnulationsFairePlace, whose weeks pile up in FEnAttente
 * while a TSuspension is held. InscrireEmploiDuTempsParSemaine connects all this to the hooks of
 * the other units.
 */
#include "absences/EmploiDuTempsParSemaine.h"

#include "absences/CoursTemporaires.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Traces.h"
#include "framework/files/Disque.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Quinzaines.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/WinMatiere.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/solver/PlacementAutomatique.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace emploi_du_temps_semaine {
namespace {

using S = TypeDomaineHebdomadaire;

S SemaineSeule(int32_t w) { return S::DeA(w, w); }

TCours* CoursEdt() { return TableCoursCourante(); }
TRelationCoursRessource* RelationEdt() { return RelationCoursRessourceCourante(); }

// Returns a copy, so callers can keep using the values while other calls move the table. The
// number 0 and an unreadable record both give an empty result, which the callers test.
std::optional<TCours> LireCoursEdt(uint32_t cours)
{
    TCours* c = CoursEdt();
    if (!c || cours == 0)
        return std::nullopt;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return std::nullopt;
    return *c;
}

// The course's place in the week grid (a son's counted from its father).
uint32_t PlaceCoursEdt(uint32_t cours)
{
    TCours* c = CoursEdt();
    if (!c)
        return NONPLACE();
    XiPositionGuard garde(c);
    // Callers take a place at or beyond NombrePlacesParSemaine to mean that the course is not
    // placed.
    return XiLireArticle(c, cours) ? PlaceCoursCourant() : NONPLACE();
}

// Relies on the substitute kinds being numbered without a gap from Remplacement to Permanence.
bool EstSubstitut(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

// The status of a new substitute. An asked permanence wins; a teaching course, or no model, gives
// a replacement; a model that is itself a substitute hands on its own status, so a part cut out of
// a permanence remains one.
uint8_t StatutDeSubstitut(std::optional<TCours> modele, bool permanence)
{
    if (permanence)
        return StatutCours::Permanence;
    if (!modele || modele->StatutCours == StatutCours::Enseignement)
        return StatutCours::Remplacement;
    return modele->StatutCours;
}

// A course changed in the base (a temporary one directly, since it is never written).
bool EcrireCoursEdt(uint32_t cours, const std::function<void(TCours&)>& changer)
{
    TCours* c = CoursEdt();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    if (EstCoursTemporaire()) {
        changer(*c);
        return XiModifier(c);
    }
    return cadre::ModifierCourant(
        TableCours, 0x60, [&](void* a) { changer(*static_cast<TCours*>(a)); }, true);
}

// Every resource relation of the course given the weeks.
void FixerSemainesRelations(uint32_t cours, const S& semaines)
{
    TRelationCoursRessource* r = RelationEdt();
    if (!r)
        return;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuCours(cours)) {
        // Relations that already have these weeks are not written again.
        if (!XiLireArticle(r, n) || r->DomaineRelation == semaines)
            continue;
        if (EstRelationTemporaire()) {
            r->DomaineRelation = semaines;
            XiModifier(r);
        } else {
            ModifierSemainesRelationCourante(semaines);
        }
    }
}

// The weeks of the course and of its resources; the substitution link's too when asked.
void FixerSemainesSubstitut(uint32_t cours, const S& semaines, bool lien)
{
    // A substitute keeps its placed weeks and its potential weeks equal, so both are set together.
    EcrireCoursEdt(cours, [&](TCours& c) {
        c.DomaineCours = semaines;
        c.DomainePotentiel = semaines;
    });
    FixerSemainesRelations(cours, semaines);
    if (!lien)
        return;
    TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
    if (!l)
        return;
    XiPositionGuard garde(l);
    // The link is written just when its weeks differ, and nothing happens for a course without
    // one.
    if (ChercherRelationDuSubstitut(cours) && !(l->Domaine == semaines))
        ModifierDomaineRelationCoursSubstitut(semaines);
}

// A resource of a relation: genre, record, and for a teacher the subject of the relation.
struct RessourceRelation {
    uint8_t Genre;
    uint32_t Ressource;
    // Filled for teachers and 0 for the other genres, see RessourcesDeCoursEdt.
    uint32_t Matiere;
    // Member by member order: genre, then resource, then subject. The sorted lists below and the
    // comparisons between two courses' resources depend on it.
    auto operator<=>(const RessourceRelation&) const = default;
};

// The course's resources, sorted and without duplicates, so two courses can be compared with a
// plain equality. Without weeks every readable relation counts; with weeks, those that meet them.
std::vector<RessourceRelation> RessourcesDeCoursEdt(uint32_t cours, const std::optional<S>& semaines)
{
    std::vector<RessourceRelation> liste;
    TRelationCoursRessource* r = RelationEdt();
    if (!r)
        return liste;
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDuCours(cours)) {
        if (!XiLireArticle(r, n) || (semaines && (r->DomaineRelation & *semaines).EstVide()))
            continue;
        // Setting the subject to 0 outside teachers lets two relations to the same room merge into
        // one entry even if their subjects differ.
        liste.push_back({r->GenreRessource, r->Ressource,
                         r->GenreRessource == GenreRessource::Professeur ? r->Matiere : 0u});
    }
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    return liste;
}

// Picks one genre out of a list made by RessourcesDeCoursEdt. The sorting puts a teacher's entries
// side by side, so teacher 7 with subjects 3 and 5 comes out once. The result is sorted too, as
// InclusEdt and the set differences require.
std::vector<uint32_t> RessourcesDeGenreEdt(const std::vector<RessourceRelation>& l, uint8_t genre)
{
    std::vector<uint32_t> v;
    for (const RessourceRelation& x : l)
        if (x.Genre == genre && (v.empty() || v.back() != x.Ressource))
            v.push_back(x.Ressource);
    return v;
}

// True when each element of a is in b. Both must be sorted; an empty a is included in anything.
bool InclusEdt(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

// The model's relations meeting its weeks copied to the course over `semaines`, but those left out.
void CopierRelations(uint32_t modele, const S& semainesDuModele, uint32_t cible, const S& semaines, bool temporaire,
                     bool sansProfesseurs, const std::vector<std::pair<uint8_t, uint32_t>>& exclues)
{
    TRelationCoursRessource* r = RelationEdt();
    if (!r || modele == 0)
        return;
    XiPositionGuard garde(r);
    const uint32_t alternance = AlternanceDIdent(IdentAlternanceParDefaut());
    for (uint32_t n : RelationsDuCours(modele)) {
        // The model's weeks choose the relations and `semaines` is what the copies receive. With
        // model weeks 12 and target weeks 14, a relation active in week 12 is copied over week 14,
        // and one active in week 20 alone is not copied.
        if (!XiLireArticle(r, n) || (r->DomaineRelation & semainesDuModele).EstVide())
            continue;
        if (sansProfesseurs && r->GenreRessource == GenreRessource::Professeur)
            continue;
        // A resource is left out by genre and number together, since numbers of two genres can
        // coincide.
        if (std::find(exclues.begin(), exclues.end(), std::make_pair(r->GenreRessource, r->Ressource)) !=
            exclues.end())
            continue;
        // The work record read from the model is altered and added as a new record, so the fields
        // not set here, such as the subject, follow.
        r->Cours = cible;
        r->DomaineRelation = semaines;
        r->Alternance = alternance;
        r->Position = 0;
        temporaire ? AjouterRelationTemporaire() : AjouterRelationCoursRessourceCourante();
    }
}

// The record of a substitute of the model as created.
TCours RecordSubstitut(const std::optional<TCours>& modele, bool permanence, uint32_t duree, uint32_t place,
                       const S& semaines)
{
    TCours c{};
    if (modele)
        c = *modele;
    else
        InitialiserCours(c);
    // Computed from the model and not from the copy, whose own status is about to be replaced.
    c.StatutCours = StatutDeSubstitut(modele, permanence);
    c.Duree = duree;
    c.Place = place;
    c.DomaineCours = semaines;
    c.DomainePotentiel = semaines;
    c.Periode = PeriodeCours::SemaineAB;
    c.ChoixSemaine = 3;
    c.Etat = EtatCours::Pose;
    c.Alternance = AlternanceDIdent(IdentAlternanceParDefaut());
    // Whatever its model was, a substitute stands alone: no father, no sons, weeks AB, and the
    // same placed and potential weeks.
    c.Parente = ParenteCours::Simple;
    c.CoursFilsVolatiles = 0;
    c.ModeRepartition = 0;
    c.Position = 0;
    return c;
}

// The record inserted as a new real course, its own father; 0 when the engine refused.
uint32_t InsererCours(const TCours& record)
{
    TCours* c = CoursEdt();
    if (!c)
        return 0;
    *c = record;
    if (!AjouterCoursCourant())
        return 0;
    const uint32_t n = XiNumeroCourant(c);
    // A course is its own father, and its number is known once the engine has added it, so the
    // field is set by a second write.
    EcrireCoursEdt(n, [&](TCours& x) { x.CoursPere = n; });
    return n;
}

// The temporary course and its relations deleted at the end of a scope.
struct TemporaireLocal {
    // 0 means nothing to delete, which is what CreerCoursTemporaire returns on failure. One holder
    // per number: a copied holder would try to delete the same record a second time.
    uint32_t Cours = 0;
    ~TemporaireLocal()
    {
        if (Cours != 0)
            SupprimerRelationsEtCoursTemporaire(Cours);
    }
};

// The course table's current record put back at the end of a scope.
struct CoursCourantGarde {
    // Locals end in reverse order: declared before a TemporaireLocal, this guard acts after the
    // temporary course is deleted, so the deletion cannot leave the table elsewhere.
    uint32_t numero;
    CoursCourantGarde() : numero(CoursEdt() ? XiNumeroCourant(CoursEdt()) : 0) {}
    ~CoursCourantGarde()
    {
        if (CoursEdt() && numero != 0)
            XiLireArticle(CoursEdt(), numero);
    }
};

void TracerEdt(const std::string& ligne) { TracerDansLeFichierDuProgramme("Emploi du temps par semaine : " + ligne); }

} // namespace
} // namespace emploi_du_temps_semaine

using namespace emploi_du_temps_semaine;

// ---- Errors ----------------------------------------------------------------------------------------------

EErreurPoseSubstitutFairePlace::EErreurPoseSubstitutFairePlace(uint16_t drapeaux, const TOccupationCours& occupation,
                                                               std::vector<uint32_t> coursGenants)
    : EErreurPoseSubstitut(Texte(drapeaux)), Drapeaux(drapeaux), Occupation(occupation),
      CoursGenants(std::move(coursGenants))
{
    // Sorted so the list does not depend on the order in which the conflicts were found.
    std::sort(CoursGenants.begin(), CoursGenants.end());
}

std::string EErreurPoseSubstitutFairePlace::Texte(uint16_t drapeaux)
{
    std::string texte;
    // The sentence on hindering courses is left out when Absent is the sole flag. Ferie alone
    // gives that sentence followed by the holiday's.
    if (drapeaux != DrapeauPoseSubstitut::Absent)
        texte += "Certains cours gênants ne sont pas dépositionnables\r\n";
    if (drapeaux & DrapeauPoseSubstitut::Absent)
        texte += "Certains profs sont absents";
    if (drapeaux & DrapeauPoseSubstitut::Ferie)
        texte += "Présence de jour férié";
    return texte;
}

EErreurPoseSubstitutSansRessource::EErreurPoseSubstitutSansRessource()
    : EErreurPoseSubstitut("Substitut non créé car sans ressource")
{
}

// ---- The object and its observers --------------------------------------------------------------------------

TEmploiDuTempsParSemaine& EmploiDuTempsParSemaine()
{
    static TEmploiDuTempsParSemaine objet;
    return objet;
}

bool TEmploiDuTempsParSemaine::AjouterObservateur(IObservateurEmploiDuTemps* observateur)
{
    // Refusing null and duplicates means each observer is told once per event. The list holds bare
    // pointers and owns nothing, so an observer has to be withdrawn before it is destroyed.
    if (!observateur || std::find(FObservateurs.begin(), FObservateurs.end(), observateur) != FObservateurs.end())
        return false;
    FObservateurs.push_back(observateur);
    return true;
}

bool TEmploiDuTempsParSemaine::RetirerObservateur(IObservateurEmploiDuTemps* observateur)
{
    const auto it = std::find(FObservateurs.begin(), FObservateurs.end(), observateur);
    if (it == FObservateurs.end())
        return false;
    FObservateurs.erase(it);
    return true;
}

namespace emploi_du_temps_semaine {
namespace {
// An observer may leave the list while it is told: a copy is walked, each still registered told.
template <class F>
void PourChaqueObservateur(const std::vector<IObservateurEmploiDuTemps*>& liste, F f)
{
    // An observer added during the walk is not in the copy and is first told at the next event.
    const std::vector<IObservateurEmploiDuTemps*> copie = liste;
    for (IObservateurEmploiDuTemps* o : copie) {
        if (std::find(liste.begin(), liste.end(), o) == liste.end())
            continue;
        try {
            f(*o);
        } catch (...) {
            // One view failing does not keep the others from being told.
        }
    }
}
} // namespace
} // namespace emploi_du_temps_semaine

void TEmploiDuTempsParSemaine::ChangementApplication()
{
    // The hook may be unset, and then there is nothing to signal.
    if (const auto& changement = CrochetsDuPlacement().ChangementBase)
        changement();
}

void TEmploiDuTempsParSemaine::NotifierCoursPose(uint32_t cours, const S& semaines)
{
    // Here the application hears of the change before the observers do. NotifierCoursModifie and
    // NotifierToutActualiser do it the other way round, and NotifierCoursRemplace does not signal
    // it at all.
    ChangementApplication();
    PourChaqueObservateur(FObservateurs, [&](IObservateurEmploiDuTemps& o) { o.CoursPose(cours, semaines); });
}

void TEmploiDuTempsParSemaine::NotifierCoursModifie(uint32_t cours, const S& semaines)
{
    PourChaqueObservateur(FObservateurs, [&](IObservateurEmploiDuTemps& o) { o.CoursModifie(cours, semaines); });
    ChangementApplication();
}

void TEmploiDuTempsParSemaine::NotifierCoursRemplace(uint32_t cours, uint32_t remplacant)
{
    PourChaqueObservateur(FObservateurs, [&](IObservateurEmploiDuTemps& o) { o.CoursRemplace(cours, remplacant); });
}

void TEmploiDuTempsParSemaine::NotifierToutActualiser()
{
    PourChaqueObservateur(FObservateurs, [&](IObservateurEmploiDuTemps& o) { o.ToutActualiser(); });
    ChangementApplication();
}

// A counter, not a flag, so suspensions can nest. Each call needs its ReprendreRecalcul, which the
// TSuspension locals in the methods below are there to pair.
void TEmploiDuTempsParSemaine::SuspendreRecalcul() { ++FSuspension; }

// Just the outermost resumption runs the pending weeks. If week 3 is asked for under an inner
// suspension and week 5 under the outer one, the inner end does nothing and the outer end makes a
// single recalculation over weeks 3 and 5.
void TEmploiDuTempsParSemaine::ReprendreRecalcul()
{
    if (FSuspension > 0)
        --FSuspension;
    if (FSuspension != 0 || FEnAttente.EstVide())
        return;
    // Emptied before the recalculation starts, so a suspension opened and closed during it does
    // not run the same weeks again.
    const S attente = std::exchange(FEnAttente, S{});
    RecalculerAnnulationsFairePlace(attente);
}

void TEmploiDuTempsParSemaine::Dupliquer()
{
    // The copy of the pending weeks is not valid until CopieFaite confirms that the tables were
    // duplicated; until then Restaurer ignores it.
    FCopieEnAttente = FEnAttente;
    FCopie = false;
}

void TEmploiDuTempsParSemaine::CopieFaite() { FCopie = true; }

void TEmploiDuTempsParSemaine::Liberer()
{
    FCopie = false;
    FCopieEnAttente = {};
}

void TEmploiDuTempsParSemaine::Restaurer(bool garder)
{
    if (!FCopie)
        return;
    // With `garder`, the copy survives and can be restored again later.
    FEnAttente = FCopieEnAttente;
    if (!garder)
        Liberer();
}

// ---- Weekly state --------------------------------------------------------------------------------------

bool TEmploiDuTempsParSemaine::CoursAnnuleOuRemplaceDansSemaines(uint32_t cours, const S& semaines) const
{
    // Returns before looking up cancellations and substitutes when no week is asked for.
    if (semaines.EstVide())
        return false;
    return !(DomaineAnnulationCours(cours) & semaines).EstVide() ||
           !(DomaineDesSubstitutsDuCours(cours) & semaines).EstVide();
}

TypeDomaineHebdomadaire TEmploiDuTempsParSemaine::SemainesAnnuleesOuRemplacees(uint32_t cours) const
{
    return DomaineAnnulationCours(cours) | DomaineDesSubstitutsDuCours(cours);
}

// Describes a substitute against its normal course as a set of bits, which GenreDeSubstitution
// turns into a kind and SubstitutionsDuProfesseur tests. If either course cannot be read, the
// result is 0x80 alone.
uint16_t TEmploiDuTempsParSemaine::ComparerSubstitutAuCours(uint32_t substitut, const S& semaines) const
{
    const uint32_t normal = CoursNormalDuSubstitut(substitut);
    const auto s = LireCoursEdt(substitut), n = LireCoursEdt(normal);
    if (!s || !n)
        return 0x80;
    uint16_t d = 0;
    const uint32_t ps = PlaceCoursEdt(substitut), pn = PlaceCoursEdt(normal);
    if (s->Duree == n->Duree)
        d |= 0x04;
    // Same place and length set both low bits; lying inside the normal course's span sets 0x02
    // alone. For a normal course at 20 lasting 4, a substitute at 21 lasting 2 ends at 23, within
    // 24, and gets 0x02. The sums are made in 64 bits because a very large place plus a length
    // would wrap in 32.
    if (ps == pn && s->Duree == n->Duree)
        d |= 0x03;
    else if (ps >= pn && uint64_t(ps) + s->Duree <= uint64_t(pn) + n->Duree)
        d |= 0x02;
    // Set when the substitute has no week outside those of the normal course.
    if ((s->DomaineCours - n->DomaineCours).EstVide())
        d |= 0x08;
    if (s->Matiere == n->Matiere)
        d |= 0x200;
    // The two sides are read over different weeks: the substitute's resources over those asked
    // for, the normal course's over those of the link between them.
    const auto rs = RessourcesDeCoursEdt(substitut, semaines), rn = RessourcesDeCoursEdt(normal, DomaineDuSubstitut(substitut));
    const bool classes = RessourcesDeGenreEdt(rs, GenreRessource::Classe) == RessourcesDeGenreEdt(rn, GenreRessource::Classe) &&
                         RessourcesDeGenreEdt(rs, GenreRessource::Partie) == RessourcesDeGenreEdt(rn, GenreRessource::Partie);
    const auto ps_ = RessourcesDeGenreEdt(rs, GenreRessource::Professeur), pn_ = RessourcesDeGenreEdt(rn, GenreRessource::Professeur);
    if (classes) {
        // 0x20 says that classes and parts agree; 0x10 needs teachers and rooms to agree as well,
        // so it does not occur without 0x20.
        d |= 0x20;
        if (ps_ == pn_ && RessourcesDeGenreEdt(rs, GenreRessource::Salle) == RessourcesDeGenreEdt(rn, GenreRessource::Salle))
            d |= 0x10;
    }
    // Set when the substitute has teachers and all of them already teach the normal course.
    if (!ps_.empty() && ((d & 0x10) || InclusEdt(ps_, pn_)))
        d |= 0x100;
    // Looks for exactly one teacher exchanged. Teachers 4 and 9 against 4 and 11 leave 9 on one
    // side and 11 on the other, hence 0x40; two teachers exchanged would leave two on each side
    // and set nothing.
    if (!(d & 0x10) && ps_.size() == pn_.size()) {
        std::vector<uint32_t> a, b;
        std::set_difference(ps_.begin(), ps_.end(), pn_.begin(), pn_.end(), std::back_inserter(a));
        std::set_difference(pn_.begin(), pn_.end(), ps_.begin(), ps_.end(), std::back_inserter(b));
        if (a.size() == 1 && b.size() == 1)
            d |= 0x40;
    }
    return d;
}

// Turns the bits of ComparerSubstitutAuCours into a number from 0 to 7. The order of the tests
// matters, since a substitute can satisfy several masks and the first one met decides.
uint8_t TEmploiDuTempsParSemaine::GenreDeSubstitution(uint16_t d)
{
    auto tous = [d](uint16_t m) { return (d & m) == m; };
    if (d & 0x80)
        return 6;
    // Same subject and resources, within the course's weeks and span: 0 when it fills the same
    // place and length, 1 when it is a part of it.
    if (tous(0x200 | 0x10 | 0x08 | 0x02))
        return (d & 0x01) ? 0 : 1;
    // Same subject and resources, but outside the span or the weeks: 2 if the length is kept, 3 if
    // not.
    if (tous(0x200 | 0x10))
        return (d & 0x04) ? 2 : 3;
    // The place and weeks fit, but subject or resources changed: 4 for the whole slot, 5 for a
    // part. An unreadable pair gave 6 above, and whatever fits no mask is 7.
    if (tous(0x08 | 0x02))
        return (d & 0x01) ? 4 : 5;
    return 7;
}

bool TEmploiDuTempsParSemaine::SubstitutHorsCours() const
{
    TCours* c = CoursEdt();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    const uint32_t substitut = XiNumeroCourant(c);
    const auto s = LireCoursEdt(substitut), n = LireCoursEdt(CoursNormalDuSubstitut(substitut));
    if (!s || !n)
        return false;
    const uint32_t ps = PlaceCoursEdt(substitut), pn = PlaceCoursEdt(CoursNormalDuSubstitut(substitut));
    // One week the normal course does not have, a start before it or an end after it is enough.
    // The 64-bit sums avoid a wrap with a very large place.
    return !(s->DomaineCours - n->DomaineCours).EstVide() || ps < pn ||
           uint64_t(ps) + s->Duree > uint64_t(pn) + n->Duree;
}

bool TEmploiDuTempsParSemaine::RelationSubstitutCoherente(uint32_t cours) const
{
    TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
    if (!l)
        return true;
    // A course without a link counts as coherent. With one, the link's weeks and the course's
    // placed weeks must be the same set.
    XiPositionGuard garde(l);
    if (!ChercherRelationDuSubstitut(cours))
        return true;
    const auto c = LireCoursEdt(cours);
    return c && l->Domaine == c->DomaineCours;
}

// Tells whether two substitutes can be taken for one another, their weeks aside. UINT32_MAX for
// the place or the length means b's own; SupprimerSubstitutsPartiels gives both explicitly,
// because its b is a temporary course that has no place.
bool TEmploiDuTempsParSemaine::SubstitutsIdentiques(uint32_t a, uint32_t b, uint32_t place, uint32_t duree) const
{
    const auto ca = LireCoursEdt(a), cb = LireCoursEdt(b);
    if (!ca || !cb)
        return false;
    const uint32_t pb = place == UINT32_MAX ? PlaceCoursEdt(b) : place;
    const uint32_t db = duree == UINT32_MAX ? cb->Duree : duree;
    if (ca->Matiere != cb->Matiere || PlaceCoursEdt(a) != pb || ca->Duree != db || ca->StatutCours != cb->StatutCours ||
        ca->Ponderation != cb->Ponderation || !RelationSubstitutCoherente(a) || !RelationSubstitutCoherente(b))
        return false;
    // A substitute is compared with all its relations. A course that is not one is compared
    // through the relations meeting the other course's weeks.
    const std::optional<S> sa = EstSubstitut(ca->StatutCours) ? std::nullopt : std::optional<S>(cb->DomaineCours);
    const std::optional<S> sb = EstSubstitut(cb->StatutCours) ? std::nullopt : std::optional<S>(ca->DomaineCours);
    return RessourcesDeCoursEdt(a, sa) == RessourcesDeCoursEdt(b, sb);
}

// ---- Absences --------------------------------------------------------------------------------------------

uint32_t TEmploiDuTempsParSemaine::PlaceOccurrence(uint32_t cours) const
{
    // While AppliquerAbsenceAuCours holds a substitute unplaced, the record no longer says where
    // it was, so the remembered place is answered instead.
    return cours != 0 && cours == FCoursSuspendu ? FPlaceSuspendue : PlaceCoursEdt(cours);
}

bool TEmploiDuTempsParSemaine::RessourceAbsente(uint32_t cours, const TOccupationCours& o) const
{
    TRelationCoursRessource* r = RelationEdt();
    // A length of 0 is refused here, as the last place is computed below as Place + Duree - 1.
    if (!r || o.Duree == 0)
        return false;
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    {
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource <= GenreRessource::Salle &&
                !(r->DomaineRelation & o.Semaines).EstVide())
                ressources.emplace_back(r->GenreRessource, r->Ressource);
    }
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    TAbsence* h = AbsenceCourante();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    for (const auto& [genre, ressource] : ressources) {
        const uint8_t trouve = ParcourirAbsencesDeRessource(genre, ressource, [&] {
            const TAbsence* a = AbsenceCourante();
            // Set by RestaurerCoursDeAbsence while an absence is being removed: its record is
            // still in the table but must not count.
            if (XiNumeroCourant(h) == AbsenceIgnoree)
                return uint8_t(0);
            for (int32_t w = 1; w <= 52; ++w) {
                if (!o.Semaines.Contient(w))
                    continue;
                const uint32_t debut = PlaceCalendaire(o.Place, w), fin = PlaceCalendaire(o.Place + o.Duree - 1, w);
                // Both intervals include their ends. An occurrence at place 10 lasting 2 covers 10
                // and 11, so an absence starting at 11 touches it and one starting at 12 does not.
                // Returning 1 ends the walk and comes back as its result.
                if (a->PlaceDebut <= fin && a->PlaceFin >= debut)
                    return uint8_t(1);
            }
            return uint8_t(0);
        });
        if (trouve)
            return true;
    }
    return false;
}

// Takes a course out of its weeks for a cause. A normal course gets a cancellation, and the weeks
// added are returned in `annulees`; a substitute loses the weeks themselves and leaves `annulees`
// empty. With `suivre`, the parts of the course outside the absence are made as substitutes, and
// the result counts those that could not be.
uint32_t TEmploiDuTempsParSemaine::AppliquerAbsenceAuCours(uint32_t cours, const S& semaines, S& annulees, bool suivre,
                                                           int32_t cause)
{
    annulees = {};
    const auto c = LireCoursEdt(cours);
    if (!c || c->Parente == ParenteCours::Pere)
        return 0;
    CoursCourantGarde courant;
    // Held from here to the end. As `rendu` is declared later it ends earlier, so a suspended
    // substitute has its place back before the pending recalculation runs.
    TSuspension tenue(*this);
    S n;
    const bool substitut = EstSubstitut(c->StatutCours);
    // A substitute stays out of the way of its own parts while they are made; put back on every path.
    struct EtatRendu {
        TEmploiDuTempsParSemaine* e = nullptr;
        uint32_t cours = 0;
        uint8_t etat = 0;
        uint32_t place = 0;
        void Rendre()
        {
            if (cours == 0)
                return;
            e->FCoursSuspendu = 0;
            // Clears the number as it takes it, so the destructor does nothing after an explicit
            // call.
            const uint32_t n = std::exchange(cours, 0);
            EcrireCoursEdt(n, [&](TCours& x) {
                x.Etat = etat;
                x.Place = place;
            });
        }
        ~EtatRendu() { Rendre(); }
    } rendu;
    if (!substitut) {
        if (semaines.EstVide())
            return 0;
        // Read before the cancellation is written, because it would otherwise include the new
        // weeks. If weeks 5 and 6 are cancelled now and 6 already had a substitute, `annulees` is
        // 5 and 6 but `n` is 5, and week 6 gets no second set of parts.
        const S avant = SemainesAnnuleesOuRemplacees(cours);
        S ajoutees;
        AnnulerCoursDansSemaines(cours, cause, semaines, ajoutees);
        annulees = ajoutees;
        if (annulees.EstVide())
            return 0;
        NotifierCoursModifie(cours, annulees);
        n = annulees - avant;
    } else {
        // Fields set one by one: a temporary guard would give the state back at once.
        rendu.e = this;
        rendu.cours = cours;
        rendu.etat = c->Etat;
        rendu.place = c->Place;
        FCoursSuspendu = cours;
        // The place in the grid is remembered for PlaceOccurrence, while rendu.place holds the raw
        // field needed to restore the record.
        FPlaceSuspendue = PlaceCoursEdt(cours);
        EcrireCoursEdt(cours, [&](TCours& x) {
            x.Etat = EtatCours::NonPlace;
            x.Place = NONPLACE();
        });
        n = semaines;
    }
    uint32_t manquants = 0;
    // The cause is the absence's record number if it passes this test, and it is converted after
    // it. Other causes, such as FairePlace, lead to no parts.
    if (EstCauseAbsence(cause) && suivre && !n.EstVide()) {
        const uint32_t absence = uint32_t(cause);
        manquants += DecouperCoursAutourAbsence(true, cours, n, absence);
        // Whether there is co-teaching is a property of the normal course, even if a substitute is
        // being cut.
        const uint32_t normal = substitut ? CoursNormalDuSubstitut(cours) : cours;
        const auto cn = LireCoursEdt(normal);
        if (GenreAbsence(absence) == GenreRessource::Professeur && cn &&
            cn->StatutCours == StatutCours::Enseignement && cn->Parente == ParenteCours::Simple &&
            cn->CoEnseignement != 0 &&
            RessourcesDeGenreEdt(RessourcesDeCoursEdt(cours, n), GenreRessource::Professeur).size() > 1)
            manquants += TraiterCoEnseignement(true, cours, n, absence);
    }
    if (substitut) {
        // The place comes back before the weeks are removed: SupprimerSubstitut tells the
        // observers about a course if it finds it placed.
        rendu.Rendre();
        RetirerSemainesSubstitut(cours, semaines, 0);
    }
    return manquants;
}

namespace emploi_du_temps_semaine {
namespace {
// The absence's first and last worked places and weeks; false when it holds none.
bool BornesAbsenceEdt(uint32_t absence, uint32_t& pd, uint32_t& pf, int32_t& wd, int32_t& wf)
{
    if (!ExisteAbsence(absence))
        return false;
    return BornesOuvreesDePlaces(PlaceDebutAbsence(absence), PlaceFinAbsence(absence), pd, pf, wd, wf);
}
} // namespace
} // namespace emploi_du_temps_semaine

// Keeps what lies before and after the absence: with `creer`, one substitute for each part left
// over, otherwise the removal of those same parts. Returns the number of parts that failed; an
// absence without worked places, an unreadable course or an unplaced one gives 0.
uint32_t TEmploiDuTempsParSemaine::DecouperCoursAutourAbsence(bool creer, uint32_t cours, const S& semaines,
                                                              uint32_t absence)
{
    uint32_t pd = 0, pf = 0;
    int32_t wd = 0, wf = 0;
    if (!BornesAbsenceEdt(absence, pd, pf, wd, wf))
        return 0;
    const auto c = LireCoursEdt(cours);
    if (!c)
        return 0;
    const uint32_t s = PlaceOccurrence(cours);
    if (s >= uint32_t(InfosBase().NombrePlacesParSemaine))
        return 0;
    // Last place of a seven-day week, counted from 0: with 10 places a day it is 69.
    const uint32_t derniere = 7 * uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)) - 1;
    std::vector<std::tuple<int32_t, uint32_t, uint32_t>> coupes;
    if (wd == wf)
        coupes.emplace_back(wd, pd, pf);
    else {
        // An absence over several weeks runs to the end of its first week and from the start of
        // its last. The weeks in between are absent throughout and leave no part to keep.
        coupes.emplace_back(wd, pd, derniere);
        coupes.emplace_back(wf, 0, pf);
    }
    uint32_t manquants = 0;
    for (const auto& [w, a, b] : coupes) {
        if (!semaines.Contient(w) || c->Duree == 0)
            continue;
        const uint32_t e = s + c->Duree - 1;
        // Nothing to cut if the absence misses the course, or covers it entirely.
        if (e < a || s > b || (a <= s && b >= e))
            continue;
        std::vector<std::pair<uint32_t, uint32_t>> parties; // place, length
        // A course at 20 lasting 4 covers 20 to 23. With an absence over 21 and 22, the first part
        // is place 20 for 1 and the second is place 23 for 1.
        if (a > s)
            parties.emplace_back(s, a - s);
        if (b < e)
            parties.emplace_back(b + 1, e - b);
        for (const auto& [place, duree] : parties) {
            try {
                if (creer) {
                    // Made without displacing anything: a part that clashes throws and is counted
                    // below.
                    CreerSubstitut(cours, SemaineSeule(w), false, false, false, duree, place, SemaineSeule(w));
                } else {
                    // For a removal, a temporary course with the same resources serves as the
                    // pattern that the existing substitutes are compared with. It goes at the end
                    // of this block.
                    TemporaireLocal t{CreerCoursTemporaire(cours, SemaineSeule(w), duree, SemaineSeule(w))};
                    if (t.Cours != 0)
                        SupprimerSubstitutsPartiels(cours, t.Cours, duree, place, SemaineSeule(w));
                }
            } catch (const std::exception& e) {
                // A failing part is counted and logged, and the remaining parts and weeks are
                // still handled.
                ++manquants;
                TracerEdt("la partie du cours " + std::to_string(IdentCours(cours)) + " en semaine " +
                       std::to_string(w) + " n'a pu être " + (creer ? "créée" : "retirée") + " ("
                           + TexteException(e) + ")");
            }
        }
    }
    return manquants;
}

// Over the stretch the absence covers, makes or removes a substitute held by the remaining
// teachers. It complements DecouperCoursAutourAbsence, which deals with the stretches outside the
// absence, and counts its failures in the same way.
uint32_t TEmploiDuTempsParSemaine::TraiterCoEnseignement(bool creer, uint32_t cours, const S& semaines,
                                                         uint32_t absence)
{
    uint32_t pd = 0, pf = 0;
    int32_t wd = 0, wf = 0;
    if (!BornesAbsenceEdt(absence, pd, pf, wd, wf))
        return 0;
    const auto c = LireCoursEdt(cours);
    if (!c || c->Duree == 0)
        return 0;
    const uint32_t absent = RessourceAbsence(absence);
    const uint32_t derniere = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 1)) - 1;
    std::vector<std::tuple<int32_t, uint32_t, uint32_t>> semainesTraitees;
    if (wd == wf)
        semainesTraitees.emplace_back(wd, pd, pf);
    else {
        semainesTraitees.emplace_back(wd, pd, derniere);
        // Unlike the cutting, the weeks between the first and the last matter here, since the
        // whole course is then held without the absent teacher.
        for (int32_t w = wd + 1; w < wf; ++w)
            semainesTraitees.emplace_back(w, 0, derniere);
        semainesTraitees.emplace_back(wf, 0, pf);
    }
    const uint32_t s = PlaceOccurrence(cours);
    if (s >= uint32_t(InfosBase().NombrePlacesParSemaine))
        return 0;
    uint32_t manquants = 0;
    for (const auto& [w, debut, fin] : semainesTraitees) {
        if (!semaines.Contient(w))
            continue;
        // The common stretch, with `b` excluded. A course at 20 lasting 4 and an absence over 22
        // to 30 give a = 22 and b = 24, so a substitute at 22 lasting 2.
        const uint32_t a = std::max(s, debut), b = std::min(fin + 1, s + c->Duree);
        if (a >= b)
            continue;
        try {
            CoursCourantGarde courant;
            TemporaireLocal t{CreerCoursTemporaire(cours, SemaineSeule(w), b - a, SemaineSeule(w))};
            if (t.Cours == 0)
                continue;
            TRelationCoursRessource* r = RelationEdt();
            // The absent teacher may be tied to the course by several relations, one per subject
            // for instance, so all are gathered and then removed.
            std::vector<uint32_t> aRetirer;
            for (uint32_t n : RelationsDuCours(t.Cours))
                if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Professeur && r->Ressource == absent)
                    aRetirer.push_back(n);
            for (uint32_t n : aRetirer)
                SupprimerRelationTemporaire(n);
            if (creer) {
                // PoserCoursTemporaire works on the current course, and the relation walk above
                // may have moved the table.
                XiLireArticle(CoursEdt(), t.Cours);
                // A separate variable, because the call sets its argument to 0 if that course has
                // disappeared, while `cours` is still needed for the next weeks and the log.
                uint32_t normal = cours;
                PoserCoursTemporaire(normal, SemaineSeule(w), false, a);
            } else {
                SupprimerSubstitutsPartiels(cours, t.Cours, b - a, a, SemaineSeule(w));
            }
        } catch (const std::exception& e) {
            ++manquants;
            TracerEdt("le co-enseignement du cours " + std::to_string(IdentCours(cours)) + " en semaine " +
                   std::to_string(w) + " n'a pu être " + (creer ? "créé" : "retiré") + " ("
                       + TexteException(e) + ")");
        }
    }
    return manquants;
}

void TEmploiDuTempsParSemaine::SupprimerSubstitutsPartiels(uint32_t cours, uint32_t modele, uint32_t duree,
                                                           uint32_t place, const S& semaines)
{
    // Listed over all weeks in advance, as the loop may delete substitutes. Each is read again
    // before it is compared for the same reason.
    std::vector<uint32_t> substituts = ListeSubstitutsDuCours(cours, S::Toutes());
    for (uint32_t s : substituts)
        if (LireCoursEdt(s) && SubstitutsIdentiques(s, modele, place, duree))
            RetirerSemainesSubstitut(s, semaines, 0);
}

// Lifts the cancellation a cause placed on a course. With `repositionner` and an absence as cause,
// it also removes the substitutes made for the absence and checks that the course fits in its
// place again; false means that this last check failed.
bool TEmploiDuTempsParSemaine::RetablirCours(uint32_t cours, const S& semaines, bool repositionner, int32_t cause)
{
    const auto c = LireCoursEdt(cours);
    if (!c || c->Parente == ParenteCours::Pere)
        return true;
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    if (DomaineAnnulation(cours, cause).EstVide())
        return true;
    S r;
    RetablirCoursDansSemaines(cours, cause, semaines, r);
    if (!r.EstVide())
        NotifierCoursModifie(cours, r);
    // Keeps the weeks no other cause still cancels. If 5 and 6 are restored but another absence
    // holds 6, just week 5 is cleared and checked.
    r = r - DomaineAnnulationCours(cours);
    if (!EstCauseAbsence(cause) || !repositionner || r.EstVide())
        return true;
    const uint32_t absence = uint32_t(cause);
    // The parts, the co-teaching substitutes and the replacements go before the place is checked,
    // since they use the course's own resources and would stand in its way.
    DecouperCoursAutourAbsence(false, cours, r, absence);
    const uint32_t normal = EstSubstitut(c->StatutCours) ? CoursNormalDuSubstitut(cours) : cours;
    const auto cn = LireCoursEdt(normal);
    if (cn && cn->StatutCours == StatutCours::Enseignement && cn->Parente == ParenteCours::Simple &&
        cn->CoEnseignement != 0)
        TraiterCoEnseignement(false, cours, r, absence);
    for (uint32_t s : SubstitutsRemplacantsDansCours(cours, r))
        RetirerSemainesSubstitut(s, r, 0);
    const uint32_t place = PlaceCoursEdt(cours);
    if (place >= uint32_t(InfosBase().NombrePlacesParSemaine))
        return true;
    try {
        // The check reads the course from the table's current record.
        XiLireArticle(CoursEdt(), cours);
        // Limited to the weeks the course is placed in. The mode is strict, so a clash counted as
        // an error throws, which becomes a false result here.
        VerifierEtFairePlace(r & c->DomaineCours, place, S{}, 0, false, c->Duree);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Finds the substitutes that stand in for the course within its span and can be withdrawn when it
// comes back. Those fixed as Impose or ToujoursPose are left out.
std::vector<uint32_t> TEmploiDuTempsParSemaine::SubstitutsRemplacantsDansCours(uint32_t cours, const S& semaines) const
{
    std::vector<uint32_t> resultat;
    const auto c = LireCoursEdt(cours);
    if (!c)
        return resultat;
    const auto rc = RessourcesDeCoursEdt(cours, semaines);
    const auto profs = RessourcesDeGenreEdt(rc, GenreRessource::Professeur);
    const auto classes = RessourcesDeGenreEdt(rc, GenreRessource::Classe), parties = RessourcesDeGenreEdt(rc, GenreRessource::Partie);
    const uint32_t place = PlaceCoursEdt(cours);
    std::vector<uint32_t> substituts = ListeSubstitutsDuCours(cours, semaines);
    for (uint32_t s : substituts) {
        const auto cs = LireCoursEdt(s);
        if (!cs || cs->Etat == EtatCours::Impose || cs->Etat == EtatCours::ToujoursPose)
            continue;
        const auto rs = RessourcesDeCoursEdt(s, semaines);
        const auto profsS = RessourcesDeGenreEdt(rs, GenreRessource::Professeur);
        std::vector<uint32_t> nouveaux;
        // A replacement has as many teachers as the course and exactly one who is not the
        // course's: 4 and 11 for a course with 4 and 9. A permanence qualifies if it has no
        // teacher.
        std::set_difference(profsS.begin(), profsS.end(), profs.begin(), profs.end(), std::back_inserter(nouveaux));
        const bool permanenceSansProf = cs->StatutCours == StatutCours::Permanence && profsS.empty();
        const bool remplacement = cs->StatutCours != StatutCours::Permanence && profsS.size() == profs.size() &&
                                  nouveaux.size() == 1;
        if (!permanenceSansProf && !remplacement)
            continue;
        // The substitute must take all the classes and parts of the course; one made for some of
        // them is not a full replacement.
        if (!InclusEdt(classes, RessourcesDeGenreEdt(rs, GenreRessource::Classe)) ||
            !InclusEdt(parties, RessourcesDeGenreEdt(rs, GenreRessource::Partie)))
            continue;
        const uint32_t ps = PlaceCoursEdt(s);
        // Start and end must both lie in the course's span, and the 64-bit sum keeps a very large
        // place from wrapping.
        if (ps >= place && uint64_t(ps) + cs->Duree <= uint64_t(place) + c->Duree)
            resultat.push_back(s);
    }
    return resultat;
}

std::vector<TEmploiDuTempsParSemaine::TRemplacant>
TEmploiDuTempsParSemaine::RemplacantsDuCoursSurSemaines(uint32_t cours, const S& semaines, uint8_t mode) const
{
    std::vector<TRemplacant> resultat;
    const auto c = LireCoursEdt(cours);
    if (!c)
        return resultat;
    // Resources are read over all weeks here; `semaines` serves to choose the substitutes.
    const auto rc = RessourcesDeCoursEdt(cours, std::nullopt);
    const auto profs = RessourcesDeGenreEdt(rc, GenreRessource::Professeur);
    const auto classes = RessourcesDeGenreEdt(rc, GenreRessource::Classe);
    const auto parties = RessourcesDeGenreEdt(rc, GenreRessource::Partie);
    const uint32_t place = PlaceCoursEdt(cours);
    std::vector<uint32_t> substituts = ListeSubstitutsDuCours(cours, semaines);
    std::sort(substituts.begin(), substituts.end());
    substituts.erase(std::unique(substituts.begin(), substituts.end()), substituts.end());
    for (uint32_t s : substituts) {
        const auto cs = LireCoursEdt(s);
        if (!cs)
            continue;
        const auto rs = RessourcesDeCoursEdt(s, std::nullopt);
        if (!InclusEdt(classes, RessourcesDeGenreEdt(rs, GenreRessource::Classe)) ||
            !InclusEdt(parties, RessourcesDeGenreEdt(rs, GenreRessource::Partie)))
            continue;
        const uint32_t ps = PlaceCoursEdt(s);
        // True when the substitute leaves the course's weeks or span, as when the course was moved
        // and not replaced.
        const bool dehors = !(cs->DomaineCours - c->DomaineCours).EstVide() || ps < place ||
                            uint64_t(ps) + cs->Duree > uint64_t(place) + c->Duree;
        for (const RessourceRelation& r : rs) {
            if (r.Genre != GenreRessource::Professeur)
                continue;
            const bool duCours = std::binary_search(profs.begin(), profs.end(), r.Ressource);
            // The course's own teachers do not replace it. Mode 1 counts them all the same if the
            // substitute lies outside the course, where they do give an additional lesson slot.
            if (duCours && !(mode == 1 && dehors))
                continue;
            // A relation without a subject of its own (none, or the placeholder) teaches the course's.
            const bool matierePropre = r.Matiere != 0 && r.Matiere != MatiereSansNom();
            resultat.push_back({r.Ressource, s, matierePropre ? r.Matiere : cs->Matiere});
        }
    }
    // Sorted by teacher, then substitute, so that a teacher present under two subjects in one
    // substitute makes neighbouring entries, of which one stays.
    std::sort(resultat.begin(), resultat.end(),
              [](const TRemplacant& a, const TRemplacant& b) {
                  return std::tie(a.Professeur, a.Substitut) < std::tie(b.Professeur, b.Substitut);
              });
    resultat.erase(std::unique(resultat.begin(), resultat.end(),
                               [](const TRemplacant& a, const TRemplacant& b) {
                                   return a.Professeur == b.Professeur && a.Substitut == b.Substitut;
                               }),
                   resultat.end());
    return resultat;
}

std::vector<uint32_t> TEmploiDuTempsParSemaine::SubstitutionsDuProfesseur(uint32_t professeur, const S& semaines,
                                                                         uint8_t mode) const
{
    std::vector<uint32_t> candidats;
    {
        // The walk makes each course current in turn; candidates are noted by number and examined
        // after the table is back in place.
        CoursCourantGarde courant;
        ParcourirCoursDeRessourceParStatuts(
            GenreRessource::Professeur, professeur,
            uint8_t((1u << StatutCours::Remplacement) | (1u << StatutCours::Annule) | (1u << StatutCours::Permanence)),
            semaines, DrapeauxRelations{}, [&] {
                candidats.push_back(CoursCourant());
                return int32_t(0);
            });
    }
    std::sort(candidats.begin(), candidats.end());
    candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
    std::vector<uint32_t> resultat;
    for (uint32_t s : candidats) {
        const uint32_t normal = CoursNormalDuSubstitut(s);
        // A substitute without a link to a normal course replaces nothing and is passed over.
        if (normal == 0)
            continue;
        // Mode 2 asks for a plain exchange of one teacher, bit 0x40, on top of the mode 0 test.
        // The other modes go straight to RemplacantsDuCoursSurSemaines.
        if (mode == 2) {
            if (ComparerSubstitutAuCours(s, semaines) & 0x40)
                for (const TRemplacant& r : RemplacantsDuCoursSurSemaines(normal, semaines, 0))
                    if (r.Professeur == professeur && r.Substitut == s) {
                        resultat.push_back(s);
                        break;
                    }
            continue;
        }
        for (const TRemplacant& r : RemplacantsDuCoursSurSemaines(normal, semaines, mode))
            if (r.Professeur == professeur && r.Substitut == s) {
                // Recorded once per substitute, which also leaves the result sorted like the
                // candidates.
                resultat.push_back(s);
                break;
            }
    }
    return resultat;
}

// ---- Substitute courses -----------------------------------------------------------------------------------

void TEmploiDuTempsParSemaine::SupprimerSubstitut(uint32_t substitut, uint32_t remplacant)
{
    const auto c = LireCoursEdt(substitut);
    if (!c)
        return;
    const bool place = PlaceCoursEdt(substitut) < uint32_t(InfosBase().NombrePlacesParSemaine);
    // Told before the deletion, while observers can still read the course. The general refresh
    // comes after it.
    if (place)
        NotifierCoursRemplace(substitut, remplacant);
    {
        CoursCourantGarde courant;
        // This scope closes before the refresh, so if no outer suspension is held the
        // cancellations are already recalculated when the views redraw.
        TSuspension tenue(*this);
        SupprimerCours(substitut);
        // The copy read at the start gives the weeks, as the record itself is gone by now.
        RecalculerAnnulationsFairePlace(c->DomaineCours);
    }
    if (place)
        NotifierToutActualiser();
}

// Takes weeks off a substitute and returns those it keeps. Weeks 5, 6 and 7 less week 6 leave 5
// and 7; if nothing is left, the course is deleted, because a substitute has no existence outside
// its weeks.
TypeDomaineHebdomadaire TEmploiDuTempsParSemaine::RetirerSemainesSubstitut(uint32_t substitut, const S& semaines,
                                                                          uint32_t remplacant)
{
    const auto c = LireCoursEdt(substitut);
    if (!c)
        return {};
    const S reste = c->DomaineCours - semaines;
    if (reste.EstVide()) {
        SupprimerSubstitut(substitut, remplacant);
        return reste;
    }
    // None of the weeks belonged to it: no write, no recalculation and no notification.
    if (reste == c->DomaineCours)
        return reste;
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    // The link follows if it matched the course's weeks beforehand. This is evaluated before the
    // weeks change, since afterwards the two would differ.
    FixerSemainesSubstitut(substitut, reste, RelationSubstitutCoherente(substitut));
    // Just the weeks really given up can free a place for a course cancelled by FairePlace.
    RecalculerAnnulationsFairePlace(c->DomaineCours & semaines);
    NotifierCoursPose(substitut, reste);
    return reste;
}

// Merges into the current substitute its siblings that differ from it by their weeks alone, and
// returns the weeks it then has. Without a current course, or with a suspension level above 0, it
// returns no week and touches nothing.
TypeDomaineHebdomadaire TEmploiDuTempsParSemaine::FusionnerSubstitut()
{
    TCours* c = CoursEdt();
    if (!c || XiNumeroCourant(c) == 0 || NiveauSuspensionRecalcul() > 0)
        return {};
    const uint32_t cours = XiNumeroCourant(c);
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    const auto lu = LireCoursEdt(cours);
    if (!lu || !EstSubstitut(lu->StatutCours))
        return lu ? lu->DomaineCours : S{};
    S w = lu->DomaineCours;
    const uint32_t normal = CoursNormalDuSubstitut(cours);
    if (normal != 0 && RelationSubstitutCoherente(cours)) {
        // Siblings are listed first because SupprimerSubstitut changes the links being walked.
        std::vector<uint32_t> freres;
        ParcourirSubstitutsDuCours(
            normal,
            [&] {
                const uint32_t s = RelationCoursSubstitutCourante()->NumeroCoursSubstitut;
                if (s != cours)
                    freres.push_back(s);
                return false;
            },
            S::Toutes());
        for (uint32_t s : freres) {
            const auto cs = LireCoursEdt(s);
            if (!cs || !SubstitutsIdentiques(cours, s))
                continue;
            // A twin in week 6 merged into one in week 5 gives one course over 5 and 6. The
            // deletion names the survivor, so observers can follow the change.
            w = w | cs->DomaineCours;
            SupprimerSubstitut(s, cours);
        }
    }
    if (!(w == lu->DomaineCours))
        FixerSemainesSubstitut(cours, w, true);
    return w;
}

void TEmploiDuTempsParSemaine::FusionnerTousLesSubstituts()
{
    TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
    if (!l || !CoursEdt())
        return;
    CoursCourantGarde courant;
    // Numbers are gathered before any merge. A substitute absorbed by an earlier one can no longer
    // be read when its turn comes, and the read test skips it.
    std::vector<uint32_t> substituts;
    {
        XiPositionGuard garde(l);
        for (uint32_t n : cadre::NumerosDansIndex(TableRelationCoursSubstitut, 0))
            if (XiLireArticle(l, n))
                substituts.push_back(l->NumeroCoursSubstitut);
    }
    for (uint32_t s : substituts)
        if (XiLireArticle(CoursEdt(), s))
            FusionnerSubstitut();
}

// Moves cancellations and substitutes from one course to another for the given weeks, for instance
// when two courses are merged or one is split.
void TEmploiDuTempsParSemaine::TransfererAnnulationsEtSubstitutions(uint32_t ancien, uint32_t nouveau, const S& semaines)
{
    if (ancien == nouveau || semaines.EstVide())
        return;
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    // Cancellations.
    std::vector<std::pair<int32_t, S>> annulations;
    ParcourirAnnulationsDuCours(ancien, [&] {
        const TAnnulationCours* a = AnnulationCoursCourante();
        if (!(a->DomaineAnnulation & semaines).EstVide())
            annulations.emplace_back(a->CauseAnnulation, a->DomaineAnnulation & semaines);
        return false;
    });
    for (const auto& [cause, communes] : annulations) {
        S retirees, ajoutees;
        // The same cause is lifted from the old course and set on the new one, so an absence
        // removed later still finds what it cancelled.
        RetablirCoursDansSemaines(ancien, cause, communes, retirees);
        AnnulerCoursDansSemaines(nouveau, cause, communes, ajoutees);
    }
    // Substitution links.
    struct Lien {
        uint32_t substitut;
        S domaine;
    };
    std::vector<Lien> liens;
    ParcourirSubstitutsDuCours(
        ancien,
        [&] {
            const TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
            liens.push_back({l->NumeroCoursSubstitut, l->Domaine});
            return false;
        },
        semaines);
    for (const Lien& lien : liens) {
        const S communes = lien.domaine & semaines;
        uint32_t fusionner = lien.substitut;
        // The link reaches beyond the weeks moved, so a duplicate limited to the common weeks is
        // attached to the new course.
        if (!(lien.domaine - semaines).EstVide()) {
            if (!XiLireArticle(CoursEdt(), lien.substitut))
                continue;
            fusionner = DupliquerCoursCourant(communes, nouveau);
        } else {
            TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
            {
                // The link lies entirely within the weeks moved: the substitute itself is kept and
                // changes its normal course.
                XiPositionGuard garde(l);
                if (ChercherRelationCoursSubstitut(ancien, lien.substitut))
                    SupprimerRelationCoursSubstitut();
            }
            AjouterRelationCoursSubstitut(nouveau, lien.substitut, communes);
        }
        if (fusionner != 0 && XiLireArticle(CoursEdt(), fusionner))
            FusionnerSubstitut();
    }
}

void TEmploiDuTempsParSemaine::RecalculerAnnulationsFairePlace(const S& semaines)
{
    // While suspended, the weeks are added to those already waiting, and the last
    // ReprendreRecalcul handles them at once.
    if (FSuspension > 0) {
        FEnAttente = FEnAttente | semaines;
        return;
    }
    if (semaines.EstVide() || !AnnulationCoursCourante() || !CoursEdt())
        return;
    CoursCourantGarde courant;
    // Every placement of the solvers comes here: a base without cancellations walks nothing and allocates
    // nothing.
    if (XiNombreArticles(AnnulationCoursCourante()) == 0)
        return;
    // Changes are noted during the walk and written after it, so the cancellations are not altered
    // while they are being walked.
    struct Changement {
        uint32_t annulation;
        S reste;
    };
    std::vector<Changement> changements;
    TAnalyseurSuperposition analyseur(28);
    ParcourirAnnulations(0, [&] {
        const TAnnulationCours a = *AnnulationCoursCourante();
        const uint32_t numero = XiNumeroCourant(AnnulationCoursCourante());
        // Cancellations with any other cause are decided elsewhere and are not lifted because a
        // place is free.
        if (a.CauseAnnulation != CauseAnnulation::FairePlace)
            return false;
        const auto c = LireCoursEdt(a.Cours);
        if (!c)
            return false;
        const S w = a.DomaineAnnulation & semaines & c->DomaineCours;
        if (w.EstVide())
            return false;
        // Describes the cancelled course as if it were held again in the weeks concerned, to find
        // out what still stands in its way.
        TOccupationCours o;
        o.Place = PlaceCoursEdt(a.Cours);
        o.Duree = c->Duree;
        o.Periode = c->Periode;
        o.Semaines = w;
        // With its room still saturated the course cannot come back, so its cancellation stays as
        // it is.
        if (analyseur.Analyser(a.Cours, o, DrapeauSuperposition::SalleSaturee) & DrapeauSuperposition::SalleSaturee)
            return false;
        // The weeks in which some conflicting course is placed; the cancellation is needed there.
        S h;
        for (uint32_t g : analyseur.ListeCoursEnConflit())
            if (const auto cg = LireCoursEdt(g))
                h = h | cg->DomaineCours;
        if ((semaines - h).EstVide())
            return false;
        // Lifts the weeks without conflict. A cancellation over 5, 6 and 7, examined for 5 and 6
        // with a conflicting course in 6, loses week 5 and keeps 6 and 7, as week 7 was not
        // examined.
        changements.push_back({numero, a.DomaineAnnulation - (semaines - h)});
        return false;
    });
    TAnnulationCours* h = AnnulationCoursCourante();
    XiPositionGuard garde(h);
    for (const Changement& ch : changements) {
        if (!XiLireArticle(h, ch.annulation))
            continue;
        // A cancellation without weeks is deleted rather than kept empty.
        ch.reste.EstVide() ? SupprimerAnnulationCourante() : ModifierDomaineAnnulationCourante(ch.reste);
    }
}

// ---- Placing -----------------------------------------------------------------------------------------------

void TEmploiDuTempsParSemaine::VerifierEtFairePlace(const S& semaines, uint32_t place, const S& semainesLiberees,
                                                    uint32_t coursRemplace, bool fairePlace, uint32_t duree)
{
    TCours* table = CoursEdt();
    if (!table || XiNumeroCourant(table) == 0)
        return;
    const uint32_t cours = XiNumeroCourant(table);
    CoursCourantGarde courant;
    // A course must end within its day.
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    // With 10 places a day, place 18 is the ninth of its day; a length of 3 gives 8 + 3 = 11, over
    // 10, and is refused although the week has more places.
    if ((place % parJour) + duree > parJour)
        throw Exception("Le cours dépasse de la grille");
    TOccupationCours o;
    o.Place = place;
    o.Duree = duree;
    o.Periode = PeriodeCours::SemaineAB;
    o.Semaines = semaines;
    uint16_t drapeaux = 0;
    // Absences and holidays are gathered as flags with the clashes found below, so one error can
    // report them all.
    if (RessourceAbsente(cours, o))
        drapeaux |= DrapeauPoseSubstitut::Absent;
    // Stops at the first holiday found, as one is enough for the flag.
    for (int32_t w = 1; w <= 52 && !(drapeaux & DrapeauPoseSubstitut::Ferie); ++w)
        if (semaines.Contient(w) && PlaceEstFeriee(place, w))
            drapeaux |= DrapeauPoseSubstitut::Ferie;
    // The replaced course does not hinder its own substitute; its weeks come back on every path.
    struct SemainesRendues {
        uint32_t cours = 0;
        S semaines{};
        void Rendre()
        {
            if (cours == 0)
                return;
            const uint32_t n = std::exchange(cours, 0);
            EcrireCoursEdt(n, [&](TCours& x) { x.DomaineCours = x.DomaineCours | semaines; });
        }
        ~SemainesRendues() { Rendre(); }
    } rendues;
    if (!fairePlace && coursRemplace != 0) {
        if (const auto cr = LireCoursEdt(coursRemplace)) {
            // Just the weeks the replaced course really has are taken out, so adding them back
            // later restores the same set.
            const S retirees = cr->DomaineCours & semainesLiberees;
            if (!retirees.EstVide()) {
                EcrireCoursEdt(coursRemplace, [&](TCours& x) { x.DomaineCours = x.DomaineCours - retirees; });
                // Filled in after the write; from then on the destructor returns the weeks even if
                // the analysis throws.
                rendues.cours = coursRemplace;
                rendues.semaines = retirees;
            }
        }
    }
    TAnalyseurSuperposition analyseur(29);
    drapeaux |= analyseur.Analyser(cours, o, DrapeauPoseSubstitut::ErreurFairePlace);
    // The mode decides which flags are errors. Making place tolerates hindering courses it can
    // move aside, which the loop at the end then does.
    const uint16_t erreur = fairePlace ? DrapeauPoseSubstitut::ErreurFairePlace : DrapeauPoseSubstitut::ErreurStricte;
    if (drapeaux & erreur)
        throw EErreurPoseSubstitutFairePlace(drapeaux, o, analyseur.ListeCoursEnConflit());
    if (rendues.cours != 0) {
        rendues.Rendre();
        // Run again for its list of courses, not its flags: the replaced course now has its weeks
        // back, and the loop below must work from the base as it really is.
        analyseur.Analyser(cours, o, DrapeauPoseSubstitut::ErreurFairePlace);
    }
    // Copied, because clearing one course changes others and the list must stay the one found by
    // the analysis.
    const std::vector<uint32_t> genants = analyseur.ListeCoursEnConflit();
    for (uint32_t g : genants) {
        // The replaced course is handled by the link its substitute gets, not by a cancellation.
        if (g == coursRemplace || g == cours)
            continue;
        const auto cg = LireCoursEdt(g);
        if (!cg)
            continue;
        if (cg->StatutCours == StatutCours::Enseignement) {
            S annulees;
            // A teaching course is cancelled with the cause FairePlace and without follow-up, so
            // no parts are made. That cause lets RecalculerAnnulationsFairePlace bring it back
            // once the place is free.
            AppliquerAbsenceAuCours(g, semaines & cg->DomaineCours, annulees, false, CauseAnnulation::FairePlace);
        } else if (EstSubstitut(cg->StatutCours)) {
            // A hindering substitute gives up these weeks and is deleted if it had no others;
            // `cours` is named as what takes its place.
            RetirerSemainesSubstitut(g, semaines, cours);
        }
    }
}

// Makes an unplaced temporary course with the model's resources and leaves it current, ready for
// VerifierEtFairePlace or PoserCoursTemporaire. Model 0 gives a bare course without relations; a
// father gives none. The caller deletes it, usually through a TemporaireLocal.
uint32_t TEmploiDuTempsParSemaine::CreerCoursTemporaire(uint32_t modele, const S& semainesDuModele, uint32_t duree,
                                                        const S& semaines)
{
    const std::optional<TCours> m = modele != 0 ? LireCoursEdt(modele) : std::nullopt;
    if (m && m->Parente == ParenteCours::Pere)
        return 0;
    TCours record = RecordSubstitut(m, false, duree, NONPLACE(), semaines);
    record.Etat = EtatCours::NonPlace;
    // Without placed weeks it occupies nothing. Its weeks wait in DomainePotentiel, from which
    // PoserCoursTemporaire takes them.
    record.DomaineCours = {};
    record.DomainePotentiel = semaines;
    TCours* c = CoursEdt();
    if (!c)
        return 0;
    *c = record;
    if (!AjouterCoursTemporaire())
        return 0;
    const uint32_t t = XiNumeroCourant(c);
    CopierRelations(modele, semainesDuModele, t, semaines, true, false, {});
    // Copying the relations may have moved the table, and callers rely on the new course being
    // current.
    XiLireArticle(c, t);
    return t;
}

// Lists the model's resources that are taken or absent at the given place and weeks, so a
// substitute can be made without them. The result is sorted and each resource appears once.
void TEmploiDuTempsParSemaine::RessourcesAExclure(const S& semainesDuModele, const S& semaines,
                                                  std::vector<std::pair<uint8_t, uint32_t>>& exclues, uint32_t modele,
                                                  uint32_t duree, uint32_t place)
{
    exclues.clear();
    CoursCourantGarde courant;
    TemporaireLocal t{CreerCoursTemporaire(modele, semainesDuModele, duree, semaines)};
    if (t.Cours == 0)
        return;
    TOccupationCours o;
    o.Place = place;
    o.Duree = duree;
    o.Semaines = semaines;
    const auto mes = RessourcesDeCoursEdt(t.Cours, std::nullopt);
    // Busy: a resource the course shares with a course placed there.
    TAnalyseurSuperposition analyseur(29);
    // The flags do not matter here; the call is made for the list of courses in conflict.
    analyseur.Analyser(t.Cours, o, 0);
    for (uint32_t g : analyseur.ListeCoursEnConflit()) {
        // The model's own use of its resources does not make them busy, since the substitute takes
        // its place.
        if (g == modele)
            continue;
        for (const RessourceRelation& x : RessourcesDeCoursEdt(g, semaines))
            for (const RessourceRelation& y : mes)
                if (x.Genre == y.Genre && x.Ressource == y.Ressource)
                    exclues.emplace_back(x.Genre, x.Ressource);
    }
    // Absent then.
    TRelationCoursRessource* r = RelationEdt();
    for (const RessourceRelation& y : mes) {
        // RessourceAbsente answers for a whole course, so each resource is put alone on a
        // temporary course to learn which one is absent.
        TemporaireLocal seule{CreerCoursTemporaire(0, S{}, duree, semaines)};
        if (seule.Cours == 0)
            continue;
        XiPositionGuard garde(r);
        CreerRelationTemporaire(seule.Cours, y.Ressource, y.Genre, semaines);
        if (RessourceAbsente(seule.Cours, o))
            exclues.emplace_back(y.Genre, y.Ressource);
    }
    std::sort(exclues.begin(), exclues.end());
    exclues.erase(std::unique(exclues.begin(), exclues.end()), exclues.end());
}

// Creates a real substitute and links it to its normal course. In strict mode a temporary course
// is checked first; with `fairePlace` the real course is inserted and then checked, and is deleted
// again if that fails. It returns 0 for a father or if the course did not last, and throws on a
// clash.
uint32_t TEmploiDuTempsParSemaine::CreerSubstitut(uint32_t modele, const S& semainesDuModele, bool exclureRessources,
                                                  bool permanence, bool fairePlace, uint32_t duree, uint32_t place,
                                                  const S& semaines)
{
    const std::optional<TCours> m = modele != 0 ? LireCoursEdt(modele) : std::nullopt;
    if (m && m->Parente == ParenteCours::Pere)
        return 0;
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    std::vector<std::pair<uint8_t, uint32_t>> exclues;
    if (exclureRessources && m)
        RessourcesAExclure(semainesDuModele, semaines, exclues, modele, duree, place);
    bool sansProfesseurs = permanence;
    if (permanence && m)
        sansProfesseurs = true;
    // A permanence needs pupils. If its model has neither class nor part in these weeks,
    // `etudePermanence` is false and the substitute is made with the model's teachers and status.
    const bool garderPermanence =
        !permanence || !m ||
        !RessourcesDeGenreEdt(RessourcesDeCoursEdt(modele, semainesDuModele), GenreRessource::Classe).empty() ||
        !RessourcesDeGenreEdt(RessourcesDeCoursEdt(modele, semainesDuModele), GenreRessource::Partie).empty();
    const bool etudePermanence = permanence && garderPermanence;
    // The substitute tried first as a temporary course: an error creates nothing.
    if (!fairePlace && m) {
        TemporaireLocal t{CreerCoursTemporaire(modele, semainesDuModele, duree, semaines)};
        if (t.Cours == 0)
            return 0;
        if (etudePermanence || !exclues.empty()) {
            TRelationCoursRessource* r = RelationEdt();
            std::vector<uint32_t> aRetirer;
            for (uint32_t n : RelationsDuCours(t.Cours)) {
                if (!XiLireArticle(r, n))
                    continue;
                const bool exclue = std::find(exclues.begin(), exclues.end(),
                                              std::make_pair(r->GenreRessource, r->Ressource)) != exclues.end();
                // The trial course loses what the real one will not have, so the check does not
                // fail on an excluded resource or on the teachers of a permanence.
                if (exclue || (etudePermanence && r->GenreRessource == GenreRessource::Professeur))
                    aRetirer.push_back(n);
            }
            for (uint32_t n : aRetirer)
                SupprimerRelationTemporaire(n);
        }
        XiLireArticle(CoursEdt(), t.Cours);
        // The model gives up its weeks during the check, otherwise a substitute at the same place
        // would clash with the course it replaces.
        VerifierEtFairePlace(semaines, place, semainesDuModele, modele, false, duree);
        // A course left without any resource is refused while nothing real exists yet.
        if (exclureRessources && RessourcesDeCoursEdt(t.Cours, semaines).empty())
            throw EErreurPoseSubstitutSansRessource();
    } else if (fairePlace && exclureRessources && m) {
        // Nothing left once the busy and absent resources go: nothing is created.
        auto mes = RessourcesDeCoursEdt(modele, semainesDuModele);
        // This mode has no trial course, so the remaining resources are worked out on the list:
        // the model's, less the excluded ones and a permanence's teachers.
        std::erase_if(mes, [&](const RessourceRelation& x) {
            return std::find(exclues.begin(), exclues.end(), std::make_pair(x.Genre, x.Ressource)) != exclues.end() ||
                   (etudePermanence && x.Genre == GenreRessource::Professeur);
        });
        if (mes.empty())
            throw EErreurPoseSubstitutSansRessource();
    }
    TCours record = RecordSubstitut(m, etudePermanence, duree, place, semaines);
    const uint32_t nouveau = InsererCours(record);
    if (nouveau == 0)
        throw Exception("Le cours de remplacement n'a pu être créé.");
    // Excluded resources and a permanence's teachers are dropped here with the same rule as in the
    // trial, so the course created is the one that was checked.
    CopierRelations(modele, semainesDuModele, nouveau, semaines, false, etudePermanence && sansProfesseurs, exclues);
    if (m && !semainesDuModele.EstVide()) {
        if (m->StatutCours != StatutCours::Enseignement) {
            // A substitute of a substitute is linked to the normal course, so links do not form
            // chains.
            if (const uint32_t normal = CoursNormalDuSubstitut(modele))
                AjouterRelationCoursSubstitut(normal, nouveau, semainesDuModele);
        } else {
            // Worked out before the link exists, since the link would make these weeks count as
            // already replaced. Observers are told of the weeks newly affected.
            const S l = semainesDuModele - SemainesAnnuleesOuRemplacees(modele);
            AjouterRelationCoursSubstitut(modele, nouveau, semainesDuModele);
            NotifierCoursModifie(modele, l);
        }
    }
    if (fairePlace) {
        // The new course must be current, and is checked as a real one with its relations in
        // place.
        XiLireArticle(CoursEdt(), nouveau);
        try {
            VerifierEtFairePlace(semaines, place, S{}, 0, true, duree);
        } catch (...) {
            // The new course and its link go before the error passes on: no substitute over a clash.
            SupprimerCours(nouveau);
            throw;
        }
    }
    if (XiLireArticle(CoursEdt(), nouveau))
        FusionnerSubstitut();
    // The merge may have kept a sibling in its place.
    const uint32_t resultat = LireCoursEdt(nouveau) ? nouveau : 0;
    NotifierCoursPose(resultat, semaines);
    return resultat;
}

// Places the current temporary course for real. Its weeks come from its potential weeks, while
// `semaines` are those in which `cours` is replaced, so a lesson of week 5 can be given in week 7.
uint32_t TEmploiDuTempsParSemaine::PoserCoursTemporaire(uint32_t& cours, const S& semaines, bool fairePlace,
                                                        uint32_t place)
{
    TCours* table = CoursEdt();
    if (!table || XiNumeroCourant(table) == 0)
        return 0;
    return PoserTemporaire(cours, table->DomainePotentiel, semaines, fairePlace, place);
}

uint32_t TEmploiDuTempsParSemaine::CreerCoursExceptionnel(uint32_t modele, const S& semaines, uint32_t place,
                                                          bool fairePlace)
{
    TCours* table = CoursEdt();
    if (!table || XiNumeroCourant(table) == 0 || semaines.EstVide())
        return 0;
    // Here one set of weeks serves both as the weeks of the new course and as those replaced in
    // the model.
    return PoserTemporaire(modele, semaines, semaines, fairePlace, place);
}

// The common end of both methods above. The current course must be the temporary one: its record
// and relations are checked, copied into a real course and linked. The temporary course is left
// for its owner to delete.
uint32_t TEmploiDuTempsParSemaine::PoserTemporaire(uint32_t& cours, const S& semainesCours, const S& semaines,
                                                   bool fairePlace, uint32_t place)
{
    TCours* table = CoursEdt();
    const uint32_t temporaire = XiNumeroCourant(table);
    // Copied, since the reads that follow may move the table away from the temporary course.
    TCours t = *table;
    t.DomainePotentiel = semainesCours;
    uint32_t normal = 0;
    S r = semaines;
    if (const auto c = cours != 0 ? LireCoursEdt(cours) : std::nullopt) {
        if (c->StatutCours != StatutCours::Enseignement) {
            TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
            XiPositionGuard garde(l);
            if (ChercherRelationDuSubstitut(cours)) {
                normal = l->NumeroCoursNormal;
                // The new link's weeks, when replacing a substitute, are those of the existing
                // link that are asked for, or all of them if none is. A link over 5 and 6 gives 6
                // when 6 and 7 are asked for, and 5 and 6 when 9 is.
                r = (l->Domaine & semaines).EstVide() ? l->Domaine : (l->Domaine & semaines);
            }
        } else {
            // A teaching course is itself the normal course the new one is linked to.
            normal = cours;
        }
    }
    TSuspension tenue(*this);
    CoursCourantGarde courant;
    // The check reads the temporary course and its relations, so it has to be current again.
    XiLireArticle(table, temporaire);
    VerifierEtFairePlace(t.DomainePotentiel, place, semaines, cours, fairePlace, t.Duree);
    TCours record = t;
    record.Place = place;
    record.Etat = EtatCours::Pose;
    record.DomaineCours = t.DomainePotentiel;
    record.Position = 0;
    record.DerniereModif = Now();
    const uint32_t nouveau = InsererCours(record);
    if (nouveau == 0)
        throw Exception("Le cours de remplacement n'a pu être créé.");
    // The relations come from the temporary course, with the changes its maker made to them, and
    // not from the original model.
    CopierRelations(temporaire, S::Toutes(), nouveau, t.DomainePotentiel, false, false, {});
    S l;
    if (normal != 0) {
        // Taken before the link is added, for the same reason as in CreerSubstitut.
        l = r - SemainesAnnuleesOuRemplacees(normal);
        AjouterRelationCoursSubstitut(normal, nouveau, r);
    }
    uint32_t resultat = nouveau;
    if (XiLireArticle(table, nouveau)) {
        const S fusion = FusionnerSubstitut();
        (void)fusion;
    }
    // The course is read again, as it may have gone in the meantime; the result is then 0 and no
    // placing is announced.
    if (!LireCoursEdt(nouveau))
        resultat = 0;
    // Queued by the suspension held here, and run when the outermost one ends.
    RecalculerAnnulationsFairePlace(semaines);
    if (normal != 0)
        NotifierCoursModifie(normal, l);
    if (resultat != 0)
        NotifierCoursPose(resultat, record.DomaineCours);
    if (cours != 0 && !LireCoursEdt(cours))
        cours = 0;
    return resultat;
}

uint32_t TEmploiDuTempsParSemaine::PoserSubstitutAvecRemplacant(uint32_t cours, uint8_t genre, bool fairePlace,
                                                                uint32_t duree, uint32_t place, const S& semaines,
                                                                const S& semainesDuModele, int64_t salle,
                                                                uint32_t remplacant, uint32_t remplace)
{
    // Builds the substitute in a temporary course, changing the room and one resource of the given
    // genre, dropping who is absent, and then places it. The suspension covers all the steps.
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    TemporaireLocal t{CreerCoursTemporaire(cours, semainesDuModele, duree, semaines)};
    if (t.Cours == 0)
        return 0;
    TRelationCoursRessource* r = RelationEdt();
    // 0 keeps the model's rooms, a negative value removes them, and a positive one replaces them
    // with that room.
    if (salle != 0) {
        std::vector<uint32_t> salles;
        for (uint32_t n : RelationsDuCours(t.Cours))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Salle)
                salles.push_back(n);
        for (uint32_t n : salles)
            SupprimerRelationTemporaire(n);
        if (salle > 0)
            CreerRelationTemporaire(t.Cours, uint32_t(salle), GenreRessource::Salle, semaines);
    }
    std::optional<TRelationCoursRessource> misDeCote;
    if (remplace != 0) {
        for (uint32_t n : RelationsDuCours(t.Cours))
            if (XiLireArticle(r, n) && r->GenreRessource == genre && r->Ressource == remplace) {
                // The replaced resource's relation is set aside so the replacement inherits its
                // other fields. If the resource was not on the course, or none was named, the
                // replacement gets a fresh relation.
                misDeCote = *r;
                SupprimerRelationTemporaire(n);
                // One relation is taken out and the walk ends there.
                break;
            }
    }
    if (remplacant != 0) {
        if (misDeCote) {
            *r = *misDeCote;
            r->Ressource = remplacant;
            r->DomaineRelation = semaines;
            r->Alternance = AlternanceDIdent(IdentAlternanceParDefaut());
            r->Position = 0;
            AjouterRelationTemporaire();
        } else {
            CreerRelationTemporaire(t.Cours, remplacant, genre, semaines);
        }
    }
    // The resources absent then are left out.
    TOccupationCours o;
    o.Place = place;
    o.Duree = duree;
    o.Semaines = semaines;
    std::vector<uint32_t> absentes;
    for (uint32_t n : RelationsDuCours(t.Cours)) {
        if (!XiLireArticle(r, n))
            continue;
        TemporaireLocal seule{CreerCoursTemporaire(0, S{}, duree, semaines)};
        if (seule.Cours == 0)
            continue;
        // The work record still holds relation `n`: a course created without a model copies no
        // relation and so does not move this table.
        const uint8_t g = r->GenreRessource;
        const uint32_t x = r->Ressource;
        {
            XiPositionGuard garde(r);
            CreerRelationTemporaire(seule.Cours, x, g, semaines);
        }
        // Noted and deleted after the loop. Each test uses a course with this resource alone, as
        // RessourceAbsente does not say which resource is absent.
        if (RessourceAbsente(seule.Cours, o))
            absentes.push_back(n);
    }
    for (uint32_t n : absentes)
        SupprimerRelationTemporaire(n);
    XiLireArticle(CoursEdt(), t.Cours);
    // A copy, since the call may set it to 0 and `cours` is needed afterwards.
    uint32_t c = cours;
    const uint32_t nouveau = PoserCoursTemporaire(c, semainesDuModele, fairePlace, place);
    // A substitute being replaced gives its weeks up after the new one is placed. If the placing
    // throws, this is not reached and the former arrangement stays.
    if (const auto lu = LireCoursEdt(cours); lu && EstSubstitut(lu->StatutCours))
        RetirerSemainesSubstitut(cours, semainesDuModele, nouveau);
    return nouveau;
}

// Copies the current course and its relations into a real course limited to `semaines`, at the
// same place. `coursNormal` 0 links the copy to the same normal course as the original.
uint32_t TEmploiDuTempsParSemaine::DupliquerCoursCourant(const S& semaines, uint32_t coursNormal)
{
    TCours* table = CoursEdt();
    if (!table || XiNumeroCourant(table) == 0)
        return 0;
    const uint32_t cours = XiNumeroCourant(table);
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    TCours record = *table;
    record.DomaineCours = semaines;
    record.DomainePotentiel = semaines;
    record.Position = 0;
    const uint32_t copie = InsererCours(record);
    if (copie == 0)
        throw Exception("Le cours n'a pu être dupliqué.");
    CopierRelations(cours, semaines, copie, semaines, false, false, {});
    const uint32_t normal = coursNormal != 0 ? coursNormal : CoursNormalDuSubstitut(cours);
    try {
        XiLireArticle(table, copie);
        // Place is made for the copy, with the copy current.
        VerifierEtFairePlace(semaines, PlaceCoursEdt(copie), S{}, 0, true, record.Duree);
    } catch (...) {
        // The copy is deleted before the error passes on, so callers find no half-made duplicate.
        // The link is added further down, after this check.
        SupprimerCours(copie);
        throw;
    }
    if (normal != 0)
        AjouterRelationCoursSubstitut(normal, copie, semaines);
    NotifierCoursPose(copie, semaines);
    return copie;
}

void TEmploiDuTempsParSemaine::DeplacerCoursDansSemaines(const S& semaines, uint32_t place, bool fairePlace,
                                                         uint32_t duree)
{
    TCours* table = CoursEdt();
    if (!table || XiNumeroCourant(table) == 0 || semaines.EstVide())
        return;
    const uint32_t cours = XiNumeroCourant(table);
    const TCours c = *table;
    // Same length, same place and no new week: there is nothing to move.
    if (duree == c.Duree && place == PlaceCoursEdt(cours) && (semaines - c.DomaineCours).EstVide())
        return;
    CoursCourantGarde courant;
    TSuspension tenue(*this);
    // A teaching course is not moved itself: a substitute at the new place takes these weeks, and
    // the course keeps its regular place.
    if (c.StatutCours == StatutCours::Enseignement) {
        CreerSubstitut(cours, semaines, false, false, fairePlace, duree, place, semaines);
        return;
    }
    // Checked before the first write, so a refused move leaves the substitute as it was.
    VerifierEtFairePlace(semaines, place, S{}, 0, fairePlace, duree);
    // The weeks not moved need a course of their own at the old place, and it is copied before the
    // original changes. Moving week 6 of a substitute in 5, 6 and 7 leaves a copy in 5 and 7 and
    // puts the original in 6.
    const S autres = c.DomaineCours - semaines;
    if (!autres.EstVide() && XiLireArticle(table, cours))
        DupliquerCoursCourant(autres, 0);
    EcrireCoursEdt(cours, [&](TCours& x) {
        x.DomaineCours = semaines;
        x.DomainePotentiel = semaines;
        x.Duree = duree;
        x.Place = place;
        x.Etat = EtatCours::Pose;
        x.DerniereModif = Now();
    });
    // Relations and link must follow the course's weeks: RelationSubstitutCoherente compares the
    // link with them, and the searches for resources go by the relations' weeks.
    FixerSemainesRelations(cours, semaines);
    {
        TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
        XiPositionGuard garde(l);
        if (ChercherRelationDuSubstitut(cours))
            ModifierDomaineRelationCoursSubstitut(semaines);
    }
    if (XiLireArticle(table, cours))
        FusionnerSubstitut();
    RecalculerAnnulationsFairePlace(semaines);
    if (LireCoursEdt(cours))
        NotifierCoursPose(cours, semaines);
}

// ---- What the absences ask ---------------------------------------------------------------------------

namespace emploi_du_temps_semaine {
namespace {
std::vector<uint32_t>& CoursNonRemisEdt()
{
    // Filled by RestaurerCoursDeAbsence and cleared at its next call, so a reference to it shows
    // the latest restoration.
    static std::vector<uint32_t> liste;
    return liste;
}

// The course's cancellations and substitutes follow its placed weeks.
void AlignerSurSemainesDuCours(uint32_t cours)
{
    const auto c = LireCoursEdt(cours);
    if (!c)
        return;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    std::vector<uint32_t> annulations;
    TAnnulationCours* a = AnnulationCoursCourante();
    if (a) {
        XiPositionGuard garde(a);
        // Goes through the cancellations and keeps the numbers of this course's, then treats them
        // after the guard's scope: the treatment may change the table walked.
        for (uint32_t n : cadre::NumerosDansIndex(TableAnnulationCours, 0))
            if (XiLireArticle(a, n) && a->Cours == cours)
                annulations.push_back(n);
        for (uint32_t n : annulations)
            if (XiLireArticle(a, n))
                NettoyerAnnulationCourante();
    }
    std::vector<std::pair<uint32_t, S>> hors;
    ParcourirSubstitutsDuCours(
        cours,
        [&] {
            const TRelationCoursSubstitut* l = RelationCoursSubstitutCourante();
            // The link's weeks in which the course is no longer placed. A link over 5 and 6 on a
            // course now placed in 6 and 7 loses week 5.
            const S h = l->Domaine - c->DomaineCours;
            if (!h.EstVide())
                hors.emplace_back(l->NumeroCoursSubstitut, h);
            return false;
        },
        S::Toutes());
    // Applied after the walk, as a substitute that loses its last week is deleted with its link.
    for (const auto& [s, h] : hors)
        e.RetirerSemainesSubstitut(s, h, 0);
}
} // namespace
} // namespace emploi_du_temps_semaine

const std::vector<uint32_t>& CoursNonRemisDerniereRestauration() { return CoursNonRemisEdt(); }

void MettreAJourSubstitutionsDuCours(uint32_t cours)
{
    // Cancellations and substitutes are first cut to the course's weeks, and the absences are then
    // applied at its present place.
    AlignerSurSemainesDuCours(cours);
    AppliquerAbsencesAuCours(cours);
}

uint32_t AppliquerAbsenceCouranteAuxCours()
{
    TAbsence* h = AbsenceCourante();
    if (!h || XiNumeroCourant(h) == 0)
        return 0;
    // The absence's record number also serves as the cause of the cancellations it produces, which
    // is how RestaurerCoursDeAbsence finds them again.
    const uint32_t absence = XiNumeroCourant(h);
    // All occurrences are noted before any is treated, since cancelling and creating courses would
    // disturb the walk that finds them.
    std::vector<std::pair<uint32_t, int32_t>> occurrences;
    {
        CoursCourantGarde courant;
        ParcourirCoursTouchesParAbsenceCourante(
            [&](const TMorceauSemaineAbsence& m) {
                const TCours* c = CoursEdt();
                if (c->Parente != ParenteCours::Pere)
                    occurrences.emplace_back(CoursCourant(), m.Semaine);
                return uint8_t(0);
            },
            StatutsCoursHorsConseil);
    }
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    uint32_t manquants = 0;
    for (const auto& [cours, w] : occurrences) {
        S annulees;
        // One week at a time and with follow-up, so the parts outside the absence are created. The
        // total is the number of substitutes that could not be made.
        manquants += e.AppliquerAbsenceAuCours(cours, SemaineSeule(w), annulees, true, int32_t(absence));
    }
    // The work above walks other absences; the caller gets back the one it had made current.
    XiLireArticle(h, absence);
    return manquants;
}

bool RestaurerCoursDeAbsence(uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis)
{
    CoursNonRemisEdt().clear();
    std::vector<uint32_t> cours;
    ParcourirAnnulations(0, [&] {
        const TAnnulationCours* a = AnnulationCoursCourante();
        // The courses are found by the cause of their cancellations, so the absence's own dates
        // and resource are not consulted.
        if (a->CauseAnnulation == int32_t(absence))
            cours.push_back(a->Cours);
        return false;
    });
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    // The absence being removed no longer makes its courses' teachers absent.
    const uint32_t avant = std::exchange(e.AbsenceIgnoree, absence);
    // Puts the former value back however the function ends. Declared before `tenue`, it acts after
    // it, so a recalculation run when the suspension ends still ignores the absence.
    struct Remise {
        TEmploiDuTempsParSemaine& e;
        uint32_t avant;
        ~Remise() { e.AbsenceIgnoree = avant; }
    } remise{e, avant};
    bool resultat = true;
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    for (uint32_t c : cours) {
        // A course that cannot go back is noted and the others are still restored.
        if (!e.RetablirCours(c, S::Toutes(), repositionner, int32_t(absence))) {
            resultat = false;
            CoursNonRemisEdt().push_back(c);
        }
    }
    if (nonRemis)
        *nonRemis = CoursNonRemisEdt();
    for (uint32_t c : CoursNonRemisEdt())
        TracerEdt("le cours " + std::to_string(IdentCours(c)) + " n'a pu être remis à sa place");
    return resultat;
}

// Starts from a course and looks for the absences of its resources, where
// AppliquerAbsenceCouranteAuxCours starts from an absence. Fathers, class councils and unplaced
// courses are passed over.
void AppliquerAbsencesAuCours(uint32_t cours)
{
    const auto c = LireCoursEdt(cours);
    if (!c || c->Parente == ParenteCours::Pere || c->StatutCours == StatutCours::ConseilDeClasse)
        return;
    const uint32_t place = PlaceCoursEdt(cours);
    if (place >= uint32_t(InfosBase().NombrePlacesParSemaine) || c->Duree == 0)
        return;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    // The absences met, with their weeks; each applied without follow-up.
    std::vector<std::pair<uint32_t, S>> rencontres;
    TRelationCoursRessource* r = RelationEdt();
    std::vector<std::pair<uint8_t, uint32_t>> ressources;
    {
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource <= GenreRessource::Salle &&
                !(r->DomaineRelation & c->DomaineCours).EstVide())
                ressources.emplace_back(r->GenreRessource, r->Ressource);
    }
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    TAbsence* h = AbsenceCourante();
    if (!h)
        return;
    {
        XiPositionGuard garde(h);
        for (const auto& [genre, ressource] : ressources)
            ParcourirAbsencesDeRessource(genre, ressource, [&] {
                const TAbsence* a = AbsenceCourante();
                S w;
                for (int32_t s = 1; s <= 52; ++s) {
                    if (!c->DomaineCours.Contient(s))
                        continue;
                    // Tested week by week on calendar places, both ends included, as in
                    // RessourceAbsente.
                    const uint32_t debut = PlaceCalendaire(place, s), fin = PlaceCalendaire(place + c->Duree - 1, s);
                    if (a->PlaceDebut <= fin && a->PlaceFin >= debut)
                        w.Inclure(s);
                }
                if (!w.EstVide()) {
                    const uint32_t n = XiNumeroCourant(h);
                    // One entry per absence: if it is met again, its weeks are joined, so a single
                    // cancellation call covers them.
                    auto it = std::find_if(rencontres.begin(), rencontres.end(),
                                           [n](const auto& x) { return x.first == n; });
                    if (it == rencontres.end())
                        rencontres.emplace_back(n, w);
                    else
                        it->second = it->second | w;
                }
                return uint8_t(0);
            });
    }
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    for (const auto& [absence, w] : rencontres) {
        S annulees;
        // Done after the walk, and without follow-up: the course loses the weeks but no parts are
        // created.
        e.AppliquerAbsenceAuCours(cours, w, annulees, false, int32_t(absence));
    }
}

// ---- Registration -------------------------------------------------------------------------------------------

void InscrireEmploiDuTempsParSemaine()
{
    // Fills the hooks through which the other units reach this code; until it has run, they are
    // not connected to it. The lambdas capture a reference to the single object, which lasts as
    // long as the program.
    VOK_UNITE_INSCRITE();
    auto& e = EmploiDuTempsParSemaine();
    CrochetsAbsences& absences = CrochetsDesAbsences();
    absences.AppliquerAbsenceCourante = [] { AppliquerAbsenceCouranteAuxCours(); };
    absences.RestaurerCoursDeAbsence = [](uint32_t absence, bool repositionner, std::vector<uint32_t>* nonRemis) {
        // A list of its own, because RestaurerCoursDeAbsence replaces the content of the one it is
        // given, while this hook adds to the caller's.
        std::vector<uint32_t> liste;
        const bool resultat = RestaurerCoursDeAbsence(absence, repositionner, &liste);
        if (nonRemis)
            nonRemis->insert(nonRemis->end(), liste.begin(), liste.end());
        return resultat;
    };
    absences.PoserSubstitutAncien = [&e](uint32_t cours, int32_t semaine, uint32_t absent, int32_t remplacant,
                                         uint32_t matiere) {
        const auto c = LireCoursEdt(cours);
        if (!c)
            return false;
        const uint32_t place = PlaceCoursEdt(cours);
        const S w = SemaineSeule(semaine);
        uint32_t nouveau = 0;
        // -1 asks for a permanence in place of a teacher. Any other value is the teacher who takes
        // the relation of the absent one.
        if (remplacant == -1) {
            nouveau = e.CreerSubstitut(cours, w, false, true, true, c->Duree, place, w);
        } else {
            nouveau = e.PoserSubstitutAvecRemplacant(cours, GenreRessource::Professeur, true, c->Duree, place, w, w, 0,
                                                     uint32_t(remplacant), absent);
        }
        if (nouveau != 0 && matiere != 0)
            EcrireCoursEdt(nouveau, [&](TCours& x) { x.Matiere = matiere; });
        return nouveau != 0;
    };
    CrochetsDesRelationsSubstituts().RetirerSubstitutSurSemaines = [&e](uint32_t substitut, const S& semaines) {
        e.RetirerSemainesSubstitut(substitut, semaines, 0);
    };

    CrochetsEmploiDuTempsParSemaine& edt = CrochetsDeLEmploiDuTempsParSemaine();
    edt.Recalculer = [&e] { e.FusionnerTousLesSubstituts(); };
    edt.TransfererCours = [&e](uint32_t absorbe, uint32_t garde, const S& semaines) {
        e.TransfererAnnulationsEtSubstitutions(absorbe, garde, semaines);
    };
    edt.CoursModifie = [](uint32_t cours) { AlignerSurSemainesDuCours(cours); };

    CrochetsDesRoutinesCours().TransfererSemainesCours = [&e](uint32_t source, uint32_t copie, const S& semaines) {
        e.TransfererAnnulationsEtSubstitutions(source, copie, semaines);
    };
    CrochetsDesRoutinesCours().AppliquerAbsencesAuCours = [](uint32_t cours) { AppliquerAbsencesAuCours(cours); };

    CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines = [&e](uint32_t cours, const S& semaines) {
        return e.CoursAnnuleOuRemplaceDansSemaines(cours, semaines);
    };
    CrochetsDesSemainesCours().SupprimerAmenagementsCours = [&e](uint32_t cours, const S& semaines) {
        TEmploiDuTempsParSemaine::TSuspension tenue(e);
        // The causes are gathered first because lifting one changes the cancellations being
        // walked. The substitutes then give up the same weeks.
        std::vector<int32_t> causes;
        ParcourirAnnulationsDuCours(cours, [&] {
            causes.push_back(AnnulationCoursCourante()->CauseAnnulation);
            return false;
        });
        for (int32_t cause : causes) {
            S retirees;
            RetablirCoursDansSemaines(cours, cause, semaines, retirees);
        }
        std::vector<uint32_t> substituts = ListeSubstitutsDuCours(cours, semaines);
        for (uint32_t s : substituts)
            e.RetirerSemainesSubstitut(s, semaines, 0);
    };

    CrochetsTableCoursExterne& table = CrochetsExternesDeLaTableCours();
    table.ApresEtatNonPlace = [&e] {
        const uint32_t cours = CoursCourant();
        const auto c = LireCoursEdt(cours);
        if (!c)
            return;
        // A substitute exists only where it is placed.
        if (EstSubstitut(c->StatutCours))
            e.RetirerSemainesSubstitut(cours, S::Toutes(), 0);
        else
            AlignerSurSemainesDuCours(cours);
    };
    table.RetirerCoursDesSemaines = [&e](uint32_t cours) { e.RetirerSemainesSubstitut(cours, S::Toutes(), 0); };
    CrochetsDesOperationsCours().MettreAJourRemplacementsCours = [] { AlignerSurSemainesDuCours(CoursCourant()); };

    CrochetsFusion& fusion = CrochetsDeLaFusion();
    // A merged arrangement comes unplaced: the merge gives its place, its weeks are those it was placed in.
    fusion.PlacerHebdomadaire = [&e](uint32_t numero, int32_t place) {
        const auto c = LireCoursEdt(numero);
        // A negative place means that the merge gave none; it is rejected before the conversion to
        // an unsigned number.
        if (!c || place < 0)
            return;
        // The best known weeks win: those of the best place, otherwise the placed weeks, otherwise
        // the potential ones.
        const S semaines = !c->DomaineMeilleurePlace.EstVide() ? c->DomaineMeilleurePlace
                           : !c->DomaineCours.EstVide()        ? c->DomaineCours
                                                               : c->DomainePotentiel;
        CoursCourantGarde courant;
        XiLireArticle(CoursEdt(), numero);
        // Checked in strict mode before the record is written, so on an error the arrangement
        // stays unplaced.
        e.VerifierEtFairePlace(semaines, uint32_t(place), S{}, 0, false, c->Duree);
        EcrireCoursEdt(numero, [&](TCours& x) {
            x.Etat = EtatCours::Pose;
            x.Place = uint32_t(place);
            x.DomaineCours = semaines;
        });
        e.NotifierCoursPose(numero, semaines);
    };
    fusion.RetirerHebdomadaire = [&e](uint32_t numero) { e.RetirerSemainesSubstitut(numero, S::Toutes(), 0); };
    fusion.AppliquerToutesLesAbsences = [] { AppliquerToutesLesAbsences(); };
    CrochetsDesQuinzaines().AppliquerToutesLesAbsences = [] { AppliquerToutesLesAbsences(); };
    CrochetsDuCalcul().AppliquerToutesLesAbsences = [] { AppliquerToutesLesAbsences(); };

    CrochetsBase& base = CrochetsDeLaBase();
    // The pending weeks go with the tables' snapshot, and come back with it.
    base.AvantDupliquer.push_back([&e] { e.Dupliquer(); });
    base.ApresDupliquer.push_back([&e] { e.CopieFaite(); });
    base.AvantLiberer.push_back([&e] { e.Liberer(); });
    // Releasing a copy already released changes nothing, so both ends of the event can call it.
    base.ApresLiberer.push_back([&e] { e.Liberer(); });
    base.AvantRestaurer.push_back([&e](bool garder) { e.Restaurer(garder); });

    CrochetsPlacement& placement = CrochetsDuPlacement();
    // Acts on the current course and makes place at its destination.
    placement.PlacerCoursDeSubstitution = [&e](const S& semaines, uint32_t place, uint32_t duree) {
        e.DeplacerCoursDansSemaines(semaines, place, true, duree);
    };
    placement.VerifierSubstitutsSemaines = [&e](const S& semaines) { e.RecalculerAnnulationsFairePlace(semaines); };
    // A placement takes the substitutes in its way off the weeks it needs.
    placement.DecalerCoursSemaines = [&e](uint32_t cours, const S& semaines) {
        e.RetirerSemainesSubstitut(cours, semaines, 0);
    };
    placement.RetirerCoursSemaines = [&e](uint32_t cours, const S& semaines) {
        e.RetirerSemainesSubstitut(cours, semaines, 0);
    };
    // The course moved: its substitutes kept within its span follow it, the absences met are applied again.
    placement.ReplacerSubstitutsDuCours = [](uint32_t cours, uint32_t, uint32_t, const S&) {
        MettreAJourSubstitutionsDuCours(cours);
    };
}
