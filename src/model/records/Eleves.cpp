/*
 * Describes the student record to the generic table frame: sort keys, file layouts of successive
 * sizes, links, dump and merge rules, gathered in TableEleve, which the functions at the end pass
 * to the frame. After a record's fields are read, ApresLectureEleves turns the stored Idents of
 * MEF and GEP students into record numbers, and ApresEcritureEleves puts the Idents back in the
 * file record. Students from an old single stream carry old numbers instead, and their places and
 * countries are translated in a later step, once the other blocks are read. Searching, checking
 * and dumping work on the table's current record, so a caller has to position it first. Tables
 * kept by other units are reached through the hooks of CrochetsEleves.
 */
#include "model/records/Eleves.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/EtapesChargement.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Octets.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "model/records/TablesReference.h"
#include "model/records/WinDivisionGEP.h"

#include <array>
#include <cstddef>
#include <cstring>

using namespace cadre;

// The static is built at the first call, so another unit may fill its hooks during start-up
// whatever the order in which the units are initialised.
CrochetsEleves& CrochetsDesEleves()
{
    static CrochetsEleves crochets;
    return crochets;
}

namespace {

using E = TEleve;

const CrochetsEleves& CEleves() { return CrochetsDesEleves(); }

constexpr auto CleIdentite = CleIdentiteEleve<E>();
constexpr PartieCle CleEleveGEP[] = {{VOK_MEMBRE(E, EleveGEP), 4, ComparerCardinaux}};
// The flag is compared in reverse, so students with EstExtrait at 1 come before those at 0; within
// both sets the order is name, then first name.
constexpr PartieCle CleExtraits[] = {{VOK_MEMBRE(E, EstExtrait), 1, ComparerOctetInverse},
                                     {VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom), ComparerChainesCourtes},
                                     {VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom), ComparerChainesCourtes}};
constexpr PartieCle CleNumeroNational[] = {{VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational), ComparerChainesCourtes}};
constexpr PartieCle CleNumero[] = {{VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement), ComparerChainesCourtes}};
constexpr Index IndexEleve[] = {
    {true, CleIdentite}, {false, CleEleveGEP}, {false, CleExtraits}, {false, CleNumeroNational}, {false, CleNumero}};

// Places, countries, MEF and GEP students are read as their Idents and looked up once the record is
// read (ApresLecture): their tables are kept by other units.
#define REGIMES(p)                                                                                                    \
    {p, 4, VOK_REFERENCE(E, Regime, TableRegime, Abandonner)}, { p + 4, 4, VOK_REFERENCE(E, RegimeSortie, TableRegimeSortie, Abandonner) }
// In these lists the first number is the offset in the file record and the second the width there.
// The pieces are joined so that fields placed alike in several layouts are described once;
// changing a shared piece changes how the older files that use it are read.
constexpr Champ ChampIdentEleve[] = {{0, 4, MembreIdent, 4}};
constexpr auto IdentiteEleve = JoindreChamps(ChampIdentEleve, ChampsNomPremierPrenom<E>(4));
constexpr Champ NumeroNationalAEleve[] = {{56, 16, VOK_TEXTE(E, NumeroNational)}};
constexpr auto IdentNomsAEleve = JoindreChamps(IdentiteEleve, NumeroNationalAEleve);
constexpr Champ SuiteAEleve[] = {{96, 4, VOK_MEMBRE(E, MEF), 4},
                                 {100, 1, VOK_MEMBRE(E, Redoublant), 1},
                                 {104, 17, VOK_TEXTE(E, NomDivisionGEP)},
                                 {124, 4, VOK_MEMBRE(E, EleveGEP), 4},
                                 {128, 61, VOK_TEXTE(E, Email)}};
constexpr auto ChampsA = JoindreChamps(IdentNomsAEleve, ChampsNaissance<E>(72, VOK_MEMBRE(E, PaysNat)), SuiteAEleve);
// One byte wider than in ChampsA: the number now ends at 73 instead of 72, and the birth fields
// start at 80 instead of 72. MEF moves by the same 8 bytes, from 96 to 104.
constexpr Champ NumeroNationalDEleve[] = {{56, 17, VOK_TEXTE(E, NumeroNational)}};
constexpr auto IdentNomsDEleve = JoindreChamps(IdentiteEleve, NumeroNationalDEleve);
constexpr Champ ScolariteDEleve[] = {{104, 4, VOK_MEMBRE(E, MEF), 4}, {108, 1, VOK_MEMBRE(E, Redoublant), 1}};
constexpr auto DebutDEleve = JoindreChamps(IdentNomsDEleve, ChampsNaissance<E>(80, VOK_MEMBRE(E, PaysNat)), ScolariteDEleve);
constexpr Champ SuiteBEleve[] = {{112, 17, VOK_TEXTE(E, NomDivisionGEP)}, {132, 4, VOK_MEMBRE(E, EleveGEP), 4}, {136, 61, VOK_TEXTE(E, Email)}};
constexpr auto ChampsB = JoindreChamps(DebutDEleve, SuiteBEleve);
// The two regimes take 112 to 119 and push the division name from 112 to 120. The record's last
// field, at 226, ends where the address of ChampsD begins, at 227.
constexpr Champ SuiteCEleve[] = {REGIMES(112),
                                 {120, 17, VOK_TEXTE(E, NomDivisionGEP)},
                                 {140, 4, VOK_MEMBRE(E, EleveGEP), 4},
                                 {144, 61, VOK_TEXTE(E, Email)},
                                 {205, 21, VOK_TEXTE(E, Telephone)},
                                 {226, 1, VOK_MEMBRE(E, AvecSMS), 1}};
constexpr auto ChampsC = JoindreChamps(DebutDEleve, SuiteCEleve);
constexpr Champ VilleDEleve[] = {{288, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)}};
constexpr auto ChampsD = JoindreChamps(ChampsC, ChampsAdresseCourte<E>(227), VilleDEleve);
#define SUITE_E                                                                                                       \
    {152, 4, VOK_MEMBRE(E, MEF), 4}, {156, 1, VOK_MEMBRE(E, Redoublant), 1}, REGIMES(160), {168, 17, VOK_TEXTE(E, NomDivisionGEP)}, {188, 4, VOK_MEMBRE(E, EleveGEP), 4}, {192, 61, VOK_TEXTE(E, Email)},           \
        {253, 21, VOK_TEXTE(E, Telephone)}, {274, 1, VOK_MEMBRE(E, AvecSMS), 1}
// The fuller set of first names moves the national number from 56 to 108. The layouts built on
// DebutEEleve share their offsets up to 274 and differ from the address on.
constexpr Champ NumeroNationalEEleve[] = {{108, 17, VOK_TEXTE(E, NumeroNational)}};
constexpr Champ SuiteEEleve[] = {SUITE_E};
constexpr auto DebutEEleve = JoindreChamps(ChampIdentEleve, ChampsNomEtPrenoms<E>(4), NumeroNationalEEleve,
                                           ChampsNaissance<E>(128, VOK_MEMBRE(E, PaysNat)), SuiteEEleve);
constexpr Champ FinEEleve[] = {{336, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)},
                               {340, 12, VOK_TEXTE(E, NumeroDansEtablissement)}};
constexpr auto ChampsE = JoindreChamps(DebutEEleve, ChampsAdresseCourte<E>(275), FinEEleve);
// The longer address moves the town from 336 to 416. Pays, stored as an Ident, comes in at 420, so
// NumeroDansEtablissement goes from 340 to 424.
constexpr Champ FinFEleve[] = {{416, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)},
                               {420, 4, VOK_MEMBRE(E, Pays), 4, Conversion::IdentDiffere},
                               {424, 12, VOK_TEXTE(E, NumeroDansEtablissement)}};
constexpr auto ChampsF = JoindreChamps(DebutEEleve, ChampsAdresse<E>(275), FinFEleve);
// The number before it ends at 424 + 12 = 436; the date starts at the next multiple of 8, 440, and
// ends at 448, the size of the newest layout.
constexpr Champ SortieEleve[] = {{440, 8, VOK_MEMBRE(E, DateSortieEtablissement), 8, Conversion::Reel}};
constexpr auto ChampsG = JoindreChamps(ChampsF, SortieEleve);
#undef REGIMES
#undef SUITE_E
// Listed from the smallest record to the largest, and the last has no version limit. The size
// tells these layouts apart, which ApresLectureEleves relies on: its test below 352 covers the
// 192, 200, 232 and 296 byte records.
constexpr Disposition DispositionsEleve[] = {
    {192, ChampsA, {11, 0, 0, 0}, 1}, {200, ChampsB, {12, 0, 0, 0}, 1}, {232, ChampsC, {12, 0, 2, 0}, 3},
    {296, ChampsD, {12, 0, 7, 0}, 3}, {352, ChampsE, {13, 0, 0, 0}, 1}, {440, ChampsF, {13, 0, 5, 0}, 3},
    {448, ChampsG},
};

// Old single streams before version 10: no Ident, the references record numbers of the old base.
constexpr Champ SuiteFluxEleve[] = {{104, 17, VOK_TEXTE(E, NomDivisionGEP)},
                                    {124, 4, VOK_MEMBRE(E, EleveGEP), 4},
                                    {128, 61, VOK_TEXTE(E, Email)},
                                    {189, 1, VOK_MEMBRE(E, EstExtrait), 1}};
constexpr auto ChampsFlux = JoindreChamps(ChampsTeteFluxEleve<E>(VOK_MEMBRE(E, PaysNat), VOK_MEMBRE(E, MEF)), SuiteFluxEleve);
// Has the same 192 bytes as the oldest table layout but other contents, so the size cannot
// distinguish the two.
constexpr Disposition DispositionFlux{192, ChampsFlux};

E* ElevesCourant() { return Article<E>(TableEleve); }
const E& Ev(const void* a) { return *static_cast<const E*>(a); }

uint32_t IdentMEF(uint32_t mef) { return ParCrochet(CEleves().IdentMEF, mef); }
uint32_t IdentEleveGEPDe(uint32_t e) { return ParCrochet(CEleves().IdentEleveGEP, e); }
bool MEFExiste(uint32_t mef) { return ParCrochet(CEleves().MEFExiste, mef); }
bool EleveGEPExiste(uint32_t e) { return ParCrochet(CEleves().EleveGEPExiste, e); }

// The student keeps the name of the division, not its number, so the division is looked up again
// at each use. 0 means either no name or a name that names no division; callers that must tell
// them apart test the first byte of the field, which is 0 for an empty name.
uint32_t DivisionDeNom(const E& e)
{
    const std::string nom = LireTexte(&e, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP));
    return nom.empty() ? 0 : DivisionGEPDeNom(nom, false);
}

// A division name that names no division is cleared, without a word.
void GarderDivisionConnue(E& e)
{
    if (e.NomDivisionGEP[0] != 0 && DivisionDeNom(e) == 0)
        PoserTexte(&e, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP), "");
}

// Overwrites the student's number with the GEP student's. Without a GEP student, or while the hook
// is not filled, the number becomes empty.
void NumeroDuEleveGEP(E& e)
{
    const std::string numero = e.EleveGEP != 0 && CEleves().NumeroDansEtablissementEleveGEP
                                   ? CEleves().NumeroDansEtablissementEleveGEP(e.EleveGEP)
                                   : std::string();
    PoserTexte(&e, VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement), numero);
}

bool ApresLectureEleves(void* article, const Disposition& lue)
{
    E& e = *static_cast<E*>(article);
    // Compared by address, since the oldest table layout has the same size. A copy of
    // DispositionFlux would not be recognised, and its old numbers would be looked up as Idents.
    if (&lue == &DispositionFlux) {
        // Places and countries stay old numbers until TraduireLieuxEtPaysEleves.
        e.MEF = ReferenceTraduite(e.MEF, "MEF");
        e.EleveGEP = ReferenceTraduite(e.EleveGEP, "ELEVEGEP");
        GarderDivisionConnue(e);
        // Must follow the translation of EleveGEP, because the number is fetched through the new
        // record number.
        NumeroDuEleveGEP(e);
        return true;
    }
    // The lookups work on local copies, and the record receives both results once both have
    // succeeded. If one fails the function returns false with the two fields still holding Idents.
    uint32_t mef = e.MEF, gep = e.EleveGEP;
    if (!IdentLu(CEleves().MEFDIdent, mef) || !IdentLu(CEleves().EleveGEPDIdent, gep))
        return false;
    e.MEF = mef;
    e.EleveGEP = gep;
    GarderDivisionConnue(e);
    // Before 12.0.7 the number in the establishment was the GEP student's.
    if (lue.taille < 352)
        NumeroDuEleveGEP(e);
    // A student read from a table starts unmarked; the stream branch above returns earlier and
    // keeps the flag it has read.
    e.EstExtrait = 0;
    return true;
}

void ApresEcritureEleves(const void* article, uint8_t* fichier)
{
    const E& e = Ev(article);
    // In memory these two fields hold record numbers, which mean nothing in another session's
    // tables, so the file gets Idents. The offsets 152 and 188 are those of MEF and EleveGEP in
    // the newest layout; if that layout moves them, these two lines must move with it.
    octets::PutU32(fichier + 152, IdentMEF(e.MEF));
    octets::PutU32(fichier + 188, IdentEleveGEPDe(e.EleveGEP));
}

bool PreparerFusionEleves(void* article, const TypeTransfertBases& transfert)
{
    E& e = *static_cast<E*>(article);
    // Phase 3 is the strict one: an unknown division or an untranslated GEP student makes the
    // function return false, while in the other phases the field is emptied and the student goes
    // on. An untranslated MEF, regime or town gives false in every phase. The fields are handled
    // in turn, so false can come back with the MEF already replaced.
    const bool mode3 = transfert.PhaseDemandee == 3;
    if (!TraduireChamp(article, VOK_MEMBRE(E, MEF), "MEF"))
        return false;
    // The regimes are required: 0 has no translation either.
    if (e.Regime == 0 || e.RegimeSortie == 0 || !TraduireChamp(article, VOK_MEMBRE(E, Regime), TableRegime.nom) ||
        !TraduireChamp(article, VOK_MEMBRE(E, RegimeSortie), TableRegimeSortie.nom))
        return false;
    if (e.NomDivisionGEP[0] != 0 && DivisionDeNom(e) == 0) {
        if (mode3)
            return false;
        PoserTexte(&e, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP), "");
    }
    if (!TraduireChamp(article, VOK_MEMBRE(E, EleveGEP), "ELEVEGEP")) {
        if (mode3)
            return false;
        e.EleveGEP = 0;
    }
    return TraduireChamp(article, VOK_MEMBRE(E, Ville), TableVille.nom);
}

// ---- Dump ----------------------------------------------------------------------------------------

std::string TexteDateEleves(double date) { return date > 0 ? DateToStr(date) : std::string(); }

// The dump of the current record needs the Idents flag for the division: kept while it runs.
bool& IdentsEnTrace()
{
    // The dump entries are plain functions that receive the article alone, so the flag cannot be
    // passed to them as an argument. TracerEleveCourant sets it around its call to the frame.
    static bool idents = false;
    return idents;
}

// The order matters: TracerEleveCourant tests bits that follow it, with entry n of this list at
// bit n + 7. Lieu at index 3 is bit 10, MEF at index 6 is bit 13 and Regime at index 12 is bit 19.
// An entry inserted in the middle would shift the bits after it, and the nested dumps would answer
// to the wrong fields.
constexpr ChampTrace TraceSuiteEleve[] = {
    {"NumeroNational = '%s';", VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational)},
    {"NumeroDansEtablissement = %s;", VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement)},
    {"Date = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteDateEleves(Ev(a).Date); }},
    {"Lieu = %d;", VOK_MEMBRE(E, Lieu), 4, GenreTrace::Reference, nullptr, nullptr, 0, paysLieuxGEP::IdentLieu},
    {"PaysNat = %d;", VOK_MEMBRE(E, PaysNat), 4, GenreTrace::Reference, nullptr, nullptr, 0, paysLieuxGEP::IdentPays},
    {"Sexe = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TraduireCle(Ev(a).Sexe != 0 ? "WinAffEleveF" : "WinAffEleveM"); }},
    {"MEF = %d;", VOK_MEMBRE(E, MEF), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentMEF},
    {"Redoublant = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Ev(a).Redoublant); }},
    {"DivisionGEP = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         // The record holds a name but the dump shows a number, so the name is resolved first; a
         // name without a division is looked up as 0.
         const uint32_t division = DivisionDeNom(Ev(a));
         return std::to_string(int32_t(IdentsEnTrace() ? IdentDivisionGEP(division) : division));
     }},
    {"EleveGEP = %d;", VOK_MEMBRE(E, EleveGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentEleveGEPDe},
    {"Email = '%s';", VOK_MEMBRE(E, Email), VOK_LARGEUR(E, Email)},
    {"DateSortieEtablissement = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteDateEleves(Ev(a).DateSortieEtablissement); }},
    {"Regime = %d;", VOK_MEMBRE(E, Regime), 4, GenreTrace::Reference, nullptr, &TableRegime},
    {"RegimeSortie = %d;", VOK_MEMBRE(E, RegimeSortie), 4, GenreTrace::Reference, nullptr, &TableRegimeSortie},
    {"Telephone = '%s';", VOK_MEMBRE(E, Telephone), VOK_LARGEUR(E, Telephone)},
    {"AvecSMS = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return std::string(Ev(a).AvecSMS ? "OUI" : "NON"); }},
    {"Adresse1 = %s;", VOK_MEMBRE(E, Adresse1), VOK_LARGEUR(E, Adresse1)},
    {"Adresse2 = %s;", VOK_MEMBRE(E, Adresse2), VOK_LARGEUR(E, Adresse2)},
    {"Adresse3 = %s;", VOK_MEMBRE(E, Adresse3), VOK_LARGEUR(E, Adresse3)},
    {"Adresse4 = %s;", VOK_MEMBRE(E, Adresse4), VOK_LARGEUR(E, Adresse4)},
    {"CodePostal = %s;", VOK_MEMBRE(E, CodePostal), VOK_LARGEUR(E, CodePostal)},
    {"Ville = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return NomVille(Ev(a).Ville); }},
    {"Pays = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return paysLieuxGEP::NomPays(Ev(a).Pays); }},
    {"EstExtrait = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(Ev(a).EstExtrait); }},
};
constexpr auto TraceEleve = JoindreTrace(TraceNomEtPrenoms<E>(), TraceSuiteEleve);

constexpr uint64_t Bit(int n) { return uint64_t(1) << n; }

// ---- Changes used by the check --------------------------------------------------------------------

bool ChangerReference(uint8_t variante, uint16_t membre, uint32_t valeur)
{
    return ModifierChamp32(TableEleve, variante, membre, valeur);
}

// Places and countries are reached through their hooks, MEF and GEP students through the exchange unit's.
constexpr Lien LiensEleve[] = {
    paysLieuxGEP::LienLieu("Lieu", VOK_MEMBRE(E, Lieu)),
    paysLieuxGEP::LienPays("PaysNat", VOK_MEMBRE(E, PaysNat)),
    {.nom = "MEF", .membre = VOK_MEMBRE(E, MEF), .existe = MEFExiste},
    {.nom = "Regime", .membre = VOK_MEMBRE(E, Regime), .optionnelle = false, .cible = &TableRegime},
    {.nom = "RegimeSortie", .membre = VOK_MEMBRE(E, RegimeSortie), .optionnelle = false, .cible = &TableRegimeSortie},
    {.nom = "EleveGEP", .membre = VOK_MEMBRE(E, EleveGEP), .existe = EleveGEPExiste},
    {.nom = "Ville", .membre = VOK_MEMBRE(E, Ville), .cible = &TableVille},
    paysLieuxGEP::LienPays("Pays", VOK_MEMBRE(E, Pays)),
};

} // namespace

// Holds the layouts of the table's own files; the one for the old single stream is not among them
// and is passed by LireElevesFlux itself.
const Table TableEleve{
    .nom = "ELEVE",
    .module = 0x5F,
    .tailleArticle = sizeof(E),
    .index = IndexEleve,
    .dispositions = DispositionsEleve,
    // Merges take the destination's student of the same name, first name and birth date.
    .membreCle = VOK_MEMBRE(E, Nom),
    .largeurCle = VOK_LARGEUR(E, Nom),
    .libelle = "Eleve",
    .trace = TraceEleve,
    .champsIdentifiants = 1,
    .liens = LiensEleve,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionEleves,
    .apresLecture = ApresLectureEleves,
    .apresEcriture = ApresEcritureEleves,
    .etat = EtatDe<E>,
    .verifierCourant = VerifierEleveCourant,
};

void InscrireTableEleve()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableEleve);
    // The places and countries of students read from an old single stream are old numbers until
    // every block is read.
    InscrireEtapeApresAncienFormat(TraduireLieuxEtPaysEleves);
}

void InitialiserArticleEleve()
{
    // The regimes are required: a student with either of them at 0 fails both VerifierEleveCourant
    // and PreparerFusionEleves, so a blank record needs more than zeros.
    ViderAvecRegimesSansLibelle<E>(TableEleve);
}

uint32_t EleveSansNom() { return 0; }
uint32_t TailleArticleEleve(uint32_t nombre) { return nombre * uint32_t(sizeof(E)); }
uint32_t NombreEleves() { return Nombre(TableEleve); }
// Record numbers serve in memory and Idents in the file; this function and the next convert
// between them.
uint32_t IdentEleve(uint32_t eleve) { return IdentDe(TableEleve, eleve); }
uint32_t EleveDIdent(uint32_t ident) { return NumeroDIdent(TableEleve, ident); }
bool EleveExiste(uint32_t eleve) { return Existe(TableEleve, eleve); }
bool EleveIdentExiste(uint32_t ident) { return ExisteIdent(TableEleve, ident); }
bool ChercherEleveParIdent(uint32_t ident) { return ChercherIdent(TableEleve, ident); }

bool ChercherEleveParNomPrenomDate(std::string_view nom, std::string_view prenom, double date)
{
    E* e = ElevesCourant();
    if (!e)
        return false;
    // The current record serves as the search key: name and date are written over it here, and
    // ChercherTexte receives the first name along with the member it belongs to. Changes not yet
    // saved in these fields are lost by the search, so it should not be called in the middle of an
    // edit.
    PoserTexte(e, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom), nom);
    e->Date = date;
    return ChercherTexte(TableEleve, 3, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom), prenom);
}

bool AjouterEleveCourant() { return AjouterCourant(TableEleve); }

void LireElevesFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableEleve, flux, nombre, ajouter, DispositionFlux);
}

void TraduireLieuxEtPaysEleves()
{
    // The fields still hold the old numbers left by ApresLectureEleves. Both are replaced before
    // the single XiModifier, so a student is modified once.
    TraduireApresFluxAncien(TableEleve, [](void* h) {
        Poser32(h, VOK_MEMBRE(E, PaysNat), ReferenceTraduite(Lire32(h, VOK_MEMBRE(E, PaysNat)), "PAYS"));
        Poser32(h, VOK_MEMBRE(E, Lieu), ReferenceTraduite(Lire32(h, VOK_MEMBRE(E, Lieu)), "LIEU"));
        XiModifier(h);
    });
}

bool VerifierEleveCourant(bool reparer, bool signaler)
{
    E* e = ElevesCourant();
    if (!e)
        return true;
    // Kept because a repair can change or delete the current record; the number allows the loop to
    // find the same student again.
    const uint32_t numero = XiNumeroCourant(e);
    // valide judges the record it is given, while reparation takes no argument and acts on the
    // table's current record, so the student must be current when a repair runs.
    struct Test {
        const char* message;
        const char* impossible;
        bool (*valide)(const E&);
        void (*reparation)();
    };
    // An optional reference accepts 0 and is repaired to 0: a MEF that no longer exists becomes 0.
    // The regimes refuse 0 and are repaired to their placeholder record, and the town goes back to
    // VilleSansLibelle, whose number is accepted without being looked up.
    static const Test tests[] = {
        {"NumeroLieu incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.Lieu == 0 || paysLieuxGEP::LieuExiste(x.Lieu); },
         [] { ChangerReference(0x08, VOK_MEMBRE(E, Lieu), 0); }},
        {"Nationalite incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.PaysNat == 0 || paysLieuxGEP::PaysExiste(x.PaysNat); },
         [] { ChangerReference(0x0A, VOK_MEMBRE(E, PaysNat), 0); }},
        {"NumeroMEF incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.MEF == 0 || MEFExiste(x.MEF); }, [] { ChangerReference(0x0E, VOK_MEMBRE(E, MEF), 0); }},
        {"NumeroRegime incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.Regime != 0 && RegimeExiste(x.Regime); },
         [] {
             // The placeholder comes back before the student is deleted for want of it.
             RecreerSansLibelle(TableRegime);
             // The placeholder's number is asked for after RecreerSansLibelle, so that it names a
             // record that exists.
             ChangerReference(0x18, VOK_MEMBRE(E, Regime), RegimeSansLibelle());
         }},
        {"NumeroRegimeSortie incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.RegimeSortie != 0 && RegimeSortieExiste(x.RegimeSortie); },
         [] {
             // Same order as for the regime: the placeholder is recreated first, then its number
             // is written.
             RecreerSansLibelle(TableRegimeSortie);
             ChangerReference(0x1A, VOK_MEMBRE(E, RegimeSortie), RegimeSortieSansCode());
         }},
        {"NumeroVille incorrect pour l'\xC3\xA9leve ", "Correction impossible pour l'\xC3\xA9leve ",
         [](const E& x) { return x.Ville == VilleSansLibelle() || VilleExiste(x.Ville); },
         [] { ChangerReference(0x2A, VOK_MEMBRE(E, Ville), VilleSansLibelle()); }},
        {"NumeroPays incorrect pour l'\xC3\xA9l\xC3\xA8ve ", "Correction impossible pour l'\xC3\xA9l\xC3\xA8ve ",
         [](const E& x) { return x.Pays == 0 || paysLieuxGEP::PaysExiste(x.Pays); },
         [] { ChangerReference(0x2C, VOK_MEMBRE(E, Pays), 0); }},
        {"NomDivisionGEP incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.NomDivisionGEP[0] == 0 || DivisionDeNom(x) != 0; },
         [] { ModifierCourant(TableEleve, 0x12, [](void* a) { PoserTexte(a, VOK_MEMBRE(E, NomDivisionGEP), VOK_LARGEUR(E, NomDivisionGEP), ""); }); }},
        {"NumeroEleveGEP incorrect pour le eleve ", "Correction impossible pour le eleve ",
         [](const E& x) { return x.EleveGEP == 0 || EleveGEPExiste(x.EleveGEP); },
         [] { ChangerReference(0x14, VOK_MEMBRE(E, EleveGEP), 0); }},
    };
    bool resultat = true;
    // The first test takes the record as the caller left it; the later ones search for it by
    // number first.
    bool premier = true;
    for (const Test& t : tests) {
        // A repair may have deleted the student: the tests end with it.
        if (!premier && !Chercher(TableEleve, numero))
            break;
        premier = false;
        if (t.valide(*ElevesCourant()))
            continue;
        // Stays false even when the repair succeeds: the result tells whether the student was
        // correct on arrival, not whether it is now.
        resultat = false;
        // The test is passed as a routine that fetches the current record anew, so that asking it
        // after the repair judges the repaired value. The last two routines dump the student and
        // delete it.
        VerifierAvecReparation(
            reparer, signaler, t.message, t.impossible, [&] { return t.valide(*ElevesCourant()); }, t.reparation,
            [] { return TracerEleveCourant(1); }, [] { SupprimerCourant(TableEleve, false); });
    }
    return resultat;
}

std::string TracerEleveCourant(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                               bool idents)
{
    E* e = ElevesCourant();
    bool& drapeau = IdentsEnTrace();
    // The previous value is put back after the dump, not false, so that a dump started inside
    // another one leaves the outer flag as it was.
    const bool avant = drapeau;
    drapeau = idents;
    std::string texte = cadre::TracerCourant(TableEleve, champs, suffixe, false, idents, indentation);
    drapeau = avant;
    // The nested dumps below read the record directly, so they need a current student as well as
    // the caller's request.
    if (!e || !recursif)
        return texte;
    const int32_t retrait = indentation + 2;
    // An empty dump adds nothing, not even a line break; the others are set on a new line. With an
    // indentation of 4 they are written at 6.
    const auto ligne = [&](std::string ajout) {
        if (!ajout.empty())
            texte += "\r\n" + ajout;
    };
    if (champs & Bit(10) && e->Lieu != 0)
        ligne(paysLieuxGEP::TracerLieu(e->Lieu, retrait));
    if (champs & Bit(11) && e->PaysNat != 0)
        ligne(paysLieuxGEP::TracerPays(e->PaysNat, retrait));
    // The hook is tested before the call, so the MEF's own dump is left out while no unit has
    // filled it. The mask passed on counts the fields of the MEF's dump, not those of the
    // student's.
    if (champs & Bit(13) && e->MEF != 0 && CEleves().TracerMEF)
        ligne(CEleves().TracerMEF(e->MEF, Bit(3) | Bit(4) | Bit(6) | Bit(8) | Bit(9) | Bit(11) | Bit(12), retrait, true,
                            idents));
    if (champs & Bit(15)) {
        // Resolved from the name once more; an empty or unknown name gives 0 and adds no line.
        const uint32_t division = DivisionDeNom(*e);
        if (division != 0)
            ligne(TracerDivisionGEP(division, 0x1F8, "", retrait, true, idents));
    }
    if (champs & Bit(16) && e->EleveGEP != 0 && CEleves().TracerEleveGEP)
        ligne(CEleves().TracerEleveGEP(e->EleveGEP, Bit(3) | Bit(4) | 0x3E00, retrait, true, idents));
    // No test for 0 here, unlike the optional references above, because a student is required to
    // have both regimes.
    if (champs & Bit(19))
        ligne(TracerRegime(e->Regime, Bit(3), "", retrait));
    if (champs & Bit(20))
        ligne(TracerRegimeSortie(e->RegimeSortie, Bit(3), "", retrait));
    return texte;
}

std::string TracerEleve(uint32_t eleve, uint64_t champs, const std::string& suffixe, int32_t indentation,
                        bool recursif, bool idents)
{
    // The routine dumps whichever student is current, so it relies on TracerNumeroPar to position
    // the table on eleve before running it.
    return AccesEleve::TracerNumeroPar(eleve, suffixe, indentation,
                                       [&] { return TracerEleveCourant(champs, suffixe, indentation, recursif, idents); });
}

