/*
 * Describes the table of relations that tie a diagnostic kind and a subject to a resource, and
 * holds the operations on it. Records read from a file pass through checks that turn the
 * resource's Ident into a record number, and writing turns it back. Lookups fill the key in the
 * current record and search the single index, while walks gather record numbers first and visit
 * them afterwards, so that visitors may delete. Creation and deletion run inside RunDataChange.
 * One default record, naming the placeholder class and subject, is kept apart from the checks and
 * from unforced deletion.
 */
#include "placement/model/WinRelationAssouplissementMatiereRessource.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMatiere.h"
#include "placement/model/TypesDiagnostics.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;
using RAss = TRelationAssouplissementMatiereRessource;

// The offsets below describe the record's bytes to the frame, so a change in its size must be
// noticed here.
static_assert(sizeof(RAss) == 18);

namespace {

constexpr uint16_t MDiagnostic = offsetof(RAss, Diagnostic);
constexpr uint16_t MGenre = offsetof(RAss, Genre);
constexpr uint16_t MRessource = offsetof(RAss, Ressource);
constexpr uint16_t MMatiere = offsetof(RAss, Matiere);

// The diagnostic comes first so that the records of one kind lie together;
// ExisteRelationAssouplissementPourDiagnostic depends on it.
constexpr PartieCle CleRelation[] = {{MDiagnostic, 1, ComparerOctet},
                                     {MGenre, 1, ComparerOctet},
                                     {MRessource, 4, ComparerCardinaux},
                                     {MMatiere, 4, ComparerCardinaux}};
constexpr Index IndexRelation[] = {{true, CleRelation}};

// Bytes 6 and 7 are unused and written as zero; the resource's Ident is resolved in the table of its
// genre once the genre is read.
constexpr Champ ChampsRelation[] = {{0, 4, MembreIdent, 4},
                                    {4, 1, MDiagnostic, 1},
                                    {5, 1, MGenre, 1},
                                    {8, 4, MRessource, 4},
                                    {12, 4, MMatiere, 4, Conversion::Reference, &TableMatiere,
                                     RegleReference::Abandonner}};
// A single file layout is known; ApresEcriture writes at fixed positions of it and must follow any
// change to the fields above.
constexpr Disposition DispositionsRelation[] = {{TailleRelationAssouplissementMatiereRessource, ChampsRelation}};

// Genres 0 to 4 name a resource table (the genre byte's high bit is no part of it here).
const Table* TableDuGenre(uint8_t genre)
{
    // Null marks an invalid genre, which callers must test before using the table. A genre byte of
    // 0x80 is above the last genre and gives null.
    return genre <= GenreRessource::Salle ? DescriptionDeGenreRessource(genre) : nullptr;
}

bool EstDefaut(const RAss& r)
{
    // The tests against 0 matter when a placeholder does not exist: its number is then 0, and a
    // zeroed record would otherwise pass for the default one.
    return r.Diagnostic == 0 && r.Genre == GenreRessource::Classe && r.Ressource != 0 &&
           r.Ressource == ClasseSansNom() && r.Matiere != 0 && r.Matiere == MatiereSansNom();
}

// Outside bytes: a kind or a genre out of range drops the record, as does a resource that is not in
// the table of its genre; kind 0 stands only in the default record.
bool ApresLectureRelationAssouplissementMatiereRessource(void* article, const Disposition&)
{
    RAss& r = *static_cast<RAss*>(article);
    // The genre is checked before anything else, because it decides which table the resource's
    // Ident is looked up in.
    const Table* t = TableDuGenre(r.Genre);
    if (!t || (r.Diagnostic != 0 && !EstDiagnosticAssouplissementMatiere(r.Diagnostic)))
        return false;
    // Until this line the field holds the Ident from the file; from here on it holds a record
    // number, 0 meaning that the Ident was not found.
    r.Ressource = NumeroDIdent(*t, r.Ressource);
    if (r.Ressource == 0)
        return false;
    // Must follow the conversion, since EstDefaut compares record numbers with those of the
    // placeholders.
    return r.Diagnostic != 0 || EstDefaut(r);
}

// The reverse of the reading step: the file receives the resource's Ident in place of its record
// number, which has meaning only inside the open base. An invalid genre writes 0.
void ApresEcriture(const void* article, uint8_t* fichier)
{
    const RAss& r = *static_cast<const RAss*>(article);
    const Table* t = TableDuGenre(r.Genre);
    fichier[6] = 0;
    fichier[7] = 0;
    octets::PutU32(fichier + 8, t ? IdentDe(*t, r.Ressource) : 0);
}

// The subject is translated by the frame (the reference below); the resource through its genre's table.
bool PreparerFusionRelationAssouplissementMatiereRessource(void* article, const TypeTransfertBases&)
{
    RAss& r = *static_cast<RAss*>(article);
    const Table* t = TableDuGenre(r.Genre);
    // Translated in a local, so a record that is refused keeps its original number.
    uint32_t ressource = r.Ressource;
    if (!t || !TraduireReference(ressource, *t) || ressource == 0)
        return false;
    r.Ressource = ressource;
    return true;
}

// Lets the frame recognise the default record through the same test that guards unforced deletion.
bool Protege(const void* article) { return EstDefaut(*static_cast<const RAss*>(article)); }

// For the merge, which translates the subject and skips a record without translation; the check is
// VerifierRelationsAssouplissementMatiere.
constexpr ControleReference ReferencesRelation[] = {{MMatiere, &TableMatiere, false, ""}};

// The resource link has no fixed target; each record's genre names the table it points to.
const Table* TableDeLaRessource(const void* article) { return TableDuGenre(static_cast<const RAss*>(article)->Genre); }

constexpr Lien LiensRelation[] = {
    {.nom = "Ressource", .membre = MRessource, .optionnelle = false, .cibleDe = TableDeLaRessource}};

RAss* HRelationAssouplissementMatiereRessource() { return HandleRelationsAssouplissementMatiere(); }

// Clears the whole record before setting the key, so nothing of the previous current record, such
// as its Ident, is carried into one about to be added. Whatever the buffer held is lost.
void PoserCleRelationAssouplissementMatiereRessource(RAss* h, uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere)
{
    std::memset(static_cast<void*>(h), 0, sizeof(RAss));
    h->Diagnostic = diagnostic;
    h->Genre = genre;
    h->Ressource = ressource;
    h->Matiere = matiere;
}

// Takes numbers already gathered, not a live walk, so the routine may delete the record it is
// given.
int32_t VisiterRelationAssouplissementMatiereRessource(const std::vector<uint32_t>& numeros, const TRoutineRelationAssouplissement& routine)
{
    return VisiterNumeros(TableRelationAssouplissementMatiereRessource, numeros, routine);
}

// The table is a few ticks per class: a walk in record order finds them without an index of its own.
template <class Dedans>
std::vector<uint32_t> NumerosOu(Dedans dedans)
{
    // An absent table gives an empty list, and the walks built on it then visit nothing.
    std::vector<uint32_t> numeros;
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h)
        return numeros;
    // The walk moves the current record; the guard puts it back before the visits start.
    XiPositionGuard garde(h);
    for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
        if (dedans(*h))
            numeros.push_back(XiNumeroCourant(h));
    return numeros;
}

} // namespace

// The key used for merging is one run of 10 bytes starting at the diagnostic: 1 for the kind, 1
// for the genre, 4 for the resource and 4 for the subject. These fields must stay adjacent and in
// that order.
const Table TableRelationAssouplissementMatiereRessource{
    .nom = "RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
    .module = 0x7C,
    .tailleArticle = sizeof(RAss),
    .index = IndexRelation,
    .dispositions = DispositionsRelation,
    // A merged record whose kind, resource and subject the destination holds stands for that one.
    .membreCle = MDiagnostic,
    .largeurCle = 10,
    .indexCle = IndexRelationAssouplissementCle,
    .libelle = "RelationAssouplissementMatiereRessource",
    .correctionImpossible = "Correction impossible pour la relationAssouplissementMatiereRessource ",
    .references = ReferencesRelation,
    .liens = LiensRelation,
    .parDefaut = ModeDefauts::Vide,
    .defauts = [] { CreerRelationAssouplissementMatiereParDefaut(); },
    .protege = Protege,
    .preparerFusion = PreparerFusionRelationAssouplissementMatiereRessource,
    .apresLecture = ApresLectureRelationAssouplissementMatiereRessource,
    .apresEcriture = ApresEcriture,
    .etat = EtatDe<RAss>,
    .verifier = VerifierRelationsAssouplissementMatiere,
};

bool EstDiagnosticAssouplissementMatiere(uint8_t d)
{
    // Two separate ranges, ends included; a kind lying between them is refused. Reading and
    // creation both rely on this test, so a new kind must be covered here to be stored and read
    // back.
    return (d >= DiagSuccessionMatiere && d <= DiagMatieresIncompatiblesDeuxJours) ||
           (d >= DiagMaximumHoraireMatiereJourneeAB && d <= DiagMaximumHoraireMatiereMatinOuSoirQ);
}

TRelationAssouplissementMatiereRessource* HandleRelationsAssouplissementMatiere()
{
    return Article<RAss>(TableRelationAssouplissementMatiereRessource);
}

void InitialiserRelationAssouplissementMatiere(TRelationAssouplissementMatiereRessource& relation)
{
    // Serves both as the search key and as the content of the record to add. If a placeholder is
    // missing its number is 0, hence the test made before this call in
    // CreerRelationAssouplissementMatiereParDefaut.
    PoserCleRelationAssouplissementMatiereRessource(&relation, 0, GenreRessource::Classe, ClasseSansNom(), MatiereSansNom());
}

bool EstRelationAssouplissementMatiereParDefautCourante()
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    return h && EstDefaut(*h);
}

bool CreerRelationAssouplissementMatiereParDefaut()
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    // Refused while either placeholder is missing, because EstDefaut would not recognise a record
    // holding 0.
    if (!h || ClasseSansNom() == 0 || MatiereSansNom() == 0)
        return false;
    XiPositionGuard garde(h);
    InitialiserRelationAssouplissementMatiere(*h);
    XiChercher(h, IndexRelationAssouplissementCle);
    if (XiResultat == 1)
        return true;
    // The key is set again because a failed search can leave the buffer on another record, whose
    // content would then be added.
    InitialiserRelationAssouplissementMatiere(*h);
    return AjouterCourant(TableRelationAssouplissementMatiereRessource);
}

// Moves the table: on success the record found is the current one, ready to be changed or deleted.
// On failure the former current record is lost, so callers that need it use
// ExisteRelationAssouplissementMatiere or a guard.
bool ChercherRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h)
        return false;
    PoserCleRelationAssouplissementMatiereRessource(h, diagnostic, genre, ressource, matiere);
    XiChercher(h, IndexRelationAssouplissementCle);
    return XiResultat == 1;
}

bool ExisteRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h)
        return false;
    // The guard makes this a pure question, with the current record put back whatever the answer.
    XiPositionGuard garde(h);
    return ChercherRelationAssouplissementMatiere(diagnostic, genre, ressource, matiere);
}

bool ExisteRelationAssouplissementPourDiagnostic(uint8_t diagnostic)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    // Zeros for genre, resource and subject form the lowest key of the kind, so the search lands
    // on its first record or just before it.
    PoserCleRelationAssouplissementMatiereRessource(h, diagnostic, 0, 0, 0);
    XiChercher(h, IndexRelationAssouplissementCle);
    // An inexact result is accepted and the kind compared afterwards. With records of kinds 4 and
    // 6 alone, looking for 5 lands on 6 and gives false.
    return XiResultat > 0 && h->Diagnostic == diagnostic;
}

bool DefinirRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, bool voulu,
                                           uint32_t matiere)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    // Also positions the table: when the relation exists and is not wanted, the deletion below
    // acts on the record this search has made current.
    const bool present = ChercherRelationAssouplissementMatiere(diagnostic, genre, ressource, matiere);
    // Nothing is written when the state is already the wanted one, so repeating a call opens no
    // data change and adds no duplicate.
    if (present == voulu)
        return true;
    // Deletion is not forced, so the default record resists and the function returns false for it.
    return voulu ? CreerRelationAssouplissementMatiere(diagnostic, genre, ressource, matiere)
                 : SupprimerRelationAssouplissementMatiereCourante(false);
}

bool CreerRelationAssouplissementMatiere(uint8_t diagnostic, uint8_t genre, uint32_t ressource, uint32_t matiere)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    const Table* t = TableDuGenre(genre);
    // A record without its resource would be dropped at the next reading: refused here.
    if (!h || !t || !EstDiagnosticAssouplissementMatiere(diagnostic) || !Existe(*t, ressource) ||
        !MatiereExiste(matiere))
        return false;
    // The buffer is filled inside the change, directly before the addition, so nothing that runs
    // in between can move the table and replace its content.
    return RunDataChange(Code(TableRelationAssouplissementMatiereRessource, 1), [&] {
        PoserCleRelationAssouplissementMatiereRessource(h, diagnostic, genre, ressource, matiere);
        return AjouterCourant(TableRelationAssouplissementMatiereRessource);
    });
}

// Deletes the record the table stands on, so the caller positions it first. With forcer false the
// default record is refused; the check and the class and subject deletions pass true.
bool SupprimerRelationAssouplissementMatiereCourante(bool forcer)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    // The number is kept because the current record may have changed by the time the change runs;
    // the record is read again from it there.
    const uint32_t n = XiNumeroCourant(h);
    return RunDataChange(Code(TableRelationAssouplissementMatiereRessource, 3), [&] {
        if (!XiLireArticle(h, n) || (!forcer && EstDefaut(*h)))
            return false;
        return XiSupprimer(h);
    });
}

uint32_t NombreRelationsAssouplissementMatiere() { return cadre::Nombre(TableRelationAssouplissementMatiereRessource); }

int32_t ParcourirRelationsAssouplissementRessource(uint8_t genre, uint32_t ressource,
                                                   const TRoutineRelationAssouplissement& routine)
{
    // Number 0 stands for no resource, and returning early also spares the walk through the whole
    // table.
    if (ressource == 0)
        return 0;
    // Genre and number are compared together, since record numbers are particular to each table:
    // class 12 and room 12 are different resources.
    return VisiterRelationAssouplissementMatiereRessource(NumerosOu([&](const RAss& r) { return r.Genre == genre && r.Ressource == ressource; }), routine);
}

// Takes the resource from the current record of its genre's table. When that table has none, the
// number is 0 and nothing is visited.
int32_t ParcourirRelationsAssouplissementRessourceCourante(uint8_t genre, const TRoutineRelationAssouplissement& routine)
{
    void* table = TableDeGenreRessource(genre);
    if (genre > GenreRessource::Salle || !table)
        return 0;
    return ParcourirRelationsAssouplissementRessource(genre, XiNumeroCourant(table), routine);
}

int32_t ParcourirRelationsAssouplissementMatiere(uint32_t matiere, const TRoutineRelationAssouplissement& routine)
{
    if (matiere == 0)
        return 0;
    // The subject alone is compared, so relations of every genre and kind are visited.
    return VisiterRelationAssouplissementMatiereRessource(NumerosOu([&](const RAss& r) { return r.Matiere == matiere; }), routine);
}

int32_t ParcourirRelationsAssouplissementMatiereCourante(const TRoutineRelationAssouplissement& routine)
{
    void* matieres = Handle(TableMatiere);
    if (!matieres)
        return 0;
    // A subject table without a current record passes 0 on, which ends in a result of 0.
    return ParcourirRelationsAssouplissementMatiere(XiNumeroCourant(matieres), routine);
}

// ---- Check -----------------------------------------------------------------------------------------

bool VerifierRelationsAssouplissementMatiere(bool reparer, bool signaler)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    // An absent table has nothing to be wrong and counts as valid.
    if (!h)
        return true;
    bool resultat = true;
    const std::string impossible = TableRelationAssouplissementMatiereRessource.correctionImpossible;
    XiPositionGuard garde(h);
    // The numbers are listed beforehand because the loop may delete records; one that can no
    // longer be read is skipped.
    for (uint32_t n : NumerosDansIndex(TableRelationAssouplissementMatiereRessource, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        // Copied so that the tests keep working on this record even if the calls they make disturb
        // the buffer.
        const RAss r = *h;
        if (EstDefaut(r))
            continue;
        const Table* t = TableDuGenre(r.Genre);
        const char* message = nullptr;
        // The genre is tested first, as the existence test dereferences its table. The subject is
        // examined only when the resource is right, so a record gives one message at most.
        if (!t || !Existe(*t, r.Ressource) || r.Ressource == RessourceSansNom(r.Genre))
            message = "NumeroRessource incorrect pour la relationAssouplissementMatiereRessource ";
        else if (!MatiereExiste(r.Matiere) || r.Matiere == MatiereSansNom())
            message = "NumeroMatiere incorrect pour la relationAssouplissementMatiereRessource ";
        if (!message)
            continue;
        resultat = false;
        // Built before the deletion, since it describes the current record. Mask 1 selects the
        // record number alone among the fields.
        const std::string trace = TracerRelationAssouplissementMatiereCourante(1);
        if (signaler)
            Signaler(message + trace);
        if (reparer) {
            if (signaler)
                Signaler(impossible + trace);
            SupprimerRelationAssouplissementMatiereCourante(true);
        }
    }
    return resultat;
}

// ---- Dump ------------------------------------------------------------------------------------------

std::string TracerRelationAssouplissementMatiereCourante(uint64_t champs, const std::string& suffixe, bool recursif,
                                                         bool idents, int32_t indentation)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    std::string texte = Format("%*s", {std::max(indentation, 0), "RelationAssouplissementMatiereRessource"});
    if (!h)
        return texte;
    // Works on a copy, because the names and Idents below are fetched from other units while the
    // text is being built.
    const RAss r = *h;
    if (champs != 0) {
        texte += " :";
        if (champs & 0x01)
            texte += " " + Format("N°%d;", {int(XiNumeroCourant(h))});
        if (champs & 0x02)
            texte += " " + Format("Position = %8X;", {unsigned(r.Position)});
        if (champs & 0x04)
            texte += " " + Format("Ident = %d;", {int(r.Ident)});
        if (champs & 0x08)
            texte += " " + Format("Diagnostic = %d;", {int(r.Diagnostic)});
        if (champs & 0x10) {
            const std::string genre = LibelleGenreRessource(r.Genre);
            // With idents the text shows the Ident, which is what the file stores; without it, the
            // record number used in memory. The genre's label serves as the field name.
            texte += " " + (idents ? Format("%s = %d;", {genre, int(IdentRessource(r.Genre, r.Ressource))})
                                   : Format("%s = %u;", {genre, unsigned(r.Ressource)}));
        }
        if (champs & 0x20)
            texte += " " + (idents ? Format("Matiere = %d;", {int(IdentMatiere(r.Matiere))})
                                   : Format("Matiere = %u;", {unsigned(r.Matiere)}));
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    // Adds a line with the resource's name and the subject's own dump, both set in by two more
    // than this record.
    if (recursif) {
        const int32_t retrait = std::max(indentation, 0) + 2;
        texte += "\r\n" + std::string(size_t(retrait), ' ') + NomRessourceEx(r.Genre, r.Ressource, 0, 0);
        texte += "\r\n" + TracerMatiere(r.Matiere, 0x1D, "", retrait, false, idents);
    }
    return texte;
}

// Reads the given record under a guard and hands over to the dump of the current one. Number 0, an
// unreadable record and an absent table all end in the text for an unknown record.
std::string TracerRelationAssouplissementMatiere(uint32_t relation, uint64_t champs, const std::string& suffixe,
                                                 bool recursif, bool idents, int32_t indentation)
{
    RAss* h = HRelationAssouplissementMatiereRessource();
    if (h && relation != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, relation))
            return TracerRelationAssouplissementMatiereCourante(champs, suffixe, recursif, idents, indentation);
    }
    return TexteInconnu("RelationAssouplissementMatiereRessource", indentation, relation, suffixe);
}

// ---- Registration ----------------------------------------------------------------------------------

void InscrireTableRelationAssouplissementMatiereRessource()
{
    VOK_UNITE_INSCRITE();
    const Table& d = TableRelationAssouplissementMatiereRessource;
    // The table is declared before the deletion steps and usage probes that walk it are
    // registered.
    InscrireDeclaration(d);
    // A deleted class or subject takes its ticks with it, the default record included (it names the
    // placeholders, which go only when forced).
    auto supprimer = [](uint32_t) {
        // Acts on the record being visited, which the walk has made current. The deletion is
        // forced, or the default record would remain and name a class or subject that is gone.
        SupprimerRelationAssouplissementMatiereCourante(true);
        return 0;
    };
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::AssouplissementsMatiereRessource,
                             [supprimer](uint32_t classe) {
                                 // The genre is given explicitly, so a teacher or room that
                                 // happens to have the same number keeps its relations.
                                 ParcourirRelationsAssouplissementRessource(GenreRessource::Classe, classe, supprimer);
                             });
    // The default record is no use of the placeholders: they stay deletable by force.
    auto utilise = [](uint32_t) { return EstRelationAssouplissementMatiereParDefautCourante() ? 0 : 1; };
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::AssouplissementsMatiereRessource, [utilise](uint32_t classe) {
        // A relation other than the default one makes the result nonzero and marks the class as
        // used.
        return ParcourirRelationsAssouplissementRessource(GenreRessource::Classe, classe, utilise) != 0;
    });
    InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::RelationAssouplissementMatiereRessource,
                             [supprimer](uint32_t matiere) { ParcourirRelationsAssouplissementMatiere(matiere, supprimer); });
    InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::RelationAssouplissementMatiereRessource,
                             [utilise](uint32_t matiere) {
                                 // Covers relations of any genre, unlike the class probe, since
                                 // the subject field does not depend on the genre.
                                 return ParcourirRelationsAssouplissementMatiere(matiere, utilise) != 0;
                             });
}
