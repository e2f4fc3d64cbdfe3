/*
 * Fills one shared table with the rows of a chooser, then finds, counts, folds, ticks and searches
 * them. ConstruireLignesSelection picks a builder from the context; a builder prepares the table's
 * work record with NouvelleLigneSelection and stores it with AjouterLigneSelection, so
 * CreerTableLignesSelection must have run first. In a list grouped by calendar, CalculerGroupes
 * has to run again once the rows have changed, because PositionnerSurLigneListe,
 * LigneListeCourante and EstLigneEnTete convert between list rows and index positions with its
 * figures. Outside data comes through hooks, each tested before it is called. The functions share
 * one cursor, hence the position guards.
 */
#include "lists/LignesSelection.h"
#include "lists/LiensParties.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Partitions.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <set>
#include <vector>

namespace lignes_selection {

// The pointer is also the address of the table's work record: reading a field reads the current
// row, and setting fields prepares a search, an addition or a rewrite. A reference taken to it
// therefore changes content when the cursor moves. Null while there is no table.
LigneSelection* TableDesLignes = nullptr;

namespace I = IndexLignesSelection;

void Cle(int32_t index, int32_t partie, size_t decalage, uint32_t largeur, TComparaisonCle comparer)
{
    // A key is given by the address of its field inside the work record, so the table has to exist
    // before its keys are defined.
    XiDefinirCle(TableDesLignes, index, partie, reinterpret_cast<uint8_t*>(TableDesLignes) + decalage, largeur, comparer);
}

// The keys of the list's order after the shown flag (and, grouped, the calendar).
void ClesDeTri(int32_t index, int32_t premiere)
{
    // Six keys in a row from `premiere`, so an index that uses them declares six more than it puts
    // in front: 7 for Liste, 8 for ListeGroupee. Genre and Article settle equal sort values;
    // Valeur comes last and tells apart the several rows one subject may have.
    Cle(index, premiere, offsetof(LigneSelection, Tri1), 4, ComparerEntiers);
    Cle(index, premiere + 1, offsetof(LigneSelection, Tri2), 4, ComparerEntiers);
    Cle(index, premiere + 2, offsetof(LigneSelection, Tri3), 4, ComparerEntiers);
    Cle(index, premiere + 3, offsetof(LigneSelection, Genre), 1, ComparerOctet);
    Cle(index, premiere + 4, offsetof(LigneSelection, Article), 4, ComparerCardinaux);
    Cle(index, premiere + 5, offsetof(LigneSelection, Valeur), 4, ComparerCardinaux);
}

// The work record set to sort before every row of that shown flag (and calendar).
void PoserCleMinimale(uint8_t affichee, uint32_t calendrier)
{
    // Overwrites the work record without putting it back: the callers hold a position guard around
    // it.
    LigneSelection& l = *TableDesLignes;
    l.Affichee = affichee;
    l.Calendrier = calendrier;
    // Lower than the sort values the builders here give, INT32_MIN + 1 for the weightings' none
    // row included, so a search on this key stops at the first row of the group.
    l.Tri1 = l.Tri2 = l.Tri3 = INT32_MIN;
    l.Genre = 0;
    l.Article = 0;
    l.Valeur = 0;
}

// The position in index 5 of the first row sorting at or after (affichee, calendrier).
uint32_t PositionGroupee(uint8_t affichee, uint32_t calendrier)
{
    // With a none row, 3 rows on calendar 1 and 2 on calendar 2, all shown, (1, 1) answers 2, (1,
    // 2) answers 5 and (0, 0) answers 7, one past the end. The guard gives the caller its row back
    // after the key has been written over it.
    XiPositionGuard garde(TableDesLignes);
    PoserCleMinimale(affichee, calendrier);
    return XiChercher(TableDesLignes, I::ListeGroupee);
}

// Calendar 0 is reserved for the row that stands for no choice, which is why
// RangCalendrierRessource never answers 0.
bool EstLigneAucun(const LigneSelection& l) { return l.Calendrier == 0; }

// The name field of a genre's work record and the field cleared after it, for the typed search.
struct ChampNom {
    // Points at a length byte followed by up to Longueur characters, the layout PoserCourte
    // writes.
    uint8_t* Nom = nullptr;
    size_t Longueur = 0;
    uint8_t* Efface = nullptr;
    size_t TailleEfface = 0;
};

ChampNom ChampNomDeGenre(uint8_t genre, void* h)
{
    // The fields returned lie in the work record of the genre's own table, so they are to be
    // written under a guard on that table. A genre above 4 gives null pointers, and
    // RechercherRessource refuses it beforehand.
    switch (genre) {
    case 0: {
        // The first name is cleared along with the name, so that what the last record read left
        // there plays no part in the search.
        auto* p = static_cast<TProfesseur*>(h);
        return {p->Nom, 30, p->Prenom, sizeof p->Prenom};
    }
    case 1:
        return {static_cast<groupes::TGroupe*>(h)->Nom, 16, nullptr, 0};
    case 2:
        return {static_cast<TClasse*>(h)->Nom, 16, nullptr, 0};
    case 3: {
        auto* p = static_cast<TPartieDeClasse*>(h);
        return {p->Nom, 16, reinterpret_cast<uint8_t*>(&p->Partition), sizeof p->Partition};
    }
    case 4:
        return {static_cast<TSalle*>(h)->Nom, 15, nullptr, 0};
    default:
        return {};
    }
}

void PoserCourte(uint8_t* champ, size_t longueur, std::string_view texte)
{
    // Stores a length byte, then the text in Windows-1252 cut at `longueur` bytes; the field must
    // hold longueur + 1 bytes. With 16, a text of 20 characters is stored as the length 16 and its
    // first 16 bytes. The whole field is cleared first, so the end of a longer former name does
    // not remain behind a shorter text.
    const std::string octets = Utf8VersWindows1252(texte);
    const size_t n = std::min(octets.size(), longueur);
    std::memset(champ, 0, longueur + 1);
    champ[0] = static_cast<uint8_t>(n);
    std::memcpy(champ + 1, octets.data(), n);
}

// The list row of the row of an item, for a search; the last shown row when it has none.
int32_t LigneListeDe(uint8_t genre, uint32_t article)
{
    // A successful search leaves the cursor on the row, which LigneListeCourante then reads; the
    // caller guards the row table.
    if (!ChercherLigneSelection(genre, article))
        return static_cast<int32_t>(NombreLignesSelection());
    return LigneListeCourante();
}

uint32_t RangCalendrierRessource(uint8_t genre, uint32_t ressource)
{
    // A class uses its own calendar and a part that of its class. Other genres, a class that
    // cannot be read and a calendar without rank count as calendar 1, which keeps the row among
    // the real ones instead of turning it into a none row.
    uint32_t classe = 0;
    if (genre == 2)
        classe = ressource;
    else if (genre == 3)
        classe = ClasseDePartie(ressource);
    else
        return 1;
    void* h = TableDeGenreRessource(2);
    if (h == nullptr || classe == 0)
        return 1;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, classe))
        return 1;
    const int32_t rang = RangCalendrier(static_cast<TClasse*>(h)->Calendrier);
    return rang > 0 ? static_cast<uint32_t>(rang) : 1;
}

bool Extraite(uint8_t genre, uint32_t ressource)
{
    void* h = TableDeGenreRessource(genre);
    if (h == nullptr)
        return false;
    XiPositionGuard garde(h);
    return XiLireArticle(h, ressource) && RessourceCouranteExtraite(genre);
}

int32_t PositionNom(uint8_t genre, uint32_t ressource)
{
    // The rank in the genre's name index, 0 without its table. It serves as a sort value, times
    // 100 for the classes.
    void* h = TableDeGenreRessource(genre);
    return h == nullptr ? 0 : static_cast<int32_t>(XiPositionDeArticle(h, ressource, IndexNomDeGenre(genre)));
}

int32_t PositionPartition(uint32_t partition)
{
    void* h = cadre::Handle(TablePartition);
    return h == nullptr ? 0 : static_cast<int32_t>(XiPositionDeArticle(h, partition, 3));
}

uint32_t RangCalendrierGroupe(uint32_t groupe)
{
    // Unlike in RangCalendrierRessource, 0 is a meaningful answer here: the group has no ranked
    // calendar, and ConstruireLignesComposantes then accepts classes of any calendar.
    const uint32_t calendrier = CalendrierRessource(1, groupe);
    if (calendrier == 0)
        return 0;
    const int32_t rang = RangCalendrier(calendrier);
    return rang > 0 ? static_cast<uint32_t>(rang) : 0;
}

bool Eligible(uint8_t genre, uint32_t ressource, uint64_t& diagnostics)
{
    // Reset before the hook is asked, so that an item does not carry the diagnostics of the one
    // before. Without the hook everything is eligible.
    diagnostics = 0;
    const auto& eligible = CrochetsDesLignesSelection().EstRessourceEligible;
    return !eligible || eligible(genre, ressource, diagnostics);
}

// Walks the classes in table order, the nameless one and, with `extraitsSeuls`, those not extracted left out.
template <typename F>
void PourChaqueClasse(bool extraitsSeuls, F&& routine)
{
    void* h = TableDeGenreRessource(2);
    if (h == nullptr)
        return;
    const uint32_t sansNom = RessourceSansNom(2);
    // The numbers are gathered first and the guard released before `routine` runs, because the
    // routines read the class table themselves and would disturb a walk still under way.
    std::vector<uint32_t> classes;
    {
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
            const uint32_t classe = XiNumeroCourant(h);
            if (classe != sansNom && (!extraitsSeuls || RessourceCouranteExtraite(2)))
                classes.push_back(classe);
        }
    }
    for (uint32_t classe : classes)
        routine(classe);
}

// A selectable row shown, of an article on the first calendar, added.
void AjouterLigneArticle(uint32_t article, int32_t tri1)
{
    // Genre stays 0 from NouvelleLigneSelection, so ChercherLigneSelection finds these rows under
    // genre 0.
    LigneSelection& l = NouvelleLigneSelection();
    l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
    l.Article = article;
    l.Tri1 = tri1;
    l.Calendrier = 1;
    AjouterLigneSelection();
}

LigneSelection& LigneRessource(uint8_t genre, uint32_t ressource, int32_t tri1)
{
    // The row is prepared, not stored: the caller may complete it and must then call
    // AjouterLigneSelection before anything moves the row table's cursor.
    LigneSelection& l = NouvelleLigneSelection();
    l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
    l.Genre = genre;
    l.Article = ressource;
    l.Tri1 = tri1;
    l.Calendrier = RangCalendrierRessource(genre, ressource);
    return l;
}

// The partition rows of a class, hidden, each followed by its parts that `garder` keeps; true when one was added.
template <typename F>
bool AjouterPartitions(uint32_t classe, int32_t tri1, uint32_t calendrier, const std::vector<uint32_t>& exclues,
                       F&& garder)
{
    // Tri1 comes from the class, Tri2 from the partition's rank and Tri3 from the part's name
    // rank. Under a class row (300, 0, 0), a partition of rank 2 sorts as (300, 2, 0) and its
    // parts as (300, 2, 5) and (300, 2, 9). DeplierLigneCourante finds the children of a row by
    // these shared values.
    bool ajoutees = false;
    for (uint32_t partition : PartitionsDeClasse(classe)) {
        if (std::find(exclues.begin(), exclues.end(), partition) != exclues.end())
            continue;
        const std::vector<uint32_t> parties = PartiesDePartition(partition);
        // A partition without parts gets no row. One whose parts are all refused by `garder` still
        // gets its own, and counts in the answer.
        if (parties.empty())
            continue;
        const int32_t tri2 = PositionPartition(partition);
        // Affichee is left at 0 here and on the part rows, so they stay out of sight until
        // DeplierLigneCourante flips them.
        LigneSelection& p = NouvelleLigneSelection();
        p.EstPartition = 1;
        p.Article = partition;
        p.Calendrier = calendrier;
        p.Tri1 = tri1;
        p.Tri2 = tri2;
        p.Compatible = 1;
        AjouterLigneSelection();
        ajoutees = true;
        for (uint32_t partie : parties) {
            uint64_t diagnostics = 0;
            if (!garder(partie, diagnostics))
                continue;
            LigneSelection& l = NouvelleLigneSelection();
            l.SelectionnableInitial = l.Selectionnable = 1;
            l.Genre = 3;
            l.Article = partie;
            l.Diagnostics = diagnostics;
            l.Calendrier = calendrier;
            l.Tri1 = tri1;
            l.Tri2 = tri2;
            l.Tri3 = PositionNom(3, partie);
            l.Compatible = 1;
            AjouterLigneSelection();
        }
    }
    return ajoutees;
}

void MarquerSousLignes(uint32_t classe)
{
    // The class row was stored before its partitions, which have since reused the work record, so
    // it has to be found again before it can be changed.
    if (ChercherLigneSelection(2, classe)) {
        TableDesLignes->AvecSousLignes = 1;
        XiModifier(TableDesLignes);
    }
}

// The first shown row whose label, through `libelle`, is at or after the text.
int32_t RechercherParLibelle(std::string_view texte, const std::function<std::string(uint32_t)>& libelle)
{
    if (TableDesLignes == nullptr)
        return 0;
    const int32_t dernier = static_cast<int32_t>(NombreLignesSelection());
    // Without a label hook nothing can be compared, and the last row is the answer, as for a text
    // after every label.
    if (!libelle)
        return dernier;
    const std::u16string cherche = TChaineUnicode::Utf8ToWide(texte);
    XiPositionGuard garde(TableDesLignes);
    // A label that starts with the text, else the first one after it.
    int32_t apres = 0;
    for (int32_t n = 1; n <= dernier; ++n) {
        if (!PositionnerSurLigneListe(n) || EstLigneAucun(*TableDesLignes))
            continue;
        // The label is cut to the length of the text, so an equal comparison means that it starts
        // with it. Among "Atelier", "Cours" and "Devoir", "co" stops at "Cours"; "cz" matches none
        // and gives "Devoir", the first to sort after it; "zz" gives the last row.
        std::u16string l = TChaineUnicode::Utf8ToWide(libelle(TableDesLignes->Article));
        if (l.size() > cherche.size())
            l.resize(cherche.size());
        const int32_t ordre = ComparerTextesSansCasse(l, cherche);
        if (ordre == 0)
            return n;
        if (ordre > 0 && apres == 0)
            apres = n;
    }
    return apres != 0 ? apres : dernier;
}

} // namespace lignes_selection


CrochetsLignesSelection& CrochetsDesLignesSelection()
{
    // One set of hooks for the whole program. What an unset hook means depends on its use: without
    // EstRessourceEligible everything passes, without RencontrePossible the meetings list no
    // teacher.
    static CrochetsLignesSelection crochets;
    return crochets;
}

LigneSelection* TableLignesSelection() { return lignes_selection::TableDesLignes; }

void DetruireTableLignesSelection()
{
    XiDetruireTable(lignes_selection::TableDesLignes);
    lignes_selection::TableDesLignes = nullptr;
}

void CreerTableLignesSelection()
{
    // A former table goes first with its rows, so the builders, which merely add, start from an
    // empty one.
    DetruireTableLignesSelection();
    XiCreerTable(lignes_selection::TableDesLignes, -1, sizeof(LigneSelection), 5);
    // A unique index: two rows may share their sort values but must differ by Genre, Article or
    // Valeur, as the rows of one subject under several ranks do.
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, 7, true);
    // The shown flag sorts in reverse, which puts the shown rows first. NombreLignesSelection and
    // CalculerGroupes rely on the hidden ones forming the end of the index.
    lignes_selection::Cle(IndexLignesSelection::Liste, 1, offsetof(LigneSelection, Affichee), 1, ComparerOctetInverse);
    lignes_selection::ClesDeTri(IndexLignesSelection::Liste, 2);
    // Not unique, since a subject may have one row a rank. EstPartition is a key because partition
    // rows keep Genre 0, which is also the teachers': partition 12 and teacher 12 differ here by
    // that byte alone.
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Article, 3, false);
    lignes_selection::Cle(IndexLignesSelection::Article, 1, offsetof(LigneSelection, Genre), 1, ComparerOctet);
    lignes_selection::Cle(IndexLignesSelection::Article, 2, offsetof(LigneSelection, Article), 4, ComparerCardinaux);
    lignes_selection::Cle(IndexLignesSelection::Article, 3, offsetof(LigneSelection, EstPartition), 1, ComparerOctet);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Tri, 3, false);
    lignes_selection::Cle(IndexLignesSelection::Tri, 1, offsetof(LigneSelection, Tri1), 4, ComparerEntiers);
    lignes_selection::Cle(IndexLignesSelection::Tri, 2, offsetof(LigneSelection, Tri2), 4, ComparerEntiers);
    lignes_selection::Cle(IndexLignesSelection::Tri, 3, offsetof(LigneSelection, Tri3), 4, ComparerEntiers);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Marque, 1, false);
    lignes_selection::Cle(IndexLignesSelection::Marque, 1, offsetof(LigneSelection, Marque), 1, ComparerOctet);
    // The order of Liste with the calendar inserted after the shown flag, so that the rows of one
    // calendar lie together and the none row, on calendar 0, comes before them.
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, 8, false);
    lignes_selection::Cle(IndexLignesSelection::ListeGroupee, 1, offsetof(LigneSelection, Affichee), 1, ComparerOctetInverse);
    lignes_selection::Cle(IndexLignesSelection::ListeGroupee, 2, offsetof(LigneSelection, Calendrier), 4, ComparerCardinaux);
    lignes_selection::ClesDeTri(IndexLignesSelection::ListeGroupee, 3);
}

LigneSelection& NouvelleLigneSelection()
{
    // Blanks the record in memory; nothing is in the table until AjouterLigneSelection. The
    // builders check beforehand that the table exists. A row whose Affichee is not set afterwards
    // is hidden, and one whose Calendrier stays 0 is taken for a none row.
    LigneSelection& l = *lignes_selection::TableDesLignes;
    std::memset(&l, 0, sizeof l);
    l.Disponible = 1;
    l.Besoin = 1;
    return l;
}

bool AjouterLigneSelection() { return lignes_selection::TableDesLignes != nullptr && XiAjouter(lignes_selection::TableDesLignes); }

GroupementSelection& GroupementLignesSelection()
{
    // CalculerGroupes writes Mode and Separateurs. Groupee and AvecLigneAucun are merely read by
    // the functions here and have to be set beforehand.
    static GroupementSelection groupement;
    return groupement;
}

uint32_t NombreLignesSelection()
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    // With 12 shown rows and 5 hidden ones the search stops at 13 and the answer is 12. The
    // calendar headers are not rows of the table and are not counted.
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    lignes_selection::PoserCleMinimale(0, 0);
    // The first hidden row, or one past the end when none is hidden.
    return XiChercher(lignes_selection::TableDesLignes, IndexLignesSelection::Liste) - 1;
}

uint32_t NombreLignesAfficheesDuCalendrier(uint32_t rang)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    // The distance between the starts of two neighbouring calendars: calendar 1 starting at
    // position 2 and calendar 2 at position 5 give 3 rows for rank 1. A rank without rows gives 0,
    // both searches ending at the same place.
    return lignes_selection::PositionGroupee(1, rang + 1) - lignes_selection::PositionGroupee(1, rang);
}

// `n` is a row of the list as displayed, from 1. Grouped, it also counts the calendar headers,
// which have no record and must be taken off to get a position in ListeGroupee. On a header the
// cursor lands on a neighbouring row or the call fails, so EstLigneEnTete is to be asked first
// where that matters.
bool PositionnerSurLigneListe(int32_t n)
{
    if (lignes_selection::TableDesLignes == nullptr || n < 1)
        return false;
    const GroupementSelection& g = GroupementLignesSelection();
    if (!g.Groupee)
        return XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, static_cast<uint32_t>(n));
    if (n == 1 && g.AvecLigneAucun)
        return XiPremier(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee);
    // The first group: the row for none, its header and its rows.
    uint32_t premierCalendrier = 0;
    {
        XiPositionGuard garde(lignes_selection::TableDesLignes);
        const uint32_t premiere = lignes_selection::PositionGroupee(1, 1);
        if (XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, premiere) && lignes_selection::TableDesLignes->Affichee != 0)
            premierCalendrier = lignes_selection::TableDesLignes->Calendrier;
    }
    // The last list row of the first group. With a none row, 3 rows on calendar 1 and 2 on
    // calendar 2, the list reads: none 1, header 2, rows 3 to 5, header 6, rows 7 and 8. This
    // gives 3 + 1 + 1 = 5; row 5, under one header, goes to position 5 - 1 = 4, and row 7, under
    // two, to 7 - 2 = 5.
    const int64_t premierGroupe =
        NombreLignesAfficheesDuCalendrier(premierCalendrier) + (g.AvecLigneAucun ? 1 : 0) + 1;
    const int64_t position = n <= premierGroupe ? n - 1 : n - g.Separateurs;
    return position >= 1 && XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, static_cast<uint32_t>(position));
}

int32_t LigneListeCourante()
{
    if (lignes_selection::TableDesLignes == nullptr || XiNumeroCourant(lignes_selection::TableDesLignes) == 0)
        return 0;
    const GroupementSelection& g = GroupementLignesSelection();
    if (!g.Groupee)
        return static_cast<int32_t>(XiPositionCourante(lignes_selection::TableDesLignes, IndexLignesSelection::Liste));
    const auto position = static_cast<int32_t>(XiPositionCourante(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee));
    // The none row comes before the first header, so nothing has to be added to its position.
    if (lignes_selection::EstLigneAucun(*lignes_selection::TableDesLignes))
        return position;
    // The inverse of PositionnerSurLigneListe: adds the headers above the row. With Separateurs 2,
    // position 4 on calendar 1 gives 4 + 1 + 2 - 2 = 5, and position 5 on calendar 2 gives 5 + 2 +
    // 2 - 2 = 7.
    return position + static_cast<int32_t>(lignes_selection::TableDesLignes->Calendrier) + g.Separateurs - 2;
}

void CalculerGroupes()
{
    GroupementSelection& g = GroupementLignesSelection();
    // Mode 0 remains when no shown row has a calendar, and EstLigneEnTete then finds no header.
    g.Mode = 0;
    g.Separateurs = 0;
    if (lignes_selection::TableDesLignes == nullptr)
        return;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    // Starting at calendar 1 passes over the none row, which belongs to no group. `fin` is the
    // first hidden row, or one past the end.
    const uint32_t premiere = lignes_selection::PositionGroupee(1, 1);
    const uint32_t fin = lignes_selection::PositionGroupee(0, 0);
    if (premiere >= fin || !XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, premiere))
        return;
    const uint32_t premierCalendrier = lignes_selection::TableDesLignes->Calendrier;
    XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, fin - 1);
    // The shown rows are sorted by calendar, so the first and the last being on the same one is
    // enough to prove a single group.
    if (lignes_selection::TableDesLignes->Calendrier == premierCalendrier) {
        g.Mode = 1;
        // LigneListeCourante adds Calendrier + Separateurs - 2 to a position, which has to make
        // one header for a single group: 1 + 2 - 2 on calendar 1, 2 + 1 - 2 on calendar 2.
        g.Separateurs = premierCalendrier == 2 ? 1 : 2;
    } else {
        g.Mode = 2;
        g.Separateurs = 2;
    }
}

int32_t ParcourirLignesSelection(const std::function<int32_t()>& routine)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    // The walk covers the hidden rows too, after the shown ones. Rows are reached by their
    // position in the list's order and the count is taken once, so a routine that changes a row's
    // Affichee or sort values, or adds or deletes rows, shifts the positions still to come.
    const uint32_t nombre = XiNombreArticles(lignes_selection::TableDesLignes);
    for (uint32_t position = 1; position <= nombre; ++position) {
        if (!XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, position))
            break;
        const uint32_t numero = XiNumeroCourant(lignes_selection::TableDesLignes);
        const int32_t resultat = routine();
        XiRevenir(lignes_selection::TableDesLignes, numero);
        if (resultat != 0)
            return resultat;
    }
    return 0;
}

bool ChercherLigneSelection(uint8_t genre, uint32_t article, bool partition)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return false;
    // The search fields are written over the work record and the cursor moves to the row found, so
    // a caller that still needs its former row holds a guard. The match must be exact, XiResultat
    // 1; a neighbouring row is not accepted.
    lignes_selection::TableDesLignes->Genre = genre;
    lignes_selection::TableDesLignes->Article = article;
    lignes_selection::TableDesLignes->EstPartition = partition ? 1 : 0;
    const uint32_t position = XiChercher(lignes_selection::TableDesLignes, IndexLignesSelection::Article);
    return XiResultat == 1 && XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Article, position);
}

// ---- Kinds and options

uint8_t GenreDeTypeSelection(uint8_t type)
{
    static constexpr uint8_t Genres[NombreTypesSelection] = {255, 255, 0, 1, 2, 3, 4, 2, 0, 0, 0, 2, 0, 0, 255, 255, 2};
    // 255 stands for no genre, whether the type has none or lies outside the table. The callers
    // compare the genre with 4 before they ask for a resource table.
    return type < NombreTypesSelection ? Genres[type] : 255;
}

std::array<OptionsTypeSelection, NombreTypesSelection>& TableOptionsSelection()
{
    static std::array<OptionsTypeSelection, NombreTypesSelection> options{};
    return options;
}

void InitialiserOptionsSelection()
{
    auto& t = TableOptionsSelection();
    // Everything goes back to the default before the exceptions are set, so options changed since
    // the last call are lost.
    t.fill(OptionsTypeSelection{});
    t[0].AffecterSelection = 1;
    t[1].AvecExtraction = 1;
    for (uint8_t type : {2, 3, 4, 6}) {
        t[type].AvecExtraction = 1;
        t[type].LibreTotalement = 1;
        t[type].UniquementExtraits = 1;
    }
    t[5].LibreTotalement = 1;
    t[7].AvecExtraction = 1;
    t[7].UniquementExtraits = 1;
    t[8].AvecExtraction = 1;
    t[10].AvecPeriodeRemplacant = 1;
    t[11].AvecCorrespondance = 1;
    t[14].TousSTSWeb = 1;
    t[15].TousModalites = 1;
}

bool RessourceUtilisable(uint8_t genre, uint32_t occurrences, const ContexteSelection& c)
{
    // Restricts teachers and rooms that stand for several occurrences. A teacher of 3 occurrences
    // is usable in an ordinary display, but not in the councils, on a planning, in the
    // distribution tab or in a teachers' alignment. In those same places a room passes on a
    // planning whatever its count, in the councils with exactly one occurrence, and otherwise not.
    if (genre != 0 && genre != 4)
        return true;
    if (genre == 0 && occurrences <= 1)
        return true;
    const bool conseils = c.GroupeDeTravail == 7;
    if (!conseils && !c.PlanningCourant && !c.OngletRepartition && !c.AlignementProfesseurs)
        return true;
    if (genre == 4)
        return c.PlanningCourant || (conseils && occurrences == 1);
    return false;
}

// ---- Builders

void ConstruireLignesRessources(const ContexteSelection& c)
{
    const uint8_t genre = GenreDeTypeSelection(c.Type);
    // A genre of 4 or less also proves that c.Type is inside the options table read further down,
    // since GenreDeTypeSelection answers 255 beyond it.
    void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    // The meetings' display of a session: a class of the session lists nothing.
    const auto& dansSession = CrochetsDesLignesSelection().ClasseDansSessionRencontre;
    if (c.GroupeDeTravail == 8 && c.GenreAffichage == 11 && dansSession && dansSession())
        return;
    const bool extraitsSeuls = TableOptionsSelection()[c.Type].UniquementExtraits != 0;
    const uint32_t sansNom = RessourceSansNom(genre);
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const uint32_t ressource = XiNumeroCourant(h);
        // The nameless resource becomes the none row when one is asked for. It then skips the
        // occurrence and extraction tests, and calendar 0 below marks it as such.
        if (ressource == sansNom) {
            if (!c.AvecLigneAucun)
                continue;
        } else if (!RessourceUtilisable(genre, NombreDOccurencesRessourceCourante(genre), c) ||
                   (extraitsSeuls && !RessourceCouranteExtraite(genre))) {
            continue;
        }
        // Name ranks are multiplied by 100, so the 150 given to these teachers falls between the
        // first name, at 100, and the second, at 200. Among themselves they are then ordered by
        // record number.
        const bool aPlusieurs = genre == 0 && NombreDOccurencesRessourceCourante(genre) > 1;
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
        l.Genre = genre;
        l.Article = ressource;
        // A teacher of several occurrences sorts right after the first teacher.
        l.Tri1 = aPlusieurs ? 150 : static_cast<int32_t>(100 * XiPositionCourante(h, IndexNomDeGenre(genre)));
        l.Calendrier = ressource == sansNom ? 0 : lignes_selection::RangCalendrierRessource(genre, ressource);
        AjouterLigneSelection();
    }
}

void ConstruireLignesMatieres(const ContexteSelection& c)
{
    void* h = cadre::Handle(TableMatiere);
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    const bool extraitsSeuls = TableOptionsSelection()[1].UniquementExtraits != 0;
    const auto& rangsMEF = CrochetsDesLignesSelection().RangsMEFMatiere;
    XiPositionGuard garde(h);
    // The first record of index 1 is taken for the nameless subject, so the walk has to use that
    // index. The flag is dropped before the first `continue`, or the next subject would be taken
    // for it as well.
    bool premiere = true;
    for (bool encore = XiPremier(h, 1); encore; encore = XiSuivant(h, 1)) {
        const uint32_t matiere = XiNumeroCourant(h);
        const bool sansNom = premiere;
        premiere = false;
        if (sansNom && !c.AvecLigneAucun)
            continue;
        // The subjects' own display lists only what its context allows.
        if (c.GenreAffichage == 1 && !c.ToutesLesMatieres && c.ContexteCours != 1)
            continue;
        if (extraitsSeuls && !sansNom && !MatiereExtraite(matiere))
            continue;
        // Creating a course: one row per MEF rank under which the subject's GEP subjects appear.
        int32_t rangs = -1;
        if ((c.ContexteCours == 1 || c.ContexteCours == 4) && rangsMEF) {
            // The hook may read the subject table, whose cursor the walk needs to go on.
            XiPositionGuard gardeMatiere(h);
            rangs = rangsMEF(matiere);
        }
        const int32_t tri1 = static_cast<int32_t>(XiPositionDeArticle(h, matiere, 3));
        // A positive mask gives one row for each of its bits 0 to 5 that is set, with the rank in
        // Valeur: 5 has bits 0 and 2 and gives two rows. For 0, or -1 when the ranks were not
        // asked, there is a single row with Valeur 0.
        for (uint32_t rang = 0; rang <= 5; ++rang) {
            if (rangs > 0 ? (rangs & (1 << rang)) == 0 : rang > 0)
                continue;
            LigneSelection& l = NouvelleLigneSelection();
            l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
            l.Article = matiere;
            l.Valeur = rangs > 0 ? rang : 0;
            l.Tri1 = tri1;
            l.Calendrier = sansNom ? 0 : 1;
            AjouterLigneSelection();
        }
    }
}

uint32_t RangCalendrierDeRessource(uint8_t genre, uint32_t ressource)
{
    return lignes_selection::RangCalendrierRessource(genre, ressource);
}

void ConstruireLignesSelection(const ContexteSelection& c)
{
    const uint8_t genre = GenreDeTypeSelection(c.Type);
    // The first test that holds decides, so their order counts. The weightings, modalities and
    // subjects have no genre and are settled before the tests on the genre. Without the course
    // hook, its types go on to the ordinary builders.
    const CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    if (k.PreparerChoixCours)
        k.PreparerChoixCours(c);
    if (c.Type == 14)
        return ConstruireLignesPonderations(c);
    if (c.Type == 15)
        return ConstruireLignesModalites(c);
    if (c.Type == 1)
        return ConstruireLignesMatieres(c);
    if (c.PourCours && c.Type >= 2 && c.Type <= 6 && k.ConstruireLignesCours)
        return k.ConstruireLignesCours(c);
    if (c.Type == 7)
        return ConstruireLignesComposantes(c);
    if (c.Type == 10)
        return;
    if (c.PlanningCourant && genre == 2 && c.Type != 11)
        return ConstruireLignesClassesPlanning(c);
    if (c.GroupeDeTravail == 8 && c.OngletElevesRencontres)
        return ConstruireLignesProfesseursRencontres(c);
    if (c.GroupeDeTravail != 7) {
        // Outside the councils, the parts of classes are listed in display 4 alone; elsewhere type
        // 5 leaves the list empty.
        if (c.Type == 5) {
            if (c.GenreAffichage == 4)
                ConstruireLignesPartiesEleve(c);
            return;
        }
        if (c.Type == 11)
            return ConstruireLignesCorrespondanceGEP(c);
        if (c.Type == 12 || c.Type == 13)
            return ConstruireLignesPole(c);
        return ConstruireLignesRessources(c);
    }
    // From here on, the councils. Any genre but the classes lists teachers; the classes come from
    // the ordinary builder when the session takes them all, else without those already in it.
    if (genre != 2)
        return ConstruireLignesProfesseursConseil(c);
    const auto& toutes = CrochetsDesLignesSelection().SessionConseilToutesClasses;
    if (toutes && toutes())
        return ConstruireLignesRessources(c);
    ConstruireLignesClassesConseil(c);
}

namespace lignes_selection {
// One selectable row an article of the walk, in its order: marked when the check is on and the article
// conforms, shown when marked or when every article is asked for.
void AjouterLignesConformes(const std::function<void(const std::function<void(uint32_t, bool)>&)>& parcourir,
                            bool controle, bool tous)
{
    // A non-conforming article gets a hidden row rather than none, so AfficherLignesNonConformes
    // can show it later without building the list again. With the check off nothing is marked and
    // the display depends on `tous` alone. Tri1 numbers the articles, which keeps the walk's order
    // in the list.
    int32_t position = 0;
    parcourir([&](uint32_t article, bool conforme) {
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = 1;
        l.Marque = controle && conforme ? 1 : 0;
        l.Affichee = l.Marque != 0 || tous ? 1 : 0;
        l.Article = article;
        l.Tri1 = ++position;
        l.Calendrier = 1;
        AjouterLigneSelection();
    });
}
} // namespace lignes_selection

void ConstruireLignesPonderations(const ContexteSelection& c)
{
    const CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    OptionsTypeSelection& o = TableOptionsSelection()[14];
    // Refreshed before the early return, so the option is up to date even when no row can be
    // built.
    o.ControleSTSWeb = k.ControleSTSWeb && k.ControleSTSWeb() ? 1 : 0;
    if (lignes_selection::TableDesLignes == nullptr || !k.ParcourirPonderations)
        return;
    if (c.AvecLigneAucun) {
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = 1;
        // One above the INT32_MIN of the search keys and below the 1 at which the articles start:
        // the row comes first, yet a search on the minimal key still stops at it. Calendrier stays
        // 0, the sign of a none row.
        l.Tri1 = INT32_MIN + 1;
        AjouterLigneSelection();
    }
    lignes_selection::AjouterLignesConformes(k.ParcourirPonderations, o.ControleSTSWeb != 0, o.TousSTSWeb != 0);
}

void ConstruireLignesModalites(const ContexteSelection&)
{
    const CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    OptionsTypeSelection& o = TableOptionsSelection()[15];
    // Conformity to co-teaching is checked under the same condition as the weightings'.
    o.ControleModalite = k.ControleSTSWeb && k.ControleSTSWeb() ? 1 : 0;
    if (lignes_selection::TableDesLignes == nullptr || !k.ParcourirModalites)
        return;
    // No none row is added for this type, whatever the context asks.
    lignes_selection::AjouterLignesConformes(k.ParcourirModalites, o.ControleModalite != 0, o.TousModalites != 0);
}

void AfficherLignesNonConformes(bool toutes)
{
    LigneSelection* t = lignes_selection::TableDesLignes;
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    // Walked in record order: rewriting a row moves it in the list's order, not in this one.
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
        // The none row carries no mark and would otherwise be hidden along with the non-conforming
        // ones.
        if (t->Calendrier == 0)
            continue;
        const uint8_t affichee = t->Marque != 0 || toutes ? 1 : 0;
        if (t->Affichee != affichee) {
            t->Affichee = affichee;
            XiModifier(t);
        }
    }
}

void ConstruireLignesComposantes(const ContexteSelection& c)
{
    if (lignes_selection::TableDesLignes == nullptr || c.GroupeEdite == 0 || !RessourceExiste(1, c.GroupeEdite))
        return;
    const uint32_t groupe = c.GroupeEdite;
    const uint32_t calendrierGroupe = lignes_selection::RangCalendrierGroupe(groupe);
    const bool extraitsSeuls = TableOptionsSelection()[7].UniquementExtraits != 0;
    lignes_selection::PourChaqueClasse(extraitsSeuls, [&](uint32_t classe) {
        const std::vector<uint32_t> parties = PartiesDeLaClasse(classe);
        // Parts already in the group, and the eligibility of the others.
        bool partieRetenue = false;
        // One part already in the group, or one that is not eligible, rules out offering the class
        // as a whole. The class may still appear, but as the heading of its partitions.
        for (uint32_t partie : parties) {
            uint64_t d = 0;
            if (EstComposanteDuGroupe(groupe, 3, partie) || !lignes_selection::Eligible(3, partie, d))
                partieRetenue = true;
        }
        std::vector<uint32_t> completes;
        bool eligible = false;
        uint64_t diagnostics = 0;
        if (partieRetenue) {
            // A partition whose every part is in the group or may join it is complete: the class is then
            // listed only for its other partitions.
            for (uint32_t partition : PartitionsDeClasse(classe)) {
                // Stays true for a partition without parts, which AjouterPartitions would leave
                // out in any case.
                bool complete = true;
                for (uint32_t partie : PartiesDePartition(partition)) {
                    uint64_t d = 0;
                    if (!EstComposanteDuGroupe(groupe, 3, partie) && !lignes_selection::Eligible(3, partie, d))
                        complete = false;
                }
                if (complete)
                    completes.push_back(partition);
            }
            // With each partition complete, nothing would be left to list under the class, so it
            // gets no row either.
            if (completes.size() == PartitionsDeClasse(classe).size())
                return;
        } else {
            // Membership is tested first, so the eligibility hook is not asked about a class that
            // the group already holds.
            eligible = !EstComposanteDuGroupe(groupe, 2, classe) && lignes_selection::Eligible(2, classe, diagnostics);
            if (!eligible)
                return;
        }
        const uint32_t calendrier = lignes_selection::RangCalendrierRessource(2, classe);
        const bool compatible = calendrierGroupe == 0 || calendrier == calendrierGroupe;
        if (!compatible)
            return;
        const int32_t tri1 = 100 * lignes_selection::PositionNom(2, classe);
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = 1;
        l.EstClasse = 1;
        // Not selectable when the class is there merely as the heading of its remaining
        // partitions.
        l.SelectionnableInitial = l.Selectionnable = eligible ? 1 : 0;
        l.Compatible = 1;
        l.Diagnostics = diagnostics;
        l.Calendrier = calendrier;
        l.Genre = 2;
        l.Article = classe;
        l.Tri1 = tri1;
        AjouterLigneSelection();
        const bool sousLignes = lignes_selection::AjouterPartitions(
            classe, tri1, calendrier, completes, [groupe](uint32_t partie, uint64_t& d) {
                if (EstComposanteDuGroupe(groupe, 3, partie))
                    return false;
                // Called for its diagnostics, the answer being ignored: a part that is not
                // eligible is still listed, with the diagnostics on its row. Parts already in the
                // group are left out above.
                lignes_selection::Eligible(3, partie, d);
                return true;
            });
        if (sousLignes)
            lignes_selection::MarquerSousLignes(classe);
    });
}

void ConstruireLignesClassesPlanning(const ContexteSelection& c)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return;
    auto dejaLa = [&c](uint8_t genre, uint32_t ressource) {
        return std::find(c.RessourcesDuPlanning.begin(), c.RessourcesDuPlanning.end(),
                         std::pair<uint8_t, uint32_t>(genre, ressource)) != c.RessourcesDuPlanning.end();
    };
    const bool extraitsSeuls = TableOptionsSelection()[4].UniquementExtraits != 0;
    lignes_selection::PourChaqueClasse(extraitsSeuls, [&](uint32_t classe) {
        const bool utilisee = dejaLa(2, classe);
        bool partitions = false;
        for (uint32_t partition : PartitionsDeClasse(classe))
            for (uint32_t partie : PartiesDePartition(partition))
                partitions = partitions || !dejaLa(3, partie);
        // A class leaves the list once it and each of its parts are on the planning. If the class
        // is there but one of its two parts is not, its row stays as a heading that cannot be
        // selected, with the missing part beneath it.
        if (utilisee && !partitions)
            return;
        const int32_t tri1 = 100 * lignes_selection::PositionNom(2, classe);
        const uint32_t calendrier = lignes_selection::RangCalendrierRessource(2, classe);
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = 1;
        l.EstClasse = 1;
        l.SelectionnableInitial = l.Selectionnable = utilisee ? 0 : 1;
        // Known before the class row is stored, so it is set directly; ConstruireLignesComposantes
        // learns it later and has to go back to the row through MarquerSousLignes.
        l.AvecSousLignes = partitions ? 1 : 0;
        l.Compatible = 1;
        l.Genre = 2;
        l.Article = classe;
        l.Tri1 = tri1;
        l.Calendrier = calendrier;
        AjouterLigneSelection();
        if (partitions)
            lignes_selection::AjouterPartitions(classe, tri1, calendrier, {}, [&](uint32_t partie, uint64_t& d) {
                d = 0;
                return !dejaLa(3, partie);
            });
    });
}

void ConstruireLignesProfesseursConseil(const ContexteSelection&)
{
    void* h = TableDeGenreRessource(0);
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    const bool extraitsSeuls = TableOptionsSelection()[8].UniquementExtraits != 0;
    const uint32_t sansNom = RessourceSansNom(0);
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const uint32_t professeur = XiNumeroCourant(h);
        if (professeur == sansNom || (extraitsSeuls && !RessourceCouranteExtraite(0)))
            continue;
        const bool nonDesigne = EstProfesseurNonDesigneCourant();
        // An undesignated teacher sorts at 150, between the first name at 100 and the second at
        // 200.
        const int32_t tri1 = nonDesigne ? 150 : static_cast<int32_t>(100 * XiPositionCourante(h, IndexNomDeGenre(0)));
        // Teachers without any relation are left out. The sort value is taken above, while the
        // cursor stands on the teacher.
        if (RelationsDeRessource(0, professeur).empty())
            continue;
        lignes_selection::AjouterLigneArticle(professeur, tri1);
    }
}

void ConstruireLignesClassesConseil(const ContexteSelection&)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return;
    std::vector<uint32_t> session;
    if (const auto& classes = CrochetsDesLignesSelection().ClassesSessionConseil)
        classes(session);
    // The binary search below needs sorted numbers. Without the hook the session is empty and
    // holds no class back.
    std::sort(session.begin(), session.end());
    lignes_selection::PourChaqueClasse(TableOptionsSelection()[4].UniquementExtraits != 0, [&](uint32_t classe) {
        if (std::binary_search(session.begin(), session.end(), classe))
            return;
        // LigneRessource leaves the row unsaved, which allows EstClasse to be set before the
        // addition.
        LigneSelection& l = lignes_selection::LigneRessource(2, classe, 100 * lignes_selection::PositionNom(2, classe));
        l.EstClasse = 1;
        AjouterLigneSelection();
    });
}

void ConstruireLignesProfesseursRencontres(const ContexteSelection& c)
{
    void* h = TableDeGenreRessource(0);
    const auto& possible = CrochetsDesLignesSelection().RencontrePossible;
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr || !possible)
        return;
    const uint32_t sansNom = RessourceSansNom(0);
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const uint32_t professeur = XiNumeroCourant(h);
        if (professeur == sansNom || EstProfesseurNonDesigneCourant())
            continue;
        const int32_t tri1 = static_cast<int32_t>(100 * XiPositionCourante(h, IndexNomDeGenre(0)));
        // A teacher is listed as soon as the hook answers false for one of the selected students.
        // With no student selected nobody is listed.
        const bool retenu = std::any_of(c.ElevesSelectionnes.begin(), c.ElevesSelectionnes.end(),
                                        [&](uint32_t eleve) { return !possible(professeur, eleve); });
        if (!retenu)
            continue;
        lignes_selection::AjouterLigneArticle(professeur, tri1);
    }
}

void ConstruireLignesPartiesEleve(const ContexteSelection& c)
{
    if (lignes_selection::TableDesLignes == nullptr || c.Eleve == 0)
        return;
    const uint32_t classe = ClasseDeEleve(c.Eleve);
    // Without a class, or in the nameless one, the student has no parts to choose from and the
    // list stays empty.
    if (classe == 0 || classe == RessourceSansNom(2))
        return;
    const uint32_t calendrier = lignes_selection::RangCalendrierRessource(2, classe);
    for (uint32_t partition : PartitionsDeClasse(classe)) {
        // Everything is shown from the start, as there is no class row to unfold. Tri1 can stay 0
        // with a single class: a partition at (0, 3, 0) comes just above its part at (0, 3, 7),
        // although the partitions are stored before the parts.
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = l.Selectionnable = l.EstPartition = 1;
        l.Article = partition;
        l.Tri2 = lignes_selection::PositionPartition(partition);
        l.Calendrier = calendrier;
        AjouterLigneSelection();
    }
    for (uint32_t partie : PartiesDeLaClasse(classe)) {
        LigneSelection& l = NouvelleLigneSelection();
        l.Affichee = l.Selectionnable = 1;
        l.Genre = 3;
        l.Article = partie;
        l.Tri2 = lignes_selection::PositionPartition(PartitionDePartie(partie));
        l.Tri3 = lignes_selection::PositionNom(3, partie);
        l.Calendrier = calendrier;
        // Ticked when the student already has a relation with the part. The parts are selectable
        // here whatever the ticks; CalculerExclusionsParties then bars those that clash with a
        // ticked one.
        l.Marque = ChercherRelationRessourceEleve(3, partie, c.Eleve) ? 1 : 0;
        AjouterLigneSelection();
    }
}

void ConstruireLignesCorrespondanceGEP(const ContexteSelection& c)
{
    void* h = TableDeGenreRessource(2);
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    const uint32_t sansDivision = DivisionGEPSansNom();
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const auto* classe = static_cast<const TClasse*>(h);
        const uint32_t numero = XiNumeroCourant(h);
        // The first byte of a name is its length, so 0 is the nameless class.
        if (classe->Nom[0] == 0)
            continue;
        // Keeps the classes still without a correspondence; the nameless division counts as none.
        // ClassesAppariees must be sorted for the binary search, and a class found in it counts as
        // matched even if its own record names no division.
        if (c.SansCorrespondance &&
            ((classe->DivisionGEP != 0 && classe->DivisionGEP != sansDivision) ||
             std::binary_search(c.ClassesAppariees.begin(), c.ClassesAppariees.end(), numero)))
            continue;
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
        l.Genre = 2;
        l.Article = numero;
        l.Tri1 = static_cast<int32_t>(100 * XiPositionCourante(h, IndexNomDeGenre(2)));
        l.Calendrier = 1;
        AjouterLigneSelection();
    }
}

TListeCardinaux& RessourcesMarquees()
{
    // Holds name ranks from PositionNom, not record numbers. They equal the Tri1 of the rows built
    // for the pole, and stay valid as long as the teachers' name order does not change.
    static TListeCardinaux marquees;
    return marquees;
}

void ConstruireLignesPole(const ContexteSelection& c)
{
    // Emptied before the early return, so that the marks of a pole shown earlier do not remain
    // when the new one cannot be listed.
    ReinitialiserListeCardinaux(RessourcesMarquees());
    void* h = TableDeGenreRessource(0);
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr || c.Pole == 0 || !PoleExiste(c.Pole))
        return;
    {
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
            if (EstProfesseurNonDesigneCourant())
                continue;
            LigneSelection& l = NouvelleLigneSelection();
            l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
            l.Article = XiNumeroCourant(h);
            l.Tri1 = static_cast<int32_t>(XiPositionCourante(h, IndexNomDeGenre(0)));
            l.Calendrier = 1;
            AjouterLigneSelection();
        }
    }
    auto marquer = [](uint32_t professeur) {
        // A pole without coordinator gives 0, which is not to be marked.
        if (professeur != 0)
            AjouterDansListeTrieeSansDoublon(static_cast<uint32_t>(lignes_selection::PositionNom(0, professeur)),
                                             RessourcesMarquees());
    };
    // Type 12 marks the coordinator alone, type 13 the members.
    if (c.Type == 12) {
        marquer(CoordinateurPole(c.Pole));
        return;
    }
    // The members are gathered first and marked after the walk, because PositionNom works on the
    // same teacher table.
    std::vector<uint32_t> membres;
    ParcourirProfesseursDuPole(c.Pole, [&] {
        membres.push_back(XiNumeroCourant(h));
        return false;
    });
    for (uint32_t p : membres)
        marquer(p);
}

void CalculerExclusionsParties()
{
    LigneSelection* t = lignes_selection::TableDesLignes;
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    // Two passes, since the ticked parts must all be known before one can be judged. With A ticked
    // and B its rival, B is barred and an unrelated C stays free; once A is unticked, the first
    // pass frees B and the second finds no reason to bar it.
    std::vector<uint32_t> cochees;
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
        if (t->Genre != 3 || t->EstPartition != 0)
            continue;
        if (t->Marque != 0)
            cochees.push_back(t->Article);
        // Freed before the second pass, or a part barred by a tick since removed would stay
        // barred.
        if (t->Selectionnable == 0) {
            t->Selectionnable = 1;
            XiModifier(t);
        }
    }
    for (bool encore = XiPremier(t, 0); encore; encore = XiSuivant(t, 0)) {
        if (t->Genre != 3 || t->EstPartition != 0)
            continue;
        const uint32_t partie = t->Article;
        const bool exclue = std::any_of(cochees.begin(), cochees.end(), [&](uint32_t cochee) {
            // A part is not compared with itself: a group that holds it would make it its own
            // rival.
            return cochee != partie && PartiesExclusives(cochee, partie);
        });
        if (exclue) {
            t->Selectionnable = 0;
            XiModifier(t);
        }
    }
}

void BasculerMarquePartieCourante()
{
    LigneSelection* t = lignes_selection::TableDesLignes;
    // A barred part cannot be toggled, and a partition row carries no tick.
    if (t == nullptr || XiNumeroCourant(t) == 0 || t->Selectionnable == 0 || t->EstPartition != 0)
        return;
    t->Marque = t->Marque != 0 ? 0 : 1;
    // Saved before the exclusions are worked out again, since these read the ticks back from the
    // table.
    XiModifier(t);
    CalculerExclusionsParties();
}

void CalculerServiceProfesseur()
{
    LigneSelection* t = lignes_selection::TableDesLignes;
    if (t == nullptr || XiNumeroCourant(t) == 0)
        return;
    const CrochetsLignesSelection& k = CrochetsDesLignesSelection();
    const uint32_t professeur = t->Article;
    uint32_t minutes = 0;
    // The services already summed or linked to one summed. If 7 and 9 are linked and last 60
    // minutes each, 7 adds 60 and enters 9 as well, so 9 adds nothing and the total is 60. A
    // service that does not count enters neither itself nor its links.
    std::set<uint32_t> comptes;
    if (k.ParcourirServicesProfesseur)
        k.ParcourirServicesProfesseur(professeur, [&](uint32_t service, bool compte, uint32_t duree) {
            if (!compte || comptes.count(service) != 0)
                return;
            minutes += duree;
            comptes.insert(service);
            // A service linked to one summed is the same hours.
            if (k.ParcourirServicesLies)
                k.ParcourirServicesLies(service, [&](uint32_t lie) { comptes.insert(lie); });
        });
    t->Valeur = minutes;
    t->Valeur2 = k.ServiceDuProfesseur ? k.ServiceDuProfesseur(professeur) : 0;
    XiModifier(t);
}

bool EstLigneEnTete(int32_t n)
{
    const GroupementSelection& g = GroupementLignesSelection();
    if (!g.Groupee || lignes_selection::TableDesLignes == nullptr || g.Mode == 0)
        return false;
    // The first header is the first list row, or the second below a none row.
    const int32_t premiere = g.AvecLigneAucun ? 2 : 1;
    if (n == premiere)
        return true;
    if (g.Separateurs < 2)
        return false;
    // The second header follows the first calendar's rows.
    uint32_t premierCalendrier = 0;
    {
        XiPositionGuard garde(lignes_selection::TableDesLignes);
        if (XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee,
                               lignes_selection::PositionGroupee(1, 1)))
            premierCalendrier = lignes_selection::TableDesLignes->Calendrier;
    }
    // Separateurs is also 2 for a single group on calendar 1, so the mode has to be tested before
    // a second header is looked for.
    if (g.Mode == 1)
        return false;
    // With a none row and 3 rows on the first calendar, the second header is at 2 + 1 + 3 = 6,
    // just after the first group.
    return n == premiere + 1 + static_cast<int32_t>(NombreLignesAfficheesDuCalendrier(premierCalendrier));
}

std::vector<uint32_t> DeselectionnerLignesIncompatibles(const std::vector<uint32_t>& selection, int32_t contexteCours)
{
    std::vector<uint32_t> gardees;
    LigneSelection* t = lignes_selection::TableDesLignes;
    if (t == nullptr)
        return gardees;
    XiPositionGuard garde(t);
    const bool aucun = GroupementLignesSelection().AvecLigneAucun;
    for (uint32_t n : selection) {
        const auto ligne = static_cast<int32_t>(n);
        // Headers are ruled out first, because PositionnerSurLigneListe may answer for a
        // neighbouring row instead of failing.
        if (EstLigneEnTete(ligne) || !PositionnerSurLigneListe(ligne))
            continue;
        // Context 3 accepts incompatible rows, and the none row at the top is kept whatever its
        // flag.
        if (t->Compatible == 0 && contexteCours != 3 && !(ligne == 1 && aucun))
            continue;
        gardees.push_back(n);
    }
    // A single row cannot mix calendars, and context 3 allows the mix, so the selection is final
    // here.
    if (gardees.size() < 2 || contexteCours == 3)
        return gardees;
    // One calendar: the first chosen row's.
    uint32_t calendrier = 0;
    // The order of the selection decides: with rows on calendars 2, 1 and 2, the first sets
    // calendar 2 and the second is dropped. None rows are kept with any calendar and do not set
    // it.
    for (uint32_t n : gardees)
        if (PositionnerSurLigneListe(static_cast<int32_t>(n)) && !lignes_selection::EstLigneAucun(*t)) {
            calendrier = t->Calendrier;
            break;
        }
    std::vector<uint32_t> resultat;
    for (uint32_t n : gardees)
        if (PositionnerSurLigneListe(static_cast<int32_t>(n)) &&
            (lignes_selection::EstLigneAucun(*t) || t->Calendrier == calendrier))
            resultat.push_back(n);
    return resultat;
}

void DeplierLigneCourante()
{
    if (lignes_selection::TableDesLignes == nullptr || XiNumeroCourant(lignes_selection::TableDesLignes) == 0)
        return;
    // Copied, since the walks below read other rows into the same work record.
    const LigneSelection courante = *lignes_selection::TableDesLignes;
    if (courante.EstClasse == 0 && courante.EstPartition == 0)
        return;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    // Flipped partitions (class row) or parts (partition row), then, for a class, the parts of the
    // partitions that went hidden.
    std::vector<int32_t> partitions;
    // Record order, because Affichee is the first key of the list's order and changing it would
    // move the row within the walk.
    for (bool encore = XiPremier(lignes_selection::TableDesLignes, 0); encore; encore = XiSuivant(lignes_selection::TableDesLignes, 0)) {
        LigneSelection& l = *lignes_selection::TableDesLignes;
        const bool fille = courante.EstClasse != 0
                               ? l.EstPartition != 0 && l.Tri1 == courante.Tri1
                               : l.EstPartition == 0 && l.Genre == 3 && l.Tri1 == courante.Tri1 &&
                                     l.Tri2 == courante.Tri2;
        if (!fille)
            continue;
        l.Affichee = l.Affichee != 0 ? 0 : 1;
        XiModifier(lignes_selection::TableDesLignes);
        if (courante.EstClasse != 0 && l.Affichee == 0)
            partitions.push_back(l.Tri2);
    }
    // Nothing went hidden: either the class was opened, or a partition row was clicked and its own
    // parts are already flipped.
    if (partitions.empty())
        return;
    // Closing a class has to hide the parts too, or those of an unfolded partition would remain
    // without their headings. For a class at Tri1 300 with partitions 2 and 5, both go hidden,
    // then the shown parts whose Tri2 is 2 or 5. When the class is opened again its partitions
    // come back with their parts still folded.
    for (bool encore = XiPremier(lignes_selection::TableDesLignes, 0); encore; encore = XiSuivant(lignes_selection::TableDesLignes, 0)) {
        LigneSelection& l = *lignes_selection::TableDesLignes;
        if (l.EstPartition == 0 && l.Genre == 3 && l.Tri1 == courante.Tri1 && l.Affichee != 0 &&
            std::find(partitions.begin(), partitions.end(), l.Tri2) != partitions.end()) {
            l.Affichee = 0;
            XiModifier(lignes_selection::TableDesLignes);
        }
    }
}

// ---- Typed search

int32_t RechercherMatiere(std::string_view texte)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr || lignes_selection::TableDesLignes == nullptr)
        return 0;
    uint32_t trouvee = 0;
    {
        XiPositionGuard garde(h);
        auto* m = static_cast<TMatiere*>(h);
        lignes_selection::PoserCourte(m->Libelle, 30, texte);
        // Cleared so that the code left by the last subject read plays no part in the search.
        std::memset(m->Code, 0, sizeof m->Code);
        const uint32_t position = XiChercher(h, 3);
        // Any result but 0 is taken, not just an exact match, so the beginning of a name already
        // leads to a subject.
        if (XiResultat != 0 && XiAllerALaPosition(h, 3, position))
            trouvee = XiNumeroCourant(h);
    }
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    // Subject rows keep Genre 0, hence the genre asked for. A subject found but not listed gives
    // the last shown row, as when none is found.
    return trouvee == 0 ? static_cast<int32_t>(NombreLignesSelection()) : lignes_selection::LigneListeDe(0, trouvee);
}

int32_t RechercherRessource(uint8_t genre, std::string_view texte)
{
    void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
    if (h == nullptr || lignes_selection::TableDesLignes == nullptr)
        return 0;
    const int32_t index = IndexNomDeGenre(genre);
    // Both cursors are put back on return: the name search moves the resource table and the lookup
    // of its row moves the list's.
    XiPositionGuard gardeRessources(h);
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    const lignes_selection::ChampNom champ = lignes_selection::ChampNomDeGenre(genre, h);
    lignes_selection::PoserCourte(champ.Nom, champ.Longueur, texte);
    if (champ.Efface != nullptr)
        std::memset(champ.Efface, 0, champ.TailleEfface);
    // XiResultat is read right after this search, before the loop's body, where
    // ChercherLigneSelection runs another search and sets it anew.
    uint32_t position = XiChercher(h, index);
    // From the resource found on, in name order, the first that has a row.
    for (bool encore = XiResultat != 0 && XiAllerALaPosition(h, index, position); encore;
         encore = XiSuivant(h, index)) {
        if (ChercherLigneSelection(genre, XiNumeroCourant(h)))
            return LigneListeCourante();
    }
    return static_cast<int32_t>(NombreLignesSelection());
}

int32_t RechercherPonderation(std::string_view texte)
{
    return lignes_selection::RechercherParLibelle(texte, CrochetsDesLignesSelection().LibellePonderation);
}

int32_t RechercherModalite(std::string_view texte)
{
    return lignes_selection::RechercherParLibelle(texte, CrochetsDesLignesSelection().LibelleModalite);
}
