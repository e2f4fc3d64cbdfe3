/*
 * Describes the places table to the generic table engine and wraps that engine in functions
 * working on one place, mostly the current one. A place holds a label and the number of a country,
 * 0 being accepted as no country. Registration ties places to countries: a country can be asked
 * whether places use it, and deleting it detaches them. Loading the older single stream takes two
 * passes: LireLieuxAnciens stores the country as read, then TraduireReferencesLieux turns it into
 * a record number. The second pass relies on the countries being loaded.
 */
#include "model/records/WinLieu.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinPays.h"

#include <cstddef>

using namespace cadre;

namespace {

// The engine reaches the members by byte offset, so the widths given beside these offsets (31 for
// the label, 4 for the country) must follow TLieu wherever they appear.
constexpr uint16_t MLibelle = offsetof(TLieu, Libelle), MPays = offsetof(TLieu, Pays);
constexpr PartieCle CleLibelleLieu[] = {{MLibelle, 31, ComparerChainesCourtes}};
constexpr PartieCle ClePays[] = {{MPays, 4, ComparerCardinaux}};
constexpr Index IndexLieu[] = {{true, CleLibelleLieu}, {false, ClePays}};
constexpr Champ ChampsLieu[] = {
    {0, 4, MembreIdent, 4},
    {4, 31, MLibelle, 31, Conversion::Texte},
    {36, 4, MPays, 4, Conversion::Reference, &TablePays, RegleReference::AbandonnerSiInconnue},
};
// Of the 40 bytes, 0 to 3 hold the Ident, 4 to 34 the label and 36 to 39 the country; byte 35
// belongs to no field.
constexpr Disposition DispositionsLieu[] = {{40, ChampsLieu}};
// Single stream before version 10: no Ident, the country by its rank in the stream.
constexpr Champ ChampsLieuAnciens[] = {
    {4, 4, MPays, 4},
    {8, 31, MLibelle, 31, Conversion::Texte},
};
// Also 40 bytes, but with the country at 4 and the label at 8. The size cannot tell the two
// layouts apart, so the version must: read with the other layout, label bytes would land in the
// country.
constexpr Disposition DispositionLieuAncienne{40, ChampsLieuAnciens};
// Single stream from version 10: the file layout, but the places may come before the countries, so
// the country's Ident is kept as read and resolved once every table is read.
constexpr Champ ChampsLieuFlux[] = {
    {0, 4, MembreIdent, 4},
    {4, 31, MLibelle, 31, Conversion::Texte},
    {36, 4, MPays, 4},
};
constexpr Disposition DispositionLieuFlux{40, ChampsLieuFlux};

constexpr ChampTrace TraceLieu[] = {
    {"Libelle = '%s';", MLibelle, 31},
    {"Pays = %d;", MPays, 4, GenreTrace::Reference, nullptr, &TablePays, 0x3F},
};

void RetirerPays() { ModifierPaysLieuCourant(PaysSansNom()); }

// VerifierLieuCourant takes its message from entry 0, so the country check must stay first.
constexpr ControleReference ReferencesLieu[] = {
    {MPays, &TablePays, true, "NumeroPays incorrect pour le lieu ", nullptr, RetirerPays},
};

TLieu* LieuCourant() { return Article<TLieu>(TableLieu); }

} // namespace

// Bit 3 of champsIdentifiants is the field bit that VerifierLieuCourant and
// paysLieuxGEP::TracerLieu ask for when they trace a place.
const Table TableLieu{
    .nom = "LIEU",
    .module = 0x10,
    .tailleArticle = sizeof(TLieu),
    .index = IndexLieu,
    .dispositions = DispositionsLieu,
    .membreCle = MLibelle,
    .largeurCle = 31,
    .libelle = "Lieu",
    .trace = TraceLieu,
    .champsIdentifiants = uint64_t(1) << 3,
    .correctionImpossible = "Correction impossible pour le lieu ",
    .references = ReferencesLieu,
    .parDefaut = ModeDefauts::Vide,
    .nonSupprimableSi = 0,
    .etat = EtatDe<TLieu>,
};

void DeclarerTableLieu(TNetBase& base) { Declarer(TableLieu, base); }

void InscrireTableLieu()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableLieu.nom, DeclarerTableLieu);
    // The routine answers 1 at the first place met: one is enough to call the country used.
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::Lieu,
                             [](uint32_t pays) { return ParcourirLieuxDePays(pays, [] { return 1; }) != 0; });
    // Here the routine answers 0, so the walk goes on and every place of the country is detached,
    // not just the first.
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::Lieux, [](uint32_t pays) {
        ParcourirLieuxDePays(pays, [] {
            ModifierPaysLieuCourant(PaysSansNom());
            return 0;
        });
    });
    InscrireEtapeApresAncienFormat(TraduireReferencesLieux);
}

uint32_t LieuSansNom() { return 0; }
uint32_t LieuDIdent(uint32_t ident) { return NumeroDIdent(TableLieu, ident); }
bool ExisteLieuDIdent(uint32_t ident) { return ExisteIdent(TableLieu, ident); }
uint32_t IdentLieu(uint32_t lieu) { return IdentDe(TableLieu, lieu); }
bool LieuExiste(uint32_t lieu) { return Existe(TableLieu, lieu); }
uint32_t NombreDeLieux() { return Nombre(TableLieu); }

bool CreerLieu(std::string_view libelle)
{
    return Creer(TableLieu, [&](void* a) {
        PoserTexte(a, MLibelle, 31, libelle);
        static_cast<TLieu*>(a)->Pays = PaysSansNom();
    });
}

bool ChercherLieuParLibelle(std::string_view libelle) { return ChercherTexte(TableLieu, 3, MLibelle, 31, libelle); }
bool ChercherLieuParIdent(uint32_t ident) { return ChercherIdent(TableLieu, ident); }
bool ChercherLieuParPosition(uint32_t position) { return ChercherPosition(TableLieu, position); }

std::string LibelleLieu(uint32_t lieu) { return Texte(TableLieu, lieu, MLibelle, 31); }
uint32_t PaysDuLieu(uint32_t lieu)
{
    return SurArticle(TableLieu, lieu, uint32_t(0), [](void* a) { return static_cast<TLieu*>(a)->Pays; });
}
std::string LibelleLieuCourant() { return TexteCourant(TableLieu, MLibelle, 31); }

bool ModifierLibelleLieuCourant(std::string_view libelle)
{
    return ModifierCourant(TableLieu, 0x00, [&](void* a) { PoserTexte(a, MLibelle, 31, libelle); });
}

// A non-zero country must exist, otherwise the place is left untouched and the answer is false; 0
// skips the test.
bool ModifierPaysLieuCourant(uint32_t pays)
{
    if (pays != 0 && !PaysExiste(pays))
        return false;
    return ModifierCourant(TableLieu, 0x02, [&](void* a) { static_cast<TLieu*>(a)->Pays = pays; });
}

// Returns what the routine answered last, or 0 when no place has this country. A non-zero answer
// is the signal to stop: with answers 0, 0, 5 the result is 5.
int32_t ParcourirLieuxDePays(uint32_t pays, const std::function<int32_t()>& routine)
{
    int32_t resultat = 0;
    ParcourirValeur(TableLieu, 4, MPays, pays, [&] {
        resultat = routine();
        return resultat != 0;
    });
    return resultat;
}

// No country table or no current country also gives 0, which a caller cannot tell from a walk that
// found nothing.
int32_t ParcourirLieuxDePaysCourant(const std::function<int32_t()>& routine)
{
    void* h = Handle(TablePays);
    if (!h || XiNumeroCourant(h) == 0)
        return 0;
    return ParcourirLieuxDePays(XiNumeroCourant(h), routine);
}

// Bits 3 to 7 ask nothing.
uint32_t LieuCourantUtilise(uint32_t demandees) { return UtilisationsCourant(TableLieu, demandees & 0x07); }
uint32_t UtilisationLieu() { return DernieresUtilisations(TableLieu); }
bool LieuCourantNonSupprimable() { return LieuCourantUtilise(0) != 0; }
bool SupprimerLieuCourant(bool forcer) { return SupprimerCourant(TableLieu, forcer); }
bool AjouterLieuCourant() { return AjouterCourant(TableLieu); }
void InitialiserLieu() { InitialiserCourant(TableLieu); }

// False means a bad country was found, even if the repair then succeeded; having no current place
// counts as correct.
bool VerifierLieuCourant(bool reparer, bool signaler)
{
    TLieu* h = LieuCourant();
    if (!h || XiNumeroCourant(h) == 0)
        return true;
    // Reads the record again at each call, so the same test can judge the place before and after
    // RetirerPays.
    const auto sain = [h] { return h->Pays == 0 || PaysExiste(h->Pays); };
    const auto tracer = [] { return TracerLieuCourant(uint64_t(1) << 3); };
    if (sain())
        return true;
    VerifierAvecReparation(reparer, signaler, ReferencesLieu[0].incorrect, TableLieu.correctionImpossible, sain,
                           RetirerPays, tracer, [] { SupprimerLieuCourant(false); });
    return false;
}

bool VerifierTableLieu(bool reparer, bool signaler) { return Verifier(TableLieu, reparer, signaler); }

std::string TracerLieu(uint32_t lieu, uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                       int32_t indentation)
{
    return Tracer(TableLieu, lieu, champs, suffixe, recursif, idents, indentation);
}

std::string TracerLieuCourant(uint64_t champs, const std::string& suffixe, bool recursif, bool idents,
                              int32_t indentation)
{
    return TracerCourant(TableLieu, champs, suffixe, recursif, idents, indentation);
}

void LireLieuxAnciens(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // TraduireReferencesLieux repeats this test and the two must agree, since it decides whether
    // the stored country is a rank or an Ident.
    const bool ancien = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    LireBlocAncienFormat(TableLieu, flux, nombre, ajouter, ancien ? DispositionLieuAncienne : DispositionLieuFlux);
}

// Must run once per load: afterwards Pays holds record numbers, which a second pass would take for
// ranks or Idents and translate again.
void TraduireReferencesLieux()
{
    TLieu* h = LieuCourant();
    if (!h)
        return;
    const bool ancien = VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1);
    const uint32_t contexte = ContexteTable(TablePays.nom);
    XiPositionGuard garde(h);
    // Goes through index 0 rather than the places of each country, because the loop rewrites the
    // country, which is itself an index key.
    for (uint32_t n : NumerosDansIndex(TableLieu, 0)) {
        if (!XiLireArticle(h, n) || h->Pays == 0)
            continue;
        uint32_t pays = h->Pays;
        // A stored 3 means the third-ranked entry of the stream before version 10, looked up in
        // the translations of the country table, but the country whose Ident is 3 from then on. A
        // rank without translation leaves the place with PaysSansNom.
        if (ancien)
            pays = AppliquerTranslation(pays, contexte) ? pays : PaysSansNom();
        else
            pays = PaysDIdent(pays);
        h->Pays = pays;
        XiModifier(h);
    }
}

namespace paysLieuxGEP {

// Replaces an Ident by its record number in place. 0 is accepted unchanged; an Ident that leads to
// no place answers false and leaves 0 in valeur.
bool LieuLu(uint32_t& valeur)
{
    if (valeur == 0)
        return true;
    valeur = LieuDIdent(valeur);
    return valeur != 0;
}

// The leading :: is needed: without it the name would resolve to this very function and recurse
// without end.
uint32_t IdentLieu(uint32_t lieu) { return lieu != 0 ? ::IdentLieu(lieu) : 0; }
// 0, the number LieuSansNom returns, never counts as existing here, whatever the table would
// answer.
bool LieuExiste(uint32_t lieu) { return lieu != 0 && ::LieuExiste(lieu); }

std::string TracerLieu(uint32_t lieu, int32_t indentation)
{
    return ::TracerLieu(lieu, uint64_t(1) << 3, "", false, false, indentation);
}

} // namespace paysLieuxGEP
