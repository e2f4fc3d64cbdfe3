/*
 * Makes k - 1 copies of a father course with k sons and, in each copy, hands the groups, classes
 * and class parts of each son to the son of the next teacher. PermutationGroupesPossible gives the
 * reason for a refusal, and DupliquerEtPermuterGroupes asks it before changing anything. Each copy
 * is made from the previous one, so one step of rotation per copy adds up to a full turn.
 * Relations are read through the table's shared record buffer, hence the position guards around
 * the reads.
 */
#include "model/records/PermutationGroupes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/records/CrochetsCoursRessources.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"

#include <map>
#include <vector>

namespace {

// The pointer is the table's own buffer, not a copy: the next read of a relation overwrites what
// it shows. Null when the table has no handle or the record cannot be read.
const TRelationCoursRessource* RelationPermutationGroupes(uint32_t relation)
{
    void* h = cadre::Handle(TableRelationCoursRessource);
    return h && XiLireArticle(h, relation) ? static_cast<const TRelationCoursRessource*>(h) : nullptr;
}

// The first relation of the son by kind, its teacher; 0 when it has none or it is no teacher.
uint32_t ProfesseurDuFils(uint32_t fils)
{
    void* h = cadre::Handle(TableRelationCoursRessource);
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    const std::vector<uint32_t> relations = RelationsDuCours(fils);
    const TRelationCoursRessource* r = relations.empty() ? nullptr : RelationPermutationGroupes(relations.front());
    // The teacher's number is taken out of the buffer before the guard is destroyed.
    return r && r->GenreRessource == GenreRessource::Professeur ? r->Ressource : 0;
}

// Relations of any other kind, the teacher's among them, stay with their son.
bool GroupeOuClasse(uint8_t genre)
{
    return genre == GenreRessource::Groupe || genre == GenreRessource::Classe || genre == GenreRessource::Partie;
}

// The son's relations over the extraction weeks.
std::vector<uint32_t> RelationsDuFils(uint32_t fils, const TypeDomaineHebdomadaire& semaines)
{
    // Only record numbers are gathered; the moves come after the walk, because they change the
    // very course by which the walk selects its relations.
    std::vector<uint32_t> relations;
    ParcourirRelationsDuCours(
        fils,
        [&] {
            relations.push_back(RelationCourante());
            return 0;
        },
        semaines);
    return relations;
}

// The group, class and class-part relations of the list go to the son.
void DeplacerPermutationGroupes(const std::vector<uint32_t>& relations, uint32_t fils)
{
    void* h = cadre::Handle(TableRelationCoursRessource);
    if (!h)
        return;
    XiPositionGuard garde(h);
    for (uint32_t n : relations)
        if (const TRelationCoursRessource* r = RelationPermutationGroupes(n); r && GroupeOuClasse(r->GenreRessource))
            ModifierCoursRelation(n, fils);
}

} // namespace

CrochetsPermutationGroupes& CrochetsDeLaPermutationGroupes()
{
    static CrochetsPermutationGroupes crochets;
    return crochets;
}

int32_t PermutationGroupesPossible(uint32_t cours)
{
    if (CrochetsDesCoursRessources().ParenteCoursDe(cours) != ParenteCours::Pere)
        return RefusPermutation::PasUnPere;
    const TypeDomaineHebdomadaire extraction = cadre::SemainesExtraction();
    if (NombreRessourcesDeGenreDuCours(cours, GenreRessource::Professeur, extraction) < 2)
        return RefusPermutation::Professeurs;
    // Each son needs a teacher because the rotation orders the sons by that number.
    for (uint32_t fils : CrochetsDesCoursRessources().ListerCoursFils(cours))
        if (ProfesseurDuFils(fils) == 0)
            return RefusPermutation::Professeurs;
    if (CrochetsDesCoursRessources().ModeRepartitionReelCours(cours) != 1)
        return RefusPermutation::ModeRepartition;
    // Stays empty when the course cannot be read, and is then compared as such.
    TypeDomaineHebdomadaire semaines{};
    if (void* h = cadre::Handle(TableDesCours())) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, cours))
            semaines = CrochetsDesCoursRessources().SemainesCoursCourant();
    }
    // The weeks must be equal, not merely overlap: relations are listed for moving over the
    // extraction weeks only.
    if (!(semaines == extraction))
        return RefusPermutation::Semaines;
    const int32_t rang = int32_t(CrochetsDesCoursRessources().RangCalendrierCours(cours));
    // One closed week in common is enough to refuse.
    if (!(semaines & SemainesClotureesDesCalendriers(rang)).EstVide())
        return RefusPermutation::Cloture;
    return RefusPermutation::Possible;
}

bool DupliquerEtPermuterGroupes(uint32_t cours, TListeCardinaux& liste)
{
    const auto& dupliquer = CrochetsDeLaPermutationGroupes().DupliquerCours;
    // Without a duplication hook the function stops here, before the list or a record is touched.
    if (PermutationGroupesPossible(cours) != RefusPermutation::Possible || !dupliquer)
        return false;
    void* hc = cadre::Handle(TableDesCours());
    void* hr = cadre::Handle(TableRelationCoursRessource);
    if (!hc || !hr)
        return false;
    XiPositionGuard gardeCours(hc);
    XiPositionGuard gardeRelations(hr);
    // Held in a named variable so that it lives until the function returns, across all the copies
    // and moves.
    const auto suspension = CrochetsDesCoursRessources().SuspendreRecalcul();
    AjouterDansListeTrieeSansDoublon(cours, liste);
    const TypeDomaineHebdomadaire extraction = cadre::SemainesExtraction();
    const size_t k = CrochetsDesCoursRessources().ListerCoursFils(cours).size();
    uint32_t dernier = cours;
    // With teachers A, B, C and groups 1, 2, 3, k is 3: the first copy gives A3 B1 C2 and the
    // second, made from the first, A2 B3 C1.
    for (size_t copie = 1; copie < k; ++copie) {
        const uint32_t nouveau = dupliquer(dernier);
        // A failed duplication ends the series; the copies already made stay in the list and the
        // result is still true.
        if (nouveau == 0)
            break;
        AjouterDansListeTrieeSansDoublon(nouveau, liste);
        // The sons ordered by their teacher.
        std::map<uint32_t, uint32_t> fils;
        // The copy's sons have their own record numbers, so the teacher is what gives every copy
        // the same order of rotation.
        for (uint32_t f : CrochetsDesCoursRessources().ListerCoursFils(nouveau))
            fils.emplace(ProfesseurDuFils(f), f);
        std::vector<uint32_t> ordre;
        for (const auto& [professeur, f] : fils)
            ordre.push_back(f);
        // The map holds one son per teacher; with fewer than two there is nothing to exchange, but
        // the copy still serves as source for the next.
        if (ordre.size() < 2) {
            dernier = nouveau;
            continue;
        }
        // Each son takes the groups the previous son had; the first son those of the last.
        std::vector<uint32_t> precedentes = RelationsDuFils(ordre.front(), extraction);
        const std::vector<uint32_t> premieres = precedentes;
        for (size_t i = 1; i < ordre.size(); ++i) {
            // The son's own relations are listed before it receives the others; listed afterwards,
            // they would include the newcomers and pass them on as well.
            std::vector<uint32_t> propres = RelationsDuFils(ordre[i], extraction);
            DeplacerPermutationGroupes(precedentes, ordre[i]);
            precedentes = std::move(propres);
        }
        // After the loop `precedentes` holds what the last son had, which closes the circle.
        DeplacerPermutationGroupes(precedentes, ordre.front());
        dernier = nouveau;
    }
    return true;
}
