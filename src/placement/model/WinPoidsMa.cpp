/*
 * Computes the weekly weight limit, the load of each class and a per-subject summary of the
 * selected classes, kept in three working tables. A null global pointer means that table is
 * absent, and the refreshes and lookups test for it. A refresh runs from the class rows to the
 * display hook, then to the subject rows, their sort keys and the hook again. Hours reach the
 * summary through CumulerDureeClasseMatiere, so they must be in the hours table before subjects
 * are summed. Changes to the records arrive through the hooks installed by
 * InscrirePoidsPedagogiques.
 */
#include "placement/model/WinPoidsMa.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Patience.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "placement/model/ContextePlacementModele.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Above this many courses the class refresh runs under the wait window (as the relations' rebuild).
constexpr uint32_t CoursAvecPatience = 700;
// The relations of classes and subjects in (class, subject) order.
constexpr int32_t IndexRelationClasseMatiere = 3;
// The subject table's indexes (those of the base's tables start at 3): (label, code) and code.
constexpr int32_t IndexMatiereLibelleCode = 3, IndexMatiereCode = 4;

// Each pointer is both the table's handle and its current record: fields are set through it, and
// XiChercher, XiAjouter or XiModifier then works on what they hold.
TClassePoids* GClasses = nullptr;
TMatierePoids* GMatieres = nullptr;
TDureeClasseMatiere* GDurees = nullptr;
// Holds the last result of CalculerLimiteSemaine. LimiteSemaine returns it as it is, so changed
// limits or closed half-days show only after a new computation.
uint32_t GLimiteSemaine = 0;

// Puts the pointer back to null, since that is how the rest of the code knows the table is gone. A
// second call does nothing, which lets the Creer functions call it first to replace a table.
template <class T>
void Liberer(T*& table)
{
    if (table != nullptr)
        XiDetruireTable(table);
    table = nullptr;
}

void Afficher(int32_t quoi)
{
    // With no hook installed the model is still updated and just the redisplay is skipped.
    if (const auto& afficher = CrochetsDeLaFenetrePoids().Afficher)
        afficher(quoi);
}

bool ContientPoidsMa(const std::vector<uint32_t>& liste, uint32_t n) { return std::find(liste.begin(), liste.end(), n) != liste.end(); }

// Positions the class table on the class's row; false when it has none.
bool ChercherClasse(uint32_t classe)
{
    // The key goes into the current record itself, so a search overwrites what the buffer held.
    // Callers that must keep the current row put an XiPositionGuard around it.
    GClasses->Classe = classe;
    XiChercher(GClasses, 1);
    return XiResultat == 1 && GClasses->Classe == classe;
}
bool ChercherMatiere(uint32_t matiere)
{
    GMatieres->Matiere = matiere;
    XiChercher(GMatieres, 1);
    return XiResultat == 1 && GMatieres->Matiere == matiere;
}
// Leaves its outcome in XiResultat too: OublierDureesDeLaClasse ignores the returned bool and
// reads that variable to start a walk from a key that need not exist.
bool ChercherDuree(uint32_t classe, uint32_t matiere)
{
    GDurees->Classe = classe;
    GDurees->Matiere = matiere;
    XiChercher(GDurees, 1);
    return XiResultat == 1;
}

// Turns hours into a key that falls as the hours grow, so an ascending index lists the largest
// first. 2.5 hours give 9000 seconds and the key -9001, which sorts before the -3601 of 1 hour.
// Rounding to whole seconds makes durations that differ by tiny floating-point errors equal in
// most cases.
int32_t Inverse(double heures)
{
    const double secondes = std::floor(heures * 3600.0 + 0.5);
    // Clamped before the cast, because converting a double beyond the int32_t range is undefined.
    const int32_t s = int32_t(std::clamp(secondes, 0.0, double(std::numeric_limits<int32_t>::max())));
    return ~s;
}

} // namespace

// ---- Working tables ----

TClassePoids* TableClassesPoids() { return GClasses; }
TMatierePoids* TableMatieresPoids() { return GMatieres; }
TDureeClasseMatiere* TableDureesClasseMatiere() { return GDurees; }

void CreerTableClassesPoids()
{
    Liberer(GClasses);
    XiCreerTable(GClasses, -1, sizeof(TClassePoids), 2);
    XiDefinirIndex(GClasses, 1, 1, true);
    XiDefinirCle(GClasses, 1, 1, &GClasses->Classe, 4, ComparerCardinaux);
    XiDefinirIndex(GClasses, 2, 1, true);
    XiDefinirCle(GClasses, 2, 1, GClasses->Nom, sizeof GClasses->Nom, ComparerChainesCourtes);
}
void LibererTableClassesPoids() { Liberer(GClasses); }

void CreerTableMatieresPoids()
{
    Liberer(GMatieres);
    XiCreerTable(GMatieres, -1, sizeof(TMatierePoids), 2);
    XiDefinirIndex(GMatieres, 1, 1, true);
    XiDefinirCle(GMatieres, 1, 1, &GMatieres->Matiere, 4, ComparerCardinaux);
    // Not unique, since several subjects may share key, label and code. CleTri leads the index, so
    // the list changes order once CalculerClesDeTriMatieres has rewritten that one field.
    XiDefinirIndex(GMatieres, 2, 3, false);
    XiDefinirCle(GMatieres, 2, 1, &GMatieres->CleTri, 4, ComparerEntiers);
    XiDefinirCle(GMatieres, 2, 2, GMatieres->Libelle, sizeof GMatieres->Libelle, ComparerChainesCourtes);
    XiDefinirCle(GMatieres, 2, 3, GMatieres->Code, sizeof GMatieres->Code, ComparerChainesCourtes);
}
void LibererTableMatieresPoids() { Liberer(GMatieres); }

void CreerTableDureesClasseMatiere()
{
    Liberer(GDurees);
    XiCreerTable(GDurees, -1, sizeof(TDureeClasseMatiere), 1);
    // The class leads the key so that its rows lie side by side; OublierDureesDeLaClasse stops at
    // the first row of another class.
    XiDefinirIndex(GDurees, 1, 2, true);
    XiDefinirCle(GDurees, 1, 1, &GDurees->Classe, 4, ComparerCardinaux);
    XiDefinirCle(GDurees, 1, 2, &GDurees->Matiere, 4, ComparerCardinaux);
}
void LibererTableDureesClasseMatiere() { Liberer(GDurees); }

CrochetsFenetrePoids& CrochetsDeLaFenetrePoids()
{
    // Built at the first call, so hooks can be installed from any registration code whatever the
    // initialisation order of the program's globals.
    static CrochetsFenetrePoids crochets;
    return crochets;
}

// ---- Week limit ----

uint32_t LimiteSemaine() { return GLimiteSemaine; }

// Adds up the half-day limits over the open half-days, then caps the sum by what the day limit
// allows. With 5 open mornings, 4 open afternoons and limits of 10, 8 and 15 for morning,
// afternoon and day, the half-days give 5 x 10 + 4 x 8 = 82, the cap is 4 x 15 + 1 x 10 = 70, and
// the result is 70.
uint32_t CalculerLimiteSemaine()
{
    const TypeInfosBase& infos = InfosBase();
    const TLimitesPoids l = LimitesPoids();
    // Negative limits count as 0, that is, as not set. The 64-bit type keeps the products below
    // from overflowing before the final clamp.
    const int64_t m = std::max(l.Matin, 0), a = std::max(l.ApresMidi, 0), d = std::max(l.Journee, 0);
    const int64_t x = std::max(l.DemiJourneeParDefaut, 0);
    GLimiteSemaine = 0;
    // Without a day limit both half-day limits are needed; if one is missing, the week has no
    // limit and the stored value stays at the 0 just set.
    if (m * a == 0 && d == 0)
        return 0;
    int64_t matins = 0, apresMidis = 0, pleins = 0;
    for (int32_t j = 0; j < std::min(infos.NombreJours, 7); ++j) {
        const bool matin = !infos.MatinsFermes[size_t(j)], apresMidi = !infos.ApresMidisFermes[size_t(j)];
        matins += matin;
        apresMidis += apresMidi;
        pleins += matin && apresMidi;
    }
    // A day open morning and afternoon counts for the day limit. A day with one open half counts
    // for that half's own limit when it is set and not above the day limit, otherwise for the day
    // limit.
    int64_t plafond = pleins * d;
    if (pleins < matins)
        plafond += (matins - pleins) * (m > 0 && m <= d ? m : d);
    if (pleins < apresMidis)
        plafond += (apresMidis - pleins) * (a > 0 && a <= d ? a : d);
    // A half-day without its own limit takes the default one. This happens only when a day limit
    // exists, the case without one having returned above.
    int64_t limite = matins * (m > 0 ? m : x) + apresMidis * (a > 0 ? a : x);
    if (d > 0)
        limite = std::min(limite, plafond);
    GLimiteSemaine = uint32_t(std::clamp<int64_t>(limite, 0, std::numeric_limits<uint32_t>::max()));
    return GLimiteSemaine;
}

// ---- Class loads ----

void ActualiserPoidsPedagogiques(int32_t mode)
{
    // The records' hook: the display shown is the open base's.
    if (TContextePlacementModele* contexte = ContexteModeleOuvert(); contexte != nullptr)
        ActualiserPoidsPedagogiques(contexte->PoidsMatieres, mode);
}

void ActualiserPoidsPedagogiques(TEtatPoidsMatieres& etat, int32_t mode)
{
    if (GClasses == nullptr)
        return;
    // The state is captured by reference, so the task must finish before this function returns.
    if (NombreCours() > CoursAvecPatience)
        ExecuterSousPatience(TraduireCle("WinPoidsMaTraitementEnCours"),
                             [&etat, mode] { ActualiserClassesPoids(mode, etat.Classes); });
    else
        ActualiserClassesPoids(mode, etat.Classes);
    Afficher(AffichagePoids::Classes);
    // An absent subject table is not created here: after ConstruireListeMatieresPoids has freed it
    // for want of a selected class, a refresh leaves it absent until that function is called
    // directly.
    if (GMatieres != nullptr)
        ConstruireListeMatieresPoids(etat);
}

void ActualiserClassesPoids(int32_t mode, const std::vector<uint32_t>& selection)
{
    if (GClasses == nullptr)
        return;
    // Mode 0 computes the selected classes again; mode 2 names none, only the classes new to the table.
    std::vector<uint32_t> aActualiser;
    if (mode == 0)
        aActualiser = selection;
    // The classes of the relations, in their order, each once.
    std::vector<uint32_t> classes;
    // The class numbers are copied out first, so the computations below run after the walk has
    // ended. Comparing with the last number is enough to drop duplicates because the index puts a
    // class's relations side by side.
    if (auto* r = cadre::Article<TRelationClasseMatiere>(TableRelationClasseMatiere)) {
        XiPositionGuard garde(r);
        for (bool ok = XiPremier(r, IndexRelationClasseMatiere); ok; ok = XiSuivant(r, IndexRelationClasseMatiere))
            if (classes.empty() || classes.back() != r->Classe)
                classes.push_back(r->Classe);
    }
    auto* tableClasses = cadre::Article<TClasse>(TableClasse);
    for (uint32_t classe : classes) {
        if (!ChercherClasse(classe)) {
            // The row is built in a local, because the search and the load computation both come
            // before the moment the table's buffer may be filled.
            TClassePoids ligne{};
            ligne.Classe = classe;
            if (tableClasses != nullptr) {
                XiPositionGuard garde(tableClasses);
                if (!XiLireArticle(tableClasses, classe))
                    continue;
                std::memcpy(ligne.Nom, tableClasses->Nom, sizeof ligne.Nom);
                // The first byte is the length; capping it at 16 keeps it within the 17-byte
                // field.
                ligne.Nom[0] = std::min<uint8_t>(ligne.Nom[0], 16);
            }
            // A class new to the table has no load to keep: it is computed.
            const TCapacitePoids c = CapacitePoidsClasse(classe, mode == 1 ? 3 : mode);
            ligne.Charge = c.Demande;
            ligne.Surcharge = c.Depassement;
            std::memcpy(GClasses, &ligne, sizeof ligne);
            XiAjouter(GClasses);
            continue;
        }
        // In mode 2 the list is empty, so a class already in the table is left alone.
        if (mode == 1 || mode == 3 || ((mode == 0 || mode == 2) && ContientPoidsMa(aActualiser, classe))) {
            const TCapacitePoids c = CapacitePoidsClasse(classe, mode);
            // Searched again after the computation, so that the load is written to this class's
            // row even if the current record has moved meanwhile.
            if (!ChercherClasse(classe))
                continue;
            GClasses->Charge = c.Demande;
            GClasses->Surcharge = c.Depassement;
            XiModifier(GClasses);
        }
    }
}

// ---- Subject summary ----

namespace {

// What a subject of a class brings to its row: its weekly hours there, its weight and the weight's bit.
struct TApportMatiere {
    double Duree = 0;
    uint32_t Poids = 1;
    uint16_t Bit = 0;
};
TApportMatiere ApportMatierePoids(uint32_t classe, uint32_t matiere)
{
    TApportMatiere a;
    uint32_t inutilise = 0;
    // The duration stays at its initial 0 when the hours table has no row. The weight returned
    // here is dropped, because PoidsClasseMatiere supplies the default of 1 that the summary
    // needs.
    DureeEtPoidsClasseMatiere(classe, matiere, a.Duree, inutilise);
    a.Poids = PoidsClasseMatiere(classe, matiere);
    // A weight above 15 has no place in the 16-bit set and adds no bit, though it still counts in
    // the weighted hours.
    a.Bit = a.Poids <= 15 ? uint16_t(1u << a.Poids) : 0;
    return a;
}
// Adds one class's share to a row. A subject with 3 hours at weight 2 in one class and 2 hours at
// weight 4 in another ends with 5 hours, 3 x 2 + 2 x 4 = 14 weighted hours and bits 2 and 4 set.
void CumulerMatierePoids(TMatierePoids& ligne, const TApportMatiere& a)
{
    ligne.DureeTotale += a.Duree;
    ligne.DureePonderee += a.Duree * a.Poids;
    ligne.Poids |= a.Bit;
}
// A subject's first row: false without hours in the class or without its record.
bool NouvelleLigneMatierePoids(uint32_t matiere, const TApportMatiere& a, TMatiere* tableMatieres, TMatierePoids& ligne)
{
    if (a.Duree == 0 || tableMatieres == nullptr)
        return false;
    XiPositionGuard garde(tableMatieres);
    if (!XiLireArticle(tableMatieres, matiere))
        return false;
    std::memcpy(ligne.Code, tableMatieres->Code, sizeof ligne.Code);
    std::memcpy(ligne.Libelle, tableMatieres->Libelle, sizeof ligne.Libelle);
    ligne.Matiere = matiere;
    // The caller passes a zeroed row, so adding to it gives the first class's share.
    CumulerMatierePoids(ligne, a);
    return true;
}

} // namespace

void ConstruireListeMatieresPoids(TEtatPoidsMatieres& etat)
{
    const std::vector<uint32_t>& classes = etat.Classes;
    const int32_t tri = etat.Tri;
    if (classes.empty()) {
        // With no class selected the table is freed rather than emptied, and the selected subjects
        // stay as they were.
        LibererTableMatieresPoids();
        Afficher(AffichagePoids::AucuneClasse);
        return;
    }
    CreerTableMatieresPoids();
    auto* tableMatieres = cadre::Article<TMatiere>(TableMatiere);
    std::vector<uint32_t> matieres;
    for (uint32_t classe : classes) {
        MatieresDeLaClasse(classe, matieres);
        for (uint32_t matiere : matieres) {
            const TApportMatiere apport = ApportMatierePoids(classe, matiere);
            // The search leaves the table on the subject's row, so the share is added straight to
            // the current record and written back.
            if (ChercherMatiere(matiere)) {
                CumulerMatierePoids(*GMatieres, apport);
                XiModifier(GMatieres);
                continue;
            }
            TMatierePoids ligne{};
            if (!NouvelleLigneMatierePoids(matiere, apport, tableMatieres, ligne))
                continue;
            std::memcpy(GMatieres, &ligne, sizeof ligne);
            XiAjouter(GMatieres);
        }
    }
    // Done after the last class, as the keys for weight and hours depend on the finished totals.
    CalculerClesDeTriMatieres(tri);
    // Subjects no longer listed leave the selection.
    auto& selection = etat.Matieres;
    selection.erase(std::remove_if(selection.begin(), selection.end(),
                                   [](uint32_t matiere) { return !ChercherMatiere(matiere); }),
                    selection.end());
    Afficher(AffichagePoids::Matieres);
}

namespace {

// The subject list's sort key of a row: 1 colour, 2 code, 3 label, 4 heaviest, 5 most hours, 6 largest total.
int32_t CleTriMatierePoids(int32_t tri, const TMatierePoids& m, TMatiere* tableMatieres)
{
    // The index is ascending, so the orders that put the largest first need inverted keys.
    switch (tri) {
    case 1:
        if (tableMatieres != nullptr) {
            XiPositionGuard garde(tableMatieres);
            if (XiLireArticle(tableMatieres, m.Matiere))
                return int32_t(tableMatieres->CouleurMatiere);
        }
        return 0;
    case 2:
    case 3:
        // The subject's rank in the base's own index stands in for its code or label, which
        // reduces a text comparison to an integer one.
        return tableMatieres != nullptr
                   ? int32_t(XiPositionDeArticle(tableMatieres, m.Matiere,
                                                 tri == 2 ? IndexMatiereCode : IndexMatiereLibelleCode))
                   : 0;
    case 4:
        // Inverting puts weight 10 (-11) before weight 0 (-1), and an empty set, whose maximum is
        // -1, last with key 0.
        return ~PoidsMaximumDeLEnsemble(m.Poids);
    case 5:
        return Inverse(m.DureeTotale);
    case 6:
        return Inverse(m.DureePonderee);
    default:
        return 0;
    }
}

} // namespace

void CalculerClesDeTriMatieres(int32_t tri)
{
    if (GMatieres == nullptr)
        return;
    // Record numbers are gathered first so that no row is modified while the walk is under way.
    std::vector<uint32_t> lignes;
    for (bool ok = XiPremier(GMatieres, 0); ok; ok = XiSuivant(GMatieres, 0))
        lignes.push_back(XiNumeroCourant(GMatieres));
    auto* tableMatieres = cadre::Article<TMatiere>(TableMatiere);
    for (uint32_t ligne : lignes) {
        if (!XiLireArticle(GMatieres, ligne))
            continue;
        GMatieres->CleTri = CleTriMatierePoids(tri, *GMatieres, tableMatieres);
        XiModifier(GMatieres);
    }
}

// Builds the same rows as the display's list, but in a vector of its own, so it works while the
// subject table is absent. It does need the hours table: without it the durations are 0 and the
// result is empty.
std::vector<TMatierePoids> MatieresPoidsDeLaClasse(uint32_t classe, int32_t tri)
{
    std::vector<TMatierePoids> lignes;
    auto* tableMatieres = cadre::Article<TMatiere>(TableMatiere);
    std::vector<uint32_t> matieres;
    MatieresDeLaClasse(classe, matieres);
    for (uint32_t matiere : matieres) {
        const TApportMatiere apport = ApportMatierePoids(classe, matiere);
        auto deja = std::find_if(lignes.begin(), lignes.end(), [&](const TMatierePoids& m) { return m.Matiere == matiere; });
        if (deja != lignes.end()) {
            CumulerMatierePoids(*deja, apport);
            continue;
        }
        TMatierePoids ligne{};
        if (NouvelleLigneMatierePoids(matiere, apport, tableMatieres, ligne))
            lignes.push_back(ligne);
    }
    for (TMatierePoids& m : lignes)
        m.CleTri = CleTriMatierePoids(tri, m, tableMatieres);
    // The order of the subject list's index: its key, then label and code, compared as the index does.
    std::stable_sort(lignes.begin(), lignes.end(), [](const TMatierePoids& a, const TMatierePoids& b) {
        if (a.CleTri != b.CleTri)
            return a.CleTri < b.CleTri;
        if (const int32_t c = ComparerChainesCourtes(a.Libelle, b.Libelle, sizeof a.Libelle); c != 0)
            return c < 0;
        return ComparerChainesCourtes(a.Code, b.Code, sizeof a.Code) < 0;
    });
    return lignes;
}

bool LireClassePoids(uint32_t classe, TClassePoids& ligne)
{
    if (GClasses == nullptr)
        return false;
    // Restores the table's position on return, so the reading does not move the current row under
    // the caller.
    XiPositionGuard garde(GClasses);
    if (!ChercherClasse(classe))
        return false;
    std::memcpy(&ligne, GClasses, sizeof ligne);
    return true;
}

bool AppliquerPoidsChoisi(TEtatPoidsMatieres& etat, uint32_t poids)
{
    // A choice above 10 changes no weight but still moves on to the next row.
    if (poids <= 10)
        ModifierPoidsClassesMatieres(poids, etat.Classes, etat.Matieres);
    bool fermer = true;
    auto& selection = etat.Matieres;
    // One row chosen: the next row comes, so that the weights can be typed down the list.
    if (selection.size() == 1 && GMatieres != nullptr && ChercherMatiere(selection.front())) {
        // Index 2 is the displayed order. On row 3 of 5 the selection passes to row 4 and the
        // function returns false; on row 5 there is no next one, the selection is cleared and it
        // returns true.
        const uint32_t position = XiPositionDeArticle(GMatieres, XiNumeroCourant(GMatieres), 2);
        if (position != 0 && position < XiNombreArticles(GMatieres) &&
            XiLireArticle(GMatieres, XiArticleALaPosition(GMatieres, position + 1, 2))) {
            selection.assign(1, GMatieres->Matiere);
            fermer = false;
        }
    }
    if (fermer)
        selection.clear();
    Afficher(AffichagePoids::RepeindreMatieres);
    // Comes after the next row has been chosen, because this refresh can rebuild the subject table
    // and change its order.
    ActualiserPoidsPedagogiques(etat, 0);
    return fermer;
}

// ---- Lookups ----

void OublierDureesDeLaClasse(uint32_t classe)
{
    if (GDurees == nullptr)
        return;
    std::vector<uint32_t> lignes;
    // Subject 0 starts the walk at the class's first row. An exact match is not required: the loop
    // accepts a nonzero result and checks the class itself.
    ChercherDuree(classe, 0);
    for (bool ok = XiResultat != 0; ok && GDurees->Classe == classe; ok = XiSuivant(GDurees, 1))
        lignes.push_back(XiNumeroCourant(GDurees));
    // Rows are deleted by number after the walk, which would otherwise lose its place with each
    // deletion.
    for (uint32_t ligne : lignes)
        if (XiLireArticle(GDurees, ligne))
            XiSupprimer(GDurees);
}

void CumulerDureeClasseMatiere(uint32_t classe, uint32_t matiere, double duree)
{
    // A zero duration creates no row, so a missing row and no hours mean the same to the readers.
    if (GDurees == nullptr || duree == 0)
        return;
    if (ChercherDuree(classe, matiere)) {
        GDurees->Duree += duree;
        XiModifier(GDurees);
        return;
    }
    const TDureeClasseMatiere ligne{classe, matiere, duree};
    std::memcpy(GDurees, &ligne, sizeof ligne);
    XiAjouter(GDurees);
}

void DureeEtPoidsClasseMatiere(uint32_t classe, uint32_t matiere, double& duree, uint32_t& poids)
{
    // The two lookups are independent: the weight is still sought when the hours table is absent
    // or has no row for the pair.
    if (GDurees != nullptr) {
        XiPositionGuard garde(GDurees);
        if (ChercherDuree(classe, matiere))
            duree = GDurees->Duree;
    }
    uint32_t p = 0;
    if (PoidsRelationClasseMatiere(classe, matiere, p))
        poids = p;
}

void MatieresDeLaClasse(uint32_t classe, std::vector<uint32_t>& matieres)
{
    matieres.clear();
    auto* r = cadre::Article<TRelationClasseMatiere>(TableRelationClasseMatiere);
    if (r == nullptr)
        return;
    // The visitor takes nothing as argument; it reads the subject from the current record of the
    // relation table.
    ParcourirMatieresDeClasse(classe, [&] {
        matieres.push_back(r->Matiere);
        return false;
    });
}

uint32_t PoidsClasseMatiere(uint32_t classe, uint32_t matiere)
{
    uint32_t p = 0;
    return PoidsRelationClasseMatiere(classe, matiere, p) ? p : 1;
}

// Tests bits 10 down to 0 and ignores higher ones. The value 18, bits 1 and 4, gives 4.
int32_t PoidsMaximumDeLEnsemble(uint16_t poids)
{
    for (int32_t p = 10; p >= 0; --p)
        if ((poids >> p & 1) != 0)
            return p;
    return -1;
}

void InscrirePoidsPedagogiques()
{
    VOK_UNITE_INSCRITE();
    CrochetsInfoPoids& c = CrochetsDesPoids();
    c.RafraichirFenetrePoids = [](int32_t mode) { ActualiserPoidsPedagogiques(mode); };
    // False tells the caller that no stored load exists, either because the display is closed or
    // because the class has no row; demande is then untouched.
    c.DemandeDeClasse = [](uint32_t classe, uint32_t& demande) {
        if (GClasses == nullptr)
            return false;
        XiPositionGuard garde(GClasses);
        if (!ChercherClasse(classe))
            return false;
        demande = GClasses->Charge;
        return true;
    };
    c.EffacerHeuresClasse = OublierDureesDeLaClasse;
    c.AjouterHeuresClasseMatiere = CumulerDureeClasseMatiere;
}
