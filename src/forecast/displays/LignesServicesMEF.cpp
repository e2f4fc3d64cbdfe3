/*
 * Builds the service rows of the MEF detail from the subject-MEF relations, merging equal services
 * of several MEFs into one row. ConstruireLignesServicesMEF first records the MEF of each relation
 * and the sub-services of each head, then turns relations into rows, adds the band rows that head
 * each group, and computes the sort keys. The rows live in one shared state that other functions
 * read, and its maps refer to rows by index. For this reason the rows are never reordered:
 * OrdreAffichageServicesMEF returns a permutation instead. The text functions work on a single row
 * and touch no shared state of rows.
 */
#include "forecast/displays/LignesServicesMEF.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

using namespace cadre;

// Read when rows are built, to set Affichee, and again when keys are computed and rows counted.
// After a change the rows must be built again, or their Affichee flags still follow the old value.
bool AfficherServicesDesactives = true;
std::string ColonneTriDetailMEF = "ColActivationDetail";
// Index of ColonneTriDetailMEF in ColonnesTriDetailMEF; AppliquerColonneTriDetailMEF sets the two
// together.
int32_t TypeTriDetailMEF = 0;

namespace lignes_services_mef {
namespace {

// Sends a row without a value for the sorted column to the end of an ascending order.
constexpr int64_t SansOrdreLSM = 2147483647;
constexpr int64_t DesactiveeCacheeLSM = 2147483637;

// The size_t values in the maps are indexes into Lignes, so removing or moving a row would make
// them point at the wrong one. Adding at the end is harmless to them.
struct EtatLSM {
    std::vector<TLigneServiceMEF> Lignes;
    // Rows that may take a relation of another MEF, by the seconds of their identity fields.
    std::unordered_multimap<uint64_t, size_t> ParIdentite;
    // Relation to the row that holds it, merged or not; a sub-service finds its head's row through
    // it.
    std::unordered_map<uint32_t, size_t> LigneDeRelation;
    // Relation to its MEF, used to refuse two relations of one MEF in the same row.
    std::unordered_map<uint32_t, uint32_t> MEFDeRelation;
    std::unordered_map<uint32_t, std::vector<uint32_t>> Filles; // head -> its sub-services
};

// One state serves the whole program, created at the first call. A new construction replaces the
// rows, so references to rows kept from the previous one must not be used.
EtatLSM& EtatServicesMEF()
{
    static EtatLSM etat;
    return etat;
}

// Rounds to the nearest second, so that durations differing by floating-point noise give the same
// key: 0.125 day gives 10800.
int64_t SecondesLSM(TypeDuree d) { return int64_t(std::floor(d.Valeur * 86400.0 + 0.5)); }

// Returns a copy, which stays valid when another relation becomes current. If the record is not
// read, the copy is all zeros.
TRelationMatiereMEF LireRelationLSM(uint32_t relation)
{
    TRelationMatiereMEF r{};
    AvecArticle(TableRelationMatiereMEF, relation, [&] {
        if (const auto* a = Article<TRelationMatiereMEF>(TableRelationMatiereMEF))
            r = *a;
        return true;
    });
    return r;
}

// Three forms make a head: its own mark, a reference to itself, or no reference. Relation 12
// without the mark is a head if it refers to 12 or 0, and a sub-service of 7 if it refers to 7.
bool EstTeteLSM(const TRelationMatiereMEF& r, uint32_t relation)
{
    return r.PropreTete != 0 || r.RelationMatiereMEF == relation || r.RelationMatiereMEF == 0;
}

// Only narrows the search for a row to merge with; IdentiquesLSM has the last word, so a collision
// costs time and nothing else. The establishment's hours are left out on purpose of the key: heads
// with sub-services may merge although those hours differ, and they must fall under the same key
// to meet.
uint64_t HacherLSM(const TLigneServiceMEF& l)
{
    uint64_t h = 1469598103934665603ull;
    const auto melanger = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    melanger(l.Affichee);
    melanger(l.Desactivee);
    melanger(l.Matiere);
    melanger(l.Discipline);
    melanger(l.Ponderation);
    melanger(l.ModaliteDElection);
    melanger(l.EstSousService);
    melanger(uint64_t(SecondesLSM(l.DureeDedoublee)));
    melanger(uint64_t(SecondesLSM(l.DureeMinimum)));
    melanger(uint64_t(SecondesLSM(l.DureeMaximum)));
    return h;
}

bool EtablissementEgalLSM(const TLigneServiceMEF& a, const TLigneServiceMEF& b)
{
    return DureesEgales(a.DureeClasseEtablissement, b.DureeClasseEtablissement) &&
           DureesEgales(a.DureeDedoubleeEtablissement, b.DureeDedoubleeEtablissement) &&
           DureesEgales(a.DureeReduiteEtablissement, b.DureeReduiteEtablissement);
}

// `a` is the row in place, `b` the new one.
bool IdentiquesLSM(const TLigneServiceMEF& a, const TLigneServiceMEF& b)
{
    if (a.Affichee != b.Affichee || a.Desactivee != b.Desactivee || a.Matiere != b.Matiere ||
        a.Discipline != b.Discipline || a.Ponderation != b.Ponderation || a.ModaliteDElection != b.ModaliteDElection ||
        a.EstSousService != b.EstSousService || !DureesEgales(a.DureeDedoublee, b.DureeDedoublee) ||
        !DureesEgales(a.DureeMinimum, b.DureeMinimum) || !DureesEgales(a.DureeMaximum, b.DureeMaximum))
        return false;
    // A sub-service must also agree on the establishment's hours. A head with sub-services need
    // not, as its sub-services are compared one by one in SousServicesIdentiquesLSM.
    if (b.EstSousService)
        return EtablissementEgalLSM(a, b);
    return b.ASousServices || EtablissementEgalLSM(a, b);
}

// The sub-services of a and b match one for one.
bool SousServicesIdentiquesLSM(uint32_t a, uint32_t b)
{
    auto& etat = EtatServicesMEF();
    // Works on copies because fb is used up as matches are found.
    std::vector<uint32_t> fa = etat.Filles[a], fb = etat.Filles[b];
    if (fa.size() != fb.size())
        return false;
    for (uint32_t x : fa) {
        const TRelationMatiereMEF rx = LireRelationLSM(x);
        const auto it = std::find_if(fb.begin(), fb.end(), [&](uint32_t y) {
            const TRelationMatiereMEF ry = LireRelationLSM(y);
            return rx.Desactivee == ry.Desactivee && rx.Matiere == ry.Matiere && rx.Ponderation == ry.Ponderation &&
                   DureesEgales(TypeDuree{rx.DureeMinimum}, TypeDuree{ry.DureeMinimum}) &&
                   DureesEgales(TypeDuree{rx.DureeMaximum}, TypeDuree{ry.DureeMaximum}) &&
                   DureesEgales(TypeDuree{rx.DureeDedoublee}, TypeDuree{ry.DureeDedoublee}) &&
                   rx.ModaliteDElection == ry.ModaliteDElection &&
                   DureesEgales(TypeDuree{rx.DureeClasseEtablissement}, TypeDuree{ry.DureeClasseEtablissement}) &&
                   DureesEgales(TypeDuree{rx.DureeDedoubleeEtablissement}, TypeDuree{ry.DureeDedoubleeEtablissement}) &&
                   DureesEgales(TypeDuree{rx.DureeReduiteEtablissement}, TypeDuree{ry.DureeReduiteEtablissement});
        });
        if (it == fb.end())
            return false;
        // A matched sub-service is removed so that it cannot serve twice: two alike against one
        // alike and one different fails on the second, although the sizes agree.
        fb.erase(it);
    }
    return true;
}

// The binary search relies on Relations being sorted, which AjouterRelationLSM ensures.
bool DeLaLigneLSM(const TLigneServiceMEF& l, uint32_t relation)
{
    return std::binary_search(l.Relations.begin(), l.Relations.end(), relation);
}

// Inserts at the sorted place and ignores a relation already present, so the first element is the
// smallest relation number of the row. The relation's row is recorded in both cases.
void AjouterRelationLSM(size_t rang, uint32_t relation)
{
    auto& etat = EtatServicesMEF();
    auto& rel = etat.Lignes[rang].Relations;
    const auto it = std::lower_bound(rel.begin(), rel.end(), relation);
    if (it == rel.end() || *it != relation)
        rel.insert(it, relation);
    etat.LigneDeRelation[relation] = rang;
}

// Ranks (1-based) of the rows in label order, and in the order of modality then label.
std::vector<int64_t> RangsLSM(bool parModalite)
{
    const auto& lignes = EtatServicesMEF().Lignes;
    // Labels converted once, not at each comparison.
    std::vector<std::u16string> libelles(lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i)
        libelles[i] = TChaineUnicode::Utf8ToWide(lignes[i].Libelle);
    std::vector<size_t> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    // Equal labels keep their row order and still get different ranks. Since a rank ends each
    // head's sort key, two heads do not share a key and their sub-services cannot mix.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        if (parModalite && lignes[a].ModaliteDElection != lignes[b].ModaliteDElection)
            return lignes[a].ModaliteDElection < lignes[b].ModaliteDElection;
        return ComparerChainesLargesSansCasse(libelles[a], libelles[b]) < 0;
    });
    // Turns the order around, from row at a rank to rank of a row: the order 2, 0, 1 gives the
    // ranks 2, 3, 1.
    std::vector<int64_t> rang(lignes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        rang[ordre[i]] = int64_t(i) + 1;
    return rang;
}

// The first number is the value of the sorted column, the second the label rank that settles ties.
// rangDiscipline is filled for type 2 alone.
TCleTriServiceMEF CleDuTypeLSM(const TLigneServiceMEF& l, int32_t type, int64_t p, int64_t rangModalite,
                               const std::unordered_map<uint32_t, int64_t>& rangDiscipline)
{
    const auto s = SecondesLSM;
    const bool minEgalMax = DureesEgales(l.DureeMinimum, l.DureeMaximum);
    switch (type) {
    case 0: return {l.Desactivee ? 1 : 0, p};
    case 1: return {0, p};
    case 2: {
        // The placeholder discipline is no discipline.
        const auto it = rangDiscipline.find(l.Discipline);
        return {it == rangDiscipline.end() || l.Discipline <= DisciplineSansNom() ? SansOrdreLSM : it->second, p};
    }
    case 3: return {l.Effectif, p};
    // Thousandths as a whole number: a coefficient of 1.25 gives 1250.
    case 4: return {int64_t(CoefficientPonderation(l.Ponderation) * 1000), p};
    // No value is needed in front, since this rank already orders by modality and then by label.
    case 5: return {0, rangModalite};
    case 6:
        // Same quantity as TexteDureeEnseigneeGEP shows: with minimum and maximum at 4 h and 1 h
        // split, the key is 3 h, or 10800. Rows whose cell is empty go last.
        return minEgalMax && DureeSuperieure(l.DureeMinimum, l.DureeDedoublee)
                   ? TCleTriServiceMEF{s(l.DureeMaximum - l.DureeDedoublee), p}
                   : TCleTriServiceMEF{SansOrdreLSM, p};
    // Here a row without a range gets 0 and comes first, unlike types 6 and 8, which send it to
    // the end.
    case 7:
        return !minEgalMax && DureeSuperieure(l.DureeMinimum, l.DureeDedoublee) ? TCleTriServiceMEF{s(l.DureeMinimum), p}
                                                                                 : TCleTriServiceMEF{0, p};
    case 8:
        return minEgalMax && DureeSuperieureAReel(l.DureeDedoublee, 0) ? TCleTriServiceMEF{s(l.DureeDedoublee), p}
                                                                        : TCleTriServiceMEF{SansOrdreLSM, p};
    case 9: return {s(l.DureeClasseEtablissement), p};
    case 10: return {s(l.DureeDedoubleeEtablissement), p};
    case 11: return {s(l.DureeReduiteEtablissement), p};
    case 12: return l.EffectifParGroupe != 0 ? TCleTriServiceMEF{l.EffectifParGroupe, p} : TCleTriServiceMEF{SansOrdreLSM, p};
    case 13: return {s(l.DureeClasseEtablissement + l.DureeDedoubleeEtablissement + l.DureeReduiteEtablissement), p};
    // Reached with type -1, for an unknown column: the rows then follow their label ranks.
    default: return {SansOrdreLSM, p};
    }
}

std::string DureeLSM(TypeDuree d) { return TOutilDuree::DureeEnChaine(d); }

} // namespace
} // namespace lignes_services_mef

using namespace lignes_services_mef;

// The index of a name is the type that CleDuTypeLSM switches on: "ColPonderationDetail" is entry 4
// and case 4 sorts by weighting. A column moved here needs its case moved as well. Names are
// compared letter for letter.
const std::vector<std::string>& ColonnesTriDetailMEF()
{
    static const std::vector<std::string> colonnes = {
        "ColActivationDetail",  "ColMatiereDetail",     "ColDisciplineMatiere", "ColEffectif",
        "ColPonderationDetail", "ColModaliteDetail",    "ColDureeEnseigneeGEP", "ColDureeMinMaxGEP",
        "ColDureeDedoubleeGEP", "ColDureeEnseigneeETA", "ColDureeDedoubleETA",  "ColDureeReduiteTA",
        "ColEffectifParGroupe", "ColDureeEnseigneeEleve"};
    return colonnes;
}

// Assigning a fresh state empties the rows and the maps together, so no map keeps the index of a
// row that is gone.
void CreerLignesServicesMEF() { EtatServicesMEF() = EtatLSM{}; }
void LibererLignesServicesMEF() { EtatServicesMEF() = EtatLSM{}; }

// In the order of construction, bands last; OrdreAffichageServicesMEF gives the order to show them
// in.
const std::vector<TLigneServiceMEF>& LignesServicesMEF() { return EtatServicesMEF().Lignes; }

// A single MEF gives one row per relation, without merging or bands. The steps depend on each
// other: the sub-services must be known for all MEFs before the first row is made, the bands need
// the final PositionMEF of each row, and the keys need the bands in place.
void ConstruireLignesServicesMEF(std::vector<uint32_t> mefs)
{
    CreerLignesServicesMEF();
    // Repeated MEFs are removed, otherwise their sub-services would be listed twice under the head
    // and the count would switch on merging for a single MEF.
    std::sort(mefs.begin(), mefs.end());
    mefs.erase(std::unique(mefs.begin(), mefs.end()), mefs.end());
    auto& etat = EtatServicesMEF();
    // The relations are gathered first: a row reads other relations, which must not move the walk.
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> parMEF;
    for (uint32_t mef : mefs) {
        std::vector<uint32_t> relations;
        PourChaqueRelationMatiereMEFDuMEF(mef, [&] {
            relations.push_back(RelationMatiereMEFCourante());
            return false;
        });
        for (uint32_t r : relations) {
            etat.MEFDeRelation[r] = mef;
            const TRelationMatiereMEF rel = LireRelationLSM(r);
            // Filed under the number of its head, which may come later in the walk.
            if (!EstTeteLSM(rel, r))
                etat.Filles[rel.RelationMatiereMEF].push_back(r);
        }
        parMEF.emplace_back(mef, std::move(relations));
    }
    for (const auto& [mef, relations] : parMEF)
        for (uint32_t r : relations)
            AjouterServiceAuxLignes(mef, r, mefs.size() > 1);
    if (mefs.size() > 1)
        AjouterBandesMEF();
    CalculerClesTriServices(TypeTriDetailMEF);
}

// Makes a row from the relation, then either merges it into an equal row of another MEF or adds
// it. A sub-service can merge only once its own head has a row, because it looks that row up.
void AjouterServiceAuxLignes(uint32_t mef, uint32_t relation, bool plusieursMEF)
{
    auto& etat = EtatServicesMEF();
    const TRelationMatiereMEF r = LireRelationLSM(relation);
    // emplace leaves an existing entry alone, so the MEF recorded by the construction stands.
    etat.MEFDeRelation.emplace(relation, mef);
    TLigneServiceMEF l;
    l.Matiere = r.Matiere;
    l.Libelle = LibelleMatiere(r.Matiere);
    l.Discipline = r.Discipline;
    l.Effectif = r.Effectif;
    l.EffectifParGroupe = r.EffectifParGroupe;
    l.Ponderation = r.Ponderation;
    l.DureeMinimum = TypeDuree{r.DureeMinimum};
    l.DureeMaximum = TypeDuree{r.DureeMaximum};
    l.DureeDedoublee = TypeDuree{r.DureeDedoublee};
    l.DureeClasseEtablissement = TypeDuree{r.DureeClasseEtablissement};
    l.DureeDedoubleeEtablissement = TypeDuree{r.DureeDedoubleeEtablissement};
    l.DureeReduiteEtablissement = TypeDuree{r.DureeReduiteEtablissement};
    l.ModaliteDElection = r.ModaliteDElection;
    l.Desactivee = r.Desactivee != 0;
    l.CreationManuelle = r.CreationManuelle != 0;
    // A deactivated service still gets its row when it is not to be shown; the row is only marked,
    // and AUnServiceDesactive can find it.
    l.Affichee = AfficherServicesDesactives || r.Desactivee == 0;
    const bool tete = EstTeteLSM(r, relation);
    l.EstSousService = !tete;
    l.ASousServices = tete && !etat.Filles[relation].empty();
    // On a merged row this stays the head of the first relation; CalculerClesTriServices uses it
    // to bring sub-services back to their mother.
    l.RelationPrincipale = tete ? relation : r.RelationMatiereMEF;
    l.PositionMEF = XiPositionDeArticle(Handle(TableMEF), mef, 3);

    // Computed before l is moved into the list below.
    const uint64_t cle = HacherLSM(l);
    // The largest size_t stands for no receiving row, as 0 is a valid index.
    size_t recevant = std::numeric_limits<size_t>::max();
    if (plusieursMEF) {
        std::vector<size_t> candidats;
        for (auto [it, fin] = etat.ParIdentite.equal_range(cle); it != fin; ++it)
            candidats.push_back(it->second);
        // The multimap gives equal keys in no useful order; sorted indexes make the oldest row
        // come first, so the result is repeatable.
        std::sort(candidats.begin(), candidats.end());
        for (size_t c : candidats) {
            const TLigneServiceMEF& ligne = etat.Lignes[c];
            if (!IdentiquesLSM(ligne, l))
                continue;
            // A row takes at most one relation from each MEF: two equal services inside one MEF
            // stay on two rows, and the next candidate is tried.
            const bool duMEF = std::any_of(ligne.Relations.begin(), ligne.Relations.end(), [&](uint32_t x) {
                const auto m = etat.MEFDeRelation.find(x);
                return m != etat.MEFDeRelation.end() && m->second == mef;
            });
            if (duMEF)
                continue;
            bool fusionner = false;
            if (l.EstSousService) {
                const auto ma = etat.MEFDeRelation.find(l.RelationPrincipale);
                const auto mb = etat.MEFDeRelation.find(ligne.RelationPrincipale);
                const auto la = etat.LigneDeRelation.find(l.RelationPrincipale);
                // A sub-service follows its head. Head 10 with sub-service 11 is in one MEF, head
                // 20 with 21 in another; once 20 has joined the row of 10, sub-service 21 may join
                // the row of 11, because the row of 20 also contains 10.
                fusionner = ma != etat.MEFDeRelation.end() && mb != etat.MEFDeRelation.end() && ma->second != mb->second &&
                            la != etat.LigneDeRelation.end() &&
                            DeLaLigneLSM(etat.Lignes[la->second], ligne.RelationPrincipale);
            } else {
                // Heads merge when neither has sub-services, or when the sub-services match. The
                // row's smallest relation stands for the row in that comparison.
                fusionner = (!l.ASousServices && !ligne.ASousServices) ||
                            (l.ASousServices && !ligne.Relations.empty() &&
                             SousServicesIdentiquesLSM(relation, ligne.Relations.front()));
            }
            if (fusionner)
                recevant = c;
            // The first equal row without this MEF decides: if it cannot receive the relation, no
            // later candidate is tried and a new row is made.
            break;
        }
    }
    if (recevant == std::numeric_limits<size_t>::max()) {
        recevant = etat.Lignes.size();
        etat.Lignes.push_back(std::move(l));
        etat.ParIdentite.emplace(cle, recevant);
    } else {
        TLigneServiceMEF& ligne = etat.Lignes[recevant];
        // Position 0 marks a row shared by several MEFs and places it under the common band.
        ligne.PositionMEF = 0;
        // Head counts add up, 24 and 30 giving 54. The group size cannot be added: differing sizes
        // give the marker shown as "XX", which a third relation does not undo.
        ligne.Effectif += l.Effectif;
        if (ligne.EffectifParGroupe != l.EffectifParGroupe)
            ligne.EffectifParGroupe = EffectifParGroupeDifferent;
    }
    AjouterRelationLSM(recevant, relation);
}

// Adds one band for each distinct PositionMEF among the rows, 0 being the common band. A band has
// no subject, which is how the keys and texts recognise it.
void AjouterBandesMEF()
{
    auto& etat = EtatServicesMEF();
    std::vector<uint32_t> vues;
    // The count is fixed before the loop because the bands are appended to the same vector, and
    // they must not be walked themselves.
    const size_t n = etat.Lignes.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t position = etat.Lignes[i].PositionMEF;
        if (std::find(vues.begin(), vues.end(), position) != vues.end())
            continue;
        vues.push_back(position);
        TLigneServiceMEF bande;
        bande.Affichee = true;
        bande.CreationManuelle = true;
        bande.PositionMEF = position;
        if (position == 0) {
            bande.Libelle = PremiersCaracteres(TraduireCle("FicDetailMEFMatieresCommunes"), 40);
            // These values tell the common band from a MEF band when CalculerClesTriServices meets
            // it.
            bande.CleTri = {-1, -1};
            bande.CleTri2 = -1;
        } else {
            const uint32_t mef = XiArticleALaPosition(Handle(TableMEF), position, 3);
            bande.Libelle = LibelleLongMEF(mef);
        }
        etat.Lignes.push_back(std::move(bande));
    }
}

// Gives each row a pair CleTri and a second key CleTri2, without moving any row. A mother has 0 as
// second key and her sub-services have their rank, from 1, so they follow her: mother {3600, 4}
// with 0, sub-service {3600, 4} with 7.
void CalculerClesTriServices(int32_t type)
{
    auto& etat = EtatServicesMEF();
    const std::vector<int64_t> rang = RangsLSM(false), rangModalite = RangsLSM(true);
    std::unordered_map<uint32_t, int64_t> rangDiscipline;
    // The discipline index is read for this type alone, since no other type uses the ranks.
    if (type == 2) {
        const std::vector<uint32_t> ordre = NumerosDansIndex(TableDiscipline, 6);
        for (size_t i = 0; i < ordre.size(); ++i)
            rangDiscipline[ordre[i]] = int64_t(i) + 1;
    }
    // Mothers first, so that a sub-service finds its mother's key.
    std::unordered_map<uint32_t, TCleTriServiceMEF> cleDeMere;
    for (int passe = 0; passe < 2; ++passe)
        for (size_t i = 0; i < etat.Lignes.size(); ++i) {
            TLigneServiceMEF& l = etat.Lignes[i];
            if (l.EstSousService != (passe == 1))
                continue;
            if (l.Matiere == 0) {
                if (!(l.CleTri == TCleTriServiceMEF{-1, -1} && l.CleTri2 == -1)) {
                    // A MEF band heads its rows.
                    l.CleTri = {std::numeric_limits<int64_t>::min(), 0};
                    l.CleTri2 = 0;
                }
                continue;
            }
            // Tested before the other cases, so a hidden row does not take the sorted column's
            // value; its rank keeps it distinct.
            if (l.Desactivee && !AfficherServicesDesactives) {
                l.CleTri = {DesactiveeCacheeLSM, rang[i]};
                l.CleTri2 = 0;
            } else if (l.EstSousService) {
                const auto it = cleDeMere.find(l.RelationPrincipale);
                // Without a known mother, the sub-service goes to the end of its group.
                l.CleTri = it != cleDeMere.end() ? it->second : TCleTriServiceMEF{SansOrdreLSM, 0};
                l.CleTri2 = rang[i];
            } else {
                l.CleTri = CleDuTypeLSM(l, type, rang[i], rangModalite[i], rangDiscipline);
                l.CleTri2 = 0;
            }
            // Stored for hidden heads too, so that their sub-services find a key.
            if (!l.EstSousService)
                cleDeMere[l.RelationPrincipale] = l.CleTri;
        }
    // The common band goes before every merged row.
    for (auto& l : etat.Lignes)
        if (l.Matiere == 0 && l.CleTri2 == -1)
            l.CleTri = {std::numeric_limits<int64_t>::min(), -1};
}

// An unknown name gives type -1 and an order by label. The rows stay where they are, so the
// display order has to be asked for again afterwards.
void AppliquerColonneTriDetailMEF(std::string_view colonne)
{
    const auto& colonnes = ColonnesTriDetailMEF();
    const auto it = std::find(colonnes.begin(), colonnes.end(), colonne);
    ColonneTriDetailMEF = std::string(colonne);
    TypeTriDetailMEF = it == colonnes.end() ? -1 : int32_t(it - colonnes.begin());
    CalculerClesTriServices(TypeTriDetailMEF);
}

// Hidden rows go last, whatever their keys, so the first NombreLignesAffichees entries are the
// rows to show. Then comes PositionMEF, which puts the common group, at 0, before the MEFs, and
// within a group the keys put the band first.
std::vector<size_t> OrdreAffichageServicesMEF()
{
    const auto& lignes = EtatServicesMEF().Lignes;
    std::vector<size_t> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        const TLigneServiceMEF &x = lignes[a], &y = lignes[b];
        if (x.Affichee != y.Affichee)
            return x.Affichee;
        if (x.PositionMEF != y.PositionMEF)
            return x.PositionMEF < y.PositionMEF;
        if (x.CleTri != y.CleTri)
            return x.CleTri < y.CleTri;
        return x.CleTri2 < y.CleTri2;
    });
    return ordre;
}

uint32_t NombreLignesAffichees()
{
    const auto& lignes = EtatServicesMEF().Lignes;
    if (AfficherServicesDesactives)
        return uint32_t(lignes.size());
    return uint32_t(std::count_if(lignes.begin(), lignes.end(), [](const TLigneServiceMEF& l) { return l.Affichee; }));
}

// Looks at hidden rows as well, so the answer does not depend on what is shown.
bool AUnServiceDesactive()
{
    const auto& lignes = EtatServicesMEF().Lignes;
    return std::any_of(lignes.begin(), lignes.end(), [](const TLigneServiceMEF& l) { return l.Desactivee; });
}

std::string TexteLibelleService(const TLigneServiceMEF& l) { return l.Libelle; }

std::string TexteDisciplineService(const TLigneServiceMEF& l)
{
    // The same limit as in the sort by discipline: what sorts as no discipline also shows none.
    if (l.Discipline <= DisciplineSansNom())
        return {};
    const std::string libelle = LibelleDeDiscipline(l.Discipline), nom = NomDeDiscipline(l.Discipline);
    return nom.empty() ? libelle : libelle + " (" + nom + ")";
}

// A band has no subject and shows nothing; a service with a head count of 0 shows "0".
std::string TexteEffectifService(const TLigneServiceMEF& l) { return l.Matiere ? std::to_string(l.Effectif) : std::string(); }

std::string TexteEffectifParGroupeService(const TLigneServiceMEF& l)
{
    if (l.Matiere == 0)
        return {};
    // The marker is tested before the ordinary numbers, as it would otherwise be printed as a
    // group size.
    if (l.EffectifParGroupe == EffectifParGroupeDifferent)
        return "XX";
    return l.EffectifParGroupe != 0 ? std::to_string(l.EffectifParGroupe) : "-";
}

std::string TextePonderationService(const TLigneServiceMEF& l)
{
    return l.Matiere ? LibellePonderation(l.Ponderation) : std::string();
}

std::string TexteModaliteService(const TLigneServiceMEF& l)
{
    static const char* const lettres[] = {"", "S", "O", "F", "N", "X"};
    // A modality above 5 gives an empty text instead of reading past the table.
    return l.ModaliteDElection <= 5 ? lettres[l.ModaliteDElection] : "";
}

// Hours taught to the whole class: with minimum and maximum at 4 h and 1 h split, it shows 3 h.
// Once the minimum and maximum differ, this text and the split one are empty and
// TexteDureeMinMaxGEP takes over.
std::string TexteDureeEnseigneeGEP(const TLigneServiceMEF& l)
{
    return DureesEgales(l.DureeMinimum, l.DureeMaximum) && DureeSuperieure(l.DureeMinimum, l.DureeDedoublee)
               ? DureeLSM(l.DureeMinimum - l.DureeDedoublee)
               : std::string();
}

// A minimum of 2 h and a maximum of 4 h give the two durations around a slash; with a minimum of 0
// the cell is empty.
std::string TexteDureeMinMaxGEP(const TLigneServiceMEF& l)
{
    return !DureesEgales(l.DureeMinimum, l.DureeMaximum) && DureeSuperieureAReel(l.DureeMinimum, 0)
               ? DureeLSM(l.DureeMinimum) + "/" + DureeLSM(l.DureeMaximum)
               : std::string();
}

std::string TexteDureeDedoubleeGEP(const TLigneServiceMEF& l)
{
    return DureesEgales(l.DureeMinimum, l.DureeMaximum) && DureeSuperieureAReel(l.DureeDedoublee, 0)
               ? DureeLSM(l.DureeDedoublee)
               : std::string();
}

std::string TexteDureeEnseigneeETA(const TLigneServiceMEF& l)
{
    return DureeSuperieureAReel(l.DureeClasseEtablissement, 0) ? DureeLSM(l.DureeClasseEtablissement) : std::string();
}

std::string TexteDureeDedoubleeETA(const TLigneServiceMEF& l)
{
    return DureeSuperieureAReel(l.DureeDedoubleeEtablissement, 0) ? DureeLSM(l.DureeDedoubleeEtablissement)
                                                                   : std::string();
}

std::string TexteDureeReduiteETA(const TLigneServiceMEF& l)
{
    return DureeSuperieureAReel(l.DureeReduiteEtablissement, 0) ? DureeLSM(l.DureeReduiteEtablissement) : std::string();
}

// Tested on the sum, so a service with hours of one kind only still shows them: 3 h, 0 and 0.5 h
// give 3.5 h.
std::string TexteDureeEnseigneeEleve(const TLigneServiceMEF& l)
{
    const TypeDuree somme = l.DureeClasseEtablissement + l.DureeDedoubleeEtablissement + l.DureeReduiteEtablissement;
    return DureeSuperieureAReel(somme, 0) ? DureeLSM(somme) : std::string();
}
