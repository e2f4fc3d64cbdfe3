#include "forecast/tables/WinRelationNomenclatureNiveau.h"
#include "forecast/tables/TablePrevision.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinNomenclature.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Niveaux.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace nomenclatures_niveaux {
namespace {

// After the nomenclatures, the levels and the weightings of an old single stream.
constexpr int32_t RangAncienNomenclaturesNiveaux = 405;
// After the relations, structures and services that hold a weighting.
constexpr int32_t RangSuppressionPonderationNomenclaturesNiveaux = 7;

using TRnn = TRelationNomenclatureNiveau;
constexpr uint16_t RnnNomenclature = offsetof(TRnn, Nomenclature), RnnNiveau = offsetof(TRnn, Niveau),
                   RnnPonderation = offsetof(TRnn, Ponderation);
static_assert(sizeof(TRnn) == 20 && RnnNomenclature == 8 && RnnNiveau == 12 && RnnPonderation == 16);

constexpr auto CleRnnNomenclatureNiveau = CleLien(RnnNomenclature, RnnNiveau);
constexpr auto CleRnnNiveauNomenclature = CleLien(RnnNiveau, RnnNomenclature);
constexpr Index IndexRnn[] = {{true, CleRnnNomenclatureNiveau}, {false, CleRnnNiveauNomenclature}};

// A nomenclature, level or weighting Ident that names no record drops the relation.
constexpr auto ChampsRnn = JoindreChamps(
    ChampsIdentLien(RnnNomenclature, TableNomenclature, RnnNiveau, TableNiveau),
    std::array{Champ{12, 4, RnnPonderation, 4, Conversion::Reference, &TablePonderation, RegleReference::Abandonner}});
constexpr Disposition DispositionsRnn[] = {{TailleRelationNomenclatureNiveau, ChampsRnn}};

constexpr ChampTrace TraceRnn[] = {
    {"Nomenclature = %d;", RnnNomenclature, 4, GenreTrace::Reference, nullptr, &TableNomenclature, uint64_t(1) << 3},
    {"Niveau = %d;", RnnNiveau, 4, GenreTrace::Reference, nullptr, &TableNiveau, uint64_t(1) << 3},
    {"Ponderation = %d;", RnnPonderation, 4, GenreTrace::Reference, nullptr, &TablePonderation, uint64_t(1) << 3},
};

// What merges translate (a reference without translation leaves the relation out); the check is
// VerifierRelationNomenclatureNiveauCourante.
constexpr ControleReference ReferencesRnn[] = {
    {RnnNomenclature, &TableNomenclature, false, "NumeroNomenclature incorrect pour la relationNomenclatureNiveau "},
    {RnnNiveau, &TableNiveau, false, "NumeroNiveau incorrect pour la relationNomenclatureNiveau "},
    {RnnPonderation, &TablePonderation, false, "NumeroPonderation incorrect pour la relationNomenclatureNiveau "},
};

TRnn* RnnCourante() { return Article<TRnn>(TableRelationNomenclatureNiveau); }
uint32_t NumeroRnnCourant() { return NumeroDuCourant(TableRelationNomenclatureNiveau); }

std::string TraceNumeroRnn() { return TracerRelationNomenclatureNiveauCourante(1); }

void InscrireCascadesRnn()
{
    InscrireRelationsDe(TableNiveau, RangSuppressionNiveau::RelationsNomenclature,
                        BitUtilisationNiveau::RelationsNomenclature, PourChaqueRelationDuNiveau,
                        [] { return SupprimerRelationNomenclatureNiveau(true), false; });
    InscrireRelationsDe(TablePonderation, RangSuppressionPonderationNomenclaturesNiveaux,
                        BitPonderationNomenclatureNiveau, PourChaqueRelationDeLaPonderation,
                        [] { return ReinitialiserPonderationRelationNomenclatureNiveau(), false; });
}

} // namespace
} // namespace nomenclatures_niveaux

using namespace nomenclatures_niveaux;

// A merged pair already here is the destination's.
constinit const Table TableRelationNomenclatureNiveau =
    TablePrevision<TRnn, "RelationNomenclatureNiveau", "la relationNomenclatureNiveau">::DecrirePaires(
        0x5C, IndexRnn, DispositionsRnn, TraceRnn, ReferencesRnn, RnnNomenclature,
        IndexRelationNomenclatureNiveau::NomenclatureNiveau,
        {.verifierCourant = VerifierRelationNomenclatureNiveauCourante});

void InscrireTableRelationsNomenclatureNiveau()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationNomenclatureNiveau);
    InscrireLecteurAncien(RangAncienNomenclaturesNiveaux, TableRelationNomenclatureNiveau, LireRelationsNomenclatureNiveauSequentielles);
    InscrireCascadesRnn();
    CrochetsDeLAncienFormat().AjoutNomenclature = AjouterNomenclatureDuFichier;
}

TRelationNomenclatureNiveau* RelationNomenclatureNiveauCourante() { return RnnCourante(); }
uint32_t NombreRelationsNomenclatureNiveau() { return Nombre(TableRelationNomenclatureNiveau); }

void ViderRelationNomenclatureNiveauCourante()
{
    if (TRnn* r = RnnCourante()) {
        std::memset(r, 0, sizeof *r);
        r->Ponderation = PonderationParDefaut();
    }
}

bool ChercherRelationNomenclatureNiveau(uint32_t nomenclature, uint32_t niveau)
{
    return ChercherPaire(TableRelationNomenclatureNiveau, IndexRelationNomenclatureNiveau::NomenclatureNiveau,
                         RnnNomenclature, nomenclature, RnnNiveau, niveau);
}

bool AjouterRelationNomenclatureNiveauCourante() { return AjouterCourant(TableRelationNomenclatureNiveau); }

bool SupprimerRelationNomenclatureNiveau(bool) { return SupprimerCourant(TableRelationNomenclatureNiveau, true); }

bool ModifierPonderationRelationNomenclatureNiveau(uint32_t ponderation)
{
    if (!PonderationExiste(ponderation))
        return false;
    return ModifierChamp32(TableRelationNomenclatureNiveau, 0x04, RnnPonderation, ponderation);
}

void ReinitialiserPonderationRelationNomenclatureNiveau()
{
    ModifierChamp32(TableRelationNomenclatureNiveau, 0x04, RnnPonderation, PonderationParDefaut());
}

bool AjouterNomenclatureDuFichier(const std::string& ligne)
{
    if (!CreerNomenclature(ligne))
        return false;
    const uint32_t nomenclature = XiNumeroCourant(Handle(TableNomenclature));
    // Every school level, with the default weighting (not the base's first one).
    const uint32_t ponderation = PonderationParDefaut();
    for (uint32_t niveau : NumerosDansIndex(TableNiveau, 0))
        Creer(TableRelationNomenclatureNiveau, [&](void* a) {
            auto* r = static_cast<TRnn*>(a);
            r->Nomenclature = nomenclature;
            r->Niveau = niveau;
            r->Ponderation = ponderation;
        });
    return true;
}

bool PourChaqueRelationDuNiveau(uint32_t niveau, const std::function<bool()>& routine)
{
    return ParcourirValeurAvecLien(TableRelationNomenclatureNiveau, IndexRelationNomenclatureNiveau::NiveauNomenclature,
                                   RnnNiveau, niveau, RnnNomenclature, TableNomenclature, routine);
}

bool PourChaqueRelationDuNiveauCourant(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TableNiveau, PourChaqueRelationDuNiveau, routine);
}

bool PourChaqueRelationDeLaPonderation(uint32_t ponderation, const std::function<bool()>& routine)
{
    return ParcourirValeurSansIndex(TableRelationNomenclatureNiveau, RnnPonderation, ponderation, routine);
}

bool PourChaqueRelationDeLaPonderationCourante(const std::function<bool()>& routine)
{
    return DepuisLeCourant(TablePonderation, PourChaqueRelationDeLaPonderation, routine);
}

bool VerifierRelationNomenclatureNiveauCourante(bool reparer, bool signaler)
{
    TRnn* r = RnnCourante();
    if (!r || NumeroRnnCourant() == 0)
        return true;
    const std::string impossible = TableRelationNomenclatureNiveau.correctionImpossible;
    auto supprimer = [] { SupprimerRelationNomenclatureNiveau(true); };
    // A weighting put back to the default one still makes the check fail.
    const bool ponderationValide = PonderationExiste(r->Ponderation);
    return VerifierAvecReparation(reparer, signaler, ReferencesRnn[0].incorrect, impossible,
                                  [r] { return NomenclatureExiste(r->Nomenclature); }, [] {}, TraceNumeroRnn,
                                  supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesRnn[1].incorrect, impossible,
                                  [r] { return NiveauExiste(r->Niveau); }, [] {}, TraceNumeroRnn, supprimer) &&
           VerifierAvecReparation(reparer, signaler, ReferencesRnn[2].incorrect, impossible,
                                  [r] { return PonderationExiste(r->Ponderation); },
                                  ReinitialiserPonderationRelationNomenclatureNiveau, TraceNumeroRnn, supprimer) &&
           ponderationValide;
}

bool VerifierRelationsNomenclatureNiveau(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableRelationNomenclatureNiveau, VerifierRelationNomenclatureNiveauCourante, reparer,
                                 signaler);
}

void LireRelationsNomenclatureNiveauSequentielles(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireFluxAvant10<TRnn>(TableRelationNomenclatureNiveau, flux, nombre, ajouter,
                          TailleRelationNomenclatureNiveauAvant10, [](TFluxAncienFormat& f, TRnn& r) {
                              uint32_t nomenclature = f.Lire32();
                              uint32_t niveau = f.Lire32();
                              uint32_t ponderation = f.Lire32();
                              if (!TraduireReference(nomenclature, TableNomenclature) ||
                                  !TraduireReference(niveau, TableNiveau))
                                  return false;
                              r.Nomenclature = nomenclature;
                              r.Niveau = niveau;
                              r.Ponderation =
                                  TraduireReference(ponderation, TablePonderation) ? ponderation : PonderationParDefaut();
                              return true;
                          });
}

