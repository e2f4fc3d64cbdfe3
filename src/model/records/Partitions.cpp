/*
 * Keeps the partitions of the classes as one table: its keys, file layouts, text dump, creation,
 * renaming, deletion, colouring and the reading of old-format bases. A constant descriptor holds
 * the layouts and hooks, and nearly all the functions hand it to generic table routines. The table
 * has one current record, which searches and walks move; functions that must give the position
 * back hold a guard over it. The class is a record number in memory and an Ident in the file, and
 * the hooks translate between the two. Colours depend on the order of names within a class, so a
 * rename, a merge or a conversion sets them again.
 */
#include "model/records/Partitions.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Fusion.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RessourcesAnciennes.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

using namespace cadre;

namespace {

// Offsets into the record in memory, not into the file; the file offsets are the first numbers of
// each entry in ChampsPartition.
constexpr uint16_t PNomPartitions = offsetof(TPartition, Nom), PClassePartitions = offsetof(TPartition, Classe),
                   PCouleur = offsetof(TPartition, CouleurParties),
                   PGenerationPartitions = offsetof(TPartition, CreeParRepartition);
constexpr uint16_t LNomPartitions = sizeof(TPartition::Nom);
// One byte of the field is not available for characters, so this is the longest name that the
// numbered-name functions may build.
constexpr size_t LongueurNom = LNomPartitions - 1;

// The class comes first, so the partitions of one class lie together in the index and are sorted
// by name within it. Both parts must be filled in before a search by this key.
constexpr PartieCle CleClasseNom[] = {{PClassePartitions, 4, ComparerCardinaux}, {PNomPartitions, LNomPartitions, ComparerChainesCourtes}};
constexpr PartieCle CleGeneration[] = {{PGenerationPartitions, 1, ComparerOctet}};
// The calls below name these indexes by number: 3 is class and name, 4 is generation. Adding or
// reordering entries here means revisiting those calls.
constexpr Index IndexPartition[] = {{true, CleClasseNom}, {false, CleGeneration}};

// The class is stored as its Ident and kept as its record number by ApresLecture and ApresEcriture,
// through the class table's hooks.
constexpr Champ ChampsPartition[] = {
    {0, 4, MembreIdent, 4},
    {4, 13, PNomPartitions, LNomPartitions, Conversion::Texte},
    {20, 4, PClassePartitions, 4},
    {24, 4, PCouleur, 4},
    {28, 1, PGenerationPartitions, 1},
};
// Before 13 the generation byte was a flag: the same layout, read by its own entry.
constexpr Disposition DispositionsPartition[] = {
    {32, ChampsPartition, {13, 0, 0, 0}, 1},
    {32, ChampsPartition},
};

TPartition& PPartitions(void* article) { return *static_cast<TPartition*>(article); }
const TPartition& PPartitions(const void* article) { return *static_cast<const TPartition*>(article); }
// The table's shared working record. It can be null, and another search or walk changes what it
// holds, so values needed later are copied out first.
TPartition* PartitionsCourante() { return Article<TPartition>(TablePartition); }

// Runs after the fields have been copied from the file. The layout is recognised by its address:
// for the first entry of DispositionsPartition, any non-zero flag becomes 1, so a byte of 255 is
// not taken for a generation.
bool ApresLecturePartitions(void* article, const Disposition& lue)
{
    TPartition& p = PPartitions(article);
    if (&lue == &DispositionsPartition[0] && p.CreeParRepartition != 0)
        p.CreeParRepartition = 1;
    // The field holds an Ident until this line and a record number after it, so the translation
    // must run once only. An Ident without a class gives 0, and the false answer then refuses the
    // record.
    p.Classe = ClasseDIdent(p.Classe);
    return p.Classe != 0;
}

void ApresEcriturePartitions(const void* article, uint8_t* fichier)
{
    const uint32_t ident = IdentClasse(PPartitions(article).Classe);
    // Overwrites the record number that the field table put there. The offset 20 is that of the
    // class entry in ChampsPartition and has to move with it.
    octets::PutU32(fichier + 20, ident);
}

// The class is translated in a local, so the record is untouched when the translation fails and
// the false answer is given.
bool PreparerFusionPartitions(void* article, const TypeTransfertBases&)
{
    uint32_t classe = PPartitions(article).Classe;
    if (!TraduireReference(classe, "CLASSE"))
        return false;
    PPartitions(article).Classe = classe;
    return true;
}

std::string TexteClassePartitions(uint32_t classe, int32_t indentation)
{
    // The mask has bit 3 alone, so the class contributes a single field to the partition's dump.
    return TracerClasse(classe, uint64_t(1) << 3, "", false, false, indentation);
}
std::string TexteCouleur(const void* a) { return CouleurEnTexte(PPartitions(a).CouleurParties); }

// A generation without a case here gives an empty text.
std::string TexteGeneration(uint8_t generation)
{
    switch (generation) {
    case GenreGeneration::Manuelle:
        return TraduireCle("WinPartieDeClasseGenerationManuelle");
    case GenreGeneration::PourMatiere:
        return TraduireCle("WinPartieDeClasseGenerationPourMatiere");
    case GenreGeneration::PourDedoublement:
        return TraduireCle("WinPartieDeClasseGenerationPourDedoublement");
    case GenreGeneration::UnTiersDeuxTiers:
        return TraduireCle("WinPartieDeClasseGenerationPourUnTiersDeuxTiers");
    default:
        return std::string();
    }
}
std::string TexteGenerationArticle(const void* a) { return TexteGeneration(PPartitions(a).CreeParRepartition); }

// Gives the reference check the same rule as creation: the placeholder class is as incorrect as a
// missing one.
bool ClasseExistePourControle(uint32_t classe) { return ClasseValidePourPartitions(classe); }

constexpr ChampTrace TracePartition[] = {
    {"Nom = '%s';", PNomPartitions, LNomPartitions},
    {"Classe = %d;", PClassePartitions, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentClasse, TexteClassePartitions},
    {"CouleurParties = %s;", 0, 0, GenreTrace::Texte, TexteCouleur},
    {"CreeParRepartition = %s;", 0, 0, GenreTrace::Texte, TexteGenerationArticle},
};

constexpr ControleReference ReferencesPartition[] = {
    {PClassePartitions, nullptr, false, "NumeroClasse incorrect pour la partition ", ClasseExistePourControle},
};

// Old-format partitions come after the resources, whose classes they name.
constexpr int32_t RangAncienPartitions = 345;
// The shorter record is a name area of 16 bytes, the class at 16 and the colour at 20; the longer
// one adds a generation flag at 24.
constexpr uint32_t TaillePartitionAvant85 = 24, TaillePartitionAvant10 = 28;

// Values are in blue, green, red order from the high byte down: 0x0000FF is red and 0xFF0000 is
// blue.
struct NomCouleur {
    uint32_t valeur;
    const char* nom;
};
// The colours that have an identifier of their own; any other is written in hexadecimal.
constexpr NomCouleur NomsCouleurs[] = {
    {0x000000, "clBlack"},   {0x000080, "clMaroon"},  {0x008000, "clGreen"},   {0x008080, "clOlive"},
    {0x800000, "clNavy"},    {0x800080, "clPurple"},  {0x808000, "clTeal"},    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},  {0x0000FF, "clRed"},     {0x00FF00, "clLime"},    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},    {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
};

// Read from the base's settings at each call, so a changed preference takes effect at once. A rank
// outside the list gives an empty name.
std::string NomReserve(int32_t rang)
{
    const auto& noms = InfosBase().NommageParties;
    return rang >= 0 && rang < int32_t(noms.size()) ? noms[size_t(rang)] : std::string();
}
// The ranks of the naming preferences.
constexpr int32_t NommageDedoublement = 1, NommageFille = 2, NommageGarcon = 3,
                  Nommage1Tiers = 4, Nommage2Tiers = 5, NommagePartitionDedoublement = 6,
                  NommagePartition1Tiers2Tiers = 7, NommagePartitionGarconsFilles = 8;

// Compares byte by byte, after the lengths in bytes. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which accented text would produce where char is
// signed. Two empty texts are equal.
bool EgauxSansCasse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

// The old-format reader takes the last layout as the current one, and ApresLecturePartitions takes
// the first as the older one, so the order of the layouts matters.
const Table TablePartition{
    .nom = "PARTITION",
    .module = 0x16,
    .tailleArticle = sizeof(TPartition),
    .index = IndexPartition,
    .dispositions = DispositionsPartition,
    .membreCle = PNomPartitions,
    .largeurCle = LNomPartitions,
    .libelle = "Partition",
    .trace = TracePartition,
    .champsIdentifiants = 1,
    .correctionImpossible = "Correction impossible pour la partition ",
    .references = ReferencesPartition,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionPartitions,
    .apresLecture = ApresLecturePartitions,
    .apresEcriture = ApresEcriturePartitions,
    .etat = EtatDe<TPartition>,
};

// A partition needs a real class: IdentClasse must answer non-zero, and the class must not be the
// placeholder.
bool ClasseValidePourPartitions(uint32_t classe)
{
    return IdentClasse(classe) != 0 && classe != ClasseSansNom();
}

void DeclarerTablePartition(TNetBase& base) { Declarer(TablePartition, base); }

void InscrireTablePartitions()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TablePartition.nom, DeclarerTablePartition);
    InscrireLecteurAncien(RangAncienPartitions, TablePartition, LirePartitionsAncienFormat);
    // The part colours once followed another rule: every class's are set again.
    InscrireEtapeConversion(EtapeConversion::CouleursPartitions,
                            [](const TContexteConversion&) { RecolorerPartitionsDesClasses(); });
    // A merge brings partitions of both bases into the classes.
    CrochetsDeLaFusion().PartitionnerPartiesClasses = RecolorerPartitionsDesClasses;
    // A class's partitions go with it (their parts with them), before its parts without partition.
    InscrireEtapeSuppression(TableClasse, RangSuppressionClasse::Partitions, [](uint32_t classe) {
        // The list is a copy made before the loop, so deleting does not disturb the walk. Each
        // partition is searched again because the deletion works on the current record. It is
        // forced, and passes on the flag of the class deletion under way.
        for (uint32_t partition : PartitionsDeClasse(classe))
            if (Chercher(TablePartition, partition))
                SupprimerPartitionCourante(DrapeauSuppressionClasse(), true);
    });
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::Partitions,
                             [](uint32_t classe) { return !PartitionsDeClasse(classe).empty(); });
    // Each partition is made current in turn, since the question is put to the current record; one
    // that cannot be read counts as unused.
    InscrireSondeUtilisation(TableClasse, BitUtilisationClasse::PartitionUtilisee, [](uint32_t classe) {
        const std::vector<uint32_t> partitions = PartitionsDeClasse(classe);
        return std::any_of(partitions.begin(), partitions.end(), [](uint32_t partition) {
            return SurArticle(TablePartition, partition, false, [](void*) { return PartitionCouranteUtilisee(); });
        });
    });
}

// Index 3 groups the partitions by class, so comparing with the last class noted is enough to keep
// each one once: classes 5, 5, 8 give 5, 8. The classes are gathered first, and the records are
// rewritten only afterwards.
void RecolorerPartitionsDesClasses()
{
    std::vector<uint32_t> classes;
    for (uint32_t n : NumerosDansIndex(TablePartition, 3)) {
        const uint32_t classe = ClasseDePartition(n);
        if (classes.empty() || classes.back() != classe)
            classes.push_back(classe);
    }
    for (uint32_t classe : classes)
        RecolorerPartitionsDeClasse(classe);
}

namespace {
// Holds the flag of the partition deletion in progress, for code that runs inside it and has no
// parameter to receive it; outside a deletion it is false.
bool DrapeauSuppressionPartitions = false;
} // namespace

bool DrapeauSuppressionPartition() { return DrapeauSuppressionPartitions; }

// The flag is set before the deletion starts, and the previous value is put back afterwards, so a
// deletion nested in another does not lose the outer one's flag. False without a current record.
bool SupprimerPartitionCourante(bool drapeau, bool forcer)
{
    TPartition* p = PartitionsCourante();
    if (!p || XiNumeroCourant(p) == 0)
        return false;
    const bool avant = std::exchange(DrapeauSuppressionPartitions, drapeau);
    const bool supprimee = SupprimerCourant(TablePartition, forcer);
    DrapeauSuppressionPartitions = avant;
    return supprimee;
}

uint8_t UtilisationPartitionCourante(uint8_t demandees)
{
    return uint8_t(UtilisationsCourant(TablePartition, demandees));
}

// Asks only two of the questions: merely having parts is not among them, so a partition whose
// parts are all unused can still count as unused.
bool PartitionCouranteUtilisee()
{
    return UtilisationPartitionCourante(UtilisationPartition::SansNom | UtilisationPartition::PartieUtilisee) != 0;
}

// 0x0000FF gives clRed, while 0x00FFFF80 has no name and gives $00FFFF80.
std::string CouleurEnTexte(uint32_t couleur)
{
    for (const NomCouleur& n : NomsCouleurs)
        if (n.valeur == couleur)
            return n.nom;
    char texte[12];
    std::snprintf(texte, sizeof texte, "$%08X", couleur);
    return texte;
}

// ---- Lookups ------------------------------------------------------------------------------------

void InitialiserPartitionCourante()
{
    // The defaults come first, because they would otherwise overwrite the placeholder class set
    // next.
    InitialiserCourant(TablePartition);
    if (TPartition* p = PartitionsCourante())
        p->Classe = ClasseSansNom();
}

bool ChercherPartitionDIdent(uint32_t ident) { return ChercherIdent(TablePartition, ident); }
uint32_t PartitionDIdent(uint32_t ident) { return NumeroDIdent(TablePartition, ident); }
uint32_t IdentPartition(uint32_t partition) { return IdentDe(TablePartition, partition); }
bool ExistePartitionDIdent(uint32_t ident) { return ExisteIdent(TablePartition, ident); }
bool PartitionExiste(uint32_t partition) { return Existe(TablePartition, partition); }
uint32_t NombreDePartitions() { return Nombre(TablePartition); }

// Looks for an exact pair of class and name in index 3.
bool ChercherPartitionDeNom(uint32_t classe, std::string_view nom)
{
    return ChercherCle<TPartition>(TablePartition, 3, [&](TPartition& p) {
        p.Classe = classe;
        PoserTexte(&p, PNomPartitions, LNomPartitions, nom);
    });
}

// Goes through the index of the whole table and keeps one class, so the cost grows with all
// partitions, not with those of the class. The answer is in name order, which the colouring relies
// on, and is a copy that survives later edits.
std::vector<uint32_t> PartitionsDeClasse(uint32_t classe)
{
    std::vector<uint32_t> resultat;
    for (uint32_t n : NumerosDansIndex(TablePartition, 3))
        if (ClasseDePartition(n) == classe)
            resultat.push_back(n);
    return resultat;
}

// When several partitions share the generation, the first in name order becomes current.
bool ChercherPartitionDeGeneration(uint32_t classe, uint8_t generation)
{
    for (uint32_t n : PartitionsDeClasse(classe))
        if (GenerationPartition(n) == generation)
            return Chercher(TablePartition, n);
    return false;
}

uint8_t GenerationPartition(uint32_t partition)
{
    return SurArticle(TablePartition, partition, uint8_t(0), [](void* a) { return PPartitions(a).CreeParRepartition; });
}

uint32_t ClasseDePartition(uint32_t partition)
{
    // Read where the record lies (the placement asks it of every part it evaluates).
    const void* a = partition != 0 ? XiOctetsEnPlace(Handle(TablePartition), partition) : nullptr;
    // An unknown partition answers 0, which is no class.
    return a != nullptr ? uint32_t(PPartitions(a).Classe) : 0u;
}

uint32_t CouleurPartiesPartition(uint32_t partition)
{
    return SurArticle(TablePartition, partition, 0u, [](void* a) { return PPartitions(a).CouleurParties; });
}

std::string NomPartitionCourante() { return TexteCourant(TablePartition, PNomPartitions, LNomPartitions); }
std::string NomPartition(uint32_t partition) { return Texte(TablePartition, partition, PNomPartitions, LNomPartitions); }

std::string CouleurPartiesPartitionCouranteEnTexte()
{
    TPartition* p = PartitionsCourante();
    return p ? CouleurEnTexte(p->CouleurParties) : std::string();
}

std::string GenerationPartitionCouranteEnTexte()
{
    TPartition* p = PartitionsCourante();
    return p ? TexteGeneration(p->CreeParRepartition) : std::string();
}

bool ParcourirPartitions(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TablePartition, index, routine);
}

bool ParcourirPartitionsDeClasse(uint32_t classe, const std::function<bool()>& routine)
{
    TPartition* p = PartitionsCourante();
    if (!p)
        return false;
    // Puts the caller's record back when the walk ends, whichever way it ends.
    XiPositionGuard garde(p);
    for (uint32_t n : PartitionsDeClasse(classe))
        if (XiLireArticle(p, n) && routine())
            return true;
    return false;
}

bool ParcourirPartitionsGenerees(const std::function<bool()>& routine)
{
    TPartition* p = PartitionsCourante();
    if (!p)
        return false;
    XiPositionGuard garde(p);
    // Index 4 orders by generation, not by class or name. The entries of generation 0 are in it
    // too and are filtered out after reading.
    for (uint32_t n : NumerosDansIndex(TablePartition, 4))
        if (XiLireArticle(p, n) && p->CreeParRepartition != 0 && routine())
            return true;
    return false;
}

// ---- Edits --------------------------------------------------------------------------------------

bool AjouterPartitionCourante() { return AjouterCourant(TablePartition); }

// The class is checked before anything is touched. The addition can still fail on a name already
// taken in the class, and CreerPartitionNommee counts on that false answer to try another.
bool CreerPartition(std::string_view nom, uint32_t classe, uint8_t generation)
{
    if (!ClasseValidePourPartitions(classe) || !PartitionsCourante())
        return false;
    TreatmentScope traitement(Code(TablePartition, 1));
    InitialiserPartitionCourante();
    TPartition* p = PartitionsCourante();
    PoserTexte(p, PNomPartitions, LNomPartitions, nom);
    p->Classe = classe;
    p->CreeParRepartition = generation;
    // No colour yet: RecolorerPartitionsDeClasse gives one only to partitions that have parts, and
    // a new one has none.
    p->CouleurParties = 0;
    return AjouterPartitionCourante();
}

bool ModifierNomPartitionCourante(std::string_view nom)
{
    if (!ModifierCourant(TablePartition, 0x00, [&](void* a) { PoserTexte(a, PNomPartitions, LNomPartitions, nom); }))
        return false;
    // A new name can change the partition's place in the class, and colours alternate along that
    // order, so the whole class is coloured again.
    RecolorerPartitionsDeClasse(PartitionsCourante()->Classe);
    return true;
}

// Renames through the current record and then restores the caller's position. False for 0 or a
// record that cannot be read.
bool ModifierNomPartition(uint32_t partition, std::string_view nom)
{
    TPartition* p = PartitionsCourante();
    if (!p || partition == 0)
        return false;
    XiPositionGuard garde(p);
    return XiLireArticle(p, partition) && ModifierNomPartitionCourante(nom);
}

bool ModifierGenerationPartitionCourante(uint8_t generation)
{
    // The colours do not depend on the generation, so none are set again here.
    return ModifierCourant(TablePartition, 0x04, [&](void* a) { PPartitions(a).CreeParRepartition = generation; });
}

// Alternates two colours over the partitions that have parts, in name order. With A, B and C where
// B has no parts, A gets 0x00FFFF80, B is left as it is and C gets 0x00800080.
void RecolorerPartitionsDeClasse(uint32_t classe)
{
    TPartition* p = PartitionsCourante();
    if (!p)
        return;
    XiPositionGuard garde(p);
    // Stands for the colour before the first one, so the first partition coloured gets the other.
    uint32_t couleur = 0x00800080;
    for (uint32_t n : PartitionsDeClasse(classe)) {
        // Skipping comes before the colour changes, so an empty partition does not break the
        // alternation. The read is last in the test, so p holds record n when the colour is
        // written.
        if (!UtilisationDe(TablePartition, n, BitUtilisationPartition::Parties) || !XiLireArticle(p, n))
            continue;
        couleur = couleur == 0x00800080 ? 0x00FFFF80 : 0x00800080;
        p->CouleurParties = couleur;
        XiModifier(p);
    }
}

// ---- Naming -------------------------------------------------------------------------------------

std::string NomReserveDePartition(uint8_t generation)
{
    switch (generation) {
    case GenreGeneration::PourDedoublement:
        return NomReserve(NommagePartitionDedoublement);
    case GenreGeneration::UnTiersDeuxTiers:
        return NomReserve(NommagePartition1Tiers2Tiers);
    case GenreGeneration::FillesGarcons:
        return NomReserve(NommagePartitionGarconsFilles);
    default:
        return std::string();
    }
}

// Goes through the three generations that have a reserved name, without regard to case; when two
// of them share a name, the lower number is answered. 0 means the name is not reserved.
uint8_t GenreDeNomReserve(std::string_view nom)
{
    for (uint8_t g = 2; g <= 4; ++g)
        if (EgauxSansCasse(nom, NomReserveDePartition(g)))
            return g;
    return 0;
}

// Changes the caller's base: number 1 adds the underscore, once for the whole series. Callers
// therefore start at 1 and keep the same string: "Groupe" gives "Groupe_1", then "Groupe_2".
std::string Desambiguiser(std::string& base, uint32_t numero, bool numerique, size_t maximum)
{
    if (numero == 1)
        base += '_';
    std::string suffixe;
    // A letter while it stays printable ('A' for 1 up to '~' for 62); the number past that.
    if (numerique || numero + 64 > 126)
        suffixe = std::to_string(numero);
    else
        suffixe = std::string(1, char(numero + 64));
    // Without this check the subtraction below would wrap around, and the name would not be cut at
    // all.
    if (suffixe.size() > maximum)
        throw ENommageRessource("Pas assez de place pour désambiguïser un nom");
    // Cut in the stored characters, one byte each, not in UTF-8 bytes.
    const std::string stockee = Utf8VersWindows1252(base);
    // The end of the base gives way to the suffix. With a maximum of 12, "ABCDEFGHIJKL" and number
    // 1 keep 11 characters and give "ABCDEFGHIJK1", the underscore being cut off as well.
    return Windows1252VersUtf8(stockee.substr(0, maximum - suffixe.size())) + suffixe;
}

// Tries the name as given, then numbered forms from 1 to 1000. Any refusal by CreerPartition
// counts as a failed try, so an invalid class also ends in the exception, not in a return value.
uint32_t CreerPartitionNommee(std::string_view nom, uint32_t classe, uint8_t generation)
{
    if (CreerPartition(nom, classe, generation))
        return 0;
    std::string base(nom);
    for (uint32_t n = 1; n <= 1000; ++n)
        if (CreerPartition(Desambiguiser(base, n, true, LongueurNom), classe, generation))
            return n;
    throw ENommageRessource("Impossibilite répétée de créer des partitions");
}

// Does not try the name as given, only numbered forms, because its caller wants to leave that
// name. The searches move the current record, and the guard restores it.
std::string NomLibreDePartition(std::string_view nom, uint32_t classe)
{
    std::string base(nom);
    TPartition* p = PartitionsCourante();
    XiPositionGuard garde(p);
    for (uint32_t n = 1;; ++n) {
        std::string candidat = Desambiguiser(base, n, true, LongueurNom);
        if (!ChercherPartitionDeNom(classe, candidat))
            return candidat;
    }
}

// Renames a partition that bears a reserved name to a free numbered one in its class, so the
// reserved name can be used again. The answer is the generation the name stood for, 0 when nothing
// had to change.
uint8_t LibererNomReserve(uint32_t partition)
{
    const std::string nom = NomPartition(partition);
    const uint8_t genre = GenreDeNomReserve(nom);
    if (genre != 0)
        ModifierNomPartition(partition, NomLibreDePartition(nom, ClasseDePartition(partition)));
    return genre;
}

// A split gives the same name twice, so its two parts still have to be told apart by whoever names
// them. Any generation other than the two tested gets the girl and boy names.
std::array<std::string, 2> NomsReservesDesParties(uint8_t generation)
{
    if (generation == GenreGeneration::PourDedoublement)
        return {NomReserve(NommageDedoublement), NomReserve(NommageDedoublement)};
    if (generation == GenreGeneration::UnTiersDeuxTiers)
        return {NomReserve(Nommage1Tiers), NomReserve(Nommage2Tiers)};
    return {NomReserve(NommageFille), NomReserve(NommageGarcon)};
}

// ---- Old format ---------------------------------------------------------------------------------

void LirePartitionsAncienFormat(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    const TypeVersion& v = EnteteBaseCourante();
    const bool avant10 = VersionAnterieureA(v, 10, 0, 0, 0, 1);
    // From 10 on, the record has the current layout's size; before that it is 24 or 28 bytes,
    // according to the version.
    const uint32_t taille = !avant10 ? TablePartition.dispositions.back().taille
                            : VersionAnterieureA(v, 8, 5, 0, 0, 2) ? TaillePartitionAvant85
                                                                   : TaillePartitionAvant10;
    flux.ExigerReste(nombre, taille);
    EtatTable* e = Etat(TablePartition);
    if (!garder || !e || !e->h) {
        // The records are stepped over even when they are not wanted, or the next reader would
        // start in the middle of them.
        flux.Sauter(size_t(nombre) * taille);
        return;
    }
    TPartition* p = PartitionsCourante();
    const uint32_t contexte = ContexteTable(TablePartition.nom);
    // Large enough for the current 32-byte layout, the largest of the three sizes.
    uint8_t fiche[32] = {};
    // The rank counts the records left out too, because parts name their partition by its rank in
    // the stream.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
        flux.LireOctets(fiche, taille);
        if (!avant10) {
            // The current layout, its generation byte as it stands.
            // A partition of a class that is not there is left out, not a failed reading.
            if (!LireArticle(TablePartition, *e, DispositionCourante(TablePartition), fiche, p, 0))
                XiResultat = 0;
            else if (XiAjouter(p))
                AjouterTranslation(contexte, rang, XiNumeroCourant(p));
            else
                XiResultat = -2;
            // XiResultat is set before this call in the failing cases: 0 for a record merely left
            // out, -2 for one that could not be added.
            ControlerChargement();
            continue;
        }
        InitialiserPartitionCourante();
        // The name lies at the start of these older records, with no Ident before it as in the
        // current layout.
        CopierTexte(p->Nom, LNomPartitions, fiche, LNomPartitions);
        uint32_t classe = octets::GetU32(fiche + 16);
        // The older resource number is replaced in place by a class record number. A partition
        // whose class is not found, or became the placeholder, is counted and dropped without a
        // translation for its rank.
        if (!TraduireRessourceAncienne(classe, GenreRessource::Classe) || classe == ClasseSansNom()) {
            CompterEnregistrementSansTranslation();
            XiResultat = 0;
            continue;
        }
        p->Classe = classe;
        p->CouleurParties = octets::GetU32(fiche + 20);
        // Only the 28-byte record has this flag; for the 24-byte one the generation keeps its
        // initial value. Any non-zero flag means a partition made for a subject.
        if (taille == TaillePartitionAvant10 && fiche[24] != 0)
            p->CreeParRepartition = GenreGeneration::PourMatiere;
        if (AjouterPartitionCourante())
            AjouterTranslation(contexte, rang, XiNumeroCourant(p));
        else
            XiResultat = -2;
        ControlerChargement();
    }
}

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierTablePartition(bool reparer, bool signaler) { return Verifier(TablePartition, reparer, signaler); }

std::string TracerPartition(uint32_t partition, uint64_t champs, const std::string& suffixe, int32_t indentation,
                            bool recursif, bool idents)
{
    // Tracer takes the indentation last, unlike this function. Booleans and integers convert
    // silently, so a wrong order here would still compile.
    return Tracer(TablePartition, partition, champs, suffixe, recursif, idents, indentation);
}
