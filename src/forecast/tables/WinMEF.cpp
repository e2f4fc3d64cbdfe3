/*
 * Keeps the table of MEF: its record layouts, indexes, references and dump, and the functions that
 * search, walk, change and check it. Records come in through the current layout or one of two old
 * stream layouts, and ApresLectureMEF then settles what a plain field copy cannot. The GEP table
 * and the student and class lists are reached through hooks, which InscrireTableMEF fills on this
 * side. Many functions act on the table's current record, and those taking a number make that
 * record current first. Changes of level and of head count also inform dependants with the old and
 * new values.
 */
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "lists/NomenclaturesEditables.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "model/records/Eleves.h"
#include "model/records/Niveaux.h"
#include "model/records/OperationsEleves.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

constexpr uint16_t MefMatricule = offsetof(TMEF, Matricule), MefCode = offsetof(TMEF, Code), MefCode2 = offsetof(TMEF, Code2),
                   MefLibelle = offsetof(TMEF, Libelle), MefLibelleLong = offsetof(TMEF, LibelleLong),
                   MefNiveau = offsetof(TMEF, Niveau), MefGEP = offsetof(TMEF, MEFGEP),
                   MefEffectifParClasse = offsetof(TMEF, EffectifParClasse), MefEffectif = offsetof(TMEF, EffectifMEF),
                   MefManuelle = offsetof(TMEF, CreationManuelle);
constexpr uint16_t LMefMatricule = sizeof(TMEF::Matricule), LMefCode = sizeof(TMEF::Code), LMefCode2 = sizeof(TMEF::Code2),
                   LMefLibelle = sizeof(TMEF::Libelle), LMefLibelleLong = sizeof(TMEF::LibelleLong);
// The level is at 81 in memory but at 80 in the file, so a record cannot be copied as one block;
// ChampsMEF maps each field.
static_assert(sizeof(TMEF) == 98 && MefNiveau == 81 && MefManuelle == 97);

// The index of the code pair, which gives the MEF's order in the lists.
constexpr int32_t IndexMEFParCodes = 3;
// These numbers follow the order of IndexesMEF counted from 3, so moving an entry there means
// renumbering here.
constexpr int32_t IndexMEFParGEP = 4;
constexpr int32_t IndexMEFParLibelleLong = 5;
constexpr int32_t IndexMEFParNiveau = 6;

// Two MEF may share a first code as long as their second codes differ: only the pair is unique.
constexpr PartieCle CleMEFCodes[] = {{MefCode, LMefCode, ComparerChainesCourtes}, {MefCode2, LMefCode2, ComparerChainesCourtes}};
constexpr PartieCle CleMEFGEP[] = {{MefGEP, 4, ComparerCardinaux}};
constexpr PartieCle CleMEFLibelleLong[] = {{MefLibelleLong, LMefLibelleLong, ComparerChainesCourtes}};
// The code as second part puts the MEF of one level in code order when PourChaqueMEFDuNiveau walks
// them.
constexpr PartieCle CleMEFNiveau[] = {{MefNiveau, 4, ComparerCardinaux}, {MefCode, LMefCode, ComparerChainesCourtes}};
constexpr Index IndexesMEF[] = {{true, CleMEFCodes}, {false, CleMEFGEP}, {false, CleMEFLibelleLong}, {false, CleMEFNiveau}};

// The GEP MEF is stored as its Ident and kept as its record number by ApresLectureMEF and ApresEcritureMEF,
// through the GEP table's hooks.
constexpr Champ ChampIdentMEF[] = {{0, 4, MembreIdent, 4}};
// Only the level is translated by the field table itself. The MEFGEP at 84 has no conversion, so
// it arrives as the raw stored Ident and leaves as a raw record number, which the two hooks
// replace.
constexpr Champ SuiteMEF[] = {
    {80, 4, MefNiveau, 4, Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue},
    {84, 4, MefGEP, 4},
    {88, 4, MefEffectifParClasse, 4},
    {92, 4, MefEffectif, 4},
    {96, 1, MefManuelle, 1},
};
constexpr auto ChampsMEF = JoindreChamps(ChampIdentMEF, ChampsCodesMEF<TMEF>(4), SuiteMEF);
// The last field ends at 97, so the three bytes up to 100 hold nothing.
constexpr Disposition DispositionsMEF[] = {{100, ChampsMEF}};

// Old single streams: no Ident; references are ranks in the stream.
#define CHAMPS_FLUX_MEF                                                                                              \
    {0, 12, MefMatricule, LMefMatricule, Conversion::Texte}, {12, 7, MefCode, LMefCode, Conversion::Texte},                   \
        {19, 7, MefLibelle, LMefLibelle, Conversion::Texte}, {26, 41, MefLibelleLong, LMefLibelleLong, Conversion::Texte},    \
        {67, 6, MefCode2, LMefCode2, Conversion::Texte}
// The shorter layout has neither level nor head count, and its MEFGEP is at 76.
constexpr Champ ChampsFluxMEF84[] = {CHAMPS_FLUX_MEF, {76, 4, MefGEP, 4}, {80, 1, MefManuelle, 1}};
// Here 76 holds the level and the MEFGEP has moved to 84, so choosing the wrong layout would take
// one reference for the other. The choice is made in LireMEFSequentiel.
constexpr Champ ChampsFluxMEF92[] = {CHAMPS_FLUX_MEF, {76, 4, MefNiveau, 4}, {80, 4, MefEffectif, 4}, {84, 4, MefGEP, 4},
                                  {88, 1, MefManuelle, 1}};
#undef CHAMPS_FLUX_MEF
constexpr Disposition DispositionFluxMEF84{84, ChampsFluxMEF84};
constexpr Disposition DispositionFluxMEF92{92, ChampsFluxMEF92};

TMEF& MefDe(void* a) { return *static_cast<TMEF*>(a); }
const TMEF& MefDe(const void* a) { return *static_cast<const TMEF*>(a); }
TMEF* MefCourantTable() { return Article<TMEF>(TableMEF); }

uint32_t IdentMEFGEPParCrochet(uint32_t mefGEP) { return ParCrochet(CrochetsDesMEFGEP().IdentMEFGEP, mefGEP); }
// Existence is judged by the Ident, 0 being no Ident, so no separate hook is needed for it.
bool MEFGEPExisteParCrochet(uint32_t mefGEP) { return IdentMEFGEPParCrochet(mefGEP) != 0; }
std::string TracerMEFGEPParCrochet(uint32_t mefGEP, int32_t indentation)
{
    // With no tracer registered the dump goes on with an empty text.
    const auto& tracer = CrochetsDesMEFGEP().TracerMEFGEP;
    return tracer ? tracer(mefGEP, indentation) : std::string();
}

// Clamped before the cast: a default of -1 would otherwise become 4294967295 pupils.
uint32_t EffectifClasseParDefautMEF() { return uint32_t(std::max(InfosBase().EffectifClasseParDefaut, 0)); }

bool ApresLectureMEF(void* article, const Disposition& lue)
{
    TMEF& m = MefDe(article);
    // Brings any non-zero stored byte to 1, so 255 and 1 both read as true.
    m.CreationManuelle = m.CreationManuelle != 0;
    // The layout is recognised by its address, not its content, so a copy of either stream layout
    // would miss this branch and have its rank treated as an Ident.
    if (&lue == &DispositionFluxMEF84 || &lue == &DispositionFluxMEF92) {
        // The stream had no head count per class: the base's default, as for a new MEF. The level's
        // rank is its record when the levels were read before; the GEP MEF's waits for the end.
        m.EffectifParClasse = EffectifClasseParDefautMEF();
        m.Niveau = ReferenceTraduite(m.Niveau, TableNiveau.nom);
        return true;
    }
    // Goes through a local because the record is packed and its member may not be aligned, while
    // IdentLu changes its argument in place.
    uint32_t gep = m.MEFGEP;
    if (!IdentLu(CrochetsDesMEFGEP().MEFGEPDIdent, gep))
        return false;
    m.MEFGEP = gep;
    return true;
}

void ApresEcritureMEF(const void* article, uint8_t* fichier)
{
    // Overwrites the record number that the field copy left at 84: numbers belong to the open
    // table, while the Ident is what ApresLectureMEF can turn back into a record.
    octets::PutU32(fichier + 84, IdentMEFGEPParCrochet(MefDe(article).MEFGEP));
    fichier[96] = MefDe(article).CreationManuelle != 0;
}

// A GEP MEF the merge did not bring leaves the MEF out in the other merge (3), else the MEF keeps none.
bool PreparerFusionMEF(void* article, const TypeTransfertBases& transfert)
{
    TMEF& m = MefDe(article);
    // No MEFGEP means nothing to translate, so such a MEF passes whatever the phase.
    if (m.MEFGEP == 0)
        return true;
    uint32_t gep = m.MEFGEP;
    if (TraduireReference(gep, "MEFGEP")) {
        m.MEFGEP = gep;
        return true;
    }
    if (transfert.PhaseDemandee == 3)
        return false;
    m.MEFGEP = 0;
    return true;
}

std::string TracerNiveauDuMEF(uint32_t niveau, int32_t indentation)
{
    return TracerNiveau(niveau, uint64_t(1) << 3, "", indentation);
}

constexpr ChampTrace TraceSuiteMEF[] = {
    // Both references are dumped below only when they name a record.
    {"Niveau = %d;", MefNiveau, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveau, TracerNiveauDuMEF},
    {"MEFGEP = %d;", MefGEP, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentMEFGEPParCrochet, TracerMEFGEPParCrochet},
    {"EffectifParClasse = %d;", MefEffectifParClasse, 4, GenreTrace::Entier},
    {"EffectifMEF = %d;", MefEffectif, 4, GenreTrace::Entier},
    {"CreationManuelle = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(MefDe(a).CreationManuelle != 0); }},
};
constexpr auto TraceMEF = JoindreTrace(TraceCodesMEF<TMEF>(), TraceSuiteMEF);

// What merges translate and the reference walks follow; the check is VerifierMEFCourant.
constexpr ControleReference ReferencesMEF[] = {
    {MefNiveau, &TableNiveau, true, "NumeroNiveau incorrect pour le MEF "},
    {MefGEP, nullptr, true, "NumeroMEFGEP incorrect pour le MEF ", MEFGEPExisteParCrochet},
};

// The rank of the default level a long label designates (its stored characters; case counts).
int32_t RangNiveauParDefautMEF(std::string_view libelle)
{
    // "SEC" gets the same rank as a label starting with "2". Its own first letter is not in the
    // list below, so without this test it would get 0.
    if (libelle.substr(0, 3) == "SEC")
        return 5;
    static constexpr std::string_view Initiales = "654321T";
    if (libelle.empty())
        return 0;
    // The place in the list plus one is the rank: "6" gives 1, "3" gives 4, "T" gives 7. A first
    // character outside the list gives 0, for no default level.
    const size_t i = Initiales.find(libelle.front());
    return i == std::string_view::npos ? 0 : int32_t(i) + 1;
}

// A change of the list's MEF under the list code, each MEF changed under its own.
bool AppliquerAuxMEFDeLaListe(TListeCardinaux& liste, uint8_t variante, const std::function<bool()>& changer)
{
    // An empty list counts as success and opens no treatment.
    if (liste.Nombre == 0)
        return true;
    // Lives until the function returns, so the changes of all the listed MEF fall inside this one
    // treatment.
    TreatmentScope traitement(Code(TableMEF, 2, variante));
    return PourChaqueDuTableau(TableMEF, liste, changer);
}

void InscrireCrochetsDesTablesMEF()
{
    // The students keep their MEF by Ident in the file and name it in their dumps.
    CrochetsEleves& eleves = CrochetsDesEleves();
    eleves.MEFDIdent = MEFDIdent;
    eleves.IdentMEF = IdentMEF;
    eleves.MEFExiste = MEFExiste;
    eleves.MEFCourant = MEFCourant;
    eleves.TracerMEF = [](uint32_t mef, uint64_t champs, int32_t indentation, bool recursif, bool idents) {
        return TracerMEF(mef, champs, "", indentation, recursif, idents);
    };
    // A MEF leaves its students without MEF; a student holding it uses it.
    InscrireRelationsDe(TableMEF, RangSuppressionMEF::Eleves, BitUtilisationMEF::Eleves, ParcourirElevesDeMEF,
                        [] { return ModifierMEFEleveCourant(0), false; });
    // A level deleted leaves its MEF without level; a MEF of a level uses it.
    InscrireRelationsDe(TableNiveau, RangSuppressionNiveau::MEF, BitUtilisationNiveau::MEF, PourChaqueMEFDuNiveau,
                        [] { return EffacerNiveauMEFCourant(), false; });
    // Bases before 8.5: each MEF without level takes the one its long label designates.
    InscrireEtapeConversion(EtapeConversion::ReparationMEF, [](const TContexteConversion&) {
        // The walk takes index 0 and not the level index, since it changes levels as it goes. A
        // MEF that has a level, or whose label designates none, is left as it is.
        PourChaqueMEF(0, [] {
            const uint32_t niveau = MefCourantTable()->Niveau == 0 ? NiveauParDefautMEFCourant() : 0;
            if (niveau != 0)
                ModifierNiveauMEFCourant(niveau);
            return false;
        });
    });
    // Put after the old-format reading because the MEFGEP ranks of a stream cannot be translated
    // while the MEF themselves are being read.
    InscrireEtapeApresAncienFormat(RetablirMEFGEPDesMEF);
}

void InscrireCrochetsDesListesMEF()
{
    CrochetsDeLaListeEleves().LibelleMEF = LibelleLongMEF;
    CrochetsListeClasses& classes = CrochetsDeLaListeClasses();
    classes.MefsClasse = [](uint32_t classe, bool codes) {
        std::string texte;
        // Without a registered provider the text stays empty. Numbers that no longer name a MEF
        // are skipped, and the separator depends on the text gathered so far, so a skipped one
        // leaves no stray comma.
        const auto& mefs = CrochetsDesMEF().MEFsDeClasse;
        if (mefs)
            for (uint32_t mef : mefs(classe))
                if (MEFExiste(mef))
                    texte += (texte.empty() ? "" : ", ") + (codes ? CodeCompletMEF(mef) : LibelleLongMEF(mef));
        return texte;
    };
    classes.ClasseAvecMEF = [](uint32_t classe) {
        const auto& mefs = CrochetsDesMEF().MEFsDeClasse;
        return mefs && !mefs(classe).empty();
    };
    classes.EffectifPrevuNiveau = [](uint32_t niveau) {
        std::pair<uint32_t, uint32_t> cumul{0, 0};
        // The accumulator also counts the MEF in its first half; only the pupils, in the second,
        // are wanted here.
        PourChaqueMEFDuNiveau(niveau, [&] { return CumulerEffectifMEF(cumul); });
        return cumul.second;
    };
    // The reference lists' editor: columns 0 code, 1 second code, 2 long label.
    CrochetsFormationsEditables& formations = CrochetsDesFormationsEditables();
    formations.Formations = [] { return NumerosDansIndex(TableMEF, IndexMEFParCodes); };
    formations.Texte = [](uint32_t mef, int32_t colonne) {
        return colonne == 0 ? CodeMEF(mef) : colonne == 1 ? Code2MEF(mef) : colonne == 2 ? LibelleLongMEF(mef)
                                                                                          : std::string();
    };
    formations.Creer = [](const std::string& code, const std::string& code2, const std::string& libelle) {
        // The editor has no column for the short label, which stays empty; true marks the MEF as
        // created by hand.
        return CreerMEF(code, code2, "", libelle, true);
    };
    formations.Modifier = [](uint32_t mef, int32_t colonne, const std::string& texte) {
        // AvecArticle makes the MEF current, which the functions below need. The two codes form
        // one key, so editing either column reads the other code back from the record and sets the
        // pair; an unknown column changes nothing.
        return AvecArticle(TableMEF, mef, [&] {
            switch (colonne) {
            case 0: return ModifierCodesMEFCourant(texte, Code2MEFCourant());
            case 1: return ModifierCodesMEFCourant(CodeMEFCourant(), texte);
            case 2: return ModifierLibelleLongMEFCourant(texte);
            default: return false;
            }
        });
    };
    formations.Utilisations = [](uint32_t mef) {
        uint32_t u = 0;
        AvecArticle(TableMEF, mef, [&] {
            const uint32_t usages =
                UtilisationsCourant(TableMEF, 1u << BitUtilisationMEF::Classes | 1u << BitUtilisationMEF::Eleves);
            // Repacks the usage bits into the editor's own: 1 for classes, 2 for students, 4 for
            // created by hand. A MEF held by students and created by hand gives 2 + 4 = 6.
            u = (usages >> BitUtilisationMEF::Classes & 1u) | (usages >> BitUtilisationMEF::Eleves & 1u) << 1 |
                (MefCourantTable()->CreationManuelle != 0 ? 4u : 0u);
            return true;
        });
        return u;
    };
    formations.Supprimer = [](uint32_t mef) { return AvecArticle(TableMEF, mef, [] { return SupprimerMEFCourant(); }); };
    formations.RendreCourant = [](uint32_t mef) { return Chercher(TableMEF, mef); };
}

} // namespace

// Merges take the destination's MEF of the same two codes.
constinit const Table TableMEF = TablePrevision<TMEF, "MEF", "le MEF">::Decrire(
    0x39, IndexesMEF, DispositionsMEF, TraceMEF, ReferencesMEF,
    {
        .membreCle = MefCode,
        .largeurCle = LMefCode,
        .indexCle = IndexMEFParCodes,
        .champsIdentifiants = uint64_t(1) << 6,
        .preparerFusion = PreparerFusionMEF,
        .apresLecture = ApresLectureMEF,
        .apresEcriture = ApresEcritureMEF,
        .verifierCourant = VerifierMEFCourant,
    });

CrochetsMEFGEP& CrochetsDesMEFGEP()
{
    // Built on the first call, so another unit can register its hooks whatever the order in which
    // static objects are initialised.
    static CrochetsMEFGEP crochets;
    return crochets;
}

CrochetsMEF& CrochetsDesMEF()
{
    static CrochetsMEF crochets;
    return crochets;
}

void InscrireTableMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableMEF);
    InscrireCrochetsDesTablesMEF();
    InscrireCrochetsDesListesMEF();
}

// ---- Lookups ------------------------------------------------------------------------------------

bool MEFExiste(uint32_t mef) { return Existe(TableMEF, mef); }
bool ExisteMEFDIdent(uint32_t ident) { return ExisteIdent(TableMEF, ident); }
bool ChercherMEFParIdent(uint32_t ident) { return ChercherIdent(TableMEF, ident); }

bool ChercherMEFParCodes(std::string_view code, std::string_view code2)
{
    TMEF* m = MefCourantTable();
    if (!m)
        return false;
    // The search key is built in the work record: the first code is put here, then ChercherTexte
    // puts the second and searches the index of the pair. Without this line the search would use
    // whatever code the record held before.
    PoserTexte(m, MefCode, LMefCode, code);
    return ChercherTexte(TableMEF, IndexMEFParCodes, MefCode2, LMefCode2, code2);
}

bool ChercherMEFParLibelleLong(std::string_view libelleLong)
{
    return ChercherTexte(TableMEF, IndexMEFParLibelleLong, MefLibelleLong, LMefLibelleLong, libelleLong);
}

uint32_t IdentMEF(uint32_t mef) { return IdentDe(TableMEF, mef); }
uint32_t MEFDIdent(uint32_t ident) { return NumeroDIdent(TableMEF, ident); }
// There is no MEF of empty name to stand for none, so the answer is the null number.
uint32_t MEFSansNom() { return 0; }

uint32_t MEFCourant() { return NumeroDuCourant(TableMEF); }

uint32_t NiveauMEF(uint32_t mef) { return SurArticle(TableMEF, mef, 0u, [](void* a) { return MefDe(a).Niveau; }); }

uint32_t ValeurEffectifMEF(uint32_t mef)
{
    return SurArticle(TableMEF, mef, 0u, [](void* a) { return MefDe(a).EffectifMEF; });
}

uint32_t NombreDeMEF() { return Nombre(TableMEF); }
std::string CodeMEFCourant() { return TexteCourant(TableMEF, MefCode, LMefCode); }
std::string CodeMEF(uint32_t mef) { return Texte(TableMEF, mef, MefCode, LMefCode); }
std::string Code2MEFCourant() { return TexteCourant(TableMEF, MefCode2, LMefCode2); }
std::string Code2MEF(uint32_t mef) { return Texte(TableMEF, mef, MefCode2, LMefCode2); }
std::string CodeCompletMEF(uint32_t mef)
{
    const std::string code2 = Code2MEF(mef);
    // A slash joins the codes only when there is a second one: "AB" and "C" give "AB/C", "AB"
    // alone stays "AB".
    return code2.empty() ? CodeMEF(mef) : CodeMEF(mef) + "/" + code2;
}
std::string LibelleLongMEFCourant() { return TexteCourant(TableMEF, MefLibelleLong, LMefLibelleLong); }
std::string LibelleLongMEF(uint32_t mef) { return Texte(TableMEF, mef, MefLibelleLong, LMefLibelleLong); }

std::string LibelleNiveauMEFCourant()
{
    const TMEF* m = MefCourantTable();
    return m && MEFCourant() != 0 ? LibelleNiveau(m->Niveau) : std::string();
}

std::string TexteEffectifParClasseMEFCourant()
{
    const TMEF* m = MefCourantTable();
    if (!m || MEFCourant() == 0)
        return {};
    // A zero head count per class shows as a dash, while an empty text means that no MEF is
    // current.
    return m->EffectifParClasse == 0 ? "-" : std::to_string(m->EffectifParClasse);
}

std::string TexteEffectifMEFCourant()
{
    const TMEF* m = MefCourantTable();
    return m && MEFCourant() != 0 ? std::to_string(m->EffectifMEF) : std::string();
}

std::string TexteEffectifMEF(uint32_t mef)
{
    // SurArticle makes the MEF current while the callback runs, so the version for the current MEF
    // can serve; an empty text is the fallback.
    return SurArticle(TableMEF, mef, std::string(), [](void*) { return TexteEffectifMEFCourant(); });
}

std::string TexteCreationManuelleMEFCourant()
{
    const TMEF* m = MefCourantTable();
    return m && MEFCourant() != 0 ? TexteVraiFaux(m->CreationManuelle != 0) : std::string();
}

std::string TexteCodesMEF(const TListeCardinaux& positions)
{
    void* h = Handle(TableMEF);
    std::string texte;
    if (!h)
        return texte;
    for (uint32_t i = 0; i < positions.Nombre; ++i) {
        // The list holds positions in the code index, not record numbers. A position that no
        // longer leads to a MEF gives 0 and is skipped.
        const uint32_t mef = XiArticleALaPosition(h, positions.Elements[i], IndexMEFParCodes);
        if (mef == 0)
            continue;
        texte += (texte.empty() ? "" : ", ") + CodeMEF(mef);
    }
    return texte;
}

uint32_t NiveauParDefautMEFCourant()
{
    const TMEF* m = MefCourantTable();
    if (!m || MEFCourant() == 0)
        return 0;
    // Works on the stored characters, so a lower-case "t" designates no level.
    const int32_t rang = RangNiveauParDefautMEF(OctetsTexte(m, MefLibelleLong, LMefLibelleLong));
    // A rank is not a record number: NiveauDeRang makes the conversion, and rank 0 is kept away
    // from it.
    return rang == 0 ? 0 : NiveauDeRang(uint32_t(rang));
}

void PositionsDesNiveauxAvecMEF(TListeCardinaux& positions)
{
    void* niveaux = Handle(TableNiveau);
    if (!niveaux)
        return;
    PourChaqueMEF(0, [&] {
        const uint32_t niveau = MefCourantTable()->Niveau;
        // Positions are those of the level table's index 3. MEF sharing a level give the same
        // position, which the sorted list keeps once.
        const uint32_t position = niveau != 0 ? XiPositionDeArticle(niveaux, niveau, 3) : 0;
        if (position != 0)
            AjouterDansListeTrieeSansDoublon(position, positions);
        return false;
    });
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueMEF(int32_t index, const std::function<bool()>& routine) { return Parcourir(TableMEF, index, routine); }

bool PourChaqueMEFDuNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    return ParcourirValeur(TableMEF, IndexMEFParNiveau, MefNiveau, niveau, routine);
}

bool PourChaqueMEFDuNiveauCourant(const std::function<bool()>& routine)
{
    void* niveaux = Handle(TableNiveau);
    const uint32_t niveau = niveaux ? XiNumeroCourant(niveaux) : 0;
    return niveau != 0 && PourChaqueMEFDuNiveau(niveau, routine);
}

bool PourChaqueMEFDuMEFGEP(uint32_t mefGEP, const std::function<bool()>& routine)
{
    // 0 means no MEFGEP, so it is refused here; otherwise the walk would go through the MEF that
    // have none.
    return mefGEP != 0 && ParcourirValeur(TableMEF, IndexMEFParGEP, MefGEP, mefGEP, routine);
}

bool AjouterMEFCourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t mef = MEFCourant())
        AjouterDansListeTrieeSansDoublon(mef, liste);
    return false;
}

bool AjouterPositionMEFCourantALaListe(TListeCardinaux& positions)
{
    const uint32_t mef = MEFCourant();
    // The position holds only while the code index keeps its order: a MEF added or recoded may
    // shift it, unlike the record number that AjouterMEFCourantALaListe stores.
    const uint32_t position = mef != 0 ? XiPositionDeArticle(Handle(TableMEF), mef, IndexMEFParCodes) : 0;
    if (position != 0)
        AjouterDansListeTrieeSansDoublon(position, positions);
    return false;
}

bool CumulerEffectifMEF(std::pair<uint32_t, uint32_t>& cumul)
{
    if (MEFCourant() != 0) {
        // The first half counts the MEF and the second adds up their pupils: two MEF of 24 and 30
        // starting from {0, 0} give {2, 54}.
        ++cumul.first;
        cumul.second += MefCourantTable()->EffectifMEF;
    }
    return false;
}

bool MinimumEffectifParClasse(uint32_t& minimum)
{
    if (MEFCourant() != 0)
        minimum = std::min(minimum, uint32_t{MefCourantTable()->EffectifParClasse});
    return false;
}

bool EffectifParClasseMEFCourantEgal(uint32_t valeur)
{
    return MEFCourant() != 0 && MefCourantTable()->EffectifParClasse == valeur;
}

// ---- Changes ------------------------------------------------------------------------------------

void InitialiserMEF()
{
    // Clearing comes first, since it would wipe the default head count set just after.
    InitialiserCourant(TableMEF);
    if (TMEF* m = MefCourantTable())
        m->EffectifParClasse = EffectifClasseParDefautMEF();
}

bool AjouterMEFCourant() { return AjouterCourant(TableMEF); }

bool CreerMEF(std::string_view code, std::string_view code2, std::string_view libelle, std::string_view libelleLong,
              bool manuelle)
{
    // A whole MEF code given alone (the eleven characters of the ministry's) is its code and its second code:
    // cut to the first six, two MEF sharing them would be one.
    std::string premier(code), second(code2);
    // Splits only when no second code was given and the first is too long: "ABCDEFGHIJK" becomes
    // "ABCDEF" and "GHIJK". A code of six characters or fewer is left whole.
    if (second.empty() && PremiersCaracteres(premier, LMefCode - 1).size() < premier.size()) {
        const std::string debut = PremiersCaracteres(premier, LMefCode - 1);
        second = premier.substr(debut.size());
        premier = debut;
    }
    code = premier;
    code2 = second;
    return Creer(TableMEF, [&](void* a) {
        TMEF& m = MefDe(a);
        // The same starting head count as in InitialiserMEF, so that a new MEF follows later
        // changes of the default until its own value is edited.
        m.EffectifParClasse = EffectifClasseParDefautMEF();
        PoserTexte(a, MefCode, LMefCode, code);
        PoserTexte(a, MefCode2, LMefCode2, code2);
        PoserTexte(a, MefLibelle, LMefLibelle, libelle);
        PoserTexte(a, MefLibelleLong, LMefLibelleLong, libelleLong);
        m.CreationManuelle = manuelle;
    });
}

// The argument has no name and no effect: the deletion is forced whatever the caller passes.
bool SupprimerMEFCourant(bool) { return SupprimerCourant(TableMEF, true); }

bool ModifierNiveauMEFCourant(uint32_t niveau)
{
    if (niveau != 0 && !NiveauExiste(niveau))
        return false;
    const uint32_t mef = MEFCourant();
    // Read before the change, which overwrites it; the dependants are then given both values.
    const uint32_t ancien = NiveauMEF(mef);
    if (!ModifierChamp32(TableMEF, 0x06, MefNiveau, niveau))
        return false;
    ChangerDansDependants(TableMEF, mef, {MefNiveau, -1, double(ancien), double(niveau)});
    return true;
}

bool EffacerNiveauMEFCourant() { return ModifierNiveauMEFCourant(0); }

bool ModifierNiveauDesMEF(TListeCardinaux& liste, uint32_t niveau)
{
    // Tested once for the whole list, so an unknown level fails before any MEF is touched, even
    // when the list is empty.
    if (niveau != 0 && !NiveauExiste(niveau))
        return false;
    return AppliquerAuxMEFDeLaListe(liste, 0x07, [niveau] { return ModifierNiveauMEFCourant(niveau); });
}

bool ModifierMEFGEPMEFCourant(uint32_t mefGEP)
{
    // Checked through the hook, since the MEFGEP table is not known here; 0 skips the test, which
    // lets EffacerMEFGEPMEFCourant clear a reference that is no longer valid.
    if (mefGEP != 0 && !MEFGEPExisteParCrochet(mefGEP))
        return false;
    return ModifierChamp32(TableMEF, 0x08, MefGEP, mefGEP);
}

bool EffacerMEFGEPMEFCourant() { return ModifierMEFGEPMEFCourant(0); }

bool ModifierEffectifParClasseMEFCourant(uint32_t effectif)
{
    // Unlike the level and the MEF's own head count, this value is changed without informing
    // dependants.
    return ModifierChamp32(TableMEF, 0x0A, MefEffectifParClasse, effectif);
}

bool ModifierEffectifParClasseDesMEF(TListeCardinaux& liste, uint32_t effectif)
{
    return AppliquerAuxMEFDeLaListe(liste, 0x0B, [effectif] { return ModifierEffectifParClasseMEFCourant(effectif); });
}

bool ModifierEffectifMEFCourant(uint32_t effectif)
{
    const TMEF* m = MefCourantTable();
    const uint32_t mef = MEFCourant();
    if (!m || mef == 0)
        return false;
    // A copy is needed because `m` points at the current record, which holds the new head count
    // once the change is made.
    const uint32_t ancien = m->EffectifMEF;
    if (!ModifierChamp32(TableMEF, 0x0C, MefEffectif, effectif))
        return false;
    // Sent only after a successful change, so dependants never react to a refused one. The values
    // travel as doubles, which hold every 32-bit count exactly.
    ChangerDansDependants(TableMEF, mef, {MefEffectif, -1, double(ancien), double(effectif)});
    return true;
}

bool ModifierEffectifMEF(uint32_t mef, uint32_t effectif)
{
    return AvecArticle(TableMEF, mef, [effectif] { return ModifierEffectifMEFCourant(effectif); });
}

bool ModifierEffectifDesMEF(TListeCardinaux& liste, uint32_t effectif)
{
    return AppliquerAuxMEFDeLaListe(liste, 0x0D, [effectif] { return ModifierEffectifMEFCourant(effectif); });
}

// The codes are the MEF's names: they change under the label's code, the table having none of theirs.
bool ModifierCodesMEFCourant(std::string_view code, std::string_view code2)
{
    // Both codes are set in one change so that uniqueness is judged on the final pair; setting
    // them one after the other could collide with another MEF halfway.
    return ModifierCourant(TableMEF, 0x02, [&](void* a) {
        PoserTexte(a, MefCode, LMefCode, code);
        PoserTexte(a, MefCode2, LMefCode2, code2);
    });
}

bool ModifierLibelleLongMEFCourant(std::string_view libelleLong)
{
    return ModifierCourant(TableMEF, 0x04, [&](void* a) { PoserTexte(a, MefLibelleLong, LMefLibelleLong, libelleLong); });
}

// ---- Check and dump -----------------------------------------------------------------------------

namespace {

// One reference of the current MEF: reported, cleared when repairing, and the MEF deleted when it
// stays wrong; true when it was sound from the start.
bool VerifierReferenceMEF(bool reparer, bool signaler, const char* incorrect, bool (*saine)(const TMEF&),
                          bool (*effacer)())
{
    // Reads the current record afresh, as does the test passed below, so that the second look sees
    // the effect of the repair.
    if (saine(*MefCourantTable()))
        return true;
    VerifierAvecReparation(
        reparer, signaler, incorrect, TableMEF.correctionImpossible, [saine] { return saine(*MefCourantTable()); },
        [effacer] { effacer(); }, [] { return TracerMEFCourant(TableMEF.champsIdentifiants); },
        [] { SupprimerMEFCourant(); });
    // False even when the repair worked: the result tells how the reference was found, not how it
    // was left.
    return false;
}

} // namespace

bool VerifierMEFCourant(bool reparer, bool signaler)
{
    if (MEFCourant() == 0)
        return true;
    // A wrong level ends the check, because the MEF may have been deleted by the repair and the
    // second test would then read a record that is gone.
    if (!VerifierReferenceMEF(reparer, signaler, "NumeroNiveau incorrect pour le MEF ",
                              [](const TMEF& m) { return m.Niveau == 0 || NiveauExiste(m.Niveau); },
                              EffacerNiveauMEFCourant))
        return false;
    return VerifierReferenceMEF(reparer, signaler, "NumeroMEFGEP incorrect pour le MEF ",
                                [](const TMEF& m) { return m.MEFGEP == 0 || MEFGEPExisteParCrochet(m.MEFGEP); },
                                EffacerMEFGEPMEFCourant);
}

bool VerifierMEF(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableMEF, VerifierMEFCourant, reparer, signaler);
}



// ---- Old format ---------------------------------------------------------------------------------

void LireMEFSequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    const TypeVersion& v = EnteteBaseCourante();
    const Disposition* l = &DispositionCourante(TableMEF);
    // The older limit is tested first, as a version below 8 is also below 10: version 7 takes the
    // 84-byte layout, 9 the 92-byte one, and 11 keeps the table's current layout.
    if (VersionAnterieureA(v, 8, 0, 0, 0, 1))
        l = &DispositionFluxMEF84;
    else if (VersionAnterieureA(v, 10, 0, 0, 0, 1))
        l = &DispositionFluxMEF92;
    LireBlocAncienFormat(TableMEF, flux, nombre, ajouter, *l);
}

void RetablirMEFGEPDesMEF()
{
    // From version 10 on the stream held Idents, already made records as they were read.
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        return;
    void* h = Handle(TableMEF);
    if (!h)
        return;
    // Restores the table's position on leaving, since the loop makes one MEF after another
    // current.
    XiPositionGuard garde(h);
    // The numbers are taken before the loop, so modifying records, which touches the MEFGEP index,
    // cannot disturb the order being followed.
    for (uint32_t n : NumerosDansIndex(TableMEF, 0)) {
        if (!XiLireArticle(h, n))
            continue;
        // The field still holds the rank read from the stream, as ApresLectureMEF translates only
        // the level for these layouts. The handle is read as a TMEF because it gives access to the
        // current record.
        const uint32_t gep = ReferenceTraduite(MefDe(h).MEFGEP, "MEFGEP");
        // A rank equal to its record number needs no write, so only the MEF whose reference really
        // moves are modified.
        if (gep != MefDe(h).MEFGEP) {
            MefDe(h).MEFGEP = gep;
            XiModifier(h);
        }
    }
}
