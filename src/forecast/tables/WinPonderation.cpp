/*
 * Keeps the table of weightings, each a value over a base with a quotient that is recomputed and
 * never stored. Reading, adding and changing a pair all pass through PaireValide and refresh the
 * quotient, which has an index of its own. Lookups and changes share one work record, the table's
 * current article, so helpers that must search in the middle of a walk save and restore its
 * position. InscrireTablePonderations connects the table to its holders: probes tell whether a
 * weighting is in use, deletion steps replace it with the default, and hooks give courses, lists
 * and caches its Ident, text and coefficient.
 */
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/TablePrevision.h"

#include "courses/WinAffCoursDeRessource.h"
#include "lists/LignesSelection.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/EtapesChargement.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinSaisiePrecision.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/VerificationCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRessources.h"

#include <cmath>
#include <cstddef>

using namespace cadre;

namespace {

// In the old single-stream format the weightings come after the reference tables.
constexpr int32_t RangAncienPonderations = 400;

// These offsets are shared by keys, layouts and the table declaration, so a member may move in
// TPonderation as long as the base still follows the value directly.
constexpr uint16_t PNumerateur = offsetof(TPonderation, Numerateur),
                   PDenominateur = offsetof(TPonderation, Denominateur),
                   PDepuisSTSWEB = offsetof(TPonderation, DepuisSTSWEB),
                   PCoefficient = offsetof(TPonderation, Coefficient);
static_assert(PDenominateur == PNumerateur + 8, "the pair is one key of 16 bytes");

// The pair is compared number by number, not by its quotient: 3/2 and 1.5/1 are two weightings and
// may both exist. They share the coefficient 1.5, which is why the second index is not unique.
constexpr PartieCle ClePaire[] = {{PNumerateur, 8, ComparerReelsTolerance}, {PDenominateur, 8, ComparerReelsTolerance}};
constexpr PartieCle CleCoefficient[] = {{PCoefficient, 8, ComparerReelsTolerance}};
constexpr Index IndexPonderation[] = {{true, ClePaire}, {false, CleCoefficient}};

// Before 11.0.2.0 the value in thousandths alone; then with the STS-Web flag; from 13 on the pair.
constexpr Champ ChampsMilliemes[] = {{0, 4, MembreIdent, 4}, {4, 4, PNumerateur, 8, Conversion::MilliemesEnReel}};
// A stored 1250 becomes the value 1.25. No base is stored here; ApresLecturePonderation supplies
// it.
constexpr Champ ChampsMilliemesSTSWEB[] = {
    {0, 4, MembreIdent, 4}, {4, 4, PNumerateur, 8, Conversion::MilliemesEnReel}, {8, 1, PDepuisSTSWEB, 1}};
// Bytes 4 to 7 and those after the flag at 24 are not mapped. The coefficient is absent on purpose
// of the layout: it is derived again after each read.
constexpr Champ ChampsPonderation[] = {
    {0, 4, MembreIdent, 4},
    {8, 8, PNumerateur, 8, Conversion::Reel},
    {16, 8, PDenominateur, 8, Conversion::Reel},
    {24, 1, PDepuisSTSWEB, 1},
};
// The sizes 8, 12 and 32 tell the layouts apart, and ApresLecturePonderation relies on 32 being
// the first one that holds a base. A new layout must keep that test true.
constexpr Disposition DispositionsPonderation[] = {
    {8, ChampsMilliemes, {11, 0, 2, 0}, 4},
    {12, ChampsMilliemesSTSWEB, {13, 0, 0, 0}, 1},
    {32, ChampsPonderation},
};
// Old single-stream bases before version 10: the values in thousandths, without Ident.
constexpr Champ ChampsAncienMilliemes[] = {{0, 4, PNumerateur, 8, Conversion::MilliemesEnReel}};
constexpr Disposition DispositionAncienneMilliemes{4, ChampsAncienMilliemes};

// The cast is unchecked: the article must be a record of this table.
const TPonderation& P(const void* article) { return *static_cast<const TPonderation*>(article); }

// A base of 0 gives 0 instead of an infinity, so a pair such as 3/0 passes PaireValide. Callers
// that must refuse a zero base test it themselves.
double Quotient(double valeur, double base)
{
    return base == 0 ? 0 : double(static_cast<long double>(valeur) / static_cast<long double>(base));
}

// The comparison is exact and made on the quotient: 1/1, 2/2 and 0.5/0.5 all answer true, a zero
// base false.
bool QuotientUn(const TPonderation& p)
{
    return p.Denominateur != 0 && static_cast<long double>(p.Numerateur) / static_cast<long double>(p.Denominateur) == 1;
}

// Protection covers every weighting whose quotient is 1, not just the pair 1/1.
bool Protegee(const void* article) { return QuotientUn(P(article)); }

// A pair that is not two finite numbers, or whose quotient is not (1e308 / 1e-10), would break the
// order of the pair index and every sum of weighted hours.
bool PaireValide(const TPonderation& p)
{
    return std::isfinite(p.Numerateur) && std::isfinite(p.Denominateur) &&
           std::isfinite(Quotient(p.Numerateur, p.Denominateur));
}

// Completes a record just read. An old 1500 arrives as the value 1.5, receives the base 1 and ends
// with the coefficient 1.5. The answer false reports a pair that cannot be used.
bool ApresLecturePonderation(void* article, const Disposition& lue)
{
    auto& p = *static_cast<TPonderation*>(article);
    // The base must be set before the check and the quotient, since the older layouts fill only
    // the value.
    if (lue.taille < 32)
        p.Denominateur = 1;
    if (!PaireValide(p))
        return false;
    // The coefficient index needs this value, which no layout provides.
    p.Coefficient = Quotient(p.Numerateur, p.Denominateur);
    return true;
}

// A weighting already in the destination becomes an STS-Web one when the base merged in after its
// calendar was moved says so.
void ApresFusion(const void* source, void* destination, const TypeTransfertBases& transfert)
{
    // The flag is only ever raised here, never lowered, and a destination that already has it is
    // not written again. The base is marked modified only when the write succeeds.
    auto& d = *static_cast<TPonderation*>(destination);
    if (transfert.PhaseCourante == 3 && P(source).DepuisSTSWEB && !d.DepuisSTSWEB) {
        d.DepuisSTSWEB = 1;
        if (XiModifier(&d))
            MarkCurrentBaseModified();
    }
}

std::string TexteReel(double x) { return Format("%f", {x}); }

// The order is part of the interface: these entries are fields 3 to 6 of the dump, and callers
// select them by bit. An entry inserted before the label would change what the mask 1 << 5 prints.
constexpr ChampTrace TracePonderation[] = {
    {"Numerateur = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteReel(P(a).Numerateur); }},
    {"Denominateur = %s;", 0, 0, GenreTrace::Texte, [](const void* a) { return TexteReel(P(a).Denominateur); }},
    {"Valeur = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return LibelleValeurBase(P(a).Numerateur, P(a).Denominateur); }},
    {"DepuisSTSWEB = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TraduireCle(P(a).DepuisSTSWEB ? "WinConst/Vrai" : "WinConst/Faux"); }},
};

// The result is null when the table has no work record, which callers test. A non-null result may
// still stand on no record, its number then being 0.
TPonderation* PonderationCourante() { return Article<TPonderation>(TablePonderation); }

// Common path of the pair changes. The variant is handed on to ModifierCourant; the value and base
// are written together with their quotient, so both indexes see one consistent record.
bool ChangerPaire(uint8_t variante, double valeur, double base)
{
    const TPonderation* courante = PonderationCourante();
    if (!courante)
        return false;
    // The new pair is tried on a copy, so a refused one leaves the work record untouched.
    TPonderation essai = *courante;
    essai.Numerateur = valeur;
    essai.Denominateur = base;
    if (!PaireValide(essai))
        return false;
    return ModifierCourant(TablePonderation, variante, [&](void* a) {
        auto& p = *static_cast<TPonderation*>(a);
        p.Numerateur = valeur;
        p.Denominateur = base;
        p.Coefficient = Quotient(p.Numerateur, p.Denominateur);
    });
}

} // namespace

// Merges match a weighting already present by its pair.
constinit const Table TablePonderation = TablePrevision<TPonderation, "Ponderation", "", 0>::Decrire(
    0x6D, IndexPonderation, DispositionsPonderation, TracePonderation, {},
    {
        .membreCle = PNumerateur,
        .largeurCle = 16,
        .defauts =
            [] {
                // Seven weightings over the base 1, none flagged as coming from STS-Web. The
                // result of each creation is ignored, so a pair refused because it is already
                // present does not stop the following ones.
                for (double valeur : {1.0, 1.25, 0.75, 1.5, 1.75, 2.0, 0.5})
                    CreerPonderation(valeur, 1, false);
            },
        .protege = Protegee,
        .apresLecture = ApresLecturePonderation,
        .apresFusion = ApresFusion,
    });

namespace {

// The courses, their resource relations and their precision entries hold weightings: such a weighting is
// in use, and one deleted leaves them the default one, in this order.
void InscrireDetenteursPonderations()
{
    VOK_UNITE_INSCRITE();
    // The routine answers 1 at the first course met; a non-zero result is enough to say the
    // weighting is in use.
    InscrireSondeUtilisation(TablePonderation, BitPonderationCours, [](uint32_t ponderation) {
        return ParcourirCoursDePonderation(ponderation, [] { return 1; }) != 0;
    });
    // Each course is compared with the deleted weighting, and the answer false carries the walk on
    // to the last one. The replacement applies to all weeks.
    InscrireEtapeSuppression(TablePonderation, 1, [](uint32_t ponderation) {
        Parcourir(TableCours, 0, [ponderation] {
            if (TableCoursCourante()->Ponderation == ponderation)
                FixerPonderationCoursCourant(PonderationParDefaut(), TypeDomaineHebdomadaire::Toutes());
            return false;
        });
    });
    InscrireSondeUtilisation(TablePonderation, BitPonderationRelationCoursRessource, [](uint32_t ponderation) {
        return ParcourirRelationsDePonderation(ponderation, [] { return 1; }) != 0;
    });
    // Answering 0 lets the walk go on, so that no relation keeps the deleted weighting.
    InscrireEtapeSuppression(TablePonderation, 2, [](uint32_t ponderation) {
        ParcourirRelationsDePonderation(ponderation, [] {
            MettrePonderationParDefautRelationCourante();
            return 0;
        });
    });
    // The default weighting is never reported as used by precision entries, even when some carry
    // it.
    InscrireSondeUtilisation(TablePonderation, BitPonderationSaisiePrecision, [](uint32_t ponderation) {
        return ponderation != PonderationParDefaut() && ParcourirSaisiesDePonderation(ponderation, [] { return true; });
    });
    // As in the two steps before, the answer false keeps the walk going through the remaining
    // entries.
    InscrireEtapeSuppression(TablePonderation, 3, [](uint32_t ponderation) {
        ParcourirSaisiesDePonderation(ponderation, [] {
            ModifierPonderationPrecisee(PonderationParDefaut());
            return false;
        });
    });
}

} // namespace

// Until this has run, the hooks below are not filled by this table. The declaration comes first,
// then the old-format reader and the holders that refer to it.
void InscrireTablePonderations()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TablePonderation);
    InscrireLecteurAncien(RangAncienPonderations, TablePonderation, LirePonderationsAncienneVersion);
    InscrireDetenteursPonderations();
    // The course table stores weightings by Ident and names them in its texts.
    CrochetsTableCoursExterne& cours = CrochetsExternesDeLaTableCours();
    cours.PonderationDIdent = PonderationDIdent;
    cours.IdentPonderation = IdentPonderation;
    cours.PonderationParDefaut = [] { return PonderationParDefaut(); };
    CrochetsDesTextesCours().LibellePonderation = LibellePonderation;
    // The selection window lists the weightings in the order of their value.
    CrochetsLignesSelection& selection = CrochetsDesLignesSelection();
    // Each weighting is handed over with a conformity mark: true when it carries the STS-Web flag,
    // when its quotient is 1, or when a flagged weighting has the same coefficient. An unflagged
    // 3/2 conforms if 1.5/1 is flagged.
    selection.ParcourirPonderations = [](const std::function<void(uint32_t, bool)>& routine) {
        PourChaquePonderation(2, [&routine] {
            TPonderation* p = Article<TPonderation>(TablePonderation);
            const uint32_t numero = XiNumeroCourant(p);
            // Required by the call below; its answer is not used here.
            bool valeurNulle = false;
            const bool conforme = p->DepuisSTSWEB != 0 || PonderationConnueDeSTSWEB(numero, true, valeurNulle) ||
                                  ExistePonderationSTSWEBDeCoefficient(p->Coefficient);
            routine(numero, conforme);
            return 0;
        });
    };
    selection.LibellePonderation = LibellePonderation;
    // The course's dump names its weighting by its value.
    CrochetsDeLaVerificationCours().TracerPonderation = [](uint32_t ponderation, int32_t indentation) {
        // Bit 5 is the label, "1,25" or "4/3", without the other fields.
        return TracerPonderation(ponderation, 1u << 5, "", indentation);
    };
    CrochetsDesOperationsCours().LibellePonderation = [](uint32_t ponderation) { return LibellePonderation(ponderation); };
    CrochetsDesCoursDeRessource().CoefficientPonderation = [](uint32_t ponderation) {
        return CoefficientPonderation(ponderation);
    };
    // The resources' cache reads a resource's courses through their relations, with the weighting that
    // applies: a teacher relation's own, else the course's.
    CrochetsDesDonneesRessources().ParcourirCoursDeRessource =
        [](uint8_t genre, uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
           const std::function<void(const TCoursDeRessource&)>& routine) {
            // The courses of every status are visited, and the routine's 0 keeps the walk from
            // stopping early.
            ParcourirCoursDeRessourceParStatuts(genre, ressource, TousStatutsCours, semaines, {}, [&] {
                const uint32_t cours = CoursCourant();
                const uint32_t ponderation =
                    genre == GenreRessource::Professeur ? PonderationDeRelationCourante() : PonderationCours(cours);
                // When the hook for the relation's weeks is not filled, the course is taken as
                // held in all weeks.
                const auto& semainesRelation = CrochetsDesCours().SemainesRelationCourante;
                // A weighting number of 0 means none and counts as 1.0. Asking
                // CoefficientPonderation for it would instead give the 0 of an unknown record and
                // wipe out the course's hours.
                routine(TCoursDeRessource{cours, genre,
                                          semainesRelation ? semainesRelation() : TypeDomaineHebdomadaire::Toutes(),
                                          ponderation != 0 ? CoefficientPonderation(ponderation) : 1.0});
                return 0;
            });
        };
}

void CreerPonderationsParDefaut() { CreerParDefaut(TablePonderation); }

// ---- Lookups ------------------------------------------------------------------------------------

bool ChercherPonderationDeValeur(double valeur, double base)
{
    // Index 3 is the pair's, and the routine fills just the two members of that key. Looking for
    // 1.5/1 therefore does not find 3/2.
    return ChercherCle<TPonderation>(TablePonderation, 3, [&](TPonderation& p) {
        p.Numerateur = valeur;
        p.Denominateur = base;
    });
}

bool ExistePonderationDeValeur(double valeur, double base)
{
    // Same search, but the current weighting is put back afterwards, so it can be asked in the
    // middle of other work.
    return SansChangerCourant(TablePonderation, [&] { return ChercherPonderationDeValeur(valeur, base); });
}

// Looks for the pair 1/1 itself. A table holding only 2/2 answers false, although
// EstPonderationParDefaut accepts that record.
bool ChercherPonderationParDefaut() { return ChercherPonderationDeValeur(1, 1); }

uint32_t PonderationParDefaut()
{
    TPonderation* p = PonderationCourante();
    if (!p)
        return 0;
    // The search moves the work record; the guard puts it back on leaving, after the returned
    // number has been read. Deletion steps call this function while they replace weightings and
    // depend on no position being lost.
    XiPositionGuard garde(p);
    return ChercherPonderationParDefaut() ? XiNumeroCourant(p) : 0;
}

// A work record that stands on no record, number 0, is not the default even if its pair is 1/1.
bool EstPonderationParDefaut()
{
    TPonderation* p = PonderationCourante();
    return p && XiNumeroCourant(p) != 0 && QuotientUn(*p);
}

bool ChercherPonderationDIdent(uint32_t ident) { return ChercherIdent(TablePonderation, ident); }
uint32_t PonderationDIdent(uint32_t ident) { return NumeroDIdent(TablePonderation, ident); }
bool ExistePonderationDIdent(uint32_t ident) { return ExisteIdent(TablePonderation, ident); }
uint32_t IdentPonderation(uint32_t ponderation) { return IdentDe(TablePonderation, ponderation); }
bool PonderationExiste(uint32_t ponderation) { return Existe(TablePonderation, ponderation); }
uint32_t NombreDePonderations() { return Nombre(TablePonderation); }

// An unknown record gives 0, the same answer as a weighting of value 0; callers that must tell
// them apart check the record first.
double CoefficientPonderation(uint32_t ponderation)
{
    return SurArticle(TablePonderation, ponderation, 0.0,
                      [](void* a) { return Quotient(P(a).Numerateur, P(a).Denominateur); });
}

// Computed from the pair rather than read from Coefficient, so it is right even for a work record
// filled but not yet added.
double CoefficientPonderationCourante()
{
    const TPonderation* p = PonderationCourante();
    return p ? Quotient(p->Numerateur, p->Denominateur) : 0;
}

TypeDuree AppliquerPonderation(TypeDuree duree, double coefficient)
{
    return TypeDuree{double(static_cast<long double>(duree.Valeur) * static_cast<long double>(coefficient))};
}

// ---- Changes ------------------------------------------------------------------------------------

bool AjouterPonderationCourante()
{
    TPonderation* p = PonderationCourante();
    // The zero base is tested apart because PaireValide accepts it.
    if (!p || p->Denominateur == 0 || !PaireValide(*p))
        return false;
    // Set before the addition, as the record enters the coefficient index with this value.
    p->Coefficient = Quotient(p->Numerateur, p->Denominateur);
    return AjouterCourant(TablePonderation);
}

bool CreerPonderation(double valeur, double base, bool depuisSTSWEB)
{
    TPonderation* p = PonderationCourante();
    if (!p)
        return false;
    TreatmentScope traitement(Code(TablePonderation, 1));
    // Clears what the previous article left in the work record; the pair and flag must be set
    // after it, or they would be erased.
    InitialiserCourant(TablePonderation);
    p->Numerateur = valeur;
    p->Denominateur = base;
    p->DepuisSTSWEB = depuisSTSWEB ? 1 : 0;
    return AjouterPonderationCourante();
}

// The base stays as it is: the value 5 given to 4/3 makes 5/3. A value of 0 is accepted.
bool ModifierValeurPonderation(double valeur)
{
    if (!std::isfinite(valeur))
        return false;
    const TPonderation* p = PonderationCourante();
    return p && ChangerPaire(0, valeur, p->Denominateur);
}

// The value stays as it is: the base 2 given to 3/1 makes 3/2, and the coefficient falls from 3 to
// 1.5.
bool ModifierBasePonderation(double base)
{
    const TPonderation* p = PonderationCourante();
    return std::isfinite(base) && base != 0 && p && ChangerPaire(2, p->Numerateur, base);
}

// Going from 4/3 to 5/2 in two steps would pass through 5/3 or 4/2.
bool ModifierPairePonderation(double valeur, double base)
{
    return std::isfinite(valeur) && std::isfinite(base) && base != 0 && ChangerPaire(0, valeur, base);
}

// Writes the record directly instead of through ModifierCourant. It needs a weighting that is
// really current: number 0 is refused.
bool ModifierDepuisSTSWEBPonderation(bool depuisSTSWEB)
{
    TPonderation* p = PonderationCourante();
    if (!p || XiNumeroCourant(p) == 0)
        return false;
    // Allowed on the default weighting too: the flag is no part of its identity.
    return RunDataChange(Code(TablePonderation, 2, 4), [&] {
        const uint8_t avant = p->DepuisSTSWEB;
        p->DepuisSTSWEB = depuisSTSWEB ? 1 : 0;
        if (XiModifier(p))
            return true;
        // After a failed write the old flag returns to the work record, which thus still agrees
        // with the table.
        p->DepuisSTSWEB = avant;
        return false;
    });
}

bool MarquerPonderationsDepuisSTSWEB(TListeCardinaux& liste, bool depuisSTSWEB)
{
    // An empty list succeeds without opening a treatment; otherwise a single treatment spans all
    // the changes of the list.
    if (liste.Nombre == 0)
        return true;
    TreatmentScope traitement(Code(TablePonderation, 2, 5));
    return PourChaquePonderationDeLaListe(liste, [&] { return ModifierDepuisSTSWEBPonderation(depuisSTSWEB); });
}

bool SupprimerPonderation(bool forcer) { return SupprimerCourant(TablePonderation, forcer); }

uint16_t UtilisationsPonderation(uint16_t places)
{
    // Bit 0x0100 is no place.
    return uint16_t(UtilisationsCourant(TablePonderation, places & ~0x0100u));
}

// ---- STS-Web ------------------------------------------------------------------------------------

bool ExistePonderationSTSWEBDeCoefficient(double coefficient)
{
    // The walk stops at the first flagged weighting whose quotient matches.
    return Parcourir(TablePonderation, 0, [&] {
        const TPonderation& p = *PonderationCourante();
        if (!p.DepuisSTSWEB || p.Denominateur == 0)
            return false;
        const long double a = static_cast<long double>(p.Numerateur) / static_cast<long double>(p.Denominateur);
        const long double b = coefficient;
        // The coefficient was rounded to double while the quotient here may keep more digits. For
        // 4/3 they differ by at most about 7.4e-17, within the tolerance of about 1.3e-16. Below 1
        // the tolerance stays at 1e-16.
        const long double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-16L, 1e-16L);
        return std::fabs(a - b) <= tolerance;
    });
}

bool PonderationConnueDeSTSWEB(uint32_t ponderation, bool defautCompte, bool& valeurNulle)
{
    // Set at once, so an absent or unreadable weighting leaves true here along with the answer
    // false.
    valeurNulle = true;
    TPonderation* p = PonderationCourante();
    if (!p || ponderation == 0)
        return false;
    TPonderation lue{};
    {
        XiPositionGuard garde(p);
        if (!XiLireArticle(p, ponderation))
            return false;
        // The copy is taken before the guard puts the work record back on the caller's weighting;
        // the tests below use only this copy.
        lue = *p;
    }
    valeurNulle = lue.Numerateur == 0;
    if (defautCompte && QuotientUn(lue))
        return true;
    // An unflagged weighting is also known when a flagged one has the same coefficient, whatever
    // its pair.
    return lue.DepuisSTSWEB || ExistePonderationSTSWEBDeCoefficient(lue.Coefficient);
}

// ---- Walks --------------------------------------------------------------------------------------

int32_t PourChaquePonderation(int32_t index, const std::function<int32_t()>& routine)
{
    // The routine's last answer is returned: the answers 0, 0, 7 stop at the third weighting and
    // give 7. An empty table gives 0.
    int32_t resultat = 0;
    Parcourir(TablePonderation, index, [&] {
        resultat = routine();
        return resultat != 0;
    });
    return resultat;
}

bool PourChaquePonderationDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return PourChaqueDuTableau(TablePonderation, liste, routine);
}

// Keeps the list sorted and free of duplicates. The constant 0 means "go on" to
// PourChaquePonderation, so a walk can use it to collect weightings.
int32_t AjouterPonderationCouranteALaListe(TListeCardinaux& liste)
{
    if (TPonderation* p = PonderationCourante(); p && XiNumeroCourant(p) != 0)
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(p), liste);
    return 0;
}

// ---- Texts --------------------------------------------------------------------------------------

std::string LibelleValeurBase(double valeur, double base)
{
    // Only a base of exactly 1 is left out, and nothing is simplified: 2/2 is shown as "2/2", not
    // "1".
    if (base == 1)
        return FloatToStr(valeur);
    return FloatToStr(valeur) + "/" + FloatToStr(base);
}

std::string LibellePonderationCourante()
{
    const TPonderation* p = PonderationCourante();
    return p ? LibelleValeurBase(p->Numerateur, p->Denominateur) : std::string();
}

std::string LibellePonderation(uint32_t ponderation)
{
    // An unknown record gives an empty text.
    return SurArticle(TablePonderation, ponderation, std::string(),
                      [](void* a) { return LibelleValeurBase(P(a).Numerateur, P(a).Denominateur); });
}

std::string LibelleDepuisSTSWEBCourant()
{
    const TPonderation* p = PonderationCourante();
    // Without a work record the text is that of false.
    return TraduireCle(p && p->DepuisSTSWEB ? "WinConst/Vrai" : "WinConst/Faux");
}

std::string TracerPonderationCourante(uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    // Each bit of the mask selects the field of that number: (1 << 3) | (1 << 4) prints the value
    // and the base.
    return TracerCourant(TablePonderation, champs, suffixe, false, false, indentation);
}

std::string TracerPonderation(uint32_t ponderation, uint64_t champs, const std::string& suffixe, int32_t indentation)
{
    return Tracer(TablePonderation, ponderation, champs, suffixe, false, false, indentation);
}

// ---- Old format ---------------------------------------------------------------------------------

void LirePonderationsAncienneVersion(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The layout passed is the one for the oldest records, 4 bytes without Ident; their size being
    // below 32, ApresLecturePonderation gives them the base 1.
    LireBlocParVersion(TablePonderation, flux, nombre, ajouter, DispositionAncienneMilliemes);
}
