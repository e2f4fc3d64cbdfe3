/*
 * Declares the subject table, whose codes and numbers are unique within an establishment, and
 * supplies its searches, edits, deletions, checks and loading. Edits and deletions act on the
 * current record; the variants taking a subject number go through AvecNumero, which runs the same
 * action on that subject. Records read from a layout without an establishment get the default one
 * in ApresLectureMatiere. A deletion publishes its choice about relations through
 * RelationsMatieresEnSuppression, and InscrireTableMatiereGEP has to run before other units can
 * use the hooks installed here.
 */
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/TransfertEtablissements.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

using MatGEP = TMatiereGEP;

// The establishment leads both unique keys, so two establishments may hold the same code or the
// same number, and the subjects of one establishment lie next to each other in the index.
constexpr PartieCle CleEtablissementMatiereGEP[] = {{VOK_MEMBRE(MatGEP, Etablissement), 4, ComparerCardinaux}};
constexpr auto CleCodeMatiere = JoindreCle(CleEtablissementMatiereGEP, CleDuCode<MatGEP>());
constexpr PartieCle CleMatricule[] = {
    {VOK_MEMBRE(MatGEP, Etablissement), 4, ComparerCardinaux}, {VOK_MEMBRE(MatGEP, Matricule), VOK_LARGEUR(MatGEP, Matricule), ComparerChainesCourtes}};
constexpr PartieCle CleLibelleLong[] = {{VOK_MEMBRE(MatGEP, LibelleLong), VOK_LARGEUR(MatGEP, LibelleLong), ComparerChainesCourtes}};
constexpr PartieCle CleLibelle[] = {{VOK_MEMBRE(MatGEP, Libelle), VOK_LARGEUR(MatGEP, Libelle), ComparerChainesCourtes}};
// The calls below number these keys from 3: 3 is establishment and code, 4 is establishment and
// number. Inserting a key before them would shift those numbers. The flag marks the unique keys;
// labels may repeat.
constexpr Index IndexMatiereGEP[] = {{true, CleCodeMatiere}, {true, CleMatricule}, {false, CleLibelleLong}, {false, CleLibelle}};

// The code starts at 11, right after the 7 bytes of the number at 4. With 7 bytes of code and 26
// of label, the next free byte is 11 + 7 + 26 = 44, where the long label starts.
constexpr auto CodeLibelleMatiereGEP = ChampsCodeLibelle<MatGEP>(11);
// The fields common to both stored layouts, so that they cannot drift apart. The last mark is at
// 86; byte 87 is not mapped, and the establishment starts at 88 in the longer records.
#define CHAMPS_88                                                                                                     \
    {0, 4, MembreIdent, 4}, {4, 7, VOK_TEXTE(MatGEP, Matricule)}, CodeLibelleMatiereGEP[0], \
        CodeLibelleMatiereGEP[1], {44, 41, VOK_TEXTE(MatGEP, LibelleLong)},      \
        {85, 1, VOK_MEMBRE(MatGEP, ETP), 1}, {86, 1, VOK_MEMBRE(MatGEP, Traite), 1}
constexpr Champ Champs88[] = {CHAMPS_88};
constexpr Champ Champs92MatiereGEP[] = {
    CHAMPS_88, {88, 4, VOK_REFERENCE(MatGEP, Etablissement, TableEtablissement, Abandonner)}};
#undef CHAMPS_88
// The 88-byte layout ends with version 11; the entry without a version bound is the layout of
// current records.
constexpr Disposition DispositionsMatiereGEP[] = {{88, Champs88, {11, 0, 0, 0}, 1}, {92, Champs92MatiereGEP}};

// Old single streams: no Ident, no establishment, shorter labels. Their texts: the number and the code at 0 and
// 7, the label from 14 stored at `libelle` bytes, then the long label; their marks, full time then processed.
constexpr std::array<Champ, 4> TextesFluxMatiereGEP(uint16_t libelle)
{
    // Only the stored width of the label differs between streams, and it shifts what follows. With
    // 21 bytes the label covers 14 to 34, the long label starts at 35 and ends at 75, so the marks
    // start at 76. The widths 13 and 26 put the marks at 68 and 81 in the same way.
    return {Champ{0, 7, VOK_TEXTE(MatGEP, Matricule)},
            Champ{7, 7, VOK_TEXTE(MatGEP, Code)},
            Champ{14, libelle, VOK_TEXTE(MatGEP, Libelle)},
            Champ{uint16_t(14 + libelle), 41, VOK_TEXTE(MatGEP, LibelleLong)}};
}
constexpr std::array<Champ, 2> MarquesFluxMatiereGEP(uint16_t p)
{
    // Two adjacent bytes that close the record: with p at 76 the marks are at 76 and 77, which
    // gives the 78 bytes of that layout.
    return {Champ{p, 1, VOK_MEMBRE(MatGEP, ETP), 1}, Champ{uint16_t(p + 1), 1, VOK_MEMBRE(MatGEP, Traite), 1}};
}
// The 69-byte records have a single mark, the processed one, at the place where the 70-byte
// records have the full-time one. Reading them with the later layout would take one mark for the
// other.
constexpr Champ Traite68[] = {{68, 1, VOK_MEMBRE(MatGEP, Traite), 1}};
constexpr auto Champs69 = JoindreChamps(TextesFluxMatiereGEP(13), Traite68);
constexpr auto Champs70 = JoindreChamps(TextesFluxMatiereGEP(13), MarquesFluxMatiereGEP(68));
constexpr auto Champs78MatiereGEP = JoindreChamps(TextesFluxMatiereGEP(21), MarquesFluxMatiereGEP(76));
constexpr auto Champs83 = JoindreChamps(TextesFluxMatiereGEP(26), MarquesFluxMatiereGEP(81));
constexpr Disposition DispositionFlux69{69, Champs69, {7, 0, 0, 0}, 1};
constexpr Disposition DispositionFlux70{70, Champs70, {8, 0, 3, 0}, 4};
constexpr Disposition DispositionFlux78Matiere{78, Champs78MatiereGEP, {8, 5, 1, 0}, 4};
constexpr Disposition DispositionFlux83{83, Champs83, {10, 0, 0, 0}, 1};
// Kept from the oldest version bound to the newest; a new stream layout belongs at its place in
// that order.
constexpr const Disposition* FluxMatiereGEP[] = {&DispositionFlux69, &DispositionFlux70, &DispositionFlux78Matiere,
                                                 &DispositionFlux83};

const MatGEP& MvMatiere(const void* a) { return *static_cast<const MatGEP*>(a); }

// Acts on the current subject. When there is no default establishment the record is left as it
// was, so the validity test that follows a repair still fails and the fault is not taken for
// repaired.
void ReparerEtablissement()
{
    const uint32_t defaut = EtablissementParDefaut();
    if (defaut != 0)
        ModifierEtablissementDeMatiereGEP(defaut);
}

// Serves twice: in the declaration of the table, and in VerifierMatiereGEP, which takes its
// message from entry 0. Another reference should therefore be added after this one.
constexpr ControleReference ReferencesMatiereGEP[] = {{VOK_MEMBRE(MatGEP, Etablissement), &TableEtablissement, false,
                                                       "NumeroEtablissement incorrect pour la Matiere GEP ", nullptr,
                                                       ReparerEtablissement}};

constexpr ChampTrace TraceMatriculeMatiereGEP[] = {{"Matricule = '%s';", VOK_MEMBRE(MatGEP, Matricule), VOK_LARGEUR(MatGEP, Matricule)}};
constexpr ChampTrace TraceSuiteMatiereGEP[] = {
    {"LibelleLong = '%s';", VOK_MEMBRE(MatGEP, LibelleLong), VOK_LARGEUR(MatGEP, LibelleLong)},
    {"ETP = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(MvMatiere(a).ETP != 0); }},
    TraceTraite<MatGEP>,
    {"Etablissement = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomEtablissement(MvMatiere(a).Etablissement); }},
};
constexpr auto TraceMatiereGEP =
    JoindreTrace(TraceMatriculeMatiereGEP, TraceCodeLibelle<MatGEP>(), TraceSuiteMatiereGEP);

// True for the 88-byte stored records and for the stream layouts of 69, 70, 78 and 83 bytes. A new
// layout that holds the establishment but has another size must be added here, or the value read
// would be replaced by the default.
bool SansEtablissement(const Disposition& l) { return l.taille != 92; }

bool ApresLectureMatiere(void* article, const Disposition& lue)
{
    if (SansEtablissement(lue))
        static_cast<MatGEP*>(article)->Etablissement = EtablissementParDefaut();
    return true;
}

// Shared state that lasts beyond one call: SupprimerMatiereGEPCourante sets the choice through it,
// and the deletion steps read it back with AvecRelationsMatieresEnSuppression.
ChoixEnSuppression RelationsMatieresEnSuppression;

uint32_t EtablissementDe(uint32_t matiere)
{
    // The 0u is the answer for a number that has no subject.
    return SurArticle(TableMatiereGEP, matiere, 0u, [](void* a) { return MvMatiere(a).Etablissement; });
}

void InstallerCrochetsMatiere()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesMatieres().MatiereGEPDIdent = MatiereGEPDeIdent;
    TMatieresGEPTransfert& t = CrochetsDuTransfert().MatieresGEP;
    t.Enregistrements = [] { return NumerosDansIndex(TableMatiereGEP, 1); };
    t.Etablissement = EtablissementDe;
    t.Rattacher = [](uint32_t n, uint32_t etablissement) {
        // AvecNumero makes the subject the target of the edit, since the modifier itself takes no
        // number.
        return AccesMatiereGEP::AvecNumero(n, [&] { return ModifierEtablissementDeMatiereGEP(etablissement); });
    };
    t.Supprimer = [](uint32_t n) { return SupprimerMatiereGEP(n); };
    t.Code = [](uint32_t n) { return CodeMatiereGEP(n); };
    t.FixerCode = [](uint32_t n, const std::string& code) { return ModifierCodeMatiereGEPN(n, code); };
    t.ChercherParCode = [](uint32_t etablissement, const std::string& code) {
        void* h = Handle(TableMatiereGEP);
        if (!h)
            return 0u;
        // The search moves the current subject, so the guard puts the caller's position back. The
        // result below is computed before the guard is destroyed, while the subject found is still
        // the current one.
        XiPositionGuard garde(h);
        return ChercherMatiereGEPParCode(etablissement, code) ? XiNumeroCourant(h) : 0u;
    };
}

} // namespace

// Merges take the destination's subject of the same establishment and code, else number.
constinit const Table TableMatiereGEP = MiroirGEP<MatGEP, "MatiereGEP">::Decrire(
    0x49, IndexMatiereGEP, DispositionsMatiereGEP, TraceMatiereGEP,
    {
        .indexCleSecours = 4,
        .correctionImpossible = "Correction impossible pour a Matiere GEP ",
        .references = ReferencesMatiereGEP,
        .apresLecture = ApresLectureMatiere,
        // Bases older than 11 had one establishment: it must exist before their subjects take it.
        .avantLecture = {CreerEtablissementsParDefaut, {11, 0, 0, 0}, 1},
    });

bool AvecRelationsMatieresEnSuppression() { return RelationsMatieresEnSuppression(); }

void InscrireTableMatiereGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableMatiereGEP);
    InstallerCrochetsMatiere();
}

void InitialiserMatiereGEP()
{
    if (MatGEP* m = AccesMatiereGEP::Vide())
        m->Etablissement = EtablissementParDefaut();
}

// 0 is the number that stands for no subject, as in the answer of the search hook.
uint32_t MatiereGEPParDefaut() { return 0; }

bool ChercherMatiereGEPParCode(uint32_t etablissement, std::string_view code)
{
    return AccesMatiereGEP::ChercherDansEtablissement(etablissement, 3, VOK_CHAMP_TEXTE(MatGEP, Code), code);
}

bool ChercherMatiereGEPParMatricule(uint32_t etablissement, std::string_view matricule)
{
    return AccesMatiereGEP::ChercherDansEtablissement(etablissement, 4, VOK_CHAMP_TEXTE(MatGEP, Matricule), matricule);
}

bool MatiereGEPEstDEtablissement(uint32_t matiere, uint32_t etablissement)
{
    return SurArticle(TableMatiereGEP, matiere, false,
                      [&](void* a) { return MvMatiere(a).Etablissement == etablissement; });
}

void FixerMatiereGEPCourante(std::string_view matricule, std::string_view code, std::string_view libelle,
                             std::string_view libelleLong)
{
    // Fills the record in memory and writes nothing to the base. The establishment and the two
    // marks keep their values, so the caller prepares them first, for instance with
    // InitialiserMatiereGEP. Without a record the call does nothing and does not say so.
    if (MatGEP* m = AccesMatiereGEP::Courant()) {
        PoserTexte(m, VOK_MEMBRE(MatGEP, Matricule), VOK_LARGEUR(MatGEP, Matricule), matricule);
        PoserTexte(m, VOK_MEMBRE(MatGEP, Code), VOK_LARGEUR(MatGEP, Code), code);
        PoserTexte(m, VOK_MEMBRE(MatGEP, Libelle), VOK_LARGEUR(MatGEP, Libelle), libelle);
        PoserTexte(m, VOK_MEMBRE(MatGEP, LibelleLong), VOK_LARGEUR(MatGEP, LibelleLong), libelleLong);
    }
}

bool SupprimerMatiereGEPCourante(bool, const std::string* texte)
{
    // No text, or a text with content, takes the relations along; a text that is given but empty
    // keeps them. The first parameter is not used.
    return RelationsMatieresEnSuppression.SupprimerCourant(TableMatiereGEP, texte == nullptr || !texte->empty());
}

bool SupprimerMatiereGEP(uint32_t matiere)
{
    return AccesMatiereGEP::AvecNumero(matiere, [] { return SupprimerMatiereGEPCourante(); });
}

bool SupprimerMatieresGEPDeListe(TListeCardinaux& liste)
{
    // An empty list counts as success and opens no treatment, whereas PourChaqueMatiereGEPDeListe
    // answers false for one.
    if (liste.Nombre == 0)
        return true;
    // Lives until the return, so all the deletions of the list run inside one treatment.
    TreatmentScope t(Code(TableMatiereGEP, 3, 1));
    return PourChaqueDuTableau(TableMatiereGEP, liste, [] { return SupprimerMatiereGEPCourante(); });
}

bool ModifierCodeMatiereGEPN(uint32_t matiere, std::string_view code)
{
    return AccesMatiereGEP::AvecNumero(matiere, [&] { return ModifierCodeMatiereGEP(code); });
}

bool ModifierMatiereGEPTraiteeN(uint32_t matiere, bool traitee)
{
    return AccesMatiereGEP::AvecNumero(matiere, [&] { return ModifierMatiereGEPTraitee(traitee); });
}

bool PourChaqueMatiereGEPDEtablissement(uint32_t etablissement, const std::function<bool()>& action)
{
    // Works on key 3 because the establishment is its first part: the subjects wanted form one
    // run, sorted by code.
    return ParcourirValeur(TableMatiereGEP, 3, VOK_MEMBRE(MatGEP, Etablissement), etablissement, action);
}

bool PourChaqueMatiereGEPDeListe(TListeCardinaux& liste, const std::function<bool()>& action)
{
    return liste.Nombre != 0 && PourChaqueDuTableau(TableMatiereGEP, liste, action);
}

bool FiltreMatiereGEPDEtablissement(const uint32_t* etablissement)
{
    const MatGEP* m = AccesMatiereGEP::Courant();
    // A missing record or a null criterion rejects the subject instead of letting it through.
    return m && etablissement && m->Etablissement == *etablissement;
}

bool FiltreMatiereGEPETP(const uint8_t* etp)
{
    const MatGEP* m = AccesMatiereGEP::Courant();
    // Compares the bytes as they are, so a stored 1 does not match a criterion of 2, although both
    // would be traced as true.
    return m && etp && m->ETP == *etp;
}

bool VerifierMatiereGEP(bool reparer, bool signaler)
{
    MatGEP* m = AccesMatiereGEP::Courant();
    // With no record, or with a work record that has no number yet, there is nothing to check, and
    // that counts as valid.
    if (!m || XiNumeroCourant(m) == 0)
        return true;
    // Reads the establishment again at each call, so the same test serves before the repair and
    // after it.
    const auto valide = [m] { return EtablissementExiste(m->Etablissement); };
    if (valide())
        return true;
    // A repaired fault is still a fault.
    VerifierAvecReparation(
        reparer, signaler, ReferencesMatiereGEP[0].incorrect, TableMatiereGEP.correctionImpossible, valide,
        ReparerEtablissement, [] { return TracerCourant(TableMatiereGEP, 1); },
        [] { SupprimerMatiereGEPCourante(); });
    return false;
}

void LireMatieresGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocSelonVersion(TableMatiereGEP, flux, nombre, ajouter, FluxMatiereGEP);
}
