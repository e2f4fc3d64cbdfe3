/*
 * Builds and serves a temporary Xi table of the replacements given by a list of teachers.
 * ConstruireRecapitulatif recreates the table, adds one detail row per substitute course and week,
 * then sums each teacher's rows into a total row; the grand totals grow as detail rows are
 * accepted. Index 1 gives the display order with visible rows first, and expanding or collapsing a
 * teacher only rewrites the Visible byte of his detail rows. Index 2 serves the walks by teacher.
 * The table pointer is also the current row's buffer, so routines that move in it put the position
 * back, and each row's resource lists must be freed before the table is destroyed.
 */
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "model/courses/LectureCours.h"

#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Traces.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "framework/time/ComparaisonCles.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using namespace cadre;

namespace recapitulatif_remplacement {
namespace {

// Null until CreerTableRecapitulatif runs and again after LibererTableRecapitulatif. Reading a row
// fills the pointed record, and XiAjouter or XiModifier stores what that record holds, so a move
// in the table overwrites unsaved fields.
TLigneRecapitulatif* Table = nullptr;
// Reset by ConstruireRecapitulatif only: freeing the table leaves the last sums in place.
TTotauxRecapitulatif Totaux;
// Kept for callers through NiveauRecapitulatif. ConstruireRecapitulatif and AppliquerNiveau work
// from their own level parameter and neither read nor write this one.
int32_t Niveau = 0;

using S = TypeDomaineHebdomadaire;

S UneSemaine(int32_t w)
{
    S s;
    s.Inclure(w);
    return s;
}

// The pointer is cleared in the current record only and not written back, so the table has to be
// destroyed straight after this walk. Total rows hold a null pointer and are passed over.
void LibererRessourcesDesLignes()
{
    if (!Table)
        return;
    for (bool ok = XiPremier(Table, IndexRecapitulatifParProfesseur); ok; ok = XiSuivant(Table, IndexRecapitulatifParProfesseur))
        if (RessourcesParGenre* r = Table->RessourcesCoursRemplace) {
            LibererRessourcesParGenre(*r);
            delete r;
            Table->RessourcesCoursRemplace = nullptr;
        }
}

// The subject under which the resource gives the course over the weeks: its relation's, else the course's.
uint32_t MatiereDuProfesseurDansCours(uint32_t cours, uint32_t professeur, const S& semaines)
{
    // The visit stops at the first match on the teacher. A relation with no subject, or with the
    // unnamed one, falls back on the course's own subject, and the answer is 0 when the course
    // cannot be read either.
    uint32_t matiere = 0;
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreRessource::Professeur,
        [&](const TVisiteRessource& v) -> int32_t {
            if (v.Ressource != professeur)
                return 0;
            if (const TRelationCoursRessource* r = RelationCoursRessourceCourante())
                matiere = r->Matiere;
            return 1;
        },
        semaines, true, true, nullptr);
    if (matiere == 0 || matiere == MatiereSansNom()) {
        TCours c{};
        matiere = LireCours(cours, c) ? c.Matiere : 0;
    }
    return matiere;
}

// The ranges of the teacher's slots of one priority that meet the week.
std::vector<std::pair<uint32_t, uint32_t>> PlagesPriorite(uint32_t professeur, uint8_t genre, int32_t w)
{
    // The callback captures nothing and receives the vector through its untyped data pointer;
    // answering 0 lets the walk go on to the next slot. The bounds are places of the week,
    // comparable with a course's Place.
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    ParcourirDisponibilitesArticle(GA_Professeur, professeur, genre, UneSemaine(w), false, &plages,
                                   [](void* donnees) -> int32_t {
                                       if (const TDisponibilite* d = DisponibiliteCourante())
                                           static_cast<std::vector<std::pair<uint32_t, uint32_t>>*>(donnees)
                                               ->emplace_back(uint32_t(d->PlaceDebut), uint32_t(d->PlaceFin));
                                       return 0;
                                   });
    return plages;
}

// Both bounds belong to the range: 40..43 holds 40 and 43 but not 44. An empty list answers false.
bool DansPlages(const std::vector<std::pair<uint32_t, uint32_t>>& plages, uint32_t x)
{
    for (const auto& [debut, fin] : plages)
        if (x >= debut && x <= fin)
            return true;
    return false;
}

// The teacher has a normal course (no father) on the day in the week.
bool CoursNormalLeJour(uint32_t professeur, uint32_t jour, int32_t w)
{
    // A negative setting counts as 0, and without places per day no day can be delimited, hence
    // the early false.
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    if (parJour == 0)
        return false;
    // With 20 places per day, day 2 runs from place 40 to place 59, both included.
    const uint32_t debutJour = jour * parJour, finJour = debutJour + parJour - 1;
    return ParcourirCoursDeRessourceEnPlace(
               GenreRessource::Professeur, professeur, uint8_t(1u << StatutCours::Enseignement), UneSemaine(w), {},
               [&](const TCoursEnPlace& v) -> int32_t {
                   // Father courses, unplaced courses and courses absent from the week are passed
                   // over; answering 0 continues the walk.
                   if (v.C->Parente == ParenteCours::Pere || !CoursEstPlace(*v.C) || !v.C->DomaineCours.Contient(w))
                       return 0;
                   const uint32_t p = PlaceDeCoursEnPlace(*v.C);
                   // A zero duration is counted as one place, which also keeps the unsigned
                   // subtraction from going below the start.
                   const uint32_t q = p + std::max(uint32_t(v.C->Duree), 1u) - 1;
                   // Overlap test, so a course that only partly falls on the day counts too. The 1
                   // stops the walk and makes the function answer true.
                   return p <= finJour && q >= debutJour ? 1 : 0;
               }) != 0;
}

void AjouterAuxTotaux(TTotauxRecapitulatif& t, const TLigneRecapitulatif& l)
{
    t.P1 += l.DureeP1;
    t.P2 += l.DureeP2;
    t.Etab += l.DureeEtab;
    t.Autre += l.DureeAutre;
    t.Totale += l.DureeTotale;
    t.Ponderee += l.DureePonderee;
}

// Adds the row of one substitute in one week. It moves the current record of the course table,
// which the caller has to guard, and adds nothing when the substitute cannot be read.
void AjouterLigneDetail(uint32_t professeur, uint32_t rang, uint32_t substitut, int32_t w, const S& semainesCouple)
{
    TCours* c = TableCoursCourante();
    if (!XiLireArticle(c, substitut))
        return;
    // Copied because the same buffer is loaded with the normal course further down.
    const TCours cours = *c;
    const uint32_t p = cours.Place, q = p + std::max(uint32_t(cours.Duree), 1u) - 1;
    TLigneRecapitulatif l{};
    // Detail rows start visible; they are hidden only if a level or DefinirDeploiement asks for it
    // afterwards.
    l.Visible = 1;
    l.ProfesseurRemplacant = professeur;
    l.RangProfesseur = rang;
    l.PlaceDebut = PlaceCalendaire(p, w);
    l.PlaceFin = PlaceCalendaire(q, w);
    l.CoursSubstitut = substitut;
    l.Semaine = UneSemaine(w);
    // Both places are included, hence the + 1: calendar places 40 to 43 give 4 steps.
    l.DureeTotale = TOutilDuree::DureeDeNombreDePas(double(l.PlaceFin) - double(l.PlaceDebut) + 1);
    l.DureePonderee = AppliquerPonderation(l.DureeTotale, CoefficientPonderation(cours.Ponderation));
    l.MatiereRemplacement = MatiereDuProfesseurDansCours(substitut, professeur, semainesCouple);

    const TypeDuree pas = TOutilDuree::DureeDeNombreDePas(1);
    const auto p1 = PlagesPriorite(professeur, GD_RemplacementPriorite1, w);
    const auto p2 = PlagesPriorite(professeur, GD_RemplacementPriorite2, w);
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    int8_t etab = -1; // asked once, when a place needs it
    // Each place goes to exactly one kind, priority 1 winning over priority 2 where slots overlap.
    // For a course on 42..45 with a priority 1 slot 40..43 and no priority 2, places 42 and 43 go
    // to P1, and 44 and 45 to Etab or Autre.
    for (uint32_t x = p; x <= q; ++x) {
        if (DansPlages(p1, x))
            l.DureeP1 = l.DureeP1 + pas;
        else if (DansPlages(p2, x))
            l.DureeP2 = l.DureeP2 + pas;
        else {
            // The answer holds for all the remaining places because it is asked for the day of the
            // course's first place. A course wholly inside priority slots never triggers this
            // walk.
            if (etab < 0)
                etab = CoursNormalLeJour(professeur, p / parJour, w) ? 1 : 0;
            if (etab)
                l.DureeEtab = l.DureeEtab + pas;
            else
                l.DureeAutre = l.DureeAutre + pas;
        }
    }

    l.CoursNormal = CoursNormalDuSubstitut(substitut);
    l.DomaineRelation = DomaineDuSubstitut(substitut);
    // Allocated even when there is no normal course, so a detail row always has lists to read,
    // though possibly empty ones.
    auto* ressources = new RessourcesParGenre;
    InitialiserRessourcesParGenre(*ressources);
    TListeCardinaux remplaces{};
    InitialiserListeCardinaux(remplaces);
    // The normal course must be made current first: AjouterRessourcesDuCours is given no course
    // number.
    if (l.CoursNormal != 0 && XiLireArticle(c, l.CoursNormal)) {
        l.MatiereCoursRemplace = c->Matiere;
        AjouterRessourcesDuCours(UneSemaine(w), *ressources);
        ProfesseursRemplaces(substitut, UneSemaine(w), remplaces);
        // The full teacher list of the normal course is narrowed to those replaced. When none is
        // found replaced, the full list stays.
        if (remplaces.Nombre > 0)
            CopierListeCardinaux(remplaces, ressources->Listes[GenreRessource::Professeur]);
        // One teacher replaced: the subject he teaches in the course (a father's through its sons).
        if (remplaces.Nombre == 1) {
            std::vector<uint32_t> matieres;
            MatieresDeRessourceDansCours(l.CoursNormal, GenreRessource::Professeur, remplaces.Elements[0], false,
                                         matieres);
            // Takes the first subject that is set and named; if there is none, the course's own
            // subject read above is kept.
            const auto m = std::find_if(matieres.begin(), matieres.end(),
                                        [](uint32_t x) { return x != 0 && x != MatiereSansNom(); });
            if (m != matieres.end())
                l.MatiereCoursRemplace = *m;
        }
    }
    LibererListeCardinaux(remplaces);
    // From here the stored row owns the lists, and LibererRessourcesDesLignes frees them. If the
    // insertion fails no row refers to them, so they are freed on the spot.
    l.RessourcesCoursRemplace = ressources;
    *Table = l;
    if (!XiAjouter(Table)) {
        LibererRessourcesParGenre(*ressources);
        delete ressources;
        return;
    }
    // Reached only after the insertion succeeded, so the grand totals match the rows in the table.
    AjouterAuxTotaux(Totaux, l);
}

// The teacher's detail rows summed into his total row.
void AjouterLigneTotal(uint32_t professeur)
{
    // Zeroed, so the total row has a null resource pointer and a PlaceDebut of 0.
    TLigneRecapitulatif total{};
    bool trouve = false;
    ParcourirLignesDuProfesseur(professeur, false, [&] {
        if (!trouve) {
            total.Visible = 1;
            total.Total = 1;
            total.ProfesseurRemplacant = professeur;
            total.RangProfesseur = Table->RangProfesseur;
            trouve = true;
        }
        total.DureeP1 = total.DureeP1 + Table->DureeP1;
        total.DureeP2 = total.DureeP2 + Table->DureeP2;
        total.DureeEtab = total.DureeEtab + Table->DureeEtab;
        total.DureeAutre = total.DureeAutre + Table->DureeAutre;
        total.DureeTotale = total.DureeTotale + Table->DureeTotale;
        total.DureePonderee = total.DureePonderee + Table->DureePonderee;
        return 0;
    });
    // A teacher without any detail row gets no total row. The record is filled only after the
    // walk, which uses the same buffer.
    if (!trouve)
        return;
    *Table = total;
    XiAjouter(Table);
}

} // namespace
} // namespace recapitulatif_remplacement

namespace rr = recapitulatif_remplacement;

TLigneRecapitulatif* TableRecapitulatif() { return rr::Table; }
const TTotauxRecapitulatif& TotauxRecapitulatif() { return rr::Totaux; }
int32_t& NiveauRecapitulatif() { return rr::Niveau; }

void LibererTableRecapitulatif()
{
    if (!rr::Table)
        return;
    // Must come before the destruction, since the rows are the only holders of the pointers to
    // their lists.
    rr::LibererRessourcesDesLignes();
    XiDetruireTable(rr::Table);
    rr::Table = nullptr;
}

void FinaliserRecapitulatifRemplacement()
{
    TTraceurParDefaut::Traceur().EcrireLigne("Finalisation du module WinAffRecapitulatifRemplacement.");
    LibererTableRecapitulatif();
}

// Starts from an empty table whatever was there before, and registers the shutdown routine that
// frees it.
void CreerTableRecapitulatif()
{
    LibererTableRecapitulatif();
    InscrireClasseFinalisable(&FinaliserRecapitulatifRemplacement);
    XiCreerTable(rr::Table, -1, sizeof(TLigneRecapitulatif), 2);
    TLigneRecapitulatif* t = rr::Table;
    XiDefinirIndex(t, IndexRecapitulatifAffiche, 4, false);
    // The inverted comparison puts visible rows before hidden ones, which
    // NombreLignesVisiblesRecapitulatif relies on to stop at the first hidden row.
    XiDefinirCle(t, IndexRecapitulatifAffiche, 1, &t->Visible, 1, ComparerOctetInverse);
    XiDefinirCle(t, IndexRecapitulatifAffiche, 2, &t->RangProfesseur, 4, ComparerCardinaux);
    // Inverted as well, so a teacher's total row comes ahead of his visible detail rows,
    // themselves ordered by first place.
    XiDefinirCle(t, IndexRecapitulatifAffiche, 3, &t->Total, 1, ComparerOctetInverse);
    XiDefinirCle(t, IndexRecapitulatifAffiche, 4, &t->PlaceDebut, 4, ComparerCardinaux);
    XiDefinirIndex(t, IndexRecapitulatifParProfesseur, 2, false);
    XiDefinirCle(t, IndexRecapitulatifParProfesseur, 1, &t->ProfesseurRemplacant, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexRecapitulatifParProfesseur, 2, &t->PlaceDebut, 4, ComparerCardinaux);
}

// Each teacher should appear once in the list: a second pass would add his detail rows again and a
// further total row summing both sets. Without `appliquer`, every row stays visible.
void ConstruireRecapitulatif(const TListeCardinaux& professeurs, int32_t niveau, bool appliquer)
{
    CreerTableRecapitulatif();
    rr::Totaux = {};
    void* hp = Handle(TableProfesseur);
    TCours* c = TableCoursCourante();
    // Leaves an empty table and zero totals when the teacher or course table is not available.
    if (!hp || !c)
        return;
    // AjouterLigneDetail reads substitutes and normal courses through this table; the guard gives
    // the caller back his current course.
    XiPositionGuard gardeCours(c);
    for (uint32_t i = 0; i < professeurs.Nombre; ++i) {
        const uint32_t p = professeurs.Elements[i];
        const uint32_t rang = XiPositionDeArticle(hp, p, 3);
        TAssociationCardinalDomaine substituts;
        TOutilSubstitut::RemplacementsDuProfesseur(p, 1, DateDebutPeriode(), DateFinPeriode(), true, substituts);
        uint32_t s = 0;
        for (bool ok = substituts.PremiereCle(s); ok; ok = substituts.CleSuivante(s)) {
            const TypeDomaineHebdomadaire semaines = substituts.Valeur(s);
            // One row per week: a substitute given in weeks 3 and 5 makes two rows, each with its
            // own calendar places and split of time.
            for (int32_t w = 1; w <= 55; ++w)
                if (semaines.Contient(w))
                    rr::AjouterLigneDetail(p, rang, s, w, semaines);
        }
        rr::AjouterLigneTotal(p);
    }
    if (appliquer)
        AppliquerNiveau(professeurs, niveau);
}

// Touches the detail rows only, so the teacher's total row stays visible.
void DefinirDeploiement(uint32_t professeur, bool deploye)
{
    if (!rr::Table)
        return;
    // Visible is part of index 1, so writing it moves the row there. The numbers are gathered
    // first, then each row is read again and rewritten only if its state differs.
    std::vector<uint32_t> lignes;
    ParcourirLignesDuProfesseur(professeur, false, [&] {
        lignes.push_back(XiNumeroCourant(rr::Table));
        return 0;
    });
    XiPositionGuard garde(rr::Table);
    for (uint32_t n : lignes)
        if (XiLireArticle(rr::Table, n) && rr::Table->Visible != uint8_t(deploye)) {
            rr::Table->Visible = uint8_t(deploye);
            XiModifier(rr::Table);
        }
}

// Teachers outside the list keep their present state.
void AppliquerNiveau(const TListeCardinaux& professeurs, int32_t niveau)
{
    for (uint32_t i = 0; i < professeurs.Nombre; ++i)
        DefinirDeploiement(professeurs.Elements[i], niveau == 2);
}

uint8_t EstDeploye()
{
    if (!rr::Table || XiNumeroCourant(rr::Table) == 0 || !rr::Table->Total)
        return 0;
    uint8_t deploye = 0;
    // The answer is the row's own Visible, so the walk stops at the first visible detail row. A
    // total row whose details are all hidden gives 0.
    ParcourirLignesDuProfesseur(rr::Table->ProfesseurRemplacant, false, [&] {
        deploye = rr::Table->Visible;
        return int32_t(deploye);
    });
    return deploye;
}

// Two teachers with three detail rows each, one expanded and one collapsed, count 1 + 3 + 1 = 5.
uint32_t NombreLignesVisiblesRecapitulatif()
{
    if (!rr::Table)
        return 0;
    XiPositionGuard garde(rr::Table);
    uint32_t n = 0;
    for (bool ok = XiPremier(rr::Table, IndexRecapitulatifAffiche); ok && rr::Table->Visible;
         ok = XiSuivant(rr::Table, IndexRecapitulatifAffiche))
        ++n;
    return n;
}

// Hidden rows remain in index 1 after the visible ones, so a position beyond
// NombreLignesVisiblesRecapitulatif can land on one of them.
bool AllerALigneRecapitulatif(uint32_t position)
{
    return rr::Table && position > 0 && XiAllerALaPosition(rr::Table, IndexRecapitulatifAffiche, position);
}

int32_t ParcourirLignesDuProfesseur(uint32_t professeur, bool avecTotal, const std::function<int32_t()>& routine)
{
    if (!rr::Table)
        return 0;
    XiPositionGuard garde(rr::Table);
    // The search key is the teacher with place 0, which sorts no later than any of his rows, so
    // the walk begins at his first. Only the buffer is cleared, not a stored row.
    std::memset(static_cast<void*>(rr::Table), 0, sizeof(TLigneRecapitulatif));
    rr::Table->ProfesseurRemplacant = professeur;
    XiChercher(rr::Table, IndexRecapitulatifParProfesseur);
    if (XiResultat == 0)
        return 0;
    // Numbers are collected before any call, so the routine may rewrite rows or move in the table
    // without disturbing the walk.
    std::vector<uint32_t> lignes;
    for (bool ok = XiNumeroCourant(rr::Table) != 0; ok && rr::Table->ProfesseurRemplacant == professeur;
         ok = XiSuivant(rr::Table, IndexRecapitulatifParProfesseur))
        if (avecTotal || !rr::Table->Total)
            lignes.push_back(XiNumeroCourant(rr::Table));
    for (uint32_t n : lignes) {
        // A row that can no longer be read is skipped.
        if (!XiLireArticle(rr::Table, n))
            continue;
        if (const int32_t r = routine())
            return r;
    }
    return 0;
}

std::string TexteRessourcesCoursRemplace(const RessourcesParGenre& ressources, uint8_t masque)
{
    std::string texte;
    for (uint8_t genre = 0; genre < NombreGenresRessources; ++genre) {
        // Bit n selects genre n: a mask of 0b1110 keeps genres 1, 2 and 3 and leaves out teachers
        // (0) and rooms (4).
        if (!(masque & (1u << genre)))
            continue;
        const TListeCardinaux& l = ressources.Listes[genre];
        for (uint32_t i = 0; i < l.Nombre; ++i) {
            std::string nom;
            NomRessource(genre, l.Elements[i], 3, nom, 0);
            // Resources without a name are dropped before the separator is written, so no stray
            // comma appears.
            if (nom.empty())
                continue;
            if (!texte.empty())
                texte += ", ";
            texte += nom;
        }
    }
    return texte;
}

std::string TexteProfesseursCoursRemplace()
{
    const TLigneRecapitulatif* t = rr::Table;
    // Empty when no row is current, and on a total row, which has no resource lists.
    if (!t || XiNumeroCourant(rr::Table) == 0 || !t->RessourcesCoursRemplace)
        return {};
    return TexteRessourcesCoursRemplace(*t->RessourcesCoursRemplace, 1u << GenreRessource::Professeur);
}

std::string TexteClassesCoursRemplace()
{
    const TLigneRecapitulatif* t = rr::Table;
    if (!t || XiNumeroCourant(rr::Table) == 0 || !t->RessourcesCoursRemplace)
        return {};
    return TexteRessourcesCoursRemplace(*t->RessourcesCoursRemplace, uint8_t(0b1110));
}

void ProfesseursRemplaces(uint32_t substitut, const TypeDomaineHebdomadaire& semaines, TListeCardinaux& professeurs)
{
    // Emptied before anything else, so a substitute without a normal course gives an empty list
    // rather than the previous content. The caller initialises the list and frees it.
    ReinitialiserListeCardinaux(professeurs);
    const uint32_t normal = CoursNormalDuSubstitut(substitut);
    if (normal == 0)
        return;
    TListeCardinaux presents{};
    InitialiserListeCardinaux(presents);
    auto lister = [](uint32_t cours, const S& w, TListeCardinaux& liste) {
        ParcourirRessourcesDeGenreDuCours(
            cours, GenreRessource::Professeur,
            [&liste](const TVisiteRessource& v) -> int32_t {
                AjouterDansListeTrieeSansDoublon(v.Ressource, liste);
                return 0;
            },
            w, false, false, nullptr);
    };
    lister(substitut, semaines, presents);
    TListeCardinaux normaux{};
    InitialiserListeCardinaux(normaux);
    // The two courses are listed over different weeks: the substitute over those asked for, the
    // normal course over the weeks of its relation to the substitute.
    lister(normal, DomaineDuSubstitut(substitut), normaux);
    uint32_t position = 0;
    // Normal teachers 4, 9 and 12 against substitute teachers 9 and 15 give 4 and 12. The presence
    // list must be sorted for the search, and the result comes out in the order of the normal
    // list.
    for (uint32_t i = 0; i < normaux.Nombre; ++i)
        if (!ChercherDansListeTriee(normaux.Elements[i], presents, position))
            AjouterEnFinDeListe(normaux.Elements[i], professeurs);
    LibererListeCardinaux(normaux);
    LibererListeCardinaux(presents);
}

std::string TexteDureeRecapitulatif(TypeDuree duree, bool total)
{
    // The condition of the choice is the whole `total || ...`, so a total row writes its duration
    // even when it is zero.
    return total || DureeSuperieureAReel(duree, 0) ? TOutilDuree::DureeEnChaine(duree) : std::string();
}

std::string TexteCelluleRecapitulatif(const TLigneRecapitulatif& l, uint8_t colonne)
{
    namespace C = ColonneRecapitulatif;
    // These columns are filled on both kinds of row and are answered before the total row is
    // turned away below.
    switch (colonne) {
    case C::Professeur:
        return NomCompletProfesseur(l.ProfesseurRemplacant, 3);
    case C::P1:
        return TexteDureeRecapitulatif(l.DureeP1, l.Total != 0);
    case C::P2:
        return TexteDureeRecapitulatif(l.DureeP2, l.Total != 0);
    case C::Etab:
        return TexteDureeRecapitulatif(l.DureeEtab, l.Total != 0);
    case C::Autre:
        return TexteDureeRecapitulatif(l.DureeAutre, l.Total != 0);
    case C::Total:
        return TexteDureeRecapitulatif(l.DureeTotale, l.Total != 0);
    case C::TotalPondere:
        return TexteDureeRecapitulatif(l.DureePonderee, l.Total != 0);
    default:
        break;
    }
    // The remaining columns describe a single replacement, so they are empty on a total row.
    if (l.Total)
        return {};
    const auto ressources = [&l](uint8_t masque) {
        return l.RessourcesCoursRemplace != nullptr ? TexteRessourcesCoursRemplace(*l.RessourcesCoursRemplace, masque)
                                                    : std::string();
    };
    switch (colonne) {
    case C::Date:
        return TexteDatesAbsence(l.PlaceDebut, l.PlaceFin);
    case C::Matiere:
        return LibelleMatiere(l.MatiereRemplacement);
    case C::Ponderation: {
        // Read from the course when the cell is written, whereas DureePonderee was computed at the
        // build: a weighting changed since then shows here but not in the duration until the next
        // build.
        TCours c{};
        return LireCours(l.CoursSubstitut, c) ? LibellePonderation(c.Ponderation) : std::string();
    }
    case C::MatiereRemplacee:
        return LibelleMatiere(l.MatiereCoursRemplace);
    case C::ProfesseursRemplaces:
        return ressources(uint8_t(1u << GenreRessource::Professeur));
    case C::Classes:
        return ressources(uint8_t(0b1110));
    case C::Salles:
        return ressources(uint8_t(1u << GenreRessource::Salle));
    default:
        return {};
    }
}
