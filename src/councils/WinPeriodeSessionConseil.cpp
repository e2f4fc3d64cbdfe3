/*
 * Describes the table of council periods to the generic table frame through constant descriptors
 * (key, record layouts, dump, defaults, protection), and answers the public calls by passing that
 * description, or the typed accessor PeriodesSessionConseil, to the frame. The state they share is
 * the current record: the seeks move it, and renaming, deletion and the state tests act on it.
 * That a period is predefined is stored nowhere: it is worked out at each call from its name and
 * the translations in the language in use, so a change of language can change the answer.
 */
#include "councils/WinPeriodeSessionConseil.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace periodes_session_conseil {
namespace {

constexpr uint16_t MLibellePeriode = offsetof(TPeriodeSessionConseil, Libelle);
constexpr uint16_t LLibellePeriode = sizeof(TPeriodeSessionConseil::Libelle);

constexpr PartieCle CleLibellePeriode[] = {{MLibellePeriode, LLibellePeriode, ComparerChainesCourtes}};
constexpr Index IndexPeriode[] = {{true, CleLibellePeriode}};

// The Ident takes bytes 0 to 3 and the name, length byte included, bytes 4 to 24 of the 28-byte
// record; no field maps the last 3 bytes.
constexpr Champ ChampsCourantsPeriode[] = {
    {0, 4, MembreIdent, 4},
    {4, LLibellePeriode, MLibellePeriode, LLibellePeriode, Conversion::Texte},
};
constexpr Disposition DispositionsPeriode[] = {{TailleEnregistrementPeriodeSessionConseil, ChampsCourantsPeriode}};
// The stream of bases before version 10: the name alone, without Ident.
constexpr Champ ChampsFluxPeriode[] = {{0, LLibellePeriode, MLibellePeriode, LLibellePeriode, Conversion::Texte}};
constexpr Disposition DispositionFluxPeriode{TailleEnregistrementPeriodeSessionConseilFlux, ChampsFluxPeriode};

// Comes after the three head fields of a dump, so the name is field 3: bit 3 of `champs` (value 8)
// asks for it.
constexpr ChampTrace TracePeriode[] = {{"Libelle = '%s';", MLibellePeriode, LLibellePeriode}};

// The stored bytes of a key's translation, as a name field holds them (cut to 20 characters).
std::string NomPeriodeStocke(const char* cle)
{
    // The translation goes through a field of the same width as a record's, so one longer than 20
    // characters is cut just as the stored name was. Compared uncut, it would never equal the name
    // of the period made from it.
    uint8_t champ[LLibellePeriode] = {};
    PoserTexte(champ, 0, LLibellePeriode, TraduireCle(cle));
    return std::string(OctetsTexte(champ, 0, LLibellePeriode));
}

// Compares the stored bytes, case included, whereas the index ignores case: a period whose name
// differs from a translation only by its capitals is not predefined.
bool EstPeriodePredefinie(const void* article)
{
    const std::string_view libelle = OctetsTexte(article, MLibellePeriode, LLibellePeriode);
    for (const char* cle : ClesPeriodesSessionConseilPredefinies)
        if (libelle == NomPeriodeStocke(cle))
            return true;
    return false;
}

// The answer of each creation is ignored on purpose of the loop: a name already there is refused
// and the following keys are still tried.
void DefautsPeriodes()
{
    for (const char* cle : ClesPeriodesSessionConseilPredefinies)
        CreerPeriodeSessionConseil(TraduireCle(cle));
}

} // namespace
} // namespace periodes_session_conseil

using namespace periodes_session_conseil;

// The frame calls back into this unit through two members: `defauts` to make the predefined
// periods, `protege` to ask whether a given record may be changed. `tailleArticle` is the size in
// memory; the sizes in the file come from the layouts.
const Table TablePeriodeSessionConseil{
    .nom = "PERIODESESSIONCONSEIL",
    .module = 0x1E,
    .tailleArticle = sizeof(TPeriodeSessionConseil),
    .index = IndexPeriode,
    .dispositions = DispositionsPeriode,
    // Merges take the destination's period of the same name.
    .membreCle = MLibellePeriode,
    .largeurCle = LLibellePeriode,
    .libelle = "PeriodeSessionConseil",
    .trace = TracePeriode,
    .parDefaut = ModeDefauts::Vide,
    .defauts = DefautsPeriodes,
    .protege = EstPeriodePredefinie,
    .etat = EtatDe<TPeriodeSessionConseil>,
};

void InscrireTablePeriodesSessionConseil()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TablePeriodeSessionConseil);
}

// ---- Lookups ----------------------------------------------------------------------------------------

bool LirePeriodeSessionConseil(uint32_t periode) { return PeriodesSessionConseil::Chercher(periode); }
bool ChercherPeriodeSessionConseilDIdent(uint32_t ident) { return PeriodesSessionConseil::ChercherParIdent(ident); }
bool ChercherPeriodeSessionConseilDeLibelle(std::string_view libelle)
{
    return PeriodesSessionConseil::ChercherParTexte(3, {MLibellePeriode, LLibellePeriode}, libelle);
}
// Accepts a name that differs in case from the translation, and makes the period found current.
// PeriodeSessionParDefaut is stricter, so this can answer true while that one answers 0.
bool ChercherPeriodeControleContinu()
{
    return ChercherPeriodeSessionConseilDeLibelle(TraduireCle(ClesPeriodesSessionConseilPredefinies[0]));
}

uint32_t PeriodeSessionParDefaut()
{
    // The seek ignores case where the default period is named case and all.
    const std::string nom = NomPeriodeStocke(ClesPeriodesSessionConseilPredefinies[0]);
    // The number found is only a candidate. If the translation were "Abc" and period 7 were named
    // "ABC", the seek would give 7, the stored bytes would differ from `nom`, and the answer would
    // be 0. `Sur` gives its own 0 when there is no record to read.
    const uint32_t n = NumeroDeTexte(TablePeriodeSessionConseil, 3, MLibellePeriode, LLibellePeriode,
                                     TraduireCle(ClesPeriodesSessionConseilPredefinies[0]));
    return PeriodesSessionConseil::Sur(n, uint32_t{0}, [&](const TPeriodeSessionConseil& p) {
        return OctetsTexte(&p, MLibellePeriode, LLibellePeriode) == nom ? n : 0;
    });
}

uint32_t IdentPeriodeSessionConseil(uint32_t periode) { return PeriodesSessionConseil::Ident(periode); }
uint32_t PeriodeSessionConseilDIdent(uint32_t ident) { return PeriodesSessionConseil::DeIdent(ident); }
std::string LibellePeriodeSessionConseilCourante() { return PeriodesSessionConseil::Texte({MLibellePeriode, LLibellePeriode}); }
std::string LibellePeriodeSessionConseil(uint32_t periode)
{
    return PeriodesSessionConseil::Texte(periode, {MLibellePeriode, LLibellePeriode});
}
bool ExistePeriodeSessionConseil(uint32_t periode) { return PeriodesSessionConseil::Existe(periode); }
bool ExistePeriodeSessionConseilDIdent(uint32_t ident) { return PeriodesSessionConseil::ExisteParIdent(ident); }
uint32_t NombrePeriodesSessionConseil() { return PeriodesSessionConseil::Nombre(); }
void ViderPeriodeSessionConseil() { PeriodesSessionConseil::Initialiser(); }

// The record in memory may have no number yet, for instance while a period is being filled in;
// even with a predefined name it then answers false.
bool EstPeriodeSessionConseilPredefinie()
{
    TPeriodeSessionConseil* p = PeriodesSessionConseil::Courant();
    return p && XiNumeroCourant(p) != 0 && EstPeriodePredefinie(p);
}

// Only what is asked is tested: for a predefined period without sessions, `drapeaux` 3 gives 1 and
// `drapeaux` 2 gives 0. Bits other than these two are ignored.
uint32_t EtatPeriodeSessionConseilCourante(uint32_t drapeaux)
{
    uint32_t etat = 0;
    if ((drapeaux & UtilisationPeriodeSessionConseil::Predefinie) && EstPeriodeSessionConseilPredefinie())
        etat |= UtilisationPeriodeSessionConseil::Predefinie;
    if (drapeaux & UtilisationPeriodeSessionConseil::Sessions)
        etat |= UtilisationsCourant(TablePeriodeSessionConseil, UtilisationPeriodeSessionConseil::Sessions);
    return etat;
}

// Broader than what deletion refuses: a period with sessions counts as protected here, yet it can
// be deleted when a default period exists to take them.
bool PeriodeSessionConseilCouranteProtegee()
{
    return EtatPeriodeSessionConseilCourante(UtilisationPeriodeSessionConseil::Predefinie |
                                             UtilisationPeriodeSessionConseil::Sessions) != 0;
}

// ---- Changes --------------------------------------------------------------------------------------

bool AjouterPeriodeSessionConseilCourante() { return PeriodesSessionConseil::Ajouter(); }

bool CreerPeriodeSessionConseil(std::string_view libelle)
{
    return PeriodesSessionConseil::CreerAvecTexte({MLibellePeriode, LLibellePeriode}, libelle);
}

bool RenommerPeriodeSessionConseilCourante(std::string_view libelle)
{
    // The frame refuses a predefined period's change before anything is pushed.
    return PeriodesSessionConseil::ModifierTexte(0, {MLibellePeriode, LLibellePeriode}, libelle);
}

// `forcer` lifts the test on predefined names made here, but not the one on the default period
// below. PeriodeSessionParDefaut has to leave the current record in place, because
// SupprimerCourant then deletes whichever period is current.
bool SupprimerPeriodeSessionConseilCourante(bool forcer)
{
    TPeriodeSessionConseil* p = PeriodesSessionConseil::Courant();
    const uint32_t periode = p ? XiNumeroCourant(p) : 0;
    if (periode == 0 || (!forcer && EstPeriodeSessionConseilPredefinie()))
        return false;
    // Its sessions would be left on a deleted period without a default period to move to (after a change of
    // language no period may bear the default name). The default period itself is predefined: the frame
    // refuses its deletion while sessions belong to it, forced or not.
    if (PeriodeSessionParDefaut() == 0 && UtilisationDe(TablePeriodeSessionConseil, periode, 1))
        return false;
    return SupprimerCourant(TablePeriodeSessionConseil, forcer);
}

void CreerPeriodesSessionConseilParDefaut() { CreerParDefaut(TablePeriodeSessionConseil); }

// ---- Stream, check, dump ------------------------------------------------------------------------------

void LirePeriodesSessionConseilDeFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The version of the current base picks the record size, which matters even when the records
    // are only passed over: six periods take 126 bytes at 21 each and 168 at 28, so the wrong
    // layout would leave the stream misplaced for whatever is read next.
    if (VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1))
        LireBlocAncienFormat(TablePeriodeSessionConseil, flux, nombre, ajouter, DispositionFluxPeriode, true);
    else
        LireBlocAncienFormat(TablePeriodeSessionConseil, flux, nombre, ajouter,
                             DispositionCourante(TablePeriodeSessionConseil));
}

bool VerifierTablePeriodesSessionConseil(bool reparer, bool signaler)
{
    return Verifier(TablePeriodeSessionConseil, reparer, signaler);
}

std::string TracerPeriodeSessionConseilCourante(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return PeriodesSessionConseil::Tracer(champs, suffixe, indentation);
}

std::string TracerPeriodeSessionConseil(uint32_t periode, uint64_t champs, const std::string& suffixe,
                                        int32_t indentation)
{
    return PeriodesSessionConseil::TracerNumero(periode, champs, suffixe, indentation);
}
