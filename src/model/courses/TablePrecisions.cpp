/*
 * Stores the precisions, records that tie a teacher's relation to a course with a group, class,
 * class part or room. The functions share one current record per base, reached through H(): seeks
 * and walks move it, and the edits act on it. InscrireTablePrecisions plugs in the declaration,
 * the hooks for other units, the reader of older files and the deletion steps. References are
 * record numbers in memory and Idents in the file, so the tables pointed to must be loaded first.
 * Walks list the record numbers beforehand and restore the position afterwards, so their routine
 * may delete the record it stands on.
 */
#include "model/courses/TablePrecisions.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/Fusion.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/records/ConversionClasses.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/Salles.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinRelationCoursRessource.h"

#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

constexpr uint16_t PRelation = offsetof(TPrecision, RelationCoursRessource), PCours = offsetof(TPrecision, Cours),
                   PProfesseur = offsetof(TPrecision, Professeur), PRessource = offsetof(TPrecision, Ressource),
                   PGenre = offsetof(TPrecision, GenreRessource);

constexpr PartieCle CleRelation[] = {
    {PRelation, 4, ComparerCardinaux}, {PGenre, 1, ComparerOctet}, {PRessource, 4, ComparerCardinaux}};
// Two teachers of one course may each have a precision for the same class; their keys then differ
// only in the last part, the teacher.
constexpr PartieCle CleCours[] = {{PCours, 4, ComparerCardinaux},
                                  {PGenre, 1, ComparerOctet},
                                  {PRessource, 4, ComparerCardinaux},
                                  {PProfesseur, 4, ComparerCardinaux}};
// The genre leads because a resource number has a meaning only within the table of its genre:
// class 5 and room 5 are two different resources.
constexpr PartieCle CleRessource[] = {
    {PGenre, 1, ComparerOctet}, {PRessource, 4, ComparerCardinaux}, {PCours, 4, ComparerCardinaux}};
// The first index is the unique one: a relation holds at most one precision for a given genre and
// resource, and an insertion or a change that would make a second is refused. Several functions
// below count on that refusal to detect duplicates.
constexpr Index IndexPrecisions[] = {{true, CleRelation}, {false, CleCours}, {false, CleRessource}};

// The frame keeps the Ident; the resource's table depends on the genre, so the rest is this unit's.
constexpr Champ ChampsPrecision[] = {{0, 4, MembreIdent, 4}};
constexpr Disposition DispositionsPrecision[] = {{TaillePrecisionFichier, ChampsPrecision}};

constexpr const char* Libelle = "Precision";
constexpr const char* CorrectionImpossible = "Correction impossible pour la precision ";
constexpr int32_t RangAncienPrecisions = 720;

TPrecision* H() { return Article<TPrecision>(TablePrecision); }

// Operation 1 is used for a creation, 2 for a change and 3 for a deletion. The variant tells which
// field a change touches, or, with 1 on a deletion, that a whole list goes.
CodeTraitement CodePrecision(uint8_t operation, uint8_t variante = 0)
{
    return Code(TablePrecision, operation, variante);
}

// A range test, which relies on the genres from Groupe to Salle having consecutive values. The
// teacher's genre is not a resource genre here; code that also accepts it tests it apart.
bool GenreValide(uint8_t genre) { return genre >= GenreRessource::Groupe && genre <= GenreRessource::Salle; }

// The record that ProfesseurSansNom returns exists in the table but cannot carry a precision, so
// existence alone is not enough.
bool ProfesseurValide(uint32_t professeur)
{
    return professeur != 0 && ProfesseurExiste(professeur) && professeur != ProfesseurSansNom();
}

// The format must hold exactly one conversion for a long long, such as %lld or %llX. Text beyond
// 95 characters is cut, which the short labels used here do not reach.
std::string Formate(const char* format, long long valeur)
{
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, format, valeur);
    return tampon;
}

// The precisions whose key begins with the fields `prefixe` sets, in the order of the index: the numbers
// are taken first, so that the routine may delete the one it stands on; the position is kept.
template <class Prefixe, class Garder>
bool ParcourirCle(int32_t index, Prefixe prefixe, Garder garder, const TRoutinePrecision& routine)
{
    TPrecision* p = H();
    if (!p)
        return false;
    // The walk uses the table's own record as its search key and cursor. The guard gives the
    // caller its position back on leaving, whether the walk ends by itself or is stopped by the
    // routine.
    XiPositionGuard garde(p);
    *p = TPrecision{};
    // The fields the prefix leaves at zero sort lowest, so a search on course 7 alone lands at the
    // start of the run of course 7, before its first genre.
    prefixe(*p);
    const TPrecision cle = *p;
    std::vector<uint32_t> numeros;
    // An exact hit gives 1, but the key is partial and an exact hit is not expected. A positive
    // result of another value is accepted too, and the filter then decides whether the record
    // found belongs to the run.
    bool ok = index == 0 ? XiPremier(p, 0) : (XiChercher(p, index), XiResultat > 0);
    // In record-number order the whole table is filtered; in an index the key's run ends the walk.
    for (; ok; ok = XiSuivant(p, index)) {
        if (garder(*p, cle))
            numeros.push_back(XiNumeroCourant(p));
        else if (index != 0)
            break;
    }
    // Each record is read and filtered again just before its turn, since an earlier call of the
    // routine may have deleted it or moved it to another key. The routine returns true to stop the
    // walk, and that true becomes the result; false means the list was exhausted.
    for (uint32_t n : numeros)
        if (XiLireArticle(p, n) && garder(*p, cle) && routine())
            return true;
    return false;
}

// Rewrites the current precision after `changer` under its change code; put back when refused.
template <class Changer>
bool Modifier(uint8_t variante, Changer changer)
{
    TPrecision* p = H();
    if (!p || XiNumeroCourant(p) == 0)
        return false;
    // The former fields are saved inside the change, so a refusal by the table, for instance a
    // second precision with the same relation, genre and resource, leaves the buffer as it was
    // before. The base is marked modified only after a successful write.
    return RunDataChange(CodePrecision(2, variante), [&] {
        const TPrecision avant = *p;
        changer(*p);
        if (XiModifier(p)) {
            MarkCurrentBaseModified();
            return true;
        }
        *p = avant;
        return false;
    });
}

uint32_t CompterTablePrecisions(uint32_t cours, bool horsSalles)
{
    // Counts records and not their NbRessources: a course with precisions for two classes and one
    // room gives 3, or 2 when rooms are left out. The routine returns false so that the walk goes
    // on to the end.
    uint32_t n = 0;
    ParcourirPrecisionsDuCours(cours, [&] {
        if (!horsSalles || H()->GenreRessource != GenreRessource::Salle)
            ++n;
        return false;
    });
    return n;
}

uint32_t CoursCourantDeLaTable()
{
    TCours* c = Article<TCours>(TableCours);
    return c ? XiNumeroCourant(c) : 0;
}

// ---- Checks -----------------------------------------------------------------------------------------

std::string TraceCourante(uint64_t champs)
{
    TPrecision* p = H();
    return p ? TracerPrecision(XiNumeroCourant(p), champs) : std::string();
}

// The check pattern with its two dumps: the message's fields, then the number alone.
template <class Test, class Reparer>
bool Controle(bool reparer, bool signaler, const char* message, uint64_t champs, Test test, Reparer reparation)
{
    // True means the record passed untouched. False covers a failure left alone, a repaired record
    // and a deleted one, so the && chain of the caller goes no further with a record whose fields
    // have just changed or which is gone.
    if (test())
        return true;
    // The message is written before the repair so that it shows the faulty values.
    if (signaler)
        Signaler(message + TraceCourante(champs));
    if (!reparer)
        return false;
    reparation();
    // A repaired record still failed: the chain stops for it.
    if (test())
        return false;
    // This second trace must precede the deletion, because it reads the record again by its
    // number.
    if (signaler)
        Signaler(CorrectionImpossible + TraceCourante(1));
    SupprimerPrecisionCourante();
    return false;
}

// The teacher's relation to the course, the first one the record accepts.
void ReparerRelation()
{
    TPrecision* p = H();
    const uint32_t professeur = p->Professeur, cours = p->Cours;
    // A candidate can be refused by the unique index when another precision already uses that
    // relation for the same resource; the search then goes on with the next one. If none is
    // accepted the record stays as it is, and the test that follows in Controle fails again.
    for (uint32_t relation : RelationsDeRessource(GenreRessource::Professeur, professeur))
        if (CoursDeRelation(relation) == cours && ModifierRelationPrecisionCourante(relation))
            return;
}

// The order of the checks matters. The course and the teacher are settled first, from the relation
// if it exists, because the search for a relation starts from both. The resource has nothing it
// could be derived from: its repair is empty, so in repair mode an unknown resource leads straight
// to the second message and the deletion. The last three checks compare the relation's own course,
// genre and resource with the fields of the precision.
bool VerifierPrecisionCourante(bool reparer, bool signaler)
{
    TPrecision* p = H();
    auto relationExiste = [p] { return RelationCoursRessourceExiste(p->RelationCoursRessource); };
    auto professeurDeRelation = [p, relationExiste] {
        // The relation is consulted only when it exists, since this repair also runs before the
        // relation itself has been checked.
        if (relationExiste())
            ModifierProfesseurPrecisionCourante(RessourceDeRelation(p->RelationCoursRessource));
    };
    return Controle(
               reparer, signaler, "NumeroCours incorrect pour la precision ", 1,
               [p] { return p->Cours != 0 && Existe(TableCours, p->Cours); },
               [&] {
                   if (relationExiste())
                       ModifierCoursPrecisionCourante(CoursDeRelation(p->RelationCoursRessource));
               }) &&
           Controle(
               reparer, signaler, "NumeroProfesseur incorrect pour la precision ", 1,
               [p] { return ProfesseurValide(p->Professeur); }, professeurDeRelation) &&
           Controle(reparer, signaler, "NumeroRelationCours incorrect pour la precision ", 1, relationExiste,
                    ReparerRelation) &&
           Controle(
               reparer, signaler, "NumeroProfesseur pas dans le cours de la precision : ", 1 | 1u << 4 | 1u << 5,
               [p] {
                   return CoursDeRessourceAuRang(GenreRessource::Professeur, p->Professeur, p->Cours,
                                                 TypeDomaineHebdomadaire::Toutes(), 1);
               },
               professeurDeRelation) &&
           Controle(
               reparer, signaler, "NumeroRessource incorrect pour la precision ", 1,
               [p] { return GenreValide(p->GenreRessource) && RessourceExiste(p->GenreRessource, p->Ressource); },
               [] {}) &&
           Controle(
               reparer, signaler, "NumeroRessource pas dans le cours de la precision : ",
               1 | 1u << 4 | 1u << 6 | 1u << 8,
               [p] {
                   return CoursDeRessourceAuRang(p->GenreRessource, p->Ressource, p->Cours,
                                                 TypeDomaineHebdomadaire::Toutes(), 1);
               },
               [] {}) &&
           Controle(
               reparer, signaler, "Cours de RelationCours incorrect pour la precision ", 1,
               [p] { return CoursDeRelation(p->RelationCoursRessource) == p->Cours; }, ReparerRelation) &&
           Controle(
               reparer, signaler, "Genre de RelationCours incorrect pour la precision ", 1,
               [p] { return GenreRessourceDeRelation(p->RelationCoursRessource) == GenreRessource::Professeur; },
               ReparerRelation) &&
           Controle(
               reparer, signaler, "NumeroRessource de RelationCours incorrect pour la precision ", 1,
               [p] { return RessourceDeRelation(p->RelationCoursRessource) == p->Professeur; }, ReparerRelation);
}

// ---- Merge ------------------------------------------------------------------------------------------

constexpr const char* NomsTablesGenres[] = {"PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE"};

bool FusionnerPrecisions(TNetXi& source, TypeTransfertBases& transfert)
{
    // A source base without this table has nothing to merge, which counts as success.
    EtatTable* es = TablePrecision.etat(source.Base);
    if (!es || !es->h)
        return true;
    // From here H() designates the destination's record, while hs stays on the source's; the two
    // buffers and their positions are separate, hence one guard for each.
    BaseCouranteGuard base(transfert.Destination);
    TPrecision* p = H();
    if (!p)
        return false;
    const auto& fusion = CrochetsDeLaFusion();
    // Courses may be translated under a context supplied by the merge unit; without that hook the
    // course table's usual context serves.
    const uint32_t contexteCours =
        fusion.ContexteTranslationCours ? fusion.ContexteTranslationCours() : ContexteTable(TableCours.nom);
    const uint32_t contexte = ContexteTable(TablePrecision.nom);
    auto* hs = static_cast<TPrecision*>(es->h);
    XiPositionGuard gardeSource(hs);
    XiPositionGuard gardeDestination(p);
    const std::vector<uint32_t> numeros = NumerosDansIndex(hs, 0);
    for (uint32_t n : numeros) {
        if (!XiLireArticle(hs, n))
            continue;
        TPrecision x = *hs;
        uint32_t relation = x.RelationCoursRessource, cours = x.Cours, professeur = x.Professeur,
                 ressource = x.Ressource;
        // The genre is tested first because it then indexes the array of table names, whose order
        // must follow the genre values. The references are translated in local copies, and a
        // record with one that has no counterpart in the destination is left out whole.
        if (!GenreValide(x.GenreRessource) ||
            !TraduireReference(relation, TableRelationCoursRessource) ||
            !AppliquerTranslation(cours, contexteCours) ||
            !TraduireReference(professeur, TableProfesseur) ||
            !TraduireReference(ressource, NomsTablesGenres[x.GenreRessource]))
            continue;
        x.RelationCoursRessource = relation;
        x.Cours = cours;
        x.Professeur = professeur;
        x.Ressource = ressource;
        // The position belongs to the source's file and means nothing in the destination.
        x.Position = 0;
        *p = x;
        // A precision the destination already holds (same relation, genre and resource) stands for it.
        if (InsererPrecision() || ChercherPrecision(relation, x.GenreRessource, ressource))
            AjouterTranslation(contexte, n, XiNumeroCourant(p));
    }
    return true;
}

// ---- Deletion steps ----------------------------------------------------------------------------------

void SupprimerPrecisionsDeRessource(uint8_t genre, uint32_t ressource)
{
    ParcourirPrecisionsDeRessource(genre, ressource, [] {
        SupprimerPrecisionCourante();
        return false;
    });
}

bool PrecisionsDeRessourceExistent(uint8_t genre, uint32_t ressource)
{
    // The routine stops at the first record, so the result of the walk is simply whether there is
    // one.
    return ParcourirPrecisionsDeRessource(genre, ressource, [] { return true; });
}

} // namespace

// The precisions of a resource in a course: for a teacher all of its own, for a group, a class or a
// class part all of the course's, for a room one of them (the room has one occurrence less).
void SupprimerPrecisionsDeRessourceDuCours(uint8_t genre, uint32_t ressource, uint32_t cours)
{
    // A teacher is held in a field of its own and not as a resource, so it needs its own
    // comparison.
    if (genre == GenreRessource::Professeur) {
        ParcourirPrecisionsDuCours(cours, [ressource] {
            if (H()->Professeur == ressource)
                SupprimerPrecisionCourante();
            return false;
        });
        return;
    }
    ParcourirPrecisionsDuCours(cours, [genre, ressource] {
        if (H()->GenreRessource != genre || H()->Ressource != ressource)
            return false;
        SupprimerPrecisionCourante();
        // True ends the walk after the first deletion. A room with three precisions in the course
        // keeps two, while a class loses all of its own.
        return genre == GenreRessource::Salle;
    });
}

namespace {

std::vector<std::pair<uint32_t, uint32_t>> PrecisionsDe(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    // The pairs are the record number of a precision and its relation, copied out so that the
    // caller can use them after the walk has restored the position.
    std::vector<std::pair<uint32_t, uint32_t>> resultat;
    ParcourirPrecisionsDuCours(cours, [&] {
        TPrecision* p = H();
        if (p->GenreRessource == genre && p->Ressource == ressource)
            resultat.emplace_back(XiNumeroCourant(p), p->RelationCoursRessource);
        return false;
    });
    return resultat;
}

} // namespace

// Duplicates the precisions of one relation for another, in the given course. The copies inserted
// along the way are not walked in turn, because the record numbers of the source were listed
// beforehand.
void CopierPrecisionsDeRelation(uint32_t source, uint32_t copie, uint32_t cours)
{
    const uint32_t professeur = RessourceDeRelation(copie);
    ParcourirPrecisionsDeRelation(source, [&] {
        TPrecision* p = H();
        // The fields are saved before the guard is set and put back after it, so the copy starts
        // from the source's values whatever the guard does with the buffer. Genre, resource and
        // count are carried over unchanged.
        const TPrecision origine = *p;
        XiPositionGuard garde(p);
        *p = origine;
        p->RelationCoursRessource = copie;
        p->Cours = cours;
        // When the new relation gives no teacher, the copy keeps the one of its source.
        if (professeur != 0)
            p->Professeur = professeur;
        // The result is not used: a copy refused because the relation already holds that resource
        // is passed over and the walk continues.
        InsererPrecision();
        return false;
    });
}

void ChangerGenrePrecision(uint32_t precision, uint8_t genre)
{
    TPrecision* p = H();
    if (!p || precision == 0)
        return;
    XiPositionGuard garde(p);
    // Only the genre changes. The resource number stays as it is and is from then on looked up in
    // the table of the new genre.
    if (XiLireArticle(p, precision) && GenreValide(genre))
        Modifier(0x0A, [genre](TPrecision& x) { x.GenreRessource = genre; });
}

uint32_t NombreRessourcesPrecision(uint32_t precision)
{
    // The count is signed in the record and unsigned here: a stored -1 comes out as 4294967295,
    // and FixerNombreRessourcesPrecision turns that value back into -1.
    return SurArticle(TablePrecision, precision, 0u,
                      [](void* a) { return uint32_t(static_cast<const TPrecision*>(a)->NbRessources); });
}

void FixerNombreRessourcesPrecision(uint32_t precision, uint32_t nombre)
{
    TPrecision* p = H();
    if (!p || precision == 0)
        return;
    XiPositionGuard garde(p);
    if (XiLireArticle(p, precision))
        ModifierNbRessourcesPrecisionCourante(int32_t(nombre));
}

namespace {

// A resource become another (a class become a class part...): its precisions follow it; one that its
// relation already holds for the new resource is dropped.
void ChangerRessourceDesPrecisions(uint8_t genre, uint32_t ressource, uint8_t nouveauGenre, uint32_t nouvelle)
{
    ParcourirPrecisionsDeRessource(genre, ressource, [&] {
        // The change also fails when the new resource does not exist, and the precision is then
        // deleted. The new resource must therefore be in its table before this hook is called, or
        // its precisions are lost.
        if (!ModifierRessourcePrecisionCourante(nouveauGenre, nouvelle))
            SupprimerPrecisionCourante();
        return false;
    });
}

void InstallerCrochetsPrecisions()
{
    VOK_UNITE_INSCRITE();
    CrochetsRelationsCoursRessource& relations = CrochetsDesRelationsCoursRessource();
    relations.SupprimerPrecisionsDeRelation = SupprimerPrecisionsDeRessourceDuCours;
    relations.PrecisionsDe = PrecisionsDe;
    relations.SupprimerPrecision = [](uint32_t precision) { SupprimerPrecision(precision); };
    relations.CreerPrecision = AjouterPrecision;
    CrochetsDeLaConversionClasses().ChangerGenrePrecisions = ChangerRessourceDesPrecisions;
}

const Table* TableDeLaRessource(const void* article)
{
    // The link of the resource has no fixed target, so the table is chosen record by record. An
    // invalid genre gives null rather than a wrong table.
    const uint8_t genre = static_cast<const TPrecision*>(article)->GenreRessource;
    return GenreValide(genre) ? DescriptionDeGenreRessource(genre) : nullptr;
}

// None of the four links is optional, in agreement with the file reader, which refuses a record as
// soon as one of them cannot be resolved.
constexpr Lien LiensPrecision[] = {
    {.nom = "RelationCoursRessource", .membre = PRelation, .optionnelle = false, .cible = &TableRelationCoursRessource},
    {.nom = "Cours", .membre = PCours, .optionnelle = false, .cible = &TableCours},
    {.nom = "Professeur", .membre = PProfesseur, .optionnelle = false, .cible = &TableProfesseur},
    {.nom = "Ressource", .membre = PRessource, .optionnelle = false, .cibleDe = TableDeLaRessource},
};

} // namespace

const Table TablePrecision{
    .nom = "PRECISION",
    .module = 0x6E,
    .tailleArticle = sizeof(TPrecision),
    .index = IndexPrecisions,
    .dispositions = DispositionsPrecision,
    .libelle = Libelle,
    .correctionImpossible = CorrectionImpossible,
    .liens = LiensPrecision,
    .parDefaut = ModeDefauts::Vide,
    .etat = EtatDe<TPrecision>,
    .verifier = VerifierTablePrecision,
};

// ---- Record ---------------------------------------------------------------------------------------

TPrecision* PrecisionCourante() { return H(); }

uint32_t NumeroPrecisionCourante()
{
    TPrecision* p = H();
    return p ? XiNumeroCourant(p) : 0;
}

void EcrireArticlePrecision(const TPrecision& p, uint8_t* f)
{
    // Clearing the whole record first gives a fixed value to the bytes that no field below covers.
    std::memset(f, 0, TaillePrecisionFichier);
    octets::PutU32(f, p.Ident);
    octets::PutU32(f + 4, IdentRelationCoursRessource(p.RelationCoursRessource));
    octets::PutU32(f + 8, IdentCours(p.Cours));
    octets::PutU32(f + 12, IdentRessource(GenreRessource::Professeur, p.Professeur));
    // An Ident can be looked up only within a known genre; with an invalid one 0 is written, and
    // the reader refuses such a record for its genre anyway.
    octets::PutU32(f + 16, GenreValide(p.GenreRessource) ? IdentRessource(p.GenreRessource, p.Ressource) : 0);
    octets::PutU32(f + 20, uint32_t(p.NbRessources));
    f[24] = p.GenreRessource;
}

// Reverses EcrireArticlePrecision by turning Idents back into record numbers. On false the record
// may be partly filled and must not be used.
bool LireArticlePrecision(const uint8_t* f, TPrecision& p, uint32_t position)
{
    p = TPrecision{};
    p.Position = int32_t(position);
    p.Ident = octets::GetU32(f);
    p.NbRessources = int32_t(octets::GetU32(f + 20));
    p.GenreRessource = f[24];
    p.RelationCoursRessource = RelationCoursRessourceDIdent(octets::GetU32(f + 4));
    p.Cours = CoursDIdent(octets::GetU32(f + 8));
    p.Professeur = RessourceDIdent(GenreRessource::Professeur, octets::GetU32(f + 12));
    // The genre is tested before the resource is resolved, since it decides in which table the
    // resource's Ident is sought.
    if (p.Ident == 0 || p.RelationCoursRessource == 0 || p.Cours == 0 || p.Professeur == 0 ||
        !GenreValide(p.GenreRessource))
        return false;
    p.Ressource = RessourceDIdent(p.GenreRessource, octets::GetU32(f + 16));
    return p.Ressource != 0;
}

void DeclarerTablePrecision(TNetBase& base)
{
    Declarer(TablePrecision, base);
    // The handlers are set after Declarer, on the descriptor it has prepared. The reading one
    // keeps this state pointer, so the state of the base has to live as long as its descriptor.
    EtatTable* e = Unites<Unite<TPrecision>>()[&base].get();
    TNetXi* t = e->descripteur;
    t->SurLireArticle = [e](void* b, void* h, uint32_t position, int32_t mode) {
        // In mode 2 neither handler touches the record or the bytes: reading reports success, and
        // writing reports no change.
        if (mode == 2)
            return true;
        auto& p = *static_cast<TPrecision*>(h);
        if (!LireArticlePrecision(static_cast<const uint8_t*>(b), p, position)) {
            if (const auto& tracer = CrochetsDuCadreTables().TracerAbandon)
                tracer(TablePrecision.nom, octets::GetU32(static_cast<const uint8_t*>(b)), "référence inconnue");
            return false;
        }
        // Only accepted records raise the counter, and it does not go down: Idents 5, 12 and 9
        // read in that order leave it at 12.
        e->dernierIdent = std::max(e->dernierIdent, p.Ident);
        return true;
    };
    t->SurEcrireArticle = [](void* h, void* b, uint32_t position, int32_t mode) {
        if (mode == 2)
            return false;
        auto* p = static_cast<TPrecision*>(h);
        EcrireArticlePrecision(*p, static_cast<uint8_t*>(b));
        // The result tells whether the record in memory changed, here through its new position in
        // the file.
        if (p->Position == int32_t(position))
            return false;
        p->Position = int32_t(position);
        return true;
    };
    t->SurTransfert = [](TNetXi& source, TNetXi&, TypeTransfertBases& transfert) {
        return FusionnerPrecisions(source, transfert);
    };
    // The precisions of a temporary course stay out of the file with it.
    t->SurOmettreArticle = [](void* h) { return CoursNonEnregistre(static_cast<const TPrecision*>(h)->Cours); };
}

void InscrireTablePrecisions()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TablePrecision.nom, DeclarerTablePrecision);
    InstallerCrochetsPrecisions();
    // A teacher's share of a course: a precision withdraws a group, class or part from it and gives it a room.
    CrochetsDesPoids().DansPartDuProfesseur = [](uint32_t relationProfesseur, uint8_t genre, uint32_t ressource) {
        TPrecision* p = H();
        // Without a table the answer is the one given when no precision exists: a room is outside
        // the teacher's share, and another resource is inside it.
        if (!p)
            return genre != GenreRessource::Salle;
        XiPositionGuard garde(p);
        // A precision has opposite meanings by genre. If the relation has one for class 4 and one
        // for room 7, class 4 is out of the share and class 5 is in, while room 7 is in and room 8
        // is out. The search moves the current record, hence the guard.
        const bool precise = ChercherPrecision(relationProfesseur, genre, ressource);
        return genre == GenreRessource::Salle ? precise : !precise;
    };
    InscrireLecteurAncien(RangAncienPrecisions, TablePrecision, LirePrecisionsAncienFormat);
    // A course, a teacher or a resource goes with its precisions.
    InscrireEtapeSuppression(TableCours, RangSuppressionCours::Precisions, [](uint32_t cours) {
        ParcourirPrecisionsDuCours(cours, [] {
            SupprimerPrecisionCourante();
            return false;
        });
    });
    // A teacher is matched on the Professeur field, through a walk of the whole table; the
    // resources below go through the index by genre and resource.
    InscrireEtapeSuppression(TableProfesseur, RangSuppressionProfesseur::PrecisionsCours, [](uint32_t professeur) {
        ParcourirPrecisionsDuProfesseur(professeur, [] {
            SupprimerPrecisionCourante();
            return false;
        });
    });
    InscrireEtapeSuppression(groupes::TableGroupe, groupes::RangSuppressionGroupe::Precisions,
                             [](uint32_t groupe) { SupprimerPrecisionsDeRessource(GenreRessource::Groupe, groupe); });
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::PrecisionsCours,
                             [](uint32_t classe) { SupprimerPrecisionsDeRessource(GenreRessource::Classe, classe); });
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Precisions,
                             [](uint32_t partie) { SupprimerPrecisionsDeRessource(GenreRessource::Partie, partie); });
    InscrireEtapeSuppression(TableSalle, RangSuppressionSalle::Precisions,
                             [](uint32_t salle) { SupprimerPrecisionsDeRessource(GenreRessource::Salle, salle); });
    // A probe tells whether a record is in use, so its routine stops at the first precision found.
    InscrireSondeUtilisation(TableProfesseur, BitUtilisationProfesseur::PrecisionsCours, [](uint32_t professeur) {
        return ParcourirPrecisionsDuProfesseur(professeur, [] { return true; });
    });
    InscrireSondeUtilisation(groupes::TableGroupe, groupes::BitUtilisationGroupe::Precisions,
                             [](uint32_t groupe) { return PrecisionsDeRessourceExistent(GenreRessource::Groupe, groupe); });
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::PrecisionsCours,
                             [](uint32_t classe) { return PrecisionsDeRessourceExistent(GenreRessource::Classe, classe); });
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::Precisions,
                             [](uint32_t partie) { return PrecisionsDeRessourceExistent(GenreRessource::Partie, partie); });
    InscrireSondeUtilisation(TableSalle, 2,
                             [](uint32_t salle) { return PrecisionsDeRessourceExistent(GenreRessource::Salle, salle); });
}

// ---- Edits ------------------------------------------------------------------------------------------

bool InsererPrecision()
{
    TPrecision* p = H();
    if (!p)
        return false;
    // The caller must have filled the current record. A new precision has no place in the file
    // yet, and one built from a copy must not keep the place of its origin.
    p->Position = 0;
    return AjouterCourant(TablePrecision);
}

bool AjouterPrecision(uint32_t relation, uint32_t cours, uint32_t professeur, uint8_t genre, uint32_t ressource)
{
    TPrecision* p = H();
    // The references are checked before the buffer is touched, so refused arguments leave the
    // caller's current record intact. Once the insertion is tried, the buffer holds the new fields
    // instead.
    if (!p || !RelationCoursRessourceExiste(relation) || cours == 0 || !Existe(TableCours, cours) ||
        !ProfesseurValide(professeur) || !GenreValide(genre) || !RessourceExiste(genre, ressource))
        return false;
    return RunDataChange(CodePrecision(1), [&] {
        *p = TPrecision{};
        p->RelationCoursRessource = relation;
        p->Cours = cours;
        p->Professeur = professeur;
        p->GenreRessource = genre;
        p->Ressource = ressource;
        return InsererPrecision();
    });
}

bool SupprimerPrecisionCourante()
{
    TPrecision* p = H();
    if (!p)
        return false;
    const uint32_t numero = XiNumeroCourant(p);
    if (numero == 0)
        return false;
    return RunDataChange(CodePrecision(3), [&] {
        // The record is read again by its number inside the change, so the deletion applies to the
        // stored record and not to edits left in the buffer. A record that can no longer be read
        // gives false.
        if (!XiLireArticle(p, numero) || !XiSupprimer(p))
            return false;
        MarkCurrentBaseModified();
        return true;
    });
}

bool SupprimerPrecision(uint32_t precision)
{
    TPrecision* p = H();
    if (!p || precision == 0)
        return false;
    // The current record is moved for the deletion and put back afterwards, unlike in
    // SupprimerPrecisionCourante, which works on the spot.
    XiPositionGuard garde(p);
    return XiLireArticle(p, precision) && SupprimerPrecisionCourante();
}

bool SupprimerPrecisionsListees(TListeCardinaux& liste)
{
    // An empty list succeeds without opening a change. Otherwise one change covers the whole list,
    // and each deletion runs its own inside it.
    if (liste.Nombre == 0)
        return true;
    return RunDataChange(CodePrecision(3, 1), [&] {
        return PourChaqueDuTableau(TablePrecision, liste, [] { return SupprimerPrecisionCourante(); });
    });
}

void SupprimerPrecisionsDeGenreDuCoursCourant(uint8_t genre)
{
    // Without a current course the walk is made for course 0, which neither AjouterPrecision nor
    // the file reader accepts.
    ParcourirPrecisionsDuCoursCourant([genre] {
        if (H()->GenreRessource == genre)
            SupprimerPrecisionCourante();
        return false;
    });
}

bool ModifierRelationPrecisionCourante(uint32_t relation)
{
    if (!RelationCoursRessourceExiste(relation))
        return false;
    // Only the relation changes; the course and teacher fields are not aligned with it.
    // VerifierPrecisionCourante is what compares them.
    return Modifier(0x00, [&](TPrecision& p) { p.RelationCoursRessource = relation; });
}

bool ModifierCoursPrecisionCourante(uint32_t cours)
{
    if (cours == 0 || !Existe(TableCours, cours))
        return false;
    return Modifier(0x02, [&](TPrecision& p) { p.Cours = cours; });
}

bool ModifierProfesseurPrecisionCourante(uint32_t professeur)
{
    if (!ProfesseurValide(professeur))
        return false;
    return Modifier(0x04, [&](TPrecision& p) { p.Professeur = professeur; });
}

bool ModifierRessourcePrecisionCourante(uint8_t genre, uint32_t ressource)
{
    if (!GenreValide(genre) || !RessourceExiste(genre, ressource))
        return false;
    // Genre and resource change together in a single write, so the number is not stored even
    // briefly under the genre of another table.
    return Modifier(0x06, [&](TPrecision& p) {
        p.GenreRessource = genre;
        p.Ressource = ressource;
    });
}

bool ModifierNbRessourcesPrecisionCourante(int32_t nombre)
{
    return Modifier(0x08, [&](TPrecision& p) { p.NbRessources = nombre; });
}

// ---- Seeks and walks ----------------------------------------------------------------------------------

bool ChercherPrecision(uint32_t relation, uint8_t genre, uint32_t ressource)
{
    TPrecision* p = H();
    if (!p)
        return false;
    *p = TPrecision{};
    p->RelationCoursRessource = relation;
    p->GenreRessource = genre;
    p->Ressource = ressource;
    // The key is complete here, so only the exact result 1 counts as found. The buffer is
    // overwritten and the position moves, with no guard: a caller that needs its former record
    // must set one, while the merge relies on standing on the record found.
    XiChercher(p, IndexPrecision::Relation);
    return XiResultat == 1;
}

bool ChercherPrecisionParPosition(int32_t position)
{
    TPrecision* p = H();
    if (!p)
        return false;
    *p = TPrecision{};
    p->Position = position;
    XiChercher(p, IndexPrecision::Position);
    return XiResultat == 1;
}

bool ParcourirPrecisionsDeRelation(uint32_t relation, const TRoutinePrecision& routine)
{
    return ParcourirCle(
        IndexPrecision::Relation, [&](TPrecision& p) { p.RelationCoursRessource = relation; },
        [](const TPrecision& p, const TPrecision& c) { return p.RelationCoursRessource == c.RelationCoursRessource; },
        routine);
}

bool ParcourirPrecisionsDeRelationCourante(const TRoutinePrecision& routine)
{
    return ParcourirPrecisionsDeRelation(RelationCourante(), routine);
}

bool ParcourirPrecisionsDuCours(uint32_t cours, const TRoutinePrecision& routine)
{
    return ParcourirCle(
        IndexPrecision::Cours, [&](TPrecision& p) { p.Cours = cours; },
        [](const TPrecision& p, const TPrecision& c) { return p.Cours == c.Cours; }, routine);
}

bool ParcourirPrecisionsDuCoursCourant(const TRoutinePrecision& routine)
{
    return ParcourirPrecisionsDuCours(CoursCourantDeLaTable(), routine);
}

bool ParcourirPrecisionsDuProfesseur(uint32_t professeur, const TRoutinePrecision& routine)
{
    // No index begins with the teacher, so the table is read from end to end in record order and
    // filtered; the prefix sets nothing. The cost follows the size of the table and not the number
    // of precisions the teacher has.
    return ParcourirCle(
        0, [](TPrecision&) {}, [&](const TPrecision& p, const TPrecision&) { return p.Professeur == professeur; },
        routine);
}

bool ParcourirPrecisionsDuProfesseurCourant(const TRoutinePrecision& routine)
{
    void* t = TableDeGenreRessource(GenreRessource::Professeur);
    return t && ParcourirPrecisionsDuProfesseur(XiNumeroCourant(t), routine);
}

bool ParcourirPrecisionsDeRessource(uint8_t genre, uint32_t ressource, const TRoutinePrecision& routine)
{
    return ParcourirCle(
        IndexPrecision::Ressource,
        [&](TPrecision& p) {
            p.GenreRessource = genre;
            p.Ressource = ressource;
        },
        [](const TPrecision& p, const TPrecision& c) {
            return p.GenreRessource == c.GenreRessource && p.Ressource == c.Ressource;
        },
        routine);
}

bool ParcourirPrecisionsDeRessourceCourante(uint8_t genre, const TRoutinePrecision& routine)
{
    void* t = TableDeGenreRessource(genre);
    return t && ParcourirPrecisionsDeRessource(genre, XiNumeroCourant(t), routine);
}

uint32_t NombrePrecisionsDuCoursCourant() { return CompterTablePrecisions(CoursCourantDeLaTable(), false); }
uint32_t NombrePrecisionsHorsSallesDuCoursCourant() { return CompterTablePrecisions(CoursCourantDeLaTable(), true); }
uint32_t NombrePrecisions() { return Nombre(TablePrecision); }

// ---- Old format ---------------------------------------------------------------------------------------

void LirePrecisionsAncienFormat(TFluxAncienFormat& flux, const TypeVersion& version, uint32_t nombre, bool garder)
{
    // Versions below 7 use 20 bytes, versions 7 to 9 use 24, later ones the current size. That
    // size is at least 25, since the genre sits at offset 24, so comparing sizes is enough to tell
    // the current layout from the older two.
    const uint32_t taille = version.Majeure < 7 ? 20 : version.Majeure < 10 ? 24 : TaillePrecisionFichier;
    flux.ExigerReste(nombre, taille);
    TPrecision* p = H();
    std::vector<uint8_t> f(taille);
    if (taille == TaillePrecisionFichier) {
        for (uint32_t i = 0; i < nombre; ++i) {
            // The bytes are consumed even when the record is not kept, otherwise the stream would
            // be out of step for whatever is read after it.
            flux.LireOctets(f.data(), taille);
            if (!garder || !p || !LireArticlePrecision(f.data(), *p, 0))
                continue;
            // This path adds the record directly and keeps the Ident read, so the counter has to
            // be raised by hand for later creations not to reuse it.
            if (EtatTable* e = Etat(TablePrecision))
                e->dernierIdent = std::max(e->dernierIdent, p->Ident);
            if (!XiAjouter(p))
                XiResultat = -2;
            ControlerChargement();
        }
        return;
    }
    const bool avecRelation = taille == 24;
    const uint32_t contexte = ContexteTable(TablePrecision.nom);
    // Counting starts at 1 because the index serves as the old record number when the translation
    // is registered below. Skipped records still use up their number.
    for (uint32_t i = 1; i <= nombre; ++i) {
        flux.LireOctets(f.data(), taille);
        if (!garder || !p)
            continue;
        // The 24-byte layout is the 20-byte one with the relation in front, so every other field
        // moves by 4: the genre byte is at offset 16 in version 6 and at offset 20 in version 8.
        const uint8_t* d = f.data() + (avecRelation ? 4 : 0);
        uint32_t relation = avecRelation ? octets::GetU32(f.data()) : 0;
        uint32_t cours = octets::GetU32(d), professeur = octets::GetU32(d + 4), ressource = octets::GetU32(d + 8);
        const int32_t nb = int32_t(octets::GetU32(d + 12));
        const uint8_t genre = d[16];
        // These layouts hold old record numbers, not Idents. Each is translated before it is
        // checked, so the existence tests bear on records of the current base. Teacher and
        // resource share a translation context of the old resources, which must have been filled
        // before this reader runs.
        if (!TraduireReference(cours, TableCours) ||
            !AppliquerTranslation(professeur, ContexteRessourcesAnciennes) || !ProfesseurValide(professeur) ||
            !AppliquerTranslation(ressource, ContexteRessourcesAnciennes) || !GenreValide(genre) ||
            !RessourceExiste(genre, ressource) ||
            (relation != 0 && !TraduireReference(relation, TableRelationCoursRessource)))
            continue;
        if (relation == 0) {
            // Before relations were stored, the teacher's first relation to the course stands for it.
            {
                TRelationCoursRessource* r = RelationCoursRessourceCourante();
                if (!r)
                    continue;
                // A successful search leaves the relation current, and its number is taken before
                // this inner block ends and the guard restores the relation table's position.
                XiPositionGuard garde(r);
                if (CoursDeRessourceAuRang(GenreRessource::Professeur, professeur, cours,
                                           TypeDomaineHebdomadaire::Toutes(), 1))
                    relation = RelationCourante();
            }
            if (relation == 0)
                continue;
        }
        *p = TPrecision{};
        p->RelationCoursRessource = relation;
        p->Cours = cours;
        p->Professeur = professeur;
        p->Ressource = ressource;
        p->NbRessources = nb;
        p->GenreRessource = genre;
        // The old number leads to the new record only if it was really inserted; a refusal is
        // turned into an error result for the load check that follows.
        if (InsererPrecision())
            AjouterTranslation(contexte, i, XiNumeroCourant(p));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}

// ---- Check and dump -----------------------------------------------------------------------------------

bool VerifierTablePrecision(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TablePrecision, VerifierPrecisionCourante, reparer, signaler);
}

std::string TracerPrecision(uint32_t precision, uint64_t champs, const std::string& suffixe, int32_t indentation,
                            bool recursif, bool idents)
{
    TPrecision* h = H();
    TPrecision p{};
    bool connu = false;
    if (h && precision != 0) {
        // The record is copied out and the position restored at once, so a trace can be taken in
        // the middle of a walk or a check without disturbing it.
        XiPositionGuard garde(h);
        if (XiLireArticle(h, precision)) {
            p = *h;
            connu = true;
        }
    }
    if (!connu)
        return TexteInconnu(Libelle, indentation, precision, suffixe);
    std::string texte = std::string(size_t(std::max(indentation, 0)), ' ') + Libelle;
    // With idents set, numbers are shown as Idents. The values 0xFF and 0xFE are not genres: they
    // let this function also serve the relation and the course.
    auto reference = [&](uint8_t genre, uint32_t numero) -> long long {
        if (!idents)
            return numero;
        if (genre == 0xFF)
            return IdentRelationCoursRessource(numero);
        if (genre == 0xFE)
            return IdentCours(numero);
        return GenreValide(genre) || genre == GenreRessource::Professeur ? IdentRessource(genre, numero) : numero;
    };
    if (champs != 0) {
        texte += " :";
        // Each bit of champs selects one item, and the order here is the order in the text. A mask
        // of 49, that is 1, 16 and 32, gives for example "Precision : N°12; Cours = 5; Professeur
        // = 3;". The position goes through an unsigned 32-bit value so that -1 prints as FFFFFFFF
        // and not as sixteen digits.
        const std::pair<uint64_t, std::string> items[] = {
            {1, Formate("N\xC2\xB0%lld;", precision)},
            {2, Formate("Position = %8llX;", (long long)(uint32_t(p.Position)))},
            {4, Formate("Ident = %lld;", p.Ident)},
            {8, Formate("RelationCoursRessource = %lld;", reference(0xFF, p.RelationCoursRessource))},
            {16, Formate("Cours = %lld;", reference(0xFE, p.Cours))},
            {32, Formate("Professeur = %lld;", reference(GenreRessource::Professeur, p.Professeur))},
            {64, Formate("Ressource = %lld;", reference(p.GenreRessource, p.Ressource))},
            {128, Formate("NbRessources = %lld;", p.NbRessources)},
            {256, "GenreRessource = " + LibelleGenreRessource(p.GenreRessource) + ";"},
        };
        for (const auto& [bit, item] : items)
            if (champs & bit)
                texte += " " + item;
    }
    if (!suffixe.empty())
        texte += " " + suffixe;
    // The records referred to follow on lines of their own, indented by two more, with their
    // number alone and without recursion. The resource is left out when its genre is invalid,
    // since no table can then be named.
    if (recursif) {
        const int32_t retrait = indentation + 2;
        texte += "\r\n" + TracerRelationCoursRessourceDeNumero(p.RelationCoursRessource, 1, "", retrait, false, idents);
        texte += "\r\n" + Tracer(TableCours, p.Cours, 1, "", false, idents, retrait);
        texte += "\r\n" + Tracer(TableProfesseur, p.Professeur, 1, "", false, idents, retrait);
        if (const Table* t = GenreValide(p.GenreRessource) ? DescriptionDeGenreRessource(p.GenreRessource) : nullptr)
            texte += "\r\n" + Tracer(*t, p.Ressource, 1, "", false, idents, retrait);
    }
    return texte;
}
