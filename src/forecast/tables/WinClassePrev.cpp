/*
 * Describes the forecast class record to the generic table layer and gives the rest of the program
 * typed functions over it. The constants at the top state where each field lies in memory and in
 * the file, how names are indexed, how a record is dumped and how its level is checked; the table
 * declaration gathers them. Most functions below work on the table's current record, so a caller
 * first makes a class current by a search or a walk. Level changes all pass through
 * ModifierNiveauClassePrevCourante, which also informs the dependants.
 */
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Niveaux.h"

#include <cstddef>

using namespace cadre;

namespace {

constexpr uint16_t CpNom = offsetof(TClassePrev, Nom), CpNiveau = offsetof(TClassePrev, Niveau);
constexpr uint16_t LCpNom = sizeof(TClassePrev::Nom);
// Head of 8 bytes, name of 17, level of 4: 8 + 17 = 25 and 25 + 4 = 29. The layouts below rely on
// these offsets, so a member added to the record stops the build here.
static_assert(sizeof(TClassePrev) == 29 && CpNom == 8 && CpNiveau == 25);

// The name's index, which the header's seek names.
constexpr int32_t IndexClassePrevParNom = 3;

constexpr auto CleNomClassePrev = CleDuNom<TClassePrev>();
// The only index is on the name and it is unique; nothing indexes the level, hence the unindexed
// walk in PourChaqueClassePrevDuNiveau.
constexpr Index IndexesClassePrev[] = {{true, CleNomClassePrev}};

// 21 to 23 unused; a level Ident that names no level drops the class.
constexpr auto IdentNomClassePrev = ChampsIdentNom<TClassePrev>();
// File place and width come first, then memory place and width: the level is at 24 in the 28-byte
// stored record but at 25 in memory.
constexpr Champ NiveauClassePrevStocke[] = {
    {24, 4, CpNiveau, 4, Conversion::Reference, &TableNiveau, RegleReference::AbandonnerSiInconnue},
};
constexpr auto ChampsClassePrev = JoindreChamps(IdentNomClassePrev, NiveauClassePrevStocke);
constexpr Disposition DispositionsClassePrev[] = {{28, ChampsClassePrev}};

TClassePrev* ClassePrevCouranteTable() { return AccesClassePrev::Courant(); }
const TClassePrev& ClassePrevDe(const void* a) { return *static_cast<const TClassePrev*>(a); }

// An empty name has a zero first byte, so the text need not be extracted.
bool SansNomClassePrev(const void* a) { return static_cast<const uint8_t*>(a)[CpNom] == 0; }

std::string TracerNiveauDeLaClassePrev(uint32_t niveau, int32_t indentation)
{
    // The mask has bit 3 alone, which limits the nested dump of the level to that one field.
    return TracerNiveau(niveau, uint64_t(1) << 3, "", indentation);
}

// The level is dumped below only when it names one.
constexpr ChampTrace TraceNiveauClassePrev[] = {
    {"Niveau = %d;", CpNiveau, 4, GenreTrace::Reference, nullptr, nullptr, 0, IdentNiveau, TracerNiveauDeLaClassePrev},
};
constexpr auto TraceClassePrev = JoindreTrace(TraceNom<TClassePrev>(), TraceNiveauClassePrev);

// Drops the bool result to fit the repair slot of ReferencesClassePrev.
void EffacerNiveauClassePrevPourVerification() { EffacerNiveauClassePrevCourante(); }

constexpr ControleReference ReferencesClassePrev[] = {
    {CpNiveau, &TableNiveau, true, "NumeroNiveau incorrect pour le ClassePrev ", nullptr, EffacerNiveauClassePrevPourVerification},
};

void InscrireCascadesClassesPrev()
{
    // A level deleted leaves its classes without level; a class of a level uses it.
    InscrireRelationsDe(TableNiveau, RangSuppressionNiveau::ClassesPrev, BitUtilisationNiveau::ClassesPrev,
                        PourChaqueClassePrevDuNiveau, [] { return EffacerNiveauClassePrevCourante(), false; });
}

} // namespace

// Merges take the destination's class of the same name.
constinit const Table TableClassePrev = TablePrevision<TClassePrev, "ClassePrev", "le ClassePrev">::Decrire(
    0x86, IndexesClassePrev, DispositionsClassePrev, TraceClassePrev, ReferencesClassePrev,
    {
        .membreCle = CpNom,
        .largeurCle = LCpNom,
        .indexCle = IndexClassePrevParNom,
        .avecSansLibelle = true,
        .parDefaut = ModeDefauts::SansLibelle,
        .protege = SansNomClassePrev,
    });

void InscrireTableClassesPrev()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableClassePrev);
    InscrireCascadesClassesPrev();
}

// ---- Lookups ------------------------------------------------------------------------------------

uint32_t ClassePrevCourante() { return NumeroDuCourant(TableClassePrev); }

bool ChercherClassePrevSansNom() { return ChercherClassePrevParNom(""); }

bool ClassePrevCouranteSansNom()
{
    // A work record can exist while no class is current, so both the pointer and the number are
    // tested before the name is read.
    const TClassePrev* c = ClassePrevCouranteTable();
    return c && ClassePrevCourante() != 0 && SansNomClassePrev(c);
}

uint32_t NiveauClassePrev(uint32_t classe)
{
    // 0 is the fallback as well as the value for no level, so the result alone does not tell an
    // unknown class from one without level.
    return SurArticle(TableClassePrev, classe, 0u, [](void* a) { return ClassePrevDe(a).Niveau; });
}

uint32_t NombreDeClassesPrevDuNiveau(uint32_t niveau)
{
    uint32_t nombre = 0;
    PourChaqueClassePrevDuNiveau(niveau, [&] {
        ++nombre;
        return false;
    });
    return nombre;
}

std::string NomClassePrevCourante()
{
    return ClassePrevCourante() != 0 ? TexteCourant(TableClassePrev, CpNom, LCpNom) : std::string();
}

std::string LibelleNiveauClassePrevCourante()
{
    const TClassePrev* c = ClassePrevCouranteTable();
    return c && ClassePrevCourante() != 0 ? LibelleNiveau(c->Niveau) : std::string();
}

std::string LibelleNiveauClassePrev(uint32_t classe)
{
    return SurArticle(TableClassePrev, classe, std::string(), [](void*) { return LibelleNiveauClassePrevCourante(); });
}

// ---- Walks --------------------------------------------------------------------------------------

bool PourChaqueClassePrev(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableClassePrev, index, routine);
}

bool PourChaqueClassePrevDuNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    return ParcourirValeurSansIndex(TableClassePrev, CpNiveau, niveau, routine);
}

bool PourChaqueClassePrevDuNiveauCourant(const std::function<bool()>& routine)
{
    void* niveaux = Handle(TableNiveau);
    const uint32_t niveau = niveaux ? XiNumeroCourant(niveaux) : 0;
    // Level 0 is the value of classes without level, so with no current level the walk is not
    // started; false then means that no routine stopped it.
    return niveau != 0 && PourChaqueClassePrevDuNiveau(niveau, routine);
}

bool ClassePrevCouranteDuNiveau(uint32_t niveau)
{
    const TClassePrev* c = ClassePrevCouranteTable();
    return c && ClassePrevCourante() != 0 && c->Niveau == niveau;
}

bool AjouterClassePrevCouranteALaListe(TListeCardinaux& liste)
{
    // The list stays sorted and without duplicates, so adding the same class in two walks leaves
    // it there once.
    if (const uint32_t classe = ClassePrevCourante())
        AjouterDansListeTrieeSansDoublon(classe, liste);
    return false;
}

// ---- Changes ------------------------------------------------------------------------------------

bool CreerClassePrev(std::string_view nom)
{
    return Creer(TableClassePrev, [&](void* a) { PoserTexte(a, CpNom, LCpNom, nom); });
}

bool ModifierNomClassePrevCourante(std::string_view nom)
{
    // The final true that ModifierNiveauClassePrevCourante passes is absent here, which is what
    // keeps the class of empty name from being renamed.
    return ModifierCourant(TableClassePrev, 0x00, [&](void* a) { PoserTexte(a, CpNom, LCpNom, nom); });
}

bool ModifierNiveauClassePrevCourante(uint32_t niveau)
{
    const TClassePrev* c = ClassePrevCouranteTable();
    const uint32_t classe = ClassePrevCourante();
    if (!c || classe == 0 || (niveau != 0 && !NiveauExiste(niveau)))
        return false;
    // Copied before the change, because `c` points at the current record, which the change
    // overwrites.
    const uint32_t ancien = c->Niveau;
    // The class of empty name keeps its name, not its level.
    if (!ModifierCourant(TableClassePrev, 0x02, [niveau](void* a) { Poser32(a, CpNiveau, niveau); }, true))
        return false;
    // Dependants hear of the change only once it has succeeded, and not when the same level is set
    // again. They receive the old and the new level, with the field's offset to tell which field
    // moved.
    if (ancien != niveau)
        ChangerDansDependants(TableClassePrev, classe, {uint16_t(offsetof(TClassePrev, Niveau)), -1, double(ancien), double(niveau)});
    return true;
}

// Level 0 skips the existence test, so clearing also works when the level held no longer exists.
bool EffacerNiveauClassePrevCourante() { return ModifierNiveauClassePrevCourante(0); }

bool SupprimerClassePrevCourante(bool forcer) { return SupprimerCourant(TableClassePrev, forcer); }

bool SupprimerClassePrev(uint32_t classe) { return Supprimer(TableClassePrev, classe, false); }

// ---- Check and dump -----------------------------------------------------------------------------

bool VerifierClassesPrev(bool reparer, bool signaler) { return Verifier(TableClassePrev, reparer, signaler); }


