/*
 * Keeps a table of column definitions, one record per context, list kind, screen or print side and
 * column name, and answers lookups, changes, saving and restoring from it. The kinds enter their
 * columns through InscrireColonnesDuGenre, which marks an existing table stale; the next access
 * through RefaireSiPerimee makes it again with defaults. ConstruireTableColonnes then gives the
 * titles and runs the rules, which switch option bits according to the data of the base, one
 * context at a time through the shared ContexteForce. Lookups move the table's single cursor, so
 * the found definition is the current record in Table. LireColonnes lays the stored layout over
 * those defaults and EcrireColonnes writes it.
 */
#include "lists/WinColon.h"

#include "datafile/ApresChargement.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// While not 0, ModifierDrapeauColonne works in this context instead of the current one; set it
// through TContexteRegle so that it is put back.
uint8_t ContexteForce = 0;

// Named, not anonymous: the batches of the build join the files of a folder.
namespace colonnes_listes {

using namespace octets;
namespace G = GenreListeColonnes;

// The pointer is both the table and its record buffer: fields are written through it, then
// XiAjouter or XiModifier stores them. Moving the cursor replaces what it shows.
TDefinitionColonne* Table = nullptr;
// Set when a kind enters its columns after the table was made: each unit enters its own at start-up, so the
// table is made again once, when next read, instead of once per unit.
bool TableAPerimee = false;
// The copy held between SauvegarderTableColonnes and RestaurerTableColonnes; there is one level
// only, and a second save drops the first.
TDefinitionColonne* Copie = nullptr;
// Record numbers of Table kept by EmpilerColonne. They mean nothing in another table, so the stack
// is emptied whenever the table is destroyed.
std::vector<uint32_t> PilePositions;

using Noms = std::vector<std::string_view>;

// The columns of the kinds whose own column table enters them (teachers, students, guardians, rooms,
// subjects, MEF, courses), and their names; their typos are the stored names.
struct ColonnesEntrees {
    // NomsDe is rebuilt from Colonnes in the same order, so one index serves both; index 0 is the
    // placeholder column.
    std::vector<TColonneDefinie> Colonnes;
    Noms NomsDe;
};
ColonnesEntrees EntreesProfesseurs, EntreesEleves, EntreesResponsables;
// The class, group, room, subject and MEF columns' own tables.
ColonnesEntrees EntreesClasses, EntreesGroupes;
ColonnesEntrees EntreesSalles;
ColonnesEntrees EntreesMatieres;
ColonnesEntrees EntreesMEF;
ColonnesEntrees EntreesCours;
// The mask drops the low bit, which marks the print side of a kind, so both sides share one column
// table. Kinds without an entered table (class services, departments, forecast classes) answer
// nullptr.
ColonnesEntrees* Entrees(uint8_t genre)
{
    switch (genre & 0xFE) {
    case G::Professeurs: return &EntreesProfesseurs;
    case G::Eleves: return &EntreesEleves;
    case G::Responsables: return &EntreesResponsables;
    case G::Classes: return &EntreesClasses;
    case G::Groupes: return &EntreesGroupes;
    case G::Salles: return &EntreesSalles;
    case G::Matieres: return &EntreesMatieres;
    case G::MEF: return &EntreesMEF;
    case G::Cours: return &EntreesCours;
    default: return nullptr;
    }
}
// A name's place here is the column's index and its default position, and TigesServicesClasse must
// follow the same order.
const Noms NomsServicesClasse{"ColServiceClasseBidon",     "ColServiceClasseClasse", "ColServiceClasseParties",
                              "ColServiceClasseMatiere",   "ColServiceClasseProfesseur", "ColServiceClasseMod",
                              "ColServiceClasseCoursAvec", "ColServiceClasseAlt",    "ColServiceClasseOcc",
                              "ColServiceClasseHEff"};
// This list and the next belong to kinds absent from OrdrePaires: a new table holds no record for
// them, and their definitions come from the lists or from stored preferences.
const Noms NomsPoles{"ColPoleBidon", "ColPoleLibelle", "ColPoleCoordinateur"};
const Noms NomsClassesPrev{"ColClassePrevBidon", "ColNom", "ColMef", "ColEffectif", "ColNiveau"};
// Answered by reference for a kind without names, so that loops over the names simply do nothing.
const Noms Aucun{};

// The pairs in the order the defaults are made.
constexpr uint8_t OrdrePaires[] = {G::Cours, G::Matieres, G::Professeurs, G::Groupes, G::Classes,
                                    G::Eleves, G::Salles,  G::MEF,         G::ServicesClasse, G::Responsables};

// The reference leads into the live entries, so it must not be kept across a call to
// InscrireColonnesDuGenre, which refills them.
const Noms& NomsDuGenre(uint8_t genre)
{
    switch (genre & 0xFE) {
    case G::Cours: return EntreesCours.NomsDe;
    case G::Matieres: return EntreesMatieres.NomsDe;
    case G::Professeurs: return EntreesProfesseurs.NomsDe;
    case G::Groupes: return EntreesGroupes.NomsDe;
    case G::Classes: return EntreesClasses.NomsDe;
    case G::Eleves: return EntreesEleves.NomsDe;
    case G::MEF: return EntreesMEF.NomsDe;
    case G::Salles: return EntreesSalles.NomsDe;
    case G::ServicesClasse: return NomsServicesClasse;
    case G::Responsables: return EntreesResponsables.NomsDe;
    default: return Aucun;
    }
}

// Answers 0 both for an unknown name and for the placeholder, which is why callers take 0 as "no
// real column".
uint8_t Indice(const Noms& noms, std::string_view nom)
{
    // PoserNom cuts a stored name at the same length.
    if (nom.size() > LongueurMaxNomColonne)
        nom = nom.substr(0, LongueurMaxNomColonne);
    for (size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == nom)
            return static_cast<uint8_t>(i);
    return 0;
}

// ---- Default widths ---------------------------------------------------------------------------------

using Largeurs = std::array<uint32_t, 10>;
// Fills slots 0 to 6, one per width class, leaves 7 and 8 at zero and puts the last value in slot
// 9, which LireColonnes restores whatever the class. L(45, 50, 55, 60, 65, 70, 75, 50) gives 45 in
// class 1, 75 in class 7 and 50 in slot 9.
constexpr Largeurs L(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e, uint32_t f, uint32_t g, uint32_t p)
{
    return {a, b, c, d, e, f, g, 0, 0, p};
}

// For the placeholder and for an index outside the kind's names: no width in the seven classes.
constexpr Largeurs LargeurBidon = L(0, 0, 0, 0, 0, 0, 0, 16);
// For a kind that has names but no entered column table, which leaves the class services.
constexpr Largeurs LargeurCommune = L(45, 50, 55, 60, 65, 70, 75, 50);

// ---- Titles -----------------------------------------------------------------------------------------

// The keys (or fixed texts) of a column's two titles; both empty: the column has none.
struct Titres {
    std::string Court;
    std::string Long;
    // When true, the two texts go into the record as they stand; otherwise ConstruireTableColonnes
    // takes them as keys and translates them.
    bool Fixe = false;
};

// Tige("Prof") gives the keys "WinColonProfCourt" and "WinColonProfLong"; Fixe stays false, so
// they get translated.
Titres Tige(std::string_view tige)
{
    const std::string t(tige);
    return {"WinColon" + t + "Court", "WinColon" + t + "Long"};
}


// Parallel to NomsServicesClasse: "Prof" at index 4 titles ColServiceClasseProfesseur, and the
// empty first entry leaves the placeholder without a title.
const std::vector<std::string_view> TigesServicesClasse{"", "Classe", "Parties", "Matiere", "Prof",
                                                        "Mod", "CoursAvec", "Alt", "Occ", "HEff"};

// `uneHeure` picks between the two wordings an entered column may have, depending on whether the
// base's hour lasts sixty minutes. Empty titles tell the caller to leave the record's titles
// alone.
Titres TitresDe(uint8_t genre, size_t i, bool uneHeure)
{
    const uint8_t paire = genre & 0xFE;
    const std::vector<std::string_view>* tiges = nullptr;
    switch (paire) {
    case G::Professeurs:
    case G::Eleves:
    case G::Responsables:
    case G::Classes:
    case G::Groupes:
    case G::Salles:
    case G::Matieres:
    case G::MEF:
    case G::Cours: {
        // Entrees cannot answer nullptr here: the cases above are exactly the kinds it knows.
        const auto& colonnes = Entrees(paire)->Colonnes;
        if (i >= colonnes.size())
            return {};
        const TTitresColonne& t = colonnes[i].Titres;
        return {std::string(t.CourtSelon(uneHeure)), std::string(t.LongSelon(uneHeure)), t.Fixe};
    }
    case G::ServicesClasse: tiges = &TigesServicesClasse; break;
    default: return {};
    }
    if (tiges == nullptr || i >= tiges->size() || (*tiges)[i].empty())
        return {};
    return Tige((*tiges)[i]);
}

// ---- Record fields ------------------------------------------------------------------------------------

void PoserCourte(uint8_t* champ, size_t capacite, std::string_view octets)
{
    // The field takes capacite + 1 bytes, a length byte and then the text; a longer text is cut.
    // "ColNom" is stored as 6, its six characters, then zeros.
    const size_t n = std::min(octets.size(), capacite);
    // The whole field is cleared before the copy so that no end of an older text stays in the
    // record; `octets` must therefore not point into this same field.
    std::memset(champ, 0, capacite + 1);
    champ[0] = static_cast<uint8_t>(n);
    std::memcpy(champ + 1, octets.data(), n);
}

// The length byte is held to the capacity, so 200 read from a 40-byte field gives 40 characters.
// The view points into the record and changes with it, so take a copy before moving the cursor.
std::string_view LireCourte(const uint8_t* champ, size_t capacite)
{
    const size_t n = std::min<size_t>(champ[0], capacite);
    return {reinterpret_cast<const char*>(champ + 1), n};
}

void PoserNom(TDefinitionColonne& d, std::string_view nom) { PoserCourte(d.Nom, LongueurMaxNomColonne, nom); }

void PoserTitres(TDefinitionColonne& d, std::string_view court, std::string_view longTitre)
{
    // Converted before being cut, so the limits of 8 and 40 count characters: an accented letter
    // takes one byte, not two as in UTF-8.
    PoserCourte(d.TitreCourt, 8, Utf8VersWindows1252(court));
    PoserCourte(d.TitreLong, 40, Utf8VersWindows1252(longTitre));
}

void CreerTableVide(TDefinitionColonne*& table)
{
    XiCreerTable(table, -1, sizeof(TDefinitionColonne), 3);
    // The keys are declared by the addresses of fields in the table's own record buffer, which is
    // why Chercher can seek by filling those fields.
    uint8_t* base = reinterpret_cast<uint8_t*>(table);
    XiDefinirIndex(table, IndexColonnesCle, 3, true);
    XiDefinirCle(table, IndexColonnesCle, 1, base + offsetof(TDefinitionColonne, Contexte), 1, ComparerOctet);
    XiDefinirCle(table, IndexColonnesCle, 2, base + offsetof(TDefinitionColonne, GenreListe), 1, ComparerOctet);
    XiDefinirCle(table, IndexColonnesCle, 3, base + offsetof(TDefinitionColonne, Nom), 31, ComparerChainesCourtes);
    // Groups the definitions of one context and kind together in display order;
    // ParcourirDefinitionsDepuis depends on this to know where a list ends.
    XiDefinirIndex(table, IndexColonnesPosition, 3, false);
    XiDefinirCle(table, IndexColonnesPosition, 1, base + offsetof(TDefinitionColonne, Contexte), 1, ComparerOctet);
    XiDefinirCle(table, IndexColonnesPosition, 2, base + offsetof(TDefinitionColonne, GenreListe), 1,
                 ComparerOctet);
    XiDefinirCle(table, IndexColonnesPosition, 3, base + offsetof(TDefinitionColonne, Position), 4,
                 ComparerCardinaux);
    XiDefinirIndex(table, IndexColonnesImpression, 1, false);
    XiDefinirCle(table, IndexColonnesImpression, 1, base + offsetof(TDefinitionColonne, Impression), 1,
                 ComparerOctet);
}

void RefaireSiPerimee();

// Finds a definition by its full key and makes it current. The sought key is written into the
// record buffer, so after a failure the buffer is no longer a faithful record and must not be
// written back.
bool Chercher(uint8_t contexte, uint8_t genre, std::string_view nom)
{
    RefaireSiPerimee();
    if (Table == nullptr)
        return false;
    Table->Contexte = contexte;
    Table->GenreListe = genre;
    PoserNom(*Table, nom);
    const uint32_t position = XiChercher(Table, IndexColonnesCle);
    // XiChercher gives a place in the index even without a match; only XiResultat at 1 confirms
    // that the key is there.
    if (XiResultat != 1)
        return false;
    return XiAllerALaPosition(Table, IndexColonnesCle, position);
}

// Runs `routine` on every definition in record order, each made current and written back when it answers
// true.
template <class Routine>
void PourChaqueDefinition(Routine routine)
{
    RefaireSiPerimee();
    if (Table == nullptr)
        return;
    // Puts the cursor back where the caller had it once the walk is over.
    XiPositionGuard garde(Table);
    // Record order rather than the position index: the routines may change Position, and a record
    // that moves in the index being walked could be met twice or missed. The routine itself must
    // not move the cursor.
    for (bool encore = XiPremier(Table, 0); encore; encore = XiSuivant(Table, 0))
        if (routine(*Table))
            XiModifier(Table);
}

// ---- Rules --------------------------------------------------------------------------------------------

// The rules act on one context through ContexteForce, which is 0 again afterwards.
class TContexteRegle {
public:
    // Keeps the previous value and gives it back on destruction, so a rule opened inside another
    // returns to the outer context, and an early return cannot leave a context forced.
    explicit TContexteRegle(uint8_t contexte) : FAncien(std::exchange(ContexteForce, contexte)) {}
    ~TContexteRegle() { ContexteForce = FAncien; }
    // A copy would put the old context back a second time, perhaps while another rule is running.
    TContexteRegle(const TContexteRegle&) = delete;
    TContexteRegle& operator=(const TContexteRegle&) = delete;

private:
    uint8_t FAncien;
};

// Changes bit 1 of the options and leaves the others, so the user's choice to show the column
// survives. A name missing from the context is passed over, since the result is dropped.
void Offrir(uint8_t genre, std::string_view nom, bool actif) { ModifierDrapeauColonne(genre, nom, actif, 1); }

// `genre` must be the screen side: the low bit is added to reach the print side, and an odd value
// would touch the print list twice.
void OffrirDeux(uint8_t genre, std::string_view nom, bool actif)
{
    Offrir(genre, nom, actif);
    Offrir(genre | 1, nom, actif);
}

// The columns of indexes premier to dernier of a kind's table.
void OffrirPlage(uint8_t genre, size_t premier, size_t dernier, bool actif)
{
    // Both ends are included, so 20 to 24 changes five columns. The range stops at the end of the
    // kind's names, and nothing happens while the kind has entered none.
    const Noms& noms = NomsDuGenre(genre);
    for (size_t i = premier; i <= dernier && i < noms.size(); ++i)
        Offrir(genre, noms[i], actif);
}

void OffrirListe(uint8_t genre, std::initializer_list<size_t> indices, bool actif)
{
    // The indexes are places in the kind's column table; those past its end are skipped.
    const Noms& noms = NomsDuGenre(genre);
    for (size_t i : indices)
        if (i < noms.size())
            Offrir(genre, noms[i], actif);
}

void RegleCours()
{
    // ColCoursGroupeAGenerer is offered again here on each run, so AppliquerRegleGroupesAGenerer
    // has to be called after this rule for its answer to hold.
    TContexteRegle regle(3);
    Offrir(G::Cours | 1, "ColCoursEtat", false);
    Offrir(G::Cours | 1, "ColCoursCouleur", false);
    for (std::string_view nom : {"ColCoursGroupeAGenerer", "ColCoursStatusExportSolvane", "ColCoursStatusExportSTSWEB"})
        OffrirDeux(G::Cours, nom, true);
}

void RegleMatieres()
{
    // The loop opens and closes the forced context at each turn, so the two contexts never mix.
    for (uint8_t contexte : {2, 3}) {
        TContexteRegle regle(contexte);
        OffrirDeux(G::Matieres, "ColMatiereDiscipline", false);
        OffrirDeux(G::Matieres, "ColMatiereEffectifParGroupe", false);
    }
}

// The index is the resource kind in the preferences' own numbering, not a list kind: the callers
// pass 0 for the teachers and 2 for the classes.
bool ModeStatistiques(uint8_t genreRessource)
{
    return PreferencesUtilisateur().ListesStatistiquesParGenre[genreRessource];
}

void RegleProfesseurs()
{
    // The numbers below are indexes in the entered teacher table, so inserting or moving a column
    // there means going through all these lists. Within a context the calls run in order and the
    // last one on a column wins.
    constexpr uint8_t E = G::Professeurs, I = G::Professeurs | 1;
    {
        TContexteRegle regle(1);
        OffrirListe(E, {18, 15, 53, 54}, false);
        OffrirPlage(E, 7, 14, false);
        OffrirPlage(E, 20, 24, false);
        OffrirPlage(E, 26, 46, false);
        OffrirPlage(E, 47, 51, false);
        OffrirListe(I, {7, 18, 15, 53, 54}, false);
        OffrirPlage(I, 8, 14, false);
        OffrirPlage(I, 20, 24, false);
        OffrirPlage(I, 26, 32, false);
        OffrirPlage(I, 33, 46, false);
        OffrirPlage(I, 47, 51, false);
    }
    {
        TContexteRegle regle(3);
        for (uint8_t g : {E, I})
            OffrirListe(g, {30, 31}, false);
        OffrirListe(E, {1, 2, 3, 4, 5, 7, 6}, true);
        OffrirListe(I, {1, 2, 3, 7, 6}, true);
        // Statistics mode offers one set of columns and the ordinary mode another; each branch
        // only adds its own set, apart from the half-hour column.
        if (ModeStatistiques(0)) {
            for (uint8_t g : {E, I}) {
                OffrirListe(g, {8, 9, 11, 12, 13, 14}, true);
                // With a single place per hour the half-hour column loses all its options, not
                // just the offer, so it cannot stay shown.
                if (InfosBase().NombrePlacesParHeure == 1)
                    ModifierDrapeauColonne(g, "ColProfTrouDemiHeure", false, OptionsColonne::Toutes);
                else
                    Offrir(g, "ColProfTrouDemiHeure", true);
            }
        } else {
            for (uint8_t g : {E, I}) {
                OffrirListe(g, {15, 18, 29, 26, 27, 28, 16, 17, 19, 25}, true);
                OffrirPlage(g, 20, 24, true);
            }
        }
        // Runs after both branches, so it has the last word: columns 16 and 17 end up offered in
        // statistics mode too, and 34 to 46 withdrawn in either mode.
        for (uint8_t g : {E, I}) {
            OffrirPlage(g, 34, 46, false);
            OffrirListe(g, {53, 47, 48, 49, 50}, false);
            OffrirListe(g, {51, 17, 16, 1}, true);
        }
        Offrir(E, "ColProfPublicationImp", true);
        Offrir(I, "ColProfPublicationImp", false);
    }
    {
        // This context acts on the screen list alone; the print definitions keep what they had.
        TContexteRegle regle(6);
        OffrirListe(E, {14, 27, 28, 29, 41, 42, 43, 4, 5, 6, 7, 15, 16, 17, 18, 25, 19}, false);
        OffrirPlage(E, 20, 24, false);
        OffrirPlage(E, 32, 40, false);
        OffrirPlage(E, 9, 13, false);
        OffrirPlage(E, 44, 54, false);
    }
    {
        TContexteRegle regle(4);
        OffrirListe(E, {4, 5, 15}, false);
        // The names and columns 16 and 17 are offered on both sides here, while the rest of this
        // context's rule only withdraws.
        for (uint8_t g : {E, I})
            OffrirListe(g, {1, 17, 16}, true);
        OffrirListe(E, {18, 7, 46, 53, 47, 48, 49, 50, 51, 52, 54}, false);
        OffrirPlage(E, 8, 14, false);
        OffrirPlage(E, 20, 24, false);
        OffrirPlage(E, 26, 33, false);
        OffrirListe(I, {4, 5, 15, 52, 54, 18, 20, 22, 21, 23, 24, 7, 0, 46, 53}, false);
        OffrirPlage(I, 8, 14, false);
        OffrirPlage(I, 26, 33, false);
        OffrirPlage(I, 47, 51, false);
    }
}

void RegleGroupes()
{
    TContexteRegle regle(3);
    OffrirDeux(G::Groupes, "ColGroupeEff", false);
    // The single headcount column withdrawn just above gives way to two, the typed one and the
    // computed one.
    OffrirDeux(G::Groupes, "ColGroupeEffSaisi", true);
    OffrirDeux(G::Groupes, "ColGroupeEffCalcule", true);
    OffrirDeux(G::Groupes, "ColGroupeNomGroupeGEP", false);
    OffrirDeux(G::Groupes, "ColGroupeContrat", OptionPremierEtablissement() == 2 && StatutEtablissementPrincipal() == 1);
    Offrir(G::Groupes, "ColGroupePublicationImp", true);
    Offrir(G::Groupes | 1, "ColGroupePublicationImp", false);
}

void RegleClasses()
{
    constexpr uint8_t E = G::Classes, I = G::Classes | 1;
    TContexteRegle regle(3);
    const bool eleves = InfosBase().GestionEleves;
    for (uint8_t g : {E, I}) {
        // One headcount column or two: without student management ColClasseEff is offered, with it
        // the typed and computed ones replace it. The opposite conditions keep the two sets from
        // appearing together.
        Offrir(g, "ColClasseEff", !eleves);
        Offrir(g, "ColClasseEffSaisi", eleves);
        Offrir(g, "ColClasseEffCalcule", eleves);
        OffrirListe(g, {8, 9, 10, 22, 13}, true);
        OffrirListe(g, {25, 23, 24}, false);
        Offrir(g, "ColClasseMEF", true);
        // The mask also carries the shown bit, so this column and the next come back displayed
        // even if they had been hidden.
        ModifierDrapeauColonne(g, "ColClasseNiv", true, OptionsColonne::Proposee | OptionsColonne::Affichee);
        ModifierDrapeauColonne(g, "ColClasseProfPrincipal", true,
                               OptionsColonne::Proposee | OptionsColonne::Affichee);
    }
    // Must follow the loop: in statistics mode the print list loses columns 8 and 13, which the
    // loop has just offered to both sides.
    if (ModeStatistiques(2)) {
        for (uint8_t g : {E, I})
            OffrirPlage(g, 14, 20, true);
        OffrirListe(I, {8, 13, 2, 3, 4}, false);
    }
    OffrirDeux(E, "ColClasseEtablissement", NombreDEtablissements() > 1);
    Offrir(E, "ColClassePublicationImp", true);
    Offrir(I, "ColClassePublicationImp", false);
}

void RegleEleves()
{
    TContexteRegle regle(3);
    // The range covers the screen list only; the two boarding columns below are offered on both
    // sides.
    OffrirPlage(G::Eleves, 1, 14, true);
    OffrirDeux(G::Eleves, "ColEleveRegime", true);
    OffrirDeux(G::Eleves, "ColEleveRegimeSortie", true);
    Offrir(G::Eleves, "ColElevePublicationImp", true);
    Offrir(G::Eleves | 1, "ColElevePublicationImp", false);
}

void RegleSalles()
{
    TContexteRegle regle(3);
    // Offered on screen and withdrawn from print, the same split as for teachers, groups, classes
    // and students.
    Offrir(G::Salles, "ColSallePublicationImp", true);
    Offrir(G::Salles | 1, "ColSallePublicationImp", false);
}

void RegleResponsables()
{
    TContexteRegle regle(3);
    OffrirDeux(G::Responsables, "ColResponsableAvecSMS", true);
}

// The hook may be unset; the options are changed all the same and nothing is laid out again.
void Redisposer()
{
    if (const auto& r = CrochetsDesColonnes().RedisposerAffichageCourant)
        r();
}

// ---- Back to defaults ---------------------------------------------------------------------------------

uint32_t BitDeListe(uint8_t genre)
{
    namespace M = MasqueListeColonnes;
    // The bit by which ReinitialiserColonnesEcran selects lists. A kind without a bit answers 0
    // and is left out of both resets, which protects the departments' and forecast classes' own
    // widths.
    switch (genre & 0xFE) {
    case G::Matieres: return M::Matieres;
    case G::Professeurs: return M::Professeurs;
    case G::Classes: return M::Classes;
    case G::Eleves: return M::Eleves;
    case G::Groupes: return M::Groupes;
    case G::Salles: return M::Salles;
    case G::Cours: return M::Cours;
    case G::MEF: return M::MEF;
    case G::ServicesClasse: return M::ServicesClasse;
    case G::Responsables: return M::Responsables;
    default: return 0;
    }
}

// Replaces all ten slots, so widths set under the other width classes go too.
void RemettreLargeurs(TDefinitionColonne& d, uint8_t indice)
{
    const Largeurs l = LargeursParDefautColonne(d.GenreListe, indice);
    std::copy(l.begin(), l.end(), d.Largeurs);
}

void ColonnesParDefaut()
{
    // Titles and rules come first: the resets below show the columns that are offered, so the
    // offers must already be settled.
    ConstruireTableColonnes();
    if (const auto& modes = CrochetsDesColonnes().AppliquerModesStatistiques)
        modes();
    // Zero in both masks means every context and every list that has a bit.
    ReinitialiserColonnesEcran(0, 0);
    ReinitialiserColonnesImpression();
}

} // namespace colonnes_listes

using namespace colonnes_listes;

CrochetsColonnes& CrochetsDesColonnes()
{
    // Made at the first call, so hooks can be set from any unit's start-up code whatever the order
    // of initialisation.
    static CrochetsColonnes crochets;
    return crochets;
}

// The pointer holds only until the table is next remade or destroyed: ask for it again rather than
// keeping it. It is null when no table was created.
TDefinitionColonne* TableColonnes()
{
    RefaireSiPerimee();
    return Table;
}

void DetruireTableColonnes()
{
    XiDetruireTable(Table);
    Table = nullptr;
    // Without this the next read would take the destroyed table for a stale one and make it again.
    TableAPerimee = false;
    PilePositions.clear();
}

// Replaces any existing table. Without defaults it stays empty, to be filled by the caller; with
// them each column gets a screen and a print record per context, with titles left blank until
// ConstruireTableColonnes.
void CreerTableColonnes(bool avecDefauts)
{
    DetruireTableColonnes();
    CreerTableVide(Table);
    if (!avecDefauts)
        return;
    XiDebutChargement(Table);
    for (uint8_t contexte = 1; contexte <= NombreContextesColonnes; ++contexte)
        for (uint8_t paire : OrdrePaires) {
            const Noms& noms = NomsDuGenre(paire);
            for (size_t j = 0; j < noms.size(); ++j)
                for (uint8_t impression : {0, 1}) {
                    // An alias of the record buffer, which XiAjouter stores as it stands; it still
                    // holds the previous record, hence the clearing just below.
                    TDefinitionColonne& d = *Table;
                    std::memset(&d, 0, sizeof d);
                    d.Contexte = contexte;
                    d.Impression = impression;
                    // The pairs are even, so adding 0 or 1 gives the screen or the print kind and
                    // keeps it in step with Impression.
                    d.GenreListe = static_cast<uint8_t>(paire | impression);
                    PoserNom(d, noms[j]);
                    // All options are on at first; the rules then withdraw what does not apply.
                    d.Options = OptionsColonne::Toutes;
                    d.Position = static_cast<uint32_t>(j);
                    // Only the course and teacher prints have an order of their own; the other
                    // columns start at their index, so index 3 stands at position 3.
                    if (impression == 1 && paire == G::Cours)
                        d.Position = PositionImpressionCours(static_cast<uint8_t>(j));
                    else if (impression == 1 && paire == G::Professeurs)
                        d.Position = PositionImpressionProfesseur(contexte, static_cast<uint8_t>(j));
                    const Largeurs l = LargeursParDefautColonne(paire, static_cast<uint8_t>(j));
                    std::copy(l.begin(), l.end(), d.Largeurs);
                    XiAjouter(Table);
                }
        }
    XiFinChargement(Table);
}

namespace colonnes_listes {
// CreerTableColonnes clears the mark through DetruireTableColonnes, so several kinds entered in a
// row cost one rebuild. That rebuild returns to defaults and loses changed definitions, titles and
// stacked positions.
void RefaireSiPerimee()
{
    if (TableAPerimee)
        CreerTableColonnes(true);
}
} // namespace colonnes_listes

// When true, the definition found is the table's current record, ready to be read through
// TableColonnes.
bool ChercherDefinitionColonne(uint8_t contexte, uint8_t genreListe, std::string_view nom)
{
    return Chercher(contexte, genreListe, nom);
}

bool ModifierDefinitionColonne(uint8_t contexte, uint8_t genreListe, std::string_view nom,
                               const std::function<bool(TDefinitionColonne&)>& changer)
{
    TDefinitionColonne* t = TableColonnes();
    // `changer` works directly on the record buffer. Answering false skips the write but does not
    // undo what it changed there, so it should decide before it modifies.
    if (t == nullptr || !Chercher(contexte, genreListe, nom) || !changer(*t))
        return false;
    XiModifier(t);
    return true;
}

bool ModifierDefinitionColonneNumero(uint32_t numero, const std::function<void(TDefinitionColonne&)>& changer)
{
    TDefinitionColonne* t = TableColonnes();
    // Also covers a missing table, so `t` is not null beyond this test.
    if (!RevenirADefinitionColonne(numero))
        return false;
    changer(*t);
    XiModifier(t);
    return true;
}

void ParcourirDefinitionsDuGenre(uint8_t contexte, uint8_t genreListe, int32_t index,
                                 const std::function<bool(const TDefinitionColonne&, uint32_t numero)>& routine)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return;
    // Goes through the whole index and filters, so any index will do and its order is the order of
    // the calls. The routine stops the walk by answering false; the cursor stays where the walk
    // ended.
    for (bool encore = XiPremier(t, index); encore; encore = XiSuivant(t, index))
        if (t->Contexte == contexte && t->GenreListe == genreListe && !routine(*t, XiNumeroCourant(t)))
            return;
}

void ParcourirDefinitionsDepuis(uint8_t contexte, uint8_t genreListe, std::string_view nom,
                                const std::function<void(const TDefinitionColonne&)>& routine)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr || !Chercher(contexte, genreListe, nom))
        return;
    // Starts on the named definition and goes on by position. The index groups a context's kind
    // together, so the first record of another group ends the walk: starting at position 2 of 0 to
    // 4 visits 2, 3 and 4.
    for (bool encore = true; encore && t->GenreListe == genreListe && t->Contexte == contexte;
         encore = XiSuivant(t, IndexColonnesPosition))
        routine(*t);
}

// 0 when there is no table, a number RevenirADefinitionColonne refuses, so the pair can be used
// without a test between them.
uint32_t DefinitionColonneCourante()
{
    TDefinitionColonne* t = TableColonnes();
    return t != nullptr ? XiNumeroCourant(t) : 0;
}

bool RevenirADefinitionColonne(uint32_t numero)
{
    TDefinitionColonne* t = TableColonnes();
    return t != nullptr && numero != 0 && XiRevenir(t, numero);
}

bool AjouterDefinitionColonne(const std::function<void(TDefinitionColonne&)>& remplir)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return false;
    // The buffer still holds the last current record, or a key left by a search, so `remplir` has
    // to set each field and not only those it cares about.
    remplir(*t);
    return XiAjouter(t);
}

bool SupprimerDefinitionColonne(uint32_t numero)
{
    return RevenirADefinitionColonne(numero) && XiSupprimer(TableColonnes());
}

uint8_t ContexteCourantColonnes()
{
    const auto& c = CrochetsDesColonnes().ContexteCourant;
    const uint8_t contexte = c ? c() : 3;
    // A missing hook or an answer out of range falls back to context 3: an answer of 0 gives 3.
    return contexte >= 1 && contexte <= NombreContextesColonnes ? contexte : 3;
}

bool ModifierDrapeauColonne(uint8_t genreListe, std::string_view nom, bool actif, uint8_t masque)
{
    // A rule's forced context comes before the one the user is looking at.
    const uint8_t contexte = ContexteForce != 0 ? ContexteForce : ContexteCourantColonnes();
    if (!Chercher(contexte, genreListe, nom))
        return false;
    // Only the bits of `masque` move: options 5 with mask 4 switched off become 1. The cursor is
    // left on the definition.
    if (actif)
        Table->Options |= masque;
    else
        Table->Options &= static_cast<uint8_t>(~masque);
    return XiModifier(Table);
}

// The declared size must match the names: a spare slot would hold an empty name, and
// EstColonneObligatoire would then accept an empty string.
const std::array<std::string_view, 18> ColonnesObligatoires = {
    "ColMatiereLibelle",      "ColMatiereCode",          "ColLibelleMEF",           "ColCode1MEF",
    "ColProfNom",             "ColProfPrenom",           "ColClasseNom",            "ColGroupeNom",
    "ColSalleNom",            "ColCoursProf",            "ColCoursMatiere",         "ColEleveNom",
    "ColElevePrenom",         "ColEleveNaissance",       "ColEleveSexe",            "ColServiceClasseClasse",
    "ColServiceClasseMatiere", "ColServiceClasseProfesseur",
};

bool EstColonneObligatoire(std::string_view nom)
{
    return std::find(ColonnesObligatoires.begin(), ColonnesObligatoires.end(), nom) != ColonnesObligatoires.end();
}

// The name is given back as stored because it is compared with the kinds' names; only the titles
// are converted from Windows-1252.
std::string NomColonne(const TDefinitionColonne& d) { return std::string(LireCourte(d.Nom, LongueurMaxNomColonne)); }
std::string TitreCourtColonne(const TDefinitionColonne& d) { return Windows1252VersUtf8(LireCourte(d.TitreCourt, 8)); }
std::string TitreLongColonne(const TDefinitionColonne& d) { return Windows1252VersUtf8(LireCourte(d.TitreLong, 40)); }

// Turns the width class, 1 to 7, into a slot of Largeurs: class 3 gives slot 2. Without a hook it
// is class 1, and values outside are held to the nearest end, so 0 gives slot 0 and 9 gives slot
// 6.
size_t IndiceLargeurCourante()
{
    const auto& c = CrochetsDesColonnes().ClasseLargeur;
    const uint8_t classe = c ? c() : 1;
    return static_cast<size_t>(std::clamp<uint8_t>(classe, 1, 7) - 1);
}

const std::vector<std::string_view>& NomsColonnes(uint8_t genreListe) { return NomsDuGenre(genreListe); }
const std::vector<std::string_view>& NomsColonnesPoles() { return NomsPoles; }

uint8_t IndiceColonneCours(std::string_view nom) { return Indice(EntreesCours.NomsDe, nom); }
uint8_t IndiceColonneMatieres(std::string_view nom) { return Indice(EntreesMatieres.NomsDe, nom); }
uint8_t IndiceColonneMEF(std::string_view nom) { return Indice(EntreesMEF.NomsDe, nom); }
uint8_t IndiceColonneProfesseurs(std::string_view nom) { return Indice(EntreesProfesseurs.NomsDe, nom); }
uint8_t IndiceColonneClasses(std::string_view nom) { return Indice(EntreesClasses.NomsDe, nom); }
uint8_t IndiceColonneEleves(std::string_view nom) { return Indice(EntreesEleves.NomsDe, nom); }
uint8_t IndiceColonneGroupes(std::string_view nom) { return Indice(EntreesGroupes.NomsDe, nom); }
uint8_t IndiceColonneSalles(std::string_view nom) { return Indice(EntreesSalles.NomsDe, nom); }
uint8_t IndiceColonneResponsables(std::string_view nom) { return Indice(EntreesResponsables.NomsDe, nom); }
uint8_t IndiceColonnePoles(std::string_view nom) { return Indice(NomsPoles, nom); }
uint8_t IndiceColonneClassesPrev(std::string_view nom) { return Indice(NomsClassesPrev, nom); }

std::string_view NomColonneDIndice(uint8_t genreListe, uint8_t indice)
{
    // Departments and forecast classes are named here because NomsDuGenre answers an empty list
    // for them.
    const Noms& noms = (genreListe & 0xFE) == G::Poles         ? NomsPoles
                       : (genreListe & 0xFE) == G::ClassesPrev ? NomsClassesPrev
                                                               : NomsDuGenre(genreListe);
    if (noms.empty())
        return {};
    // An index past the end gives the placeholder's name: 3 for the departments, which have three
    // names, gives ColPoleBidon.
    return indice < noms.size() ? noms[indice] : noms[0];
}

std::array<uint32_t, 10> LargeursParDefautColonne(uint8_t genreListe, uint8_t indice)
{
    const Noms& noms = NomsDuGenre(genreListe);
    // This test also protects the access to Colonnes below, which has as many entries as the
    // names. Kinds without names leave here as well.
    if (indice == 0 || indice >= noms.size())
        return LargeurBidon;
    if (const ColonnesEntrees* e = Entrees(genreListe))
        return e->Colonnes[indice].Largeurs;
    return LargeurCommune;
}

uint32_t PositionImpressionCours(uint8_t indice)
{
    const auto& colonnes = EntreesCours.Colonnes;
    return indice < colonnes.size() ? colonnes[indice].PositionImprimee : 0;
}

uint32_t PositionImpressionProfesseur(uint8_t contexte, uint8_t indice)
{
    // Only context 4 has its own print order for the teachers; elsewhere the position is the
    // column's index.
    if (contexte != 4)
        return indice;
    const auto& colonnes = EntreesProfesseurs.Colonnes;
    return indice < colonnes.size() ? colonnes[indice].PositionImpressionServices : 0;
}

void InscrireColonnesDuGenre(uint8_t genreListe, std::vector<TColonneDefinie> colonnes)
{
    // The print side may be given as well as the screen side; a kind without an entered table is
    // ignored.
    ColonnesEntrees* e = Entrees(genreListe);
    if (e == nullptr)
        return;
    e->Colonnes = std::move(colonnes);
    // Refilled after the move, from the columns as now held, so that names and columns keep the
    // same indexes.
    e->NomsDe.clear();
    for (const TColonneDefinie& c : e->Colonnes)
        e->NomsDe.push_back(c.Nom);
    // Without a table there is nothing to remake, as its creation will read the new entries.
    if (Table != nullptr)
        TableAPerimee = true;
}

void EmpilerColonne()
{
    // A stale table has to be remade before the push: doing it later would empty the stack and
    // lose this position.
    RefaireSiPerimee();
    if (Table != nullptr)
        PilePositions.push_back(XiNumeroCourant(Table));
}

void DepilerColonne()
{
    // If the table was destroyed or remade since the push, the stack is empty and the cursor stays
    // where it is.
    if (Table == nullptr || PilePositions.empty())
        return;
    const uint32_t numero = PilePositions.back();
    PilePositions.pop_back();
    XiRevenir(Table, numero);
}

void SauvegarderTableColonnes()
{
    // Dropped before anything else, so without a table no old copy remains for
    // RestaurerTableColonnes to bring back.
    XiDetruireTable(Copie);
    Copie = nullptr;
    RefaireSiPerimee();
    if (Table == nullptr)
        return;
    CreerTableVide(Copie);
    // The walk moves the live table's cursor, and the caller expects to find it unchanged.
    XiPositionGuard garde(Table);
    for (bool encore = XiPremier(Table, 0); encore; encore = XiSuivant(Table, 0)) {
        *Copie = *Table;
        XiAjouter(Copie);
    }
}

// Ends what SauvegarderTableColonnes began: true brings the saved definitions back, false keeps
// the current ones. The copy is released in both cases.
void RestaurerTableColonnes(bool restaurer)
{
    if (restaurer && Copie != nullptr) {
        // An empty table, since the copy brings all the records; this also empties the stack of
        // positions.
        CreerTableColonnes(false);
        for (bool encore = XiPremier(Copie, 0); encore; encore = XiSuivant(Copie, 0)) {
            *Table = *Copie;
            XiAjouter(Table);
        }
    }
    XiDetruireTable(Copie);
    Copie = nullptr;
}

// Gives the columns their titles and runs the rules on the existing table, without touching
// positions or widths. It can run again whenever the data behind the rules has changed.
void ConstruireTableColonnes()
{
    RefaireSiPerimee();
    if (Table == nullptr)
        CreerTableColonnes(true);
    // The hour is stored as a fraction of a day, so sixty minutes is 1/24. Both values pass
    // through AffecterDuree and DureesEgales because 1/24 has no exact binary form.
    const bool uneHeure = DureesEgales(AffecterDuree(InfosBase().DureeHeure), AffecterDuree(1.0 / 24.0));
    PourChaqueDefinition([&](TDefinitionColonne& d) {
        const std::string nom = NomColonne(d);
        // The courses' placeholder loses all its options so that it is neither offered nor shown.
        if (nom == "ColCoursBidon") {
            d.Options = 0;
            return true;
        }
        const uint8_t i = Indice(NomsDuGenre(d.GenreListe), nom);
        // Placeholders and names the kind does not know keep their record untouched.
        if (i == 0)
            return false;
        const Titres t = TitresDe(d.GenreListe, i, uneHeure);
        if (t.Court.empty() && t.Long.empty())
            return false;
        if (t.Fixe)
            PoserTitres(d, t.Court, t.Long);
        else
            PoserTitres(d, TraduireCle(t.Court), TraduireCle(t.Long));
        return true;
    });
    // The rules look definitions up and move the cursor, so they wait for the walk above to end.
    // The last two cover all contexts and ask for a new layout.
    RegleCours();
    RegleMatieres();
    RegleProfesseurs();
    RegleGroupes();
    RegleClasses();
    RegleEleves();
    RegleSalles();
    RegleResponsables();
    AppliquerRegleSites();
    AppliquerRegleInterclasse();
}

// Either condition is enough: the mode chosen in the settings, or more than one site in the data.
bool EstMultiSite() { return InfosBase().ParametresSites.ModeSites != 0 || NombreDeSites() > 1; }

void AppliquerRegleSites()
{
    const bool multi = EstMultiSite();
    for (uint8_t contexte = 1; contexte <= NombreContextesColonnes; ++contexte) {
        TContexteRegle regle(contexte);
        OffrirDeux(G::Cours, "ColCoursSite", multi);
        OffrirDeux(G::Salles, "ColSalleSite", multi);
    }
    // The hooks run after the loop, once no context is forced, so a flag they change goes to the
    // current context.
    if (const auto& listes = CrochetsDesColonnes().AppliquerSitesAuxListes)
        listes(multi);
    if (const auto& resume = CrochetsDesColonnes().AppliquerSitesAuResumeAbsences)
        resume();
    Redisposer();
}

void AppliquerRegleInterclasse()
{
    // One of the two breaks is enough, and the column is switched in the screen lists only.
    const bool recreations = InfosBase().RecreationMatin || InfosBase().RecreationApresMidi;
    for (uint8_t contexte = 1; contexte <= NombreContextesColonnes; ++contexte) {
        TContexteRegle regle(contexte);
        Offrir(G::Cours, "ColCoursInterclasse", recreations);
    }
    Redisposer();
}

void AppliquerReglePeriodes()
{
    const uint32_t calendriers = NombreCalendriers();
    // Several calendars are enough whatever their periods; a single one counts only if it has
    // several periods, so one calendar with one period gives false.
    const bool plusieurs = calendriers > 1 || (calendriers == 1 && NombrePeriodes() > 1);
    {
        // The braces end the forced context before the lists are refreshed, so the hook sees the
        // real current context.
        TContexteRegle regle(3);
        OffrirDeux(G::Cours, "ColCoursPeriodes", plusieurs);
        OffrirDeux(G::Cours, "ColCoursFractionnable", plusieurs);
    }
    if (const auto& actualiser = CrochetsDesColonnes().ActualiserListeSiAffichee)
        actualiser({7});
}

void AppliquerRegleCalendriers()
{
    const bool plusieurs = NombreCalendriers() > 1;
    {
        TContexteRegle regle(3);
        OffrirDeux(G::Cours, "ColCoursCalendrier", plusieurs);
        OffrirDeux(G::Classes, "ColClasseCalendrier", plusieurs);
        OffrirDeux(G::Groupes, "ColGroupeCalendrier", plusieurs);
    }
    if (const auto& actualiser = CrochetsDesColonnes().ActualiserListeSiAffichee)
        actualiser({3, 5, 7});
}

// Neither refreshes a list nor asks for a layout, unlike the neighbouring rules; that is left to
// the caller.
void AppliquerRegleGroupesAGenerer(bool actif)
{
    for (uint8_t contexte = 1; contexte <= NombreContextesColonnes; ++contexte) {
        TContexteRegle regle(contexte);
        OffrirDeux(G::Cours, "ColCoursGroupeAGenerer", actif);
    }
}

void ReinitialiserColonnesEcran(uint16_t contextes, uint32_t listes)
{
    PourChaqueDefinition([&](TDefinitionColonne& d) {
        // Odd kinds are the print side, which ReinitialiserColonnesImpression handles.
        if ((d.GenreListe & 1) != 0 || d.Contexte < 1 || d.Contexte > NombreContextesColonnes)
            return false;
        // The bit number is the context itself, so 16 selects context 4, bit 0 is not used, and 0
        // selects all.
        if (contextes != 0 && (contextes & (1u << d.Contexte)) == 0)
            return false;
        const uint32_t bit = BitDeListe(d.GenreListe);
        if (bit == 0 || (listes != 0 && (listes & bit) == 0))
            return false;
        const std::string nom = NomColonne(d);
        const uint8_t i = Indice(NomsDuGenre(d.GenreListe), nom);
        if (d.GenreListe == G::Professeurs) {
            // The teachers' shown bit follows the offer both ways, so a withdrawn column is also
            // hidden, and context 6 hides the first name. For the other kinds below the reset only
            // shows columns and hides none.
            const bool affichee = (d.Options & OptionsColonne::Proposee) != 0 &&
                                  !(d.Contexte == 6 && nom == "ColProfPrenom");
            d.Options = affichee ? d.Options | OptionsColonne::Affichee
                                 : d.Options & static_cast<uint8_t>(~OptionsColonne::Affichee);
        } else if ((d.Options & OptionsColonne::Proposee) != 0) {
            d.Options |= OptionsColonne::Affichee;
        }
        d.Position = i;
        RemettreLargeurs(d, i);
        return true;
    });
    // Has to follow the walk, which has just put the teachers of context 4 back in index order;
    // the hook gives that list its own order again.
    if ((contextes == 0 || (contextes & (1u << 4)) != 0) &&
        (listes == 0 || (listes & MasqueListeColonnes::Professeurs) != 0))
        if (const auto& ordre = CrochetsDesColonnes().OrdreListeVieScolaire)
            ordre();
}

void ReinitialiserColonnesImpression()
{
    PourChaqueDefinition([&](TDefinitionColonne& d) {
        if ((d.GenreListe & 1) == 0 || BitDeListe(d.GenreListe) == 0)
            return false;
        const uint8_t i = Indice(NomsDuGenre(d.GenreListe), NomColonne(d));
        // An offered column becomes shown; one that is not offered keeps its shown bit as it was.
        if ((d.Options & OptionsColonne::Proposee) != 0)
            d.Options |= OptionsColonne::Affichee;
        // The teacher and course prints keep their own order, as a new table gives it them.
        d.Position = (d.GenreListe & 0xFE) == G::Professeurs ? PositionImpressionProfesseur(d.Contexte, i)
                     : (d.GenreListe & 0xFE) == G::Cours      ? PositionImpressionCours(i)
                                                              : i;
        RemettreLargeurs(d, i);
        return true;
    });
}

std::array<uint8_t, TailleDefinitionColonne> OctetsDefinitionColonne(const TDefinitionColonne& d)
{
    std::array<uint8_t, TailleDefinitionColonne> o{};
    // What stands before Position is copied as it is; the numbers go through PutU32.
    // DefinitionColonneDOctets mirrors this layout, so the two change together.
    std::memcpy(o.data(), &d, offsetof(TDefinitionColonne, Position));
    PutU32(o.data() + offsetof(TDefinitionColonne, Position), d.Position);
    // Slot i lies 4 * i bytes after the start of the widths, so slot 9 begins at 36.
    for (size_t i = 0; i < 10; ++i)
        PutU32(o.data() + offsetof(TDefinitionColonne, Largeurs) + 4 * i, d.Largeurs[i]);
    return o;
}

// `octets` must hold TailleDefinitionColonne bytes; LireColonnes calls it only once a full record
// has been read.
TDefinitionColonne DefinitionColonneDOctets(const uint8_t* octets)
{
    TDefinitionColonne d{};
    std::memcpy(&d, octets, offsetof(TDefinitionColonne, Position));
    d.Position = GetU32(octets + offsetof(TDefinitionColonne, Position));
    for (size_t i = 0; i < 10; ++i)
        d.Largeurs[i] = GetU32(octets + offsetof(TDefinitionColonne, Largeurs) + 4 * i);
    return d;
}

// Writes a four-byte count, then that many fixed-size records. Without a stream there is nothing
// to do, which counts as success.
bool EcrireColonnes(TBinaryFormatterWithSize* flux)
{
    if (flux == nullptr)
        return true;
    RefaireSiPerimee();
    uint8_t nombre[4];
    // A missing table is written as a count of 0, which LireColonnes reads back as no change.
    PutU32(nombre, Table != nullptr ? XiNombreArticles(Table) : 0);
    if (flux->EcrireBloc(nombre, 4) != 4)
        return false;
    if (Table == nullptr)
        return true;
    XiPositionGuard garde(Table);
    for (bool encore = XiPremier(Table, 0); encore; encore = XiSuivant(Table, 0)) {
        const auto octets = OctetsDefinitionColonne(*Table);
        if (flux->EcrireBloc(octets.data(), static_cast<int32_t>(octets.size())) !=
            static_cast<int32_t>(octets.size()))
            return false;
    }
    return true;
}

namespace colonnes_listes {

// A stored definition of a kind that has no defaults but that a list writes itself (the subject
// departments' and the forecast classes' widths): kept as read, once its texts are within their widths.
bool AjouterDefinitionConservee(const TDefinitionColonne& lue)
{
    // A stored column of any other kind is dropped here: if it was not found, the current columns
    // no longer include it.
    if ((lue.GenreListe != G::Poles && lue.GenreListe != G::ClassesPrev) || lue.Contexte < 1 ||
        lue.Contexte > NombreContextesColonnes)
        return false;
    TDefinitionColonne& d = *Table;
    d = lue;
    // Worked out again from the kind rather than taken from the stored byte, so the two agree.
    d.Impression = d.GenreListe & 1;
    // Read from `lue` and not from `d`, since PoserCourte clears its target first. This limits a
    // length byte that is too large and clears what follows the text.
    PoserCourte(d.Nom, LongueurMaxNomColonne, LireCourte(lue.Nom, LongueurMaxNomColonne));
    PoserCourte(d.TitreCourt, 8, LireCourte(lue.TitreCourt, 8));
    PoserCourte(d.TitreLong, 40, LireCourte(lue.TitreLong, 40));
    std::memset(d.Reserve, 0, sizeof d.Reserve);
    return XiAjouter(Table);
}

} // namespace colonnes_listes

// Lays the stored layout over the table's definitions. Records already applied stay so when a
// later one cannot be read in full and the answer is false.
bool LireColonnes(TBinaryFormatterWithSize* flux)
{
    if (flux == nullptr)
        return true;
    RefaireSiPerimee();
    if (Table == nullptr)
        CreerTableColonnes(true);
    uint8_t compte[4];
    if (flux->LireBloc(compte, 4) < 4)
        return false;
    const uint32_t nombre = GetU32(compte);
    const size_t largeur = IndiceLargeurCourante();
    std::array<uint8_t, TailleDefinitionColonne> octets{};
    for (uint32_t n = 0; n < nombre; ++n) {
        if (flux->LireBloc(octets.data(), static_cast<int32_t>(octets.size())) <
            static_cast<int32_t>(octets.size()))
            return false;
        const TDefinitionColonne lue = DefinitionColonneDOctets(octets.data());
        // Either way the record has been read in full, so the stream stays lined up for the next
        // one.
        if (!Chercher(lue.Contexte, lue.GenreListe, LireCourte(lue.Nom, LongueurMaxNomColonne))) {
            AjouterDefinitionConservee(lue);
            continue;
        }
        TDefinitionColonne& d = *Table;
        // Only the shown bit comes from the stored record; whether a column is offered remains the
        // rules' decision, so old preferences cannot bring back a withdrawn column.
        d.Options = static_cast<uint8_t>((d.Options & ~OptionsColonne::Affichee) |
                                         (lue.Options & OptionsColonne::Affichee));
        d.Position = lue.Position;
        // Only the current width class and slot 9 are taken: in class 3 these are slots 2 and 9,
        // and the others keep the table's values.
        d.Largeurs[largeur] = lue.Largeurs[largeur];
        d.Largeurs[9] = lue.Largeurs[9];
        XiModifier(Table);
    }
    return true;
}

void InscrireColonnes()
{
    VOK_UNITE_INSCRITE();
    ContexteForce = 0;
    // An empty table marked stale: the kinds can enter their columns in any order, and the first
    // read makes the defaults once from all of them.
    CreerTableColonnes(false);
    TableAPerimee = true;
    // In order: how the stored layout is read, how it is written, and how it returns to defaults.
    InscrireProprietairePreferences(
        ItemPreferences::ColonnesListes,
        {[](TBinaryFormatterWithSize& flux) { return LireColonnes(&flux); },
         [](TBinaryFormatterWithSize& flux) { return EcrireColonnes(&flux); }, [](bool) { ColonnesParDefaut(); }});
    // The kernel's step that inserts the course print columns works on the course lists of context 3.
    static TDefinitionColonneCours lue;
    AccesColonnesCours& acces = CrochetsDApresChargement().Colonnes;
    // Answers a pointer to one shared record, overwritten by the next successful call, so the
    // caller must use it before searching again. The numbers 0 and 1 are used directly as list
    // kinds, screen then print.
    acces.Chercher = [](int32_t genre, std::string_view nom) -> TDefinitionColonneCours* {
        if (genre < 0 || genre > 1 || !ChercherDefinitionColonne(3, static_cast<uint8_t>(genre), nom))
            return nullptr;
        lue.Position = static_cast<int32_t>(Table->Position);
        lue.Drapeau = Table->Options & OptionsColonne::Affichee;
        return &lue;
    };
    acces.Ecrire = [](int32_t genre, std::string_view nom, const TDefinitionColonneCours& definition) {
        if (genre < 0 || genre > 1 || !ChercherDefinitionColonne(3, static_cast<uint8_t>(genre), nom))
            return;
        // Only the position is written back; the other fields of `definition` are not used.
        Table->Position = static_cast<uint32_t>(definition.Position);
        XiModifier(Table);
    };
    // After the main base was read: titles and rules from its data.
    InscrireEtapeApresChargement(EtapeApresChargement::ColonneInterclasse, [] {
        // The rules read settings and counts from the base, so they wait until it is loaded.
        // Unlike ColonnesParDefaut, this step resets neither positions nor widths, and a stored
        // layout stays in place.
        ConstruireTableColonnes();
        if (const auto& modes = CrochetsDesColonnes().AppliquerModesStatistiques)
            modes();
        return false;
    });
    // A new base has no stored layout to respect, so it gets the full reset.
    InscrireDefautNouvelleBase(ColonnesParDefaut);
}
