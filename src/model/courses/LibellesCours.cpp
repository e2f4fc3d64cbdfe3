/*
 * Describes the table of course labels to the generic table layer: record fields, index, file
 * layouts, default labels and the test that protects them. The functions below are mostly thin
 * calls that pass TableLibelleCours to that layer, so a rule changed in the descriptor reaches
 * them together. InscrireTableLibellesCours registers the declaration and the old-format reader. A
 * label is known by its text, which serves as the table's key, and by its Ident.
 */
#include "model/courses/LibellesCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

// The record is packed, so the two 4-byte fields ahead of the text put it at byte 8.
constexpr uint16_t SLibelle = offsetof(TLibelleCours, Libelle);
constexpr uint16_t LargeurLibelle = 21;
constexpr PartieCle CleLibelleLibellesCours[] = {{SLibelle, LargeurLibelle, ComparerChainesCourtes}};
constexpr Index IndexLibelle[] = {{true, CleLibelleLibellesCours}};
// Bases before 10 hold the label alone; the reader gives each the next Ident.
constexpr Champ ChampsAnciens[] = {{0, LargeurLibelle, SLibelle, LargeurLibelle, Conversion::Texte}};
constexpr Champ Champs[] = {
    {0, 4, MembreIdent, 4},
    {4, LargeurLibelle, SLibelle, LargeurLibelle, Conversion::Texte},
};
// DispositionPourVersion picks between these two for an old stream: the 21-byte form with the
// label alone, or the form that begins with the Ident.
constexpr Disposition Dispositions[] = {
    {21, ChampsAnciens, {10, 0, 0, 0}, 1},
    {28, Champs},
};

// Old-format labels come before the courses that name them by their rank.
constexpr int32_t RangAncienLibellesCours = 600;

constexpr ChampTrace Trace[] = {{"Libelle = '%s';", SLibelle, LargeurLibelle}};

// Defauts creates labels from these keys and ParDefautLibellesCours recognises them by the same
// keys, so a key added here is both created and protected.
constexpr const char* ClesParDefaut[] = {"WinLibelleCoursGeneral", "WinLibelleCoursTDiriges",
                                         "WinLibelleCoursTPratiques"};

void Defauts()
{
    for (const char* cle : ClesParDefaut)
        AjouterLibelleCours(TraduireCle(cle));
}

// Recognises a default label by its text alone, against the translations in force at the time of
// the call. A label typed by hand with the same words therefore counts as a default one.
bool ParDefautLibellesCours(const void* a)
{
    const std::string texte = LireTexte(a, SLibelle, LargeurLibelle);
    for (const char* cle : ClesParDefaut)
        if (texte == TraduireCle(cle))
            return true;
    return false;
}

} // namespace

// The empty key is refused, so a label must have a text. nonSupprimableSi takes the two bits
// described at TesterSuppressionLibelleCours: a default label, or a label that a course uses.
const Table TableLibelleCours{
    .nom = "LIBELLECOURS",
    .module = 0x0F,
    .tailleArticle = sizeof(TLibelleCours),
    .index = IndexLibelle,
    .dispositions = Dispositions,
    .membreCle = SLibelle,
    .largeurCle = LargeurLibelle,
    .cleVideRefusee = true,
    .libelle = "LibelleCours",
    .trace = Trace,
    .parDefaut = ModeDefauts::Vide,
    .defauts = Defauts,
    .protege = ParDefautLibellesCours,
    .nonSupprimableSi = 0b11,
    .etat = EtatDe<TLibelleCours>,
};

void DeclarerTableLibelleCours(TNetBase& base) { Declarer(TableLibelleCours, base); }
void InscrireTableLibellesCours()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableLibelleCours.nom, DeclarerTableLibelleCours);
    InscrireLecteurAncien(RangAncienLibellesCours, TableLibelleCours, LireLibellesCours);
}

void LireLibellesCours(TFluxAncienFormat& flux, uint32_t nombre, bool garder)
{
    // The layout follows the version in the header of the base being read, so that header must be
    // the current one before this is called.
    LireBlocAncienFormat(TableLibelleCours, flux, nombre, garder,
                         DispositionPourVersion(TableLibelleCours, EnteteBaseCourante()));
}

bool ChercherLibelleCoursDIdent(uint32_t ident) { return ChercherIdent(TableLibelleCours, ident); }
bool ExisteLibelleCoursDIdent(uint32_t ident) { return ExisteIdent(TableLibelleCours, ident); }
uint32_t LibelleCoursDIdent(uint32_t ident) { return NumeroDIdent(TableLibelleCours, ident); }
bool ChercherLibelleCoursDeTexte(std::string_view texte)
{
    return ChercherTexte(TableLibelleCours, 3, SLibelle, LargeurLibelle, texte);
}
// Walks the index in label order and stops at the first label not below the text. With labels A, C
// and E, the text C gives 2, B gives 2 as well, and F gives 3, the same answer as E. An empty
// table gives 0.
uint32_t PositionLibelleCoursDeTexte(std::string_view texte)
{
    const auto numeros = NumerosDansIndex(TableLibelleCours, 3);
    TLibelleCours cle{};
    PoserTexte(&cle, SLibelle, LargeurLibelle, texte);
    uint32_t position = 0;
    for (uint32_t n : numeros) {
        ++position;
        const std::string libelle = TexteLibelleCours(n);
        TLibelleCours autre{};
        // Both sides go through PoserTexte, so that the comparison works on two fields of the same
        // stored form.
        PoserTexte(&autre, SLibelle, LargeurLibelle, libelle);
        if (ComparerChainesCourtes(autre.Libelle, cle.Libelle, LargeurLibelle) >= 0)
            return position;
    }
    return uint32_t(numeros.size());
}
uint32_t IdentLibelleCours(uint32_t libelle) { return IdentDe(TableLibelleCours, libelle); }
bool LibelleCoursExiste(uint32_t libelle) { return Existe(TableLibelleCours, libelle); }
uint32_t NombreLibellesCours() { return Nombre(TableLibelleCours); }
std::string TexteLibelleCourant() { return TexteCourant(TableLibelleCours, SLibelle, LargeurLibelle); }
std::string TexteLibelleCours(uint32_t libelle) { return Texte(TableLibelleCours, libelle, SLibelle, LargeurLibelle); }
bool EstLibelleCoursParDefaut()
{
    const auto* h = Article<TLibelleCours>(TableLibelleCours);
    // The handle may exist with no current record, hence the test of the record number before the
    // text is looked at.
    return h && XiNumeroCourant(const_cast<TLibelleCours*>(h)) != 0 && ParDefautLibellesCours(h);
}

bool AjouterLibelleCoursCourant() { return AjouterCourant(TableLibelleCours); }
bool AjouterLibelleCours(std::string_view texte)
{
    return Creer(TableLibelleCours, [&](void* a) { PoserTexte(a, SLibelle, LargeurLibelle, texte); });
}
bool ModifierLibelleCoursCourant(std::string_view texte)
{
    return ModifierCourant(TableLibelleCours, 0x00, [&](void* a) { PoserTexte(a, SLibelle, LargeurLibelle, texte); });
}
uint32_t TesterSuppressionLibelleCours(uint32_t demandees) { return UtilisationsCourant(TableLibelleCours, demandees); }
bool LibelleCoursNonSupprimable() { return CourantNonSupprimable(TableLibelleCours); }
bool SupprimerLibelleCoursCourant(bool forcer) { return SupprimerCourant(TableLibelleCours, forcer); }
bool VerifierTableLibelleCours(bool reparer, bool signaler) { return Verifier(TableLibelleCours, reparer, signaler); }
std::string TracerLibelleCoursCourant(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return TracerCourant(TableLibelleCours, champs, suffixe, false, false, indentation);
}
std::string TracerLibelleCours(uint32_t libelle, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableLibelleCours, libelle, champs, suffixe, false, false, indentation);
}
