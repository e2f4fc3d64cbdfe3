/*
 * Describes the GEP guardians' table to the shared table frame: its keys, the stored record
 * layouts it can read, its dump, its reference to a civility and its link to a country. The
 * constant descriptions at the top feed TableResponsableGEP, which the functions below act on,
 * mostly through the current record. InscrireTableResponsableGEP registers that declaration first,
 * then the step that clears a guardian's country when the country is deleted. Repair, dump and
 * modification share these descriptions, so a change of field order or layout reaches them
 * together.
 */
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Civilites.h"
#include "model/records/WinPays.h"

#include <array>
#include <cstddef>
#include <cstring>

using namespace cadre;

namespace {

constexpr auto CleIdentiteResponsableGEP = CleIdentiteResponsable<TResponsableGEP>();
constexpr PartieCle CleCivilite[] = {{VOK_MEMBRE(TResponsableGEP, Civilite), 4, ComparerCardinaux}};
// Index numbers start at 3 for the first entry, so the identity is index 3 and the civility index
// 4. The true flag marks the key that may not repeat; many guardians share a civility.
constexpr Index IndexResponsableGEP[] = {{true, CleIdentiteResponsableGEP}, {false, CleCivilite}};

constexpr Champ ChampIdentResponsableGEP[] = {{0, 4, MembreIdent, 4}};
constexpr Champ VilleEMail253GEP[] = {{109, 51, VOK_TEXTE(TResponsableGEP, Ville)}, {160, 51, VOK_TEXTE(TResponsableGEP, EMail)}};
// Two telephones end this layout's texts: 211 + 21 = 232 and 232 + 21 = 253. The civility then
// sits at 256, the next multiple of four, which gives the 260 bytes of Champs260.
constexpr Champ Telephones253GEP[] = {{211, 21, VOK_TEXTE(TResponsableGEP, Telephone)}, {232, 21, VOK_TEXTE(TResponsableGEP, TelephonePortable)}};
constexpr Champ Civilite256GEP[] = {ChampCivilite<TResponsableGEP>(256)};
constexpr Champ Civilite276GEP[] = {ChampCivilite<TResponsableGEP>(276)};
constexpr Champ AvecSMS280GEP[] = {{280, 1, VOK_MEMBRE(TResponsableGEP, AvecSMS), 1}};
constexpr auto Champs253GEP = JoindreChamps(ChampIdentResponsableGEP, ChampsNomPrenoms<TResponsableGEP>(4),
                                            ChampsAdresseCourte<TResponsableGEP>(51), VilleEMail253GEP);
constexpr auto Champs260 = JoindreChamps(Champs253GEP, Telephones253GEP, Civilite256GEP);
constexpr auto Champs280Responsable =
    JoindreChamps(Champs253GEP, ChampsTelephones<TResponsableGEP>(211), Civilite276GEP);
// Same as the 280-byte layout with one more byte at 280 for the SMS consent; the size is then
// rounded up to 284.
constexpr auto Champs284 =
    JoindreChamps(Champs253GEP, ChampsTelephones<TResponsableGEP>(211), Civilite276GEP, AvecSMS280GEP);
// The longer address pushes the town to 189. The country at 240 is read as an Ident whose
// conversion is deferred, and LiensResponsableGEP names the table it belongs to.
constexpr Champ VillePaysEMail368GEP[] = {{189, 51, VOK_TEXTE(TResponsableGEP, Ville)}, {240, 4, VOK_MEMBRE(TResponsableGEP, Pays), 4, Conversion::IdentDiffere}, {244, 51, VOK_TEXTE(TResponsableGEP, EMail)}};
constexpr Champ CiviliteSMS368GEP[] = {ChampCivilite<TResponsableGEP>(360), {364, 1, VOK_MEMBRE(TResponsableGEP, AvecSMS), 1}};
constexpr auto Champs368 = JoindreChamps(ChampIdentResponsableGEP, ChampsNomPrenoms<TResponsableGEP>(4),
                                         ChampsAdresse<TResponsableGEP>(51), VillePaysEMail368GEP,
                                         ChampsTelephones<TResponsableGEP>(295), CiviliteSMS368GEP);
// A stored record is matched to its fields by its size. The three older sizes carry a version
// bound, and the last entry, without one, is the current layout. A new member needs a new entry
// here, with the older ones kept as they are.
constexpr Disposition DispositionsResponsableGEP[] = {
    {260, Champs260, {12, 0, 0, 0}, 1},
    {280, Champs280Responsable, {12, 0, 2, 0}, 3},
    {284, Champs284, {13, 0, 0, 0}, 1},
    {368, Champs368},
};

constexpr ChampTrace TraceVilleEMailGEP[] = {{"Ville = '%s';", VOK_MEMBRE(TResponsableGEP, Ville), VOK_LARGEUR(TResponsableGEP, Ville)},
                                             {"EMail = '%s';", VOK_MEMBRE(TResponsableGEP, EMail), VOK_LARGEUR(TResponsableGEP, EMail)}};
// These close the dump as fields 15 to 17. The position in the joined list is the bit that callers
// pass, so inserting a field earlier would shift the masks used elsewhere.
constexpr ChampTrace TraceFinResponsableGEP[] = {
    TraceCivilite<TResponsableGEP>(),
    {"Pays = %d;", VOK_MEMBRE(TResponsableGEP, Pays), 4, GenreTrace::Reference, nullptr, nullptr, 0, paysLieuxGEP::IdentPays},
    TraceAvecSMS<TResponsableGEP>("AvecSMS = '%s';"),
};
constexpr auto TraceResponsableGEP = JoindreTrace(TraceNomPrenomsAdresse<TResponsableGEP>(), TraceVilleEMailGEP,
                                                  TraceTelephones<TResponsableGEP>(), TraceFinResponsableGEP);

// Goes through the modifier, which takes only an existing civility, so the placeholder civility
// must exist for the repair to succeed.
void ReparerCivilite() { ModifierCiviliteResponsableGEPCourant(CiviliteSansLibelle()); }

// The false flag says that zero is no valid value here: a guardian needs a civility, unlike the
// optional guardians of a pair. VerifierResponsableGEPCourant takes its message from this entry.
constexpr ControleReference ReferencesResponsableGEP[] = {
    {VOK_MEMBRE(TResponsableGEP, Civilite), &TableCivilite, false, "NumeroCivilite incorrect pour le responsableGEP ", nullptr, ReparerCivilite}};

constexpr Lien LiensResponsableGEP[] = {paysLieuxGEP::LienPays("Pays", VOK_MEMBRE(TResponsableGEP, Pays))};

} // namespace

// Merges take the destination's guardian of the same name, first names, address line and civility.
constinit const Table TableResponsableGEP = MiroirGEP<TResponsableGEP, "ResponsableGEP", "le">::Decrire(
    0x4B, IndexResponsableGEP, DispositionsResponsableGEP, TraceResponsableGEP,
    {
        .references = ReferencesResponsableGEP,
        .liens = LiensResponsableGEP,
    });

void InscrireTableResponsableGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableResponsableGEP);
    // A GEP guardian's country would be left pointing to nothing.
    // Their setter takes only an existing country; none is what their files hold for no country.
    InscrireRetraitLiens(TableResponsableGEP, 0, offsetof(TResponsableGEP, Pays), TablePays,
                         RangSuppressionPays::ResponsablesGEP, [] {
                             // Writes the field directly under 0x11, the code that the country's
                             // ordinary modifier uses, because that modifier would refuse the
                             // placeholder.
                             return ModifierCourant(TableResponsableGEP, 0x11, [](void* a) {
                                 static_cast<TResponsableGEP*>(a)->Pays = PaysSansNom();
                             });
                         });
}

void InitialiserResponsableGEP()
{
    // The country is set after the clearing, and nothing is written when no record comes back.
    if (TResponsableGEP* r = ViderAvecCiviliteSansLibelle<TResponsableGEP>(TableResponsableGEP))
        r->Pays = 0;
}

void FixerIdentiteResponsableGEPCourant(std::string_view nom, std::string_view prenoms, std::string_view adresse1)
{
    // Writes into the current record without saving it. Each text is bounded by its member's
    // width, and the civility, the fourth part of the identity, is left for the caller to set.
    if (TResponsableGEP* r = AccesResponsableGEP::Courant()) {
        PoserTexte(r, VOK_MEMBRE(TResponsableGEP, Nom), VOK_LARGEUR(TResponsableGEP, Nom), nom);
        PoserTexte(r, VOK_MEMBRE(TResponsableGEP, Prenoms), VOK_LARGEUR(TResponsableGEP, Prenoms), prenoms);
        PoserTexte(r, VOK_MEMBRE(TResponsableGEP, Adresse1), VOK_LARGEUR(TResponsableGEP, Adresse1), adresse1);
    }
}

// The argument is unnamed and has no effect: the deletion is called with true whatever the caller
// passes.
bool SupprimerResponsableGEPCourant(bool) { return SupprimerCourant(TableResponsableGEP, true); }

bool SupprimerResponsableGEP(uint32_t responsable) { return Supprimer(TableResponsableGEP, responsable, true); }

bool SupprimerTousLesResponsablesGEP()
{
    return ViderTable(TableResponsableGEP, [] { return SupprimerResponsableGEPCourant(); });
}

bool ModifierCiviliteResponsableGEP(uint32_t responsable, uint32_t civilite)
{
    // The modifier works on the current record, so SurArticle first brings up the guardian asked
    // for; false is the fallback answer.
    return SurArticle(TableResponsableGEP, responsable, false,
                      [&](void*) { return ModifierCiviliteResponsableGEPCourant(civilite); });
}

std::string AvecSMSResponsableGEPCourant()
{
    const TResponsableGEP* r = AccesResponsableGEP::Courant();
    // Without a current record the consent counts as 0.
    return TexteAvecSMS(r ? r->AvecSMS : 0);
}

bool VerifierResponsableGEPCourant(bool reparer, bool signaler)
{
    // One test suffices, as the civility is the single required reference. The last callback
    // ignores the number it receives and deletes the current guardian.
    const auto tests = [](TResponsableGEP& r) {
        return std::to_array<TestArticle>({{ReferencesResponsableGEP[0].incorrect, TableResponsableGEP.correctionImpossible,
                                            [&r] { return CiviliteExiste(r.Civilite); }, ReparerCivilite}});
    };
    return AccesResponsableGEP::VerifierLeCourant(reparer, signaler, tests,
                                                  [](uint32_t) { SupprimerResponsableGEPCourant(); });
}

