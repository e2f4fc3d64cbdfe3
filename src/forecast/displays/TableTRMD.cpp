/*
 * Builds a table with one row per discipline that sets the weighted hours needed against the hours
 * teachers bring, with running totals beside the rows. ConstruireTRMD first adds the needs from
 * one of two structure sources, then makes rows for the teachers' disciplines, then counts
 * teachers into existing rows, and sorts last. Much of the data passes through the current record
 * of each table, so a record must be read before the helpers that work on it are called. The
 * remaining functions format a row, total it, or edit its HSA while keeping the table's totals in
 * step.
 */
#include "forecast/displays/TableTRMD.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/time/OutilDuree.h"
#include "forecast/structures/WinRelationDisciplineStructurePRV.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/structures/WinStructurePRV.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace table_trmd {

constexpr int32_t IndexParNom = 3;

// Maps a record number to its 1-based rank in the index, which leaves 0 free to mean "not in the
// index".
std::unordered_map<uint32_t, uint32_t> PositionsDansIndex(const cadre::Table& table)
{
    std::unordered_map<uint32_t, uint32_t> positions;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(table, IndexParNom);
    for (size_t i = 0; i < ordre.size(); ++i)
        positions[ordre[i]] = uint32_t(i + 1);
    return positions;
}

// Working state of one build. It refers to the caller's table, so it must not outlive it.
struct TConstruction {
    TTableTRMD& Table;
    std::unordered_map<uint32_t, uint32_t> PositionsDisciplines;
    // Rows by discipline position, in the order the rows were made.
    std::map<uint32_t, size_t> ParPosition;

    // Finds or creates the discipline's row. Disciplines missing from the index all share position
    // 0, and so the row of the first one met. The returned reference is valid only until the next
    // call, since adding a row may reallocate the vector; for the same reason the map stores
    // indexes.
    TLigneTRMD& Ligne(uint32_t discipline)
    {
        const auto p = PositionsDisciplines.find(discipline);
        const uint32_t position = p == PositionsDisciplines.end() ? 0 : p->second;
        const auto [it, nouvelle] = ParPosition.try_emplace(position, Table.Lignes.size());
        if (nouvelle) {
            TLigneTRMD l;
            l.PositionDiscipline = position;
            l.Discipline = discipline;
            l.Restitution = RestitutionMoyensDiscipline(discipline);
            Table.Lignes.push_back(std::move(l));
        }
        return Table.Lignes[it->second];
    }

    void AjouterBesoin(uint32_t discipline, double pondere)
    {
        TLigneTRMD& l = Ligne(discipline);
        l.HeuresPonderees += pondere;
        l.BesoinEtablissement += pondere;
        Table.Totaux.HeuresPonderees += pondere;
        Table.Totaux.BesoinEtablissement += pondere;
    }
};

void AjouterStructuresClassesPrev(TConstruction& c)
{
    PourChaqueStructure(0, [&c] {
        const uint32_t s = StructureClassePrevCourante();
        const uint32_t nombre = NombreStructuresStructure(s);
        if (nombre == 0 || !StructureAUnServiceFeuille(s))
            return false;
        // The weighting applies to the hours of all the copies together: 1.5 hours in 4 structures
        // gives 6 hours to weight.
        const double heures = DureeStructure(s) * nombre;
        c.AjouterBesoin(DisciplineStructure(s),
                        AppliquerPonderation(TypeDuree{heures}, CoefficientPonderation(PonderationStructure(s))).Valeur);
        return false;
    });
}

void AjouterPostesStructuresMef(TConstruction& c)
{
    PourChaquePosteEtSaStructure([&c](const TRelationDisciplineStructurePRV& poste, const TStructurePRV& structure) {
        c.AjouterBesoin(poste.Discipline, BesoinPondereStructurePRV(structure));
        return false;
    });
}

// A teacher that may bring means: named, not the placeholder of a teacher not designated.
bool ProfesseurCompte(const TProfesseur& p)
{
    return !NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant() && p.Nom[0] != 0;
}

// Keeps the list sorted and free of duplicates. The flag is only ever set to true, so the caller
// must clear it first.
void Ajouter(std::vector<uint32_t>& liste, uint32_t position, bool& ajoute)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), position);
    if (it != liste.end() && *it == position)
        return;
    liste.insert(it, position);
    ajoute = true;
}

} // namespace table_trmd
namespace ttrmd = table_trmd;

double HSADeDiscipline(uint32_t discipline)
{
    return cadre::SurArticle(TableDiscipline, discipline, 0.0,
                             [](void* a) { return static_cast<TDiscipline*>(a)->HSADiscipline; });
}

// Restitution and HSA are read again from the discipline rather than taken from the row, so an HSA
// edit shows without a rebuild. With 100 definitive hours, 20 provisional, 5 of restitution and 3
// of HSA, the result is 118.
double TotalMoyensLigneTRMD(const TLigneTRMD& l)
{
    return l.HeuresDefinitives + l.HeuresProvisoires - RestitutionMoyensDiscipline(l.Discipline) +
           HSADeDiscipline(l.Discipline);
}

std::string TexteProvisoiresLigneTRMD(const TLigneTRMD& l)
{
    std::string texte;
    if (l.HeuresProvisoires > 0)
        texte = TOutilDuree::DureeEnChaine(TypeDuree{l.HeuresProvisoires});
    if (l.Restitution > 0)
        texte += " - " + TOutilDuree::DureeEnChaine(TypeDuree{l.Restitution});
    return texte;
}

// Returns false and leaves the totals untouched when the value is negative or the discipline can't
// be read or modified.
bool ModifierHSALigneTRMD(TTableTRMD& table, const TLigneTRMD& ligne, double hsa)
{
    void* h = cadre::Handle(TableDiscipline);
    if (h == nullptr || hsa < 0)
        return false;
    // Read before the write, because the totals move by the difference: going from 10 to 12 adds
    // 2.
    const double ancienne = HSADeDiscipline(ligne.Discipline);
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, ligne.Discipline) || !ModifierHSADiscipline(hsa))
        return false;
    table.Totaux.HSA += hsa - ancienne;
    table.Totaux.MoyensTotaux += hsa - ancienne;
    return true;
}

TTableTRMD ConstruireTRMD(uint8_t modeCalcul)
{
    TTableTRMD table;
    ttrmd::TConstruction c{table, ttrmd::PositionsDansIndex(TableDiscipline), {}};
    if (modeCalcul == ModeCalculStructurePrev::ClassesPrev)
        ttrmd::AjouterStructuresClassesPrev(c);
    else
        ttrmd::AjouterPostesStructuresMef(c);

    void* hp = cadre::Handle(TableProfesseur);
    auto* prof = cadre::Article<TProfesseur>(TableProfesseur);
    if (hp == nullptr || prof == nullptr)
        return table;
    const uint32_t sansNom = DisciplineSansNom();
    const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 0);
    // The lowest discipline record number, which stands in for teachers whose discipline is 0.
    const uint32_t premiere = disciplines.empty() ? 0 : *std::min_element(disciplines.begin(), disciplines.end());
    // The rows of the teachers' disciplines, then each teacher counted in its discipline's row.
    std::unordered_map<uint32_t, std::vector<uint32_t>> professeursParDiscipline;
    const auto positionsProfesseurs = ttrmd::PositionsDansIndex(TableProfesseur);
    {
        XiPositionGuard garde(hp);
        ParcourirProfesseurs(0, [&] {
            if (!ttrmd::ProfesseurCompte(*prof))
                return false;
            // Gives the discipline a row even when no structure needs it.
            if (prof->Discipline != sansNom && prof->Discipline != 0)
                c.Ligne(prof->Discipline);
            // Other teachers may still create a row above, but bring no hours. Record numbers are
            // kept because the records are read again below.
            if (prof->NombreDOccurences == 1)
                professeursParDiscipline[prof->Discipline == 0 ? premiere : prof->Discipline].push_back(
                    XiNumeroCourant(hp));
            return false;
        });
    }
    TTotauxTRMD& t = table.Totaux;
    XiPositionGuard garde(hp);
    // No row may be added from here on, as the loop holds references into the vector.
    for (TLigneTRMD& l : table.Lignes) {
        const double hsa = HSADeDiscipline(l.Discipline);
        t.HSA += hsa;
        // The total starts from HSA less restitution, and each counted teacher adds to it: HSA 3
        // and restitution 5 give -2, then a teacher bringing 18 hours makes it 16.
        t.MoyensTotaux += hsa - l.Restitution;
        t.ProvisoiresMoinsRestitution -= l.Restitution;
        const auto it = professeursParDiscipline.find(l.Discipline);
        if (it == professeursParDiscipline.end())
            continue;
        for (uint32_t p : it->second) {
            // Makes the teacher current, which both the helpers below and the fields read through
            // prof depend on.
            if (!XiLireArticle(hp, p))
                continue;
            const double ahe = AHEProfesseurCourant();
            const double apport = prof->QuotiteService - DechargeProfesseurCourant();
            const auto pos = positionsProfesseurs.find(p);
            const uint32_t position = pos == positionsProfesseurs.end() ? 0 : pos->second;
            // The teacher counted once in one of the row's lists, its contribution added to the row's and the
            // totals' hours of that list.
            const auto compter = [&](std::vector<uint32_t>& liste, double& heuresLigne, double& heuresTotal,
                                     uint32_t& nombre) {
                bool ajoute = false;
                ttrmd::Ajouter(liste, position, ajoute);
                if (ajoute) {
                    heuresLigne += apport;
                    heuresTotal += apport;
                    ++nombre;
                }
                return ajoute;
            };
            bool compte = false;
            if (StatutDefinitif(prof->Statut))
                compte = compter(l.ProfesseursDefinitifs, l.HeuresDefinitives, t.HeuresDefinitives, t.NombreDefinitifs);
            if (StatutProvisoire(prof->Statut) &&
                compter(l.ProfesseursProvisoires, l.HeuresProvisoires, t.HeuresProvisoires, t.NombreProvisoires)) {
                t.ProvisoiresMoinsRestitution += apport;
                compte = true;
            }
            // Done once per teacher, even if both statuses applied. AHE raises the need as well as
            // its own column, while the means grow only by the contribution.
            if (compte) {
                l.AHE += ahe;
                l.BesoinEtablissement += ahe;
                t.AHE += ahe;
                t.BesoinEtablissement += ahe;
                t.MoyensTotaux += apport;
            }
        }
    }
    // Must come last: sorting moves the rows, so the indexes held in ParPosition no longer match.
    std::sort(table.Lignes.begin(), table.Lignes.end(),
              [](const TLigneTRMD& a, const TLigneTRMD& b) { return a.PositionDiscipline < b.PositionDiscipline; });
    return table;
}
