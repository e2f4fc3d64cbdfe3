/*
 * Declares the table of disciplines and the routines that search, create, change, delete, check,
 * dump and load it. Nearly all of them hand TableDiscipline to the shared table code and work on
 * the table's current record, so those that look at another record hold a position guard or go
 * through SurArticle. The link to a GEP discipline is a record number in memory and an Ident in
 * the file, translated through hooks to the GEP table. Bases older than version 10 hold an ordinal
 * instead, which LireDisciplinesFlux leaves in place and TraduireDisciplinesGEP resolves in a
 * second pass.
 */
#include "model/records/Disciplines.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

// In the old single-stream format the disciplines follow the subjects.
constexpr int32_t RangAncienDisciplines = 330;
constexpr const char* NomTableDisciplinesGEP = "DISCIPLINEGEP";

constexpr uint16_t DNom = offsetof(TDiscipline, Nom), DHSA = offsetof(TDiscipline, HSADiscipline),
                   DRestitution = offsetof(TDiscipline, RestitutionMoyens),
                   DNombrePoste = offsetof(TDiscipline, NombrePoste), DGEP = offsetof(TDiscipline, DisciplineGEP),
                   DLibelle = offsetof(TDiscipline, Libelle);
constexpr uint16_t LNomDiscipline = sizeof(TDiscipline::Nom), LLibelleDiscipline = sizeof(TDiscipline::Libelle);

constexpr auto CleNomDisciplines = CleDuNom<TDiscipline>();
constexpr PartieCle CleGEP[] = {{DGEP, 4, ComparerCardinaux}};
constexpr PartieCle CleLibelleDisciplines[] = {{DLibelle, LLibelleDiscipline, ComparerChainesCourtes}};
constexpr PartieCle CleLibelleNom[] = {{DLibelle, LLibelleDiscipline, ComparerChainesCourtes}, {DNom, LNomDiscipline, ComparerChainesCourtes}};
// The searches below count these entries from 3: the name is index 3 and the GEP discipline index
// 4. Inserting or moving an entry changes the numbers they must pass.
constexpr Index IndexDiscipline[] = {{true, CleNomDisciplines}, {false, CleGEP}, {false, CleLibelleDisciplines}, {false, CleLibelleNom}};

// The GEP discipline is stored as its Ident and kept as its record number by ApresLecture and
// ApresEcriture, through the GEP table's hooks.
constexpr Champ ChampsPropresAvant11[] = {
    {16, 4, DHSA, 8, Conversion::MinutesEnJours},
    {28, 4, DRestitution, 8, Conversion::CentiemesEnJours},
    {32, 4, DNombrePoste, 4},
    {36, 4, DGEP, 4},
    {40, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
// Same places as before version 11, but RestitutionMoyens is now in minutes instead of hundredths.
constexpr Champ ChampsPropresAvant13[] = {
    {16, 4, DHSA, 8, Conversion::MinutesEnJours},
    {28, 4, DRestitution, 8, Conversion::MinutesEnJours},
    {32, 4, DNombrePoste, 4},
    {36, 4, DGEP, 4},
    {40, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
// Both durations become 8-byte reals that need no unit conversion. RestitutionMoyens therefore
// starts at 24 instead of 28, while the fields from 32 on do not move.
constexpr Champ ChampsPropresDiscipline[] = {
    {16, 8, DHSA, 8, Conversion::Reel},
    {24, 8, DRestitution, 8, Conversion::Reel},
    {32, 4, DNombrePoste, 4},
    {36, 4, DGEP, 4},
    {40, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
constexpr auto ChampsAvant11 = JoindreChamps(ChampsIdentNom<TDiscipline>(), ChampsPropresAvant11);
constexpr auto ChampsAvant13 = JoindreChamps(ChampsIdentNom<TDiscipline>(), ChampsPropresAvant13);
constexpr auto ChampsDiscipline = JoindreChamps(ChampsIdentNom<TDiscipline>(), ChampsPropresDiscipline);
// The three layouts all take 56 bytes, so the size cannot tell them apart and the version limit
// has to. The last one has no limit and is the current layout.
constexpr Disposition DispositionsDiscipline[] = {
    {56, ChampsAvant11, {11, 0, 0, 0}, 1},
    {56, ChampsAvant13, {13, 0, 0, 0}, 1},
    {56, ChampsDiscipline},
};

// Old single-stream bases before version 10: no Ident, the GEP discipline as its ordinal there.
constexpr Champ ChampsFlux40[] = {
    {0, 9, DNom, LNomDiscipline, Conversion::Texte},
    {16, 4, DNombrePoste, 4},
    {20, 4, DGEP, 4},
    {24, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
// HSADiscipline comes in at 12 and everything from NombrePoste on sits 8 bytes further than in the
// 40-byte layout.
constexpr Champ ChampsFlux48[] = {
    {0, 9, DNom, LNomDiscipline, Conversion::Texte},
    {12, 4, DHSA, 8, Conversion::MinutesEnJours},
    {24, 4, DNombrePoste, 4},
    {28, 4, DGEP, 4},
    {32, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
// RestitutionMoyens comes in at 24, in hundredths, and pushes the fields after it by 4 bytes.
constexpr Champ ChampsFlux52[] = {
    {0, 9, DNom, LNomDiscipline, Conversion::Texte},
    {12, 4, DHSA, 8, Conversion::MinutesEnJours},
    {24, 4, DRestitution, 8, Conversion::CentiemesEnJours},
    {28, 4, DNombrePoste, 4},
    {32, 4, DGEP, 4},
    {36, 16, DLibelle, LLibelleDiscipline, Conversion::Texte},
};
// These three are named objects because FluxAncien recognises them by address. A copy with the
// same content would not be taken for an old layout.
constexpr Disposition DispositionFlux40{40, ChampsFlux40};
constexpr Disposition DispositionFlux48{48, ChampsFlux48};
constexpr Disposition DispositionFlux52{52, ChampsFlux52};

TDiscipline& D(void* article) { return *static_cast<TDiscipline*>(article); }
const TDiscipline& D(const void* article) { return *static_cast<const TDiscipline*>(article); }

// From the Ident kept in the file to the record number kept in memory; IdentDisciplineGEP goes the
// other way. Both pass through hooks, as the GEP table belongs to another unit.
uint32_t DisciplineGEPDIdent(uint32_t ident)
{
    const auto& c = CrochetsDesDisciplinesGEP();
    return ParCrochet(c.DisciplineGEPDIdent, ident);
}

uint32_t IdentDisciplineGEP(uint32_t disciplineGEP)
{
    const auto& c = CrochetsDesDisciplinesGEP();
    return ParCrochet(c.IdentDisciplineGEP, disciplineGEP);
}

// A GEP discipline counts as existing when its Ident is not 0.
bool DisciplineGEPExiste(uint32_t disciplineGEP) { return IdentDisciplineGEP(disciplineGEP) != 0; }

std::string TracerDisciplineGEP(uint32_t disciplineGEP, int32_t indentation)
{
    const auto& c = CrochetsDesDisciplinesGEP();
    // Without the hook the dump goes on with an empty text.
    return c.Tracer ? c.Tracer(disciplineGEP, indentation) : std::string();
}

// The first byte of the name field is enough to tell an empty name.
bool SansNomDisciplines(const void* article) { return static_cast<const uint8_t*>(article)[DNom] == 0; }

bool FluxAncien(const Disposition& l) { return &l == &DispositionFlux40 || &l == &DispositionFlux48 || &l == &DispositionFlux52; }

// Each leading blank or tab of an old name comes back as "_", the whole cut to 8 characters.
void NettoyerAncienNom(TDiscipline& d)
{
    // The name is copied out first, because the result is written back to the same field.
    std::string nom(OctetsTexte(&d, DNom, LNomDiscipline));
    size_t retires = 0;
    while (retires < nom.size() && (nom[retires] == ' ' || nom[retires] == '\t'))
        ++retires;
    // Two leading blanks before "AB" give "__AB", so the length does not change.
    nom = std::string(retires, '_') + nom.substr(retires);
    // The blanks are handled while the text is still in Windows-1252, and the conversion to UTF-8
    // comes last.
    PoserTexte(&d, DNom, LNomDiscipline, Windows1252VersUtf8(nom));
}

// Runs on each record read. In the old layouts only the name is corrected; in the others the GEP
// Ident becomes a record number, which needs the GEP table to be loaded already.
bool ApresLectureDisciplines(void* article, const Disposition& lue)
{
    TDiscipline& d = D(article);
    if (FluxAncien(lue)) {
        // The GEP discipline's ordinal stays until TraduireDisciplinesGEP.
        NettoyerAncienNom(d);
        return true;
    }
    // 0 means no GEP discipline and is valid as it is.
    if (d.DisciplineGEP == 0)
        return true;
    d.DisciplineGEP = DisciplineGEPDIdent(d.DisciplineGEP);
    // False when the GEP table does not know the Ident; the reference is then already 0.
    return d.DisciplineGEP != 0;
}

void ApresEcritureDisciplines(const void* article, uint8_t* fichier)
{
    const uint32_t ident = IdentDisciplineGEP(D(article).DisciplineGEP);
    // 36 is the place of DisciplineGEP in the current layout and must follow
    // ChampsPropresDiscipline. Only the file bytes change, so the record in memory keeps its
    // record number.
    octets::PutU32(fichier + 36, ident);
}

// Mode 3 leaves out a discipline whose GEP discipline the merge did not bring; the others lose it.
bool PreparerFusionDisciplines(void* article, const TypeTransfertBases& transfert)
{
    return TraduireReferenceOptionnelle(article, offsetof(TDiscipline, DisciplineGEP), NomTableDisciplinesGEP,
                                        transfert.PhaseCourante == 3);
}

// Durations are held in days, and this is the one place that turns them into text for both the
// dump and the getters.
std::string TexteDuree(double jours) { return TOutilDuree::DureeEnChaine(TypeDuree{jours}); }
std::string TexteHSA(const void* a) { return TexteDuree(D(a).HSADiscipline); }
std::string TexteRestitution(const void* a) { return TexteDuree(D(a).RestitutionMoyens); }
std::string TexteNombrePoste(const void* a) { return std::to_string(D(a).NombrePoste); }

constexpr ChampTrace TraceSuiteDiscipline[] = {
    {"HSADiscipline = %s;", 0, 0, GenreTrace::Texte, TexteHSA},
    {"RestitutionMoyens = %s;", 0, 0, GenreTrace::Texte, TexteRestitution},
    {"NombrePoste = %s;", 0, 0, GenreTrace::Texte, TexteNombrePoste},
    {"DisciplineGEP = %d;", DGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentDisciplineGEP,
     TracerDisciplineGEP},
    {"Libelle = '%s';", DLibelle, LLibelleDiscipline},
};
constexpr auto TraceDiscipline = JoindreTrace(TraceNom<TDiscipline>(), TraceSuiteDiscipline);

// No table is named for this reference: the check calls DisciplineGEPExiste, so it too goes
// through the hooks.
constexpr ControleReference ReferencesDiscipline[] = {
    {DGEP, nullptr, true, "NumeroDisciplineGEP incorrect pour la discipline ", DisciplineGEPExiste},
};

// Callers test the result for null before they use it.
TDiscipline* DisciplinesCourante() { return Article<TDiscipline>(TableDiscipline); }

} // namespace

// The description that the routines below pass to the shared table code. `apresLecture` and
// `apresEcriture` form a pair, one turning the GEP Ident into a record number and the other back,
// so a change to one calls for the same change to the other. `protege` singles out the discipline
// without a name, which DisciplineSansNom returns and DisciplineDeDisciplineGEP falls back on.
const Table TableDiscipline{
    .nom = "DISCIPLINE",
    .module = 0x59,
    .tailleArticle = sizeof(TDiscipline),
    .index = IndexDiscipline,
    .dispositions = DispositionsDiscipline,
    .membreCle = DNom,
    .largeurCle = LNomDiscipline,
    .avecSansLibelle = true,
    .libelle = "Discipline",
    .trace = TraceDiscipline,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la discipline ",
    .references = ReferencesDiscipline,
    .parDefaut = ModeDefauts::SansLibelle,
    .protege = SansNomDisciplines,
    .preparerFusion = PreparerFusionDisciplines,
    .apresLecture = ApresLectureDisciplines,
    .apresEcriture = ApresEcritureDisciplines,
    .nonSupprimableSi = UtilisationDiscipline::Bloquantes,
    .etat = EtatDe<TDiscipline>,
};

CrochetsDisciplinesGEP& CrochetsDesDisciplinesGEP()
{
    // Built at the first call, so the GEP table's unit can fill it at start-up without depending
    // on the order of the units.
    static CrochetsDisciplinesGEP crochets;
    return crochets;
}

void DeclarerTableDiscipline(TNetBase& base) { Declarer(TableDiscipline, base); }

void InscrireTableDisciplines()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableDiscipline.nom, DeclarerTableDiscipline);
    // The old single-stream reader finds this table by its rank there, and calls
    // LireDisciplinesFlux for its block.
    InscrireLecteurAncien(RangAncienDisciplines, TableDiscipline, LireDisciplinesFlux);
}

void CreerDisciplinesParDefaut() { CreerParDefaut(TableDiscipline); }

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t DisciplineSansNom() { return SansLibelle(TableDiscipline); }

bool EstDisciplineSansNomCourante()
{
    TDiscipline* d = DisciplinesCourante();
    // The record number is tested first, because a buffer that is on no record may also have an
    // empty name and would pass for the nameless discipline.
    return d && XiNumeroCourant(d) != 0 && SansNomDisciplines(d);
}

bool ChercherDisciplineParIdent(uint32_t ident) { return ChercherIdent(TableDiscipline, ident); }

bool ChercherDisciplineParNom(std::string_view nom) { return ChercherTexte(TableDiscipline, 3, DNom, LNomDiscipline, nom); }

bool ChercherDisciplineParDisciplineGEP(uint32_t disciplineGEP)
{
    // The routine fills only the key member of the record searched for, here on index 4.
    return ChercherCle<TDiscipline>(TableDiscipline, 4, [&](TDiscipline& d) {
        d.DisciplineGEP = disciplineGEP;
    });
}

uint32_t IdentDiscipline(uint32_t discipline) { return IdentDe(TableDiscipline, discipline); }
uint32_t DisciplineDIdent(uint32_t ident) { return NumeroDIdent(TableDiscipline, ident); }
bool ExisteDisciplineDIdent(uint32_t ident) { return ExisteIdent(TableDiscipline, ident); }
bool DisciplineExiste(uint32_t discipline) { return Existe(TableDiscipline, discipline); }
uint32_t NombreDeDisciplines() { return Nombre(TableDiscipline); }

// The discipline tied to a GEP discipline, or the nameless one when the number is 0 or no
// discipline carries it. The caller's current record is kept; 0 comes back when there is no table.
uint32_t DisciplineDeDisciplineGEP(uint32_t disciplineGEP)
{
    TDiscipline* d = DisciplinesCourante();
    if (!d)
        return 0;
    {
        XiPositionGuard garde(d);
        // The number is read while the guard still holds the found record, before the position is
        // put back.
        if (disciplineGEP != 0 && ChercherDisciplineParDisciplineGEP(disciplineGEP))
            return XiNumeroCourant(d);
    }
    return DisciplineSansNom();
}

bool PourChaqueDiscipline(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableDiscipline, index, routine);
}

// ---- Creation -----------------------------------------------------------------------------------

bool AjouterDiscipline() { return AjouterCourant(TableDiscipline); }

bool CreerDiscipline(std::string_view nom)
{
    return Creer(TableDiscipline, [&](void* a) { PoserTexte(a, DNom, LNomDiscipline, nom); });
}

// Creates the discipline of a GEP discipline, named by its code. It refuses an unknown GEP
// discipline and one that a discipline already carries, so a second call with the same number
// returns false.
bool CreerDisciplineDepuisDisciplineGEP(uint32_t disciplineGEP)
{
    TDiscipline* d = DisciplinesCourante();
    if (!d || !DisciplineGEPExiste(disciplineGEP))
        return false;
    {
        // The guard covers the search alone. The creation below runs after its block, so the guard
        // does not undo the position the creation leaves.
        XiPositionGuard garde(d);
        if (ChercherDisciplineParDisciplineGEP(disciplineGEP))
            return false;
    }
    const auto& c = CrochetsDesDisciplinesGEP();
    // An unfilled hook gives an empty code, and so an empty name to the creation.
    const std::string code = c.Code ? c.Code(disciplineGEP) : std::string();
    const bool cree = Creer(TableDiscipline, [&](void* a) {
        D(a).DisciplineGEP = disciplineGEP;
        PoserTexte(a, DNom, LNomDiscipline, code);
    });
    // Marked only once the discipline really exists, so a failed creation leaves the GEP
    // discipline unmarked.
    if (cree && c.MarquerTraitee)
        c.MarquerTraitee(disciplineGEP);
    return cree;
}

// ---- Setters ------------------------------------------------------------------------------------

bool ModifierHSADiscipline(double duree)
{
    // `duree` is in days, like the value TexteDuree formats.
    return ModifierCourant(
        TableDiscipline, 0x02, [&](void* a) { D(a).HSADiscipline = duree; }, true);
}

bool ModifierRestitutionMoyensDiscipline(double duree)
{
    return ModifierCourant(
        TableDiscipline, 0x04, [&](void* a) { D(a).RestitutionMoyens = duree; }, true);
}

// The setter works on the current record, so the discipline is made current first and the guard
// then gives the caller's position back.
bool ModifierRestitutionMoyensDeDiscipline(uint32_t discipline, double duree)
{
    TDiscipline* d = DisciplinesCourante();
    if (!d || discipline == 0)
        return false;
    XiPositionGuard garde(d);
    // A number that cannot be read stops here, before anything is changed.
    return XiLireArticle(d, discipline) && ModifierRestitutionMoyensDiscipline(duree);
}

bool ModifierDisciplineGEPDiscipline(uint32_t disciplineGEP)
{
    // 0 is accepted and takes the reference off; another number must exist in the GEP table.
    if (disciplineGEP != 0 && !DisciplineGEPExiste(disciplineGEP))
        return false;
    return ModifierCourant(
        TableDiscipline, 0x08, [&](void* a) { D(a).DisciplineGEP = disciplineGEP; }, true);
}

// ---- Texts --------------------------------------------------------------------------------------

std::string NomDisciplineCourante() { return TexteCourant(TableDiscipline, DNom, LNomDiscipline); }
std::string LibelleDisciplineCourante() { return TexteCourant(TableDiscipline, DLibelle, LLibelleDiscipline); }
std::string NomDeDiscipline(uint32_t discipline) { return Texte(TableDiscipline, discipline, DNom, LNomDiscipline); }
std::string LibelleDeDiscipline(uint32_t discipline) { return Texte(TableDiscipline, discipline, DLibelle, LLibelleDiscipline); }

// Gives the place, from 1, of the first name in code order that is not below `code`. With the
// names A, C and E, "B" gives 2 and "Z", beyond them all, gives the last place, 3. Without a
// table, or with an empty one, the result is 0.
uint32_t RangDisciplineDeCode(std::string_view code)
{
    void* h = Handle(TableDiscipline);
    if (h == nullptr)
        return 0;
    // Longer codes are compared by their first 15 bytes.
    const std::string cle(code.substr(0, 15));
    XiPositionGuard garde(h);
    uint32_t rang = 0;
    // The code index compares the bytes, shorter first on a common start, as std::string does.
    for (uint32_t n : NumerosDansIndex(TableDiscipline, 3)) {
        // Counted before the comparison, so the first entry has rank 1.
        ++rang;
        if (NomDeDiscipline(n) >= cle)
            return rang;
    }
    return NombreDeDisciplines();
}

// This getter and the two after it answer an empty text when there is no table, which differs from
// the text of a zero value.
std::string HSADisciplineCourante()
{
    TDiscipline* d = DisciplinesCourante();
    return d ? TexteDuree(d->HSADiscipline) : std::string();
}

std::string RestitutionMoyensDisciplineCourante()
{
    TDiscipline* d = DisciplinesCourante();
    return d ? TexteDuree(d->RestitutionMoyens) : std::string();
}

std::string NombrePosteDisciplineCourante()
{
    TDiscipline* d = DisciplinesCourante();
    return d ? std::to_string(d->NombrePoste) : std::string();
}

std::string NomEtLibelleDisciplineCourante(std::string_view separateur)
{
    // The separator is put in even when the name or the label is empty.
    return NomDisciplineCourante() + std::string(separateur) + LibelleDisciplineCourante();
}

std::string NomDiscipline(uint32_t discipline, std::string_view separateur)
{
    // SurArticle makes the discipline current for the call, which lets the routine reuse the text
    // of the current record. The empty string is the answer for a discipline that cannot be read.
    return SurArticle(TableDiscipline, discipline, std::string(),
                      [&](void*) { return NomEtLibelleDisciplineCourante(separateur); });
}

double RestitutionMoyensDiscipline(uint32_t discipline)
{
    // A discipline that cannot be read counts as 0, the same as one without any.
    return SurArticle(TableDiscipline, discipline, 0.0, [](void* a) { return D(a).RestitutionMoyens; });
}

// ---- Deletion -----------------------------------------------------------------------------------

uint16_t TesterSuppressionDiscipline(uint16_t drapeaux)
{
    return uint16_t(UtilisationsCourant(TableDiscipline, drapeaux));
}

uint16_t DernieresRaisonsDiscipline() { return uint16_t(DernieresUtilisations(TableDiscipline)); }

bool DisciplineNonSupprimable() { return CourantNonSupprimable(TableDiscipline); }

bool DisciplineNonSupprimableDeNumero(uint32_t discipline)
{
    // The fallback is true, so a discipline that cannot be read counts as one not to delete, and
    // SupprimerDisciplinesSupprimables passes over it.
    return SurArticle(TableDiscipline, discipline, true, [](void*) { return DisciplineNonSupprimable(); });
}

bool SupprimerDiscipline(bool forcer) { return SupprimerCourant(TableDiscipline, forcer); }

// Never forces the deletion, unlike SupprimerDiscipline, where the caller chooses.
bool SupprimerDisciplineDeNumero(uint32_t discipline) { return Supprimer(TableDiscipline, discipline, false); }

void SupprimerDisciplinesSupprimables()
{
    // The list of numbers is asked for once, before the first deletion. Each discipline is tested
    // just before its own turn, so the test sees the effect of the deletions already made.
    for (uint32_t n : NumerosDansIndex(TableDiscipline, 0))
        if (!DisciplineNonSupprimableDeNumero(n))
            SupprimerDisciplineDeNumero(n);
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTableDiscipline(bool reparer, bool signaler) { return Verifier(TableDiscipline, reparer, signaler); }

std::string TracerDisciplineCourante(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                     bool idents)
{
    // The shared routine takes the indentation last, after the two flags. Numbers and flags
    // convert to each other silently, so a swap would still compile.
    return TracerCourant(TableDiscipline, champs, suffixe, recursif, idents, indentation);
}

std::string TracerDiscipline(uint32_t discipline, uint64_t champs, const std::string& suffixe, int32_t indentation,
                             bool recursif, bool idents)
{
    return Tracer(TableDiscipline, discipline, champs, suffixe, recursif, idents, indentation);
}

// ---- Old formats --------------------------------------------------------------------------------

void LireDisciplinesFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    // From version 10 on, the stream holds the table's current layout with Idents, and
    // ApresLectureDisciplines resolves the GEP reference at once.
    if (!VersionAnterieureA(v, 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableDiscipline, flux, nombre, ajouter, DispositionCourante(TableDiscipline));
        return;
    }
    // Version 6 takes 40 bytes, 7 and 8 take 48, and whatever else is below 10, such as 9, takes
    // 52. The reference binds to the named constant itself, which keeps the address test of
    // FluxAncien working; a copy held by value would break it.
    const Disposition& l = v.Majeure == 6                       ? DispositionFlux40
                          : v.Majeure == 7 || v.Majeure == 8 ? DispositionFlux48
                                                             : DispositionFlux52;
    LireBlocAncienFormat(TableDiscipline, flux, nombre, ajouter, l);
}

// Second pass for the old layouts, to run once the GEP table's translations are known. It must run
// once only: a second run would take the new record numbers for ordinals and translate them again.
void TraduireDisciplinesGEP()
{
    TDiscipline* d = DisciplinesCourante();
    if (!d)
        return;
    const uint32_t contexte = ContexteTable(NomTableDisciplinesGEP);
    XiPositionGuard garde(d);
    // Goes by index 0, not by the GEP index, whose key changes with each record written here.
    for (uint32_t n : NumerosDansIndex(TableDiscipline, 0)) {
        if (!XiLireArticle(d, n))
            continue;
        // Worked on in a local, since AppliquerTranslation replaces the value it is given.
        uint32_t gep = d->DisciplineGEP;
        // An ordinal without a translation ends as 0, no GEP discipline, so no old ordinal can
        // later be read as a record number.
        if (gep == 0 || !AppliquerTranslation(gep, contexte))
            gep = 0;
        d->DisciplineGEP = gep;
        XiModifier(d);
    }
}
