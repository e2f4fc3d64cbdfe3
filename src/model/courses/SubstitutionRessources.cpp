/*
 * Keeps a plan of substitutions: for a relation between a course and a resource, a vector gives
 * the substitute week by week, 0 standing for the resource already there. Applying the plan takes
 * the touched courses out of the grid, splits what must be split, moves weeks from relation to
 * relation, cuts the rooms to the right week kind and puts the courses back, in that order. The
 * walkers further down read the same vectors to tell what a course or a resource would have under
 * the plan, without changing a record. Nearly all of this goes through the current record of the
 * course and relation tables, so a call may move the record being looked at. That is why records
 * are copied or read again between steps, and why the public entries guard the table positions.
 */
#include "model/courses/SubstitutionRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Periodes.h"
#include "model/courses/ChangementsSemainesCours.h"
#include "model/courses/CopiesCours.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCompactageCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

// Gives the table's current record: its fields change as soon as another course is read. Code that
// needs them across such a read copies the record first (`lu`, `lue`).
TCours* CSubstitutionRessources() { return TableCoursCourante(); }
TRelationCoursRessource* RSubstitutionRessources() { return RelationCoursRessourceCourante(); }

// Makes the course current; false for number 0 or when there is no table, so callers can use the
// result as their only test before touching the fields.
bool LireCoursSubstitutionRessources(uint32_t cours)
{
    TCours* c = CSubstitutionRessources();
    return c && cours != 0 && XiLireArticle(c, cours);
}

bool LireRelation(uint32_t relation)
{
    TRelationCoursRessource* r = RSubstitutionRessources();
    return r && relation != 0 && XiLireArticle(r, relation);
}

// The weeks of the set that the course's calendar covers.
S DansCalendrierSubstitutionRessources(const S& semaines, uint32_t cours)
{
    return semaines & DomaineSemainesCalendrier(semaines, CalendrierCours(cours));
}

S SemainesA() { return InfosBase().SemainesQ1; }
S SemainesB() { return InfosBase().SemainesQ2; }

// The distinct values of the vector on the weeks, in the order of the first week holding each; `own`
// stands for 0. At most 52: no allocation.
struct ValeursDistinctes {
    // Enough for the worst case: the constructor adds at most one value for each of the weeks 1 to
    // 52.
    uint32_t Valeurs[52]{};
    int32_t Nombre = 0;

    // With `propre` 5 and weeks 1 to 4 holding 0, 7, 0, 9, the list becomes 5, 7, 9. A caller that
    // passes 0 as `propre` gets 0 back as a value of its own, unless it has already kept to the
    // weeks above 0.
    ValeursDistinctes(const TVecteurSemaineCardinal* v, const S& semaines, uint32_t propre)
    {
        for (int32_t w = 1; w <= 52; ++w) {
            if (!semaines.Contient(w))
                continue;
            uint32_t x = v ? v->Valeur(w) : 0;
            if (x == 0)
                x = propre;
            if (std::find(Valeurs, Valeurs + Nombre, x) == Valeurs + Nombre)
                Valeurs[Nombre++] = x;
        }
    }
    // The weeks of the set in which the effective value is x.
    static S SemainesDe(const TVecteurSemaineCardinal* v, const S& semaines, uint32_t propre, uint32_t x)
    {
        // Without a vector nothing is substituted: the own resource holds the whole set, and
        // another value holds no week.
        if (!v)
            return x == propre ? semaines : S{};
        S r = semaines & v->SemainesEgales(x);
        // The own resource may be written as 0 or by its number, so both count. With weeks 1 to 4
        // holding 0, 7, 0, 9 and `propre` 5, asking for 5 gives weeks 1 and 3.
        if (x == propre)
            r = r | (semaines & v->SemainesEgales(0));
        return r;
    }
};

void MettreAJourOccurrences(uint32_t salle)
{
    // A room that counts exactly one occurrence is left as it is; for another count the update
    // covers every week.
    if (NombreDOccurencesSalle(salle) != 1)
        MettreAJourOccurrencesSalle(salle, S::Toutes());
}

} // namespace

// ---- TEmplacementCours ---------------------------------------------------------------------------------

TEmplacementCours::TEmplacementCours(const TCours& cours)
    : Semaines(cours.DomainePotentiel), Place(cours.Place), Etat(cours.Etat), Periode(cours.Periode),
      CoursFilsVolatiles(cours.CoursFilsVolatiles), EstExtrait(cours.EstExtrait)
{
}

// ---- The plan ----------------------------------------------------------------------------------------------

// What one application notes as it goes: the rooms to update, the courses to align.
struct TSubstitutionRessources::Application {
    uint32_t Cours0 = 0;
    std::vector<uint32_t> Salles;
    std::vector<uint32_t> Cours;

    // Keeps the order of first noting and drops 0 and duplicates, so a course or room noted by
    // several relations is handled once.
    static void Noter(std::vector<uint32_t>& liste, uint32_t x)
    {
        if (x != 0 && std::find(liste.begin(), liste.end(), x) == liste.end())
            liste.push_back(x);
    }
};

TSubstitutionRessources::TSubstitutionRessources(const TypeDomaineHebdomadaire& semaines)
    : TAssociationCardinalObjet(true, false), Semaines(semaines)
{
}

TSubstitutionRessources::~TSubstitutionRessources() = default;

// Here the label is 0 for every relation and the notice of a new relation does nothing. Deplacer
// hands the first to the second when it adds a relation to the course itself, not when it adds one
// to the father.
uint32_t TSubstitutionRessources::EtiquetteRelation(uint32_t) const { return 0; }

void TSubstitutionRessources::RelationCreeePourEtiquette(uint32_t, uint32_t) {}

TVecteurSemaineCardinal* TSubstitutionRessources::Vecteur(uint32_t relation) const
{
    // The cast holds only as long as nothing but TVecteurSemaineCardinal is stored in the plan.
    // Null means that the relation has no substitute at all.
    return static_cast<TVecteurSemaineCardinal*>(Valeur(relation));
}

// Weeks outside the plan's own are dropped silently. Resource 0 takes a substitute back: it is
// written into an existing vector, but never creates one.
void TSubstitutionRessources::AffecterSubstitut(uint32_t relation, TypeDomaineHebdomadaire semaines,
                                                uint32_t ressource)
{
    semaines = semaines & Semaines;
    TVecteurSemaineCardinal* v = Vecteur(relation);
    if (!v) {
        if (ressource == 0 || semaines.EstVide())
            return;
        v = new TVecteurSemaineCardinal;
        Affecter(relation, v);
    }
    v->AffecterSemaines(semaines, ressource);
}

// Three kinds of answer: 0 without a vector, the number when the weeks agree, 0xFFFFFFFF when they
// do not. With 7 on weeks 1 and 2 the answer is 7; with 7 on week 1 and 9 on week 2 it is
// 0xFFFFFFFF, which must not be taken for a resource.
uint32_t TSubstitutionRessources::SubstitutCommun(uint32_t relation, TypeDomaineHebdomadaire semaines) const
{
    const TVecteurSemaineCardinal* v = Vecteur(relation);
    if (!v)
        return 0;
    uint32_t valeur = 0;
    return v->ValeurCommune(semaines & Semaines, valeur) ? valeur : 0xFFFFFFFFu;
}

// Null for a course that was not taken out of the grid, and outside an application, since the
// remembered places exist only between SauverEmplacements and the end of RestaurerEmplacements.
TEmplacementCours* TSubstitutionRessources::EmplacementDe(uint32_t cours) const
{
    return Emplacements ? static_cast<TEmplacementCours*>(Emplacements->Valeur(cours)) : nullptr;
}

// `cours0` at 0 lets every course through. A relation that no longer exists fails, so keys left
// behind in the plan are skipped.
bool TSubstitutionRessources::PasseLeFiltre(uint32_t relation, uint32_t cours0) const
{
    if (!RelationCoursRessourceExiste(relation))
        return false;
    const uint32_t cours = CoursDeRelation(relation);
    return cours != 0 && (cours0 == 0 || cours == cours0);
}

// Each course whose weeks change leaves the grid, remembered where it stood; a lesson takes its
// complex course with it. A course leaves over all its weeks, so that none is ever half placed.
void TSubstitutionRessources::SauverEmplacements(uint32_t cours0)
{
    Emplacements = std::make_unique<TAssociationCardinalObjet>(true, false);
    std::vector<uint32_t> lecons, autres;
    uint32_t relation = 0;
    TObject* valeur = nullptr;
    for (uint32_t apres = 0; CoupleApres(apres, relation, valeur); apres = relation) {
        if (!PasseLeFiltre(relation, cours0))
            continue;
        const uint32_t cours = CoursDeRelation(relation);
        // Only weeks that really get a substitute count: a vector holding nothing but 0 in the
        // plan's weeks leaves its course where it is.
        const S w = DansCalendrierSubstitutionRessources(Semaines & static_cast<TVecteurSemaineCardinal*>(valeur)->SemainesAuDessus(0), cours);
        if (w.EstVide() || !LireCoursSubstitutionRessources(cours))
            continue;
        // A lesson is only remembered; its father goes on the other list and is the one taken out
        // of the grid.
        if (CSubstitutionRessources()->Parente == ParenteCours::Fils) {
            Application::Noter(lecons, cours);
            Application::Noter(autres, CSubstitutionRessources()->CoursPere);
        } else {
            Application::Noter(autres, cours);
        }
    }
    // The lessons are remembered before the next loop takes a course out of the grid, so what is
    // noted is their place before the plan.
    for (uint32_t lecon : lecons)
        if (LireCoursSubstitutionRessources(lecon)) {
            auto* e = new TEmplacementCours(*CSubstitutionRessources());
            // A placed course is remembered with the weeks it is placed in; otherwise the
            // potential weeks set by the constructor stay.
            if (CoursEstPlace(*CSubstitutionRessources()))
                e->Semaines = CSubstitutionRessources()->DomaineCours;
            Emplacements->Affecter(lecon, e);
        }
    for (uint32_t cours : autres) {
        if (!LireCoursSubstitutionRessources(cours) || Emplacements->ContientCle(cours))
            continue;
        // Taken before the volatile state of the sons is switched off below, so that
        // RestaurerEmplacements can compare with the former value and set it again.
        auto* e = new TEmplacementCours(*CSubstitutionRessources());
        if (CoursEstPlace(*CSubstitutionRessources()))
            e->Semaines = CSubstitutionRessources()->DomaineCours;
        Emplacements->Affecter(cours, e);
        if (CSubstitutionRessources()->CoursFilsVolatiles != 0)
            FixerCoursFilsVolatilesCoursCourant(false);
        // Read again because the call before may have left another course current.
        if (LireCoursSubstitutionRessources(cours))
            PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), CSubstitutionRessources()->EstExtrait != 0, CSubstitutionRessources()->Periode,
                                         e->Semaines);
    }
}

// Lessons first, at their remembered place; then the other courses, within their weeks of now.
void TSubstitutionRessources::RestaurerEmplacements()
{
    // Can be called again after a full return: the remembered places are gone and nothing is moved
    // twice.
    if (!Emplacements)
        return;
    // Each course goes back where it stood before the plan, whatever it overlapped then.
    const TRemiseEnPlace remise;
    // Kept until every course is back: a failure half-way restores them all again.
    TAssociationCardinalObjet* emplacements = Emplacements.get();
    for (const bool lecons : {true, false}) {
        uint32_t cours = 0;
        TObject* valeur = nullptr;
        for (uint32_t apres = 0; emplacements->CoupleApres(apres, cours, valeur); apres = cours) {
            if (!LireCoursSubstitutionRessources(cours) || (CSubstitutionRessources()->Parente == ParenteCours::Fils) != lecons)
                continue;
            const auto* e = static_cast<const TEmplacementCours*>(valeur);
            // A split course and its copy both remember the weeks of before, so each is cut to
            // what it has now. If weeks 1 to 4 were split into 1, 3 and 2, 4, both remember 1 to 4
            // and each goes back to its own two. Lessons are not split and take their weeks as
            // remembered.
            const S semaines = lecons ? e->Semaines : e->Semaines & CSubstitutionRessources()->DomainePotentiel;
            PlacerCoursCourantParCrochet(e->Etat, e->Place, e->EstExtrait != 0, e->Periode, semaines);
            if (!lecons && LireCoursSubstitutionRessources(cours) && CSubstitutionRessources()->CoursFilsVolatiles != e->CoursFilsVolatiles)
                FixerCoursFilsVolatilesCoursCourant(e->CoursFilsVolatiles != 0);
        }
    }
    Emplacements.reset();
}

// The weeks of the relation within the set go to the substitute: into the course's relation to it when
// there is one, else into a new relation (on a lesson's complex course too); the relation keeps the
// rest, or goes when nothing is left.
void TSubstitutionRessources::Deplacer(uint32_t relation, const TypeDomaineHebdomadaire& semaines,
                                       uint32_t substitut, Application* application)
{
    if (!LireRelation(relation))
        return;
    // Copied because the searches and additions below change the current relation, while the
    // number, resource and identifier of the source are needed to the end.
    const TRelationCoursRessource lue = *RSubstitutionRessources();
    const uint32_t cours = lue.Cours;
    const uint8_t genre = lue.GenreRessource;
    const uint32_t propre = lue.Ressource;
    if (substitut == 0 || substitut == propre || !RessourceExiste(genre, substitut))
        return;
    // Only weeks the relation holds can move: asked for weeks 1 to 10 on a relation that has 4 to
    // 6, it moves at most 4 to 6.
    const S deplacees = DansCalendrierSubstitutionRessources(semaines & lue.DomaineRelation, cours);
    if (deplacees.EstVide() || !LireCoursSubstitutionRessources(cours))
        return;
    const bool lecon = CSubstitutionRessources()->Parente == ParenteCours::Fils;
    const uint32_t pere = lecon ? CSubstitutionRessources()->CoursPere : 0;
    // Noted for the occurrence count, which Appliquer updates at the very end; without an
    // application nothing is noted.
    if (application && genre == GenreRessource::Salle)
        Application::Noter(application->Salles, substitut);

    // A successful search makes the found relation current, so the weeks being widened are those
    // of the substitute, not of the source. This merges the weeks instead of giving the course the
    // same resource twice.
    if (ChercherRelationRessourceDuCours(cours, genre, substitut)) {
        ModifierSemainesRelationCourante(RSubstitutionRessources()->DomaineRelation | deplacees);
    } else if (AjouterRessourceAuCours(cours, substitut, genre, deplacees)) {
        RelationCreeePourEtiquette(RelationCourante(), EtiquetteRelation(relation));
        // Who serves the resource serves its substitute: the precisions go with the weeks.
        ReporterPrecisionsDeRessource(genre, propre, 0, false, cours, substitut);
    }
    if (lecon) {
        // The father must hold at least what its lessons hold. Its relation is written only when
        // some of the moved weeks are missing from it.
        if (ChercherRelationRessourceDuCours(pere, genre, substitut)) {
            if (!(deplacees - RSubstitutionRessources()->DomaineRelation).EstVide())
                ModifierSemainesRelationCourante(RSubstitutionRessources()->DomaineRelation | deplacees);
        } else if (AjouterRessourceAuCours(pere, substitut, genre, deplacees)) {
            ReporterPrecisionsDeRessource(genre, propre, 0, false, pere, substitut);
        }
    }

    // The calls above may have removed the relation, and its number may already serve another. The
    // identifier tells them apart, so that a foreign relation is never cut.
    if (!LireRelation(relation) || IdentRelationCoursRessource(relation) != lue.Ident)
        return;
    // With a relation on weeks 1 to 10 and 3 to 5 moved, it keeps 1, 2 and 6 to 10. An empty rest
    // removes the relation rather than leaving one without weeks.
    const S reste = RSubstitutionRessources()->DomaineRelation - deplacees;
    if (reste.EstVide())
        SupprimerRelationCoursRessourceCourante(false, true);
    else
        ModifierSemainesRelationCourante(reste);
    if (!lecon || !ChercherRelationRessourceDuCours(pere, genre, propre))
        return;
    // The complex course keeps the resource in the weeks another of its lessons still has it.
    const uint32_t relationPere = RelationCourante();
    // Gathered after the lesson's own relation was cut, so its moved weeks no longer count there.
    // If weeks 3 and 4 moved and another lesson still has the resource in week 4, the father loses
    // week 3 only.
    S gardees{};
    for (uint32_t fils : ListerCoursFils(pere))
        for (uint32_t autre : RelationsDuCours(fils))
            if (LireRelation(autre) && RSubstitutionRessources()->GenreRessource == genre && RSubstitutionRessources()->Ressource == propre)
                gardees = gardees | RSubstitutionRessources()->DomaineRelation;
    // The loop over the lessons left another relation current; the father's must be read again
    // before it is changed.
    if (!LireRelation(relationPere))
        return;
    const S perdues = deplacees - gardees;
    if ((RSubstitutionRessources()->DomaineRelation & perdues).EstVide())
        return;
    const S restePere = RSubstitutionRessources()->DomaineRelation - perdues;
    if (restePere.EstVide())
        SupprimerRelationCoursRessourceCourante(false, true);
    else
        ModifierSemainesRelationCourante(restePere);
}

// True means that records or keys of the plan have changed, so a walk over the plan must start
// again; false leaves the relation to AppliquerRelation.
bool TSubstitutionRessources::ScinderRelation(uint32_t relation, Application* application)
{
    TVecteurSemaineCardinal* v = Vecteur(relation);
    const uint32_t cours = CoursDeRelation(relation);
    if (!v || !LireCoursSubstitutionRessources(cours))
        return false;
    const TCours lu = *CSubstitutionRessources();
    const S w = Semaines & v->SemainesAuDessus(0) & lu.DomainePotentiel;
    uint32_t commune = 0;
    // One value over all the weeks needs no split: the weeks can move in a single step later.
    if (v->ValeurCommune(w, commune))
        return false;
    if (lu.Parente != ParenteCours::Simple || (EtatPrecisionsDuCours(cours) & 1) != 0) {
        // Such a course is never split: the relation takes its substitutes over the whole span now.
        const uint32_t ident = IdentRelationCoursRessource(relation);
        // The values and a copy of the vector are taken before the first move, so the loop keeps
        // working on the plan as it was. It stops when the identifier changes, that is, when the
        // relation has given away its last week.
        const ValeursDistinctes valeurs(v, w, 0);
        const TVecteurSemaineCardinal copie = *v;
        for (int32_t i = 0; i < valeurs.Nombre && IdentRelationCoursRessource(relation) == ident; ++i)
            Deplacer(relation, ValeursDistinctes::SemainesDe(&copie, w, 0, valeurs.Valeurs[i]), valeurs.Valeurs[i],
                     application);
        // The weeks already moved go back to 0, so AppliquerRelation finds nothing left to move
        // for them.
        if (IdentRelationCoursRessource(relation) == ident)
            v->AffecterSemaines(w, 0);
        else
            Affecter(relation, nullptr); // gone: its number may serve another relation
        return true;
    }
    const S wA = w & SemainesA();
    const S wB = w & SemainesB();
    uint32_t valeurA = 0, valeurB = 0;
    // A split needs one value on the week-A weeks, another on the week-B weeks, and an every-week
    // course. With 7 on all A weeks and 9 on all B weeks the course is split; with 7 and 9 both
    // among the A weeks it is not, and the substitutes are moved one by one.
    if (!v->ValeurCommune(wA, valeurA) || !v->ValeurCommune(wB, valeurB) || valeurA == valeurB ||
        lu.Periode != PeriodeCours::SemaineAB)
        return false;

    // The week-B half first: a copy of the course over its week-B weeks, with the same identifier.
    const S partieB = lu.DomainePotentiel & SemainesB();
    // Taken as the rest, not as the week-A weeks, so a week that belongs to neither kind stays
    // with the course and none is lost.
    const S partieA = lu.DomainePotentiel - partieB;
    if (!LireCoursSubstitutionRessources(cours))
        return false;
    bool fait = false;
    CopierCoursSurSemaines(std::nullopt, partieB, false, fait, false);
    // The copy is known only as the course left current. Number 0 or that of the source means
    // there is no copy, and the split stops before the plan is touched.
    const uint32_t copie = CoursCourant();
    if (copie == 0 || copie == cours)
        return false;
    if (LireCoursSubstitutionRessources(copie)) {
        CSubstitutionRessources()->IdentifiantCours = lu.IdentifiantCours;
        CSubstitutionRessources()->DomainePotentiel = partieB;
        XiModifier(CSubstitutionRessources());
        // Neither A nor B for now: the side is kept in the remembered place and given back when
        // the course is placed again.
        FixerPeriodeCoursCourant(PeriodeCours::SemaineQ);
        if (LireCoursSubstitutionRessources(copie))
            ValiderModeRepartitionCoursCourant();
    }
    // Each relation of the copy takes the substitutes of its source within the copy's weeks.
    std::vector<uint32_t> prises;
    for (uint32_t source : RelationsDuCours(cours)) {
        const TVecteurSemaineCardinal* vs = Vecteur(source);
        if (!vs || !LireRelation(source))
            continue;
        const uint8_t genre = RSubstitutionRessources()->GenreRessource;
        const uint32_t ressource = RSubstitutionRessources()->Ressource;
        for (uint32_t cible : RelationsDuCours(copie)) {
            // Relations are paired by genre and resource, and a target already taken is passed
            // over: two relations of the same resource in the source then get two different ones
            // in the copy.
            if (std::find(prises.begin(), prises.end(), cible) != prises.end() || !LireRelation(cible) ||
                RSubstitutionRessources()->GenreRessource != genre || RSubstitutionRessources()->Ressource != ressource)
                continue;
            prises.push_back(cible);
            auto* vc = new TVecteurSemaineCardinal;
            // Only the copy's weeks are carried over; the rest of the plan stays with the source
            // relation.
            vc->CopierSemaines(*vs, partieB);
            Affecter(cible, vc);
            break;
        }
    }
    // Both halves remember the same place and differ only by week kind. Through ScinderCoursAB no
    // place is remembered and this step is skipped.
    if (TEmplacementCours* e = EmplacementDe(cours)) {
        auto* eB = new TEmplacementCours(*e);
        eB->Periode = PeriodeCours::SemaineB;
        e->Periode = PeriodeCours::SemaineA;
        Emplacements->Affecter(copie, eB);
    }

    // The course itself keeps its week-A weeks, as a fortnight course until it is put back.
    if (LireCoursSubstitutionRessources(cours)) {
        FixerPeriodeCoursCourant(PeriodeCours::SemaineQ);
        if (LireCoursSubstitutionRessources(cours) && CSubstitutionRessources()->AlternanceAutomatique != 0)
            RecalculerAlternanceCours();
        if (LireCoursSubstitutionRessources(cours))
            ValiderModeRepartitionCoursCourant();
        if (LireCoursSubstitutionRessources(cours))
            MarquerRessourcesDuCoursCourantAMettreAJour();
        // The weeks are cut last, once the copy has its relations and its part of the plan,
        // because relations can disappear with the weeks taken away.
        if (LireCoursSubstitutionRessources(cours))
            ModifierDomainePotentielCoursCourant(partieA, partieB);
    }
    // Relations that had only week-B weeks went with them.
    std::vector<uint32_t> parties;
    uint32_t cle = 0;
    TObject* valeur = nullptr;
    // The dead keys are gathered first and removed afterwards, so the plan does not change under
    // its own walk.
    for (uint32_t apres = 0; CoupleApres(apres, cle, valeur); apres = cle)
        if (!RelationCoursRessourceExiste(cle))
            parties.push_back(cle);
    for (uint32_t partie : parties)
        Affecter(partie, nullptr);
    if (application) {
        Application::Noter(application->Cours, cours);
        Application::Noter(application->Cours, copie);
    }
    return true;
}

// Splits at most one relation per call, and true tells the caller that there may be more. It
// neither takes courses out of the grid nor notes them; both table positions are put back.
bool TSubstitutionRessources::ScinderCoursAB(uint32_t cours)
{
    XiPositionGuard gardeCours(CSubstitutionRessources());
    XiPositionGuard gardeRelations(RSubstitutionRessources());
    uint32_t relation = 0;
    TObject* valeur = nullptr;
    for (uint32_t apres = 0; CoupleApres(apres, relation, valeur); apres = relation)
        if (PasseLeFiltre(relation, cours) && ScinderRelation(relation, nullptr))
            return true;
    return false;
}

// The identifier was noted with the number: when they no longer match, the number serves another
// relation and nothing is done.
void TSubstitutionRessources::AppliquerRelation(uint32_t relation, uint32_t ident, Application& application)
{
    TVecteurSemaineCardinal* v = Vecteur(relation);
    if (!v || !LireRelation(relation) || RSubstitutionRessources()->Ident != ident)
        return;
    const TRelationCoursRessource lue = *RSubstitutionRessources();
    if (!LireCoursSubstitutionRessources(lue.Cours))
        return;
    // A copy again, since the moves below change the current course.
    const TCours lu = *CSubstitutionRessources();
    if (lue.GenreRessource == GenreRessource::Salle)
        Application::Noter(application.Salles, lue.Ressource);
    MarquerRessourceAMettreAJour(lue.GenreRessource, lue.Ressource);
    Application::Noter(application.Cours, lue.Cours);
    if (lu.Parente == ParenteCours::Fils)
        Application::Noter(application.Cours, lu.CoursPere);
    // Limited to the school year as well as to the course and the plan; Deplacer then cuts further
    // to the weeks of the relation and of the calendar.
    const S b = lu.DomainePotentiel & Semaines & InfosBase().SemainesAnnee & v->SemainesAuDessus(0);
    if (b.EstVide())
        return;
    // Every week of one substitute moves in one step; otherwise each substitute over its weeks.
    const TVecteurSemaineCardinal copie = *v;
    const ValeursDistinctes valeurs(&copie, b, 0);
    // With 7 on weeks 1 to 4 and 9 on weeks 5 and 6, two moves are made; if the relation had only
    // those six weeks, the second one removes it and ends the loop.
    for (int32_t i = 0; i < valeurs.Nombre && IdentRelationCoursRessource(relation) == ident; ++i)
        Deplacer(relation, ValeursDistinctes::SemainesDe(&copie, b, 0, valeurs.Valeurs[i]), valeurs.Valeurs[i],
                 &application);
}

void TSubstitutionRessources::Appliquer(uint32_t cours0)
{
    XiPositionGuard gardeCours(CSubstitutionRessources());
    XiPositionGuard gardeRelations(RSubstitutionRessources());
    XiPositionGuard gardePrecisions(PrecisionCourante());
    // Recalculation stays suspended while courses are out of the grid or half changed, and resumes
    // once they are back.
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    Application application;
    application.Cours0 = cours0;
    try {
        SauverEmplacements(cours0);
        // A split adds and drops keys, so the walk starts again from the first key after each one,
        // until a whole pass splits nothing.
        for (bool encore = true; encore;) {
            encore = false;
            uint32_t relation = 0;
            TObject* valeur = nullptr;
            for (uint32_t apres = 0; !encore && CoupleApres(apres, relation, valeur); apres = relation)
                encore = PasseLeFiltre(relation, cours0) && ScinderRelation(relation, &application);
        }
        // The keys as they stand now, with their identifiers: a number freed on the way may come back
        // for a relation made on the way, which the plan does not know.
        std::vector<std::pair<uint32_t, uint32_t>> relations;
        uint32_t relation = 0;
        TObject* valeur = nullptr;
        for (uint32_t apres = 0; CoupleApres(apres, relation, valeur); apres = relation)
            if (PasseLeFiltre(relation, cours0))
                relations.emplace_back(relation, IdentRelationCoursRessource(relation));
        for (const auto& [r, ident] : relations)
            AppliquerRelation(r, ident, application);
        const std::vector<uint32_t> notes = application.Cours;
        for (uint32_t cours : notes) {
            const TEmplacementCours* e = EmplacementDe(cours);
            // The halves of a split course are still plain fortnight courses here, so their side
            // comes from the remembered place. This must therefore come before
            // RestaurerEmplacements, which drops those places.
            if (LireCoursSubstitutionRessources(cours))
                AlignerRelationsSurSemaines(cours, GenreRessource::Salle, CSubstitutionRessources()->DomainePotentiel,
                                            e ? e->Periode : CSubstitutionRessources()->Periode);
        }
        RestaurerEmplacements();
    } catch (...) {
        // Every course goes back where it stood, whatever failed on the way.
        try {
            // If the failure came during the return itself, the places are still all there and the
            // return starts over from the first one.
            RestaurerEmplacements();
        } catch (...) {
            Emplacements.reset();
        }
        // Passes on the first failure; one raised by the second attempt has been absorbed just
        // above.
        throw;
    }
    suspension.Reprendre();
    for (uint32_t salle : application.Salles)
        MettreAJourOccurrences(salle);
}

// ---- Walkers ------------------------------------------------------------------------------------------------

int32_t ParcourirRessourcesSubstituees(const TSubstitutionRessources* plan, uint32_t cours, uint8_t genre,
                                       void* donnees, const TRoutineRessourceSubstituee& routine,
                                       const TAnalyseurSuperposition*, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = CSubstitutionRessources();
    TRelationCoursRessource* r = RSubstitutionRessources();
    void* table = TableDeGenreRessource(genre);
    // 0 is also the answer of a walk that ran to its end, so a missing table or routine cannot be
    // told from a course without resources.
    if (!c || !r || !table || !routine)
        return 0;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeRessources(table);
    if (!LireCoursSubstitutionRessources(cours))
        return 0;
    // Without a plan the walk covers the asked weeks and reports the resources as they are.
    const S base = c->DomainePotentiel & semaines & (plan ? plan->Semaines : S::Toutes());
    for (uint32_t relation : RelationsDuCours(cours)) {
        if (!LireRelation(relation) || r->GenreRessource != genre)
            continue;
        const S siennes = r->DomaineRelation & base;
        const uint32_t propre = r->Ressource;
        const TVecteurSemaineCardinal* v = plan ? plan->Vecteur(relation) : nullptr;
        // The routine is called once per resource and relation, with its weeks together. For
        // resource 5 on weeks 1 to 4 and 7 planned in week 2, it gets 5 with 1, 3, 4 and then 7
        // with 2.
        const ValeursDistinctes valeurs(v, siennes, propre);
        for (int32_t i = 0; i < valeurs.Nombre; ++i) {
            const uint32_t ressource = valeurs.Valeurs[i];
            const S groupe = ValeursDistinctes::SemainesDe(v, siennes, propre, ressource);
            // The resource is current in its table when the routine runs; one that cannot be read
            // is passed over.
            if (!XiLireArticle(table, ressource))
                continue;
            // A first answer other than 0 ends the walk and becomes its result.
            if (const int32_t reponse = routine(ressource, genre, groupe, donnees))
                return reponse;
        }
    }
    return 0;
}

int32_t ParcourirToutesRessourcesSubstituees(const TSubstitutionRessources* plan, uint32_t cours, void* donnees,
                                             const TRoutineRessourceSubstituee& routine, const TRechercheCousins*)
{
    // Goes through the genres 0 to 4 in order; an answer other than 0 also keeps the following
    // genres from being visited.
    for (uint8_t genre = 0; genre < 5; ++genre)
        if (const int32_t reponse =
                ParcourirRessourcesSubstituees(plan, cours, genre, donnees, routine, nullptr, S::Toutes()))
            return reponse;
    return 0;
}

int32_t ParcourirCoursAvecRessourceSubstituee(const TSubstitutionRessources* plan, uint8_t genre,
                                              uint32_t ressource, const TParcoursCoursSubstitues& parcours)
{
    TCours* c = CSubstitutionRessources();
    TRelationCoursRessource* r = RSubstitutionRessources();
    if (!c || !r || !parcours.Routine)
        return 0;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(r);
    const S limites = parcours.Semaines & (plan ? plan->Semaines : S::Toutes());
    // The weeks in which the relation will carry the resource, its course made current.
    auto visiter = [&](uint32_t relation) -> int32_t {
        if (!LireRelation(relation) || r->GenreRessource != genre)
            return 0;
        const TRelationCoursRessource lue = *r;
        // `Statuts` is a set of bits, bit n admitting status n: the value 5 admits statuses 0 and
        // 2.
        if (!LireCoursSubstitutionRessources(lue.Cours) || ((parcours.Statuts >> c->StatutCours) & 1) == 0)
            return 0;
        const TVecteurSemaineCardinal* v = plan ? plan->Vecteur(relation) : nullptr;
        // Works in both directions. For a relation of resource 5 on weeks 1 to 4 with 7 planned in
        // week 2, asking for 5 gives 1, 3 and 4, and asking for 7 gives 2.
        const S semaines =
            ValeursDistinctes::SemainesDe(v, lue.DomaineRelation, lue.Ressource, ressource) & c->DomainePotentiel &
            limites;
        return semaines.EstVide() ? 0 : parcours.Routine(lue.Cours, semaines, parcours.Donnees);
    };
    // First the relations that carry the resource today, less the weeks in which the plan replaces
    // it.
    for (uint32_t relation : RelationsDeRessource(genre, ressource))
        if (const int32_t reponse = visiter(relation))
            return reponse;
    if (!plan)
        return 0;
    std::vector<uint32_t> substituees;
    uint32_t relation = 0;
    TObject* valeur = nullptr;
    // Then the relations to which the plan brings it. Those already carrying it are left out, or
    // they would be visited twice; the routine is called only after this walk of the plan has
    // ended.
    for (uint32_t apres = 0; plan->CoupleApres(apres, relation, valeur); apres = relation)
        if (LireRelation(relation) && r->Ressource != ressource &&
            !static_cast<const TVecteurSemaineCardinal*>(valeur)->SemainesEgales(ressource).EstVide())
            substituees.push_back(relation);
    for (uint32_t s : substituees)
        if (const int32_t reponse = visiter(s))
            return reponse;
    return 0;
}

void SemainesRessourceSubstituee(const TSubstitutionRessources* plan, uint8_t genre, uint32_t ressource,
                                 TypeDomaineHebdomadaire& semaines, uint32_t cours)
{
    // Cleared first, so the result is empty for a course that cannot be read or never has the
    // resource.
    semaines = {};
    ParcourirRessourcesSubstituees(
        plan, cours, genre, nullptr,
        [&](uint32_t r, uint8_t, const S& groupe, void*) {
            // Several relations of the course may come to the same resource, so their weeks are
            // joined; answering 0 keeps the walk going through all of them.
            if (r == ressource)
                semaines = semaines | groupe;
            return 0;
        },
        nullptr, S::Toutes());
}

// ---- Relations on the week kind --------------------------------------------------------------------------

void AlignerRelationsSurSemaines(uint32_t cours, uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                 uint8_t periodeParDefaut)
{
    TCours* c = CSubstitutionRessources();
    TRelationCoursRessource* r = RSubstitutionRessources();
    if (!c || !r)
        return;
    XiPositionGuard gardeCours(c);
    XiPositionGuard gardeRelations(r);
    if (!LireCoursSubstitutionRessources(cours))
        return;
    // A copy, because reading the sons below makes them current in the same table.
    const TCours lu = *c;
    uint8_t periode = lu.Periode;
    // An every-week father counts as week A or B when all its sons share that kind; with mixed
    // sons it stays as it is and nothing is cut.
    if (lu.Parente == ParenteCours::Pere && periode == PeriodeCours::SemaineAB) {
        const std::vector<uint32_t> fils = ListerCoursFils(cours);
        auto tous = [&](uint8_t p) {
            // The test for an empty list is needed: `all_of` is true on no elements, and a father
            // without sons would pass for week B.
            return !fils.empty() && std::all_of(fils.begin(), fils.end(), [&](uint32_t f) {
                return LireCoursSubstitutionRessources(f) && CSubstitutionRessources()->Periode == p;
            });
        };
        if (tous(PeriodeCours::SemaineB))
            periode = PeriodeCours::SemaineB;
        else if (tous(PeriodeCours::SemaineA))
            periode = PeriodeCours::SemaineA;
    } else if (periode == PeriodeCours::SemaineQ) {
        // A fortnight course does not tell its side, so the caller's value decides; if that is
        // neither A nor B, the function stops just below.
        periode = periodeParDefaut;
    }
    if (periode != PeriodeCours::SemaineA && periode != PeriodeCours::SemaineB)
        return;
    const S autres = lu.DomainePotentiel & (periode == PeriodeCours::SemaineA ? SemainesB() : SemainesA());
    for (uint32_t relation : RelationsDuCours(cours)) {
        if (!LireRelation(relation) || r->GenreRessource != genre)
            continue;
        // A relation exactly on the other side's weeks goes whole, whatever `semaines` holds. For
        // a week-A course on weeks 1 to 4, with 2 and 4 as B weeks, a room held only in 2 and 4 is
        // removed.
        if (r->DomaineRelation == autres) {
            SupprimerRelationCoursRessourceCourante(false, true);
            continue;
        }
        // The other relations are cut to the given weeks within the calendar; one already inside
        // them is not written again, and one left with no week is removed.
        const S coupees = DansCalendrierSubstitutionRessources(r->DomaineRelation & semaines, cours);
        if (coupees == r->DomaineRelation)
            continue;
        if (coupees.EstVide())
            SupprimerRelationCoursRessourceCourante(false, true);
        else
            ModifierSemainesRelationCourante(coupees);
    }
}
