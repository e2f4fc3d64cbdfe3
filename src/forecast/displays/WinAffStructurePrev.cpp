/*
 * Builds the rows of two forecast structure displays, one read from the services of the forecast
 * classes and one from MEF structure records, and adds the subtotal rows to the same list.
 * Refreshing empties the list and totals, adds a row for each structure kept, derives the totals
 * from the sorted rows, then decides which rows are shown. Rows stay in insertion order; sorting
 * yields positions into the list, and subject plus modality delimit a group. Structure number 0
 * marks an added subtotal, which much of the code relies on. Folding is remembered as a sorted
 * list of structure numbers that differ from the default state, so it survives a refresh.
 */
#include "forecast/displays/WinAffStructurePrev.h"

#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/services/WinRelationServicesClassePrev.h"
#include "forecast/structures/WinRelationStructureServiceClassePrev.h"
#include "forecast/services/WinServiceClassePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>

using namespace cadre;

namespace affichage_structure_prev {
namespace {

using TLigneASP = TLigneStructurePrev;

// The position of a record in an index (1-based), 0 when it is not there.
uint32_t PositionDansIndexASP(const Table& t, int32_t index, uint32_t numero)
{
    // Number 0 means no record, so it gets rank 0 without reading the index. With an index order
    // of 7, 3, 9, record 3 has rank 2 and record 5 has rank 0. The search is linear and runs again
    // on each call, which counts when it is called for many rows.
    if (numero == 0)
        return 0;
    const std::vector<uint32_t> ordre = NumerosDansIndex(t, index);
    const auto it = std::find(ordre.begin(), ordre.end(), numero);
    return it == ordre.end() ? 0 : uint32_t(it - ordre.begin()) + 1;
}

// Ascending, with the kind of line descending; 0 when equal.
int32_t ComparerCommunASP(const TLigneASP& a, const TLigneASP& b, bool genreAvantDiscipline)
{
    // Compares without subtracting, since the difference of two unsigned ranks would wrap instead
    // of going negative.
    const auto cmp = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    int32_t c = 0;
    if ((c = cmp(a.RangMatiere, b.RangMatiere)) || (c = cmp(a.Modalite, b.Modalite)) ||
        (c = cmp(a.RangSousMatiere, b.RangSousMatiere)))
        return c;
    if (genreAvantDiscipline) {
        // The operands are swapped so that the higher kind of line comes first. With the kind
        // ahead of the discipline, a total precedes the rows of its sub-subject whatever their
        // disciplines; in the other branch it precedes only those of its own discipline rank.
        if ((c = cmp(uint32_t(b.GenreLigne), uint32_t(a.GenreLigne))) || (c = cmp(a.RangDiscipline, b.RangDiscipline)))
            return c;
    } else if ((c = cmp(a.RangDiscipline, b.RangDiscipline)) || (c = cmp(uint32_t(b.GenreLigne), uint32_t(a.GenreLigne)))) {
        return c;
    }
    // The text comparison may give some other negative or positive number, so the result is
    // brought back to -1, 0 or 1.
    if ((c = cmp(a.GenreDuree, b.GenreDuree)) || (c = ComparerChainesSansCasse(a.Classes, b.Classes)))
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    // A non-negative duration orders as its stored bits.
    if ((c = cmp(a.Duree, b.Duree)) || (c = cmp(a.RangPonderation, b.RangPonderation)))
        return c;
    return 0;
}

// Subject and modality alone make a group; sub-subject and discipline only divide it. The loops
// that stop at the first row outside the group need an order that starts with these two keys,
// which index 3 does not.
bool MemeGroupeASP(const TLigneASP& a, const TLigneASP& b) { return a.RangMatiere == b.RangMatiere && a.Modalite == b.Modalite; }

// The MEFs of the subject relations of the structure's services, sorted.
std::vector<uint32_t> MEFsDeStructureASP(uint32_t structure)
{
    // The set drops a MEF reached through several services or relations, and its ascending order
    // is what the binary search in PartagentUnMEFASP needs.
    std::set<uint32_t> mefs;
    PourChaqueServiceDeStructure(structure, [&](uint32_t service) {
        PourChaqueRelationMatiereMefDuServiceClassePrev(service, [&] {
            if (const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF); r && RelationMatiereMEFCourante())
                mefs.insert(+r->MEF);
            return false;
        });
        return false;
    });
    return {mefs.begin(), mefs.end()};
}

// Same as MEFsDeStructureASP but for a single service, so that a service can be matched on its own
// MEFs and not on those of the other services of its structure.
std::vector<uint32_t> MEFsDeServiceASP(uint32_t service)
{
    std::set<uint32_t> mefs;
    PourChaqueRelationMatiereMefDuServiceClassePrev(service, [&] {
        if (const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF); r && RelationMatiereMEFCourante())
            mefs.insert(+r->MEF);
        return false;
    });
    return {mefs.begin(), mefs.end()};
}

// True when the lists have a common MEF. Only b has to be sorted; an empty list on either side
// gives false.
bool PartagentUnMEFASP(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    for (uint32_t x : a)
        if (std::binary_search(b.begin(), b.end(), x))
            return true;
    return false;
}

// One subtotal being summed (level 1 discipline, 2 sub-subject, 3 subject).
struct CumulASP {
    // Set once by the caller and kept by Raz. Only level 3 sums head counts; the other levels
    // gather needs and MEFs.
    int32_t Niveau = 0;
    int32_t EffectifMatieresMef = 0;
    int32_t TotalEffectifRetenu = 0;
    double Besoins = 0, BesoinsPonderes = 0;
    std::set<uint32_t> MefsVus; // positions in the MEF index by code
    // Subject relations already counted in this group, so that a relation reached through several
    // structures adds its head count once.
    std::set<uint32_t> MatieresMefVues;
    // From index position back to MEF number: Libelle walks the positions and needs the number for
    // the code.
    std::map<uint32_t, uint32_t> MefDePosition;

    void Raz()
    {
        // The level is put aside because the assignment resets the whole object; losing it would
        // stop the subject total from counting pupils after the first group.
        const int32_t n = Niveau;
        *this = CumulASP{};
        Niveau = n;
    }
    void Ajouter(const TLigneASP& l)
    {
        // Goes through the services of the structure and their subject relations. Returning false
        // lets the walks go on, including for a relation that cannot be read.
        PourChaqueServiceDeStructure(l.Structure, [&](uint32_t service) {
            PourChaqueRelationMatiereMefDuServiceClassePrev(service, [&] {
                const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
                const uint32_t relation = RelationMatiereMEFCourante();
                if (!r || relation == 0)
                    return false;
                const uint32_t mef = r->MEF, position = PositionDansIndexASP(TableMEF, 3, mef);
                MefsVus.insert(position);
                MefDePosition[position] = mef;
                if (Niveau == 3 && MatieresMefVues.insert(relation).second)
                    EffectifMatieresMef += int32_t(r->Effectif);
                return false;
            });
            return false;
        });
        // A row that was given no pupils holds -1, which must not be subtracted from the total.
        if (Niveau == 3 && l.EffectifRetenu > 0)
            TotalEffectifRetenu += l.EffectifRetenu;
        BesoinsPonderes += l.BesoinsPonderes;
        Besoins += l.Besoins;
    }
    std::string Libelle() const
    {
        std::string texte;
        // The set runs through the positions in ascending order, so the codes come out in the
        // order of the MEF index and not in the order the structures were added.
        for (uint32_t p : MefsVus)
            texte += (texte.empty() ? "" : ", ") + CodeMEF(MefDePosition.at(p));
        return PremiersCaracteres(texte, 255);
    }
    // Adds the head count of each distinct MEF once, however many relations led to it. It serves
    // as the upper limit of the subject row's MEF head count.
    uint32_t SommeEffectifsMEF() const
    {
        uint32_t somme = 0;
        for (const auto& [p, mef] : MefDePosition)
            somme += ValeurEffectifMEF(mef);
        return somme;
    }
};

} // namespace
} // namespace affichage_structure_prev

using namespace affichage_structure_prev;

// ---- The base ------------------------------------------------------------------------------------------

uint8_t AffichageMatiereStructure = 1;

TInfosAffichageStructurePrev::TInfosAffichageStructurePrev(bool parClasse)
    : AffichageMatiere(AffichageMatiereStructure), FParClasse(parClasse)
{
}

void TInfosAffichageStructurePrev::Actualiser()
{
    // The totals are built up by addition while rows are added, so a refresh has to start from
    // zero. FStructuresBasculees is left alone here, which is how folding outlives the refresh.
    FTotalBesoins = 0;
    FTotalBesoinsPonderes = 0;
    FPonderationsUtilisees = false;
    FLignes.clear();
}

void TInfosAffichageStructurePrev::AffecterNiveau(uint32_t niveau)
{
    FNiveau = niveau;
    Actualiser();
}

void TInfosAffichageStructurePrev::AffecterDeplieParDefaut(bool deplie)
{
    // The toggled structures are exceptions to the default, so changing the default while keeping
    // the list inverts the rows other than subject totals: with structure 4 toggled, it goes from
    // shown among hidden rows to hidden among shown ones.
    FDeplieParDefaut = deplie;
    AppliquerDepliage();
}

// 1 and 2: subject, modality, sub-subject, then kind of line before discipline (1) or after it (2); 3 the
// structure; 4 and 5: shown rows first, then the keys of 2 and 1.
std::vector<size_t> TInfosAffichageStructurePrev::Ordre(int32_t index) const
{
    // Holds positions into FLignes and not rows, so the list itself never moves. Adding rows
    // afterwards leaves these positions valid but the new rows are absent until the order is asked
    // for again.
    std::vector<size_t> ordre(FLignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    const auto avant = [&](size_t i, size_t j) {
        const TLigneASP &a = FLignes[i], &b = FLignes[j];
        switch (index) {
        case 3: return a.Structure < b.Structure;
        case 4:
        case 5:
            if (a.Affichee != b.Affichee)
                return a.Affichee > b.Affichee;
            return ComparerCommunASP(a, b, index == 5) < 0;
        default: return ComparerCommunASP(a, b, index == 1) < 0;
        }
    };
    // Rows with equal keys keep the order in which they were added.
    std::stable_sort(ordre.begin(), ordre.end(), avant);
    return ordre;
}

const TLigneStructurePrev* TInfosAffichageStructurePrev::LigneAffichee(size_t position) const
{
    // The position counts from 0 in display order and the order is sorted again on each call.
    // Hidden rows are not filtered out: indexes 4 and 5 only put them after the shown ones. The
    // pointer leads into FLignes and must not be kept across a refresh.
    const std::vector<size_t> ordre = Ordre(IndexAffichage());
    return position < ordre.size() ? &FLignes[ordre[position]] : nullptr;
}

const TLigneStructurePrev* TInfosAffichageStructurePrev::LigneDeStructure(uint32_t structure) const
{
    // Subtotals carry structure 0, so a search for 0 finds nothing instead of returning the first
    // subtotal.
    for (const TLigneASP& l : FLignes)
        if (structure != 0 && l.Structure == structure)
            return &l;
    return nullptr;
}

size_t TInfosAffichageStructurePrev::NombreLignesAffichees() const
{
    return size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneASP& l) { return l.Affichee == 1; }));
}

bool TInfosAffichageStructurePrev::EstBasculee(size_t ligne) const
{
    const TLigneASP& l = FLignes[ligne];
    // The second test matters in the MEF display, where a lone line becomes a total itself yet
    // keeps its structure number; it is then looked up like a structure.
    if (l.GenreLigne == GenreLigneStructurePrev::Structure || l.Structure != 0)
        return std::binary_search(FStructuresBasculees.begin(), FStructuresBasculees.end(), l.Structure);
    // A subtotal is toggled when one of the rows after it in its group is.
    const std::vector<size_t> ordre = Ordre(IndexTri());
    const auto it = std::find(ordre.begin(), ordre.end(), ligne);
    for (auto j = it + 1; j != ordre.end() && MemeGroupeASP(FLignes[*j], l); ++j)
        if (FLignes[*j].Structure != 0 &&
            std::binary_search(FStructuresBasculees.begin(), FStructuresBasculees.end(), FLignes[*j].Structure))
            return true;
    return false;
}

void TInfosAffichageStructurePrev::AppliquerDepliage()
{
    // Runs after the totals are added, since a subtotal takes its state from the structures that
    // follow it. Subject rows stay shown so that a folded group can be opened again.
    for (size_t i = 0; i < FLignes.size(); ++i) {
        TLigneASP& l = FLignes[i];
        if (l.GenreLigne == GenreLigneStructurePrev::Matiere)
            l.Affichee = 1;
        else
            l.Affichee = FDeplieParDefaut != EstBasculee(i) ? 1 : 0;
    }
}

// Folds or unfolds what follows a subject row in its group, and records the choice for the next
// refresh. Returns false for a position out of range, another kind of row, or a subject with
// nothing under it.
bool TInfosAffichageStructurePrev::BasculerGroupe(size_t ligne)
{
    if (ligne >= FLignes.size() || FLignes[ligne].GenreLigne != GenreLigneStructurePrev::Matiere)
        return false;
    const std::vector<size_t> ordre = Ordre(IndexTri());
    const auto it = std::find(ordre.begin(), ordre.end(), ligne);
    std::vector<size_t> suivantes;
    // The positions are gathered first because the new state is read from the first of them before
    // the rows are changed.
    for (auto j = it + 1; j != ordre.end() && MemeGroupeASP(FLignes[*j], FLignes[ligne]); ++j)
        suivantes.push_back(*j);
    if (suivantes.empty())
        return false;
    // One state is taken from the first row and given to the whole group, so a group with mixed
    // rows becomes uniform instead of having each row inverted.
    const uint8_t nouvel = FLignes[suivantes.front()].Affichee ? 0 : 1;
    for (size_t j : suivantes) {
        TLigneASP& l = FLignes[j];
        l.Affichee = nouvel;
        // A subtotal has no number to remember; EstBasculee finds its state again from the
        // structures after it.
        if (l.Structure == 0)
            continue;
        // Gives both the place of the number and the place to insert it, so the list stays sorted
        // and without duplicates, as the binary searches require.
        const auto pos = std::lower_bound(FStructuresBasculees.begin(), FStructuresBasculees.end(), l.Structure);
        const bool present = pos != FStructuresBasculees.end() && *pos == l.Structure;
        // Only a state that differs from the default is stored. Folded by default, opening a group
        // with structures 4 and 9 inserts both; closing it again makes the state equal to the
        // default and erases them.
        if ((nouvel == 1) != FDeplieParDefaut) {
            if (!present)
                FStructuresBasculees.insert(pos, l.Structure);
        } else if (present) {
            FStructuresBasculees.erase(pos);
        }
    }
    return true;
}

uint32_t TInfosAffichageStructurePrev::RangDeMatiere(uint32_t matiere) { return PositionDansIndexASP(TableMatiere, 3, matiere); }
uint32_t TInfosAffichageStructurePrev::RangDeDiscipline(uint32_t discipline)
{
    return PositionDansIndexASP(TableDiscipline, 3, discipline);
}
uint32_t TInfosAffichageStructurePrev::RangDePonderation(uint32_t ponderation)
{
    return PositionDansIndexASP(TablePonderation, 4, ponderation);
}
// The inverse of RangDeMatiere: rank 1 is the first record of the index. Rank 0, or one beyond the
// end, gives 0. Both must use the same index, or the rows would show another subject.
uint32_t TInfosAffichageStructurePrev::MatiereDeRang(uint32_t rang)
{
    const std::vector<uint32_t> ordre = NumerosDansIndex(TableMatiere, 3);
    return rang >= 1 && rang <= ordre.size() ? ordre[rang - 1] : 0;
}

std::string TInfosAffichageStructurePrev::TexteDeMatiere(uint32_t rangMatiere) const
{
    const uint32_t m = MatiereDeRang(rangMatiere);
    if (m == 0)
        return {};
    // 0 shows the code, 2 the code and the label, and other values the label alone.
    switch (AffichageMatiere) {
    case 0: return CodeMatiere(m);
    case 2: return CodeMatiere(m) + " - " + LibelleMatiere(m);
    default: return LibelleMatiere(m);
    }
}

std::string TInfosAffichageStructurePrev::TexteMatiere(const TLigneStructurePrev& l) const { return TexteDeMatiere(l.RangMatiere); }

std::string TInfosAffichageStructurePrev::TexteModalite(const TLigneStructurePrev& l) const
{
    // The leading space shifts the letters so that the modality is the index itself: 1 gives (S),
    // 4 gives (N). Outside 1 to 5 the text is empty.
    static constexpr char lettres[] = " SOFNX";
    return l.Modalite >= 1 && l.Modalite <= 5 ? std::string("(") + lettres[l.Modalite] + ")" : std::string();
}

std::string TInfosAffichageStructurePrev::TexteBesoins(const TLigneStructurePrev& l) const
{
    // No needs leaves the cell empty instead of showing a zero duration.
    return l.Besoins > 0 ? TOutilDuree::DureeEnChaine(TypeDuree{l.Besoins}) : std::string();
}

// ---- By forecast class -----------------------------------------------------------------------------------

void TInfosAffichageStructureClassePrev::Actualiser()
{
    // The base empties the rows and totals first; without it a second call would add to the former
    // ones.
    TInfosAffichageStructurePrev::Actualiser();
    std::vector<uint32_t> classes;
    PourChaqueClassePrevDuNiveau(FNiveau, [&] { return classes.push_back(ClassePrevCourante()), false; });
    // A service met through several classes is kept once, and the ascending numbers fix the order
    // in which structures are added.
    std::set<uint32_t> services;
    for (uint32_t c : classes)
        PourChaqueServiceDeLaClassePrev(c, [&] { return services.insert(NumeroServiceClassePrevCourant()), false; }, true);
    for (uint32_t service : services) {
        std::vector<uint32_t> structures;
        PourChaqueStructureDuService(service, [&] { return structures.push_back(StructureClassePrevCourante()), false; });
        for (uint32_t structure : structures)
            AjouterLigneStructure(service, structure);
    }
    // The order matters: the totals sum the head counts retained just before, and folding needs
    // the subtotal rows in place.
    CalculerEffectifsRetenus();
    CalculerTotaux();
    AppliquerDepliage();
}

void TInfosAffichageStructureClassePrev::AjouterLigneStructure(uint32_t service, uint32_t structure)
{
    // A service with children gets no row of its own; its children do. A structure reached through
    // a second service is skipped too, so its row takes weighting, subject and duration from the
    // lowest-numbered service without children.
    const bool avecFils = AvecArticle(TableServiceClassePrev, service, [] { return NombreFilsServiceClassePrevCourant() != 0; });
    if (avecFils || LigneDeStructure(structure))
        return;
    const TServiceClassePrev s = LireServiceClassePrev(service);
    TLigneASP l;
    l.Structure = structure;
    l.Service = service;
    l.GenreLigne = GenreLigneStructurePrev::Structure;
    l.RangPonderation = RangDePonderation(s.Ponderation);
    if (s.Ponderation != PonderationParDefaut())
        FPonderationsUtilisees = true;
    l.Effectif = EffectifStructure(structure);
    l.RangSousMatiere = RangDeMatiere(s.Matiere);
    const uint32_t discipline = DisciplineStructure(structure);
    l.RangDiscipline = RangDeDiscipline(discipline);
    l.TexteDiscipline = PremiersCaracteres(NomDeDiscipline(discipline), 25);
    l.GenreDuree = GenreDureeStructure(structure);
    l.Classes = PremiersCaracteres(TexteClassesStructure(structure), 255);
    // A service that is not a parent is grouped under its parent's subject and modality, while the
    // sub-subject rank set above stays that of its own subject. Without a parent it groups under
    // itself.
    TServiceClassePrev groupant = s;
    if (!s.EstPere) {
        uint32_t p = 0;
        AvecArticle(TableServiceClassePrev, service, [&] { return (p = PereServiceClassePrevCourant()) != 0; });
        if (p != 0)
            groupant = LireServiceClassePrev(p);
        l.SousService = 1;
    }
    l.RangMatiere = RangDeMatiere(groupant.Matiere);
    l.Modalite = groupant.ModaliteDElection;
    // The kind of duration selects one of the service's three: 0 the class one, 1 the split one,
    // anything else the reduced one.
    l.Duree = l.GenreDuree == 0 ? s.DureeClasse : l.GenreDuree == 1 ? s.DureeDedoublee : s.DureeReduite;
    l.Regroupee = EffectifStructureSaisissable(structure) ? 1 : 0;
    l.NombreStructures = NombreStructuresStructure(structure);
    // A duration of 0.125 held by 3 structures makes needs of 0.375; the weighting is then applied
    // to this product and not to the single duration.
    l.Besoins = l.Duree * l.NombreStructures;
    l.BesoinsPonderes = DureeEnReel(AppliquerPonderation(AffecterDuree(l.Besoins), CoefficientPonderation(s.Ponderation)));
    // -1 means that no pupils have been attributed yet, which differs from a retained head count
    // of 0.
    l.EffectifRetenu = -1;
    FLignes.push_back(std::move(l));
}

// Gives the pupils of a class to one row of the group so that the subject total does not count
// them again. Take a class of one MEF with a 30-pupil row and a 15-pupil row in the same group:
// the first row visited selects the 30 and marks the pair, the second finds it marked and keeps
// -1, and the total is 30, not 45.
void TInfosAffichageStructureClassePrev::CalculerEffectifsRetenus()
{
    const std::vector<size_t> ordre = Ordre(2);
    std::set<std::pair<uint32_t, uint32_t>> paires; // (forecast class, MEF) already carried
    for (size_t k = 0; k < ordre.size(); ++k) {
        TLigneASP& l = FLignes[ordre[k]];
        // What was carried counts within one subject and modality only; the same class has to be
        // counted afresh in the next group.
        if (k == 0 || !MemeGroupeASP(FLignes[ordre[k - 1]], l))
            paires.clear();
        if (l.GenreLigne != GenreLigneStructurePrev::Structure)
            continue;
        const std::vector<uint32_t> mefs = MEFsDeStructureASP(l.Structure);
        // Goes back to the start of the group, because the best row for this class may come before
        // the one being visited.
        size_t debut = k;
        while (debut > 0 && MemeGroupeASP(FLignes[ordre[debut - 1]], l))
            --debut;
        for (uint32_t c : ClassesPrevStructure(l.Structure)) {
            // One MEF already carried for this class is enough to skip it.
            if (std::any_of(mefs.begin(), mefs.end(), [&](uint32_t m) { return paires.count({c, m}) != 0; }))
                continue;
            // Starting at -1 lets a row with 0 pupils still be chosen; if it is still negative
            // after the loop, no row qualified and nothing is recorded.
            size_t choisie = ordre[k];
            int32_t effectif = -1;
            for (size_t j = debut; j < ordre.size() && MemeGroupeASP(FLignes[ordre[j]], l); ++j) {
                const TLigneASP& x = FLignes[ordre[j]];
                if (x.GenreLigne != GenreLigneStructurePrev::Structure)
                    continue;
                bool qualifie = false;
                int32_t n = 0;
                PourChaqueServiceDeStructure(x.Structure, [&](uint32_t service) {
                    const TServiceClassePrev s = LireServiceClassePrev(service);
                    // A row qualifies through a service that is for this very class and shares a
                    // MEF with the visited structure.
                    if (s.ClassePrev != c || !PartagentUnMEFASP(MEFsDeServiceASP(service), mefs))
                        return false;
                    const int32_t saisi = EffectifSaisiStructure(x.Structure);
                    // A head count entered on the structure, 0 included, takes precedence over
                    // that of the service.
                    n = saisi >= 0 ? saisi : s.Effectif;
                    qualifie = true;
                    return true;
                });
                if (!qualifie)
                    continue;
                // The largest head count wins. On a tie the later row replaces the chosen one only
                // if that one joins several services, which favours a structure with a single
                // service.
                if (n > effectif || (n == effectif && NombreServicesStructure(FLignes[choisie].Structure) > 1)) {
                    choisie = ordre[j];
                    effectif = n;
                }
            }
            TLigneASP& retenue = FLignes[choisie];
            if (effectif < 0)
                continue;
            // The first head count replaces the -1 and later ones are added: 24 then 26 make 50,
            // where a plain addition from -1 would make 49.
            retenue.EffectifRetenu = retenue.EffectifRetenu == -1 ? effectif : retenue.EffectifRetenu + effectif;
            const std::vector<uint32_t> mefsRetenus = MEFsDeStructureASP(retenue.Structure);
            // An entered head count stands for the whole structure, so its classes are marked
            // together; otherwise only the class just counted is. Marking one class in the first
            // case would add the entered number again for the next class.
            const std::vector<uint32_t> classes = EffectifSaisiStructure(retenue.Structure) < 0
                                                      ? std::vector<uint32_t>{c}
                                                      : ClassesPrevStructure(retenue.Structure);
            for (uint32_t x : classes)
                for (uint32_t m : mefsRetenus)
                    paires.insert({x, m});
        }
    }
}

// Adds subtotals by control break over the structures in order 2. A level gets its own rows only
// when its key changes within the level above: two disciplines under one subject give two
// discipline rows and a subject row, while a single discipline gives the subject row alone.
void TInfosAffichageStructureClassePrev::CalculerTotaux()
{
    std::vector<size_t> structures;
    // Order 2 puts the discipline before the kind of line, so structures of one discipline follow
    // each other within a sub-subject. The breaks below detect changes between neighbours only and
    // depend on it.
    for (size_t i : Ordre(2))
        if (FLignes[i].GenreLigne == GenreLigneStructurePrev::Structure)
            structures.push_back(i);
    CumulASP discipline, sousMatiere, matiere;
    discipline.Niveau = 1;
    sousMatiere.Niveau = 2;
    matiere.Niveau = 3;
    // New rows wait here because the loop holds references into FLignes, which growing the list
    // could invalidate.
    std::vector<TLigneASP> emises;
    bool disciplinesEmises = false, sousMatieresEmises = false;
    TLigneASP prec;
    // The keys come from the last structure before the break, since the current one already
    // belongs to the next subtotal.
    const auto sousTotal = [&](uint8_t genre, const CumulASP& c) {
        TLigneASP t;
        t.GenreLigne = genre;
        t.RangMatiere = prec.RangMatiere;
        t.Modalite = prec.Modalite;
        t.RangSousMatiere = prec.RangSousMatiere;
        t.RangDiscipline = prec.RangDiscipline;
        t.Libelle = c.Libelle();
        t.Besoins = c.Besoins;
        t.BesoinsPonderes = c.BesoinsPonderes;
        t.EffectifRetenu = -1;
        return t;
    };
    const auto emettreDiscipline = [&] { emises.push_back(sousTotal(GenreLigneStructurePrev::Discipline, discipline)); };
    // Once a discipline row has been issued, the last discipline of the sub-subject is still
    // pending and has to be issued before the sub-subject row.
    const auto emettreSousMatiere = [&] {
        if (disciplinesEmises)
            emettreDiscipline();
        TLigneASP t = sousTotal(GenreLigneStructurePrev::SousMatiere, sousMatiere);
        if (disciplinesEmises)
            t.RangDiscipline = 0;
        emises.push_back(std::move(t));
    };
    // Closes the pending lower levels, then the subject. Closing a sub-subject also closes its
    // discipline, so only one of the two calls is made.
    const auto emettreMatiere = [&] {
        if (sousMatieresEmises)
            emettreSousMatiere();
        else if (disciplinesEmises)
            emettreDiscipline();
        TLigneASP t = sousTotal(GenreLigneStructurePrev::Matiere, matiere);
        if (sousMatieresEmises)
            t.RangSousMatiere = 0;
        if (disciplinesEmises)
            t.RangDiscipline = 0;
        t.Effectif = matiere.TotalEffectifRetenu;
        // Several relations may concern the same pupils, so their sum is limited by that of the
        // MEFs: two relations of 28 on one MEF of 30 give 30 and not 56. The 64-bit type lets
        // signed and unsigned sums be compared.
        t.EffectifMef = uint32_t(std::min<int64_t>(matiere.EffectifMatieresMef, matiere.SommeEffectifsMEF()));
        // Added at subject level only; the sub-subject and discipline rows repeat parts of the
        // same needs.
        FTotalBesoins += t.Besoins;
        FTotalBesoinsPonderes += t.BesoinsPonderes;
        emises.push_back(std::move(t));
    };
    for (size_t n = 0; n < structures.size(); ++n) {
        const TLigneASP& l = FLignes[structures[n]];
        if (n > 0) {
            if (MemeGroupeASP(l, prec)) {
                // Only the discipline changes: its row is issued and its sum restarts, while the
                // two higher sums go on.
                if (l.RangSousMatiere == prec.RangSousMatiere && l.RangDiscipline != prec.RangDiscipline) {
                    emettreDiscipline();
                    discipline.Raz();
                    disciplinesEmises = true;
                } else if (l.RangSousMatiere != prec.RangSousMatiere) {
                    // The sub-subject is issued before the sums are cleared and before
                    // disciplinesEmises is lowered, as the lambda reads both.
                    emettreSousMatiere();
                    discipline.Raz();
                    sousMatiere.Raz();
                    disciplinesEmises = false;
                    sousMatieresEmises = true;
                }
            } else {
                emettreMatiere();
                discipline.Raz();
                sousMatiere.Raz();
                matiere.Raz();
                disciplinesEmises = sousMatieresEmises = false;
            }
        }
        // The break is handled before the structure is added, so that it counts in the new
        // subtotals and not in those just closed.
        discipline.Ajouter(l);
        sousMatiere.Ajouter(l);
        matiere.Ajouter(l);
        prec = l;
    }
    // The last group has no following structure to close it.
    if (!structures.empty())
        emettreMatiere();
    for (TLigneASP& t : emises)
        FLignes.push_back(std::move(t));
}

std::string TInfosAffichageStructureClassePrev::TexteMatiere(const TLigneStructurePrev& l) const
{
    if (l.GenreLigne == GenreLigneStructurePrev::SousMatiere)
        return TexteDeMatiere(l.RangMatiere) + " > " + TexteDeMatiere(l.RangSousMatiere);
    if (l.GenreLigne == GenreLigneStructurePrev::Matiere)
        return TexteDeMatiere(l.RangMatiere);
    return {};
}

std::string TInfosAffichageStructureClassePrev::TexteDiscipline(const TLigneStructurePrev& l) const
{
    // The full name is read again through the rank, because the text stored in the row is cut at
    // 25 characters.
    const std::vector<uint32_t> ordre = NumerosDansIndex(TableDiscipline, 3);
    return l.RangDiscipline >= 1 && l.RangDiscipline <= ordre.size() ? NomDeDiscipline(ordre[l.RangDiscipline - 1])
                                                                       : std::string();
}

std::string TInfosAffichageStructureClassePrev::TexteEffectif(const TLigneStructurePrev& l) const
{
    // Discipline and sub-subject rows are given no head count, so they stay empty instead of
    // showing a misleading 0.
    return l.GenreLigne == GenreLigneStructurePrev::Structure || l.GenreLigne == GenreLigneStructurePrev::Matiere
               ? std::to_string(l.Effectif)
               : std::string();
}

bool TInfosAffichageStructureClassePrev::NombreStructuresExcessif(const TLigneStructurePrev& l) const
{
    return l.GenreLigne == GenreLigneStructurePrev::Structure && NombreStructuresCalcule(l.Structure) < l.NombreStructures;
}

bool TInfosAffichageStructureClassePrev::ChoixRegroupable() const { return StructuresRegroupables(StructuresChoisies); }

bool TInfosAffichageStructureClassePrev::RegrouperChoix() { return RegrouperStructures(StructuresChoisies); }

bool TInfosAffichageStructureClassePrev::ChoixTousRegroupes() const
{
    // The empty choice is excluded explicitly, since all_of is true on an empty range.
    return !StructuresChoisies.empty() && std::all_of(StructuresChoisies.begin(), StructuresChoisies.end(),
                                                      [](uint32_t s) { return NombreServicesStructure(s) > 1; });
}

bool TInfosAffichageStructureClassePrev::DegrouperChoix()
{
    bool fait = true;
    for (uint32_t s : StructuresChoisies)
        fait = DegrouperStructure(s) && fait;
    return fait;
}

// ---- By MEF head counts ----------------------------------------------------------------------------------

namespace affichage_structure_prev {
namespace {

// The MEF of the current MEF structure's subject relations, in the order of their positions.
std::vector<uint32_t> MEFsDeStructurePRVASP(uint32_t structure)
{
    // Keyed by index position, which both orders the MEFs for the label and drops the ones met
    // twice.
    std::map<uint32_t, uint32_t> parPosition;
    AvecArticle(TableStructurePRV, structure, [&] {
        PourChaqueLienEtMEFDeStructurePRVCourante([&] {
            const uint32_t mef = XiNumeroCourant(Handle(TableMEF));
            parPosition[PositionDansIndexASP(TableMEF, 3, mef)] = mef;
            return false;
        });
        return true;
    });
    std::vector<uint32_t> mefs;
    for (const auto& [p, mef] : parPosition)
        mefs.push_back(mef);
    return mefs;
}

std::string CodesASP(const std::vector<uint32_t>& mefs)
{
    std::string texte;
    for (uint32_t m : mefs)
        texte += (texte.empty() ? "" : ", ") + CodeMEF(m);
    return PremiersCaracteres(texte, 255);
}

// The divisor of a line's kind: the smallest class size of its MEFs (kinds 0 and 1) or group size of its
// subject relations (kind 2); the smallest of nothing is the largest unsigned value and is no divisor.
uint32_t DiviseurASP(const TLigneStructurePrev& l)
{
    uint32_t d = 0xFFFFFFFF;
    AvecArticle(TableStructurePRV, l.Structure, [&] {
        // The minima are asked for inside the walk because they take no argument and work on the
        // current record. If the routine is not run, the initial value remains and the result is
        // 0.
        d = l.GenreDuree == 2 ? EffectifParGroupeMinimal() : EffectifParClasseMinimal();
        return true;
    });
    return d == 0xFFFFFFFF ? 0 : d;
}

// Division rounded up: 65 pupils by 30 give 2.17, hence 3, and 60 by 30 give exactly 2. The
// divisor must not be 0; the caller tests it.
uint32_t PlafondASP(uint32_t n, uint32_t d)
{
    const double q = double(n) / double(d);
    const double t = std::trunc(q);
    return uint32_t(t) + (q > t ? 1 : 0);
}

} // namespace
} // namespace affichage_structure_prev

// Totals come before disciplines, which also fill the total rows, and folding comes last, when the
// rows are complete.
void TInfosAffichageStructureMefPrev::Actualiser()
{
    TInfosAffichageStructurePrev::Actualiser();
    std::vector<uint32_t> structures;
    PourChaqueStructurePRVDuNiveau(FNiveau, [&] { return structures.push_back(StructurePRVCourante()), false; });
    for (uint32_t s : structures)
        AjouterLigneStructure(s);
    CalculerTotaux();
    CalculerDisciplines();
    AppliquerDepliage();
}

void TInfosAffichageStructureMefPrev::AjouterLigneStructure(uint32_t structure)
{
    const auto x = SurArticle(TableStructurePRV, structure, TStructurePRV{}, [](void* a) { return *static_cast<TStructurePRV*>(a); });
    // A record with no duration gives no row and therefore does not enter the totals.
    if (DureesEgales(AffecterDuree(x.DureeMEF), AffecterDuree(0.0)))
        return;
    TLigneASP l;
    l.RangMatiere = RangDeMatiere(x.Matiere);
    l.RangSousMatiere = RangDeMatiere(x.SousMatiere);
    l.RangDiscipline = RangDeDiscipline(x.Discipline);
    l.RangPonderation = RangDePonderation(x.Ponderation);
    if (x.Ponderation != PonderationParDefaut())
        FPonderationsUtilisees = true;
    l.Duree = x.DureeMEF;
    l.GenreDuree = x.GenreDuree;
    // Kind 0 counts classes, the others groups. The needs below add both numbers, and
    // CalculerNombresStructures leaves one of them at 0.
    l.NombreStructures = x.GenreDuree != 0 ? x.NombreGroupes : x.NombreClasses;
    l.Besoins = x.DureeMEF * double(x.NombreClasses + x.NombreGroupes);
    l.BesoinsPonderes = DureeEnReel(AppliquerPonderation(AffecterDuree(l.Besoins), CoefficientPonderation(x.Ponderation)));
    l.Regroupee = x.GenreDuree == 1 || x.GenreDuree == 2 ? 1 : 0;
    l.Modalite = x.Modalite;
    AvecArticle(TableStructurePRV, structure, [&] { return l.Effectif = int32_t(EffectifStructurePRV()), true; });
    l.Libelle = CodesASP(MEFsDeStructurePRVASP(structure));
    l.Structure = structure;
    // Grand totals are summed here, structure by structure, and not from the total rows, since a
    // group of one structure gets no additional row.
    FTotalBesoins += l.Besoins;
    FTotalBesoinsPonderes += l.BesoinsPonderes;
    FLignes.push_back(std::move(l));
}

// Adds a subject total for each group, and sub-subject totals when the group has at least two
// sub-subjects. The loop steps from group to group in order 1.
void TInfosAffichageStructureMefPrev::CalculerTotaux()
{
    const std::vector<size_t> ordre = Ordre(1);
    std::vector<TLigneASP> totaux;
    const auto totaliser = [&](const std::vector<size_t>& lignes, uint8_t genre, bool sousMatiere) {
        // A single line is its own total: its kind is raised instead of adding a row with the same
        // figures. It keeps its structure number, so it still counts as a structure elsewhere.
        if (lignes.size() == 1) {
            FLignes[lignes[0]].GenreLigne = genre;
            return;
        }
        TLigneASP t;
        const TLigneASP& premiere = FLignes[lignes[0]];
        t.GenreLigne = genre;
        t.RangMatiere = premiere.RangMatiere;
        t.Modalite = premiere.Modalite;
        // A subject total leaves the sub-subject at 0, which sorts it at the head of its group.
        if (sousMatiere)
            t.RangSousMatiere = premiere.RangSousMatiere;
        std::set<uint32_t> mefs;
        for (size_t i : lignes) {
            t.Besoins += FLignes[i].Besoins;
            t.BesoinsPonderes += FLignes[i].BesoinsPonderes;
            for (uint32_t m : MEFsDeStructurePRVASP(FLignes[i].Structure))
                mefs.insert(m);
        }
        // The set is sorted by MEF number; going through the positions puts the codes in index
        // order, as in the labels of the structures.
        std::map<uint32_t, uint32_t> parPosition;
        for (uint32_t m : mefs)
            parPosition[PositionDansIndexASP(TableMEF, 3, m)] = m;
        std::vector<uint32_t> tries;
        for (const auto& [p, m] : parPosition)
            tries.push_back(m);
        t.Libelle = CodesASP(tries);
        totaux.push_back(std::move(t));
    };
    for (size_t k = 0; k < ordre.size();) {
        std::vector<size_t> groupe;
        size_t j = k;
        for (; j < ordre.size() && MemeGroupeASP(FLignes[ordre[j]], FLignes[ordre[k]]); ++j)
            if (FLignes[ordre[j]].GenreLigne == GenreLigneStructurePrev::Structure)
                groupe.push_back(ordre[j]);
        std::map<uint32_t, std::vector<size_t>> sousMatieres;
        for (size_t i : groupe)
            sousMatieres[FLignes[i].RangSousMatiere].push_back(i);
        if (!groupe.empty())
            totaliser(groupe, GenreLigneStructurePrev::Matiere, false);
        // With one sub-subject its total would repeat the subject's. This also means that a line
        // raised to subject total is not then lowered to sub-subject.
        if (sousMatieres.size() > 1)
            for (const auto& [rang, lignes] : sousMatieres)
                totaliser(lignes, GenreLigneStructurePrev::SousMatiere, true);
        k = j;
    }
    for (TLigneASP& t : totaux)
        FLignes.push_back(std::move(t));
}

// Sets the discipline text of the structures from their posts, then moves a text common to a group
// up to its total row so that it is shown once.
void TInfosAffichageStructureMefPrev::CalculerDisciplines()
{
    for (TLigneASP& l : FLignes) {
        if (l.Structure == 0)
            continue;
        std::set<uint32_t> disciplines;
        PourChaquePosteDeStructurePRV(l.Structure, [&] {
            if (const auto* p = Article<TRelationDisciplineStructurePRV>(TableRelationDisciplineStructurePRV))
                disciplines.insert(+p->Discipline);
            return false;
        });
        const uint32_t propre = SurArticle(TableStructurePRV, l.Structure, 0u,
                                           [](void* a) { return +static_cast<TStructurePRV*>(a)->Discipline; });
        // Two different disciplines among the posts are shown by a fixed mark. Without posts the
        // record's own discipline is used.
        if (disciplines.size() >= 2) {
            l.TexteDiscipline = "XXXX";
            continue;
        }
        const uint32_t d = disciplines.empty() ? propre : *disciplines.begin();
        l.TexteDiscipline = PremiersCaracteres(NomDeDiscipline(d) + " " + LibelleDeDiscipline(d), 25);
    }
    // A total whose lines all carry the same discipline carries it alone.
    const std::vector<size_t> ordre = Ordre(1);
    for (size_t k = 0; k < ordre.size(); ++k) {
        TLigneASP& t = FLignes[ordre[k]];
        if (t.Structure != 0)
            continue;
        std::vector<size_t> suivantes;
        for (size_t j = k + 1; j < ordre.size() && MemeGroupeASP(FLignes[ordre[j]], t); ++j)
            if (FLignes[ordre[j]].Structure != 0)
                suivantes.push_back(ordre[j]);
        const bool memes = !suivantes.empty() && std::all_of(suivantes.begin(), suivantes.end(), [&](size_t i) {
            return FLignes[i].TexteDiscipline == FLignes[suivantes[0]].TexteDiscipline;
        });
        // The mark is not moved up: two lines that both have it may hold different disciplines.
        if (memes && FLignes[suivantes[0]].TexteDiscipline != "XXXX") {
            t.TexteDiscipline = FLignes[suivantes[0]].TexteDiscipline;
            for (size_t i : suivantes)
                FLignes[i].TexteDiscipline.clear();
        } else {
            t.TexteDiscipline.clear();
        }
    }
}

std::string TInfosAffichageStructureMefPrev::TexteMatiere(const TLigneStructurePrev& l) const
{
    // A plain structure row shows no subject; its total above does. A total with a sub-subject
    // shows that one, the others the subject.
    if (l.GenreLigne == GenreLigneStructurePrev::Structure)
        return {};
    return l.RangSousMatiere != 0 ? TexteDeMatiere(l.RangSousMatiere) : TInfosAffichageStructurePrev::TexteMatiere(l);
}

bool TInfosAffichageStructureMefPrev::NombreStructuresExcessif(const TLigneStructurePrev& l) const
{
    // Group structures are left out, as they may outnumber the classes of the level.
    return l.Structure != 0 && !l.Regroupee && l.NombreStructures > NombreDeClassesDeNiveau(FNiveau);
}

bool TInfosAffichageStructureMefPrev::NombresStructuresCalculables() const
{
    // Subtotals are passed over, having no record to give a divisor. A structure without pupils is
    // still checked here, although the calculation skips it.
    return std::all_of(FLignes.begin(), FLignes.end(),
                       [](const TLigneASP& l) { return l.Structure == 0 || DiviseurASP(l) != 0; });
}

// Derives the numbers of classes or groups from the head counts and writes them to the records.
// Lines without pupils are left as they are, as are lines that already have a number when only
// missing ones are asked for. Returns how many lines had no divisor.
uint32_t TInfosAffichageStructureMefPrev::CalculerNombresStructures(bool seulementManquants)
{
    uint32_t incalculables = 0;
    for (TLigneASP& l : FLignes) {
        if (l.Structure == 0 || l.Effectif == 0 || (seulementManquants && l.NombreStructures != 0))
            continue;
        const uint32_t d = DiviseurASP(l), n = uint32_t(l.Effectif);
        if (d == 0)
            ++incalculables;
        uint32_t classes = 0, groupes = 0;
        // With 65 pupils and a divisor of 30, kind 0 gives 3 classes and kind 1 gives 6 groups,
        // two for each class. Kind 2 divides by the group size: 65 by 16 give 5 groups. Without a
        // divisor both numbers stay at 0 and are written so.
        if (d != 0) {
            if (l.GenreDuree == 0)
                classes = PlafondASP(n, d);
            else if (l.GenreDuree == 1)
                groupes = 2 * PlafondASP(n, d);
            else
                groupes = PlafondASP(n, d);
        }
        l.NombreStructures = l.GenreDuree == 0 ? classes : groupes;
        // Both numbers are written, including the one at 0, so that a former number of the other
        // sort does not remain and inflate the needs.
        AvecArticle(TableStructurePRV, l.Structure, [&] {
            ModifierNombreGroupesStructurePRV(groupes);
            ModifierNombreClassesEtPostes(classes);
            return true;
        });
    }
    // The lines read the records again, so that needs and totals follow the new numbers.
    Actualiser();
    // Shown once after the refresh, with the count of lines concerned, instead of once for each
    // line.
    if (incalculables != 0)
        AfficherMessage(true, TraduireCleFormat("WinStructurePRVNLigneIncalculable", {int32_t(incalculables)}), std::string(),
                        true, 0, BoutonsMessage::OK, 0);
    return incalculables;
}

uint32_t NiveauCourantStructure = 1;

// Keeps the current level if it still exists and has a MEF; otherwise takes the first level that
// has one, or 0 when there is none. The global is updated as well as returned.
uint32_t ValiderNiveauCourantStructure()
{
    TListeCardinauxTemporaire positions;
    PositionsDesNiveauxAvecMEF(positions.L);
    void* niveaux = Handle(TableNiveau);
    if (!niveaux || positions.L.Nombre == 0)
        return NiveauCourantStructure = 0;
    uint32_t trouvee = 0;
    // Existence is tested first, so the position is asked for only for a level that is there. The
    // search expects the positions in ascending order.
    if (NiveauExiste(NiveauCourantStructure) &&
        ChercherDansListeTriee(XiPositionDeArticle(niveaux, NiveauCourantStructure, 3), positions.L, trouvee))
        return NiveauCourantStructure;
    const std::vector<uint32_t> ordre = NumerosDansIndex(TableNiveau, 3);
    const uint32_t premiere = positions.L.Elements[0];
    // Positions count from 1 and the vector from 0, so position 2 reads element 1. The bounds test
    // yields 0 for a position not found in the index.
    NiveauCourantStructure = premiere >= 1 && premiere <= ordre.size() ? ordre[premiere - 1] : 0;
    return NiveauCourantStructure;
}
