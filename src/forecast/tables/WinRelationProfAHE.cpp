/*
 * Keeps the relations between teachers and AHE types, with a duration in days on each one. The
 * constants describe the record to the table framework: key, stored layouts, trace and references.
 * InscrireTableRelationProfAHE puts them in force, adds the deletion cascades from both sides and
 * fills the hooks through which the AHE types reach the durations. Changes and deletions act on
 * the current relation, so a search or a walk comes first. The sums start from the current
 * teacher, and the old stream reader translates both links before it accepts a record.
 */
#include "forecast/tables/WinRelationProfAHE.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinAHE.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "lists/NomenclaturesEditables.h"
#include "model/records/Professeurs.h"
#include "model/records/RessourcesAnciennes.h"

#include <cstddef>
#include <cstring>

using namespace cadre;

namespace profs_ahe {
namespace {

// After the AHE types and the old resources of an old single stream.
constexpr int32_t RangAncienProfsAHE = 416;
constexpr int32_t GenreAncienProfesseurAHE = 0;

using TRpa = TRelationProfAHE;
// The descriptions below name members by byte offset, so the assertion pins the packed layout: 8
// bytes before AHE, two 4-byte links, then an 8-byte real, 24 in all. A member added or moved must
// be followed in the stored layouts too.
constexpr uint16_t RpaAHE = offsetof(TRpa, AHE), RpaProf = offsetof(TRpa, Professeur), RpaDuree = offsetof(TRpa, DureeAHE);
static_assert(sizeof(TRpa) == 24 && RpaAHE == 8 && RpaProf == 12 && RpaDuree == 16);

// The teacher leads the key, so a teacher's relations stand together by AHE number. No index leads
// with the AHE, which is why PourChaqueProfesseurDAHE goes through the table without one.
constexpr auto CleRpaProfAHE = CleLien(RpaProf, RpaAHE);
constexpr Index IndexRpa[] = {{true, CleRpaProfAHE}};

// An AHE or teacher Ident that names no record drops the record; the hours follow, stored by version.
constexpr auto LienRpa = ChampsIdentLien(RpaAHE, TableAHE, RpaProf, TableProfesseur);
constexpr auto ChampsRpaCentiemes = JoindreChamps(LienRpa, std::array{Champ{12, 4, RpaDuree, 8, Conversion::CentiemesEnJours}});
constexpr auto ChampsRpaMinutes = JoindreChamps(LienRpa, std::array{Champ{12, 4, RpaDuree, 8, Conversion::MinutesEnJours}});
constexpr auto ChampsRpa = JoindreChamps(LienRpa, std::array{Champ{16, 8, RpaDuree, 8, Conversion::Reel}});
// The first two layouts have the same 16 bytes, so size cannot tell them apart; the version bound
// does. A version 10 record is before 13 as well as before 11, hence the narrower bound first. In
// either form the 4 bytes widen to a real in days: 150 hundredths of an hour, like 90 minutes,
// give 0.0625.
constexpr Disposition DispositionsRpa[] = {
    {TailleRelationProfAHEAvant13, ChampsRpaCentiemes, {11, 0, 0, 0}, 1},
    {TailleRelationProfAHEAvant13, ChampsRpaMinutes, {13, 0, 0, 0}, 1},
    {TailleRelationProfAHE, ChampsRpa},
};

std::string TexteDureeRpa(const void* a)
{
    return TOutilDuree::DureeEnHeuresEtMinutes(TypeDuree{static_cast<const TRpa*>(a)->DureeAHE});
}

constexpr ChampTrace TraceRpa[] = {
    {"Professeur = %d;", RpaProf, 4, GenreTrace::Reference, nullptr, &TableProfesseur, 0},
    {"AHE = %d;", RpaAHE, 4, GenreTrace::Reference, nullptr, &TableAHE, 0},
    {"DureeAHE = %s;", 0, 0, GenreTrace::Texte, TexteDureeRpa},
};

// What merges translate (an untranslatable teacher or AHE leaves the record out); the check is
// VerifierRelationProfAHECourante.
constexpr ControleReference ReferencesRpa[] = {
    {RpaAHE, &TableAHE, false, "NumeroAHE incorrect pour la relationProfAHE "},
    {RpaProf, &TableProfesseur, false, "NumeroProf incorrect pour la relationProfAHE "},
};

TRpa* RpaCourante() { return Article<TRpa>(TableRelationProfAHE); }
uint32_t NumeroRpaCourant() { return NumeroDuCourant(TableRelationProfAHE); }
uint32_t ProfesseurCourantRpa() { return NumeroDuCourant(TableProfesseur); }

std::string TraceNumeroRpa() { return TracerRelationProfAHECourante(1); }

// The sum of the current teacher's durations on the AHE types `retenu` keeps.
double SommeAHE(bool (*retenu)(const TAHE& a))
{
    double somme = 0;
    const uint32_t professeur = ProfesseurCourantRpa();
    if (professeur == 0)
        return somme;
    // The numbers are gathered from the index, then the records are visited one by one. The inner
    // call passes on what `retenu` says of the AHE type, and that answer decides the addition:
    // kept durations of 0.0625 and 0.125 give 0.1875 day, or 4 h 30.
    for (uint32_t n : NumerosAvecValeur(TableRelationProfAHE, IndexRelationProfAHE::ProfesseurAHE, RpaProf, professeur))
        SurArticle(TableRelationProfAHE, n, false, [&](void* a) {
            const TRpa& r = *static_cast<const TRpa*>(a);
            if (SurArticle(TableAHE, r.AHE, false, [&](void* t) { return retenu(*static_cast<const TAHE*>(t)); }))
                somme += r.DureeAHE;
            return true;
        });
    return somme;
}

void InscrireCascadesRpa()
{
    // The deletion's result is dropped and false returned, because a walk stops at the first true:
    // passing the result on would end the cascade after one deletion and leave the other relations
    // behind.
    const auto supprimer = [] { return SupprimerRelationProfAHECourante(), false; };
    InscrireRelationsDe(TableProfesseur, RangSuppressionProfesseur::RelationsAHE, BitUtilisationProfesseur::RelationsAHE,
                        PourChaqueAHEDeProfesseur, supprimer);
    InscrireRelationsDe(TableAHE, RangSuppressionAHE::RelationsProfesseurs, BitUtilisationAHERelationsProfesseurs,
                        PourChaqueProfesseurDAHE, supprimer);
}

void InscrireCrochetsRpa()
{
    CrochetsTypesAHE& k = CrochetsDesTypesAHE();
    // The hook takes the teacher first while the search takes the AHE first. Both are plain 32-bit
    // numbers, so a swap compiles and looks up another pair.
    k.Duree = [](uint32_t professeur, uint32_t ahe, double& duree) {
        return LireDuTrouve<TRpa>(
            TableRelationProfAHE, duree, [&] { return ChercherRelationProfAHE(ahe, professeur); },
            [](const TRpa& r) { return r.DureeAHE; });
    };
    // The routine answers true at once, so the walk ends at the first teacher found and its result
    // says whether there is one.
    k.AUnProfesseur = [](uint32_t ahe) { return PourChaqueProfesseurDAHE(ahe, [] { return true; }); };
    // A duration of 0 (within a second) takes the relation away.
    k.AffecterDuree = [](uint32_t professeur, uint32_t ahe, double duree) {
        XiPositionGuard garde(Handle(TableRelationProfAHE));
        const bool existe = ChercherRelationProfAHE(ahe, professeur);
        // Days times 86400 gives seconds, and less than half a second either way counts as 0:
        // 0.000005 day is 0.432 s and removes the relation, one minute is 60 s and stays. With no
        // relation to remove, the answer is true.
        if (duree * 86400.0 < 0.5 && duree * 86400.0 > -0.5)
            return !existe || SupprimerRelationProfAHECourante();
        // A relation that exists was left current by the search, which ModifierDureeAHE needs
        // since it takes no number.
        return existe ? ModifierDureeAHE(duree) : AjouterRelationProfAHE(professeur, ahe, duree);
    };
}

} // namespace
} // namespace profs_ahe

using namespace profs_ahe;

// A teacher holding the AHE already keeps his record.
constinit const Table TableRelationProfAHE =
    TablePrevision<TRpa, "RelationProfAHE", "la relationProfAHE">::DecrirePaires(
        0x12, IndexRpa, DispositionsRpa, TraceRpa, ReferencesRpa, RpaAHE, IndexRelationProfAHE::ProfesseurAHE,
        {.verifierCourant = VerifierRelationProfAHECourante});

void InscrireTableRelationProfAHE()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationProfAHE);
    InscrireLecteurAncien(RangAncienProfsAHE, TableRelationProfAHE, LireRelationsProfAHESequentielles);
    InscrireCascadesRpa();
    InscrireCrochetsRpa();
}

TRelationProfAHE* RelationProfAHECourante() { return RpaCourante(); }
uint32_t NombreRelationsProfAHE() { return Nombre(TableRelationProfAHE); }
void InitialiserRelationProfAHE() { InitialiserCourant(TableRelationProfAHE); }

bool AjouterRelationProfAHE(uint32_t professeur, uint32_t ahe, double duree)
{
    return ProfesseurNommeExiste(professeur) && ahe != 0 && AHEExiste(ahe) &&
           CreerPaire(TableRelationProfAHE, RpaAHE, ahe, RpaProf, professeur,
                      [duree](void* a) { static_cast<TRpa*>(a)->DureeAHE = duree; });
}

// DureeAHE is in no key, so changing it does not move the record within a walk in progress.
bool ModifierDureeAHE(double duree)
{
    return ModifierCourant(TableRelationProfAHE, 0x00, [duree](void* a) { static_cast<TRpa*>(a)->DureeAHE = duree; });
}

bool SupprimerRelationProfAHECourante() { return SupprimerCourant(TableRelationProfAHE, true); }

bool SupprimerRelationsProfAHE(TListeCardinaux& liste)
{
    return SupprimerDeLaListe(TableRelationProfAHE, liste, [] { return SupprimerRelationProfAHECourante(); });
}

bool ChercherRelationProfAHE(uint32_t ahe, uint32_t professeur)
{
    return ChercherPaire(TableRelationProfAHE, IndexRelationProfAHE::ProfesseurAHE, RpaAHE, ahe, RpaProf, professeur);
}

bool ChercherAHEDuProfesseurCourant(uint32_t ahe) { return ChercherRelationProfAHE(ahe, ProfesseurCourantRpa()); }

bool PourChaqueAHEDeProfesseur(uint32_t professeur, const std::function<bool()>& routine)
{
    return ParcourirValeurAvecLien(TableRelationProfAHE, IndexRelationProfAHE::ProfesseurAHE, RpaProf, professeur, RpaAHE, TableAHE,
                           routine);
}

bool PourChaqueAHEDuProfesseurCourant(const std::function<bool()>& routine)
{
    const uint32_t p = ProfesseurCourantRpa();
    return p != 0 && PourChaqueAHEDeProfesseur(p, routine);
}

uint32_t NombreAHEDuProfesseurCourant()
{
    const uint32_t p = ProfesseurCourantRpa();
    return p == 0 ? 0
                  : uint32_t(NumerosAvecValeur(TableRelationProfAHE, IndexRelationProfAHE::ProfesseurAHE, RpaProf, p).size());
}

bool PourChaqueProfesseurDAHE(uint32_t ahe, const std::function<bool()>& routine)
{
    void* profs = Handle(TableProfesseur);
    if (!profs)
        return false;
    // The walk makes one teacher after another current, so the caller's position is held until the
    // return.
    XiPositionGuard garde(profs);
    // The relation's teacher is read before the routine runs, since the routine expects him
    // current. If the reading fails, the && gives false: the routine is not called for that
    // relation and the walk goes on.
    return ParcourirValeurSansIndex(TableRelationProfAHE, RpaAHE, ahe,
                          [&] { return XiLireArticle(profs, RpaCourante()->Professeur) && routine(); });
}

bool PourChaqueProfesseurDeLAHECourante(const std::function<bool()>& routine)
{
    const uint32_t a = NumeroAHECourant();
    return a != 0 && PourChaqueProfesseurDAHE(a, routine);
}

// The constant false lets this serve as a routine for the walks above, which then collect the
// relations they meet without stopping. Number 0 means no current record and adds nothing.
bool AjouterRelationProfAHECouranteALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = NumeroRpaCourant(); n != 0)
        AjouterDansListeTrieeSansDoublon(n, liste);
    return false;
}

std::string TexteDureeAHE()
{
    const TRpa* r = RpaCourante();
    return r && NumeroRpaCourant() != 0 ? TexteDureeRpa(r) : std::string();
}

double DureeAHEEtablissement()
{
    return SommeAHE([](const TAHE& a) { return a.Genre == GenreAHEPrevision::Etablissement; });
}
double DureeAHEEtablissementGEP()
{
    return SommeAHE([](const TAHE& a) { return a.Genre == GenreAHEPrevision::Etablissement && a.DepuisGEP != 0; });
}
double DureeAHEEtablissementHorsGEP()
{
    return SommeAHE([](const TAHE& a) { return a.Genre == GenreAHEPrevision::Etablissement && a.DepuisGEP == 0; });
}
double DureeAHEAcademie()
{
    return SommeAHE([](const TAHE& a) { return a.Genre == GenreAHEPrevision::Academie; });
}

void LireRelationsProfAHESequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireFluxAvant10<TRpa>(TableRelationProfAHE, flux, nombre, ajouter, TailleRelationProfAHEAvant10,
                          [](TFluxAncienFormat& f, TRpa& r) {
                              // All 12 bytes are taken before any test, so a refused record still
                              // leaves the stream at its own end.
                              uint32_t ahe = f.Lire32();
                              uint32_t professeur = f.Lire32();
                              const int32_t centiemes = int32_t(f.Lire32());
                              // The order matters: the kind is read from the old number, which
                              // AppliquerTranslation then replaces, and the lookups need the
                              // translated numbers. One failure refuses the record.
                              if (GenreRessourceAncienne(professeur) != GenreAncienProfesseurAHE ||
                                  !AppliquerTranslation(professeur, ContexteRessourcesAnciennes) ||
                                  !ProfesseurNommeExiste(professeur) || !TraduireReference(ahe, TableAHE) ||
                                  !AHEExiste(ahe))
                                  return false;
                              r.AHE = ahe;
                              r.Professeur = professeur;
                              r.DureeAHE = DureeEnReel(DureeDepuisCentiemesDHeure(centiemes));
                              return true;
                          });
}

bool VerifierRelationProfAHECourante(bool reparer, bool signaler)
{
    // The conditions follow the order of ReferencesRpa, AHE then teacher, and the repair handed
    // over deletes the relation.
    return VerifierReferences<TRpa>(
        TableRelationProfAHE, reparer, signaler, TraceNumeroRpa, [] { SupprimerRelationProfAHECourante(); },
        {[](const TRpa& r) { return r.AHE != 0 && AHEExiste(r.AHE); },
         [](const TRpa& r) { return ProfesseurNommeExiste(r.Professeur); }});
}

bool VerifierRelationsProfAHE(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationProfAHE, VerifierRelationProfAHECourante, reparer, signaler);
}

