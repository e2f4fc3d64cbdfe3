/*
 * Describes six small reference tables (regimes, towns, exit regimes, kinds of establishment,
 * staff functions, VS establishments) to the generic table layer and gives each a set of thin
 * wrappers. Constant arrays hold keys, file layouts and dump formats, and a Table object per table
 * ties them to its default and protection rules. InscrireTablesDeReference registers them all,
 * adding old-format readers for the kinds and the staff functions. Wrappers named for the current
 * record act on the one the table stands on, so the caller positions it first; the others take a
 * record number or an Ident.
 */
#include "model/records/TablesReference.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"

#include <array>
#include <cstddef>

using namespace cadre;

namespace {

// The two old-format readers register under different ranks, the kinds (200) below the staff
// functions (210).
constexpr int32_t RangAncienGenresEtablissement = 200;
constexpr int32_t RangAncienFonctionsProf = 210;

// Builds a key part over a text field whose first byte is its length. The width counts that byte,
// so 41 stands for a label of at most 40 bytes.
template <class T>
constexpr PartieCle CleTexte(uint16_t membre, uint16_t largeur)
{
    return {membre, largeur, ComparerChainesCourtes};
}

// The fields every file record of these tables opens with: the Ident on 4 bytes.
constexpr Champ ChampIdent{0, 4, MembreIdent, 4};

// ---- Regime ----

constexpr uint16_t RLibelleLong = offsetof(TRegime, LibelleLong), RLibelleCourt = offsetof(TRegime, LibelleCourt),
                   RCodeGEP = offsetof(TRegime, CodeGEP);
constexpr PartieCle CleRegimeLibelle[] = {CleTexte<TRegime>(RLibelleLong, 41)};
constexpr PartieCle CleRegimeCode[] = {CleTexte<TRegime>(RCodeGEP, 3)};
// The position in this array is part of the search interface: ChercherRegimeParLibelle passes 3
// for the first index and ChercherRegimeParCodeGEP passes 4 for the second. Swapping the entries
// would make both search on the wrong key.
constexpr Index IndexRegime[] = {{true, CleRegimeLibelle}, {false, CleRegimeCode}};
// Each entry gives file offset and width, then member offset and width. The fields follow one
// another: 4 + 41 = 45, 45 + 11 = 56, 56 + 3 = 59, which leaves one byte unmapped in the 60-byte
// record.
constexpr Champ ChampsRegime[] = {
    ChampIdent,
    {4, 41, RLibelleLong, 41, Conversion::Texte},
    {45, 11, RLibelleCourt, 11, Conversion::Texte},
    {56, 3, RCodeGEP, 3, Conversion::Texte},
};
constexpr Disposition DispositionsRegime[] = {{60, ChampsRegime}};
constexpr ChampTrace TraceRegime[] = {
    {"LibelleLong = '%s';", RLibelleLong, 41},
    {"LibelleCourt = '%s';", RLibelleCourt, 11},
    {"CodeGEP = '%s';", RCodeGEP, 3},
};

// Looks only at the length byte, so membre must be the offset of a text field; characters left
// behind a zero length do not count.
bool TexteVide(const void* article, uint16_t membre) { return static_cast<const uint8_t*>(article)[membre] == 0; }

// The count of 1 is the record without a label, which must therefore exist before this runs. A
// count of 0 returns as early as a count of 2 does.
void DefautsRegimes()
{
    // The named regimes go only into a table that held nothing else.
    if (NombreRegimes() != 1)
        return;
    for (const char* cle : {"WinRegimeExterne", "WinRegimeInterne", "WinRegimeDemiPensionnaire"})
        CreerRegime(TraduireCle(cle));
}

// ---- Ville ----

constexpr uint16_t VLibelle = offsetof(TVille, Libelle);
constexpr PartieCle CleVilleTablesReference[] = {CleTexte<TVille>(VLibelle, 31)};
constexpr Index IndexVille[] = {{true, CleVilleTablesReference}};
constexpr Champ ChampsVille[] = {ChampIdent, {4, 31, VLibelle, 31, Conversion::Texte}};
// The label ends at byte 35 (4 + 31) of a 36-byte record.
constexpr Disposition DispositionsVille[] = {{36, ChampsVille}};
constexpr ChampTrace TraceVille[] = {{"Libelle = '%s';", VLibelle, 31}};

// ---- RegimeSortie ----

constexpr uint16_t SCode = offsetof(TRegimeSortie, Code), SDescription = offsetof(TRegimeSortie, Description);
constexpr PartieCle CleRegimeSortie[] = {CleTexte<TRegimeSortie>(SCode, 4)};
constexpr Index IndexRegimeSortie[] = {{true, CleRegimeSortie}};
// Here the fields fill the record exactly: 4 + 4 = 8, and 8 + 256 = 264.
constexpr Champ ChampsRegimeSortie[] = {
    ChampIdent,
    {4, 4, SCode, 4, Conversion::Texte},
    {8, 256, SDescription, 256, Conversion::Texte},
};
constexpr Disposition DispositionsRegimeSortie[] = {{264, ChampsRegimeSortie}};
constexpr ChampTrace TraceRegimeSortie[] = {
    {"Code = '%s';", SCode, 4},
    {"Description = '%s';", SDescription, 256},
};

// ---- GenreEtablissement, FonctionProf ----

constexpr uint16_t GLibelle = MembreLibelle25;
constexpr uint16_t FLibelle = offsetof(TFonctionProf, Libelle);
// Both tables share the key, layouts, trace and old reader written with GLibelle. If the label
// moved in one record type only, the other table would read and write the wrong bytes, so the
// build stops instead.
static_assert(GLibelle == FLibelle);
constexpr PartieCle CleLibelle25[] = {CleTexte<TGenreEtablissement>(GLibelle, 26)};
constexpr Champ ChampsLibelle25[] = {ChampIdent, {4, 26, GLibelle, 26, Conversion::Texte}};
// The old record has no Ident: the label starts at byte 0 and fills all 26 bytes, where the
// current layout puts it after the 4-byte Ident.
constexpr Champ ChampsLibelle25Ancien[] = {{0, 26, GLibelle, 26, Conversion::Texte}};
constexpr Disposition DispositionLibelle25Ancienne{26, ChampsLibelle25Ancien};

// Read both by the default creation and by GenreProtege, so a key added here is seeded and
// protected at once.
constexpr const char* ClesGenresTablesReference[] = {"WinGenreEtablissementCollege", "WinGenreEtablissementLycee"};

// Has no count test, unlike DefautsRegimes: both labels are handed to creation each time it runs.
void DefautsGenresEtablissement()
{
    for (const char* cle : ClesGenresTablesReference)
        CreerGenreEtablissement(TraduireCle(cle));
}

// Protects the record without a label and those whose label equals a translated default. The
// protection goes by text, not by a stored flag, so it depends on the dictionary in use and on the
// label the record has now.
bool GenreProtege(const void* a)
{
    if (TexteVide(a, GLibelle))
        return true;
    const std::string_view libelle = OctetsTexte(a, GLibelle, 26);
    for (const char* cle : ClesGenresTablesReference) {
        // The comparison is on raw bytes, so the translation is taken in code page 1252. An
        // accented letter is one byte there and two in UTF-8, and a UTF-8 text would not match a
        // label stored in 1252.
        std::string texte = TraduireCleDansPageDeCode(cle, 1252);
        // The field holds a length byte and 25 characters. A translation of 30 bytes would have
        // been stored as its first 25, so it is cut the same way before comparing; otherwise the
        // seeded record would not be recognised.
        if (texte.size() > 25)
            texte.resize(25);
        if (libelle == texte)
            return true;
    }
    return false;
}

// The labels of the ministry's files, byte for byte.
constexpr std::string_view FonctionsProtegees[] = {"ENSEIGNT", "DIRECTION", "SURVEILL.", "EDUCATION", "DOCUMENT",
                                                    "ASSIST ETR"};

// Exact, case-sensitive comparison without translation: "DIRECTION" is protected, "Direction" is
// not. An empty label is not protected either, unlike in GenreProtege.
bool FonctionProtegee(const void* a)
{
    const std::string_view libelle = OctetsTexte(a, FLibelle, 26);
    for (std::string_view f : FonctionsProtegees)
        if (libelle == f)
            return true;
    return false;
}

// ---- EtablissementVS ----

constexpr uint16_t ENom = offsetof(TEtablissementVS, Nom);
constexpr PartieCle CleEtablissementVS[] = {CleTexte<TEtablissementVS>(ENom, 101)};
constexpr Index IndexEtablissementVS[] = {{true, CleEtablissementVS}};
constexpr Champ ChampsEtablissementVS[] = {ChampIdent, {4, 101, ENom, 101, Conversion::Texte}};
constexpr Disposition DispositionsEtablissementVS[] = {{108, ChampsEtablissementVS}};
constexpr ChampTrace TraceEtablissementVS[] = {{"Nom = '%s';", ENom, 101}};

} // namespace

// These three arrays serve both TableGenreEtablissement and TableFonctionProf, so a change to the
// key, layout or trace reaches both tables.
constexpr Index IndexLibelle25[] = {{true, CleLibelle25}};
constexpr Disposition DispositionsLibelle25[] = {{32, ChampsLibelle25}};
constexpr ChampTrace TraceLibelle25[] = {{"Libelle = '%s';", GLibelle, 26}};

// Fits only tables whose record has its 26-byte label at GLibelle, because the old layout writes
// there whatever table d describes.
void LireLibelles25AncienFormat(const Table& d, TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(d, flux, nombre, ajouter, DispositionLibelle25Ancienne);
}

// Designated initialisers must keep the member order of Table, and members left out take their
// defaults. membreCle and largeurCle name the same field as the first index, so a change of label
// width has to reach both, along with the layout, the trace and the text calls.
const Table TableRegime{
    .nom = "REGIME",
    .module = 0x8D,
    .tailleArticle = sizeof(TRegime),
    .index = IndexRegime,
    .dispositions = DispositionsRegime,
    .membreCle = RLibelleLong,
    .largeurCle = 41,
    .avecSansLibelle = true,
    .libelle = "Regime",
    .trace = TraceRegime,
    .parDefaut = ModeDefauts::SansLibelle,
    .defauts = DefautsRegimes,
    .protege = [](const void* a) { return TexteVide(a, RLibelleLong); },
    .etat = EtatDe<TRegime>,
};

// The town table refuses an empty key and names neither a default callback nor a protection rule.
// Its nonSupprimableSi mask is 0, so no use bit is listed as an obstacle to deletion.
const Table TableVille{
    .nom = "VILLE",
    .module = 0x42,
    .tailleArticle = sizeof(TVille),
    .index = IndexVille,
    .dispositions = DispositionsVille,
    .membreCle = VLibelle,
    .largeurCle = 31,
    .cleVideRefusee = true,
    .libelle = "Ville",
    .trace = TraceVille,
    .parDefaut = ModeDefauts::Vide,
    .nonSupprimableSi = 0,
    .etat = EtatDe<TVille>,
};

// The key is the code, 3 characters after its length byte. The table has a record without a code,
// which is protected, but no callback that seeds named ones.
const Table TableRegimeSortie{
    .nom = "REGIMESORTIE",
    .module = 0x8E,
    .tailleArticle = sizeof(TRegimeSortie),
    .index = IndexRegimeSortie,
    .dispositions = DispositionsRegimeSortie,
    .membreCle = SCode,
    .largeurCle = 4,
    .avecSansLibelle = true,
    .libelle = "RegimeSortie",
    .trace = TraceRegimeSortie,
    .parDefaut = ModeDefauts::SansLibelle,
    .protege = [](const void* a) { return TexteVide(a, SCode); },
    .etat = EtatDe<TRegimeSortie>,
};

// The deletion mask joins protection and use by an establishment, so either bit counts as an
// obstacle.
const Table TableGenreEtablissement{
    .nom = "GENREETABLISSEMENT",
    .module = 0x07,
    .tailleArticle = sizeof(TGenreEtablissement),
    .index = IndexLibelle25,
    .dispositions = DispositionsLibelle25,
    .membreCle = GLibelle,
    .largeurCle = 26,
    .avecSansLibelle = true,
    .libelle = "GenreEtablissement",
    .trace = TraceLibelle25,
    .parDefaut = ModeDefauts::SansLibelle,
    .defauts = DefautsGenresEtablissement,
    .protege = GenreProtege,
    .nonSupprimableSi = Utilisation::Protege | Utilisation::GenreEtablissementEtablissement,
    .etat = EtatDe<TGenreEtablissement>,
};

// Declares no record without a label and no defaults, which is why FonctionProfSansLibelle is the
// constant 0. The six protected labels are recognised when present but are not created here.
const Table TableFonctionProf{
    .nom = "FONCTIONPROF",
    .module = 0x06,
    .tailleArticle = sizeof(TFonctionProf),
    .index = IndexLibelle25,
    .dispositions = DispositionsLibelle25,
    .membreCle = FLibelle,
    .largeurCle = 26,
    .libelle = "FonctionProf",
    .trace = TraceLibelle25,
    .protege = FonctionProtegee,
    .etat = EtatDe<TFonctionProf>,
};

// The protection rule covers a record with an empty name, yet avecSansLibelle is not set, and
// EtablissementVSSansNom answers 0 rather than looking a record up.
const Table TableEtablissementVS{
    .nom = "ETABLISSEMENTVS",
    .module = 0x83,
    .tailleArticle = sizeof(TEtablissementVS),
    .index = IndexEtablissementVS,
    .dispositions = DispositionsEtablissementVS,
    .membreCle = ENom,
    .largeurCle = 101,
    .libelle = "EtablissementVS",
    .trace = TraceEtablissementVS,
    .parDefaut = ModeDefauts::Vide,
    .protege = [](const void* a) { return TexteVide(a, ENom); },
    .nonSupprimableSi = Utilisation::Protege | Utilisation::EtablissementVSProfesseur,
    .etat = EtatDe<TEtablissementVS>,
};

// ---- Registration ---------------------------------------------------------------------------------

void InscrireTableRegime() { InscrireDeclaration(TableRegime); }

void InscrireTableVille() { InscrireDeclaration(TableVille); }

void InscrireTableRegimeSortie() { InscrireDeclaration(TableRegimeSortie); }

// Registers the table and, under its rank, the reader that fills it from an old base. The reader
// is tied to this same table object, so the two must stay paired.
void InscrireTableGenreEtablissement()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableGenreEtablissement);
    InscrireLecteurAncien(RangAncienGenresEtablissement, TableGenreEtablissement, LireGenresEtablissementBaseAncienne);
}

void InscrireTableFonctionProf()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableFonctionProf);
    InscrireLecteurAncien(RangAncienFonctionsProf, TableFonctionProf, LireFonctionsProfBaseAncienne);
}

void InscrireTableEtablissementVS() { InscrireDeclaration(TableEtablissementVS); }

// Single entry point for the six tables; the old-format readers of the kinds and the staff
// functions come with their own registration functions.
void InscrireTablesDeReference()
{
    VOK_UNITE_INSCRITE();
    InscrireTableRegime();
    InscrireTableVille();
    InscrireTableRegimeSortie();
    InscrireTableGenreEtablissement();
    InscrireTableFonctionProf();
    InscrireTableEtablissementVS();
}

// ---- Regimes --------------------------------------------------------------------------------------

uint32_t RegimeSansLibelle() { return SansLibelle(TableRegime); }
// Repeats the test of the table's protege callback on the current record, so the two must change
// together. Without a handle the answer is false.
bool RegimeCourantProtege()
{
    void* h = Handle(TableRegime);
    return h && TexteVide(h, RLibelleLong);
}
bool ChercherRegimeParIdent(uint32_t ident) { return ChercherIdent(TableRegime, ident); }
bool ChercherRegimeParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableRegime, 3, RLibelleLong, 41, libelle);
}
bool ChercherRegimeParCodeGEP(std::string_view code) { return ChercherTexte(TableRegime, 4, RCodeGEP, 3, code); }
// A record is named in two ways: its number in the table, and the Ident stored in the first 4
// bytes of its file record. This turns number into Ident and RegimeDIdent goes the other way; the
// two values are not interchangeable.
uint32_t IdentRegime(uint32_t regime) { return IdentDe(TableRegime, regime); }
uint32_t RegimeDIdent(uint32_t ident) { return NumeroDIdent(TableRegime, ident); }
bool RegimeExiste(uint32_t regime) { return Existe(TableRegime, regime); }
bool ExisteRegimeDIdent(uint32_t ident) { return ExisteIdent(TableRegime, ident); }
uint32_t NombreRegimes() { return Nombre(TableRegime); }
bool ParcourirRegimes(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRegime, index, routine);
}
std::string LibelleLongRegimeCourant() { return TexteCourant(TableRegime, RLibelleLong, 41); }
std::string LibelleLongRegime(uint32_t regime) { return Texte(TableRegime, regime, RLibelleLong, 41); }
std::string LibelleCourtRegimeCourant() { return TexteCourant(TableRegime, RLibelleCourt, 11); }
std::string CodeGEPRegimeCourant() { return TexteCourant(TableRegime, RCodeGEP, 3); }
void InitialiserRegimeCourant() { InitialiserCourant(TableRegime); }
bool AjouterRegimeCourant() { return AjouterCourant(TableRegime); }
// Sets the long label only; the short label and the code are filled afterwards through the
// Modifier functions, on the current record.
bool CreerRegime(std::string_view libelleLong)
{
    return Creer(TableRegime, [&](void* a) { PoserTexte(a, RLibelleLong, 41, libelleLong); });
}
// The long label is the key of the first index. Its edit passes 0x00, while the short label passes
// 0x02 and the code 0x04.
bool ModifierLibelleLongRegimeCourant(std::string_view texte)
{
    return ModifierCourant(TableRegime, 0x00, [&](void* a) { PoserTexte(a, RLibelleLong, 41, texte); });
}
bool ModifierLibelleCourtRegimeCourant(std::string_view texte)
{
    return ModifierCourant(TableRegime, 0x02, [&](void* a) { PoserTexte(a, RLibelleCourt, 11, texte); });
}
// The field keeps 2 characters after its length byte, and it is also the key that
// ChercherRegimeParCodeGEP searches.
bool ModifierCodeGEPRegimeCourant(std::string_view texte)
{
    return ModifierCourant(TableRegime, 0x04, [&](void* a) { PoserTexte(a, RCodeGEP, 3, texte); });
}
uint32_t UtilisationsRegimeCourant(uint32_t demandees) { return UtilisationsCourant(TableRegime, demandees); }
bool RegimeCourantNonSupprimable() { return CourantNonSupprimable(TableRegime); }
bool SupprimerRegimeCourant(bool forcer) { return SupprimerCourant(TableRegime, forcer); }
std::string TracerRegimeCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableRegime, champs, suffixe, false, false, indentation);
}
std::string TracerRegime(uint32_t regime, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableRegime, regime, champs, suffixe, false, false, indentation);
}

// ---- Towns ----------------------------------------------------------------------------------------

bool ChercherVilleParLibelle(std::string_view libelle) { return ChercherTexte(TableVille, 3, VLibelle, 31, libelle); }
std::string LibelleVilleCourante() { return TexteCourant(TableVille, VLibelle, 31); }
std::string NomVilleCourante() { return LibelleVilleCourante(); }
std::string LibelleVille(uint32_t ville) { return Texte(TableVille, ville, VLibelle, 31); }
std::string NomVille(uint32_t ville) { return LibelleVille(ville); }
// Tries the label in a scratch record first, because what counts is the text as the field holds
// it, at most 30 characters, not the argument. False when the table has no handle, the label comes
// out empty or the creation fails.
bool CreerVille(std::string_view libelle)
{
    if (!Handle(TableVille))
        return false;
    // Empty once cut to the field: refused before anything is pushed.
    TVille essai{};
    PoserTexte(&essai, VLibelle, 31, libelle);
    // Byte 0 is the length, so zero means that nothing was kept.
    if (essai.Libelle[0] == 0)
        return false;
    return Creer(TableVille, [&](void* a) { PoserTexte(a, VLibelle, 31, libelle); });
}
// Returns the number of the town with this label, creating it if the search fails. When the
// creation is refused, as for a label that comes out empty, it falls back to VilleSansLibelle; 0
// is returned when the table has no handle.
uint32_t TrouverOuCreerVille(std::string_view libelle)
{
    void* h = Handle(TableVille);
    if (!h)
        return 0;
    // The search and the creation both move the table, hence the guard on the caller's position.
    // The return values below are computed before the guard is destroyed, so they are read while
    // the table is still on the town found or created.
    XiPositionGuard garde(h);
    if (ChercherVilleParLibelle(libelle))
        return XiNumeroCourant(h);
    return CreerVille(libelle) ? XiNumeroCourant(h) : VilleSansLibelle();
}
// Applies the same scratch test as CreerVille, so an edit cannot empty a label that creation would
// have refused.
bool ModifierLibelleVilleCourante(std::string_view libelle)
{
    TVille essai{};
    PoserTexte(&essai, VLibelle, 31, libelle);
    if (essai.Libelle[0] == 0)
        return false;
    return ModifierCourant(TableVille, 0x00, [&](void* a) { PoserTexte(a, VLibelle, 31, libelle); });
}
bool ModifierLibelleVille(uint32_t ville, std::string_view libelle)
{
    void* h = Handle(TableVille);
    if (!h || ville == 0)
        return false;
    XiPositionGuard garde(h);
    // The edit works on the current record, so it must run only if the read succeeded; the short
    // circuit keeps a failed read from changing some other town.
    return XiLireArticle(h, ville) && ModifierLibelleVilleCourante(libelle);
}
uint32_t UtilisationsVilleCourante(uint32_t demandees) { return UtilisationsCourant(TableVille, demandees); }
bool VilleCouranteNonSupprimable() { return CourantNonSupprimable(TableVille); }

// ---- Exit regimes ---------------------------------------------------------------------------------

uint32_t RegimeSortieSansCode() { return SansLibelle(TableRegimeSortie); }
bool RegimeSortieCourantProtege()
{
    void* h = Handle(TableRegimeSortie);
    return h && TexteVide(h, SCode);
}
bool ChercherRegimeSortieParCode(std::string_view code)
{
    return ChercherTexte(TableRegimeSortie, 3, SCode, 4, code);
}
uint32_t IdentRegimeSortie(uint32_t regime) { return IdentDe(TableRegimeSortie, regime); }
uint32_t RegimeSortieDIdent(uint32_t ident) { return NumeroDIdent(TableRegimeSortie, ident); }
bool RegimeSortieExiste(uint32_t regime) { return Existe(TableRegimeSortie, regime); }
bool ExisteRegimeSortieDIdent(uint32_t ident) { return ExisteIdent(TableRegimeSortie, ident); }
std::string CodeRegimeSortieCourant() { return TexteCourant(TableRegimeSortie, SCode, 4); }
std::string CodeRegimeSortie(uint32_t regime) { return Texte(TableRegimeSortie, regime, SCode, 4); }
std::string DescriptionRegimeSortieCourante() { return TexteCourant(TableRegimeSortie, SDescription, 256); }
std::string DescriptionRegimeSortie(uint32_t regime) { return Texte(TableRegimeSortie, regime, SDescription, 256); }
// Joins code and description: code "A1" with description "Sortie libre" gives "A1 - Sortie libre",
// and with no description just "A1", without a dangling dash.
std::string LibelleRegimeSortieCourant()
{
    const std::string description = DescriptionRegimeSortieCourante();
    return description.empty() ? CodeRegimeSortieCourant() : CodeRegimeSortieCourant() + " - " + description;
}
std::string LibelleRegimeSortie(uint32_t regime)
{
    // The lambda ignores its pointer and reads through the current record, so it relies on
    // SurArticle standing on the requested one while it runs. An unknown number gives empty text.
    return SurArticle(TableRegimeSortie, regime, std::string(), [](void*) { return LibelleRegimeSortieCourant(); });
}
bool ParcourirRegimesSortie(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableRegimeSortie, index, routine);
}
bool AjouterRegimeSortieCourant() { return AjouterCourant(TableRegimeSortie); }
// The code keeps at most 3 characters and the description 255, each field being one byte wider for
// its length. Two longer codes with the same first 3 characters therefore end up with the same
// key.
bool CreerRegimeSortie(std::string_view code, std::string_view description)
{
    return Creer(TableRegimeSortie, [&](void* a) {
        PoserTexte(a, SCode, 4, code);
        PoserTexte(a, SDescription, 256, description);
    });
}
bool ModifierCodeRegimeSortieCourant(std::string_view code)
{
    return ModifierCourant(TableRegimeSortie, 0x00, [&](void* a) { PoserTexte(a, SCode, 4, code); });
}
bool ModifierDescriptionRegimeSortieCourante(std::string_view description)
{
    return ModifierCourant(TableRegimeSortie, 0x02,
                           [&](void* a) { PoserTexte(a, SDescription, 256, description); });
}
uint32_t UtilisationsRegimeSortieCourant(uint32_t demandees)
{
    return UtilisationsCourant(TableRegimeSortie, demandees);
}
bool RegimeSortieCourantNonSupprimable() { return CourantNonSupprimable(TableRegimeSortie); }
bool SupprimerRegimeSortieCourant(bool forcer) { return SupprimerCourant(TableRegimeSortie, forcer); }
std::string TracerRegimeSortieCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableRegimeSortie, champs, suffixe, false, false, indentation);
}
std::string TracerRegimeSortie(uint32_t regime, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableRegimeSortie, regime, champs, suffixe, false, false, indentation);
}

// ---- Kinds of establishment -----------------------------------------------------------------------

uint32_t GenreEtablissementSansLibelle() { return SansLibelle(TableGenreEtablissement); }
// Calls the very predicate given to the table, so this answer and the table's own rule cannot
// drift apart.
bool GenreEtablissementCourantProtege()
{
    void* h = Handle(TableGenreEtablissement);
    return h && GenreProtege(h);
}
bool ChercherGenreEtablissementParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableGenreEtablissement, 3, GLibelle, 26, libelle);
}
uint32_t IdentGenreEtablissement(uint32_t genre) { return IdentDe(TableGenreEtablissement, genre); }
uint32_t GenreEtablissementDIdent(uint32_t ident) { return NumeroDIdent(TableGenreEtablissement, ident); }
bool GenreEtablissementExiste(uint32_t genre) { return Existe(TableGenreEtablissement, genre); }
bool ExisteGenreEtablissementDIdent(uint32_t ident) { return ExisteIdent(TableGenreEtablissement, ident); }
std::string LibelleGenreEtablissementCourant() { return TexteCourant(TableGenreEtablissement, GLibelle, 26); }
std::string LibelleGenreEtablissement(uint32_t genre) { return Texte(TableGenreEtablissement, genre, GLibelle, 26); }
bool AjouterGenreEtablissementCourant() { return AjouterCourant(TableGenreEtablissement); }
bool CreerGenreEtablissement(std::string_view libelle)
{
    return Creer(TableGenreEtablissement, [&](void* a) { PoserTexte(a, GLibelle, 26, libelle); });
}
// Since GenreProtege judges by label, the new text also decides whether the record counts as
// protected from then on.
bool ModifierLibelleGenreEtablissementCourant(std::string_view libelle)
{
    return ModifierCourant(TableGenreEtablissement, 0x00, [&](void* a) { PoserTexte(a, GLibelle, 26, libelle); });
}
uint32_t UtilisationsGenreEtablissementCourant(uint32_t demandees)
{
    return UtilisationsCourant(TableGenreEtablissement, demandees);
}
bool GenreEtablissementCourantNonSupprimable() { return CourantNonSupprimable(TableGenreEtablissement); }
bool SupprimerGenreEtablissementCourant(bool forcer) { return SupprimerCourant(TableGenreEtablissement, forcer); }
std::string TracerGenreEtablissementCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableGenreEtablissement, champs, suffixe, false, false, indentation);
}
std::string TracerGenreEtablissement(uint32_t genre, uint64_t champs, const std::string& suffixe,
                                     int32_t indentation)
{
    return Tracer(TableGenreEtablissement, genre, champs, suffixe, false, false, indentation);
}

// Fixes the table argument of the shared reader, which gives the signature that registration
// expects; LireFonctionsProfBaseAncienne does the same for the staff functions.
void LireGenresEtablissementBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireLibelles25AncienFormat(TableGenreEtablissement, flux, nombre, ajouter);
}

// ---- Staff functions ------------------------------------------------------------------------------

uint32_t FonctionProfSansLibelle() { return 0; }
bool FonctionProfCouranteProtegee()
{
    void* h = Handle(TableFonctionProf);
    return h && FonctionProtegee(h);
}
bool ChercherFonctionProfParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableFonctionProf, 3, FLibelle, 26, libelle);
}
uint32_t IdentFonctionProf(uint32_t fonction) { return IdentDe(TableFonctionProf, fonction); }
uint32_t FonctionProfDIdent(uint32_t ident) { return NumeroDIdent(TableFonctionProf, ident); }
bool FonctionProfExiste(uint32_t fonction) { return Existe(TableFonctionProf, fonction); }
bool ExisteFonctionProfDIdent(uint32_t ident) { return ExisteIdent(TableFonctionProf, ident); }
std::string LibelleFonctionProfCourante() { return TexteCourant(TableFonctionProf, FLibelle, 26); }
std::string LibelleFonctionProf(uint32_t fonction) { return Texte(TableFonctionProf, fonction, FLibelle, 26); }
void InitialiserFonctionProfCourante() { InitialiserCourant(TableFonctionProf); }
bool AjouterFonctionProfCourante() { return AjouterCourant(TableFonctionProf); }
// A function created with one of the labels in FonctionsProtegees is protected from the start,
// since only the label is examined.
bool CreerFonctionProf(std::string_view libelle)
{
    return Creer(TableFonctionProf, [&](void* a) { PoserTexte(a, FLibelle, 26, libelle); });
}
bool ModifierLibelleFonctionProfCourante(std::string_view libelle)
{
    return ModifierCourant(TableFonctionProf, 0x00, [&](void* a) { PoserTexte(a, FLibelle, 26, libelle); });
}
uint32_t UtilisationsFonctionProfCourante(uint32_t demandees)
{
    return UtilisationsCourant(TableFonctionProf, demandees);
}
// Tells whether deletion is barred without attempting it; SupprimerFonctionProfCourante passes its
// forcer flag on to the table layer unchanged.
bool FonctionProfCouranteNonSupprimable() { return CourantNonSupprimable(TableFonctionProf); }
bool SupprimerFonctionProfCourante(bool forcer) { return SupprimerCourant(TableFonctionProf, forcer); }
std::string TracerFonctionProfCourante(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableFonctionProf, champs, suffixe, false, false, indentation);
}
std::string TracerFonctionProf(uint32_t fonction, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableFonctionProf, fonction, champs, suffixe, false, false, indentation);
}

void LireFonctionsProfBaseAncienne(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireLibelles25AncienFormat(TableFonctionProf, flux, nombre, ajouter);
}

// ---- VS establishments ----------------------------------------------------------------------------

uint32_t EtablissementVSSansNom() { return 0; }
// Same test as the protege callback of TableEtablissementVS: an empty name means protected, and no
// handle gives false.
bool EtablissementVSCourantProtege()
{
    void* h = Handle(TableEtablissementVS);
    return h && TexteVide(h, ENom);
}
bool ChercherEtablissementVSParNom(std::string_view nom)
{
    return ChercherTexte(TableEtablissementVS, 3, ENom, 101, nom);
}
uint32_t IdentEtablissementVS(uint32_t etablissement) { return IdentDe(TableEtablissementVS, etablissement); }
uint32_t EtablissementVSDIdent(uint32_t ident) { return NumeroDIdent(TableEtablissementVS, ident); }
bool EtablissementVSExiste(uint32_t etablissement) { return Existe(TableEtablissementVS, etablissement); }
bool ExisteEtablissementVSDIdent(uint32_t ident) { return ExisteIdent(TableEtablissementVS, ident); }
std::string NomEtablissementVSCourant() { return TexteCourant(TableEtablissementVS, ENom, 101); }
std::string NomEtablissementVS(uint32_t etablissement)
{
    return Texte(TableEtablissementVS, etablissement, ENom, 101);
}
uint32_t NombreEtablissementsVS() { return Nombre(TableEtablissementVS); }
bool AjouterEtablissementVSCourant() { return AjouterCourant(TableEtablissementVS); }
// The name keeps at most 100 characters; PoserTexte is given the full field width of 101, length
// byte included.
bool CreerEtablissementVS(std::string_view nom)
{
    return Creer(TableEtablissementVS, [&](void* a) { PoserTexte(a, ENom, 101, nom); });
}
bool ModifierNomEtablissementVSCourant(std::string_view nom)
{
    return ModifierCourant(TableEtablissementVS, 0x00, [&](void* a) { PoserTexte(a, ENom, 101, nom); });
}
// demandees selects the use bits to test, and the result is limited to what the table layer
// reports for the current record.
uint32_t UtilisationsEtablissementVSCourant(uint32_t demandees)
{
    return UtilisationsCourant(TableEtablissementVS, demandees);
}
bool EtablissementVSCourantNonSupprimable() { return CourantNonSupprimable(TableEtablissementVS); }
bool SupprimerEtablissementVSCourant(bool forcer) { return SupprimerCourant(TableEtablissementVS, forcer); }
std::string TracerEtablissementVSCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableEtablissementVS, champs, suffixe, false, false, indentation);
}
std::string TracerEtablissementVS(uint32_t etablissement, uint64_t champs, const std::string& suffixe,
                                  int32_t indentation)
{
    return Tracer(TableEtablissementVS, etablissement, champs, suffixe, false, false, indentation);
}
