/*
 * Describes the SMS template table to the generic table layer (record layout, unique key, stored
 * fields, dump lines, defaults) and gives the rest of the program typed access to it. Reads by
 * number go straight to the generic helpers. Changes all pass through the current record: the
 * variants that take a number first call Chercher and then hand over to their "Courant" twin,
 * which refuses in consultation mode. The walk over one kind and category serves both counting and
 * bulk changes. InscrireTableSMSType must run before a base can declare the table by its name.
 */
#include "publication/WinSMSType.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "publication/WinCourrierRubriquesVOK.h"

#include <cstddef>

using namespace cadre;

namespace winsmstype {
namespace {

// Offsets into the packed record. The key, the stored fields and the dump lines all address
// members through them, so moving a member in TSMSType needs no change here, while changing its
// width does.
constexpr uint16_t MGenreType = offsetof(TSMSType, GenreDestinataire), MCategorieType = offsetof(TSMSType, Categorie),
                   MLibelleType = offsetof(TSMSType, Libelle), MTexteType = offsetof(TSMSType, Texte),
                   MDefautType = offsetof(TSMSType, EstDefaut);

// The label comes last in the key, so the same label may exist once under each pair of kind and
// category. The width 21 is the whole Libelle member, one byte more than the 20 characters it can
// hold.
constexpr PartieCle CleLibelleType[] = {
    {MGenreType, 1, ComparerOctet}, {MCategorieType, 1, ComparerOctet}, {MLibelleType, 21, ComparerChainesCourtes}};
constexpr Index IndexSMSType[] = {{true, CleLibelleType}};

// Each row gives the position and width in the stored record, then the member and its width in
// memory. The positions must run on without overlap: the label starts at 6 and takes 21 bytes, so
// the text starts at 27, takes 161 and puts the flag at 188. The flag ends at 189, and no row
// covers the bytes from there to the record size of 192.
constexpr Champ ChampsSMSType[] = {
    {0, 4, MembreIdent, 4},
    {4, 1, MGenreType, 1},
    {5, 1, MCategorieType, 1},
    {6, 21, MLibelleType, 21, Conversion::Texte},
    {27, 161, MTexteType, 161, Conversion::Texte},
    {188, 1, MDefautType, 1},
};
constexpr Disposition DispositionsSMSType[] = {{TailleEnregistrementSMSType, ChampsSMSType}};

TSMSType* HType() { return Article<TSMSType>(TableSMSType); }
const TSMSType& TypeDe(const void* a) { return *static_cast<const TSMSType*>(a); }

// The position in the array is the stored kind, so the order of the names must not change. A value
// of 3 or more gives an empty string instead of reading past the array.
std::string NomGenreType(uint8_t genre)
{
    static constexpr const char* noms[] = {"Professeur", "Responsable", "Eleve"};
    return genre < 3 ? noms[genre] : "";
}

// A line either names a member and its width or, with both at 0, gets its text from the function
// at its end.
constexpr ChampTrace TraceSMSType[] = {
    {"GenreDestinataire = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return NomGenreType(TypeDe(a).GenreDestinataire); }},
    // The dumps have always named every category so.
    {"Categorie = '%s';", 0, 0, GenreTrace::Texte, [](const void*) { return std::string("Divers"); }},
    {"Libelle = '%s';", MLibelleType, 21},
    {"Texte = '%s';", MTexteType, 161},
    {"EstDefaut = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::string(TypeDe(a).EstDefaut != 0 ? "vrai" : "faux"); }},
};

// Makes the example template in two steps: CreerSMSType leaves the new type current, then the text
// is written to the current type. The early return matters, because after a refused creation the
// text would land on whatever record was current before.
void DefautsSMSType()
{
    if (!CreerSMSType(GenreDestinataire::Professeur, CategorieCourrier::Divers, TraduireCle("WinSMSTypeExemple")))
        return;
    const std::string texte = TRubriqueItem::FormerBalise(TraduireCle("RubriqueCourrierVOKBaliseCivNomProf")) + "\r\n" +
                              TraduireCle("WinSMSTypeExempleTexte");
    ModifierTexteSMSTypeCourant(texte);
}

bool AucunSMSType() { return Nombre(TableSMSType) == 0; }

// Common guard of the three setters: without a record area, without a current record (number 0) or
// in consultation mode nothing is touched and the answer is false. The change is applied to the
// record that ModifierCourant hands over, not to the pointer tested here.
template <class Changer>
bool ModifierType(uint8_t variante, Changer changer)
{
    TSMSType* h = HType();
    if (!h || XiNumeroCourant(h) == 0 || cadre::ModeConsultation())
        return false;
    return ModifierCourant(TableSMSType, variante, [&](void* a) { changer(a); });
}

} // namespace
} // namespace winsmstype

using namespace winsmstype;

// Designated initialisers must follow the order in which Table declares its members, so a new
// entry has to go in its declared place. The label serves as key member with the same width of 21
// as in the index.
const Table TableSMSType{
    .nom = "SMSTYPE",
    .module = 0x90,
    .tailleArticle = sizeof(TSMSType),
    .index = IndexSMSType,
    .dispositions = DispositionsSMSType,
    .membreCle = MLibelleType,
    .largeurCle = 21,
    .libelle = "SMSType",
    .trace = TraceSMSType,
    .correctionImpossible = "Correction impossible pour le SMSType ",
    // The templates are the base's own: a merge brings none along.
    .passesFusion = 0,
    .parDefaut = ModeDefauts::Vide,
    .defauts = DefautsSMSType,
    // Every opening of a base left without template gives it the example again.
    .avecDefauts = AucunSMSType,
    .etat = EtatDe<TSMSType>,
    // Nothing of a template can point astray.
    .verifier = [](bool, bool) { return true; },
};

void DeclarerTableSMSType(TNetBase& base) { Declarer(TableSMSType, base); }

// Can be null, which is why the routines that change or create test it first.
TSMSType* SMSTypeCourant() { return HType(); }
uint32_t IdentSMSType(uint32_t type) { return IdentDe(TableSMSType, type); }
uint32_t SMSTypeDIdent(uint32_t ident) { return NumeroDIdent(TableSMSType, ident); }
bool ExisteSMSTypeDIdent(uint32_t ident) { return ExisteIdent(TableSMSType, ident); }
bool SMSTypeExiste(uint32_t type) { return Existe(TableSMSType, type); }
// The fallback 0 is also the value for a teacher, so a caller that must tell a missing type from a
// teacher's has to ask SMSTypeExiste first.
uint8_t GenreDestinataireSMSType(uint32_t type)
{
    return SurArticle(TableSMSType, type, uint8_t(0), [](void* h) { return TypeDe(h).GenreDestinataire; });
}
uint8_t CategorieSMSType(uint32_t type)
{
    return SurArticle(TableSMSType, type, uint8_t(0), [](void* h) { return TypeDe(h).Categorie; });
}
std::string LibelleSMSType(uint32_t type) { return Texte(TableSMSType, type, MLibelleType, 21); }
std::string TexteSMSType(uint32_t type) { return Texte(TableSMSType, type, MTexteType, 161); }
bool EstDefautSMSType(uint32_t type)
{
    return SurArticle(TableSMSType, type, false, [](void* h) { return TypeDe(h).EstDefaut != 0; });
}
uint32_t NombreSMSType() { return Nombre(TableSMSType); }

// The comma expression counts the type and then answers 0, since any other answer would stop the
// walk early.
uint32_t NombreSMSTypeDeGenreEtCategorie(uint8_t genre, uint8_t categorie)
{
    uint32_t n = 0;
    ParcourirSMSTypeDeGenreEtCategorie(genre, categorie, [&](void*) { return ++n, 0; }, nullptr);
    return n;
}

int32_t ParcourirSMSTypeDeGenreEtCategorie(uint8_t genre, uint8_t categorie, const TActionSMSType& action, void* donnees)
{
    // The matching numbers are collected before the first action runs, so an action that modifies
    // records cannot disturb the pass over the index.
    std::vector<uint32_t> numeros;
    for (uint32_t n : NumerosDansIndex(TableSMSType, 0))
        if (GenreDestinataireSMSType(n) == genre && CategorieSMSType(n) == categorie)
            numeros.push_back(n);
    return VisiterNumeros(TableSMSType, numeros, [&](uint32_t) { return action(donnees); });
}

// The pointer must lead to a bool; null counts as false. The result of the change is dropped and 0
// returned, so one refused change does not end the walk.
int32_t ActionModifierEstDefautSMSType(void* donnees)
{
    ModifierEstDefautSMSTypeCourant(donnees != nullptr && *static_cast<const bool*>(donnees));
    return 0;
}

bool SMSTypeContientRubrique(uint32_t type, std::string_view nomRubrique, uint8_t genre)
{
    if (!SMSTypeExiste(type))
        return false;
    auto catalogue = TRubriquesCourrier::Creer<TRubriquesCourrierVOK>();
    // The tag is looked up among the fields offered for the kind given by the caller, which may
    // differ from the type's own kind; the category does come from the type.
    catalogue->PreparerPour(genre, CategorieSMSType(type), ModeCourrier::SMS);
    const TRubriques* groupe = catalogue->GroupeDeGenre(genre);
    const TRubriqueItem* rubrique = groupe ? groupe->ChercherRubrique(nomRubrique) : nullptr;
    const std::string balise = rubrique ? rubrique->Balise() : "";
    // Covers a missing group, an unknown field and a field without tag. An empty tag must stop
    // here, because searching for an empty string succeeds at position 0 in whatever text.
    if (balise.empty())
        return false;
    return MajusculesLocales(TexteSMSType(type)).find(MajusculesLocales(balise)) !=
           std::string::npos;
}

bool CreerSMSType(uint8_t genre, uint8_t categorie, std::string_view libelle)
{
    if (!HType() || cadre::ModeConsultation())
        return false;
    // The callback fills all three parts of the unique key, so the record is complete for the
    // index when it is entered. Text and default flag are left to their own setters.
    return Creer(TableSMSType, [&](void* a) {
        auto* t = static_cast<TSMSType*>(a);
        t->GenreDestinataire = genre;
        t->Categorie = categorie;
        PoserTexte(a, MLibelleType, 21, libelle);
    });
}

// Of the three setters this is the one that touches a key part, so it is the one whose new value
// can clash with another type.
bool ModifierLibelleSMSTypeCourant(std::string_view libelle)
{
    return ModifierType(4, [&](void* a) { PoserTexte(a, MLibelleType, 21, libelle); });
}
// The && keeps the change from falling on another record when the number is not found. The former
// current record is not put back.
bool ModifierLibelleSMSType(uint32_t type, std::string_view libelle)
{
    return Chercher(TableSMSType, type) && ModifierLibelleSMSTypeCourant(libelle);
}

bool ModifierTexteSMSTypeCourant(std::string_view texte)
{
    return ModifierType(6, [&](void* a) { PoserTexte(a, MTexteType, 161, texte); });
}
bool ModifierTexteSMSType(uint32_t type, std::string_view texte)
{
    return Chercher(TableSMSType, type) && ModifierTexteSMSTypeCourant(texte);
}

bool ModifierEstDefautSMSTypeCourant(bool defaut)
{
    return ModifierType(8, [&](void* a) { static_cast<TSMSType*>(a)->EstDefaut = defaut ? 1 : 0; });
}
bool ModifierEstDefautSMSType(uint32_t type, bool defaut)
{
    return Chercher(TableSMSType, type) && ModifierEstDefautSMSTypeCourant(defaut);
}

// The SMS sent from the type lose it by their own deletion step.
bool SupprimerSMSTypeCourant() { return !cadre::ModeConsultation() && SupprimerCourant(TableSMSType, true); }
bool SupprimerSMSType(uint32_t type) { return Chercher(TableSMSType, type) && SupprimerSMSTypeCourant(); }

// The indent comes third here but last in the generic call. The neighbouring arguments are bools,
// to which an int converts silently, so a wrong order would still compile.
std::string TracerSMSTypeCourant(uint64_t champs, int32_t retrait, const std::string& texte, bool details, bool parIdent)
{
    return TracerCourant(TableSMSType, champs, texte, details, parIdent, retrait);
}
std::string TracerSMSType(uint32_t type, uint64_t champs, int32_t retrait, const std::string& texte, bool details,
                          bool parIdent)
{
    return Tracer(TableSMSType, type, champs, texte, details, parIdent, retrait);
}

void InscrireTableSMSType()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableSMSType.nom, DeclarerTableSMSType);
}
