/*
 * Builds and queries an in-memory table with two kinds of rows: one per teacher's absence, and
 * under it one per course touched in a week. An absence row carries its own number in
 * LigneAbsence, a course row carries the number of its absence row, and this link drives the
 * queries. Filling works on the current absence: its row is added first, then its course rows,
 * which add their places to its totals. The queries on substitutes, subjects and coherence answer
 * directly for a course row and combine the course rows for an absence row. They share the table's
 * single record buffer, so rows are copied out before another one is read.
 */
#include "absences/LignesAbsences.h"
#include "model/courses/LectureCours.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/InfosAbsences.h"
#include "absences/OutilSubstitut.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace lignes_absences {
namespace {

using S = TypeDomaineHebdomadaire;

// The teachers' name index.
constexpr int32_t IndexNomProfesseursLignes = 3;

// Gives a copy, so the caller's values survive later reads through the same table buffer. Row 0, a
// null table and a row that cannot be read all give nullopt.
std::optional<TLigneAbsence> LireLigne(TLigneAbsence* table, uint32_t ligne)
{
    if (!table || ligne == 0)
        return std::nullopt;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, ligne))
        return std::nullopt;
    return *table;
}

// Holds only once AjouterLigneAbsence has written the row's own number back into it; a course row
// has the number of its absence row there, which differs from its own.
bool EstLigneDAbsence(const TLigneAbsence& l, uint32_t numero)
{
    return l.LigneAbsence == numero;
}

// The course rows of the absence row in place order.
std::vector<uint32_t> LignesCours(TLigneAbsence* table, uint32_t ligneAbsence)
{
    std::vector<uint32_t> lignes;
    XiPositionGuard garde(table);
    std::memset(static_cast<void*>(table), 0, sizeof(TLigneAbsence));
    table->LigneAbsence = ligneAbsence;
    // The smallest signed value puts the search key ahead of the rows of this absence, so the walk
    // starts at its first one. The walk ends when LigneAbsence changes.
    table->PlaceDebut = INT32_MIN;
    XiChercher(table, IndexLignesDeLAbsence);
    for (bool ok = XiResultat != 0; ok && table->LigneAbsence == ligneAbsence;
         ok = XiSuivant(table, IndexLignesDeLAbsence)) {
        const uint32_t n = XiNumeroCourant(table);
        // The absence row is in this index under the same LigneAbsence as its courses, so it has
        // to be left out by its number.
        if (n != ligneAbsence)
            lignes.push_back(n);
    }
    return lignes;
}

// The row itself for a course row, its course rows for an absence row.
std::vector<uint32_t> LignesDuCours(TLigneAbsence* table, uint32_t ligne, const TLigneAbsence& l)
{
    return EstLigneDAbsence(l, ligne) ? LignesCours(table, ligne) : std::vector<uint32_t>{ligne};
}

// Both lists must be sorted, as std::includes and the std::set_union below require. An empty list
// is included in every other.
bool Inclus(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

std::vector<uint32_t> Union(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    std::vector<uint32_t> u;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
    return u;
}

// The teachers go to liste and the two special covers to the returned flags, so a course can have
// flags with or without teachers. The questions are put for the row's own week and for all places
// of the course.
uint8_t RemplacantsDUneLigneCours(const TLigneAbsence& l, std::vector<uint32_t>& liste)
{
    TOutilSubstitut::RemplacantsDuCours(liste, l.Cours, l.Semaine);
    uint8_t indicateurs = 0;
    if (TOutilSubstitut::EstPermanence(l.Cours, l.Semaine, false, TOutilSubstitut::ToutesPlaces))
        indicateurs |= IndicateursRemplacants::Permanence;
    if (TOutilSubstitut::EstMaintenu(l.Cours, l.Semaine, false, TOutilSubstitut::ToutesPlaces))
        indicateurs |= IndicateursRemplacants::Maintenu;
    return indicateurs;
}

std::vector<uint32_t> MatieresDUneLigneCours(const TLigneAbsence& l)
{
    std::vector<uint32_t> matieres;
    for (const auto& r : EmploiDuTempsParSemaine().RemplacantsDuCoursSurSemaines(l.Cours, l.Semaine, 1))
        if (r.Matiere != 0)
            matieres.push_back(r.Matiere);
    // Sorted and without duplicates because the caller compares these lists with Inclus and merges
    // them with Union.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    return matieres;
}

// Places of a course with both bounds included.
struct Etendue {
    uint64_t Debut, Fin;
};

std::optional<Etendue> EtendueCours(uint32_t cours)
{
    TCours c{};
    if (!LireCours(cours, c))
        return std::nullopt;
    const uint64_t place = PlaceCours(cours);
    // A duration of 0 counts as one place, which keeps Fin from falling before Debut. A course at
    // place 10 lasting 4 covers 10 to 13.
    return Etendue{place, place + std::max<uint32_t>(c.Duree, 1) - 1};
}

// The substituted course rows of the row (the row itself for a course row).
std::vector<uint32_t> LignesRemplacees(TLigneAbsence* table, uint32_t ligne, const TLigneAbsence& l)
{
    std::vector<uint32_t> lignes = LignesDuCours(table, ligne, l);
    // Only the courses of an absence row are filtered. A course row comes back as it is, even when
    // it has no substitute.
    if (EstLigneDAbsence(l, ligne))
        std::erase_if(lignes, [&](uint32_t n) { return !LigneRemplacee(table, n); });
    return lignes;
}

} // namespace
} // namespace lignes_absences

using namespace lignes_absences;

// Frees a table already held by the pointer, then makes an empty one. The key fields are given by
// their address in the record buffer, so their sizes and comparers must follow the types in
// TLigneAbsence.
void CreerTableLignesAbsences(TLigneAbsence*& table)
{
    LibererTableLignesAbsences(table);
    XiCreerTable(table, -1, sizeof(TLigneAbsence), 4);
    TLigneAbsence* t = table;
    XiDefinirIndex(t, IndexLignesAffichees, 6, true);
    // Within a teacher, rows are grouped by LigneAbsence, so the courses stay with their absence.
    // AvecDetail comes next with the reversed comparison: it is 1 on an absence row that has
    // courses and 0 on the courses themselves, which then follow in place order.
    XiDefinirCle(t, IndexLignesAffichees, 1, &t->Visible, 1, ComparerOctetInverse);
    XiDefinirCle(t, IndexLignesAffichees, 2, &t->RangProfesseur, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexLignesAffichees, 3, &t->LigneAbsence, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexLignesAffichees, 4, &t->AvecDetail, 1, ComparerOctetInverse);
    XiDefinirCle(t, IndexLignesAffichees, 5, &t->PlaceDebut, 4, ComparerEntiers);
    XiDefinirCle(t, IndexLignesAffichees, 6, &t->Cours, 4, ComparerCardinaux);
    for (int32_t index : {IndexLignesParProfesseur, IndexLignesParProfesseurBis}) {
        XiDefinirIndex(t, index, 4, false);
        XiDefinirCle(t, index, 1, &t->RangProfesseur, 4, ComparerCardinaux);
        XiDefinirCle(t, index, 2, &t->LigneAbsence, 4, ComparerCardinaux);
        XiDefinirCle(t, index, 3, &t->AvecDetail, 1, ComparerOctetInverse);
        XiDefinirCle(t, index, 4, &t->PlaceDebut, 4, ComparerEntiers);
    }
    XiDefinirIndex(t, IndexLignesDeLAbsence, 2, false);
    XiDefinirCle(t, IndexLignesDeLAbsence, 1, &t->LigneAbsence, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexLignesDeLAbsence, 2, &t->PlaceDebut, 4, ComparerEntiers);
}

void LibererTableLignesAbsences(TLigneAbsence*& table)
{
    if (table)
        XiDetruireTable(table);
    table = nullptr;
}

// Adds the row of the current absence and gives its number, or 0 when there is no current absence,
// its genre is not 0 or the insertion fails. The totals start at 0 and are raised by
// AjouterLigneCours.
uint32_t AjouterLigneAbsence(TLigneAbsence* table)
{
    TAbsence* a = AbsenceCourante();
    if (!table || !a || XiNumeroCourant(a) == 0 || a->Genre != 0)
        return 0;
    const uint32_t absence = XiNumeroCourant(a);
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    std::memset(static_cast<void*>(table), 0, sizeof(TLigneAbsence));
    table->Visible = 1;
    table->Professeur = a->Ressource;
    table->RangProfesseur = p ? XiPositionDeArticle(p, a->Ressource, IndexNomProfesseursLignes) : 0;
    table->PlaceDebut = int32_t(a->PlaceDebut);
    table->PlaceFin = int32_t(a->PlaceFin);
    table->Motif = a->Motif;
    table->Absence = absence;
    // Until the row knows its number, one no row can have: two absences of a teacher may start together.
    table->LigneAbsence = UINT32_MAX - absence;
    if (!XiAjouter(table))
        return 0;
    // The number is known only after the insertion, hence the second write; from then on
    // EstLigneDAbsence recognises the row.
    const uint32_t ligne = XiNumeroCourant(table);
    table->LigneAbsence = ligne;
    XiModifier(table);
    return ligne;
}

// Relies on the course table standing on the touched course, as the walk in AjouterLignesAbsence
// leaves it. Father courses, empty occurrences and occurrences whose first place is a holiday get
// no row.
void AjouterLigneCours(TLigneAbsence* table, uint32_t ligneAbsence, const TInfosCoursSurAbsence& infos,
                       uint32_t absence)
{
    TCours* c = TableCoursCourante();
    // Copied before the record buffer is cleared, since the teacher, rank and reason of the new
    // row come from it.
    const auto parent = LireLigne(table, ligneAbsence);
    if (!c || XiNumeroCourant(c) == 0 || !parent || c->Parente == ParenteCours::Pere || infos.NombrePlaces == 0 ||
        PlaceEstFeriee(infos.PremierePlace, infos.Semaine))
        return;
    XiPositionGuard garde(table);
    std::memset(static_cast<void*>(table), 0, sizeof(TLigneAbsence));
    table->Professeur = parent->Professeur;
    table->RangProfesseur = parent->RangProfesseur;
    table->Motif = parent->Motif;
    table->Absence = absence;
    table->PlaceDebut = int32_t(PlaceCalendaire(infos.PremierePlace, infos.Semaine));
    // The last place is included: 4 places from 20 end at 23.
    table->PlaceFin = int32_t(PlaceCalendaire(infos.PremierePlace + infos.NombrePlaces - 1, infos.Semaine));
    table->LigneAbsence = ligneAbsence;
    table->Duree = infos.NombrePlaces;
    table->Cours = XiNumeroCourant(c);
    table->Semaine.Inclure(infos.Semaine);
    table->NonAssurees = TInfosAbsences::PlacesNonAssurees(table->Cours, infos);
    // Kept aside because reading the absence row below replaces the content of the buffer.
    const uint32_t nonAssurees = table->NonAssurees;
    if (!XiAjouter(table) || !XiLireArticle(table, ligneAbsence))
        return;
    // The buffer now holds the absence row, which sums its courses: one of 4 places not assured
    // and one of 2 covered places give a Duree of 6 and NonAssurees of 4.
    table->Duree += infos.NombrePlaces;
    table->NonAssurees += nonAssurees;
    table->AvecDetail = 1;
    XiModifier(table);
}

// The absence row must exist before the walk, as the course rows copy from it and add to it. An
// absence without touched courses keeps its row, with AvecDetail at 0.
void AjouterLignesAbsence(TLigneAbsence* table)
{
    TAbsence* a = AbsenceCourante();
    if (!a)
        return;
    XiPositionGuard gardeAbsence(a);
    const uint32_t ligne = AjouterLigneAbsence(table);
    if (ligne == 0)
        return;
    const uint32_t absence = XiNumeroCourant(a);
    // The set contains the single status Enseignement, so courses of other statuses get no row.
    // The routine returns 0 to let the walk go on to the end.
    InfosDeLAbsence(absence)->ParcourirCoursTouches(
        [&](const TInfosCoursSurAbsence& infos, uint32_t numero) {
            AjouterLigneCours(table, ligne, infos, numero);
            return uint32_t(0);
        },
        uint8_t(1u << StatutCours::Enseignement));
}

// A non-zero value from the routine ends the walk and becomes the result; otherwise the result is
// 0. With seulementRemplacees the absence row is tested too, and passes when at least one of its
// courses has a substitute.
int32_t ParcourirLignesDeLAbsence(TLigneAbsence* table, uint32_t ligneAbsence, bool avecLigneAbsence,
                                  bool seulementRemplacees, const TRoutineLigneAbsence& routine)
{
    if (!table)
        return 0;
    XiPositionGuard garde(table);
    // The numbers are collected first, so the routine may modify rows, even their keys, without
    // disturbing the walk.
    std::vector<uint32_t> lignes = LignesCours(table, ligneAbsence);
    if (avecLigneAbsence && LireLigne(table, ligneAbsence))
        lignes.insert(lignes.begin(), ligneAbsence);
    int32_t resultat = 0;
    for (uint32_t n : lignes) {
        if (seulementRemplacees && !LigneRemplacee(table, n))
            continue;
        // Read after the test, which goes through the same table, so that the routine finds row n
        // current. A row that has disappeared meanwhile is skipped.
        if (!XiLireArticle(table, n))
            continue;
        resultat = routine(n);
        if (resultat != 0)
            break;
    }
    return resultat;
}

// The result says only whether liste holds a teacher; the flags may be set when it is false.
bool RemplacantsDeLaLigne(TLigneAbsence* table, uint32_t ligne, std::vector<uint32_t>& liste, uint8_t& indicateurs)
{
    liste.clear();
    indicateurs = 0;
    const auto l = LireLigne(table, ligne);
    if (!l)
        return false;
    if (!EstLigneDAbsence(*l, ligne)) {
        indicateurs = RemplacantsDUneLigneCours(*l, liste);
        return !liste.empty();
    }
    bool premiere = true;
    for (uint32_t n : LignesCours(table, ligne)) {
        const auto c = LireLigne(table, n);
        if (!c)
            continue;
        std::vector<uint32_t> autre;
        const uint8_t i = RemplacantsDUneLigneCours(*c, autre);
        // The first readable course sets the reference even if its list is empty, so an absence
        // with one course uncovered and the next substituted is marked Differents.
        if (premiere) {
            liste = std::move(autre);
            indicateurs = i;
            premiere = false;
            continue;
        }
        const uint8_t genres = IndicateursRemplacants::Permanence | IndicateursRemplacants::Maintenu;
        // The lists must be equal, not just overlapping: {3} then {3, 5} sets Differents and
        // leaves {3, 5}. A study hall or a kept course on one side only counts as a difference
        // too.
        if (!Inclus(autre, liste) || !Inclus(liste, autre) || (i & genres) != (indicateurs & genres))
            indicateurs |= IndicateursRemplacants::Differents;
        indicateurs |= i & genres;
        liste = Union(liste, autre);
    }
    return !liste.empty();
}

// Counts teachers only: a course covered without one listed is not substituted in this sense.
bool LigneRemplacee(TLigneAbsence* table, uint32_t ligne)
{
    std::vector<uint32_t> liste;
    uint8_t indicateurs = 0;
    return RemplacantsDeLaLigne(table, ligne, liste, indicateurs);
}

// Softer than the comparison of teachers: each row is compared with the union so far, and being
// part of it is enough. Subjects {1} then {1, 2} agree, {1} then {2} differ.
bool MatieresDesRemplacants(TLigneAbsence* table, uint32_t ligne, std::vector<uint32_t>& liste, bool& different)
{
    liste.clear();
    different = false;
    const auto l = LireLigne(table, ligne);
    if (!l)
        return false;
    bool premiere = true;
    for (uint32_t n : LignesDuCours(table, ligne, *l)) {
        const auto c = LireLigne(table, n);
        if (!c)
            continue;
        const std::vector<uint32_t> autre = MatieresDUneLigneCours(*c);
        // A row without subject, or with part of the others', does not make them differ.
        if (!premiere && !Inclus(autre, liste) && !Inclus(liste, autre))
            different = true;
        liste = Union(liste, autre);
        premiere = false;
    }
    return !liste.empty();
}

std::string TexteRemplacants(TLigneAbsence* table, uint32_t ligne)
{
    std::vector<uint32_t> liste;
    uint8_t indicateurs = 0;
    // The result is ignored on purpose of the flags: a row without a teacher can still have a
    // study hall or a kept course to show.
    RemplacantsDeLaLigne(table, ligne, liste, indicateurs);
    if (indicateurs & IndicateursRemplacants::Differents)
        return "+++";
    std::string texte = TOutilSubstitut::NomsDesRemplacants(liste);
    // Each call puts its label in front, so the study hall, added last, comes first in the text,
    // then the kept course, then the names.
    auto devant = [&texte](const char* cle) { texte = TraduireCle(cle) + (texte.empty() ? "" : ", ") + texte; };
    if (indicateurs & IndicateursRemplacants::Maintenu)
        devant("WinOutilSubstitutMaintenu");
    if (indicateurs & IndicateursRemplacants::Permanence)
        devant("WinOutilSubstitutPermanence");
    return texte;
}

std::string TexteMatieres(TLigneAbsence* table, uint32_t ligne)
{
    std::vector<uint32_t> liste;
    bool different = false;
    // Without subjects the text is empty, which differs from the "+++" given when the rows
    // disagree.
    if (!MatieresDesRemplacants(table, ligne, liste, different))
        return "";
    if (different)
        return "+++";
    std::string texte;
    for (uint32_t m : liste)
        texte += (texte.empty() ? "" : ", ") + LibelleMatiere(m);
    return texte;
}

// True when each substitute passes the comparison with the course and no two of them share a
// place. A course without substitutes is coherent, as there is nothing to contradict it.
bool RemplacementCoherent(uint32_t cours, const S& semaines)
{
    const std::vector<uint32_t> substituts =
        TOutilSubstitut::SubstitutsDuCours(cours, semaines, TOutilSubstitut::SansReduits);
    std::vector<Etendue> etendues;
    for (uint32_t s : substituts) {
        const uint16_t d = EmploiDuTempsParSemaine().ComparerSubstitutAuCours(s, semaines);
        const auto e = EtendueCours(s);
        // All three bits of the mask must be set together; a single one missing, or a substitute
        // whose course cannot be read, makes the whole replacement incoherent.
        if ((d & 0x2A) != 0x2A || !e)
            return false;
        etendues.push_back(*e);
    }
    for (size_t i = 0; i < etendues.size(); ++i)
        for (size_t j = i + 1; j < etendues.size(); ++j)
            if (etendues[i].Debut <= etendues[j].Fin && etendues[j].Debut <= etendues[i].Fin)
                return false;
    return true;
}

bool LigneRemplaceeCoherente(TLigneAbsence* table, uint32_t ligne)
{
    const auto l = LireLigne(table, ligne);
    if (!l)
        return false;
    if (!EstLigneDAbsence(*l, ligne))
        return RemplacementCoherent(l->Cours, l->Semaine);
    // An absence row without courses is not coherent, whereas one with courses but no substitute
    // among them is, since the loop below then has nothing to test.
    if (!l->AvecDetail)
        return false;
    for (uint32_t n : LignesRemplacees(table, ligne, *l))
        if (!LigneRemplaceeCoherente(table, n))
            return false;
    return true;
}

// On an absence row the change reaches the substitutes of its substituted courses; on a course
// row, its own.
void ChangerMatiereRemplacants(TLigneAbsence* table, uint32_t ligne, uint32_t matiere)
{
    const auto l = LireLigne(table, ligne);
    if (!l)
        return;
    for (uint32_t n : LignesRemplacees(table, ligne, *l)) {
        const auto c = LireLigne(table, n);
        if (!c)
            continue;
        for (const auto& r : SubstitutsDeLaLigne(table, n)) {
            // The weeks are those of the substitute's own course, not just the week of the row, so
            // a substitute standing over several weeks changes subject in all of them. One that
            // cannot be read is left alone.
            const auto semaines = [&]() -> std::optional<S> {
                TCours t{};
                if (!LireCours(r.Substitut, t))
                    return std::nullopt;
                return t.DomaineCours;
            }();
            if (semaines)
                ChangerMatiereSubstitut(r.Substitut, matiere, *semaines, r.Professeur);
        }
    }
}

// Adds to what the caller passes in, without clearing it. The list must arrive sorted, because the
// binary search below relies on it and keeps it sorted and without duplicates.
void SemainesDesRemplacements(TLigneAbsence* table, uint32_t ligne, bool toutesLesLignes, std::vector<uint32_t>& liste,
                              TAssociationCardinalDomaine& semainesParCours)
{
    const auto l = LireLigne(table, ligne);
    if (!l)
        return;
    std::vector<uint32_t> lignes{ligne};
    if (toutesLesLignes) {
        // LigneAbsence leads to the absence row from either kind of row, so starting from a course
        // also covers its sister courses. Without toutesLesLignes, an absence row contributes
        // nothing, SubstitutsDeLaLigne being empty for it.
        const auto a = LireLigne(table, l->LigneAbsence);
        lignes = a ? LignesRemplacees(table, l->LigneAbsence, *a) : std::vector<uint32_t>{};
    }
    for (uint32_t n : lignes) {
        const auto c = LireLigne(table, n);
        if (!c)
            continue;
        for (const auto& r : SubstitutsDeLaLigne(table, n)) {
            if (r.Substitut == 0)
                continue;
            const auto place = std::lower_bound(liste.begin(), liste.end(), r.Substitut);
            if (place == liste.end() || *place != r.Substitut)
                liste.insert(place, r.Substitut);
            // Done for a substitute already in the list as well: one that covers rows in weeks 5
            // and 6 appears once in the list, with both weeks.
            semainesParCours.AjouterDomaine(r.Substitut, c->Semaine);
        }
    }
}

// Empty for an absence row, so callers that want its substitutes must go through its course rows.
std::vector<TEmploiDuTempsParSemaine::TRemplacant> SubstitutsDeLaLigne(TLigneAbsence* table, uint32_t ligne)
{
    const auto l = LireLigne(table, ligne);
    if (!l || EstLigneDAbsence(*l, ligne) || l->Cours == 0)
        return {};
    return EmploiDuTempsParSemaine().RemplacantsDuCoursSurSemaines(l->Cours, l->Semaine, 1);
}

// AjouterLignesAbsence takes no absence number and uses the current one, so it depends on the walk
// making each absence current before the call.
void AjouterLignesAbsencesDuProfesseur(TLigneAbsence* table, uint32_t professeur)
{
    ParcourirAbsencesDeRessource(
        GenreRessource::Professeur, professeur,
        [table] {
            AjouterLignesAbsence(table);
            return uint8_t(0);
        },
        true);
}

std::string TexteDureeLigneAbsence(uint32_t places)
{
    // At least 1, so a setting of 0 does not divide by zero. With 2 places per hour, 5 places give
    // 150 minutes, written 2h30; a fraction of a minute is dropped.
    const uint32_t parHeure = uint32_t(std::max(InfosBase().NombrePlacesParHeure, 1));
    const uint32_t minutes = places * 60 / parHeure;
    char texte[16];
    std::snprintf(texte, sizeof texte, "%uh%02u", minutes / 60, minutes % 60);
    return texte;
}
