#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/DataChange.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/Classes.h"
#include "model/records/WinDivisionGEP.h"

#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

constexpr uint16_t MDivision = offsetof(TRelationDivisionMEFGEP, DivisionGEP), MMEF = offsetof(TRelationDivisionMEFGEP, MEFGEP);

constexpr auto CleDivisionMEF = CleLien(MDivision, MMEF);
constexpr auto CleMEFDivision = CleLien(MMEF, MDivision);
constexpr Index IndexRelationDivisionMEF[] = {{true, CleDivisionMEF}, {false, CleMEFDivision}};

constexpr auto Champs12RelationDivisionMEF = ChampsIdentLien(MDivision, TableDivisionGEP, MMEF, TableMEFGEP);
constexpr Disposition DispositionsRelationDivisionMEF[] = {{12, Champs12RelationDivisionMEF}};
constexpr Champ Champs8RelationDivisionMEF[] = {{0, 4, MDivision, 4}, {4, 4, MMEF, 4}};
constexpr Disposition DispositionFlux8RelationDivisionMEF{8, Champs8RelationDivisionMEF};

constexpr ControleReference ReferencesRelationDivisionMEF[] = {
    {MDivision, &TableDivisionGEP, false, "NumeroDivision incorrect pour la relationDivisionMEFGEP "},
    {MMEF, &TableMEFGEP, false, "NumeroMEF incorrect pour la relationDivisionMEFGEP "}};

// Old streams hold the ranks of the division and the MEF in their own blocks.
bool ApresLectureRelationDivisionMEF(void* article, const Disposition& lue)
{
    if (&lue != &DispositionFlux8RelationDivisionMEF)
        return true;
    TRelationDivisionMEFGEP& r = *static_cast<TRelationDivisionMEFGEP*>(article);
    return TraduireReference(r.DivisionGEP, TableDivisionGEP) &&
           TraduireReference(r.MEFGEP, TableMEFGEP);
}

constexpr ChampTrace TraceRelationDivisionMEF[] = {
    {"DivisionGEP = %d;", MDivision, 4, GenreTrace::Reference, nullptr, &TableDivisionGEP, 56},
    {"MEFGEP = %d;", MMEF, 4, GenreTrace::Reference, nullptr, &TableMEFGEP, 240},
};


uint32_t Lire32Membre(const void* article, uint16_t membre)
{
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(article) + membre, sizeof v);
    return v;
}

// The relations of one owner by the index that begins with it, each made current with the other
// record current in its table.
bool ParcourirRelations(int32_t index, uint16_t membreProprietaire, uint32_t proprietaire, const Table& autre,
                        uint16_t membreAutre, const std::function<bool()>& routine)
{
    TRelationDivisionMEFGEP* r = AccesRelationDivisionMEFGEP::Courant();
    void* h = Handle(autre);
    if (!r || !h || proprietaire == 0)
        return false;
    std::vector<uint32_t> autres;
    {
        XiPositionGuard garde(r);
        for (uint32_t n : NumerosDansIndex(TableRelationDivisionMEFGEP, index))
            if (XiLireArticle(r, n) && Lire32Membre(r, membreProprietaire) == proprietaire)
                autres.push_back(Lire32Membre(r, membreAutre));
    }
    XiPositionGuard garde(h);
    for (uint32_t n : autres)
        if (XiLireArticle(h, n) && routine())
            return true;
    return false;
}

void SupprimerRelationsOu(uint16_t membre, uint32_t numero)
{
    void* h = Handle(TableRelationDivisionMEFGEP);
    if (!h)
        return;
    for (uint32_t n : NumerosDansIndex(TableRelationDivisionMEFGEP, 0))
        if (SurArticle(TableRelationDivisionMEFGEP, n, false,
                       [&](void* a) { return Lire32Membre(a, membre) == numero; }))
            Supprimer(TableRelationDivisionMEFGEP, n, true);
}

} // namespace

constinit const Table TableRelationDivisionMEFGEP = TableMiroirGEP<TRelationDivisionMEFGEP>({
    .nom = "RELATIONDIVISIONMEFGEP",
    .module = 0x4F,
    // Merges take the destination's relation of the same pair.
    .index = IndexRelationDivisionMEF,
    .dispositions = DispositionsRelationDivisionMEF,
    .libelle = "RelationDivisionMEFGEP",
    .trace = TraceRelationDivisionMEF,
    .correctionImpossible = "Correction impossible pour la relationDivisionMEFGEP ",
    .references = ReferencesRelationDivisionMEF,
    .apresLecture = ApresLectureRelationDivisionMEF,
});

CrochetsRelationsDivisionMEFGEP& CrochetsDesRelationsDivisionMEFGEP()
{
    static CrochetsRelationsDivisionMEFGEP crochets;
    return crochets;
}

void InscrireTableRelationDivisionMEFGEP()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableRelationDivisionMEFGEP);
    InscrireEtapeSuppression(TableDivisionGEP, RangSuppressionDivisionGEP::LiensMEF,
                             [](uint32_t division) { SupprimerRelationsOu(MDivision, division); });
    InscrireEtapeSuppression(TableMEFGEP, RangSuppressionMEFGEP::RelationsDivisions,
                             [](uint32_t mef) { SupprimerRelationsOu(MMEF, mef); });
    CrochetsDesRelationsDivisionMEFGEP().DivisionGEPDeLaClasseCourante = DivisionGEPClasseCourante;
}

bool AjouterRelationDivisionMEFGEP(uint32_t division, uint32_t mef)
{
    if (!DivisionGEPExiste(division) || !AccesMEFGEP::Existe(mef))
        return false;
    return Creer(TableRelationDivisionMEFGEP, [&](void* a) {
        static_cast<TRelationDivisionMEFGEP*>(a)->DivisionGEP = division;
        static_cast<TRelationDivisionMEFGEP*>(a)->MEFGEP = mef;
    });
}

bool ChercherRelationDivisionMEFGEP(uint32_t division, uint32_t mef)
{
    return ChercherCle<TRelationDivisionMEFGEP>(TableRelationDivisionMEFGEP, 3, [&](TRelationDivisionMEFGEP& r) {
        r.DivisionGEP = division;
        r.MEFGEP = mef;
    });
}

bool ParcourirMEFsDeLaDivisionGEP(uint32_t division, const std::function<bool()>& routine)
{
    return ParcourirRelations(3, MDivision, division, TableMEFGEP, MMEF, routine);
}

bool ParcourirMEFsDeLaClasseCourante(const std::function<bool()>& routine)
{
    const auto& c = CrochetsDesRelationsDivisionMEFGEP();
    const uint32_t division = c.DivisionGEPDeLaClasseCourante ? c.DivisionGEPDeLaClasseCourante() : 0;
    return division != 0 && ParcourirMEFsDeLaDivisionGEP(division, routine);
}

bool ParcourirDivisionsDuMEFGEP(uint32_t mef, const std::function<bool()>& routine)
{
    return ParcourirRelations(4, MMEF, mef, TableDivisionGEP, MDivision, routine);
}

void LireRelationsDivisionMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    LireBlocParVersion(TableRelationDivisionMEFGEP, flux, nombre, ajouter, DispositionFlux8RelationDivisionMEF);
}
