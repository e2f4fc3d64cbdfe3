/*
 * Keeps the table of class parts: record layouts, conversions at load, save and merge, checks,
 * deletions, lookups, walks, texts and edits. Much of the code works on the table's single work
 * record: a lookup or walk puts a part there, then an edit, text or test acts on the part in hand.
 * Position guards put the caller's record back where a function has to move it. Registration hangs
 * deletion steps and usage probes on the partition, class and GEP division tables, so changes
 * there reach the parts. Lists of a class's parts come from a cache rebuilt when the table's stamp
 * changes.
 */
#include "model/records/PartiesDeClasse.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RessourcesAnciennes.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

using namespace cadre;

namespace {

// The descriptors below address members by byte offset in the packed record, so a member moved in
// TPartieDeClasse is followed here without further change.
constexpr uint16_t PNomPartie = offsetof(TPartieDeClasse, Nom), PEffectif = offsetof(TPartieDeClasse, Effectif),
                   PHors = offsetof(TPartieDeClasse, HorsEnseignement), PClasse = offsetof(TPartieDeClasse, Classe),
                   PPartition = offsetof(TPartieDeClasse, Partition),
                   PDivision = offsetof(TPartieDeClasse, DivisionGEP),
                   PNomDivision = offsetof(TPartieDeClasse, NomDivisionGEP),
                   PGeneration = offsetof(TPartieDeClasse, GenerationAutomatique),
                   PValeur = offsetof(TPartieDeClasse, ValeurGeneration);
// Both sizes count the leading length byte: a name holds at most LNomPartie - 1 characters, and an
// empty one has 0 in its first byte.
constexpr uint16_t LNomPartie = sizeof(TPartieDeClasse::Nom), LNomDivision = sizeof(TPartieDeClasse::NomDivisionGEP);

// The partition comes first, so parts of one partition lie together in name order and the same
// name can serve in two partitions.
constexpr PartieCle ClePartitionNom[] = {{PPartition, 4, ComparerCardinaux}, {PNomPartie, LNomPartie, ComparerChainesCourtes}};
constexpr PartieCle CleDivision[] = {{PDivision, 4, ComparerCardinaux}};
// Calls name these indexes by number: 3 is partition then name, 4 is the GEP division, and 0,
// which is not declared here, is record order.
constexpr Index IndexPartie[] = {{true, ClePartitionNom}, {false, CleDivision}};

// The class is stored as its Ident and kept as its record number through the class table's hooks;
// the generation value is a subject's Ident for kind 1 only (ApresLecture, ApresEcriture).
#define CHAMPS_COMMUNS                                                                                                \
    {0, 4, MembreIdent, 4}, {4, 17, PNomPartie, LNomPartie, Conversion::Texte}, {24, 4, PEffectif, 4}, {28, 1, PHors, 1},        \
        {32, 4, PClasse, 4},                                                                                          \
        {36, 4, PPartition, 4, Conversion::Reference, &TablePartition, RegleReference::AbandonnerSiInconnue},         \
        {40, 4, PDivision, 4, Conversion::Reference, &TableDivisionGEP, RegleReference::AbandonnerSiInconnue},        \
    {                                                                                                                 \
        44, 17, PNomDivision, LNomDivision, Conversion::Texte                                                         \
    }
constexpr Champ ChampsAvant13PartiesDeClasse[] = {CHAMPS_COMMUNS};
constexpr Champ ChampsPartie[] = {CHAMPS_COMMUNS, {61, 1, PGeneration, 1}, {64, 4, PValeur, 4}};
#undef CHAMPS_COMMUNS
// The shared fields end at byte 44 + 17 = 61. The generation kind sits at 61 and its value at 64
// to 67, so the current record takes 68 bytes and the older 64-byte one carries neither.
constexpr Disposition DispositionsPartie[] = {
    {64, ChampsAvant13PartiesDeClasse, {13, 0, 0, 0}, 1},
    {68, ChampsPartie},
};

TPartieDeClasse& P(void* article) { return *static_cast<TPartieDeClasse*>(article); }
const TPartieDeClasse& P(const void* article) { return *static_cast<const TPartieDeClasse*>(article); }
// The work record that lookups and walks fill and that edits change. It can be null, and it can
// also be there with no part in hand, in which case its number is 0.
TPartieDeClasse* PartieCourante() { return Article<TPartieDeClasse>(TablePartieDeClasse); }

// Both conditions count: a part with an empty name in an ordinary class is not the placeholder and
// gets no protection.
bool EstSansNom(const void* article)
{
    const TPartieDeClasse& p = P(article);
    return p.Nom[0] == 0 && p.Classe == ClasseSansNom();
}

// Turns the Idents read from the file into record numbers, so classes and subjects must already be
// loaded. Returning false refuses the record: a part whose class is unknown does not enter the
// table.
bool ApresLecturePartiesDeClasse(void* article, const Disposition&)
{
    TPartieDeClasse& p = P(article);
    // The course state has no place in the file layouts, so a loaded part starts again from 0.
    p.EtatCours = 0;
    p.Classe = ClasseDIdent(p.Classe);
    if (p.Classe == 0)
        return false;
    // For the other kinds the value is a plain number and stays as read; converting it as an Ident
    // would corrupt it.
    if (p.GenerationAutomatique == 1) {
        p.ValeurGeneration = NumeroDIdent(TableMatiere, p.ValeurGeneration);
        return p.ValeurGeneration != 0;
    }
    return true;
}

// Mirror of the conversion after reading. The layout has copied the record numbers as they are,
// and offsets 32 and 64 are overwritten with Idents; they must follow the offsets of PClasse and
// PValeur in the layouts.
void ApresEcriturePartiesDeClasse(const void* article, uint8_t* fichier)
{
    const TPartieDeClasse& p = P(article);
    octets::PutU32(fichier + 32, IdentClasse(p.Classe));
    if (p.GenerationAutomatique == 1)
        octets::PutU32(fichier + 64, IdentDe(TableMatiere, p.ValeurGeneration));
}

// Pass 3 leaves out a part whose GEP division the merge did not bring; the others lose it.
bool PreparerFusionPartiesDeClasse(void* article, const TypeTransfertBases& transfert)
{
    TPartieDeClasse& p = P(article);
    // TraduireReference rewrites the number it is handed, and a packed member cannot be bound to a
    // reference, hence the local copies here and below.
    uint32_t classe = p.Classe;
    if (!TraduireReference(classe, "CLASSE"))
        return false;
    p.Classe = classe;
    if (p.DivisionGEP != 0) {
        uint32_t division = p.DivisionGEP;
        if (TraduireReference(division, TableDivisionGEP))
            p.DivisionGEP = division;
        else if (transfert.PhaseCourante == 3)
            return false;
        else
            p.DivisionGEP = 0;
    }
    // A part generated from a subject means nothing without it and would fail GenerationValide, so
    // it is left out of the merge rather than stripped of its generation.
    if (p.GenerationAutomatique == 1) {
        uint32_t matiere = p.ValeurGeneration;
        if (!TraduireReference(matiere, TableMatiere))
            return false;
        p.ValeurGeneration = matiere;
    }
    return true;
}

std::string TexteClasse(uint32_t classe, int32_t indentation)
{
    return TracerClasse(classe, uint64_t(1) << 3, "", false, false, indentation);
}
// Zero stands for a headcount not filled in: 0 gives "-" and 24 gives "24". The same zero lets a
// GEP division supply its own headcount later.
std::string TexteEffectifPartiesDeClasse(int32_t effectif) { return effectif == 0 ? "-" : std::to_string(effectif); }
std::string TexteEffectifArticle(const void* a) { return TexteEffectifPartiesDeClasse(P(a).Effectif); }
std::string TexteHors(const void* a) { return TraduireCle(P(a).HorsEnseignement ? "WinConst/Vrai" : "WinConst/Faux"); }

// The headcount and the teaching flag carry offset and width 0 because their text functions read
// the whole record themselves.
constexpr ChampTrace TracePartie[] = {
    {"Nom = '%s';", PNomPartie, LNomPartie},
    {"Effectif = %s;", 0, 0, GenreTrace::Texte, TexteEffectifArticle},
    {"HorsEnseignement = %s;", 0, 0, GenreTrace::Texte, TexteHors},
    {"Classe = %d;", PClasse, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentClasse, TexteClasse},
    {"Partition = %d;", PPartition, 4, GenreTrace::Reference, nullptr, &TablePartition, 1u << 3},
    {"DivisionGEP = %d;", PDivision, 4, GenreTrace::Reference, nullptr, &TableDivisionGEP, 1u << 3},
    {"NomDivisionGEP = '%s;'", PNomDivision, LNomDivision},
};

// The placeholder part belongs to the class placeholder: the check asks only that the class exists.
bool ClasseValide(uint32_t classe) { return IdentClasse(classe) != 0; }

// The partition of the part being checked belongs to its class.
bool PartitionDeLaClasse(uint32_t partition)
{
    const TPartieDeClasse* p = PartieCourante();
    return p && ClasseDePartition(partition) == p->Classe;
}
// When the two disagree the partition wins: the class is rewritten from it. The base is marked as
// modified only if the record could be written.
void ReparerClasseDePartition()
{
    TPartieDeClasse* p = PartieCourante();
    p->Classe = ClasseDePartition(p->Partition);
    if (XiModifier(p))
        MarkCurrentBaseModified();
}

// Says which value goes with which kind. Kinds 0 and 5 take none, kind 1 needs an existing
// subject, and kinds 2 to 4 take 1 or 2, the two parts of an automatic partition. So kind 3 with
// value 2 passes, while kind 3 with value 3 or kind 0 with value 7 fails.
bool GenerationValide(const TPartieDeClasse& p)
{
    switch (p.GenerationAutomatique) {
    case 0:
    case 5:
        return p.ValeurGeneration == 0;
    case 1:
        return Existe(TableMatiere, p.ValeurGeneration);
    case 2:
    case 3:
    case 4:
        return p.ValeurGeneration == 1 || p.ValeurGeneration == 2;
    default:
        return false;
    }
}
// Tested on the record being checked; the Ident it is handed is never 0.
bool GenerationValideCourante(uint32_t)
{
    const TPartieDeClasse* p = PartieCourante();
    return p && GenerationValide(*p);
}
bool DivisionGEPExisteDeNumero(uint32_t division) { return DivisionGEPExiste(division); }
// Going through the ordinary edit clears kind and value together, which is one of the pairs
// GenerationValide accepts.
void ReparerGeneration() { AnnulerGenerationAutomatiquePartieDeClasseCourante(); }
void ReparerDivision() { RetirerDivisionGEPPartieDeClasseCourante(); }

// The partition is tested for existence first, then for belonging to the part's class. The
// generation test hangs on the Ident, never 0, rather than on the value, which is rightly 0 for
// some kinds and yet has to be tested with its kind.
constexpr ControleReference ReferencesPartie[] = {
    {PClasse, nullptr, false, "NumeroClasse incorrect pour la partieDeClasse ", ClasseValide},
    {PPartition, &TablePartition, true, "NumeroPartition incorrect pour la partieDeClasse "},
    {PPartition, nullptr, true, "NumeroPartition incorrect pour la partieDeClasse ", PartitionDeLaClasse,
     ReparerClasseDePartition},
    // Translated by PreparerFusion, which a merge of pass 3 only may leave the part out for.
    {PDivision, nullptr, true, "NumeroDivisionGEP incorrect pour la partieDeClasse ", DivisionGEPExisteDeNumero,
     ReparerDivision},
    {MembreIdent, nullptr, false, "GenerationAutomatique incorrect pour la partieDeClasse ", GenerationValideCourante,
     ReparerGeneration},
};

// Sets three members and leaves the others as they were, so a new part needs its work record
// initialised beforehand.
void Poser(void* article, std::string_view nom, uint32_t classe, uint32_t partition)
{
    PoserTexte(article, PNomPartie, LNomPartie, nom);
    P(article).Classe = classe;
    P(article).Partition = partition;
}

// Common path of the single-member edits on the part in hand. memeProtege is passed as true by the
// generation and division edits, the two that the check's repairs call.
bool ModifierPartie(uint8_t variante, const std::function<void(void*)>& changer, bool memeProtege = false)
{
    return ModifierCourant(TablePartieDeClasse, variante, changer, memeProtege);
}

} // namespace

namespace {

// The partition and class of the part being deleted, noted by the last step of its deletion.
struct PartieEnSuppression {
    uint32_t numero = 0, partition = 0, classe = 0;
};
// One slot shared by the deletion step that fills it and ApresSuppression that empties it. It is
// needed because the record can no longer be read once the part is gone.
PartieEnSuppression& EnSuppression()
{
    static PartieEnSuppression p;
    return p;
}

// However a part goes (its own deletion, its partition's, its class's), the colours of the class's
// partitions follow once its partition is left without parts.
void ApresSuppression(uint32_t numero)
{
    // Emptying the slot keeps a note from serving twice, and comparing the number discards a note
    // left by another part. If part 12 was the last of partition 5 in class 3, the list for 5 is
    // now empty and class 3 is recoloured; with a sibling left, nothing happens.
    const PartieEnSuppression p = std::exchange(EnSuppression(), PartieEnSuppression{});
    if (p.numero == numero && p.partition != 0 && PartiesDePartition(p.partition).empty())
        RecolorerPartitionsDeClasse(p.classe);
}

// A part merged in as the first of its partition colours the partitions of its class, as an addition does.
void ApresFusionPartiesDeClasse(const void*, void* destination, const TypeTransfertBases&)
{
    // The merged part is already in the table at this point, so a count of 1 means it is alone in
    // its partition and a count of 2 or more changes no colour.
    const uint32_t partition = P(destination).Partition;
    if (partition != 0 && PartiesDePartition(partition).size() == 1)
        RecolorerPartitionsDeClasse(ClasseDePartition(partition));
}

// The generation's value names a subject for generation 1 only.
constexpr Lien LiensPartie[] = {{.nom = "ValeurGeneration",
                                 .membre = PValeur,
                                 .optionnelle = false,
                                 .cible = &TableMatiere,
                                 .sansObjet = [](const void* a) { return P(a).GenerationAutomatique != 1; }}};

} // namespace

// Descriptor handed to the generic table calls. The placeholder is described in three places that
// must agree: the initialiser here builds it, EstSansNom recognises it, and PartieDeClasseSansNom
// finds it by partition 0 and empty name.
const Table TablePartieDeClasse{
    .nom = "PARTIEDECLASSE",
    .module = 0x17,
    .tailleArticle = sizeof(TPartieDeClasse),
    .index = IndexPartie,
    .dispositions = DispositionsPartie,
    .membreCle = PNomPartie,
    .largeurCle = LNomPartie,
    .libelle = "PartieDeClasse",
    .trace = TracePartie,
    .champsIdentifiants = 1u << 3,
    .correctionImpossible = "Correction impossible pour la partieDeClasse ",
    .references = ReferencesPartie,
    .liens = LiensPartie,
    .parDefaut = ModeDefauts::SansLibelle,
    // The placeholder is a part of the class placeholder, partition none.
    .initialiser = [](void* a) { Poser(a, "", ClasseSansNom(), 0); },
    .ajoutSansLibelle = AjoutSansLibelle::SousCodeCreation,
    // None while no class table answers, for a part of no class would not load again.
    .avecDefauts = [] { return ClasseSansNom() != 0; },
    // Made with the classes' defaults.
    .codeDefauts = &TableClasse,
    .protege = EstSansNom,
    .preparerFusion = PreparerFusionPartiesDeClasse,
    .apresLecture = ApresLecturePartiesDeClasse,
    .apresEcriture = ApresEcriturePartiesDeClasse,
    .apresFusion = ApresFusionPartiesDeClasse,
    .nonSupprimableSi = UtilisationPartieDeClasse::SansNom,
    .etat = EtatDe<TPartieDeClasse>,
    .apresSuppression = ApresSuppression,
};

void DeclarerTablePartieDeClasse(TNetBase& base) { Declarer(TablePartieDeClasse, base); }

// Ties the parts to the tables around them: what goes with a deleted partition or class, and what
// makes a part, partition, class or GEP division count as in use.
void InscrireCascadesPartiesDeClasse()
{
    VOK_UNITE_INSCRITE();
    // A part of an automatic partition, kinds 2 to 4, counts as in use for that reason alone,
    // whatever else refers to it.
    InscrireSondeUtilisation(TablePartieDeClasse, BitUtilisationPartieDeClasse::PartitionAutomatique, [](uint32_t n) {
        const uint8_t g = GenerationPartition(PartitionDePartie(n));
        return g >= 2 && g <= 4;
    });
    // Notes what ApresSuppression will need, while the record can still be read; that hook is
    // handed nothing but the number.
    InscrireEtapeSuppression(TablePartieDeClasse, RangSuppressionPartieDeClasse::Couleurs, [](uint32_t partie) {
        if (const TPartieDeClasse* p = PartieCourante())
            EnSuppression() = {partie, p->Partition, p->Classe};
    });
    // A partition goes with its parts.
    InscrireEtapeSuppression(TablePartition, 1, [](uint32_t partition) {
        // The list is complete before the first deletion. Each number is looked up again because
        // the deletion acts on the part in hand, and a part already gone is passed over.
        for (uint32_t partie : PartiesDePartition(partition))
            if (Chercher(TablePartieDeClasse, partie))
                SupprimerPartieDeClasseCourante(DrapeauSuppressionPartition(), false);
    });
    // A class's parts left once its partitions are gone go with it; the placeholder part, which the
    // placeholder class holds, is no use of it.
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::PartiesDeClasse, [](uint32_t classe) {
        for (uint32_t partie : PartiesDeLaClasse(classe))
            if (Chercher(TablePartieDeClasse, partie))
                SupprimerPartieDeClasseCourante(DrapeauSuppressionClasse(), false);
    });
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::PartiesDeClasse, [](uint32_t classe) {
        for (uint32_t partie : PartiesDeLaClasse(classe))
            if (partie != PartieDeClasseSansNom())
                return true;
        return false;
    });
    // A class is in use through its parts as soon as one of them is. The question bears on the
    // part in hand, so SurArticle brings each one there; a part that cannot be read counts as
    // unused.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::PartieUtilisee, [](uint32_t classe) {
        for (uint32_t partie : PartiesDeLaClasse(classe))
            if (partie != PartieDeClasseSansNom() &&
                SurArticle(TablePartieDeClasse, partie, false, [](void*) { return PartieDeClasseCouranteUtilisee(); }))
                return true;
        return false;
    });
    // The parts standing for a GEP division keep its name.
    InscrireTenantsDivisionGEP(BitUtilisationDivisionGEP::PartiesDeClasse, RangRenommageDivisionGEP::PartiesDeClasse,
                               ParcourirPartiesDeDivisionGEP, ModifierNomDivisionGEPPartieDeClasseCourante);
    // The prorated durations ask for the class or part of class in hand.
    CrochetsDesCours().RessourceCourante = [](int32_t genre) -> uint32_t {
        // A kind other than class or part gets a null table and so the answer 0, the same as when
        // no record is in hand.
        const Table* t = genre == GenreRessource::Classe   ? &TableClasse
                         : genre == GenreRessource::Partie ? &TablePartieDeClasse
                                                           : nullptr;
        void* h = t ? Handle(*t) : nullptr;
        return h ? XiNumeroCourant(h) : 0;
    };
    InscrireSondeUtilisation(TablePartition, BitUtilisationPartition::Parties,
                             [](uint32_t partition) { return !PartiesDePartition(partition).empty(); });
    InscrireSondeUtilisation(TablePartition, BitUtilisationPartition::PartieUtilisee, [](uint32_t partition) {
        for (uint32_t partie : PartiesDePartition(partition))
            if (SurArticle(TablePartieDeClasse, partie, false, [](void*) { return PartieDeClasseCouranteUtilisee(); }))
                return true;
        return false;
    });
}

void InscrireTablePartiesDeClasse()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TablePartieDeClasse.nom, DeclarerTablePartieDeClasse);
    InscrireCascadesPartiesDeClasse();
    InscrireEtapeApresChargement(EtapeApresChargement::PartitionsParDefaut, [] {
        LibererNomsReservesDesPartitions();
        return false;
    });
    // Before the links of the parts are brought up to date.
    InscrireEtapeApresAncienFormat(ConvertirPartiesDeClasse);
    // A class brings its parts into the walks of resources, a part its class.
    CrochetsParcoursRessources& parcours = CrochetsDuParcoursRessources();
    parcours.ClasseDeLaPartieCourante = [] { return ClasseDePartie(XiNumeroCourant(Handle(TablePartieDeClasse))); };
    // The parts are taken first (the routine may move on the parts' table), into a vector kept per
    // nesting depth: the overlap analyser walks them for every move of a run.
    parcours.PartiesDeClasseCourante = [](const std::function<bool(uint32_t)>& routine) {
        // Each buffer is allocated on its own so that growing the outer vector does not move a
        // list that an outer level is still reading. A routine that starts the same walk again at
        // depth 0 gets buffer 1, and buffer 0 stays untouched.
        static std::vector<std::unique_ptr<std::vector<uint32_t>>> tampons;
        static size_t profondeur = 0;
        if (profondeur == tampons.size())
            tampons.push_back(std::make_unique<std::vector<uint32_t>>());
        std::vector<uint32_t>& parties = *tampons[profondeur];
        // The destructor brings the depth back on an early return and on an exception too;
        // otherwise later walks would keep taking deeper buffers.
        struct Niveau {
            Niveau() { ++profondeur; }
            ~Niveau() { --profondeur; }
        } niveau;
        ListerPartiesDeLaClasse(XiNumeroCourant(Handle(TableClasse)), parties);
        for (uint32_t partie : parties)
            if (routine(partie))
                return true;
        return false;
    };
    // A GEP division's parts forget it.
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::PartiesDeClasse, [](uint32_t division) {
        // The walk follows record order and not index 4, because clearing the division changes the
        // very key that index 4 is sorted on.
        for (uint32_t n : NumerosDansIndex(TablePartieDeClasse, 0))
            if (Chercher(TablePartieDeClasse, n) && PartieCourante()->DivisionGEP == division)
                ModifierDivisionGEPPartieDeClasseCourante(0);
    });
}

// The classes' defaults have to exist first: without a class placeholder, avecDefauts turns the
// part's default off.
void CreerPartiesDeClasseParDefaut() { CreerParDefaut(TablePartieDeClasse); }

// ---- Lookups ------------------------------------------------------------------------------------

void InitialiserPartieDeClasseCourante() { InitialiserCourant(TablePartieDeClasse); }

bool ChercherPartieDeClasseDIdent(uint32_t ident) { return ChercherIdent(TablePartieDeClasse, ident); }

// Both halves of the key of index 3 are set, so the name is searched within one partition.
// Partition 0 stands for the parts that have none.
bool ChercherPartieDeClasseParNom(uint32_t partition, std::string_view nom)
{
    return ChercherCle<TPartieDeClasse>(TablePartieDeClasse, 3, [&](TPartieDeClasse& p) {
        p.Partition = partition;
        PoserTexte(&p, PNomPartie, LNomPartie, nom);
    });
}

// Gives 0 when the table does not answer or holds no placeholder.
uint32_t PartieDeClasseSansNom()
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return 0;
    // The lookup moves the work record. The number is read while the placeholder is in hand, since
    // the return value is computed before the guard puts the caller's part back.
    XiPositionGuard garde(p);
    return ChercherPartieDeClasseParNom(0, "") ? XiNumeroCourant(p) : 0;
}

bool EstPartieDeClasseSansNomCourante()
{
    TPartieDeClasse* p = PartieCourante();
    return p && EstSansNom(p);
}

// References in memory hold record numbers and files hold Idents; this call and the next convert
// one into the other.
uint32_t IdentPartieDeClasse(uint32_t partie) { return IdentDe(TablePartieDeClasse, partie); }
uint32_t PartieDeClasseDIdent(uint32_t ident) { return NumeroDIdent(TablePartieDeClasse, ident); }
bool PartieDeClasseExiste(uint32_t partie) { return Existe(TablePartieDeClasse, partie); }
bool ExistePartieDeClasseDIdent(uint32_t ident) { return ExisteIdent(TablePartieDeClasse, ident); }
uint32_t NombreDePartiesDeClasse() { return Nombre(TablePartieDeClasse); }

// The placement asks these of every part it evaluates: read where the record lies, with no read into the
// work record and no put-back.
uint32_t ClasseDePartie(uint32_t partie)
{
    const void* a = partie != 0 ? XiOctetsEnPlace(Handle(TablePartieDeClasse), partie) : nullptr;
    return a != nullptr ? uint32_t(P(a).Classe) : 0u;
}
uint32_t PartitionDePartie(uint32_t partie)
{
    // The answer 0 covers part number 0, a number without a record and a part that has no
    // partition; a caller who must tell them apart has to test existence.
    const void* a = partie != 0 ? XiOctetsEnPlace(Handle(TablePartieDeClasse), partie) : nullptr;
    return a != nullptr ? uint32_t(P(a).Partition) : 0u;
}
// A part that cannot be read gives 0, the same answer as a part that was not generated.
uint8_t GenerationAutomatiquePartie(uint32_t partie)
{
    return SurArticle(TablePartieDeClasse, partie, uint8_t(0), [](void* a) { return P(a).GenerationAutomatique; });
}
uint32_t ValeurGenerationPartie(uint32_t partie)
{
    return SurArticle(TablePartieDeClasse, partie, 0u, [](void* a) { return P(a).ValeurGeneration; });
}

namespace {

// Every class's parts in record order, made in one walk of the table and kept while the table keeps its
// stamp: the placement asks for a class's parts at every course it moves, and the table rarely changes.
const std::vector<uint32_t>& PartiesGardeesDeLaClasse(uint32_t classe)
{
    // Returned when the table is closed or the class has no part, so the caller always gets a
    // valid reference. Parts 4, 5 and 7 of classes 2, 1 and 2 are kept as {4, 7} for class 2 and
    // {5} for class 1; class 9 gets this empty list.
    static const std::vector<uint32_t> aucune;
    static uint64_t estampille = 0;
    static std::unordered_map<uint32_t, std::vector<uint32_t>> parClasse;
    auto* h = static_cast<TPartieDeClasse*>(Handle(TablePartieDeClasse));
    if (!h)
        return aucune;
    // A changed stamp rebuilds the lists of all classes. A reference returned earlier then shows
    // the new contents, so it must not be held across a change to the table.
    if (XiEstampille(h) != estampille) {
        // The lists are emptied and not erased, which keeps their memory for the next filling.
        for (auto& [c, parties] : parClasse)
            parties.clear();
        XiPositionGuard garde(h);
        for (bool ok = XiPremier(h, 0); ok; ok = XiSuivant(h, 0))
            parClasse[uint32_t{h->Classe}].push_back(XiNumeroCourant(h)); // packed: a copy, not a reference
        // Noted last: if the walk is cut short by an exception, the old stamp stays and the next
        // call builds the lists again.
        estampille = XiEstampille(h);
    }
    const auto i = parClasse.find(classe);
    return i == parClasse.end() ? aucune : i->second;
}

} // namespace

// Returns a copy, which lets the deletion steps remove parts while going through it; the cached
// list itself could be refilled under them.
std::vector<uint32_t> PartiesDeLaClasse(uint32_t classe)
{
    return PartiesGardeesDeLaClasse(classe);
}

// Refills the caller's vector in place, so a buffer used again and again stops allocating once it
// is large enough.
void ListerPartiesDeLaClasse(uint32_t classe, std::vector<uint32_t>& parties)
{
    const std::vector<uint32_t>& gardees = PartiesGardeesDeLaClasse(classe);
    parties.assign(gardees.begin(), gardees.end());
}

// Partition 0 gives an empty list and not the parts without partition. There is no cache here:
// each call goes through the whole table, reading every part's partition in place.
std::vector<uint32_t> PartiesDePartition(uint32_t partition)
{
    std::vector<uint32_t> resultat;
    if (partition == 0)
        return resultat;
    for (uint32_t n : NumerosDansIndex(TablePartieDeClasse, 0))
        if (PartitionDePartie(n) == partition)
            resultat.push_back(n);
    return resultat;
}

// The routine works on the part in hand and returns true to stop the walk, false to go on.
bool ParcourirPartiesDeClasse(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TablePartieDeClasse, index, routine);
}

namespace {
uint32_t CouranteDe(const Table& t)
{
    void* h = Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}
// A part that fails the test yields false, which is also the routine's way of asking for more, so
// the walk passes on to the next one.
template <class Test>
bool ParcourirSiPartiesDeClasse(int32_t index, Test test, const std::function<bool()>& routine)
{
    return Parcourir(TablePartieDeClasse, index, [&] { return test(*PartieCourante()) && routine(); });
}
// The counting routine always returns false, so the walk given to it runs to its end.
uint32_t CompterPartiesDeClasse(const std::function<bool(const std::function<bool()>&)>& parcours)
{
    uint32_t nombre = 0;
    parcours([&] {
        ++nombre;
        return false;
    });
    return nombre;
}
} // namespace

bool ParcourirPartiesDeLaClasse(uint32_t classe, const std::function<bool()>& routine)
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return false;
    // The class's parts noted first (the routine may change the table), at the end of one list kept for
    // every level of re-entry: the placement's evaluations walk a class's parts without allocating.
    static std::vector<uint32_t> numeros;
    // Marks where this level's numbers start. If the outer walk holds 3 numbers at 0 to 2, a
    // nested one with 2 parts uses 3 and 4, then cuts the list back to 3, so the outer loop finds
    // its own end again in size().
    const size_t debut = numeros.size();
    struct TRendre {
        size_t Debut;
        ~TRendre() { numeros.resize(Debut); }
    } rendre{debut};
    // Copied before the routine first runs, because a change made by the routine could refill the
    // cached list. The loop goes by index since a nested insertion may move the vector's storage.
    const std::vector<uint32_t>& gardees = PartiesGardeesDeLaClasse(classe);
    numeros.insert(numeros.end(), gardees.begin(), gardees.end());
    XiPositionGuard garde(p);
    // Each part is read again and its class compared, because the routine may have deleted a later
    // part or moved it to another class.
    for (size_t i = debut; i < numeros.size(); ++i)
        if (XiLireArticle(p, numeros[i]) && p->Classe == classe && routine())
            return true;
    return false;
}
bool ParcourirPartiesDeClasseCourante(const std::function<bool()>& routine)
{
    const uint32_t classe = CouranteDe(TableClasse);
    return classe != 0 && ParcourirPartiesDeLaClasse(classe, routine);
}
// Partition 0 is refused; it would otherwise match every part that has no partition, the
// placeholder included.
bool ParcourirPartiesDePartition(uint32_t partition, const std::function<bool()>& routine)
{
    return partition != 0 && ParcourirSiPartiesDeClasse(0, [&](const TPartieDeClasse& p) { return p.Partition == partition; }, routine);
}
bool ParcourirPartiesDePartitionCourante(const std::function<bool()>& routine)
{
    return ParcourirPartiesDePartition(CouranteDe(TablePartition), routine);
}
// Division 0 is not refused here and would match the parts without one; the variant on the current
// division does refuse it. The renaming registered on this walk changes the name and not the
// division, so index 4 keeps its order meanwhile.
bool ParcourirPartiesDeDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    return ParcourirSiPartiesDeClasse(4, [&](const TPartieDeClasse& p) { return p.DivisionGEP == division; }, routine);
}
bool ParcourirPartiesDeDivisionGEPCourante(const std::function<bool()>& routine)
{
    const uint32_t division = CouranteDe(TableDivisionGEP);
    return division != 0 && ParcourirPartiesDeDivisionGEP(division, routine);
}

// The routine's answer has the opposite sense to the other walks: false stops, true goes on. An
// empty list gives true; otherwise the result says whether at least one part was handled. With {3,
// 8, 12} and 8 deleted, 12 then 3 are visited: a refusal at 12 gives false, a refusal at 3 still
// gives true.
bool ParcourirPartiesDeClasseDuTableau(const TListeCardinaux& parties, const std::function<bool()>& routine)
{
    TPartieDeClasse* p = PartieCourante();
    if (parties.Nombre == 0)
        return true;
    if (!p)
        return false;
    XiPositionGuard garde(p);
    bool une = false;
    // Goes from the last element to the first; testing before decrementing lets the unsigned
    // counter reach 0 without wrapping inside the loop.
    for (uint32_t i = parties.Nombre; i-- > 0;) {
        if (!XiLireArticle(p, parties.Elements[i]))
            continue;
        if (!routine())
            break;
        une = true;
    }
    return une;
}

uint32_t NombrePartiesDeLaClasse(uint32_t classe)
{
    return CompterPartiesDeClasse([&](const std::function<bool()>& r) { return ParcourirPartiesDeLaClasse(classe, r); });
}
uint32_t NombrePartiesDeClasseCourante() { return CompterPartiesDeClasse(ParcourirPartiesDeClasseCourante); }
uint32_t NombrePartiesDePartition(uint32_t partition)
{
    return CompterPartiesDeClasse([&](const std::function<bool()>& r) { return ParcourirPartiesDePartition(partition, r); });
}
uint32_t NombrePartiesDePartitionCourante() { return CompterPartiesDeClasse(ParcourirPartiesDePartitionCourante); }

// Reads kind and value together, so they come from the same record. The pair is overwritten with
// {0, 0} if the part cannot be read.
void LireGenerationAutomatiquePartie(uint32_t partie, std::pair<uint8_t, uint32_t>& generation)
{
    generation = SurArticle(TablePartieDeClasse, partie, std::pair<uint8_t, uint32_t>{0, 0}, [](void* a) {
        return std::pair<uint8_t, uint32_t>{P(a).GenerationAutomatique, P(a).ValeurGeneration};
    });
}
bool EstPartieGeneree(uint32_t partie) { return GenerationAutomatiquePartie(partie) != 0; }
// With no part in hand the answer is false, so a false result does not prove that the part belongs
// to an automatic partition.
bool PartieCouranteHorsPartitionAutomatique()
{
    const TPartieDeClasse* p = PartieCourante();
    return p && XiNumeroCourant(PartieCourante()) != 0 &&
           (p->GenerationAutomatique < GenreGeneration::PourDedoublement ||
            p->GenerationAutomatique > GenreGeneration::FillesGarcons);
}
// Finds the first part of the partition carrying this value, or 0. In an automatic partition 1 and
// 2 name its two parts; ungenerated parts carry 0, so asking for 0 would find one of those.
uint32_t PartieGenereeDePartition(uint32_t partition, uint32_t valeur)
{
    uint32_t trouvee = 0;
    ParcourirPartiesDePartition(partition, [&] {
        if (PartieCourante()->ValeurGeneration != valeur)
            return false;
        trouvee = XiNumeroCourant(PartieCourante());
        return true;
    });
    return trouvee;
}

// ---- Texts --------------------------------------------------------------------------------------

std::string NomPartieCourante(int32_t forme)
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return std::string();
    const std::string nom = LireTexte(p, PNomPartie, LNomPartie);
    auto chevrons = [](const std::string& texte) {
        std::string r = "<";
        r += texte;
        r += "> ";
        return r;
    };
    auto classe = [&] { return chevrons(NomClasse(p->Classe)); };
    auto partition = [&] { return chevrons(NomPartition(p->Partition)); };
    // For part "G1" of partition "LV" in class "6A", forms 0 to 3 give "G1", "<LV> G1", "<6A> G1"
    // and "<6A> <LV> G1". Another form gives an empty text.
    switch (forme) {
    case 0:
        return nom;
    case 1:
        return partition() + nom;
    case 2:
        return classe() + nom;
    case 3: {
        // Held in a variable so that the class's name is fetched before the partition's; within a
        // single sum the order of the two calls would not be fixed.
        const std::string debut = classe();
        return debut + partition() + nom;
    }
    default:
        return std::string();
    }
}

// Puts the part in hand for the length of the call and gives an empty text if it cannot be read.
std::string NomPartie(uint32_t partie, int32_t forme)
{
    return SurArticle(TablePartieDeClasse, partie, std::string(), [&](void*) { return NomPartieCourante(forme); });
}

std::string TexteEffectifPartieCourante()
{
    TPartieDeClasse* p = PartieCourante();
    return p ? TexteEffectifPartiesDeClasse(p->Effectif) : std::string();
}

std::string TexteEffectifPartie(uint32_t partie)
{
    return SurArticle(TablePartieDeClasse, partie, std::string(), [](void* a) { return TexteEffectifPartiesDeClasse(P(a).Effectif); });
}

std::string TexteHorsEnseignementPartieCourante()
{
    const TPartieDeClasse* p = PartieCourante();
    return p ? TexteHors(p) : std::string();
}

std::string NomClasseDePartieCourante()
{
    const TPartieDeClasse* p = PartieCourante();
    return p && XiNumeroCourant(PartieCourante()) != 0 ? NomClasse(p->Classe) : std::string();
}
std::string NomClasseDePartie(uint32_t partie)
{
    return SurArticle(TablePartieDeClasse, partie, std::string(), [](void*) { return NomClasseDePartieCourante(); });
}

std::string NomDivisionGEPPartieCourante() { return TexteCourant(TablePartieDeClasse, PNomDivision, LNomDivision); }

// ---- Edits --------------------------------------------------------------------------------------

bool AjouterPartieDeClasseCourante()
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return false;
    // Noted before the addition, so the test that follows does not depend on what the addition
    // leaves in the work record.
    const uint32_t partition = p->Partition;
    if (!AjouterCourant(TablePartieDeClasse))
        return false;
    // The new part is already counted: 1 means the partition has just gained its first part, which
    // is when its class's colours change.
    if (partition != 0 && PartiesDePartition(partition).size() == 1)
        RecolorerPartitionsDeClasse(ClasseDePartition(partition));
    return true;
}

// Unless forced, the class must accept partitions and the partition must exist and belong to that
// class. Forcing skips these three tests, but the addition itself can still refuse the part.
bool CreerPartieDeClasse(std::string_view nom, uint32_t classe, uint32_t partition, bool forcer)
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return false;
    TreatmentScope traitement(Code(TablePartieDeClasse, 1));
    if (!forcer && (!ClasseValidePourPartitions(classe) || !PartitionExiste(partition) ||
                    ClasseDePartition(partition) != classe))
        return false;
    // Initialising comes first because Poser sets three members only; the headcount, division and
    // generation of the part previously in hand would otherwise pass to the new one.
    InitialiserPartieDeClasseCourante();
    Poser(p, nom, classe, partition);
    if (!AjouterPartieDeClasseCourante())
        return false;
    const uint32_t nouvelle = XiNumeroCourant(p);
    // Creating the dependants may move the work record. The guard brings it back to the new part,
    // which callers count on to edit it straight after the creation.
    XiPositionGuard garde(p);
    CreerDansDependants(TablePartieDeClasse, nouvelle);
    return true;
}

// Returns the number used, or 0 when the name went in as given. "Gr#" first tries "Gr1", "Gr&"
// tries "GrA" and an empty name tries "_1".
uint32_t CreerPartieNommee(std::string_view nom, uint32_t partition)
{
    const uint32_t classe = ClasseDePartition(partition);
    // "X#" numbers X from 1, "X&" letters it from A, an empty name numbers "_"; any other name is tried as it
    // stands first.
    const bool motif = !nom.empty() && (nom.back() == '#' || nom.back() == '&');
    const bool numerique = !motif || nom.back() == '#';
    std::string base(motif ? nom.substr(0, nom.size() - 1) : nom.empty() ? std::string_view("_") : nom);
    const bool numerote = motif || nom.empty();
    std::string candidat = numerote ? base + (numerique ? "1" : "A") : base;
    uint32_t n = numerote ? 1 : 0;
    constexpr size_t Maximum = LNomPartie - 1;
    for (;;) {
        // Whatever the cause of a refusal, the next candidate is tried; 1000 is the last number
        // attempted before the exception.
        if (CreerPartieDeClasse(candidat, classe, partition, false))
            return n;
        if (n >= 1000)
            throw ENommageRessource("Impossibilite répétée de créer des parties");
        ++n;
        // Only a plain name gains "_" on its first numbering; a pattern numbers its own base.
        std::string b = base;
        candidat = Desambiguiser(b, n, numerique, Maximum);
        // Reached with 1 by a plain name alone, since a pattern starts at 1 and has moved on to 2
        // here. Keeping the changed base prevents a second "_" on the next round.
        if (n == 1)
            base = b;
    }
}

// Finds the class's partition of this kind or creates it with its two parts. Kinds outside 2 to 4
// have no such partition and give 0, and the partition table is put back where it was.
uint32_t PartitionAutomatiqueDeClasse(uint32_t classe, uint8_t generation)
{
    if (generation < 2 || generation > 4)
        return 0;
    void* p = Handle(TablePartition);
    if (!p)
        return 0;
    XiPositionGuard garde(p);
    if (ChercherPartitionDeGeneration(classe, generation))
        return XiNumeroCourant(p);
    CreerPartitionNommee(NomReserveDePartition(generation), classe, generation);
    // The creation leaves the new partition in hand; its number is taken before the parts are
    // made.
    const uint32_t partition = XiNumeroCourant(p);
    const std::array<std::string, 2> noms = NomsReservesDesParties(generation);
    for (uint32_t i = 0; i < 2; ++i) {
        CreerPartieNommee(noms[i], partition);
        // Acts on the part just created, which is still in hand. The values are 1 then 2, the ones
        // GenerationValide accepts for kinds 2 to 4.
        ModifierGenerationAutomatiquePartieDeClasseCourante(generation, i + 1);
    }
    return partition;
}

// Deals with partitions that bear a name reserved for automatic ones. One of kind PourDedoublement
// with exactly two parts has the shape of an automatic partition and takes that generation; the
// others have to give the name up.
void LibererNomsReservesDesPartitions()
{
    for (uint32_t n : NumerosDansIndex(TablePartition, 3)) {
        const uint8_t genre = GenreDeNomReserve(NomPartition(n));
        if (genre == 0)
            continue;
        if (genre == GenreGeneration::PourDedoublement && PartiesDePartition(n).size() == 2) {
            if (Chercher(TablePartition, n))
                ModifierGenerationPartitionCourante(GenreGeneration::PourDedoublement);
        } else
            LibererNomReserve(n);
    }
}

// The part must have been brought in hand by a lookup or a walk; with none there, nothing is
// deleted and the answer is false.
bool SupprimerPartieDeClasseCourante(bool conseil, bool forcer)
{
    (void)conseil; // passed on by the students' memberships when they come
    TPartieDeClasse* p = PartieCourante();
    if (!p || XiNumeroCourant(p) == 0)
        return false;
    return SupprimerCourant(TablePartieDeClasse, forcer);
}

bool SupprimerPartiesDeClasseDuTableau(TListeCardinaux& parties, bool conseil)
{
    // Nothing to delete counts as success, and no treatment is opened for it.
    if (parties.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TablePartieDeClasse, 3, 0x01));
    return PourChaqueDuTableau(TablePartieDeClasse, parties, [&] { return SupprimerPartieDeClasseCourante(conseil, false); });
}

bool ModifierEffectifPartiesDeClasseDuTableau(TListeCardinaux& parties, int32_t effectif)
{
    if (parties.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TablePartieDeClasse, 2, 0x03));
    return PourChaqueDuTableau(TablePartieDeClasse, parties,
                               [&] { return ModifierEffectifPartieDeClasseCourante(effectif); });
}

bool ModifierNomPartieDeClasseCourante(std::string_view nom)
{
    return ModifierPartie(0x00, [&](void* a) { PoserTexte(a, PNomPartie, LNomPartie, nom); });
}

bool ModifierEffectifPartieDeClasseCourante(int32_t effectif)
{
    return ModifierPartie(0x02, [&](void* a) { P(a).Effectif = effectif; });
}

bool ModifierHorsEnseignementPartieDeClasseCourante(bool hors)
{
    return ModifierPartie(0x04, [&](void* a) { P(a).HorsEnseignement = hors ? 1 : 0; });
}

// Kind 1 is refused without an existing subject; the values of other kinds are not tested here,
// GenerationValide does that at check time. Kind and value change in one edit, so no record is
// written with the new kind and the old value.
bool ModifierGenerationAutomatiquePartieDeClasseCourante(uint8_t generation, uint32_t valeur)
{
    if (generation == 1 && !Existe(TableMatiere, valeur))
        return false;
    return ModifierPartie(
        0x06,
        [&](void* a) {
            P(a).GenerationAutomatique = generation;
            P(a).ValeurGeneration = valeur;
        },
        true);
}

// Links the part to a division, or unlinks it with 0. A part with headcount 0 takes the
// division's, say 28, while one that already has 25 keeps it. Unlinking clears the name but leaves
// the headcount.
bool ModifierDivisionGEPPartieDeClasseCourante(uint32_t division)
{
    if (division != 0 && !DivisionGEPExiste(division))
        return false;
    // The name is copied into the record, which is why renaming a division has to go through its
    // parts as well.
    const std::string nom = division != 0 ? NomDivisionGEP(division) : std::string();
    const int32_t effectif = division != 0 ? EffectifDivisionGEP(division) : 0;
    return ModifierPartie(
        0x08,
        [&](void* a) {
            P(a).DivisionGEP = division;
            PoserTexte(a, PNomDivision, LNomDivision, nom);
            if (division != 0 && P(a).Effectif == 0)
                P(a).Effectif = effectif;
        },
        true);
}

bool RetirerDivisionGEPPartieDeClasseCourante() { return ModifierDivisionGEPPartieDeClasseCourante(0); }

bool AnnulerGenerationAutomatiquePartieDeClasseCourante()
{
    return ModifierGenerationAutomatiquePartieDeClasseCourante(0, 0);
}

// Changes the copied name and not the link. It is registered as the step that runs on each part of
// a division being renamed.
bool ModifierNomDivisionGEPPartieDeClasseCourante(std::string_view nom)
{
    return ModifierPartie(0x0A, [&](void* a) { PoserTexte(a, PNomDivision, LNomDivision, nom); });
}

void FixerEtatCoursPartieDeClasseCourante(uint8_t etat)
{
    TPartieDeClasse* p = PartieCourante();
    if (!p || XiNumeroCourant(p) == 0)
        return;
    // Written directly, without marking the base as modified, because this state is not among the
    // fields saved to the file.
    p->EtatCours = etat;
    XiModifier(p);
}

// ---- Old format ---------------------------------------------------------------------------------

void ConvertirPartiesDeClasse()
{
    TPartieDeClasse* p = PartieCourante();
    if (!p)
        return;
    XiPositionGuard garde(p);
    const uint32_t partitions = ContexteTable(TablePartition.nom), divisions = ContexteTable(TableDivisionGEP.nom);
    for (uint32_t n : NumerosDansIndex(TablePartieDeClasse, 0)) {
        if (!XiLireArticle(p, n) || EstSansNom(p))
            continue;
        if (p->Partition != 0) {
            uint32_t partition = p->Partition;
            if (!AppliquerTranslation(partition, partitions)) {
                // An old base holds no council entry to keep.
                SupprimerPartieDeClasseCourante(true, false);
                continue;
            }
            p->Partition = partition;
            // The class follows from the translated partition and not from the old class number,
            // so the pair agrees as PartitionDeLaClasse requires.
            p->Classe = ClasseDePartition(partition);
        } else {
            // A part without partition keeps a class all the same: its own, else the placeholder, so
            // that the base reads back.
            uint32_t classe = p->Classe;
            p->Classe = TraduireRessourceAncienne(classe, GenreRessource::Classe) ? classe : ClasseSansNom();
        }
        uint32_t division = p->DivisionGEP;
        // A division that no longer translates costs the part its link and not its existence. The
        // condition is evaluated first, so the number stored is the translated one.
        p->DivisionGEP = division != 0 && AppliquerTranslation(division, divisions) ? division : 0;
        XiModifier(p);
    }
}

// ---- Uses ---------------------------------------------------------------------------------------

bool AjouterPartieCouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = CouranteDe(TablePartieDeClasse))
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}
bool AjouterPartieCouranteALaListeDe(TListeCardinaux* liste) { return liste && AjouterPartieCouranteALaListe(*liste); }
bool RetirerPartieCouranteDeLaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = CouranteDe(TablePartieDeClasse))
        RetirerDeListeTriee(n, liste);
    return false;
}
// Stores the part's rank in index 3, by partition then name, and not its record number. A rank
// shifts when parts are added, removed or renamed, so such a list holds for the moment only.
bool AjouterRangPartieCouranteALaListe(TListeCardinaux& liste)
{
    if (CouranteDe(TablePartieDeClasse) != 0)
        AjouterDansListeTrieeSansDoublon(XiPositionCourante(PartieCourante(), 3), liste);
    return false;
}

// The answer is a set of bits, so any nonzero result means that at least one of the uses asked
// about was found.
uint16_t UtilisationPartieDeClasseCourante(uint16_t questions)
{
    return uint16_t(UtilisationsCourant(TablePartieDeClasse, questions));
}

bool PartieDeClasseCouranteUtilisee()
{
    return UtilisationPartieDeClasseCourante(UtilisationPartieDeClasse::Utilisee) != 0;
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTablePartieDeClasse(bool reparer, bool signaler)
{
    return Verifier(TablePartieDeClasse, reparer, signaler);
}

std::string TracerPartieDeClasse(uint32_t partie, uint64_t champs, const std::string& suffixe, int32_t indentation,
                                 bool recursif, bool idents)
{
    // The generic call takes the two flags before the indentation, unlike the signature above.
    // Booleans and integers convert silently, so a swapped order would still compile.
    return Tracer(TablePartieDeClasse, partie, champs, suffixe, recursif, idents, indentation);
}
