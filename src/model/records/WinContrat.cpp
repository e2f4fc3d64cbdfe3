/*
 * Describes the CONTRAT table to the generic table functions and wraps them in typed lookups,
 * texts, setters and traces. Offsets and widths come from TContrat itself, and the index, the file
 * layout and the trace share them. A contract is built in the work record:
 * InitialiserContratCourant, then the Fixer functions, then AjouterContratCourant, while
 * CreerContrat sets a code and creates in one call. The contract of empty code is a record of its
 * own, made by CreerContratsParDefaut and found by ContratSansCode.
 */
#include "model/records/WinContrat.h"

#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>

using namespace cadre;

namespace {

constexpr uint16_t CCode = offsetof(TContrat, Code), CCodeGestion = offsetof(TContrat, CodeGestion),
                   CLabelCourt = offsetof(TContrat, LabelCourt), CLabelLong = offsetof(TContrat, LabelLong);
// One byte of each width is not text: Code takes 2 bytes for its one character. A first byte of 0
// marks an empty text, which is what LibelleDuContrat and ContratCourantSansCode test.
constexpr uint16_t LCodeContrat = sizeof(TContrat::Code), LCodeGestion = sizeof(TContrat::CodeGestion),
                   LLabelCourt = sizeof(TContrat::LabelCourt), LLabelLong = sizeof(TContrat::LabelLong);

constexpr PartieCle CleCodeContrat[] = {{CCode, LCodeContrat, ComparerChainesCourtes}};
// The codes are unique, and the comparison ignores case: once "A" exists, creating "a" fails.
constexpr Index IndexContrat[] = {{true, CleCodeContrat}};

// File offset and width come first, then member and member width. The fields follow on without
// gaps: 4 + 2 = 6, 6 + 3 = 9, 9 + 11 = 20, and 20 + 41 = 61 fits the 64 bytes of the record.
constexpr Champ ChampsContrat[] = {
    {0, 4, MembreIdent, 4},
    {4, 2, CCode, LCodeContrat, Conversion::Texte},
    {6, 3, CCodeGestion, LCodeGestion, Conversion::Texte},
    {9, 11, CLabelCourt, LLabelCourt, Conversion::Texte},
    {20, 41, CLabelLong, LLabelLong, Conversion::Texte},
};
constexpr Disposition DispositionsContrat[] = {{64, ChampsContrat}};

// The order here sets the field bits of the traces, which start at 3 after number, position and
// Ident. Code and short label together are (1 << 3) | (1 << 5) = 40.
constexpr ChampTrace TraceContrat[] = {
    {"Code = '%s';", CCode, LCodeContrat},
    {"CodeGestion = '%s';", CCodeGestion, LCodeGestion},
    {"LabelCourt = '%s';", CLabelCourt, LLabelCourt},
    {"LabelLong = '%s';", CLabelLong, LLabelLong},
};

std::string LibelleDuContrat(const void* a)
{
    // The order of the pairs is the order of preference. With both labels empty, a management code
    // "X1" and a code "B", the result is "X1".
    for (auto [membre, largeur] : {std::pair{CLabelLong, LLabelLong}, std::pair{CLabelCourt, LLabelCourt},
                                   std::pair{CCodeGestion, LCodeGestion}, std::pair{CCode, LCodeContrat}})
        if (static_cast<const uint8_t*>(a)[membre] != 0)
            return LireTexte(a, membre, largeur);
    return {};
}

void PoserContrat(uint16_t membre, uint16_t largeur, std::string_view texte)
{
    if (void* h = Handle(TableContrat))
        PoserTexte(h, membre, largeur, texte);
}

} // namespace

const Table TableContrat{
    .nom = "CONTRAT",
    .module = 0x85,
    .tailleArticle = sizeof(TContrat),
    .index = IndexContrat,
    .dispositions = DispositionsContrat,
    // Merges take the destination's contract of the same code.
    .membreCle = CCode,
    .largeurCle = LCodeContrat,
    .avecSansLibelle = true,
    .libelle = "Contrat",
    .trace = TraceContrat,
    .parDefaut = ModeDefauts::SansLibelle,
    .etat = EtatDe<TContrat>,
};

void InscrireTableContrat() { InscrireDeclaration(TableContrat); }

void CreerContratsParDefaut() { CreerParDefaut(TableContrat); }

void InitialiserContratCourant() { InitialiserCourant(TableContrat); }

bool ContratCourantSansCode()
{
    // Without a work record the answer is false, so false does not prove that a code is present.
    const void* h = Handle(TableContrat);
    return h && static_cast<const uint8_t*>(h)[CCode] == 0;
}

bool ChercherContratSansCode() { return ChercherContratDeCode(""); }
uint32_t ContratSansCode() { return SansLibelle(TableContrat); }
bool ChercherContratDIdent(uint32_t ident) { return ChercherIdent(TableContrat, ident); }
uint32_t ContratDIdent(uint32_t ident) { return NumeroDIdent(TableContrat, ident); }
uint32_t IdentContrat(uint32_t contrat) { return IdentDe(TableContrat, contrat); }
bool ExisteContratDIdent(uint32_t ident) { return ExisteIdent(TableContrat, ident); }
// Key 3 is the first declared index, the one on the code. An empty code is a valid search and
// finds the placeholder.
bool ChercherContratDeCode(std::string_view code) { return ChercherTexte(TableContrat, 3, CCode, LCodeContrat, code); }
bool ContratExiste(uint32_t contrat) { return Existe(TableContrat, contrat); }
uint32_t NombreDeContrats() { return Nombre(TableContrat); }

std::string CodeContratCourant() { return TexteCourant(TableContrat, CCode, LCodeContrat); }
std::string CodeContrat(uint32_t contrat) { return Texte(TableContrat, contrat, CCode, LCodeContrat); }
std::string CodeGestionContratCourant() { return TexteCourant(TableContrat, CCodeGestion, LCodeGestion); }
std::string LabelCourtContratCourant() { return TexteCourant(TableContrat, CLabelCourt, LLabelCourt); }
std::string LabelLongContratCourant() { return TexteCourant(TableContrat, CLabelLong, LLabelLong); }

std::string LibelleContratCourant()
{
    const void* h = Handle(TableContrat);
    return h ? LibelleDuContrat(h) : std::string();
}

std::string LibelleContrat(uint32_t contrat)
{
    // The empty string is the answer given when the contract cannot be read.
    return SurArticle(TableContrat, contrat, std::string(), [](void* a) { return LibelleDuContrat(a); });
}

void FixerCodeContratCourant(std::string_view code) { PoserContrat(CCode, LCodeContrat, code); }
void FixerCodeGestionContratCourant(std::string_view code) { PoserContrat(CCodeGestion, LCodeGestion, code); }
void FixerLabelCourtContratCourant(std::string_view label) { PoserContrat(CLabelCourt, LLabelCourt, label); }
void FixerLabelLongContratCourant(std::string_view label) { PoserContrat(CLabelLong, LLabelLong, label); }

bool AjouterContratCourant() { return AjouterCourant(TableContrat); }

bool CreerContrat(std::string_view code)
{
    return Creer(TableContrat, [&](void* a) { PoserTexte(a, CCode, LCodeContrat, code); });
}

std::string TracerContratCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableContrat, champs, suffixe, false, false, indentation);
}

std::string TracerContrat(uint32_t contrat, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableContrat, contrat, champs, suffixe, false, false, indentation);
}
