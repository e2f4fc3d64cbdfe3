/*
 * Builds a table of teaching hours with subjects as rows and chosen levels as columns, then turns
 * its cells, headers and totals into display text. The calculation reads the family and the chosen
 * levels from the data structure, gathers hours either from the class display's subject totals or
 * from the MEF structures, and adds sub-family rows. While it runs, cells are keyed by the order
 * in which rows were added; sorting and the dense hour grid come last. The text functions read the
 * finished structure, so the calculation has to run before them. A separate session-wide list of
 * levels feeds the level choice and is filled after loading.
 */
#include "forecast/displays/WinCoutStructurePRV.h"

#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Familles.h"
#include "model/records/Niveaux.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace {

// The list lives in a function-local static and is handed out by reference, so what a caller
// changes stays changed for the rest of the session.
std::vector<uint32_t>& ChoisisCSP()
{
    static std::vector<uint32_t> choisis;
    return choisis;
}

// The result is sorted by record number without duplicates, although several MEFs may share a
// level. FiltrerNiveauxChoisis relies on this order for its binary search.
std::vector<uint32_t> NiveauxAvecMefCSP()
{
    std::vector<uint32_t> niveaux;
    PourChaqueMEF(0, [&] {
        const uint32_t n = NiveauMEF(MEFCourant());
        if (n != 0 && NiveauExiste(n))
            niveaux.push_back(n);
        return false;
    });
    std::sort(niveaux.begin(), niveaux.end());
    niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
    return niveaux;
}

// Subject record -> rank (from 1) of its sub-family within the family.
std::map<uint32_t, int32_t> SousFamillesDesMatieresCSP(uint32_t famille)
{
    // With no family, or one that no longer exists, the map stays empty. Every subject then gets
    // rank -1 and no sub-family row is made.
    std::map<uint32_t, int32_t> rangs;
    if (famille == 0 || !FamilleExiste(famille))
        return rangs;
    void* matieres = Handle(TableMatiere);
    const uint32_t nombre = NombreSousFamillesDeFamille(famille);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!ChercherNiemeSousFamille(n, famille))
            continue;
        ParcourirRessourcesDeSousFamille(SousFamilleCourante(), [&] {
            // A subject met in two sub-families keeps the later rank, since the assignment
            // overwrites the earlier one.
            rangs[XiNumeroCourant(matieres)] = int32_t(n);
            return false;
        });
    }
    return rangs;
}

// Working state of one calculation. Rows are only appended while it is in use, so the positions
// used as cell keys stay valid until the final sort.
struct CalculCSP {
    explicit CalculCSP(TDonneesCoutStructure& donnees) : d(donnees), ordreMatieres(NumerosDansIndex(TableMatiere, 3)) {}
    TDonneesCoutStructure& d;
    std::vector<uint32_t> ordreMatieres;
    std::map<uint32_t, int32_t> sousFamilles;
    std::map<std::pair<size_t, size_t>, double> cellules; // (subject row, level row)

    // Finds the row of a subject and modality, or appends it. The same subject with two modalities
    // therefore has two rows. A position is returned rather than a reference, because a later
    // append may move the rows in memory.
    size_t Matiere(uint32_t rangMatiere, uint8_t modalite)
    {
        const uint32_t matiere =
            rangMatiere >= 1 && rangMatiere <= ordreMatieres.size() ? ordreMatieres[rangMatiere - 1] : 0;
        const auto sf = sousFamilles.find(matiere);
        const int32_t rangSF = sf != sousFamilles.end() ? sf->second : -1;
        for (size_t i = 0; i < d.Matieres.size(); ++i)
            if (d.Matieres[i].RangMatiere == rangMatiere && d.Matieres[i].Modalite == modalite)
                return i;
        d.Matieres.push_back({rangMatiere, rangSF, 0, modalite});
        return d.Matieres.size() - 1;
    }
    // Ranks count from 1: the subject at ordreMatieres[2] has rank 3. Rank 0 means the subject is
    // not in the index.
    uint32_t RangDe(uint32_t matiere) const
    {
        const auto it = std::find(ordreMatieres.begin(), ordreMatieres.end(), matiere);
        return it != ordreMatieres.end() ? uint32_t(it - ordreMatieres.begin()) + 1 : 0;
    }
    // A sub-family row is recognised by subject rank 0 together with its sub-family rank, which is
    // at least 1. It cannot be confused with the row of an unknown subject, whose sub-family rank
    // is -1.
    size_t SousFamille(int32_t rang)
    {
        for (size_t i = 0; i < d.Matieres.size(); ++i)
            if (d.Matieres[i].RangMatiere == 0 && d.Matieres[i].RangSousFamille == rang)
                return i;
        d.Matieres.push_back({0, rang, 0, 0});
        return d.Matieres.size() - 1;
    }
};

} // namespace

std::vector<uint32_t>& NiveauxChoisis() { return ChoisisCSP(); }

void ChoisirNiveauxAvecMef() { ChoisisCSP() = NiveauxAvecMefCSP(); }

void InscrireCoutStructurePRV()
{
    // Once the data is loaded, the choice is replaced by all the levels that have a MEF.
    InscrireEtapeApresChargement(EtapeApresChargement::NiveauxAvecMEF, [] {
        ChoisirNiveauxAvecMef();
        return false;
    });
}

// Reorders the caller's list as well as filtering it. With MEFs on levels 3 and 5, the choice 7,
// 3, 7 becomes 3.
void FiltrerNiveauxChoisis(std::vector<uint32_t>& choisis)
{
    const std::vector<uint32_t> avecMef = NiveauxAvecMefCSP();
    std::sort(choisis.begin(), choisis.end());
    choisis.erase(std::unique(choisis.begin(), choisis.end()), choisis.end());
    std::erase_if(choisis, [&](uint32_t n) { return !std::binary_search(avecMef.begin(), avecMef.end(), n); });
}

std::string TexteLabelNiveaux(const std::vector<uint32_t>& choisis)
{
    // One level: a count, as in the other case, then the level's label.
    if (choisis.size() == 1)
        return "1 (" + LibelleNiveau(choisis[0]) + ")";
    // Also covers the empty choice: none chosen out of five levels gives "(0 / 5)".
    return "(" + std::to_string(choisis.size()) + " / " + std::to_string(NiveauxAvecMefCSP().size()) + ")";
}

void CalculerCoutStructure(TDonneesCoutStructure& d)
{
    // Rows left from an earlier calculation would be found again by the row search and their
    // totals added to, so everything is emptied first.
    d.Niveaux.clear();
    d.Matieres.clear();
    d.Heures.clear();
    CalculCSP c(d);
    c.sousFamilles = SousFamillesDesMatieresCSP(d.Famille);
    const bool parClasse = ModeCalculStructure() == ModeCalculStructurePrev::ClassesPrev;
    // The chosen-level list itself is walked: a level's record number may exceed the number of levels.
    std::vector<uint32_t> choisis = d.NiveauxChoisis;
    // Works on a copy, leaving the caller's choice as it was. A level listed twice would otherwise
    // get two columns and count twice in the subject totals.
    std::sort(choisis.begin(), choisis.end());
    choisis.erase(std::unique(choisis.begin(), choisis.end()), choisis.end());
    if (parClasse) {
        TInfosAffichageStructureClassePrev affichage;
        for (uint32_t niveau : choisis) {
            if (!NiveauExiste(niveau))
                continue;
            affichage.AffecterNiveau(niveau);
            // In this mode a level without classes still gets a column, whereas the MEF mode
            // leaves out a level without structures.
            TLigneNiveauCout n{RangDuNiveau(niveau), niveau, 0, NombreDeClassesPrevDuNiveau(niveau), 0};
            // The comma expression does the addition first, then gives false as the callback's
            // answer.
            PourChaqueClassePrevDuNiveau(niveau, [&] { return n.NombreEleves += EffectifClassePrevCourante(), false; });
            d.Niveaux.push_back(n);
            const size_t ln = d.Niveaux.size() - 1;
            for (size_t i : affichage.Ordre(2)) {
                const TLigneStructurePrev& l = affichage.Lignes()[i];
                // Only the subject total lines are taken. The structure and subtotal lines hold
                // the same hours in detail, and adding them too would count those hours more than
                // once.
                if (l.GenreLigne != GenreLigneStructurePrev::Matiere)
                    continue;
                const size_t lm = c.Matiere(l.RangMatiere, l.Modalite);
                c.cellules[{lm, ln}] += l.BesoinsPonderes;
                d.Matieres[lm].TotalHeures += l.BesoinsPonderes;
                d.Niveaux[ln].TotalHeures += l.BesoinsPonderes;
            }
        }
    } else {
        for (uint32_t niveau : choisis) {
            if (!NiveauExiste(niveau))
                continue;
            std::vector<TStructurePRV> structures;
            PourChaqueStructurePRVDuNiveau(niveau, [&] {
                // Records are copied by value, so the loops below do not depend on which record is
                // current.
                structures.push_back(
                    SurArticle(TableStructurePRV, StructurePRVCourante(), TStructurePRV{}, [](void* a) { return *static_cast<TStructurePRV*>(a); }));
                return false;
            });
            if (structures.empty())
                continue;
            TLigneNiveauCout n{RangDuNiveau(niveau), niveau, 0, 0, 0};
            PourChaqueMEFDuNiveau(niveau, [&] { return n.NombreEleves += ValeurEffectifMEF(MEFCourant()), false; });
            // The largest number is kept, not the sum, because the same classes appear under
            // several subjects: structures with 4, 4 and 3 classes give a level of 4.
            for (const TStructurePRV& s : structures)
                n.NombreClasses = std::max(n.NombreClasses, uint32_t{s.NombreClasses});
            d.Niveaux.push_back(n);
            const size_t ln = d.Niveaux.size() - 1;
            for (const TStructurePRV& s : structures) {
                // Structures whose subject is not in the index share a row of rank 0 per modality.
                // That row joins no sub-family.
                const size_t lm = c.Matiere(c.RangDe(s.Matiere), s.Modalite);
                // The weighting is not applied by MEF.
                const double heures = s.DureeMEF * double(s.NombreClasses + s.NombreGroupes);
                // The duration counts once per class and once per group: 0.125 day with 4 classes
                // and 2 groups adds 0.75 day.
                c.cellules[{lm, ln}] += heures;
                d.Matieres[lm].TotalHeures += heures;
                d.Niveaux[ln].TotalHeures += heures;
            }
        }
    }
    // Sub-family rows gather their subjects.
    const size_t nombreMatieres = d.Matieres.size();
    // The bound was read before the loop because SousFamille appends rows to the same vector;
    // those new rows must not be gathered in turn.
    for (size_t i = 0; i < nombreMatieres; ++i) {
        // A copy is needed here, since appending a sub-family row may reallocate the vector and
        // leave a reference dangling.
        const TLigneMatiereCout m = d.Matieres[i];
        if (m.RangSousFamille < 0 || m.RangMatiere == 0)
            continue;
        const size_t sf = c.SousFamille(m.RangSousFamille);
        // Level totals are left alone: they already include these hours through the subject rows.
        d.Matieres[sf].TotalHeures += m.TotalHeures;
        for (size_t ln = 0; ln < d.Niveaux.size(); ++ln) {
            const auto it = c.cellules.find({i, ln});
            // Inserting into a std::map keeps its iterators valid, so the source cell can still be
            // read while the sub-family cell is created.
            if (it != c.cellules.end())
                c.cellules[{sf, ln}] += it->second;
        }
    }
    // Display orders: levels by rank; subjects by sub-family (none last), the sub-family row first, then
    // by subject and modality.
    std::vector<size_t> ordreN(d.Niveaux.size()), ordreM(d.Matieres.size());
    // Positions are sorted instead of the rows themselves, because the cell keys still refer to
    // the order of insertion.
    std::iota(ordreN.begin(), ordreN.end(), 0);
    std::iota(ordreM.begin(), ordreM.end(), 0);
    std::stable_sort(ordreN.begin(), ordreN.end(), [&](size_t a, size_t b) {
        return std::tie(d.Niveaux[a].Ordre, d.Niveaux[a].Niveau) < std::tie(d.Niveaux[b].Ordre, d.Niveaux[b].Niveau);
    });
    std::stable_sort(ordreM.begin(), ordreM.end(), [&](size_t a, size_t b) {
        const TLigneMatiereCout &x = d.Matieres[a], &y = d.Matieres[b];
        // The cast turns -1 into 4294967295, which puts subjects without a sub-family last. Rank 0
        // puts the sub-family row ahead of its subjects.
        return std::make_tuple(uint32_t(x.RangSousFamille), x.RangMatiere, x.Modalite) <
               std::make_tuple(uint32_t(y.RangSousFamille), y.RangMatiere, y.Modalite);
    });
    std::vector<TLigneNiveauCout> niveaux;
    std::vector<TLigneMatiereCout> matieres;
    for (size_t i : ordreN)
        niveaux.push_back(d.Niveaux[i]);
    d.Heures.assign(ordreM.size(), std::vector<double>(ordreN.size(), 0.0));
    for (size_t m = 0; m < ordreM.size(); ++m) {
        matieres.push_back(d.Matieres[ordreM[m]]);
        for (size_t n = 0; n < ordreN.size(); ++n) {
            // Translates display positions back to insertion positions; a pair without a cell
            // keeps the 0 set above.
            const auto it = c.cellules.find({ordreM[m], ordreN[n]});
            if (it != c.cellules.end())
                d.Heures[m][n] = it->second;
        }
    }
    // The sorted rows replace the old ones only now, as the loops above still read them by their
    // former positions.
    d.Niveaux = std::move(niveaux);
    d.Matieres = std::move(matieres);
}

bool CoutStructureAffichable(const TDonneesCoutStructure& d) { return !d.Niveaux.empty() && !d.Matieres.empty(); }

namespace {
std::string NombreCSP(uint32_t n) { return n != 0 ? std::to_string(n) : std::string(); }
std::string ReelCSP(double x) { return Format("%f", {x}); }
// Durations are in days; zero or less shows as an empty text.
std::string DureeCSP(double jours) { return jours > 0 ? TOutilDuree::DureeEnChaine(TypeDuree{jours}) : std::string(); }
std::string HPECSP(double jours, uint32_t eleves)
{
    // Hours per pupil: 10 days for 120 pupils give 240 / 120 = 2. Testing the product also rules
    // out a division by zero when there are no pupils.
    return jours * double(eleves) > 0 ? ReelCSP(jours * 24 / double(eleves)) : std::string();
}
} // namespace

std::string TexteLibelleNiveauCout(const TLigneNiveauCout& n) { return LibelleNiveau(n.Niveau); }
std::string TexteNombreElevesNiveau(const TLigneNiveauCout& n) { return NombreCSP(n.NombreEleves); }
std::string TexteNombreClassesNiveau(const TLigneNiveauCout& n) { return NombreCSP(n.NombreClasses); }
std::string TexteEffectifMoyenNiveau(const TLigneNiveauCout& n)
{
    // The conversion to double keeps the fraction: 50 pupils in 4 classes average 12.5.
    return n.NombreEleves != 0 && n.NombreClasses != 0 ? ReelCSP(double(n.NombreEleves) / n.NombreClasses) : std::string();
}
namespace {
// A field of the level rows summed over the levels.
template <class T>
T SommeNiveauxCout(const TDonneesCoutStructure& d, T TLigneNiveauCout::*champ)
{
    T s{};
    for (const auto& n : d.Niveaux)
        s += n.*champ;
    return s;
}
} // namespace
uint32_t TotalElevesCout(const TDonneesCoutStructure& d)
{
    return SommeNiveauxCout(d, &TLigneNiveauCout::NombreEleves);
}
uint32_t TotalClassesCout(const TDonneesCoutStructure& d)
{
    return SommeNiveauxCout(d, &TLigneNiveauCout::NombreClasses);
}
std::string TexteTotalEleves(const TDonneesCoutStructure& d) { return NombreCSP(TotalElevesCout(d)); }
std::string TexteTotalClasses(const TDonneesCoutStructure& d) { return NombreCSP(TotalClassesCout(d)); }
std::string TexteEffectifMoyenGeneral(const TDonneesCoutStructure& d)
{
    // The average comes from the two totals, not from the levels' averages: 30 pupils in 1 class
    // and 40 in 2 give 70 / 3, about 23.3, not 25.
    const uint32_t e = TotalElevesCout(d), c = TotalClassesCout(d);
    return e != 0 && c != 0 ? ReelCSP(double(e) / c) : std::string();
}
std::string TexteMatiereCout(const TLigneMatiereCout& m)
{
    // The rank is looked up in the index as it stands now, so it names the right subject only
    // while the index order is that of the calculation. Sub-family rows, of rank 0, get an empty
    // text.
    const std::vector<uint32_t> ordre = NumerosDansIndex(TableMatiere, 3);
    return m.RangMatiere >= 1 && m.RangMatiere <= ordre.size() ? LibelleMatiere(ordre[m.RangMatiere - 1]) : std::string();
}
std::string TexteModaliteCout(const TLigneMatiereCout& m)
{
    // The leading space lets the modality serve directly as position: 1 gives "(S)" and 5 gives
    // "(X)". Other values give an empty text.
    static constexpr char lettres[] = " SOFNX";
    return m.Modalite >= 1 && m.Modalite <= 5 ? std::string("(") + lettres[m.Modalite] + ")" : std::string();
}
std::string TexteSousFamilleCout(const TDonneesCoutStructure& d, const TLigneMatiereCout& m)
{
    // The search comes last in the test, after the negative rank is ruled out, and it must succeed
    // before the current sub-family's name is read.
    if (m.RangSousFamille < 0 || d.Famille == 0 || !ChercherNiemeSousFamille(uint32_t(m.RangSousFamille), d.Famille))
        return {};
    return NomSousFamilleCourante();
}
std::string TexteHeuresCellule(const TDonneesCoutStructure& d, size_t matiere, size_t niveau)
{
    // Both positions are those of the sorted rows. Beyond the grid the text is empty.
    return matiere < d.Heures.size() && niveau < d.Heures[matiere].size() ? DureeCSP(d.Heures[matiere][niveau]) : std::string();
}
std::string TexteTotalHeuresNiveau(const TLigneNiveauCout& n) { return DureeCSP(n.TotalHeures); }
std::string TexteHPENiveau(const TLigneNiveauCout& n) { return HPECSP(n.TotalHeures, n.NombreEleves); }
std::string TexteTotalHeuresMatiere(const TLigneMatiereCout& m) { return DureeCSP(m.TotalHeures); }
double TotalHeuresCout(const TDonneesCoutStructure& d)
{
    // Summed over the levels, because the subject rows include sub-family rows that repeat their
    // subjects' hours.
    return SommeNiveauxCout(d, &TLigneNiveauCout::TotalHeures);
}
std::string TexteTotalHeuresCout(const TDonneesCoutStructure& d) { return DureeCSP(TotalHeuresCout(d)); }
std::string TexteHPEGeneral(const TDonneesCoutStructure& d) { return HPECSP(TotalHeuresCout(d), TotalElevesCout(d)); }

std::vector<TLigneNiveauStructure> RemplirTableNiveauxStructure(const std::vector<uint32_t>& choisis)
{
    std::vector<TLigneNiveauStructure> lignes;
    // A chosen level that no longer has a MEF gets no line, and so drops out of the choice when
    // the ticked lines are read back.
    for (uint32_t n : NiveauxAvecMefCSP())
        lignes.push_back({n, RangDuNiveau(n), LibelleNiveau(n), std::find(choisis.begin(), choisis.end(), n) != choisis.end()});
    // The stable sort leaves levels of equal rank in record order.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLigneNiveauStructure& a, const TLigneNiveauStructure& b) { return a.Rang < b.Rang; });
    return lignes;
}

bool ValidationNiveauxPossible(const std::vector<TLigneNiveauStructure>& lignes)
{
    // An empty table answers false, so at least one level has to be ticked.
    return std::any_of(lignes.begin(), lignes.end(), [](const TLigneNiveauStructure& l) { return l.Choisi; });
}

std::vector<uint32_t> NiveauxCoches(const std::vector<TLigneNiveauStructure>& lignes)
{
    std::vector<uint32_t> v;
    for (const TLigneNiveauStructure& l : lignes)
        if (l.Choisi)
            v.push_back(l.Niveau);
    // The lines come in rank order; the list returned is put back in record order.
    std::sort(v.begin(), v.end());
    return v;
}
