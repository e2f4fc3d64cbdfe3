/*
 * Declares the table of GEP students and keeps its references valid through loading, merging,
 * deletion and checking. Field lists describe the successive stored layouts, and ApresLecture
 * completes what a layout lacks. In an old single stream references are ranks: the division is
 * translated on reading, the others by TraduireReferencesElevesGEP once the blocks are read.
 * Registration installs the steps by which deleted regimes, towns, divisions, MEF, pairs, places
 * and countries are replaced in the students. Most other methods work on the single work record
 * given by AccesEleveGEP::Courant, so a caller must first have it on the right student.
 */
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/EtapesChargement.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "model/records/WinDivisionGEP.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using E = TEleveGEP;

constexpr auto CleIdentite = CleIdentiteEleve<E>();
// Compared as text, which is why a number read from an old layout must become text before the
// record is stored.
constexpr PartieCle CleNumero[] = {{VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement), ComparerChainesCourtes}};
constexpr PartieCle CleResponsables[] = {{VOK_MEMBRE(E, ResponsablesEleveGEP), 4, ComparerCardinaux}};
constexpr PartieCle CleNumeroNational[] = {{VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational), ComparerChainesCourtes}};
// Calls in this unit count these from 3: the identity is sought on 3 and a pair of responsables on
// 5. Changing the order would send those calls to another key. Several students may share a pair,
// as PourChaqueEleveGEPDeResponsables expects.
constexpr Index IndexEleveGEP[] = {
    {true, CleIdentite}, {false, CleNumero}, {false, CleResponsables}, {false, CleNumeroNational}};

// Up to the 280-byte layout the number in the establishment is a number, read into the first bytes of
// its text and written out as text there too.
constexpr Champ ChampIdentEleveGEP[] = {{0, 4, MembreIdent, 4}};
constexpr auto IdentiteEleveGEP = JoindreChamps(ChampIdentEleveGEP, ChampsNomPremierPrenom<E>(4));
// The 4-byte number lands on the first bytes of the text member NumeroDansEtablissement;
// NumeroEnTexte rewrites it in place after reading.
constexpr Champ Numeros56Propres[] = {
    {56, 4, VOK_MEMBRE(E, NumeroDansEtablissement), 4},
    {60, 4, VOK_REFERENCE(E, ResponsablesEleveGEP, TableResponsablesEleveGEP, AbandonnerSiInconnue)},
    {64, 17, VOK_TEXTE(E, NumeroNational)}};
constexpr auto Numeros56EleveGEP = JoindreChamps(IdentiteEleveGEP, Numeros56Propres);
// d moves the group as a whole: with 0 the MEF of the year is at 104 and Redoublant at 108, with 8
// they are at 112 and 116.
template <uint16_t d>
constexpr Champ Scolarite104EleveGEP[] = {{104 + d, 4, VOK_REFERENCE(E, InfoAnneeMEFGEP, TableMEFGEP, AbandonnerSiInconnue)},
                                          {108 + d, 1, VOK_MEMBRE(E, Redoublant), 1}};
// The records of 120 bytes, and from 128 on 8 bytes further.
template <uint16_t d>
constexpr auto Debut120EleveGEP =
    JoindreChamps(Numeros56EleveGEP, ChampsNaissance<E>(80 + d, VOK_MEMBRE(E, Nationalite)), Scolarite104EleveGEP<d>);
constexpr Champ Fin120EleveGEP[] = {{112, 4, VOK_REFERENCE(E, DivisionGEP, TableDivisionGEP, AbandonnerSiInconnue)},
                                    {116, 4, VOK_REFERENCE(E, MEFGEP, TableMEFGEP, AbandonnerSiInconnue)}};
constexpr auto Champs120 = JoindreChamps(Debut120EleveGEP<0>, Fin120EleveGEP);
constexpr Champ Fin128EleveGEP[] = {{120, 4, VOK_REFERENCE(E, DivisionGEP, TableDivisionGEP, AbandonnerSiInconnue)},
                                    {124, 4, VOK_REFERENCE(E, MEFGEP, TableMEFGEP, AbandonnerSiInconnue)}};
constexpr auto Champs128 = JoindreChamps(Debut120EleveGEP<8>, Fin128EleveGEP);
// The regime comes in at 120 and pushes the division and the MEF 4 bytes on from their places in
// the 128-byte records. It takes Abandonner, not AbandonnerSiInconnue like its neighbours: it is
// the one reference here that is not optional.
constexpr Champ Fin160EleveGEP[] = {{120, 4, VOK_REFERENCE(E, Regime, TableRegime, Abandonner)},
                                    {124, 4, VOK_REFERENCE(E, DivisionGEP, TableDivisionGEP, AbandonnerSiInconnue)},
                                    {128, 4, VOK_REFERENCE(E, MEFGEP, TableMEFGEP, AbandonnerSiInconnue)},
                                    {132, 21, VOK_TEXTE(E, Telephone)}};
constexpr auto Champs160 = JoindreChamps(Debut120EleveGEP<8>, Fin160EleveGEP);
// The telephone ends at 132 + 21 = 153. The 160-byte list maps nothing at that byte, so the flag
// is joined from the 280-byte layout on.
constexpr Champ AvecSMS153EleveGEP[] = {{153, 1, VOK_MEMBRE(E, AvecSMS), 1}};
constexpr auto Debut280EleveGEP = JoindreChamps(Champs160, AvecSMS153EleveGEP);
constexpr Champ Fin280EleveGEP[] = {{212, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)}, {216, 61, VOK_TEXTE(E, EMail)}};
constexpr auto Champs280 = JoindreChamps(Debut280EleveGEP, ChampsAdresseCourte<E>(154), Fin280EleveGEP);
// From here on the number is stored as 12 bytes of text, and NumeroEnTexte must not touch it.
constexpr Champ Numeros108EleveGEP[] = {
    {108, 12, VOK_TEXTE(E, NumeroDansEtablissement)},
    {120, 4, VOK_REFERENCE(E, ResponsablesEleveGEP, TableResponsablesEleveGEP, AbandonnerSiInconnue)},
    {124, 17, VOK_TEXTE(E, NumeroNational)}};
constexpr Champ Scolarite168EleveGEP[] = {{168, 4, VOK_REFERENCE(E, InfoAnneeMEFGEP, TableMEFGEP, AbandonnerSiInconnue)},
                                          {172, 1, VOK_MEMBRE(E, Redoublant), 1},
                                          {176, 4, VOK_REFERENCE(E, Regime, TableRegime, Abandonner)},
                                          {180, 4, VOK_REFERENCE(E, DivisionGEP, TableDivisionGEP, AbandonnerSiInconnue)},
                                          {184, 4, VOK_REFERENCE(E, MEFGEP, TableMEFGEP, AbandonnerSiInconnue)},
                                          {188, 21, VOK_TEXTE(E, Telephone)},
                                          {209, 1, VOK_MEMBRE(E, AvecSMS), 1}};
// Shared by the 336, 424 and 432-byte layouts, whose bytes from 108 up to the address at 210 are
// the same.
constexpr auto Milieu424EleveGEP =
    JoindreChamps(Numeros108EleveGEP, ChampsNaissance<E>(144, VOK_MEMBRE(E, Nationalite)), Scolarite168EleveGEP);
// Takes the identity with the first first name alone, as the older layouts do; nothing is mapped
// between it and offset 108.
constexpr auto Debut336EleveGEP = JoindreChamps(IdentiteEleveGEP, Milieu424EleveGEP);
constexpr Champ Fin336EleveGEP[] = {{268, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)}, {272, 61, VOK_TEXTE(E, EMail)}};
constexpr auto Champs336 = JoindreChamps(Debut336EleveGEP, ChampsAdresseCourte<E>(210), Fin336EleveGEP);
// The longer address moves the town from 268 to 348. The country has no target table here, since
// its table belongs to another unit; IdentDiffere stands in its place.
constexpr Champ Fin424EleveGEP[] = {{348, 4, VOK_REFERENCE(E, Ville, TableVille, AbandonnerSiInconnue)},
                                    {352, 4, VOK_MEMBRE(E, Pays), 4, Conversion::IdentDiffere},
                                    {356, 61, VOK_TEXTE(E, EMail)}};
constexpr auto Champs424 = JoindreChamps(ChampIdentEleveGEP, ChampsNomEtPrenoms<E>(4), Milieu424EleveGEP,
                                         ChampsAdresse<E>(210), Fin424EleveGEP);
// The leaving date is appended at 424, so the 432-byte list is the 424-byte one plus this field.
constexpr Champ SortieEleveGEP[] = {{424, 8, VOK_MEMBRE(E, DateSortieEtablissement), 8, Conversion::Reel}};
constexpr auto Champs432 = JoindreChamps(Champs424, SortieEleveGEP);
// Oldest first, with rising version bounds; the last entry has none and is the current layout. A
// new layout goes at the end, and the former last one then needs a bound. ApresLecture decides by
// the size of the entry, so the sizes matter there too.
constexpr Disposition DispositionsEleveGEP[] = {
    {120, Champs120, {11, 0, 0, 0}, 1},  {128, Champs128, {12, 0, 0, 0}, 1}, {160, Champs160, {12, 0, 2, 0}, 3},
    {280, Champs280, {12, 0, 7, 0}, 3},  {336, Champs336, {13, 0, 0, 0}, 1}, {424, Champs424, {13, 0, 5, 0}, 3},
    {432, Champs432},
};

// Old single streams: no Ident, each reference the rank of its record in the stream.
constexpr Champ SuiteFlux112EleveGEP[] = {{104, 4, VOK_MEMBRE(E, DivisionGEP), 4}, {108, 4, VOK_MEMBRE(E, MEFGEP), 4}};
// Division and MEF are plain members here, not references: what is read is a rank, which must not
// be looked up as an Ident.
constexpr auto Champs112 = JoindreChamps(ChampsTeteFluxEleve<E>(VOK_MEMBRE(E, Nationalite), VOK_MEMBRE(E, InfoAnneeMEFGEP)), SuiteFlux112EleveGEP);
constexpr Disposition DispositionFlux112{112, Champs112};

const E& Ev(const void* a) { return *static_cast<const E*>(a); }

// The 112-byte layout would pass this test too, but ApresLecture returns before asking.
bool NumeroEnNombre(const Disposition& l) { return l.taille <= 280; }

// 42 -> "00042"; 0 -> "".
void NumeroEnTexte(E& e)
{
    // Must be read before PoserTexte writes over the same bytes.
    const uint32_t numero = Lire32(&e, VOK_MEMBRE(E, NumeroDansEtablissement));
    // A 32-bit number has at most 10 digits, so the cut at 11 loses nothing. Numbers of 5 digits
    // or more get no leading zeros: 123456 stays "123456".
    std::string texte = numero == 0 ? std::string() : std::to_string(numero).substr(0, 11);
    if (!texte.empty() && texte.size() < 5)
        texte.insert(0, 5 - texte.size(), '0');
    PoserTexte(&e, VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement), texte);
}

// Called with the layout the record was read by, and fills in what that layout could not give.
// Neither RegimeSortie nor ATransferer is named in the field lists above, so their values are set
// here.
bool ApresLecture(void* article, const Disposition& lue)
{
    E& e = *static_cast<E*>(article);
    // Compared by address: DispositionFlux112 is the very object LireElevesGEPFlux passes on.
    if (&lue == &DispositionFlux112) {
        uint32_t division = e.DivisionGEP;
        // TraduireReference rewrites the local rank into a record number; a rank without
        // translation becomes 0, no division. TraduireReferencesElevesGEP leaves this member out
        // because it is settled here, and a second translation would take the number for a rank.
        e.DivisionGEP =
            division != 0 && TraduireReference(division, TableDivisionGEP) ? division : 0;
        return true;
    }
    if (NumeroEnNombre(lue))
        NumeroEnTexte(e);
    // The records of 120 and 128 bytes, which have no regime either, get 0; from 160 bytes on the
    // student gets the exit regime without code.
    e.RegimeSortie = lue.taille >= 160 ? RegimeSortieSansCode() : 0;
    e.ATransferer = 0;
    return true;
}

// Without translation, the MEF, the regime and the division take the placeholder, or leave the
// student out in mode 3; the other references leave it out.
bool TraduireOuRemplacer(void* article, uint16_t membre, const char* table, uint32_t remplacant, bool mode3)
{
    if (TraduireChamp(article, membre, table))
        return true;
    Poser32(article, membre, remplacant);
    return !mode3;
}

// Returns false to leave the student out of the merge. With an unknown MEF, phase 3 drops the
// student while another phase keeps it under MEFGEPSansNom(). An untranslated pair or town drops
// it in any phase.
bool PreparerFusion(void* article, const TypeTransfertBases& transfert)
{
    E& e = *static_cast<E*>(article);
    const bool mode3 = transfert.PhaseDemandee == 3;
    if (!TraduireChamp(article, VOK_MEMBRE(E, ResponsablesEleveGEP), TableResponsablesEleveGEP.nom))
        return false;
    if (!TraduireOuRemplacer(article, VOK_MEMBRE(E, InfoAnneeMEFGEP), TableMEFGEP.nom, MEFGEPSansNom(), mode3))
        return false;
    // The regime is required: 0 has no translation either.
    if (e.Regime == 0 || !TraduireChamp(article, VOK_MEMBRE(E, Regime), TableRegime.nom)) {
        if (mode3)
            return false;
        e.Regime = RegimeSansLibelle();
    }
    if (!TraduireOuRemplacer(article, VOK_MEMBRE(E, DivisionGEP), TableDivisionGEP.nom, DivisionGEPSansNom(), mode3) ||
        !TraduireOuRemplacer(article, VOK_MEMBRE(E, MEFGEP), TableMEFGEP.nom, MEFGEPSansNom(), mode3))
        return false;
    if (!TraduireChamp(article, VOK_MEMBRE(E, Ville), TableVille.nom))
        return false;
    // The source's exit regime is not translated: the merged student starts again from the one
    // without code.
    e.RegimeSortie = RegimeSortieSansCode();
    return true;
}

// 0 gives the masculine text, any other value the feminine one.
std::string TexteSexe(uint8_t sexe) { return TraduireCle(sexe != 0 ? "WinAffEleveF" : "WinAffEleveM"); }
// A date of 0 or below counts as unknown and gives an empty text.
std::string TexteDate(double date) { return date > 0 ? DateToStr(date) : std::string(); }

// The dump of the current record needs the Idents flag for its composite items: kept while it runs.
bool& IdentsEnTrace()
{
    // The lambdas of the trace table receive the record and nothing else, so the flag reaches them
    // through this shared variable, set by TracerEleveGEPCourant.
    static bool idents = false;
    return idents;
}

std::string Reference(uint32_t numero, uint32_t (*ident)(uint32_t))
{
    // Shown as signed: a value of 4294967295 is written -1.
    return std::to_string(int32_t(IdentsEnTrace() ? ident(numero) : numero));
}

// The place of an entry is its bit in the mask of fields. NumeroDansEtablissement is 7, the pair
// 8, the birth items 10, the MEF of the year 11, division 12, MEF 13 and regime 14.
// TracerEleveGEPCourant tests these bits by number, so an entry added in the middle shifts them
// and its tests must follow.
constexpr ChampTrace TraceSuiteEleveGEP[] = {
    {"NumeroDansEtablissement = %s;", VOK_MEMBRE(E, NumeroDansEtablissement), VOK_LARGEUR(E, NumeroDansEtablissement)},
    {"ResponsablesEleveGEP = %d;", VOK_MEMBRE(E, ResponsablesEleveGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0,
     IdentResponsablesEleveGEP},
    {"NumeroNational = '%s';", VOK_MEMBRE(E, NumeroNational), VOK_LARGEUR(E, NumeroNational)},
    {"%s", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         // Four members under one bit: the trace cannot follow the place and the country as single
         // references, so TracerEleveGEPCourant adds their lines.
         const E& e = Ev(a);
         return "Date = " + TexteDate(e.Date) + "; Lieu = " + Reference(e.Lieu, paysLieuxGEP::IdentLieu) +
                "; Nationalite = " + Reference(e.Nationalite, paysLieuxGEP::IdentPays) + "; Sexe = " +
                TexteSexe(e.Sexe) + ";";
     }},
    {"%s", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         const E& e = Ev(a);
         return "InfoAnneeMEFGEP = " + Reference(e.InfoAnneeMEFGEP, IdentMEFGEP) + "; Redoublant = " +
                TexteVraiFaux(e.Redoublant) + ";";
     }},
    {"DivisionGEP = %d;", VOK_MEMBRE(E, DivisionGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentDivisionGEP},
    {"MEFGEP = %d;", VOK_MEMBRE(E, MEFGEP), 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentMEFGEP},
    {"Regime = %d;", VOK_MEMBRE(E, Regime), 4, GenreTrace::Reference, nullptr, &TableRegime},
    {"Telephone = '%s';", VOK_MEMBRE(E, Telephone), VOK_LARGEUR(E, Telephone)},
    TraceAvecSMS<E>("AvecSMS = '%s';"),
    {"Adresse1 = '%s';", VOK_MEMBRE(E, Adresse1), VOK_LARGEUR(E, Adresse1)},
    {"Adresse2 = '%s';", VOK_MEMBRE(E, Adresse2), VOK_LARGEUR(E, Adresse2)},
    {"Adresse3 = '%s';", VOK_MEMBRE(E, Adresse3), VOK_LARGEUR(E, Adresse3)},
    {"Adresse4 = '%s';", VOK_MEMBRE(E, Adresse4), VOK_LARGEUR(E, Adresse4)},
    {"Code postal = '%s';", VOK_MEMBRE(E, CodePostal), VOK_LARGEUR(E, CodePostal)},
    {"EMail = '%s';", VOK_MEMBRE(E, EMail), VOK_LARGEUR(E, EMail)},
    {"DateSortieEtablissement = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return DateToStr(Ev(a).DateSortieEtablissement); }},
    {"Ville = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return NomVille(Ev(a).Ville); }},
    {"Pays = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return paysLieuxGEP::NomPays(Ev(a).Pays); }},
};
constexpr auto TraceEleveGEP = JoindreTrace(TraceNomEtPrenoms<E>(), TraceSuiteEleveGEP);

// A value of 0 means no reference: it returns false at once, or a search for 0 would find the
// students that have none. The routine returns true to stop the walk and false to go on.
bool ParcourirChamp(uint16_t membre, uint32_t valeur, int32_t index, const std::function<bool()>& routine)
{
    return valeur != 0 && ParcourirChamp32(TableEleveGEP, index, membre, valeur, routine);
}

// Each student whose member names the record going is given that table's placeholder, read again for each
// student, through the member's edit.
void DonnerSansNom(uint16_t membre, uint32_t ancien, int32_t index, bool (*modifier)(uint32_t), uint32_t (*sansNom)())
{
    // The routine returns false so that the walk goes on to the remaining students. The indexes
    // given by the callers, 0 and 3, are not keyed on the member being changed, so an edit does
    // not move the student within the walk.
    ParcourirChamp(membre, ancien, index, [&] {
        modifier(sansNom());
        return false;
    });
}

// Without case nor accents, through US-ASCII.
std::string Simplifie(std::string_view texte)
{
    std::string ascii;
    // A text that cannot be converted is kept with its accents and merely upper-cased, so the
    // comparison still takes place.
    try {
        ascii = TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(texte), CodePageUsAscii);
    } catch (const EConversionPageDeCode&) {
        ascii = std::string(texte);
    }
    // Through unsigned char, because toupper is undefined for a negative char, which a kept
    // accented byte can be.
    for (char& c : ascii)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return ascii;
}

// What other tables' deletions do to the students that point to the record going.
void InscrireCascades()
{
    VOK_UNITE_INSCRITE();
    InscrireReferenceRemplacee(
        TableRegime, RangSuppression::RegimeElevesGEP, 2,
        [](uint32_t regime, const std::function<bool()>& r) { return ParcourirChamp(VOK_MEMBRE(E, Regime), regime, 0, r); },
        [] {
            // The regime without label may itself be missing; the edit is then not made, rather
            // than pointing the student at a regime that does not exist.
            const uint32_t sansLibelle = RegimeSansLibelle();
            if (RegimeExiste(sansLibelle))
                ModifierRegimeEleveGEPCourant(sansLibelle);
        });
    InscrireReferenceRemplacee(
        TableVille, RangSuppression::VilleElevesGEP, 4,
        [](uint32_t ville, const std::function<bool()>& r) { return ParcourirChamp(VOK_MEMBRE(E, Ville), ville, 3, r); },
        [] { ModifierVilleEleveGEPCourant(VilleSansLibelle()); });
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::ElevesGEP, [](uint32_t division) {
        DonnerSansNom(VOK_MEMBRE(E, DivisionGEP), division, 0, ModifierDivisionGEPEleveGEPCourant, DivisionGEPSansNom);
    });
    // A student holds two MEF, that of the year and its own, and either may name the one deleted.
    // Both members are walked in turn, so a student with the same MEF in both gets two edits.
    InscrireEtapeSuppression(TableMEFGEP, RangSuppressionMEFGEP::ElevesGEP, [](uint32_t mef) {
        DonnerSansNom(VOK_MEMBRE(E, InfoAnneeMEFGEP), mef, 0, ModifierInfoAnneeMEFGEPEleveGEPCourant, MEFGEPSansNom);
        DonnerSansNom(VOK_MEMBRE(E, MEFGEP), mef, 0, ModifierMEFGEPEleveGEPCourant, MEFGEPSansNom);
    });
    // This walk runs on the pair's own index, whose key the edit changes under it. That is why it
    // goes through ChangerChacun and not DonnerSansNom.
    InscrireEtapeSuppression(TableResponsablesEleveGEP, RangSuppressionResponsablesEleveGEP::ElevesGEP,
                             [](uint32_t paire) {
                                 ChangerChacun(PourChaqueEleveGEPDeResponsables, paire, [] {
                                     ModifierResponsablesEleveGEPCourant(ResponsablesEleveGEPSansNom());
                                 });
                             });
}

// The base's students keep the GEP student they came from: a GEP student that goes leaves its students;
// a student that goes takes its GEP student.
void InscrireElevesDesElevesGEP()
{
    VOK_UNITE_INSCRITE();
    CrochetsEleves& eleves = CrochetsDesEleves();
    eleves.EleveGEPDIdent = EleveGEPDIdent;
    eleves.IdentEleveGEP = IdentEleveGEP;
    eleves.EleveGEPExiste = AccesEleveGEP::Existe;
    eleves.NumeroDansEtablissementEleveGEP = NumeroDansEtablissementEleveGEP;
    // The hook takes the indentation third, TracerEleveGEP takes it last: the arguments are put
    // back in order here.
    eleves.TracerEleveGEP = [](uint32_t eleve, uint64_t champs, int32_t indentation, bool recursif, bool idents) {
        return TracerEleveGEP(eleve, champs, "", recursif, idents, indentation);
    };
    // 0 stands for no current student, also when the table has no handle.
    eleves.EleveGEPCourant = [] {
        void* h = Handle(TableEleveGEP);
        return h ? XiNumeroCourant(h) : 0u;
    };
    // Setting the link to 0 keeps the base's student and removes its reference to a number that is
    // about to go.
    InscrireEtapeSuppression(TableEleveGEP, RangSuppressionEleveGEP::Eleves, [](uint32_t eleveGEP) {
        ChangerChacun(ParcourirElevesDeEleveGEP, eleveGEP, [] { ModifierEleveGEPEleveCourant(0); });
    });
    InscrireEtapeSuppression(TableEleve, RangSuppressionEleve::EleveGEP, [](uint32_t eleve) {
        // The link is read from the student while its record still exists; 0 is the value given
        // when it cannot be read.
        const uint32_t eleveGEP =
            SurArticle(TableEleve, eleve, 0u, [](void* h) { return static_cast<const TEleve*>(h)->EleveGEP; });
        // Deleting the GEP student runs the step above in its turn. If two students share one GEP
        // student, the deletion of the first removes it and sets the second's link to 0.
        if (eleveGEP != 0 && AccesEleveGEP::Existe(eleveGEP))
            SupprimerEleveGEP(eleveGEP);
    });
}

// The GEP students' uses of countries and places count, and go to none when their country or place goes.
void InscrirePaysLieuxDesElevesGEP()
{
    VOK_UNITE_INSCRITE();
    // Returning true at the first student found ends the walk: one use is enough to answer.
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::EleveGEPNationalite, [](uint32_t pays) {
        return ParcourirChamp(VOK_MEMBRE(E, Nationalite), pays, 0, [] { return true; });
    });
    // A country may be a student's nationality and the country of its address; the two members are
    // treated separately.
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::ElevesGEP, [](uint32_t pays) {
        DonnerSansNom(VOK_MEMBRE(E, Nationalite), pays, 0, ModifierNationaliteEleveGEPCourant, PaysSansNom);
        DonnerSansNom(VOK_MEMBRE(E, Pays), pays, 3, ModifierPaysEleveGEPCourant, PaysSansNom);
    });
    InscrireSondeUtilisation(TableLieu, BitUtilisationLieu::EleveGEP, [](uint32_t lieu) {
        return ParcourirChamp(VOK_MEMBRE(E, Lieu), lieu, 0, [] { return true; });
    });
    InscrireEtapeSuppression(TableLieu, RangSuppressionLieu::ElevesGEP, [](uint32_t lieu) {
        DonnerSansNom(VOK_MEMBRE(E, Lieu), lieu, 0, ModifierLieuEleveGEPCourant, LieuSansNom);
    });
}

// Places and countries are another unit's, reached through its hooks.
constexpr Lien LiensEleveGEP[] = {
    {.nom = "ResponsablesEleveGEP", .membre = VOK_MEMBRE(E, ResponsablesEleveGEP), .cible = &TableResponsablesEleveGEP},
    paysLieuxGEP::LienLieu("Lieu", VOK_MEMBRE(E, Lieu)),
    paysLieuxGEP::LienPays("Nationalite", VOK_MEMBRE(E, Nationalite)),
    {.nom = "InfoAnneeMEFGEP", .membre = VOK_MEMBRE(E, InfoAnneeMEFGEP), .cible = &TableMEFGEP},
    {.nom = "Regime", .membre = VOK_MEMBRE(E, Regime), .optionnelle = false, .cible = &TableRegime},
    {.nom = "RegimeSortie", .membre = VOK_MEMBRE(E, RegimeSortie), .optionnelle = false, .cible = &TableRegimeSortie},
    {.nom = "DivisionGEP", .membre = VOK_MEMBRE(E, DivisionGEP), .cible = &TableDivisionGEP},
    {.nom = "MEFGEP", .membre = VOK_MEMBRE(E, MEFGEP), .cible = &TableMEFGEP},
    {.nom = "Ville", .membre = VOK_MEMBRE(E, Ville), .cible = &TableVille},
    paysLieuxGEP::LienPays("Pays", VOK_MEMBRE(E, Pays)),
};

} // namespace

// Merges take the destination's student of the same name, first name and birth date.
constinit const Table TableEleveGEP = MiroirGEP<E, "EleveGEP">::Decrire(
    0x4A, IndexEleveGEP, DispositionsEleveGEP, TraceEleveGEP,
    {
        .liens = LiensEleveGEP,
        .preparerFusion = PreparerFusion,
        .apresLecture = ApresLecture,
        .verifierCourant = VerifierEleveGEPCourant,
    });

// Until this has run, deletions in the other tables do not reach the students' references.
void InscrireTableEleveGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableEleveGEP);
    InscrireCascades();
    // The places, countries, pairs and MEF of students read from an old single stream are ranks until
    // every block is read.
    InscrireEtapeApresAncienFormat(TraduireReferencesElevesGEP);
    InscrireElevesDesElevesGEP();
    InscrirePaysLieuxDesElevesGEP();
}

void InitialiserEleveGEP()
{
    ViderAvecRegimesSansLibelle<E>(TableEleveGEP);
}

// Seeks on the three parts of the identity key. Name and date are put in the work record first,
// because ChercherTexte is given the first name alone. A failed search thus still overwrites the
// identity in the work record.
bool ChercherEleveGEPParIdentite(std::string_view nom, std::string_view prenom, double date)
{
    E* e = AccesEleveGEP::Courant();
    if (!e)
        return false;
    PoserTexte(e, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom), nom);
    e->Date = date;
    return ChercherTexte(TableEleveGEP, 3, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom), prenom);
}

// The number finds the student, then two of name, first name and birth date must agree. A matching
// name and first name with another date counts 2 and is accepted; a matching name alone counts 1
// and is refused. After a refusal the work record stays on the student found by number.
bool ChercherEleveGEPParNumeroEtIdentite(std::string_view numero, std::string_view nom, std::string_view prenom,
                                         double date)
{
    if (!ChercherEleveGEPParNumero(numero))
        return false;
    const E& e = *AccesEleveGEP::Courant();
    // The dates are compared exactly, with no tolerance, while the names are compared without case
    // or accents.
    const int accords = int(Simplifie(LireTexte(&e, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom))) == Simplifie(nom)) +
                        int(Simplifie(LireTexte(&e, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom))) == Simplifie(prenom)) +
                        int(e.Date == date);
    return accords >= 2;
}

bool AjouterEleveGEPCourant()
{
    E* e = AccesEleveGEP::Courant();
    if (!e)
        return false;
    // Replaces whatever exit regime the caller had put in the work record, so that a new student
    // has a valid one.
    e->RegimeSortie = RegimeSortieSansCode();
    return AjouterCourant(TableEleveGEP);
}

// Changes the work record alone: nothing is stored until the student is added or written.
void FixerIdentiteEleveGEPCourant(std::string_view nom, std::string_view prenom, double date)
{
    if (E* e = AccesEleveGEP::Courant()) {
        PoserTexte(e, VOK_MEMBRE(E, Nom), VOK_LARGEUR(E, Nom), nom);
        PoserTexte(e, VOK_MEMBRE(E, Prenom), VOK_LARGEUR(E, Prenom), prenom);
        e->Date = date;
    }
}

bool SupprimerEleveGEPCourant(bool) { return SupprimerCourant(TableEleveGEP, true); }

bool SupprimerEleveGEP(uint32_t eleve) { return Supprimer(TableEleveGEP, eleve, true); }

bool SupprimerTousLesElevesGEP()
{
    return ViderTable(TableEleveGEP, [] { return SupprimerEleveGEPCourant(); });
}

void MarquerEleveGEPCourant(bool marque)
{
    E* e = AccesEleveGEP::Courant();
    // Number 0 means the work record is on no stored student, so there is nothing to write back.
    if (!e || XiNumeroCourant(e) == 0)
        return;
    e->ATransferer = marque ? 1 : 0;
    XiModifier(e);
}

// Reads through the whole table but rewrites the marked students alone.
void EffacerMarquesElevesGEP()
{
    E* e = AccesEleveGEP::Courant();
    if (!e)
        return;
    // The loop moves the work record; the guard puts it back on the caller's student at the end.
    XiPositionGuard garde(e);
    for (uint32_t n : NumerosDansIndex(TableEleveGEP, 0))
        if (XiLireArticle(e, n) && e->ATransferer != 0) {
            e->ATransferer = 0;
            XiModifier(e);
        }
}

bool ParcourirElevesGEP(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableEleveGEP, index, routine);
}

bool ModifierResponsablesEleveGEPCourant(uint32_t paire)
{
    // AccesResponsablesEleveGEP::Existe is passed along so that the edit can test the pair it is
    // given.
    return AccesEleveGEP::ModifierReferenceOptionnelle(0x06, VOK_MEMBRE(E, ResponsablesEleveGEP), paire, AccesResponsablesEleveGEP::Existe);
}

bool ModifierResponsablesEleveGEP(uint32_t eleve, uint32_t paire)
{
    return AccesEleveGEP::AvecNumero(eleve, [&] { return ModifierResponsablesEleveGEPCourant(paire); });
}

bool ModifierDivisionGEPEleveGEP(uint32_t eleve, uint32_t division)
{
    return AccesEleveGEP::AvecNumero(eleve, [&] { return ModifierDivisionGEPEleveGEPCourant(division); });
}

std::string DateEleveGEPCourant()
{
    const E* e = AccesEleveGEP::Courant();
    return e ? TexteDate(e->Date) : std::string();
}
std::string SexeEleveGEPCourant()
{
    const E* e = AccesEleveGEP::Courant();
    // Without a current student this gives the masculine text, not an empty one as the date does.
    return TexteSexe(e ? e->Sexe : 0);
}

// Pair 0 has no students here: it returns false without a walk, although many students may hold 0.
bool PourChaqueEleveGEPDeResponsables(uint32_t paire, const std::function<bool()>& r)
{
    return paire != 0 && ParcourirValeur(TableEleveGEP, 5, VOK_MEMBRE(E, ResponsablesEleveGEP), paire, r);
}

// defaut answers for a missing student or one without division. A division that is named but no
// longer exists gives false, whatever defaut is.
bool EleveGEPCourantDansEtablissement(uint32_t etablissement, bool defaut)
{
    const E* e = AccesEleveGEP::Courant();
    if (!e || e->DivisionGEP == 0)
        return defaut;
    return DivisionGEPExiste(e->DivisionGEP) && EtablissementDivisionGEP(e->DivisionGEP) == etablissement;
}

// A missing or empty list gives false even when defaut is true. With defaut true, a student
// without division is accepted at the first element of a non-empty list.
bool EleveGEPCourantDansEtablissements(const TListeCardinaux* etablissements, bool defaut)
{
    if (!etablissements)
        return false;
    for (uint32_t i = 0; i < etablissements->Nombre; ++i)
        if (EleveGEPCourantDansEtablissement(etablissements->Elements[i], defaut))
            return true;
    return false;
}

bool EleveGEPCourantSorti(double date)
{
    const E* e = AccesEleveGEP::Courant();
    // A leaving date of 0 means the student has not left.
    if (!e || e->DateSortieEtablissement == 0)
        return false;
    // A date of 0 asks about today. The comparison is strict: a student leaving on the 10th is
    // still present for the 10th and gone for the 11th.
    return e->DateSortieEtablissement < (date == 0 ? Today() : date);
}

void LireElevesGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The records come out with their ranks still in place, except for the division; they are not
    // usable as references before TraduireReferencesElevesGEP.
    LireBlocParVersion(TableEleveGEP, flux, nombre, ajouter, DispositionFlux112);
}

// Must run once, after the blocks of the tables named here are read: earlier, translations would
// be missing, and a second run would take record numbers for ranks.
void TraduireReferencesElevesGEP()
{
    TraduireApresFluxAncien(TableEleveGEP, [](void* h) {
        const auto traduire = [h](uint16_t membre, std::string_view table) {
            Poser32(h, membre, ReferenceTraduite(Lire32(h, membre), table));
        };
        // Countries and places belong to another unit, so their translations are named by text and
        // not through a table declared here.
        traduire(VOK_MEMBRE(E, Nationalite), "PAYS");
        traduire(VOK_MEMBRE(E, Lieu), "LIEU");
        traduire(VOK_MEMBRE(E, ResponsablesEleveGEP), TableResponsablesEleveGEP.nom);
        traduire(VOK_MEMBRE(E, InfoAnneeMEFGEP), TableMEFGEP.nom);
        traduire(VOK_MEMBRE(E, MEFGEP), TableMEFGEP.nom);
        // Written once, after the five members are translated.
        XiModifier(h);
    });
}

// Builds a list of tests on the current student, each with its message, its condition and its
// repair, and leaves the run to VerifierLeCourant. An optional reference passes when it is 0 or
// when its record exists. The two regimes get no such leave for 0, and the town passes when it is
// the one without label.
bool VerifierEleveGEPCourant(bool reparer, bool signaler)
{
    const char* impossible = "Correction impossible pour l'eleveGEP ";
    const char* impossibleLe = "Correction impossible pour le EleveGEP ";
    const auto tests = [&](E& eleve) {
        // The tests outlive this call, so they keep a copy of the pointer to the record and not a
        // reference to a local.
        E* e = &eleve;
        return std::to_array<TestArticle>({
            {"NumeroResponsablesEleveGEP incorrect pour l'eleveGEP ", impossible,
             [e] { return e->ResponsablesEleveGEP == 0 || AccesResponsablesEleveGEP::Existe(e->ResponsablesEleveGEP); },
             [] { AccesEleveGEP::ModifierReference(0x06, VOK_MEMBRE(E, ResponsablesEleveGEP), ResponsablesEleveGEPSansNom()); }},
            {"NumeroLieu incorrect pour l'eleveGEP ", impossible,
             [e] { return e->Lieu == 0 || paysLieuxGEP::LieuExiste(e->Lieu); },
             [] { AccesEleveGEP::ModifierReference(0x0C, VOK_MEMBRE(E, Lieu), 0); }},
            {"Nationalite incorrect pour l'eleveGEP ", impossible,
             [e] { return e->Nationalite == 0 || paysLieuxGEP::PaysExiste(e->Nationalite); },
             [] { AccesEleveGEP::ModifierReference(0x0E, VOK_MEMBRE(E, Nationalite), 0); }},
            {"InfoAnnee.NumeroMEF incorrect pour l'eleveGEP ", impossible,
             [e] { return e->InfoAnneeMEFGEP == 0 || AccesMEFGEP::Existe(e->InfoAnneeMEFGEP); },
             [] { AccesEleveGEP::ModifierReference(0x12, VOK_MEMBRE(E, InfoAnneeMEFGEP), MEFGEPSansNom()); }},
            {"NumeroDivision incorrect pour l'eleveGEP ", impossible,
             [e] { return e->DivisionGEP == 0 || DivisionGEPExiste(e->DivisionGEP); },
             [] { AccesEleveGEP::ModifierReference(0x16, VOK_MEMBRE(E, DivisionGEP), DivisionGEPSansNom()); }},
            {"NumeroMEF incorrect pour l'eleveGEP ", impossible,
             [e] { return e->MEFGEP == 0 || AccesMEFGEP::Existe(e->MEFGEP); },
             [] { AccesEleveGEP::ModifierReference(0x18, VOK_MEMBRE(E, MEFGEP), MEFGEPSansNom()); }},
            {"NumeroRegime incorrect pour l'eleveGEP ", impossible, [e] { return RegimeExiste(e->Regime); },
             [] { ModifierRegimeEleveGEPCourant(RegimeSansLibelle()); }},
            {"NumeroRegimeSortie incorrect pour l'eleveGEP ", impossible,
             [e] { return RegimeSortieExiste(e->RegimeSortie); },
             [e] {
                 // The exit regime is set directly in the record and written by XiModifier,
                 // without going through an edit of AccesEleveGEP.
                 e->RegimeSortie = RegimeSortieSansCode();
                 XiModifier(e);
             }},
            {"NumeroVille incorrect pour le EleveGEP ", impossibleLe,
             [e] { return e->Ville == VilleSansLibelle() || VilleExiste(e->Ville); },
             [] { AccesEleveGEP::ModifierReference(0x2A, VOK_MEMBRE(E, Ville), VilleSansLibelle()); }},
            {"NumeroPays incorrect pour le EleveGEP ", impossibleLe,
             [e] { return e->Pays == 0 || paysLieuxGEP::PaysExiste(e->Pays); },
             [] { AccesEleveGEP::ModifierReference(0x2C, VOK_MEMBRE(E, Pays), 0); }},
        });
    };
    // Hands over the deletion of the current student as the last argument, for VerifierLeCourant
    // to call.
    return AccesEleveGEP::VerifierLeCourant(reparer, signaler, tests, [](uint32_t) { SupprimerEleveGEPCourant(); });
}

std::string TracerEleveGEPCourant(uint64_t champs, const std::string& suffixe, int32_t indentation, bool recursif,
                                  bool idents)
{
    // The former value is put back after the dump, so a dump started inside another one does not
    // change the outer one's flag.
    bool& enCours = IdentsEnTrace();
    const bool avant = enCours;
    enCours = idents;
    // Passes false for the recursion: the lines of the referenced records are added further down.
    std::string texte = TracerCourant(TableEleveGEP, champs, suffixe, false, idents, indentation);
    enCours = avant;
    const E* e = AccesEleveGEP::Courant();
    if (!recursif || !e)
        return texte;
    // Items 10 and 11 hold several references: the lines of the referenced records are written here,
    // in the order of the fields.
    const int32_t retrait = indentation + 2;
    // Bits 4, 6 and 7, which makes 208; both MEF lines use the same choice of fields.
    const uint32_t champsMEF = (1u << 4) | (1u << 6) | (1u << 7);
    std::vector<std::string> lignes;
    // Bit 10 set, for example, asks for both the place and the nationality lines below.
    const auto dans = [champs](int champ) { return (champs >> champ & 1) != 0; };
    if (dans(8) && e->ResponsablesEleveGEP != 0)
        lignes.push_back(TracerResponsablesEleveGEP(e->ResponsablesEleveGEP, 1u << 3, "", retrait, false, idents));
    if (dans(10) && e->Lieu != 0)
        lignes.push_back(paysLieuxGEP::TracerLieu(e->Lieu, retrait));
    if (dans(10) && e->Nationalite != 0)
        lignes.push_back(paysLieuxGEP::TracerPays(e->Nationalite, retrait));
    if (dans(11) && e->InfoAnneeMEFGEP != 0)
        lignes.push_back(TracerMEFGEP(e->InfoAnneeMEFGEP, champsMEF, "", retrait, false, idents));
    if (dans(12) && e->DivisionGEP != 0)
        lignes.push_back(TracerDivisionGEP(e->DivisionGEP, 1u << 3, "", retrait, false, idents));
    if (dans(13) && e->MEFGEP != 0)
        lignes.push_back(TracerMEFGEP(e->MEFGEP, champsMEF, "", retrait, false, idents));
    // No test for 0, unlike the others: the regime is a required reference.
    if (dans(14))
        lignes.push_back(TracerRegime(e->Regime, 1u << 3, "", retrait));
    // A referenced record that gives no text adds no blank line. The break comes before the line,
    // so the dump does not end with one.
    for (const std::string& ligne : lignes)
        if (!ligne.empty())
            texte += "\r\n" + ligne;
    return texte;
}

// Dumps a student by its number without disturbing the current one: the guard is released after
// the text is built.
std::string TracerEleveGEP(uint32_t eleve, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                           int32_t indentation)
{
    void* h = Handle(TableEleveGEP);
    if (h && eleve != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, eleve))
            return TracerEleveGEPCourant(champs, suffixe, indentation, recursif, idents);
    }
    // Reached for number 0, for a table without handle and for a record that cannot be read.
    return TexteInconnu(LibelleInconnu(TableEleveGEP), indentation, eleve, suffixe);
}

