/*
 * Copies a course over some of its weeks, working in place on the course table's current record.
 * CopierCoursSurSemaines hands a son to DupliquerCoursCourant; for another course it rewrites the
 * buffer, inserts it, then copies relations and, for a father, sons. CopierCoursFilsSurSemaines
 * calls the main function again for a son and moves the result to the new father. NouveauPere,
 * PositionCopie and PositionCopieFixee carry the context between these calls. Many calls here act
 * on the current record or can move it, so the copy is read again by number before its fields are
 * touched.
 */
#include "model/courses/CopiesCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "model/calendar/Alternances.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/Disponibilites.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PermutationGroupes.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

// The relation's own data (group name, subject, weighting, alternation, mandatory flag) given to another.
void CopierDonneesRelation(uint32_t relation, const TRelationCoursRessource& lue, uint32_t nouvelle)
{
    // The group name is read by relation number, while the other values come from `lue`.
    // CopierRelations passes its own snapshot there, because the live buffer has moved to the new
    // relation by then.
    std::string nom;
    NomGroupeRelation(relation, nom);
    ModifierNomGroupeRelation(nouvelle, nom);
    ModifierMatiereRelation(nouvelle, lue.Matiere);
    ModifierPonderationRelation(nouvelle, lue.Ponderation);
    ModifierAlternanceRelation(nouvelle, lue.Alternance);
    ModifierRessourceObligatoireRelation(nouvelle, lue.RessourceObligatoire != 0);
}

namespace {

using S = TypeDomaineHebdomadaire;

TCours* CCopiesCours() { return TableCoursCourante(); }
TRelationCoursRessource* RCopiesCours() { return cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource); }

bool LireCopiesCours(uint32_t cours)
{
    // Number 0 means no course and is refused before any read. After true, the record is current
    // and its fields can be used through CCopiesCours().
    TCours* c = CCopiesCours();
    return c && cours != 0 && XiLireArticle(c, cours);
}

// The father copy the sons of a copied father go to.
uint32_t& NouveauPere()
{
    // Handed out by reference so that the copy of a father can exchange it and put the earlier
    // value back, which keeps an enclosing copy's father intact.
    static uint32_t pere = 0;
    return pere;
}

// The weeks of the copy: the potential weeks in which the course takes place within the set.
S SemainesDeLaCopie(const S& semaines)
{
    // The intersection keeps the result inside DomainePotentiel, so comparing the two for equality
    // tells a copy of the whole course from a partial one.
    return CCopiesCours()->DomainePotentiel & SemainesEffectivesCoursCourant(semaines, false, true);
}

void DonnerAlternanceEffective()
{
    FixerAlternanceCoursCourant(AlternanceEffectiveCoursCourant());
}

void AppelerCopiesCours(const std::function<void()>& f)
{
    if (f)
        f();
}

// The buffer holds the changed copy: inserted, or put back as the source and read again. The copy
// then gets an identifier of its own.
bool InsererCopie(const TCours& source, uint32_t numeroSource)
{
    TCours* c = CCopiesCours();
    // A refusal leaves the changed fields in the buffer, so the saved source goes back first and
    // is then read by number. The caller must therefore have saved the record before its first
    // change.
    if (!AjouterCoursCourant()) {
        *c = source;
        XiLireArticle(c, numeroSource);
        return false;
    }
    NouvelIdentifiantCoursCourant();
    return true;
}

// Each relation of the source copied to the copy over its weeks within `semaines`, with its own data,
// precisions and precision entries.
void CopierRelations(uint32_t source, uint32_t copie, const S& semaines, bool sansSalles)
{
    TRelationCoursRessource* r = RCopiesCours();
    if (!r)
        return;
    for (uint32_t relation : RelationsDuCours(source)) {
        if (!XiLireArticle(r, relation) || (sansSalles && r->GenreRessource == GenreRessource::Salle))
            continue;
        // With a relation on weeks 3 to 6 and a copy on weeks 5 to 9, the new relation gets weeks
        // 5 to 6; a relation on weeks 1 to 4 gets no counterpart.
        const S dans = r->DomaineRelation & semaines;
        if (dans.EstVide())
            continue;
        // A copy by value, since adding the resource makes the new relation current and `r` no
        // longer describes the old one.
        const TRelationCoursRessource lue = *r;
        if (!AjouterRessourceAuCours(copie, lue.Ressource, lue.GenreRessource, dans))
            continue;
        // The relation just added is known only as the current one: nothing that moves the
        // relation table may come between the addition and this line.
        const uint32_t nouvelle = RelationCourante();
        CopierDonneesRelation(relation, lue, nouvelle);
        CopierPrecisionsDeRelation(relation, nouvelle, copie);
        CopierSaisiesPrecision(relation, nouvelle);
    }
}

// The live base checker off for the lifetime of the object.
class SansVerificateur {
public:
    SansVerificateur()
    {
        // The hook answers the earlier state, which the destructor gives back, so nested objects
        // end with the state the outermost one found. Without a hook FPose stays false and nothing
        // is restored.
        if (const auto& fixer = CrochetsDesOperationsCours().FixerVerificateur) {
            FAvant = fixer(false);
            FPose = true;
        }
    }
    ~SansVerificateur()
    {
        if (const auto& fixer = CrochetsDesOperationsCours().FixerVerificateur; FPose && fixer)
            fixer(FAvant);
    }
    // A copied object would restore the checker a second time, possibly while another still needs
    // it off.
    SansVerificateur(const SansVerificateur&) = delete;
    SansVerificateur& operator=(const SansVerificateur&) = delete;

private:
    bool FAvant = false;
    bool FPose = false;
};

} // namespace

void CopierCoursSurSemaines(std::optional<uint32_t> duree, const TypeDomaineHebdomadaire& semaines, bool sansSalles,
                            bool& fait, bool rafraichir)
{
    // The early returns leave `fait` untouched and no path sets it to false, so the caller must
    // initialise it.
    TCours* c = CCopiesCours();
    if (!c || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::Enseignement)
        return;
    const S e = SemainesDeLaCopie(semaines);
    if (e.EstVide())
        return;
    // Compared now because DomainePotentiel is overwritten with `e` further down, after which the
    // two would always be equal.
    const bool partiel = !(e == c->DomainePotentiel);
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    uint32_t copie = 0;
    if (c->Parente == ParenteCours::Fils) {
        // A flag of its own, because `fait` may already be true from an earlier copy and would
        // hide a refusal.
        bool copieFaite = false;
        DupliquerCoursCourant(semaines, sansSalles, copieFaite);
        if (!copieFaite)
            return;
        fait = true;
        copie = XiNumeroCourant(c);
    } else {
        // The whole record is saved because the changes below are made directly in the buffer that
        // InsererCopie may have to restore.
        const TCours source = *c;
        const uint32_t o = XiNumeroCourant(c);
        if (duree)
            c->Duree = *duree;
        // A course on SemaineAB keeps its period; any other period becomes SemaineQ.
        if (c->Periode != PeriodeCours::SemaineAB)
            c->Periode = PeriodeCours::SemaineQ;
        c->Place = NONPLACE();
        c->EstExtrait = 1;
        c->Etat = EtatCours::NonPlace;
        c->NonUrgence = 2147483647;
        c->Familles = 0;
        c->DomaineCours = {};
        c->DomainePotentiel = e;
        // A refused insertion leaves the source as it was, and nothing else happens.
        if (!InsererCopie(source, o))
            return;
        copie = XiNumeroCourant(c);
        CopierDisponibilitesDuCours(o);
        // A course that is not a son names itself as father. Its number exists only after the
        // insertion, hence this second write.
        if (LireCopiesCours(copie)) {
            c->CoursPere = copie;
            XiModifier(c);
        }
        CopierRelations(o, copie, e, sansSalles);
        const auto& operations = CrochetsDesOperationsCours();
        if (operations.CopierRelationsServiceGEP)
            operations.CopierRelationsServiceGEP(o, copie);
        // Parente was not changed in the buffer, so the copy of a father is itself a father. In
        // that case the sessions hook is called by each son's copy, in DupliquerCoursCourant;
        // otherwise it is called here.
        if (LireCopiesCours(copie) && c->Parente == ParenteCours::Pere) {
            const uint32_t pereAvant = std::exchange(NouveauPere(), copie);
            // The sons taken first: each copy joins the source father for a while.
            for (uint32_t fils : ListerCoursFils(o))
                if (LireCopiesCours(fils))
                    CopierCoursFilsSurSemaines(semaines, sansSalles, rafraichir);
            NouveauPere() = pereAvant;
        } else
            AppelerCopiesCours(operations.RecalculerSessionsGenees);
        // Copying the sons leaves another course current, so the copy is read again before it is
        // placed.
        if (LireCopiesCours(copie)) {
            PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), true, c->Periode, semaines);
            if (operations.MettreAJourClesDeTriCours)
                operations.MettreAJourClesDeTriCours(6);
            XiModifier(c);
        }
        InvaliderDureesCours();
    }
    if (rafraichir) {
        MarquerToutesLesRessourcesAMettreAJour();
        MarkCurrentBaseModified();
        fait = true;
    }
    suspension.Reprendre();
    // A partial copy may no longer follow the alternation inherited from the source. For a source
    // on weeks 1 to 10 and a copy on weeks 1 to 5 it is set again; a copy over all ten weeks keeps
    // it.
    if (LireCopiesCours(copie) && partiel)
        DonnerAlternanceEffective();
}

void CopierCoursSurSemainesDuree(const TSemainesEtDuree& copie, bool& fait)
{
    CopierCoursSurSemaines(copie.Duree, copie.Semaines, false, fait, true);
}

void DupliquerCoursCourant(const TypeDomaineHebdomadaire& semaines, bool sansSalles, bool& fait)
{
    TCours* c = CCopiesCours();
    if (!c || XiNumeroCourant(c) == 0 || c->Parente != ParenteCours::Fils)
        return;
    const S e = SemainesDeLaCopie(semaines);
    if (e.EstVide())
        return;
    bool partiel = !(e == c->DomainePotentiel);
    TPositionCopie& position = PositionCopie();
    // CopierCoursFilsSurSemaines fixes the position beforehand. Otherwise the hook supplies it,
    // and without a hook or a place there is no copy.
    if (!PositionCopieFixee()) {
        const auto& etat = CrochetsDesOperationsCours().EtatSeanceCourante;
        if (!etat)
            return;
        etat(position);
        if (position.Place == NONPLACE())
            return;
        const uint8_t choix = ChoixFrequenceAlternance(c->Alternance);
        // A copy can be partial even with all the weeks: a position on SemaineA for a course on
        // FrequenceQ2, or on SemaineB for one on FrequenceQ1, also calls for a new alternation.
        partiel = partiel || (position.Periode == PeriodeCours::SemaineA && choix == FrequenceQ2) ||
                  (position.Periode == PeriodeCours::SemaineB && choix == FrequenceQ1);
    }
    SansVerificateur verificateur;
    TListesParGenre relations;
    // Listed while the source is still current and unchanged. The lists are released at the end of
    // the function, so a return added in between would leak them.
    ListerRessourcesDuCoursCourant(true, true, S::Toutes(), relations);
    const TCours source = *c;
    const uint32_t s = XiNumeroCourant(c);
    c->Etat = EtatCours::NonPlace;
    c->Place = position.Place;
    // The copy is never longer than its source: a position of 4 with a source of 2 gives 2.
    c->Duree = std::min(position.Duree, source.Duree);
    // The narrower period wins over SemaineAB: a position on AB with a source on A gives A, and a
    // position on A with a source on AB gives A too.
    c->Periode = position.Periode == PeriodeCours::SemaineAB && source.Periode != PeriodeCours::SemaineAB
                     ? source.Periode
                     : position.Periode;
    c->DomainePotentiel = e;
    c->DomaineCours = {};
    c->Familles = 0;
    // Inserted as a simple course; it becomes a son once its resources are in.
    c->Parente = ParenteCours::Simple;
    const bool insere = InsererCopie(source, s);
    if (insere) {
        const uint32_t copie = XiNumeroCourant(c);
        TRelationCoursRessource* r = RCopiesCours();
        for (uint8_t genre = 0; genre < 5; ++genre) {
            if (genre == GenreRessource::Salle && sansSalles)
                continue;
            for (uint32_t i = 0; i < relations[genre].Nombre; ++i)
                if (r && XiLireArticle(r, relations[genre].Elements[i])) {
                    // The number is taken out of the relation buffer before the replacement, which
                    // may move it. The copy is read again for each resource because
                    // RemplacerRessourceDansCours is given no course number.
                    const uint32_t ressource = r->Ressource;
                    if (LireCopiesCours(copie))
                        RemplacerRessourceDansCours(genre, 0, 1, true, S::Toutes(), NONPLACE(), ressource);
                }
        }
        if (LireCopiesCours(copie)) {
            c->ValeurTri1 = source.ValeurTri1;
            c->ValeurTri2 = source.ValeurTri2;
            c->Parente = ParenteCours::Fils;
            c->CoursPere = source.CoursPere;
            XiModifier(c);
        }
        // The link to the father is held twice, in CoursPere and in the father-son table, and both
        // have to be written.
        AjouterRelationCours(source.CoursPere, copie);
        if (LireCopiesCours(copie)) {
            PlacerCoursCourantParCrochet(position.Etat, position.Place, c->EstExtrait != 0, c->Periode, e);
            if (partiel)
                DonnerAlternanceEffective();
            const auto& operations = CrochetsDesOperationsCours();
            if (operations.MettreAJourClesDeTriCours)
                operations.MettreAJourClesDeTriCours(6);
            AppelerCopiesCours(operations.RecalculerSessionsGenees);
            MarkCurrentBaseModified();
            fait = true;
        }
    }
    for (TListeCardinaux& liste : relations)
        LibererListeCardinaux(liste);
}

int32_t CopierCoursFilsSurSemaines(const TypeDomaineHebdomadaire& semaines, bool sansSalles, bool rafraichir)
{
    TCours* c = CCopiesCours();
    if (!c || XiNumeroCourant(c) == 0)
        return 0;
    // The son's own place, length and period become the copy position, with the state NonPlace.
    PositionCopie() = TPositionCopie{EtatCours::NonPlace, c->Place, c->Duree, c->Periode, false};
    const bool fixeeAvant = std::exchange(PositionCopieFixee(), true);
    const uint32_t source = XiNumeroCourant(c);
    bool copie = false;
    CopierCoursSurSemaines(std::nullopt, semaines, sansSalles, copie, rafraichir);
    PositionCopieFixee() = fixeeAvant;
    // The copy, if made, is now current; the same number as before means that the source was put
    // back.
    const uint32_t nouveau = XiNumeroCourant(c);
    if (!copie || nouveau == source)
        return 0;
    // The copy leaves the source father for the new one, in its record and in the father-son table.
    SupprimerRelationCoursDuFils(nouveau);
    AjouterRelationCours(NouveauPere(), nouveau);
    if (LireCopiesCours(nouveau)) {
        c->Parente = ParenteCours::Fils;
        c->CoursPere = NouveauPere();
        XiModifier(c);
    }
    return 0;
}

bool CoursCourantPlaceSurSemaines(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = CCopiesCours();
    // The difference must be empty: asking for weeks 3 to 5 of a course placed on 1 to 4 leaves
    // week 5, hence false. An empty set answers true for a placed course.
    return c && XiNumeroCourant(const_cast<TCours*>(c)) != 0 && c->StatutCours == StatutCours::Enseignement &&
           CoursEstPlace(*c) && c->Parente != ParenteCours::Pere && (semaines - c->DomaineCours).EstVide();
}

bool CoursPlaceSurSemaines(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = CCopiesCours();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    return LireCopiesCours(cours) && CoursCourantPlaceSurSemaines(semaines);
}

bool DomainePotentielRencontreSemaines(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = CCopiesCours();
    return c && XiNumeroCourant(const_cast<TCours*>(c)) != 0 && !(c->DomainePotentiel & semaines).EstVide();
}

void InscrireCopiesCours()
{
    VOK_UNITE_INSCRITE();
    // The permutation of groups duplicates a complex course over its own weeks, its sons and relations with it.
    CrochetsDeLaPermutationGroupes().DupliquerCours = [](uint32_t cours) -> uint32_t {
        TCours* c = CCopiesCours();
        if (!c || !LireCopiesCours(cours))
            return 0;
        bool fait = false;
        // `rafraichir` has to be true: without it, the copy of a simple or father course would
        // leave `fait` false and the answer would be 0.
        CopierCoursSurSemaines(std::nullopt, c->DomainePotentiel, false, fait, true);
        const uint32_t copie = XiNumeroCourant(c);
        return fait && copie != cours ? copie : 0;
    };
}
