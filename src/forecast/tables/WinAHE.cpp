/*
 * Describes the AHE table to the table framework and carries the operations on its current record:
 * lookups, texts, walks, changes and the reading of old bases. These work on the single record
 * AHECourant gives, so a lookup or a walk has to come first, and PresentAHE tells a stored record
 * from the work record. InscrireTableAHE declares the table for a base with the layout of that
 * base's version, then fills the hooks of CrochetsTypesAHE. The hooks that are given a record
 * number make that record current before acting on it.
 */
#include "forecast/tables/WinAHE.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "lists/NomenclaturesEditables.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace ahe_prevision {
namespace {

constexpr uint16_t ACodeAHE = offsetof(TAHE, Code), ALibelleAHE = offsetof(TAHE, Libelle),
                   ALongAHE = offsetof(TAHE, LibelleLong), AGenreAHE = offsetof(TAHE, Genre),
                   AGEPAHE = offsetof(TAHE, DepuisGEP);
constexpr uint16_t LCodeAHE = sizeof(TAHE::Code), LLibelleAHE = sizeof(TAHE::Libelle), LLongAHE = sizeof(TAHE::LibelleLong);
// Code and label must adjoin: the merge key of TableAHE is one block of 5 + 11 = 16 bytes starting
// at the code. The size holds the packing to account: 59 bytes of own fields after an 8-byte head.
static_assert(ALibelleAHE == ACodeAHE + LCodeAHE && sizeof(TAHE) == 67);

// After the weightings and modalities of an old single stream.
constexpr int32_t RangAncienAHE = 415;
constexpr int32_t IndexAHECodeLibelle = 3;

// The pair is the unique index. The second index, on label then genre, accepts duplicates, so two
// AHE may share a label under different codes.
constexpr PartieCle CleCodeLibelle[] = {{ACodeAHE, LCodeAHE, ComparerChainesCourtes}, {ALibelleAHE, LLibelleAHE, ComparerChainesCourtes}};
constexpr PartieCle CleLibelleGenre[] = {{ALibelleAHE, LLibelleAHE, ComparerChainesCourtes}, {AGenreAHE, 1, ComparerOctet}};
constexpr Index IndexAHE[] = {{true, CleCodeLibelle}, {false, CleLibelleGenre}};

// The code and label fill file bytes 4 to 19 (5 + 11), which is why the long label starts at 20.
constexpr auto ChampsActuels = JoindreChamps(std::array{Champ{0, 4, MembreIdent, 4}}, ChampsCodeLibelle<TAHE>(4),
                                             std::array{Champ{20, 41, ALongAHE, LLongAHE, Conversion::Texte},
                                                        Champ{61, 1, AGenreAHE, 1}, Champ{62, 1, AGEPAHE, 1}});
// The 3-character code of some versions.
constexpr Champ ChampsCodeCourt[] = {
    {0, 4, MembreIdent, 4},          {4, 4, ACodeAHE, LCodeAHE, Conversion::Texte},
    {8, 11, ALibelleAHE, LLibelleAHE, Conversion::Texte}, {19, 41, ALongAHE, LLongAHE, Conversion::Texte},
    {60, 1, AGenreAHE, 1},              {61, 1, AGEPAHE, 1},
};
// No Ident here, and the code comes after the labels: 11 + 41 + 4 + 1 + 1 = 58, the
// TailleAHEAvant10 bytes.
constexpr Champ ChampsAHEAvant10[] = {
    {0, 11, ALibelleAHE, LLibelleAHE, Conversion::Texte}, {11, 41, ALongAHE, LLongAHE, Conversion::Texte},
    {52, 4, ACodeAHE, LCodeAHE, Conversion::Texte},       {56, 1, AGenreAHE, 1},
    {57, 1, AGEPAHE, 1},
};
// Same record size as the current layout, though its fields end a byte earlier (62 against 63):
// the size cannot tell the two apart, so the version has to.
constexpr Disposition DispositionCodeCourt{TailleAHE, ChampsCodeCourt};
constexpr Disposition DispositionAHEAvant10{TailleAHEAvant10, ChampsAHEAvant10};
constexpr Disposition DispositionsAHE[] = {{TailleAHE, ChampsActuels}};

const TAHE& AHEDe(const void* a) { return *static_cast<const TAHE*>(a); }

// A genre that is neither of the two gives an empty text, also in the dump.
std::string TexteGenreAHE(uint8_t genre)
{
    if (genre == GenreAHEPrevision::Etablissement)
        return TraduireCle("WinAHE/Etablissement");
    if (genre == GenreAHEPrevision::Academie)
        return TraduireCle("WinAHE/Academie");
    return std::string();
}

constexpr ChampTrace TraceAHEPropres[] = {
    {"LibelleLong = '%s';", ALongAHE, LLongAHE},
    {"Genre = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteGenreAHE(AHEDe(a).Genre); }},
    {"DepuisGEP = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteVraiFaux(AHEDe(a).DepuisGEP != 0); }},
};
constexpr auto TraceAHE = JoindreTrace(TraceCodeLibelle<TAHE>(), TraceAHEPropres);

uint32_t NumeroCourantAHE() { return NumeroDuCourant(TableAHE); }

// Null without a live table and also on the work record, whose number is 0. The buffer exists in
// that second case, so testing AHECourant alone would let its content pass for a stored AHE.
const TAHE* PresentAHE()
{
    const TAHE* a = AHECourant();
    return a && NumeroCourantAHE() != 0 ? a : nullptr;
}

void LireAHEAncien(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter) { LireAHESequentiel(flux, nombre, ajouter); }

// Without a stored current record the result is a default TypeAHE.
TypeAHE TypeDuCourant()
{
    const TAHE* a = PresentAHE();
    TypeAHE t;
    if (!a)
        return t;
    t.Article = NumeroCourantAHE();
    t.Code = CodeAHECourant();
    t.Libelle = LibelleAHECourant();
    t.LibelleLong = LibelleLongAHECourant();
    t.Genre = a->Genre;
    t.DepuisGEP = a->DepuisGEP != 0;
    return t;
}

// The genre of the AHE that holds the pair already, for the refusal's text.
uint8_t GenreDeLaPaire(const std::string& code, const std::string& libelle)
{
    // Stays 0 when no AHE holds the pair, the same value as the school genre. LireDuTrouve keeps
    // the caller's current record across the search.
    uint8_t genre = 0;
    LireDuTrouve<TAHE>(
        TableAHE, genre, [&] { return ChercherAHEParCodeEtLibelle(code, libelle); }, [](const TAHE& a) { return a.Genre; });
    return genre;
}

void InscrireCrochetsTypesAHE()
{
    CrochetsTypesAHE& k = CrochetsDesTypesAHE();
    k.Types = [](uint8_t genre) {
        std::vector<TypeAHE> types;
        PourChaqueAHE(IndexAHECodeLibelle, [&] {
            // The answer is false for a kept AHE as for a skipped one, since true would stop the
            // walk before the end.
            if (AHECourant()->Genre == genre)
                types.push_back(TypeDuCourant());
            return false;
        });
        return types;
    };
    // On success `article` receives the new record's number and `genreExistant` is left alone; on
    // refusal `article` is 0 and `genreExistant` tells which genre holds the pair.
    k.Creer = [](const TypeAHE& t, uint32_t& article, uint8_t& genreExistant) {
        article = 0;
        const bool cree = Creer(TableAHE, [&](void* a) {
            PoserTexte(a, ACodeAHE, LCodeAHE, t.Code);
            PoserTexte(a, ALibelleAHE, LLibelleAHE, t.Libelle);
            PoserTexte(a, ALongAHE, LLongAHE, t.LibelleLong);
            static_cast<TAHE*>(a)->Genre = t.Genre;
            static_cast<TAHE*>(a)->DepuisGEP = t.DepuisGEP ? 1 : 0;
        });
        if (cree)
            article = NumeroCourantAHE();
        else
            genreExistant = GenreDeLaPaire(t.Code, t.Libelle);
        return cree;
    };
    // `champ` is 0 for the code, 1 for the label, 2 for the long label; another value changes
    // nothing and answers false.
    k.Modifier = [](uint32_t article, int32_t champ, const std::string& texte, uint8_t& genreExistant) {
        if (!Chercher(TableAHE, article))
            return false;
        // The pair as it would be after the change, composed beforehand. Giving the code "B" to
        // ("A", "X") yields ("B", "X"), and if that is refused, this is the pair whose holder's
        // genre is sought.
        const std::string code = champ == 0 ? texte : CodeAHECourant();
        const std::string libelle = champ == 1 ? texte : LibelleAHECourant();
        bool fait = false;
        if (champ == 0)
            fait = ModifierCodeAHECourant(texte);
        else if (champ == 1)
            fait = ModifierLibelleAHECourant(texte);
        else if (champ == 2)
            fait = ModifierLibelleLongAHECourant(texte);
        // The long label is in no key, so its failure cannot come from a taken pair.
        if (!fait && champ != 2)
            genreExistant = GenreDeLaPaire(code, libelle);
        return fait;
    };
    k.Supprimer = [](uint32_t article) { return Chercher(TableAHE, article) && SupprimerAHECourant(true); };
    k.RendreCourant = [](uint32_t article) { return Chercher(TableAHE, article); };
}

} // namespace
} // namespace ahe_prevision

using namespace ahe_prevision;

// A source AHE whose code and label are taken is the destination's.
constinit const Table TableAHE = TablePrevision<TAHE, "AHE">::Decrire(
    0x03, IndexAHE, DispositionsAHE, TraceAHE, {},
    {
        .membreCle = ACodeAHE,
        .largeurCle = LCodeAHE + LLibelleAHE,
        .indexCle = IndexAHECodeLibelle,
        .verifier = VerifierAHE,
    });

// The address of the result is kept in the base's unit, so it must refer to an object of static
// duration, as both constants do. 12.0.8 and 13.0.1 give the short code; 12.1.0 and 13.0.2 the
// current layout.
const Disposition& DispositionAHEPourVersion(const TypeVersion& v)
{
    const bool courte = VersionAnterieureA(v, 12, 0, 9, 0, 3) ||
                        (!VersionAnterieureA(v, 13, 0, 0, 0, 1) && VersionAnterieureA(v, 13, 0, 2, 0, 3));
    return courte ? DispositionCodeCourt : DispositionsAHE[0];
}

void InscrireTableAHE()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableAHE.nom, [](TNetBase& base) {
        Declarer(TableAHE, base);
        // Two versions apart hold the short code: the layout is chosen on the four numbers.
        Unites<Unite<TAHE>>()[&base]->lue = &DispositionAHEPourVersion(EnteteBaseCourante());
    });
    InscrireLecteurAncien(RangAncienAHE, TableAHE, LireAHEAncien);
    // The step needs nothing from the conversion context: the records themselves tell which ones
    // to change.
    InscrireEtapeConversion(EtapeConversion::AHE, [](const TContexteConversion&) { RemettreAHEGEPEnEtablissement(); });
    InscrireCrochetsTypesAHE();
}

// ---- Lookups ------------------------------------------------------------------------------------------

uint32_t NumeroAHECourant() { return NumeroCourantAHE(); }

bool ChercherAHEParCodeEtLibelle(std::string_view code, std::string_view libelle)
{
    TAHE* a = AHECourant();
    if (!a)
        return false;
    // The current record's buffer serves as the search key, so its content is lost even when
    // nothing is found. The arguments must not point into that buffer, which is cleared before
    // they are copied.
    std::memset(a, 0, sizeof *a);
    PoserTexte(a, ACodeAHE, LCodeAHE, code);
    PoserTexte(a, ALibelleAHE, LLibelleAHE, libelle);
    return ChercherDansIndex(a, IndexAHECodeLibelle);
}

std::string CodeAHECourant() { return PresentAHE() ? TexteCourant(TableAHE, ACodeAHE, LCodeAHE) : std::string(); }
std::string LibelleAHECourant() { return PresentAHE() ? TexteCourant(TableAHE, ALibelleAHE, LLibelleAHE) : std::string(); }
std::string LibelleLongAHECourant() { return PresentAHE() ? TexteCourant(TableAHE, ALongAHE, LLongAHE) : std::string(); }

// ---- The current AHE -----------------------------------------------------------------------------------

uint8_t UsagesAHECourant(uint8_t demandes)
{
    const TAHE* a = PresentAHE();
    uint8_t r = 0;
    if (a) {
        if ((demandes & UsageAHE::DepuisGEP) && a->DepuisGEP)
            r |= UsageAHE::DepuisGEP;
        // The relations are probed only if asked for. The bit shifted by 2 gives 4, the value of
        // UsageAHE::RelationsProfesseurs.
        if ((demandes & UsageAHE::RelationsProfesseurs) &&
            UtilisationsCourant(TableAHE, 1u << BitUtilisationAHERelationsProfesseurs) != 0)
            r |= UsageAHE::RelationsProfesseurs;
    }
    return r;
}

bool AHECourantProtege()
{
    // Aucun has no test in UsagesAHECourant and adds nothing to the answer: an AHE brought by GEP
    // and held by a teacher gives 2 + 4 = 6.
    return UsagesAHECourant(UsageAHE::Aucun | UsageAHE::DepuisGEP | UsageAHE::RelationsProfesseurs) != 0;
}

bool AHECourantIndetermine()
{
    if (!PresentAHE())
        return false;
    const std::string_view code = OctetsTexte(AHECourant(), ACodeAHE, LCodeAHE);
    return OctetsTexte(AHECourant(), ALibelleAHE, LLibelleAHE) == "INDET" && (code == "ARA" || code == "ARE");
}

std::string TexteGenreAHECourant()
{
    const TAHE* a = PresentAHE();
    return a ? TexteGenreAHE(a->Genre) : std::string();
}

std::string TexteDepuisGEPAHECourant()
{
    const TAHE* a = PresentAHE();
    // Without a stored AHE this is the text of false, where the genre's text is empty.
    return TexteVraiFaux(a && a->DepuisGEP);
}

// ---- Walks ---------------------------------------------------------------------------------------------

bool PourChaqueAHE(int32_t index, const std::function<bool()>& routine) { return Parcourir(TableAHE, index, routine); }

bool AjouterAHECourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = NumeroCourantAHE(); n != 0 && PresentAHE())
        AjouterDansListeTrieeSansDoublon(n, liste);
    // False lets this function serve directly as the routine of a walk, which then goes on to the
    // next record.
    return false;
}

bool AppliquerAuxAHEDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TableAHE, liste, routine);
}

// ---- Changes -------------------------------------------------------------------------------------------

bool ModifierDepuisGEPDesAHE(TListeCardinaux& liste, bool depuisGEP)
{
    // One change with its own code encloses the whole list, around the individual changes of each
    // record.
    return RunDataChange(Code(TableAHE, 2, 0x09),
                         [&] { return AppliquerAuxAHEDeLaListe(liste, [depuisGEP] { return ModifierDepuisGEPAHECourant(depuisGEP); }); });
}

// The argument has no effect: true is passed down whatever the caller gives, so false does not
// protect an AHE in use.
bool SupprimerAHECourant(bool) { return SupprimerCourant(TableAHE, true); }

void RemettreAHEGEPEnEtablissement()
{
    PourChaqueAHE(0, [] {
        const TAHE* a = AHECourant();
        // Both conditions count: an academy AHE not brought by GEP keeps its genre. A second pass
        // finds nothing left to change among those converted.
        if (a->DepuisGEP && a->Genre == GenreAHEPrevision::Academie)
            ModifierGenreAHECourant(GenreAHEPrevision::Etablissement);
        return false;
    });
}

// ---- Old sequential bases, check and dump --------------------------------------------------------------

void LireAHESequentiel(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableAHE, flux, nombre, ajouter, DispositionAHEAvant10);
}

// The table declares no references and no test is made here, so a record passes whatever the two
// flags.
bool VerifierAHE(bool, bool) { return true; }

