/*
 * Builds the rows of two views of how services are shared out, and the text of a gap between
 * unused and extra hours. One builder goes through the disciplines and sorts its teacher,
 * unallocated and total rows by rank once all are in; the other lists one teacher's services under
 * subtotals. Both read through pointers to current records, so what such a pointer shows changes
 * with each walk or record read. The helpers in the namespace supply the ranks, the teachers
 * grouped by discipline and the shortened texts.
 */
#include "repartition/TableRepartitionDisciplines.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/OutilDuree.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace table_repartition_disciplines {

// The same index number serves for both disciplines and teachers, so both tables must keep their
// display order under it.
constexpr int32_t IndexParNom = 3;
constexpr size_t LargeurClasses = 40;
constexpr size_t LargeurNomDiscipline = 8;
constexpr size_t LargeurLibelleMatiere = 30;

// Ranks start at 1, which leaves 0 free for a record that is not in the index. With an index order
// of 12, 5, 9, record 5 gets rank 2.
std::unordered_map<uint32_t, uint32_t> RangsDansIndex(const cadre::Table& table)
{
    std::unordered_map<uint32_t, uint32_t> rangs;
    const std::vector<uint32_t> ordre = cadre::NumerosDansIndex(table, IndexParNom);
    rangs.reserve(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        rangs[ordre[i]] = uint32_t(i + 1);
    return rangs;
}

// Uses find rather than the subscript operator, which would insert missing numbers. An unranked
// record gets 0 and so sorts ahead of the ranked ones.
uint32_t Rang(const std::unordered_map<uint32_t, uint32_t>& rangs, uint32_t numero)
{
    const auto it = rangs.find(numero);
    return it == rangs.end() ? 0 : it->second;
}

// The teachers that may carry services, by discipline, in record order.
std::unordered_map<uint32_t, std::vector<uint32_t>> ProfesseursParDiscipline()
{
    std::unordered_map<uint32_t, std::vector<uint32_t>> parDiscipline;
    void* h = cadre::Handle(TableProfesseur);
    const auto* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (h == nullptr || p == nullptr)
        return parDiscipline;
    // Teachers with an empty name and the undesignated one are left out here, so they never get a
    // row in the discipline table.
    ParcourirProfesseurs(0, [&] {
        if (!NomProfesseurCourantVide() && !EstProfesseurNonDesigneCourant())
            parDiscipline[p->Discipline].push_back(XiNumeroCourant(h));
        return false;
    });
    return parDiscipline;
}

std::string ClassesDuService(uint32_t service)
{
    std::string classes;
    ParcourirClassesDeServiceRepartition(service, [&] {
        if (!classes.empty())
            classes += ", ";
        classes += NomClasseCourante();
        // Stops the walk early once the text is long enough. size() counts bytes, and a UTF-8
        // character takes at most four, so more than 160 bytes always hold the 40 characters kept
        // below.
        return classes.size() > 4 * LargeurClasses;
    });
    return PremiersCaracteres(classes, LargeurClasses);
}

// Expects `s` to show the record numbered `numero`. Classes stays unfilled, and the caller adds it
// later.
TLigneServiceProfesseur LigneDuService(const TServiceRepartition& s, uint32_t numero)
{
    TLigneServiceProfesseur l;
    l.Service = numero;
    l.DureeService = s.DureeService;
    l.NomDiscipline = PremiersCaracteres(NomDeDiscipline(s.Discipline), LargeurNomDiscipline);
    l.LibelleMatiere = PremiersCaracteres(LibelleMatiere(s.Matiere), LargeurLibelleMatiere);
    return l;
}

} // namespace table_repartition_disciplines
namespace trd = table_repartition_disciplines;

TTableRepartitionDisciplines ConstruireRepartitionDisciplines()
{
    TTableRepartitionDisciplines table;
    void* hp = cadre::Handle(TableProfesseur);
    const auto* prof = cadre::Article<TProfesseur>(TableProfesseur);
    const TServiceRepartition* service = ServiceRepartitionCourant();
    // Without one of these tables the result is an empty table, not an error.
    if (hp == nullptr || prof == nullptr || service == nullptr || cadre::Handle(TableDiscipline) == nullptr)
        return table;
    const auto rangsDisciplines = trd::RangsDansIndex(TableDiscipline);
    const auto rangsProfesseurs = trd::RangsDansIndex(TableProfesseur);
    const auto professeurs = trd::ProfesseursParDiscipline();
    const uint32_t sansNom = DisciplineSansNom();
    TTotauxRepartitionDisciplines& t = table.Totaux;
    // The loop below reads teacher after teacher through this handle; the guard puts the former
    // position back on leaving the function.
    XiPositionGuard garde(hp);
    for (const uint32_t d : cadre::NumerosDansIndex(TableDiscipline, 0)) {
        const auto it = professeurs.find(d);
        // A discipline without a listed teacher yields no row at all, not even for its unallocated
        // services, because the walk that finds them is skipped too.
        if (d == sansNom || it == professeurs.end())
            continue;
        TLigneRepartitionDiscipline total;
        total.RangDiscipline = trd::Rang(rangsDisciplines, d);
        total.Discipline = d;
        for (const uint32_t p : it->second) {
            if (!XiLireArticle(hp, p))
                continue;
            TLigneRepartitionDiscipline l = total;
            l.Professeur = p;
            l.RangProfesseur = trd::Rang(rangsProfesseurs, p);
            // One walk of the teacher's fathers through the index by teacher.
            ParcourirServicesRepartitionDeProfesseur(
                p,
                [&] {
                    (service->Discipline == prof->Discipline ? l.HeuresDiscipline : l.HeuresHorsDiscipline) +=
                        service->DureeService;
                    return false;
                },
                false);
            l.Apport = prof->QuotiteService - prof->AHE;
            const double affecte = l.HeuresDiscipline + l.HeuresHorsDiscipline;
            // At most one of the two gaps is above zero. With 20 allocated against an Apport of
            // 18, HeuresSup is 2 and Inutilise 0; with 15 allocated, HeuresSup is 0 and Inutilise
            // 3.
            l.HeuresSup = affecte > l.Apport ? affecte - l.Apport : 0;
            l.Inutilise = affecte > l.Apport ? 0 : l.Apport - affecte;
            total.HeuresDiscipline += l.HeuresDiscipline;
            total.HeuresHorsDiscipline += l.HeuresHorsDiscipline;
            total.Apport += l.Apport;
            total.HeuresSup += l.HeuresSup;
            total.Inutilise += l.Inutilise;
            table.Lignes.push_back(l);
        }
        // Services never allocated and those whose allocation failed count alike; any other state
        // adds nothing.
        double nonAffecte = 0;
        ParcourirServicesRepartitionDeDiscipline(
            d,
            [&] {
                if (service->EtatService == EtatServiceRepartition::NonAttribue ||
                    service->EtatService == EtatServiceRepartition::EnEchecRepart)
                    nonAffecte += service->DureeService;
                return false;
            },
            false);
        if (nonAffecte > 0) {
            // This row sets neither a teacher nor a teacher rank, like the total row. NonAffecte
            // tells the two apart and serves as a sort key for that reason.
            TLigneRepartitionDiscipline l;
            l.RangDiscipline = total.RangDiscipline;
            l.Discipline = d;
            l.NonAffecte = 1;
            l.HeuresDiscipline = nonAffecte;
            table.Lignes.push_back(l);
        }
        total.HeuresHorsDiscipline += nonAffecte;
        t.HeuresDiscipline += total.HeuresDiscipline;
        t.HeuresHorsDiscipline += total.HeuresHorsDiscipline;
        t.Apport += total.Apport;
        t.HeuresSup += total.HeuresSup;
        t.Inutilise += total.Inutilise;
        t.NonAffecte += nonAffecte;
        table.Lignes.push_back(total);
    }
    std::sort(table.Lignes.begin(), table.Lignes.end(),
              [](const TLigneRepartitionDiscipline& a, const TLigneRepartitionDiscipline& b) {
                  return std::tie(a.RangDiscipline, a.RangProfesseur, a.NonAffecte, a.Discipline) <
                         std::tie(b.RangDiscipline, b.RangProfesseur, b.NonAffecte, b.Discipline);
              });
    return table;
}

// Works in steps that depend on each other: collect the services, add their classes, sort, then
// cut the sorted list into runs. Services of 3 and 2 in one subject and 4 in another give the
// durations 9, 5, 3, 2, 4, 4: the total, then each subtotal followed by its services.
std::vector<TLigneServiceProfesseur> ConstruireServicesProfesseur(uint32_t professeur)
{
    std::vector<TLigneServiceProfesseur> services;
    TServiceRepartition* s = ServiceRepartitionCourant();
    if (s == nullptr || professeur == 0)
        return services;
    ParcourirServicesRepartitionDeProfesseur(
        professeur,
        [&] {
            // The sons by the relations, the father itself without any.
            const uint32_t pere = XiNumeroCourant(s);
            // The size before the inner walk shows whether any son was added. A father with two
            // sons gives two lines and none of its own, so its duration is not counted on top of
            // theirs.
            const size_t avant = services.size();
            ParcourirFilsDeServiceRepartition(pere, [&] {
                services.push_back(trd::LigneDuService(*s, XiNumeroCourant(s)));
                return false;
            });
            if (services.size() == avant)
                services.push_back(trd::LigneDuService(*s, pere));
            return false;
        },
        false);
    // Must come before the sort, which uses Classes as a key.
    for (TLigneServiceProfesseur& l : services)
        l.Classes = trd::ClassesDuService(l.Service);
    // Discipline and subject must stay the leading keys, since the loop below only groups
    // neighbouring lines. DureeService is swapped between the two sides to put the longest service
    // first.
    std::sort(services.begin(), services.end(), [](const TLigneServiceProfesseur& a, const TLigneServiceProfesseur& b) {
        return std::tie(a.NomDiscipline, a.LibelleMatiere, b.DureeService, a.Classes, a.Service) <
               std::tie(b.NomDiscipline, b.LibelleMatiere, a.DureeService, b.Classes, b.Service);
    });
    // Each run of one discipline and subject headed by its subtotal; the whole total first.
    std::vector<TLigneServiceProfesseur> lignes;
    // Worst case: each service forms its own run. Three services then need three lines, three
    // subtotals and one total, which makes 7.
    lignes.reserve(services.size() * 2 + 1);
    double somme = 0;
    for (size_t debut = 0; debut < services.size();) {
        size_t fin = debut;
        TLigneServiceProfesseur sousTotal;
        sousTotal.SousTotal = true;
        sousTotal.NomDiscipline = services[debut].NomDiscipline;
        sousTotal.LibelleMatiere = services[debut].LibelleMatiere;
        // The first test always succeeds, as the names were copied from that very line, so `fin`
        // moves past `debut` and the outer loop ends. Names are compared as shortened, so subjects
        // that differ only beyond the cut share a subtotal.
        while (fin < services.size() && services[fin].NomDiscipline == sousTotal.NomDiscipline &&
               services[fin].LibelleMatiere == sousTotal.LibelleMatiere)
            sousTotal.DureeService += services[fin++].DureeService;
        // Read before the subtotal is moved into the list.
        somme += sousTotal.DureeService;
        lignes.push_back(std::move(sousTotal));
        lignes.insert(lignes.end(), services.begin() + std::ptrdiff_t(debut), services.begin() + std::ptrdiff_t(fin));
        debut = fin;
    }
    // No total line appears for a teacher without services or with only zero durations. SousTotal
    // is not set on it, which distinguishes it from the subtotal lines.
    if (somme > 0) {
        TLigneServiceProfesseur total;
        total.DureeService = somme;
        lignes.insert(lignes.begin(), std::move(total));
    }
    return lignes;
}

// The difference is always taken the positive way round and the minus is added as text. Extra 5
// against unused 2 gives "- " and the duration 3; the reverse gives 3 without a sign, and equal
// values give an unsigned zero duration.
std::string TexteEcartRepartition(double inutilise, double heuresSup)
{
    if (heuresSup > inutilise)
        return "- " + TOutilDuree::DureeEnChaine(TypeDuree{heuresSup - inutilise});
    return TOutilDuree::DureeEnChaine(TypeDuree{inutilise - heuresSup});
}
