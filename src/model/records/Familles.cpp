/*
 * Stores families, their sub-families and the placements of members in them, as three linked
 * tables. The kind of a family decides which table its members come from, so a placement's
 * Ressource means nothing until the family has been read; loading, saving, merging, checking and
 * dumping all go through GenreDeFamille and TableDeGenreFamille for that. Families have to be
 * loaded before sub-families, and both before placements, because each refers to the earlier ones.
 * Walks first collect record numbers and then read the records one by one, so a routine may delete
 * what it visits. Deleting works downwards: placements, then the sub-family, then the family.
 */
#include "model/records/Familles.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using F = TFamille;
using SFam = TSousFamille;
using RelFam = TRelationFamille;

constexpr uint16_t FNom = offsetof(F, Nom), FGenre = offsetof(F, GenreFamille);
constexpr uint16_t SNomSousFamille = offsetof(SFam, Nom), SFamille = offsetof(SFam, Famille);
constexpr uint16_t RRessourceFamille = offsetof(RelFam, Ressource), RFamille = offsetof(RelFam, Famille),
                   RSousFamille = offsetof(RelFam, SousFamille);

// The ranks under which InscrireTablesFamilles registers the three older readers, in the order in
// which the tables depend on each other.
constexpr int32_t RangAncienFamilles = 350, RangAncienSousFamilles = 351, RangAncienRelationsFamille = 352;

// ---- Families ----

constexpr PartieCle CleFamille[] = {{FGenre, 1, ComparerOctet}, {FNom, 31, ComparerChainesCourtes}};
// Kind comes before name in the key, so the families of one kind follow each other in name order;
// FamillesDeGenre and the ranks built on it rely on this.
constexpr Index IndexFamille[] = {{true, CleFamille}};
// Each entry gives offset and size in the file, then offset and size in memory. Here the name has
// 10 bytes at 4 and the kind is at 14, which leaves the last of the 16 bytes unused; in memory the
// name takes its full 31 bytes.
constexpr Champ ChampsFamille16[] = {
    {0, 4, MembreIdent, 4}, {4, 10, FNom, 31, Conversion::Texte}, {14, 1, FGenre, 1}};
constexpr Champ ChampsFamille[] = {{0, 4, MembreIdent, 4}, {4, 31, FNom, 31, Conversion::Texte}, {35, 1, FGenre, 1}};
constexpr Disposition DispositionsFamille[] = {{16, ChampsFamille16, {13, 0, 0, 4}, 4}, {36, ChampsFamille}};
constexpr ChampTrace TraceFamille[] = {
    {"Nom = '%s';", FNom, 31},
    {"GenreFamille = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return GenreFamilleEnTexte(static_cast<const F*>(a)->GenreFamille); }},
};

// ---- Sub-families ----

constexpr PartieCle CleSousFamille[] = {{SFamille, 4, ComparerCardinaux}, {SNomSousFamille, 31, ComparerChainesCourtes}};
// The family is the first part of the key, so the name alone finds nothing:
// ChercherSousFamilleDeNom fills both parts.
constexpr Index IndexSousFamille[] = {{true, CleSousFamille}};
constexpr Champ ChampsSousFamille20[] = {
    {0, 4, MembreIdent, 4},
    {4, 12, SNomSousFamille, 31, Conversion::Texte},
    {16, 4, SFamille, 4, Conversion::Reference, &TableFamille, RegleReference::Abandonner}};
// The name ends at 4 + 31 = 35, and the family starts at 36 on a multiple of four; the byte
// between carries nothing. The family is an Ident in the file and a record number in memory.
constexpr Champ ChampsSousFamille[] = {
    {0, 4, MembreIdent, 4},
    {4, 31, SNomSousFamille, 31, Conversion::Texte},
    {36, 4, SFamille, 4, Conversion::Reference, &TableFamille, RegleReference::Abandonner}};
constexpr Disposition DispositionsSousFamille[] = {{20, ChampsSousFamille20, {13, 0, 0, 4}, 4},
                                                   {40, ChampsSousFamille}};
constexpr ChampTrace TraceSousFamille[] = {
    {"Nom = '%s';", SNomSousFamille, 31},
    {"Famille = %d;", SFamille, 4, GenreTrace::Reference, nullptr, &TableFamille, 0b11111},
};
constexpr ControleReference ReferencesSousFamille[] = {{SFamille, &TableFamille, false, ""}};

// ---- Placements ----

constexpr PartieCle CleRelationFamille[] = {{RFamille, 4, ComparerCardinaux}, {RRessourceFamille, 4, ComparerCardinaux}};
constexpr PartieCle CleRelationRessource[] = {{RRessourceFamille, 4, ComparerCardinaux}, {RFamille, 4, ComparerCardinaux}};
// Searches below name these indexes by number: 3 is family then member, 4 is member then family.
// The first allows a member only once per family, and PlacerRessourceDansSousFamille depends on
// that refusal.
constexpr Index IndexRelationFamilles[] = {{true, CleRelationFamille}, {false, CleRelationRessource}};
// The member's Ident is resolved once its family's kind is known.
constexpr Champ ChampsRelationFamilles[] = {
    {0, 4, MembreIdent, 4},
    {4, 4, RRessourceFamille, 4},
    {8, 4, RFamille, 4, Conversion::Reference, &TableFamille, RegleReference::Abandonner},
    {12, 4, RSousFamille, 4, Conversion::Reference, &TableSousFamille, RegleReference::Abandonner}};
// Four words of four bytes. The member's word at offset 4 is the one ApresLectureRelation and
// ApresEcritureRelation convert, so moving it in the layout means changing the offset written
// there too.
constexpr Disposition DispositionsRelationFamilles[] = {{16, ChampsRelationFamilles}};
// For the merge, which translates both and skips a placement without translation.
constexpr ControleReference ReferencesRelation[] = {{RFamille, &TableFamille, false, ""},
                                                    {RSousFamille, &TableSousFamille, false, ""}};

// These pointers are both the table's handle and its single work record: any read in the table
// replaces what they show. Copy a value out before calling something that may read the same table.
// They are null when the table has no handle.
F* Famille() { return Article<F>(TableFamille); }
SFam* SousFamille() { return Article<SFam>(TableSousFamille); }
RelFam* Relation() { return Article<RelFam>(TableRelationFamille); }

// False for a kind without a member table, whatever the number.
bool RessourceDeFamilleExiste(uint8_t genre, uint32_t ressource)
{
    const Table* t = TableDeGenreFamille(genre);
    return t && Existe(*t, ressource);
}

// A kind without a member table falls back on the teachers, as TracerRelationFamille does.
uint32_t IdentRessourceDeFamille(uint8_t genre, uint32_t ressource)
{
    const Table* t = TableDeGenreFamille(genre);
    return IdentDe(t ? *t : TableProfesseur, ressource);
}

// Runs when Famille already holds a record number, since GenreDeFamille needs one. Ressource still
// holds the file's Ident: 57 in a family of students is looked up among the students, and the same
// 57 in a family of subjects among the subjects. A member that is not found leaves 0 and gives
// false.
bool ApresLectureRelation(void* article, const Disposition&)
{
    RelFam& r = *static_cast<RelFam*>(article);
    const Table* t = TableDeGenreFamille(GenreDeFamille(r.Famille));
    r.Ressource = t ? NumeroDIdent(*t, r.Ressource) : 0;
    return r.Ressource != 0;
}

// The layout copies Ressource as it stands, a record number that only has meaning in memory. This
// puts the member's Ident over it at offset 4, the reverse of ApresLectureRelation.
void ApresEcritureRelation(const void* article, uint8_t* fichier)
{
    const RelFam& r = *static_cast<const RelFam*>(article);
    octets::PutU32(fichier + 4, IdentRessourceDeFamille(GenreDeFamille(r.Famille), r.Ressource));
}

// The family is already the destination's: its kind names the member table to translate through.
bool PreparerFusionRelation(void* article, const TypeTransfertBases&)
{
    RelFam& r = *static_cast<RelFam*>(article);
    const Table* t = TableDeGenreFamille(GenreDeFamille(r.Famille));
    // Translated in a copy, so the record keeps its old number when the translation fails.
    uint32_t ressource = r.Ressource;
    if (!t || !TraduireReference(ressource, *t))
        return false;
    r.Ressource = ressource;
    return true;
}

// The first lambda sets the kind to start from, the second keeps reading while the kind stays the
// same. The kind for "none" yields an empty list without touching the table.
std::vector<uint32_t> FamillesDeGenre(uint8_t genre)
{
    if (genre == GenreFamille::Aucun)
        return {};
    return NumerosDeCle<F>(
        TableFamille, 3, [&](F& f) { f.GenreFamille = genre; }, [&](const F& f) { return f.GenreFamille == genre; });
}

// In name order, because the key goes on with the name after the family. ChercherNiemeSousFamille
// and RangSousFamille count along this list.
std::vector<uint32_t> SousFamillesDe(uint32_t famille)
{
    return NumerosAvecValeur(TableSousFamille, 3, SFamille, famille);
}
std::vector<uint32_t> RelationsDeFamille(uint32_t famille)
{
    return NumerosAvecValeur(TableRelationFamille, 3, RFamille, famille);
}
// No index starts with the sub-family, so all placements of its family are read and filtered: with
// 40 placements in the family and 5 in the sub-family, 40 are read and 5 returned. The
// sub-family's own record must still exist, as it is what leads to the family.
std::vector<uint32_t> RelationsDeSousFamille(uint32_t sousFamille)
{
    std::vector<uint32_t> numeros;
    RelFam* r = Relation();
    const uint32_t famille = FamilleDeSousFamille(sousFamille);
    if (!r || famille == 0)
        return numeros;
    // The loop moves the current placement, and the guard puts the caller's back.
    XiPositionGuard garde(r);
    for (uint32_t n : RelationsDeFamille(famille))
        if (XiLireArticle(r, n) && r->SousFamille == sousFamille)
            numeros.push_back(n);
    return numeros;
}

// Each record of the list made current in turn (skipping those gone), until the routine says stop.
bool Visiter(void* h, const std::vector<uint32_t>& numeros, const std::function<bool()>& routine)
{
    if (!h)
        return false;
    // The numbers were collected beforehand, so a routine that deletes the current record does not
    // disturb the rest of the walk.
    for (uint32_t n : numeros)
        if (XiLireArticle(h, n) && routine())
            return true;
    // False means that no routine asked to stop; a missing handle gives the same answer.
    return false;
}

// Each placement of the list, its member made current in the member table.
bool VisiterMembres(const std::vector<uint32_t>& relations, uint8_t genre, const TRoutineFamille& routine)
{
    const Table* t = TableDeGenreFamille(genre);
    RelFam* r = Relation();
    void* h = t ? Handle(*t) : nullptr;
    if (!h || !r)
        return false;
    XiPositionGuard garde(r);
    XiPositionGuard gardeMembres(h);
    // While the routine runs, the placement and its member are both current. A member that cannot
    // be read makes the lambda false, which passes on to the next placement instead of ending the
    // walk. Both tables return to their former positions afterwards.
    return Visiter(r, relations, [&] { return XiLireArticle(h, r->Ressource) && routine(); });
}

// The families of kind `genre` holding the member, each current in the family table.
bool ParcourirFamillesDeMembre(uint8_t genre, uint32_t ressource, const TRoutineFamille& routine)
{
    RelFam* r = Relation();
    F* f = Famille();
    if (!r || !f)
        return false;
    XiPositionGuard garde(r);
    XiPositionGuard gardeFamilles(f);
    // The index on members knows only a number, and numbers of different tables overlap: subject
    // 12 and student 12 both appear as Ressource 12. Comparing the family's kind separates them,
    // so that test must stay ahead of the routine.
    return Visiter(r, NumerosAvecValeur(TableRelationFamille, 4, RRessourceFamille, ressource), [&] {
        return XiLireArticle(f, r->Famille) && f->GenreFamille == genre && routine();
    });
}

// The format must hold exactly one conversion, matching the type of the value. Longer results are
// cut to 63 characters.
template <class T>
std::string FormateFamilles(const char* format, T valeur)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, format, valeur);
    return texte;
}

// 0 when the table has no handle, which the callers pass on as "no record".
uint32_t NumeroCourantDeFamilles(const Table& d)
{
    void* h = Handle(d);
    return h ? XiNumeroCourant(h) : 0;
}

// Numbers whose record is already gone are skipped. The result only tells whether the placement
// table was available.
bool SupprimerRelationsFamilles(const std::vector<uint32_t>& relations)
{
    RelFam* r = Relation();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    for (uint32_t n : relations)
        if (XiLireArticle(r, n))
            XiSupprimer(r);
    return true;
}

// Ties placements to the life of their members. One helper builds, for a given kind, the step that
// removes a member's placements when the member is deleted; the other builds the probe that tells
// whether a member is placed at all.
void InscrireCascades()
{
    VOK_UNITE_INSCRITE();
    auto retirer = [](uint8_t genre) {
        return [genre](uint32_t ressource) {
            RelFam* r = Relation();
            F* f = Famille();
            if (!r || !f)
                return;
            std::vector<uint32_t> relations;
            XiPositionGuard garde(r);
            XiPositionGuard gardeFamilles(f);
            // Collected first and deleted afterwards, so the index is not changed while its
            // entries are being listed. The kind is compared again because the number alone would
            // also take the placements of a subject when a teacher with the same number is
            // deleted.
            for (uint32_t n : NumerosAvecValeur(TableRelationFamille, 4, RRessourceFamille, ressource))
                if (XiLireArticle(r, n) && XiLireArticle(f, r->Famille) && f->GenreFamille == genre)
                    relations.push_back(n);
            SupprimerRelationsFamilles(relations);
        };
    };
    auto place = [](uint8_t genre) {
        return [genre](uint32_t ressource) {
            bool trouve = false;
            // The assignment yields true, which ends the walk at the first family found.
            ParcourirFamillesDeMembre(genre, ressource, [&] { return trouve = true; });
            return trouve;
        };
    };
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::RelationsFamille,
                             retirer(GenreFamille::Professeur));
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::RelationsFamille,
                             place(GenreFamille::Professeur));
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationFamille, retirer(GenreFamille::Matiere));
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationFamille, place(GenreFamille::Matiere));
    // Students get the deletion step only; no use probe is registered for them here.
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::Familles, retirer(GenreFamille::Eleve));
}

// The member's table is the one of its family's kind.
const Table* TableDuMembre(const void* article)
{
    // Null when the kind has no member table. A family that cannot be read counts as kind 0 and
    // ends up the same way.
    return TableDeGenreFamille(GenreDeFamille(static_cast<const RelFam*>(article)->Famille));
}

// The target table is computed for each record, since a placement's member may belong to any of
// four tables.
constexpr Lien LiensRelationFamilles[] = {
    {.nom = "Ressource", .membre = RRessourceFamille, .optionnelle = false, .cibleDe = TableDuMembre}};

} // namespace

const Table TableFamille{
    .nom = "FAMILLE",
    .module = 0x19,
    .tailleArticle = sizeof(F),
    .index = IndexFamille,
    .dispositions = DispositionsFamille,
    .membreCle = FNom,
    .largeurCle = 31,
    .libelle = "Famille",
    .trace = TraceFamille,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la Famille ",
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<F>,
    .verifierCourant = VerifierFamilleCourante,
};

// Messages identify a sub-family through trace bit 3, the same bit VerifierSousFamilleCourante
// uses, where families and placements use bit 0.
const Table TableSousFamille{
    .nom = "SOUSFAMILLE",
    .module = 0x1A,
    .tailleArticle = sizeof(SFam),
    .index = IndexSousFamille,
    .dispositions = DispositionsSousFamille,
    .membreCle = SNomSousFamille,
    .largeurCle = 31,
    .libelle = "SousFamille",
    .trace = TraceSousFamille,
    .champsIdentifiants = 1u << 3,
    .correctionImpossible = "Correction impossible pour la sousFamille ",
    .references = ReferencesSousFamille,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<SFam>,
    .verifierCourant = VerifierSousFamilleCourante,
};

// Ressource has no fixed target table, so it is absent from the references and handled by the
// link, the merge preparation and the two hooks around reading and writing. There is no trace list
// either: TracerRelationFamille writes the dump itself, because the label of the member changes
// with the kind.
const Table TableRelationFamille{
    .nom = "RELATIONFAMILLE",
    .module = 0x1B,
    .tailleArticle = sizeof(RelFam),
    .index = IndexRelationFamilles,
    .dispositions = DispositionsRelationFamilles,
    .membreCle = RFamille,
    .largeurCle = 4,
    .libelle = "RelationFamille",
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la relationFamille ",
    .references = ReferencesRelation,
    .liens = LiensRelationFamilles,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionRelation,
    .apresLecture = ApresLectureRelation,
    .apresEcriture = ApresEcritureRelation,
    .etat = EtatDe<RelFam>,
    .verifierCourant = VerifierRelationFamilleCourante,
};

// Declares the tables, then their older readers, then the cascades on the member tables. Families
// come first throughout, as the other two refer to them.
void InscrireTablesFamilles()
{
    VOK_UNITE_INSCRITE();
    for (const Table* d : {&TableFamille, &TableSousFamille, &TableRelationFamille})
        InscrireDeclaration(*d);
    InscrireLecteurAncien(RangAncienFamilles, TableFamille, LireFamillesAncienFormat);
    InscrireLecteurAncien(RangAncienSousFamilles, TableSousFamille, LireSousFamillesAncienFormat);
    InscrireLecteurAncien(RangAncienRelationsFamille, TableRelationFamille, LireRelationsFamilleAncienFormat);
    InscrireCascades();
}

// Must agree with the cases of TableDeGenreFamille: a kind accepted here without a member table
// there could hold no placement. A new kind also needs its label and member mask in
// TracerRelationFamille.
bool GenreFamilleValide(uint8_t genre)
{
    return genre == GenreFamille::Matiere || genre == GenreFamille::Professeur || genre == GenreFamille::Classe ||
           genre == GenreFamille::Eleve;
}

// ---- Families ----

void InitialiserFamilleCourante() { InitialiserCourant(TableFamille); }
bool ChercherFamilleDIdent(uint32_t ident) { return ChercherIdent(TableFamille, ident); }
uint32_t FamilleDIdent(uint32_t ident) { return NumeroDIdent(TableFamille, ident); }
uint32_t IdentFamille(uint32_t famille) { return IdentDe(TableFamille, famille); }
bool ExisteFamilleDIdent(uint32_t ident) { return ExisteIdent(TableFamille, ident); }
bool FamilleExiste(uint32_t famille) { return Existe(TableFamille, famille); }
uint32_t FamilleCourante() { return NumeroCourantDeFamilles(TableFamille); }
bool ChercherFamilleDeNom(uint8_t genre, std::string_view nom)
{
    // The name goes through the same PoserTexte call as in CreerFamille, so the searched key has
    // the form of the stored one. On success the family found is current.
    return ChercherCle<F>(TableFamille, 3, [&](F& f) {
        f.GenreFamille = genre;
        PoserTexte(&f, FNom, 31, nom);
    });
}
// Counts from 1 in name order and, beyond testing, makes the n-th family current. With three
// families of the kind, 1 to 3 are accepted, 0 and 4 refused.
bool FamilleDeGenreExiste(uint32_t n, uint8_t genre)
{
    const std::vector<uint32_t> familles = FamillesDeGenre(genre);
    return n >= 1 && n <= familles.size() && Chercher(TableFamille, familles[n - 1]);
}
// Counts from 0, unlike RangSousFamille: the family ranked 2 here is the one FamilleDeGenreExiste
// reaches with 3. A family that is not found also gives 0.
uint32_t RangFamilleDansGenre(uint32_t famille)
{
    const std::vector<uint32_t> familles = FamillesDeGenre(GenreDeFamille(famille));
    for (uint32_t i = 0; i < familles.size(); ++i)
        if (familles[i] == famille)
            return i;
    return 0;
}
// 0 for a number without a record, a value that TableDeGenreFamille answers with null.
uint8_t GenreDeFamille(uint32_t famille)
{
    return SurArticle(TableFamille, famille, uint8_t(0), [](void* a) { return static_cast<F*>(a)->GenreFamille; });
}
// Groups, rooms and courses have a text in GenreFamilleEnTexte but no member table here. Callers
// have to handle the null.
const Table* TableDeGenreFamille(uint8_t genre)
{
    switch (genre) {
    case GenreFamille::Matiere: return &TableMatiere;
    case GenreFamille::Professeur: return &TableProfesseur;
    case GenreFamille::Classe: return &TableClasse;
    case GenreFamille::Eleve: return &TableEleve;
    default: return nullptr;
    }
}
std::string NomFamilleCourante() { return TexteCourant(TableFamille, FNom, 31); }
std::string GenreFamilleEnTexte(uint8_t genre)
{
    static constexpr const char* Textes[] = {"FamAucun",  "FamMatiere", "FamProfesseur", "FamGroupe",
                                             "FamClasse", "FamSalle",   "FamCours",      "FamEleve"};
    return genre < 8 ? Textes[genre] : "??";
}
std::string GenreFamilleCouranteEnTexte()
{
    F* f = Famille();
    return f ? GenreFamilleEnTexte(f->GenreFamille) : std::string();
}
bool ParcourirFamillesDeGenre(uint8_t genre, const TRoutineFamille& routine, bool garderPosition)
{
    F* f = Famille();
    if (!f)
        return false;
    const std::vector<uint32_t> familles = FamillesDeGenre(genre);
    // Without the guard, the family at which the routine stopped stays current, which lets a
    // caller use the walk as a search.
    if (!garderPosition)
        return Visiter(f, familles, routine);
    XiPositionGuard garde(f);
    return Visiter(f, familles, routine);
}
uint32_t NombreFamillesDeGenre(uint8_t genre) { return uint32_t(FamillesDeGenre(genre).size()); }
uint32_t NombreMaxSousFamillesDeGenre(uint8_t genre)
{
    uint32_t maximum = 0;
    for (uint32_t famille : FamillesDeGenre(genre))
        maximum = std::max(maximum, NombreSousFamillesDeFamille(famille));
    return maximum;
}
bool FamilleCouranteASousFamilles() { return NombreSousFamillesDeFamilleCourante() > 0; }
// The kind is stored as given. One that GenreFamilleValide does not accept makes the family fail
// VerifierFamilleCourante, whose repair deletes it.
bool CreerFamille(std::string_view nom, uint8_t genre)
{
    return Creer(TableFamille, [&](void* a) {
        PoserTexte(a, FNom, 31, nom);
        static_cast<F*>(a)->GenreFamille = genre;
    });
}
bool ModifierNomFamilleCourante(std::string_view nom)
{
    return ModifierCourant(TableFamille, 0x00, [&](void* a) { PoserTexte(a, FNom, 31, nom); });
}
bool SupprimerFamilleCourante(bool)
{
    F* f = Famille();
    // Reads the current record again by its number, so a family already deleted is refused before
    // any cascade starts.
    if (!f || !XiLireArticle(f, XiNumeroCourant(f)))
        return false;
    const uint32_t famille = XiNumeroCourant(f);
    return RunDataChange(Code(TableFamille, 3), [&] {
        // Each sub-family removes its own placements on the way, and the lambda returns false to
        // go on to the next one. The guard gives the sub-family table its position back.
        if (SFam* s = SousFamille()) {
            XiPositionGuard garde(s);
            Visiter(s, SousFamillesDe(famille), [] {
                SupprimerSousFamilleCourante(true);
                return false;
            });
        }
        // Takes what the sub-families left behind, such as placements whose sub-family no longer
        // exists.
        SupprimerRelationsFamilles(RelationsDeFamille(famille));
        // XiSupprimer acts on the current record, so the family is made current again after the
        // cascades.
        return XiLireArticle(f, famille) && XiSupprimer(f);
    });
}
// Only the uses asked for are looked up, and the result is the part of them that was found. Asking
// for sub-families alone never reads the placements.
uint32_t UtilisationFamilleCourante(uint32_t demandees)
{
    const uint32_t famille = FamilleCourante();
    uint32_t trouvees = 0;
    if (demandees & UtilisationFamille::SousFamilles && !SousFamillesDe(famille).empty())
        trouvees |= UtilisationFamille::SousFamilles;
    if (demandees & UtilisationFamille::Membres && !RelationsDeFamille(famille).empty())
        trouvees |= UtilisationFamille::Membres;
    return trouvees;
}
bool FamilleCouranteUtilisee()
{
    return UtilisationFamilleCourante(UtilisationFamille::SansNom | UtilisationFamille::Membres |
                                      UtilisationFamille::SousFamilles) != 0;
}
std::string TracerFamilleCourante(uint64_t champs, const std::string& suffixe, bool idents, int32_t indentation)
{
    // A family refers to no other record, so the recursive flag is fixed to false.
    return TracerCourant(TableFamille, champs, suffixe, false, idents, indentation);
}
std::string TracerFamille(uint32_t famille, uint64_t champs, const std::string& suffixe, bool idents,
                          int32_t indentation)
{
    return Tracer(TableFamille, famille, champs, suffixe, false, idents, indentation);
}

// ---- Sub-families ----

void InitialiserSousFamilleCourante() { InitialiserCourant(TableSousFamille); }
bool ChercherSousFamilleDIdent(uint32_t ident) { return ChercherIdent(TableSousFamille, ident); }
uint32_t SousFamilleDIdent(uint32_t ident) { return NumeroDIdent(TableSousFamille, ident); }
uint32_t IdentSousFamille(uint32_t sousFamille) { return IdentDe(TableSousFamille, sousFamille); }
bool ExisteSousFamilleDIdent(uint32_t ident) { return ExisteIdent(TableSousFamille, ident); }
bool SousFamilleExiste(uint32_t sousFamille) { return Existe(TableSousFamille, sousFamille); }
uint32_t SousFamilleCourante() { return NumeroCourantDeFamilles(TableSousFamille); }
bool ChercherSousFamilleDeNom(uint32_t famille, std::string_view nom)
{
    return ChercherCle<SFam>(TableSousFamille, 3, [&](SFam& s) {
        s.Famille = famille;
        PoserTexte(&s, SNomSousFamille, 31, nom);
    });
}
// Counts from 1 in name order; 0 or a number past the end is refused and leaves the search undone.
bool ChercherNiemeSousFamille(uint32_t n, uint32_t famille)
{
    const std::vector<uint32_t> sousFamilles = SousFamillesDe(famille);
    return n >= 1 && n <= sousFamilles.size() && Chercher(TableSousFamille, sousFamilles[n - 1]);
}
// The inverse of ChercherNiemeSousFamille: the third sub-family by name gives 3. 0 means it was
// not found.
uint32_t RangSousFamille(uint32_t sousFamille)
{
    const std::vector<uint32_t> sousFamilles = SousFamillesDe(FamilleDeSousFamille(sousFamille));
    for (uint32_t i = 0; i < sousFamilles.size(); ++i)
        if (sousFamilles[i] == sousFamille)
            return i + 1;
    return 0;
}
// The family must be one of subjects, since the search compares only numbers and a member of
// another kind could carry the same one. The guard covers the placement table alone: the
// sub-family found stays current, and that is the result.
bool ChercherSousFamilleDeMatiereCourante(uint32_t famille)
{
    RelFam* r = Relation();
    if (!r)
        return false;
    XiPositionGuard garde(r);
    return ChercherRelationFamille(famille, NumeroCourantDeFamilles(TableMatiere)) &&
           Chercher(TableSousFamille, r->SousFamille);
}
uint32_t FamilleDeSousFamille(uint32_t sousFamille)
{
    return SurArticle(TableSousFamille, sousFamille, uint32_t(0), [](void* a) { return static_cast<SFam*>(a)->Famille; });
}
uint8_t GenreFamilleDeSousFamille(uint32_t sousFamille) { return GenreDeFamille(FamilleDeSousFamille(sousFamille)); }
std::string NomSousFamilleCourante() { return TexteCourant(TableSousFamille, SNomSousFamille, 31); }
std::string NomSousFamille(uint32_t sousFamille) { return Texte(TableSousFamille, sousFamille, SNomSousFamille, 31); }
bool ParcourirSousFamillesDeFamille(uint32_t famille, const TRoutineFamille& routine)
{
    SFam* s = SousFamille();
    if (!s)
        return false;
    XiPositionGuard garde(s);
    return Visiter(s, SousFamillesDe(famille), routine);
}
bool ParcourirSousFamillesDeFamilleCourante(const TRoutineFamille& routine)
{
    return ParcourirSousFamillesDeFamille(FamilleCourante(), routine);
}
uint32_t NombreSousFamillesDeFamille(uint32_t famille) { return uint32_t(SousFamillesDe(famille).size()); }
uint32_t NombreSousFamillesDeFamilleCourante() { return NombreSousFamillesDeFamille(FamilleCourante()); }
bool CreerSousFamille(std::string_view nom, uint32_t famille)
{
    // Refused before anything is written, so no sub-family is created under a family that does not
    // exist.
    if (!FamilleExiste(famille))
        return false;
    return Creer(TableSousFamille, [&](void* a) {
        PoserTexte(a, SNomSousFamille, 31, nom);
        static_cast<SFam*>(a)->Famille = famille;
    });
}
bool ModifierNomSousFamilleCourante(std::string_view nom)
{
    return ModifierCourant(TableSousFamille, 0x00, [&](void* a) { PoserTexte(a, SNomSousFamille, 31, nom); });
}
bool SupprimerSousFamilleCourante(bool)
{
    SFam* s = SousFamille();
    if (!s || !XiLireArticle(s, XiNumeroCourant(s)))
        return false;
    const uint32_t sousFamille = XiNumeroCourant(s);
    return RunDataChange(Code(TableSousFamille, 3, 1), [&] {
        // The placements have to go first: RelationsDeSousFamille finds them through the
        // sub-family's own record and would return nothing once that is deleted.
        SupprimerRelationsFamilles(RelationsDeSousFamille(sousFamille));
        return XiLireArticle(s, sousFamille) && XiSupprimer(s);
    });
}
// Shaped as a walk routine: it returns false whatever the deletion gave, so the walk continues
// with the next sub-family.
bool SupprimerSousFamilleRappel()
{
    SupprimerSousFamilleCourante(true);
    return false;
}
uint32_t UtilisationSousFamilleCourante(uint32_t demandees)
{
    return demandees & UtilisationSousFamille::Membres && !RelationsDeSousFamille(SousFamilleCourante()).empty()
               ? UtilisationSousFamille::Membres
               : 0;
}
bool SousFamilleCouranteUtilisee()
{
    return UtilisationSousFamilleCourante(UtilisationSousFamille::SansNom | UtilisationSousFamille::Membres) != 0;
}
std::string TracerSousFamilleCourante(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                      int32_t indentation)
{
    return TracerCourant(TableSousFamille, champs, suffixe, recursif, idents, indentation);
}
std::string TracerSousFamille(uint32_t sousFamille, uint64_t champs, const std::string& suffixe, bool recursif,
                              bool idents, int32_t indentation)
{
    return Tracer(TableSousFamille, sousFamille, champs, suffixe, recursif, idents, indentation);
}

// ---- Placements ----

void InitialiserRelationFamilleCourante() { InitialiserCourant(TableRelationFamille); }
// The pair is the whole key of index 3, so at most one placement answers. On success it is current
// and can be read through Relation().
bool ChercherRelationFamille(uint32_t famille, uint32_t ressource)
{
    return ChercherCle<RelFam>(TableRelationFamille, 3, [&](RelFam& r) {
        r.Famille = famille;
        r.Ressource = ressource;
    });
}
// A member sits in at most one sub-family of a given family. The family is taken from the
// sub-family, and the member must exist in the table of that family's kind; otherwise nothing is
// written.
bool PlacerRessourceDansSousFamille(uint32_t sousFamille, uint32_t ressource)
{
    RelFam* r = Relation();
    const uint32_t famille = FamilleDeSousFamille(sousFamille);
    if (!r || famille == 0 || !RessourceDeFamilleExiste(GenreDeFamille(famille), ressource))
        return false;
    return RunDataChange(Code(TableRelationFamille, 1), [&] {
        // Clears what remains of the placement that was current, its Ident included, before the
        // new one is filled in.
        std::memset(r, 0, sizeof *r);
        r->Ressource = ressource;
        r->Famille = famille;
        r->SousFamille = sousFamille;
        // The add is refused when the pair of family and member exists. With subject 12 in
        // sub-family 3, placing it in sub-family 4 of the same family fails here and then changes
        // the existing record, which keeps its Ident.
        if (AjouterCourant(TableRelationFamille))
            return true;
        // Already in another sub-family of the family: it moves.
        if (!ChercherRelationFamille(famille, ressource))
            return false;
        // The search has just replaced the work record with the stored one and its former
        // sub-family, so the new value must be set again.
        r->SousFamille = sousFamille;
        return XiModifier(r);
    });
}
bool SupprimerRelationFamilleCourante(bool)
{
    RelFam* r = Relation();
    if (!r || !XiLireArticle(r, XiNumeroCourant(r)))
        return false;
    return RunDataChange(Code(TableRelationFamille, 3), [&] { return XiSupprimer(r); });
}
// Returns false for the same reason as SupprimerSousFamilleRappel: the walk that calls it has to
// go on.
bool SupprimerRelationFamilleRappel()
{
    SupprimerRelationFamilleCourante(true);
    return false;
}
bool ParcourirRessourcesDeFamille(uint32_t famille, const TRoutineFamille& routine)
{
    return VisiterMembres(RelationsDeFamille(famille), GenreDeFamille(famille), routine);
}
bool ParcourirRessourcesDeFamilleCourante(const TRoutineFamille& routine)
{
    return ParcourirRessourcesDeFamille(FamilleCourante(), routine);
}
bool ParcourirRessourcesDeSousFamille(uint32_t sousFamille, const TRoutineFamille& routine)
{
    // The kind is found by way of the sub-family's family. A sub-family that does not exist gives
    // kind 0, hence no member table and no visit.
    return VisiterMembres(RelationsDeSousFamille(sousFamille), GenreFamilleDeSousFamille(sousFamille), routine);
}
bool ParcourirRessourcesDeSousFamilleCourante(const TRoutineFamille& routine)
{
    return ParcourirRessourcesDeSousFamille(SousFamilleCourante(), routine);
}
// This walk and its counterparts for students and teachers differ only in the kind passed on,
// which keeps equal numbers from different tables apart. During the routine the family is current,
// and its former position returns afterwards.
bool ParcourirFamillesDeMatiere(uint32_t matiere, const TRoutineFamille& routine)
{
    return ParcourirFamillesDeMembre(GenreFamille::Matiere, matiere, routine);
}
bool ParcourirFamillesDeMatiereCourante(const TRoutineFamille& routine)
{
    return ParcourirFamillesDeMatiere(NumeroCourantDeFamilles(TableMatiere), routine);
}
bool ParcourirFamillesDEleve(uint32_t eleve, const TRoutineFamille& routine)
{
    return ParcourirFamillesDeMembre(GenreFamille::Eleve, eleve, routine);
}
bool ParcourirFamillesDEleveCourant(const TRoutineFamille& routine)
{
    return ParcourirFamillesDEleve(NumeroCourantDeFamilles(TableEleve), routine);
}
bool ParcourirFamillesDeProfesseur(uint32_t professeur, const TRoutineFamille& routine)
{
    return ParcourirFamillesDeMembre(GenreFamille::Professeur, professeur, routine);
}
bool ParcourirFamillesDeProfesseurCourant(const TRoutineFamille& routine)
{
    return ParcourirFamillesDeProfesseur(NumeroCourantDeFamilles(TableProfesseur), routine);
}

// Dumps the work record as it stands, without reading it again. Bits of champs: 1 record number, 2
// position, 4 Ident, 8 member, 16 family, 32 sub-family. For a student's placement, 8 + 16 = 24
// prints "Eleve = ...; Famille = ...;".
std::string TracerRelationFamille(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                                  int32_t indentation)
{
    RelFam* r = Relation();
    // A negative indentation counts as 0; converted directly to size_t it would become a huge
    // length.
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + "RelationFamille";
    if (!r)
        return texte;
    const uint8_t genre = GenreDeFamille(r->Famille);
    const Table* membres = TableDeGenreFamille(genre);
    if (champs != 0) {
        texte += " :";
        if (champs & 1)
            texte += " " + FormateFamilles("N\xC2\xB0%d;", int(XiNumeroCourant(r)));
        if (champs & 2)
            texte += " " + FormateFamilles("Position = %8X;", unsigned(r->Position));
        if (champs & 4)
            texte += " " + FormateFamilles("Ident = %d;", int(r->Ident));
        if (champs & 8) {
            // A kind outside the three named is labelled as a teacher, in line with the fallback
            // of IdentRessourceDeFamille, so label and Ident come from the same table.
            const char* format = genre == GenreFamille::Matiere ? "Matiere = %d;"
                                 : genre == GenreFamille::Eleve ? "Eleve = %d;"
                                 : genre == GenreFamille::Classe ? "Classe = %d;"
                                                                 : "Professeur = %d;";
            texte += " " + FormateFamilles(format, int(idents ? IdentRessourceDeFamille(genre, r->Ressource) : r->Ressource));
        }
        if (champs & 16)
            texte += " " + FormateFamilles("Famille = %d;", int(idents ? IdentFamille(r->Famille) : r->Famille));
        if (champs & 32)
            texte += " " + FormateFamilles("SousFamille = %d;",
                                   int(idents ? IdentSousFamille(r->SousFamille) : r->SousFamille));
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    if (recursif) {
        // The member tables have different trace fields, so each kind has its own mask. The three
        // records follow on their own lines, indented by two more than the placement.
        const uint64_t champsMembre = genre == GenreFamille::Matiere  ? 0b10111
                                      : genre == GenreFamille::Eleve  ? 0b11001
                                      : genre == GenreFamille::Classe ? 0b1001
                                                                      : 0b1111;
        texte += "\r\n" + Tracer(membres ? *membres : TableProfesseur, r->Ressource, champsMembre, "", false, idents,
                                 indentation + 2);
        texte += "\r\n" + Tracer(TableFamille, r->Famille, 0b1111, "", false, idents, indentation + 2);
        texte += "\r\n" + Tracer(TableSousFamille, r->SousFamille, 0b1111, "", false, idents, indentation + 2);
    }
    return texte;
}

// ---- Checks ----

bool VerifierFamilleCourante(bool reparer, bool signaler)
{
    // The repair step is empty because a wrong kind cannot be guessed back: the remedy is
    // deletion, which takes the sub-families and placements along. Without a handle there is
    // nothing to check and the result is true.
    F* f = Famille();
    return !f || VerifierAvecReparation(
                     reparer, signaler, "GenreFamille incorrect pour la Famille ", TableFamille.correctionImpossible,
                     [f] { return GenreFamilleValide(f->GenreFamille); }, [] {},
                     [] { return TracerCourant(TableFamille, 1); }, [] { SupprimerFamilleCourante(true); });
}

bool VerifierSousFamilleCourante(bool reparer, bool signaler)
{
    // A sub-family is valid as long as its family exists. There is no other family to attach it
    // to, so its repair is also a deletion.
    SFam* s = SousFamille();
    return !s || VerifierAvecReparation(
                     reparer, signaler, "NumeroFamille incorrect pour la sousFamille ",
                     TableSousFamille.correctionImpossible, [s] { return FamilleExiste(s->Famille); }, [] {},
                     [] { return TracerCourant(TableSousFamille, 1u << 3); }, [] { SupprimerSousFamilleCourante(true); });
}

bool VerifierRelationFamilleCourante(bool reparer, bool signaler)
{
    RelFam* r = Relation();
    if (!r)
        return true;
    const std::string impossible = TableRelationFamille.correctionImpossible;
    auto tracer = [] { return TracerRelationFamille(1); };
    auto supprimer = [] { SupprimerRelationFamilleCourante(true); };
    auto test = [&](const char* message, const std::function<bool()>& valide) {
        return VerifierAvecReparation(reparer, signaler, message, impossible, valide, [] {}, tracer, supprimer);
    };
    // The tests are chained so that a failing one ends the check; its repair may have deleted the
    // record the next one would read. A placement whose family is gone already fails the first
    // test, because kind 0 has no member table, and is therefore reported for its member.
    return test("NumeroElement incorrect pour la relationFamille ",
                [r] { return RessourceDeFamilleExiste(GenreDeFamille(r->Famille), r->Ressource); }) &&
           test("NumeroFamille incorrect pour la relationFamille ", [r] { return FamilleExiste(r->Famille); }) &&
           test("NumeroSousFamille incorrect pour la relationFamille ",
                [r] { return SousFamilleExiste(r->SousFamille); });
}

// ---- Older bases ----

namespace {

// Decides for all three readers between the two stream formats, from the header of the base being
// read.
bool Avant10() { return VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1); }

// From version 10 on: the layouts of the base file, read and added one by one.
void LireActuels(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    const Disposition& l = DispositionCourante(d);
    // The whole block must be present before anything is read or skipped: 5 placements of 16 bytes
    // need 80.
    flux.ExigerReste(nombre, l.taille);
    EtatTable* e = Etat(d);
    // Records that are not kept still have to be stepped over, otherwise what follows in the
    // stream would be read from the wrong place.
    if (!garder || !e || !e->h) {
        flux.Sauter(size_t(nombre) * l.taille);
        return;
    }
    std::vector<uint8_t> fiche(l.taille);
    for (uint32_t i = 0; i < nombre; ++i) {
        flux.LireOctets(fiche.data(), fiche.size());
        // A record that LireArticle refuses is dropped, and XiResultat goes back to 0 so that the
        // loss does not pass for a table error. A failed add, by contrast, leaves -2 for the
        // ControlerChargement that follows.
        if (!LireArticle(d, *e, l, fiche.data(), e->h, 0)) {
            XiResultat = 0;
            continue;
        }
        if (!XiAjouter(e->h))
            XiResultat = -2;
        ControlerChargement();
    }
}

// Before version 10: records without Ident whose references are older ranks, translated through what
// the tables read before recorded.
template <class Remplir>
void LireAnciens(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool garder, uint32_t taille,
                 Remplir remplir)
{
    flux.ExigerReste(nombre, taille);
    EtatTable* e = Etat(d);
    if (!garder || !e || !e->h) {
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    const uint32_t contexte = ContexteTable(d.nom);
    // Large enough for the three older sizes, 11, 16 and 12 bytes; a larger taille would write
    // past its end.
    uint8_t fiche[16] = {};
    // The rank counts every record of the stream from 1, dropped ones too, because later tables
    // refer to it. If the second of three families is dropped, the third is still recorded as 3,
    // whatever number it receives here.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(fiche, taille);
        // Starts each record from a cleared work area, so nothing is carried over from the
        // previous one.
        InitialiserCourant(d);
        if (!remplir(e->h, fiche)) {
            CompterEnregistrementSansTranslation();
            XiResultat = 0;
            continue;
        }
        // Only a record that was added gets a translation; TraduireReference then finds no match
        // for the others, and what refers to them is dropped in turn.
        if (AjouterCourant(d))
            AjouterTranslation(contexte, rang, XiNumeroCourant(e->h));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}

} // namespace

void LireFamillesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    if (!Avant10())
        return LireActuels(TableFamille, flux, nombre, garder);
    // 10 bytes of name, then the kind in the eleventh.
    LireAnciens(TableFamille, flux, nombre, garder, 11, [](void* h, const uint8_t* fiche) {
        CopierTexte(static_cast<uint8_t*>(h) + FNom, 31, fiche, 10);
        static_cast<F*>(h)->GenreFamille = fiche[10];
        return true;
    });
}

void LireSousFamillesAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    if (!Avant10())
        return LireActuels(TableSousFamille, flux, nombre, garder);
    // 12 bytes of name, then the family's older rank. It becomes a record number only if
    // LireFamillesAncienFormat has already run and kept its records.
    LireAnciens(TableSousFamille, flux, nombre, garder, 16, [](void* h, const uint8_t* fiche) {
        CopierTexte(static_cast<uint8_t*>(h) + SNomSousFamille, 31, fiche, 12);
        uint32_t famille = octets::GetU32(fiche + 12);
        if (!TraduireReference(famille, TableFamille))
            return false;
        static_cast<SFam*>(h)->Famille = famille;
        return true;
    });
}

void LireRelationsFamilleAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    if (!Avant10())
        return LireActuels(TableRelationFamille, flux, nombre, garder);
    LireAnciens(TableRelationFamille, flux, nombre, garder, 12, [](void* h, const uint8_t* fiche) {
        RelFam& r = *static_cast<RelFam*>(h);
        // Three older numbers in the order member, family, sub-family, at offsets 0, 4 and 8.
        uint32_t ressource = octets::GetU32(fiche), famille = octets::GetU32(fiche + 4),
                 sousFamille = octets::GetU32(fiche + 8);
        if (!TraduireReference(famille, TableFamille) || !TraduireReference(sousFamille, TableSousFamille))
            return false;
        // The kind of the family the older number became.
        const uint8_t genre = GenreDeFamille(famille);
        // Subjects are translated through their own table, teachers and classes through the older
        // resource numbers. Any other kind gives false, and the placement is dropped and counted.
        const bool traduite = genre == GenreFamille::Matiere ? TraduireReference(ressource, TableMatiere)
                              : genre == GenreFamille::Professeur
                                  ? TraduireRessourceAncienne(ressource, GenreRessource::Professeur)
                              : genre == GenreFamille::Classe ? TraduireRessourceAncienne(ressource, GenreRessource::Classe)
                                                              : false;
        if (!traduite)
            return false;
        r.Ressource = ressource;
        r.Famille = famille;
        r.SousFamille = sousFamille;
        return true;
    });
}
