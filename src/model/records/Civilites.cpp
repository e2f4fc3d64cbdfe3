/*
 * Describes the civility table to the generic table code through one constant descriptor, and
 * answers the public calls by passing that descriptor to shared routines. The label is the search
 * key, so creation, search by text and the dump all use the same 6-byte member. The default rows
 * come from the descriptor's own routine, which goes back through CreerCivilite.
 * InscrireTableCivilites hooks up both the declaration and the old-format reader, and has to run
 * before either can be used.
 */
#include "model/records/Civilites.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>

using namespace cadre;

namespace {

// Read first of the old format: every later table may refer to a civility.
constexpr int32_t RangAncienCivilites = 100;

constexpr uint16_t CLibelle = offsetof(TCivilite, Libelle);
constexpr PartieCle CleCivilite[] = {{CLibelle, 6, ComparerChainesCourtes}};
constexpr Index IndexCivilite[] = {{true, CleCivilite}};
// The Ident takes bytes 0 to 3 of the file record and the label bytes 4 to 9; the last two of the
// 12 bytes are mapped to no member.
constexpr Champ ChampsCivilite[] = {{0, 4, MembreIdent, 4}, {4, 6, CLibelle, 6, Conversion::Texte}};
constexpr Disposition DispositionsCivilite[] = {{12, ChampsCivilite}};
constexpr ChampTrace TraceLibelleCivilite[] = {{"Libelle = '%s';", CLibelle, 6}};

} // namespace

const Table TableCivilite{
    .nom = "CIVILITE",
    .module = 0x04,
    .tailleArticle = sizeof(TCivilite),
    .index = IndexCivilite,
    .dispositions = DispositionsCivilite,
    .membreCle = CLibelle,
    .largeurCle = 6,
    .avecSansLibelle = true,
    .libelle = "Civilit\xC3\xA9",
    .libelleInconnu = "Civilite",
    .trace = TraceLibelleCivilite,
    .parDefaut = ModeDefauts::SansLibelle,
    .defauts =
        [] {
            // The labels are translated at the moment the rows are created, so the stored text
            // depends on the language then in use. A creation that fails does not stop the ones
            // after it.
            for (const char* cle : {"WinCivilite/DefautM", "WinCivilite/DefautMlle", "WinCivilite/DefautMme",
                                    "WinCivilite/DefautMEtMme"})
                CreerCivilite(TraduireCle(cle));
        },
    .etat = EtatDe<TCivilite>,
};

void InscrireTableCivilites()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableCivilite);
    InscrireLecteurAncien(RangAncienCivilites, TableCivilite, LireCivilitesAncienneVersion);
}

void CreerCivilitesParDefaut() { CreerParDefaut(TableCivilite); }

void InitialiserCiviliteCourante() { InitialiserCourant(TableCivilite); }
bool AjouterCiviliteCourante() { return AjouterCourant(TableCivilite); }
bool CreerCivilite(std::string_view libelle)
{
    return Creer(TableCivilite, [&](void* a) { PoserTexte(a, CLibelle, 6, libelle); });
}
bool ChercherCivilite(uint32_t civilite) { return Chercher(TableCivilite, civilite); }
bool ChercherCiviliteDIdent(uint32_t ident) { return ChercherIdent(TableCivilite, ident); }
bool ChercherCiviliteParLibelle(std::string_view libelle)
{
    return ChercherTexte(TableCivilite, 3, CLibelle, 6, libelle);
}
bool ChercherCiviliteSansLibelle() { return ChercherCiviliteParLibelle(""); }
uint32_t IdentCivilite(uint32_t civilite) { return IdentDe(TableCivilite, civilite); }
uint32_t CiviliteDIdent(uint32_t ident) { return NumeroDIdent(TableCivilite, ident); }
uint32_t CiviliteSansLibelle() { return SansLibelle(TableCivilite); }
bool CiviliteExiste(uint32_t civilite) { return Existe(TableCivilite, civilite); }
bool ExisteCiviliteDIdent(uint32_t ident) { return ExisteIdent(TableCivilite, ident); }
uint32_t NombreDeCivilites() { return Nombre(TableCivilite); }
std::string LibelleCiviliteCourante() { return TexteCourant(TableCivilite, CLibelle, 6); }
std::string LibelleCivilite(uint32_t civilite) { return Texte(TableCivilite, civilite, CLibelle, 6); }
std::string TracerCivilite(uint32_t civilite, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TableCivilite, civilite, champs, suffixe, false, false, indentation);
}

void LireCivilitesAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    if (!VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1)) {
        LireBlocAncienFormat(TableCivilite, flux, nombre, ajouter, DispositionCourante(TableCivilite));
        return;
    }
    if (!Handle(TableCivilite))
        return;
    CreerCivilitesParDefaut();
    const uint32_t contexte = ContexteTable(TableCivilite.nom);
    // Old records name a civility by its place in a list starting at 1, hence the increment before
    // use. If the index gives records 7, 8 and 9, the translations are 1 to 7, 2 to 8 and 3 to 9.
    // The order of this walk therefore decides what the old numbers mean.
    uint32_t rang = 0;
    for (uint32_t n : NumerosDansIndex(TableCivilite, 0))
        AjouterTranslation(contexte, ++rang, n);
}
