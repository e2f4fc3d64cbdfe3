/*
 * Describes the subject table to the cadre framework and puts the subjects' operations on top of
 * it. The table descriptor ties together indexes, file layouts, dump, reference checks and
 * callbacks; most functions below then work on one shared current record, which a search or walk
 * must position first. Records read from older files arrive with references and GEP data that
 * cannot be settled at once, so two function-static holders keep them until a later step consumes
 * them. For an old stream that order is reading the subjects, reading the other tables, then
 * translating the references. Calls to units built later pass through the hook structure, whose
 * members may be empty.
 */
#include "model/records/WinMatiere.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Disciplines.h"
#include "settings/InfosBase.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

// In the old single-stream format the subjects come before the disciplines; their references are
// resolved once every table is read.
constexpr int32_t RangAncienMatieres = 320;
constexpr int32_t RangAncienReferencesMatieres = 9010;
// Below RangAncienReferencesMatieres, so that the two late translations have distinct ranks, both
// far above the rank at which the subjects themselves are read.
constexpr int32_t RangAncienDisciplinesGEP = 9000;
constexpr const char* NomTableNomenclatures = "NOMENCLATURE";

constexpr uint16_t MLibelleMatiere = offsetof(TMatiere, Libelle), MCode = offsetof(TMatiere, Code),
                   MCouleur = offsetof(TMatiere, CouleurMatiere), MMaxHeures = offsetof(TMatiere, MaxHeures),
                   MDiscipline = offsetof(TMatiere, Discipline), MNomenclature = offsetof(TMatiere, Nomenclature),
                   MEffectifMatiere = offsetof(TMatiere, EffectifParGroupe), MPonderee = offsetof(TMatiere, EstPonderee),
                   MExtraite = offsetof(TMatiere, EstExtraite), MTri = offsetof(TMatiere, ValeurTriMatiere),
                   MGEPLue = offsetof(TMatiere, MatiereGEPLue), MCodeGEP = offsetof(TMatiere, CodeMatiereGEPLu),
                   MMatriculeGEP = offsetof(TMatiere, MatriculeMatiereGEPLu);
constexpr uint16_t LLibelle = sizeof(TMatiere::Libelle), LCode = sizeof(TMatiere::Code), LGEP = 7;
static_assert(MCode == MLibelleMatiere + LLibelle, "the code follows the label: both make the key");

// The label compares first and the code second, so subjects sharing a label are neighbours ordered
// by code. ChercherMatiereParLibelle relies on this.
constexpr PartieCle CleLibelleCode[] = {{MLibelleMatiere, LLibelle, ComparerChainesCourtes},
                                        {MCode, LCode, ComparerChainesCourtes}};
constexpr auto CleCodeMatiere = CleDuCode<TMatiere>();
constexpr PartieCle CleCouleur[] = {{MCouleur, 4, ComparerEntiers}};
constexpr PartieCle CleTri[] = {{MTri, 4, ComparerEntiers}};
constexpr PartieCle CleExtraiteTri[] = {{MExtraite, 1, ComparerOctetInverse}, {MTri, 4, ComparerEntiers}};
// The searches below count these entries from 3: label with code is index 3, code alone is index
// 4. Inserting or reordering entries would silently send those searches to another key.
constexpr Index IndexMatiere[] = {
    {true, CleLibelleCode}, {false, CleCodeMatiere}, {false, CleCouleur}, {false, CleTri}, {false, CleExtraiteTri},
};

// The base file: the discipline as its Ident, resolved on reading; the nomenclature as its Ident,
// resolved by ApresLecture and written by ApresEcriture through the forecast's hooks.
constexpr auto CodeLibelleMatiere = ChampsCodeLibelle<TMatiere>(4);
// Each entry gives the offset and size in the file, then the member and its width in memory. The
// discipline is a parameter because its four bytes at offset 52 are either resolved on reading or
// kept raw, depending on the layout.
#define VOK_CHAMPS_MATIERE_COMMUNS(discipline)                                                                         \
    {0, 4, MembreIdent, 4}, CodeLibelleMatiere[0], CodeLibelleMatiere[1],                                              \
        {44, 4, MCouleur, 4}, {48, 4, MMaxHeures, 4}, discipline, {56, 4, MNomenclature, 4}

constexpr Champ DisciplineParIdent{52, 4, MDiscipline, 4, Conversion::Reference, &TableDiscipline,
                                   RegleReference::Abandonner};
// Same bytes as DisciplineParIdent without the conversion: while an old stream is being read the
// disciplines are not there yet, so the Ident stays in the member until
// TraduireReferencesMatieres.
constexpr Champ DisciplineIdentBrut{52, 4, MDiscipline, 4};

// The GEP subject sits at offset 60 here and pushes the head-count to 64, whereas the later layout
// has the head-count at 60. The two lists cannot be exchanged even though their first 60 bytes
// agree.
constexpr Champ ChampsMatiereAvant11[] = {
    VOK_CHAMPS_MATIERE_COMMUNS(DisciplineParIdent),
    {60, 4, MGEPLue, 4},
    {64, 4, MEffectifMatiere, 4},
    {68, 7, MCodeGEP, LGEP, Conversion::Texte},
    {75, 7, MMatriculeGEP, LGEP, Conversion::Texte},
    {82, 1, MPonderee, 1},
};
// EstExtraite and ValeurTriMatiere have no entry, so neither reaches the base file.
constexpr Champ ChampsMatiere[] = {
    VOK_CHAMPS_MATIERE_COMMUNS(DisciplineParIdent),
    {60, 4, MEffectifMatiere, 4},
    {64, 1, MPonderee, 1},
};
// The position matters: DeclarerTableMatiere recognises a file older than version 11 by the
// address of the first entry.
constexpr Disposition DispositionsMatiere[] = {
    {84, ChampsMatiereAvant11, {11, 0, 0, 0}, 1},
    {68, ChampsMatiere},
};

// Old single-stream bases of version 10 and later: the layout of the base file, the references kept as
// Idents until every table is read.
constexpr Champ ChampsAncien68[] = {
    VOK_CHAMPS_MATIERE_COMMUNS(DisciplineIdentBrut),
    {60, 4, MEffectifMatiere, 4},
    {64, 1, MPonderee, 1},
};
#undef VOK_CHAMPS_MATIERE_COMMUNS
// Before version 10: no Ident, references as record numbers of the old file.
constexpr Champ ChampsAncien64[] = {
    {0, 7, MCode, LCode, Conversion::Texte}, {7, 13, MLibelleMatiere, LLibelle, Conversion::Texte},
    {20, 4, MMaxHeures, 4},                  {28, 4, MCouleur, 4},
    {32, 4, MGEPLue, 4},                     {36, 7, MMatriculeGEP, LGEP, Conversion::Texte},
    {43, 1, MPonderee, 1},                   {44, 4, MNomenclature, 4},
    {48, 1, MExtraite, 1},                   {52, 4, MTri, 4},
    {56, 7, MCodeGEP, LGEP, Conversion::Texte},
};
// These records have no Ident in front, so code and label start at offset 0 instead of 4.
constexpr auto CodeLibelleAncien84 = ChampsCodeLibelle<TMatiere>(0);
constexpr Champ ChampsAncien84[] = {
    CodeLibelleAncien84[0],                  CodeLibelleAncien84[1],
    {40, 4, MMaxHeures, 4},                  {44, 4, MDiscipline, 4},
    {48, 4, MCouleur, 4},                    {52, 4, MGEPLue, 4},
    {56, 7, MMatriculeGEP, LGEP, Conversion::Texte}, {63, 1, MPonderee, 1},
    {64, 4, MNomenclature, 4},               {68, 1, MExtraite, 1},
    {72, 4, MTri, 4},                        {76, 7, MCodeGEP, LGEP, Conversion::Texte},
};
// The addresses of these three objects serve as identities: LireMatieresAnciennes passes one by
// reference and ApresLectureMatiere compares pointers to know what it has just read. A copy with
// the same contents would not be recognised.
constexpr Disposition DispositionAncienne68{68, ChampsAncien68};
constexpr Disposition DispositionAncienne64{64, ChampsAncien64};
constexpr Disposition DispositionAncienne84{84, ChampsAncien84};

TMatiere& M(void* article) { return *static_cast<TMatiere*>(article); }
const TMatiere& M(const void* article) { return *static_cast<const TMatiere*>(article); }

// Looking at the first byte of each text is enough, since an empty text begins with a zero byte.
// The table also uses this as its protection test.
bool SansNomMatiere(const void* article)
{
    const auto* a = static_cast<const uint8_t*>(article);
    return a[MCode] == 0 && a[MLibelleMatiere] == 0;
}

uint32_t NomenclatureDIdent(uint32_t ident)
{
    const auto& c = CrochetsDesMatieres();
    return ParCrochet(c.NomenclatureDIdent, ident);
}

uint32_t IdentNomenclature(uint32_t nomenclature)
{
    const auto& c = CrochetsDesMatieres();
    return ParCrochet(c.IdentNomenclature, nomenclature);
}

// There is no separate existence hook: an entry exists when its Ident is not 0.
bool NomenclatureExiste(uint32_t nomenclature) { return IdentNomenclature(nomenclature) != 0; }

std::string TracerNomenclature(uint32_t nomenclature, int32_t indentation)
{
    const auto& c = CrochetsDesMatieres();
    return c.TracerNomenclature ? c.TracerNomenclature(nomenclature, indentation, false) : std::string();
}

// Without the hook the default is 0, which TexteEffectifParGroupeMatiereCourante shows as "-".
int32_t EffectifParGroupeParDefaut()
{
    const auto& c = CrochetsDesMatieres();
    return c.EffectifParGroupeParDefaut ? c.EffectifParGroupeParDefaut() : 0;
}

// The GEP subject read with a subject of an older file.
struct CorrespondanceLue {
    uint32_t matiere; // record number here, or the record's rank in an old stream
    uint32_t matiereGEP;
    std::string code;
    std::string matricule;
};

CorrespondanceLue Correspondance(const TMatiere& m, uint32_t matiere)
{
    return {matiere, m.MatiereGEPLue, LireTexte(&m, MCodeGEP, LGEP), LireTexte(&m, MMatriculeGEP, LGEP)};
}

// Shared by the two loading paths, base file and old stream. Each clears it before reading and
// swaps it out afterwards, so entries of one load do not leak into the next.
std::vector<CorrespondanceLue>& CorrespondancesEnAttente()
{
    static std::vector<CorrespondanceLue> enAttente;
    return enAttente;
}

// References of an old single-stream base to resolve once every table is read: Idents from version
// 10 on, old record numbers before.
enum class ReferencesATraduire : uint8_t { Aucune, Numeros, Idents };
// Set by LireMatieresAnciennes and consumed by TraduireReferencesMatieres, which run at different
// ranks of the same load; this is the only link between them.
ReferencesATraduire& ATraduire()
{
    static ReferencesATraduire a = ReferencesATraduire::Aucune;
    return a;
}

// Called for each record read, whatever its source, and the layout decides the work. The 68-byte
// stream layout is left untouched with its raw Idents, the two older ones are corrected and their
// GEP data queued, and a base file record gets its nomenclature resolved.
bool ApresLectureMatiere(void* article, const Disposition& lue)
{
    TMatiere& m = M(article);
    if (&lue == &DispositionAncienne68)
        return true;
    if (&lue == &DispositionAncienne64 || &lue == &DispositionAncienne84) {
        const TypeVersion& v = EnteteBaseCourante();
        m.EffectifParGroupe = EffectifParGroupeParDefaut();
        if (SansNomMatiere(&m))
            m.EstExtraite = 0;
        // A discipline cleared here does not stay 0: TraduireReferencesMatieres later turns it
        // into the placeholder discipline.
        if (&lue == &DispositionAncienne84 && VersionAnterieureA(v, 8, 5, 0, 0, 2))
            m.Discipline = 0;
        // Only for files of minor version 0 in the 64-byte layout. With 24 places a day, a
        // MaxHeures of 30 becomes 0 while 24 is kept.
        if (&lue == &DispositionAncienne64 && v.Mineure == 0 && m.MaxHeures > InfosBase().NombrePlacesParJour)
            m.MaxHeures = 0;
        // Records come in rank order, each through here once: the rank is the position in this list.
        const auto rang = uint32_t(CorrespondancesEnAttente().size() + 1);
        // Queued even when the record has no GEP subject, because the list size provides the next
        // rank: after two records the third gets 2 + 1 = 3. Filtering here would shift every later
        // rank; LireMatieresAnciennes does the filtering instead.
        CorrespondancesEnAttente().push_back(Correspondance(m, rang));
        return true;
    }
    if (m.Nomenclature == 0)
        return true;
    // The member held an Ident until this line and holds a record number after it. An Ident that
    // resolves to nothing makes the callback answer false, unlike the 0 handled above, which is a
    // valid absence.
    m.Nomenclature = NomenclatureDIdent(m.Nomenclature);
    return m.Nomenclature != 0;
}

void ApresEcritureMatiere(const void* article, uint8_t* fichier)
{
    const uint32_t ident = IdentNomenclature(M(article).Nomenclature);
    // Offset 56 is the nomenclature's place in the file layout. The generic copy put the in-memory
    // record number there, which means nothing in another session, so the Ident replaces it. If
    // the field moves in VOK_CHAMPS_MATIERE_COMMUNS, this offset must move with it.
    octets::PutU32(fichier + 56, ident);
}

// A merged subject is shown in the current extraction; one whose nomenclature entry the merge did not
// bring is left out.
bool PreparerFusionMatiere(void* article, const TypeTransfertBases&)
{
    TMatiere& m = M(article);
    m.EstExtraite = 1;
    if (m.Nomenclature == 0)
        return true;
    // Translated in a local copy, so the record keeps its own value when the translation fails.
    uint32_t n = m.Nomenclature;
    if (!TraduireReference(n, NomTableNomenclatures))
        return false;
    m.Nomenclature = n;
    return true;
}

std::string BooleenMatiere(bool valeur) { return valeur ? "vrai" : "faux"; }
std::string TextePonderee(const void* a) { return BooleenMatiere(M(a).EstPonderee != 0); }
std::string TexteExtraite(const void* a) { return BooleenMatiere(M(a).EstExtraite != 0); }

// The order of the entries is the field numbering that callers use in their masks: code and label
// come first as fields 3 and 4, then CouleurMatiere is 5 and ValeurTriMatiere is 12. An entry
// inserted in the middle renumbers those after it. The two booleans give no member, their text
// coming from a function.
constexpr ChampTrace TraceSuiteMatiere[] = {
    {"CouleurMatiere = %8x;", MCouleur, 4, GenreTrace::Entier},
    {"MaxHeures = %d;", MMaxHeures, 4, GenreTrace::Entier},
    {"Discipline = %d;", MDiscipline, 4, GenreTrace::Reference, nullptr, &TableDiscipline, uint64_t(1) << 8},
    {"Nomenclature = %d;", MNomenclature, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNomenclature,
     TracerNomenclature},
    {"EffectifParGroupe = %d;", MEffectifMatiere, 4, GenreTrace::Entier},
    {"EstPonderee = %s;", 0, 0, GenreTrace::Texte, TextePonderee},
    {"EstExtraite = %s;", 0, 0, GenreTrace::Texte, TexteExtraite},
    {"ValeurTriMatiere = %d;", MTri, 4, GenreTrace::Entier},
};
constexpr auto TraceMatiere = JoindreTrace(TraceCodeLibelle<TMatiere>(), TraceSuiteMatiere);

// The discipline is checked against its own table. The nomenclature belongs to a unit reached only
// through hooks, so it has no table to name and is checked by NomenclatureExiste.
constexpr ControleReference ReferencesMatiere[] = {
    {MDiscipline, &TableDiscipline, false, "NumeroDiscipline incorrect pour la matiere "},
    {MNomenclature, nullptr, true, "NumeroNomenclature incorrect pour la matiere ", NomenclatureExiste},
};

// The pointer returned is both the current record's buffer and the handle given to the Xi calls.
// Any search, read or walk on the table changes the contents behind it, so a value needed
// afterwards must be copied first.
TMatiere* MatiereCourante() { return Article<TMatiere>(TableMatiere); }

// The correspondences of the subjects just read from a base file older than version 11.
void CreerCorrespondancesLues()
{
    std::vector<CorrespondanceLue> lues;
    // The shared list is emptied before anything else, so the entries are dropped, not kept for a
    // later load, when the hooks are missing.
    lues.swap(CorrespondancesEnAttente());
    const auto& c = CrochetsDesMatieres();
    if (!c.MatiereGEPDIdent || !c.CreerRelationMatiereMatiereGEP)
        return;
    for (const CorrespondanceLue& l : lues) {
        // A GEP subject of 0 is not looked up, and an Ident that finds nothing is skipped without
        // failing the load.
        const uint32_t gep = l.matiereGEP == 0 ? 0 : c.MatiereGEPDIdent(l.matiereGEP);
        if (gep != 0)
            c.CreerRelationMatiereMatiereGEP(l.matiere, gep, l.code, l.matricule);
    }
}

} // namespace

// The key width is 31 + 7 = 38 bytes read from the label onwards, which holds only because the
// static_assert above keeps the code directly after the label. The callbacks named here are how
// the functions of the anonymous namespace come to run during loading, saving and merging.
const Table TableMatiere{
    .nom = "MATIERE",
    .module = 0x55,
    .tailleArticle = sizeof(TMatiere),
    .index = IndexMatiere,
    .dispositions = DispositionsMatiere,
    // Label and code together: the placeholder is the record whose both are empty.
    .membreCle = MLibelleMatiere,
    .largeurCle = LLibelle + LCode,
    .avecSansLibelle = true,
    .libelle = "Matiere",
    .libelleInconnu = "Mati\xC3\xA8re",
    .trace = TraceMatiere,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la matiere ",
    .references = ReferencesMatiere,
    .parDefaut = ModeDefauts::SansLibelle,
    .initialiser = [](void* a) { InitialiserMatiere(M(a)); },
    // A new base's placeholder is no creation of a subject.
    .ajoutSansLibelle = AjoutSansLibelle::Ajout,
    .protege = SansNomMatiere,
    .preparerFusion = PreparerFusionMatiere,
    .apresLecture = ApresLectureMatiere,
    .apresEcriture = ApresEcritureMatiere,
    .etat = EtatDe<TMatiere>,
};

CrochetsMatieres& CrochetsDesMatieres()
{
    // Built on the first call, so another unit can fill its hooks during start-up whatever the
    // order of static initialisation.
    static CrochetsMatieres crochets;
    return crochets;
}

void DeclarerTableMatiere(TNetBase& base)
{
    Declarer(TableMatiere, base);
    // DispositionPourVersion must return a reference into DispositionsMatiere for this comparison
    // of addresses to work. For version 11 and later no callback is installed, as those files
    // carry no GEP subject.
    if (&DispositionPourVersion(TableMatiere, EnteteBaseCourante()) != &DispositionsMatiere[0])
        return;
    TNetXi* t = base.ChercherTable(TableMatiere.nom);
    if (!t)
        return;
    // Records of a file older than version 11 carry their GEP subject: each one inserted gets its
    // correspondence once the table is read.
    CorrespondancesEnAttente().clear();
    // Only a successful insertion counts, so that XiNumeroCourant gives the record number the
    // subject really has here. This path therefore queues final numbers, where the old stream
    // queues ranks that still need translating.
    t->SurApresLectureArticle = [](void*, void* handle, uint32_t, int32_t mode) {
        if (mode == 2 || XiResultat != 1 || !handle)
            return;
        const TMatiere& m = M(handle);
        if (m.MatiereGEPLue != 0)
            CorrespondancesEnAttente().push_back(Correspondance(m, XiNumeroCourant(handle)));
    };
    // The relations are created after the last record and not one by one, so the table is complete
    // when the GEP unit's hooks are called.
    t->SurApresLecture = [](TNetXi&) {
        CreerCorrespondancesLues();
        return true;
    };
}

void InscrireTableMatieres()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableMatiere.nom, DeclarerTableMatiere);
    InscrireLecteurAncien(RangAncienMatieres, TableMatiere, LireMatieresAnciennes);
    // The version is tested when the step runs, not at registration, because the base being loaded
    // is not known at that time.
    InscrireLecteurTableAncienFormat(RangAncienDisciplinesGEP, "traduction des disciplines GEP", [](TFluxAncienFormat&, const TypeVersion&) {
        if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
            TraduireDisciplinesGEP();
    });
    InscrireLecteurTableAncienFormat(RangAncienReferencesMatieres, "traduction des références des matières",
                                     [](TFluxAncienFormat&, const TypeVersion&) { TraduireReferencesMatieres(); });
    InscrireMatieresDansDisciplines();
}

void InscrireMatieresDansDisciplines()
{
    VOK_UNITE_INSCRITE();
    // The routine answers 1 on the first subject of the discipline, which stops the walk; a result
    // of 0 means that none was found.
    InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::Matieres, [](uint32_t discipline) {
        return ParcourirMatieresDeDiscipline(discipline, [] { return 1; }) != 0;
    });
    InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::Matieres, [](uint32_t discipline) {
        const uint32_t sansNom = DisciplineSansNom();
        // Answering 0 carries the walk through every subject of the discipline. Going through
        // ModifierDisciplineMatiereCourante also fires the DisciplineChangee hook for each one, so
        // dependent relations follow. The discipline is in none of the keys of IndexMatiere, so
        // the change does not move a record within them.
        ParcourirMatieresDeDiscipline(discipline, [&] {
            ModifierDisciplineMatiereCourante(sansNom);
            return 0;
        });
    });
}

void CreerMatieresParDefaut() { CreerParDefaut(TableMatiere); }

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t MatiereSansNom() { return SansLibelle(TableMatiere); }

bool MatiereCouranteSansNom()
{
    TMatiere* m = MatiereCourante();
    return m && SansNomMatiere(m);
}

// Makes the placeholder current when it is found, unlike MatiereSansNom, which gives its number.
bool ChercherMatiereSansNom() { return ChercherMatiereParLibelleEtCode("", ""); }

bool MatiereExiste(uint32_t matiere) { return Existe(TableMatiere, matiere); }
bool MatiereReelle(uint32_t matiere) { return matiere != 0 && matiere != MatiereSansNom() && MatiereExiste(matiere); }
uint32_t IdentMatiere(uint32_t matiere) { return IdentDe(TableMatiere, matiere); }
uint32_t MatiereDIdent(uint32_t ident) { return NumeroDIdent(TableMatiere, ident); }
bool ExisteMatiereDIdent(uint32_t ident) { return ExisteIdent(TableMatiere, ident); }
std::string LibelleMatiere(uint32_t matiere) { return Texte(TableMatiere, matiere, MLibelleMatiere, LLibelle); }
std::string CodeMatiere(uint32_t matiere) { return Texte(TableMatiere, matiere, MCode, LCode); }
std::string LibelleMatiereCourante() { return TexteCourant(TableMatiere, MLibelleMatiere, LLibelle); }
std::string CodeMatiereCourante() { return TexteCourant(TableMatiere, MCode, LCode); }

bool ExtraireMatiereCourante(bool extraite)
{
    TMatiere* m = MatiereCourante();
    // The placeholder is refused here, so the two functions below that set marks inherit the rule.
    if (!m || MatiereCouranteSansNom())
        return false;
    const uint8_t voulu = extraite ? 1 : 0;
    // An unchanged mark counts as success and costs no write.
    if (m->EstExtraite == voulu)
        return true;
    const uint8_t avant = m->EstExtraite;
    m->EstExtraite = voulu;
    if (XiModifier(m))
        return true;
    // The buffer is put back after a refused write; otherwise the current record would show a mark
    // that the table does not hold.
    m->EstExtraite = avant;
    return false;
}

bool FixerExtractionMatiere(uint32_t matiere, bool extraite)
{
    void* table = Handle(TableMatiere);
    if (!table || matiere == 0)
        return false;
    // The guard must exist before the read below, since that read changes the current subject; the
    // caller's position returns when it goes out of scope.
    XiPositionGuard garde(table);
    return XiLireArticle(table, matiere) && ExtraireMatiereCourante(extraite);
}

bool MatiereExtraite(uint32_t matiere)
{
    return SurArticle(TableMatiere, matiere, false, [](void* a) { return M(a).EstExtraite != 0; });
}

void FixerExtractionToutesMatieres(bool extraite)
{
    void* table = Handle(TableMatiere);
    if (!table)
        return;
    XiPositionGuard garde(table);
    // The numbers are collected before any change because EstExtraite belongs to an index key:
    // writing it can move the record in that index during the loop.
    const std::vector<uint32_t> numeros = NumerosDansIndex(table, 0);
    for (uint32_t n : numeros)
        if (XiLireArticle(table, n))
            ExtraireMatiereCourante(extraite);
}
uint32_t NombreDeMatieres() { return Nombre(TableMatiere); }

uint32_t CouleurDeMatiere(uint32_t matiere)
{
    return SurArticle(TableMatiere, matiere, CouleurMatiereParDefaut, [](void* a) { return M(a).CouleurMatiere; });
}

uint32_t RangMatiere(uint32_t matiere)
{
    void* h = Handle(TableMatiere);
    if (!h || !MatiereExiste(matiere))
        return 0;
    // Index 3 is label then code, so subjects with the same label are ranked by code. The
    // existence test above is what gives 0 for an unknown record.
    return XiPositionDeArticle(h, matiere, 3);
}

bool ChercherMatiereParLibelleEtCode(std::string_view libelle, std::string_view code)
{
    return ChercherCle<TMatiere>(TableMatiere, 3, [&](TMatiere& m) {
        PoserTexte(&m, MLibelleMatiere, LLibelle, libelle);
        PoserTexte(&m, MCode, LCode, code);
    });
}

bool ChercherMatiereParIdent(uint32_t ident) { return ChercherIdent(TableMatiere, ident); }

bool ChercherMatiereParPosition(uint32_t position) { return ChercherPosition(TableMatiere, position); }

bool ChercherMatiereParCode(std::string_view code) { return ChercherTexte(TableMatiere, 4, MCode, LCode, code); }

// The search key is written into the current record's own buffer, so unsaved changes there are
// lost and the previous subject is no longer current afterwards, even when the answer is false.
bool ChercherMatiereParLibelle(std::string_view libelle)
{
    TMatiere* m = MatiereCourante();
    if (!m)
        return false;
    PoserTexte(m, MLibelleMatiere, LLibelle, libelle);
    // Read back from the field rather than taken from the argument, so the comparison below uses
    // the label as the field stores it, at most 31 bytes wide.
    const std::string cherche(OctetsTexte(m, MLibelleMatiere, LLibelle));
    // The empty code sorts before any other, so the search lands on the first subject with the
    // label. With "ANGLAIS" under codes "A1" and "A2", it reaches "A1"; a leftover code of "A2"
    // would skip it.
    PoserTexte(m, MCode, LCode, "");
    XiChercher(m, 3);
    // XiChercher has replaced the buffer with the record found, which may only be the next one
    // above the key. Comparing its label tells a real match from a neighbour.
    return XiResultat > 0 && OctetsTexte(m, MLibelleMatiere, LLibelle) == cherche;
}

std::string TexteEffectifParGroupeMatiereCourante()
{
    TMatiere* m = MatiereCourante();
    if (!m)
        return std::string();
    return m->EffectifParGroupe == 0 ? "-" : std::to_string(m->EffectifParGroupe);
}

std::string TexteDisciplineMatiereCourante()
{
    TMatiere* m = MatiereCourante();
    if (!m)
        return std::string();
    return NomDeDiscipline(m->Discipline) + " " + LibelleDeDiscipline(m->Discipline);
}

// ---- Walks --------------------------------------------------------------------------------------

int32_t ParcourirMatieres(int32_t index, const TRoutineMatiere& routine)
{
    int32_t resultat = 0;
    // The framework's walk stops on true, the routines here on a non-zero number. The lambda
    // converts one to the other and keeps the number for the caller.
    Parcourir(TableMatiere, index, [&] {
        resultat = routine();
        return resultat != 0;
    });
    return resultat;
}

int32_t ParcourirMatieresDeDiscipline(uint32_t discipline, const TRoutineMatiere& routine)
{
    // No index starts with the discipline, so every subject is visited and the others are passed
    // over with 0. The cost follows the size of the table, not that of the discipline.
    return ParcourirMatieres(0, [&] { return MatiereCourante()->Discipline == discipline ? routine() : 0; });
}

int32_t ParcourirMatieresDeDisciplineCourante(const TRoutineMatiere& routine)
{
    void* d = Handle(TableDiscipline);
    if (!d || XiNumeroCourant(d) == 0)
        return 0;
    return ParcourirMatieresDeDiscipline(XiNumeroCourant(d), routine);
}

bool ParcourirListeDeMatieres(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableMatiere, liste, routine);
}

bool MatiereAvecEffectifParGroupe(int32_t effectif)
{
    TMatiere* m = MatiereCourante();
    // A record number of 0 means that no subject is current; without this test a blank buffer
    // would match a head-count of 0.
    return m && XiNumeroCourant(m) != 0 && m->EffectifParGroupe == effectif;
}

void AjouterMatiereCouranteALaListe(TListeCardinaux& liste)
{
    TMatiere* m = MatiereCourante();
    if (m && XiNumeroCourant(m) != 0)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(m), liste);
}

// ---- Creation and changes ------------------------------------------------------------------------

void InitialiserMatiere(TMatiere& matiere)
{
    // Clearing must come first as it wipes the whole record, Ident included. The record then has
    // empty texts and would count as the placeholder until a caller sets a code or a label.
    std::memset(&matiere, 0, sizeof matiere);
    matiere.CouleurMatiere = CouleurMatiereParDefaut;
    matiere.ValeurTriMatiere = ValeurTriMatiereParDefaut;
    // The placeholder discipline should exist before the first subject is initialised, because its
    // record number is stored here as it is.
    matiere.Discipline = DisciplineSansNom();
    matiere.Nomenclature = 0;
    matiere.EffectifParGroupe = EffectifParGroupeParDefaut();
}

bool AjouterMatiereCourante() { return AjouterCourant(TableMatiere); }

bool CreerMatiere(std::string_view code, std::string_view libelle)
{
    TMatiere* m = MatiereCourante();
    if (!m)
        return false;
    const bool creee = RunDataChange(Code(TableMatiere, 1), [&] {
        // The buffer of the current subject is reused for the new one, so whatever it held is gone
        // even if the addition is refused.
        InitialiserMatiere(*m);
        PoserTexte(m, MCode, LCode, code);
        PoserTexte(m, MLibelleMatiere, LLibelle, libelle);
        return AjouterMatiereCourante();
    });
    const uint32_t matiere = creee ? XiNumeroCourant(m) : 0;
    // With both code and label empty the record created is the placeholder, which gets no
    // constraints.
    if (matiere != 0 && matiere != MatiereSansNom())
        if (const auto& creer = CrochetsDesMatieres().CreerContraintesMatiere) {
            creer(matiere);
            // The hook may move the table while it creates the constraints, so the new subject is
            // read again to be current on return.
            XiLireArticle(m, matiere);
        }
    return creee;
}

bool ModifierCodeMatiereCourante(std::string_view code)
{
    return ModifierCourant(TableMatiere, 0x00, [&](void* a) { PoserTexte(a, MCode, LCode, code); });
}

bool ModifierLibelleMatiereCourante(std::string_view libelle)
{
    return ModifierCourant(TableMatiere, 0x02, [&](void* a) { PoserTexte(a, MLibelleMatiere, LLibelle, libelle); });
}

bool ModifierCodeEtLibelleMatiereCourante(std::string_view code, std::string_view libelle)
{
    // Both halves of the key change in a single modification, so the index never sees the new code
    // paired with the old label. Calling the two separate functions in turn would go through that
    // intermediate pair.
    return ModifierCourant(TableMatiere, 0x04, [&](void* a) {
        PoserTexte(a, MCode, LCode, code);
        PoserTexte(a, MLibelleMatiere, LLibelle, libelle);
    });
}

bool ModifierCouleurMatiereCourante(uint32_t couleur)
{
    return ModifierCourant(TableMatiere, 0x06, [&](void* a) { M(a).CouleurMatiere = couleur; });
}

bool ModifierEffectifParGroupeMatiereCourante(int32_t effectif)
{
    TMatiere* m = MatiereCourante();
    if (!m)
        return false;
    // Copied before the change because ModifierCourant writes into the same buffer; the hook needs
    // the old value to recognise the relations that still followed it.
    const int32_t ancien = m->EffectifParGroupe;
    if (!ModifierCourant(TableMatiere, 0x0A, [&](void* a) { M(a).EffectifParGroupe = effectif; }))
        return false;
    const auto& c = CrochetsDesMatieres();
    if (c.EffectifParGroupeChange)
        c.EffectifParGroupeChange(XiNumeroCourant(m), ancien, effectif);
    return true;
}

bool ModifierEffectifParGroupeDesMatieres(TListeCardinaux& liste, int32_t effectif)
{
    // Returns before the treatment scope opens, so an empty list starts no treatment.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TableMatiere, 2, 0x0B));
    return ParcourirListeDeMatieres(liste, [&] { return ModifierEffectifParGroupeMatiereCourante(effectif); });
}

bool ModifierDisciplineMatiereCourante(uint32_t discipline)
{
    TMatiere* m = MatiereCourante();
    // The discipline is checked before anything is written, and 0 is not given a special pass as
    // it is for the nomenclature: callers wanting none must pass the placeholder's number.
    if (!m || !DisciplineExiste(discipline))
        return false;
    const uint32_t ancienne = m->Discipline;
    if (!ModifierCourant(
            TableMatiere, 0x0C, [&](void* a) { M(a).Discipline = discipline; }, true))
        return false;
    const auto& c = CrochetsDesMatieres();
    // Called only after the change has succeeded, so a refused modification leaves the dependent
    // relations alone.
    if (c.DisciplineChangee)
        c.DisciplineChangee(XiNumeroCourant(m), ancienne, discipline);
    return true;
}

bool ModifierNomenclatureMatiereCourante(uint32_t nomenclature)
{
    if (nomenclature != 0 && !NomenclatureExiste(nomenclature))
        return false;
    return ModifierCourant(
        TableMatiere, 0x0E, [&](void* a) { M(a).Nomenclature = nomenclature; }, true);
}

bool SupprimerMatiereCourante(bool forcer) { return SupprimerCourant(TableMatiere, forcer); }

uint32_t MatiereCouranteUtilisee(uint32_t demandees)
{
    // Asking for everything, 0xFFFFFFFF, becomes 0x00F7FFFF: the top eight bits go, then bit 19.
    return UtilisationsCourant(TableMatiere, demandees & 0x00FFFFFFu & ~UtilisationMatiereNonDemandee);
}

uint32_t UtilisationMatiere() { return DernieresUtilisations(TableMatiere); }

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierMatieres(bool reparer, bool signaler) { return Verifier(TableMatiere, reparer, signaler); }

std::string TracerMatiereCourante(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                  bool idents)
{
    // The framework takes the indentation last, after the two booleans, while this function takes
    // it before them. Since int and bool convert silently, a call in the wrong order would still
    // compile.
    return TracerCourant(TableMatiere, champs, suffixe, recursif, idents, indentation);
}

std::string TracerMatiere(uint32_t matiere, uint64_t champs, const std::string& suffixe, int32_t indentation,
                          bool recursif, bool idents)
{
    return Tracer(TableMatiere, matiere, champs, suffixe, recursif, idents, indentation);
}

// ---- Old single-stream bases --------------------------------------------------------------------

void LireMatieresAnciennes(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    // The major version 6 is tested first, since it is also earlier than 10. A 6.x file thus gets
    // 64 bytes, an 8.x file 84, and a file past the version 10 threshold 68.
    const Disposition& l = v.Majeure == 6                          ? DispositionAncienne64
                           : VersionAnterieureA(v, 10, 0, 0, 0, 1) ? DispositionAncienne84
                                                                   : DispositionAncienne68;
    // Must be empty before the block is read: ApresLectureMatiere takes the rank of each record
    // from its size, and a leftover entry would shift them all.
    CorrespondancesEnAttente().clear();
    LireBlocAncienFormat(TableMatiere, flux, nombre, ajouter, l);
    // Without adding, the mode is left as it was, so this call requests no translation.
    if (ajouter)
        ATraduire() = &l == &DispositionAncienne68 ? ReferencesATraduire::Idents : ReferencesATraduire::Numeros;
    std::vector<CorrespondanceLue> lues;
    lues.swap(CorrespondancesEnAttente());
    const auto& c = CrochetsDesMatieres();
    const uint32_t contexte = ContexteTable(TableMatiere.nom);
    for (const CorrespondanceLue& lue : lues) {
        uint32_t matiere = lue.matiere;
        // The entry holds a rank in the old file, for instance 3, which AppliquerTranslation
        // replaces in the local copy with the record's number here. A subject that was not brought
        // in has no translation and its GEP data is skipped. The 68-byte layout queues nothing, so
        // this loop is then empty.
        if (lue.matiereGEP != 0 && AppliquerTranslation(matiere, contexte) && c.AjouterRelationMatiereMatiereGEPAncienne)
            c.AjouterRelationMatiereMatiereGEPAncienne(matiere, lue.matiereGEP, lue.code, lue.matricule);
    }
}

void TraduireReferencesMatieres()
{
    const ReferencesATraduire mode = ATraduire();
    // Reset before any early return, so a second call, or a later load without old subjects, finds
    // nothing to translate.
    ATraduire() = ReferencesATraduire::Aucune;
    TMatiere* m = MatiereCourante();
    if (!m || mode == ReferencesATraduire::Aucune)
        return;
    // Every subject without a usable discipline is about to receive the placeholder, so it has to
    // exist first.
    if (DisciplineSansNom() == 0)
        CreerDisciplinesParDefaut();
    const uint32_t sansNom = DisciplineSansNom();
    const uint32_t contexteDisciplines = ContexteTable(TableDiscipline.nom);
    const uint32_t contexteNomenclatures = ContexteTable(NomTableNomenclatures);
    XiPositionGuard garde(m);
    // Works on a list of numbers taken beforehand, as each record is rewritten inside the loop.
    for (uint32_t n : NumerosDansIndex(TableMatiere, 0)) {
        if (!XiLireArticle(m, n))
            continue;
        uint32_t discipline = m->Discipline;
        uint32_t nomenclature = m->Nomenclature;
        if (mode == ReferencesATraduire::Idents) {
            discipline = DisciplineDIdent(discipline);
            nomenclature = NomenclatureDIdent(nomenclature);
        } else {
            // An old number without a translation becomes 0 instead of being kept, because the
            // same number may belong to an unrelated record in this base.
            if (discipline != 0 && !AppliquerTranslation(discipline, contexteDisciplines))
                discipline = 0;
            if (nomenclature != 0 && !AppliquerTranslation(nomenclature, contexteNomenclatures))
                nomenclature = 0;
        }
        // The two references end differently: a discipline of 0 becomes the placeholder, a
        // nomenclature of 0 remains as none. An old discipline 5 translated to 12 is stored as 12;
        // with no translation it is stored as sansNom.
        m->Discipline = discipline != 0 ? discipline : sansNom;
        m->Nomenclature = nomenclature;
        XiModifier(m);
    }
}
