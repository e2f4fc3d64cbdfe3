/*
 * Holds the programme of the MEFs: one relation per GEP subject, MEF and modality of election,
 * with four durations. LiensMatiereMEF finds, creates and walks the relations on two indexes, one
 * led by the subject and one by the MEF. The functions that modify, delete or give a text work on
 * the current relation, which a search or a walk has to set beforehand. For old streams,
 * LireRelationsMatiereMEFGEPFlux picks a layout and ApresLectureRelationMatiereMEF recognises it
 * to decide what to mend or translate.
 */
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/TableMiroirGEP.h"
#include "framework/base/Crochets.h"

#include "datafile/AncienFormat.h"
#include "datafile/CadreTablesLiens.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

using namespace cadre;

namespace {

using RelMatMEF = TRelationMatiereMEFGEP;

// The modality closes the unique key: subject 12 and MEF 4 may have one relation for modality 0
// and another for modality 2, but not two for modality 2. Led by the subject, the index also
// serves the walk over a subject's MEFs.
constexpr PartieCle CleMatiere[] = {
    {VOK_MEMBRE(RelMatMEF, MatiereGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(RelMatMEF, MEFGEP), 4, ComparerCardinaux}, {VOK_MEMBRE(RelMatMEF, ModaliteDElection), 1, ComparerOctet}};
constexpr PartieCle CleMEF[] = {{VOK_MEMBRE(RelMatMEF, MEFGEP), 4, ComparerCardinaux}};
// The place in this array gives the index number, counted from 3: BoutsMatiereMEF names 3 for the
// subject and 4 for the MEF, so reordering one means changing the other. The MEF index allows
// repeats, as a MEF has many subjects.
constexpr Index IndexRelationMatiereMEF[] = {{true, CleMatiere}, {false, CleMEF}};
using MiroirMatiereMEF = MiroirGEP<RelMatMEF, "RelationMatiereMEFGEP", "la">;
constexpr BoutDeLien BoutsMatiereMEF[] = {
    VOK_BOUT_DE_LIEN(RelMatMEF, MatiereGEP, TableMatiereGEP, 3, MiroirMatiereMEF::Incorrect<"NumeroMatiere">,
                     (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6)),
    VOK_BOUT_DE_LIEN(RelMatMEF, MEFGEP, TableMEFGEP, 4, MiroirMatiereMEF::Incorrect<"NumeroMEF">,
                     (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7))};
using LiensMatiereMEF = AccesLiens<RelMatMEF, TableRelationMatiereMEFGEP, BoutsMatiereMEF>;

// The fields of the pair come before byte 12. The four durations fill bytes 12 to 27 and the
// modality the single byte 28; bytes 29 to 31 are not mapped.
constexpr Champ DureesModalite12[] = {
    {12, 4, VOK_MEMBRE(RelMatMEF, DureeService), 4},
    {16, 4, VOK_MEMBRE(RelMatMEF, DureeMinimum), 4},
    {20, 4, VOK_MEMBRE(RelMatMEF, DureeMaximum), 4},
    {24, 4, VOK_MEMBRE(RelMatMEF, DureeDedoublee), 4},
    {28, 1, VOK_MEMBRE(RelMatMEF, ModaliteDElection), 1},
};
constexpr auto Champs32 = JoindreChamps(LiensMatiereMEF::ChampsPaire, DureesModalite12);
constexpr Disposition DispositionsRelationMatiereMEF[] = {{32, Champs32}};
// The same records read from an old single stream, where a modality out of range is mended.
constexpr Disposition DispositionFlux32{32, Champs32};
constexpr Champ Champs28[] = {{0, 4, VOK_MEMBRE(RelMatMEF, MatiereGEP), 4}, {4, 4, VOK_MEMBRE(RelMatMEF, MEFGEP), 4},       {8, 4, VOK_MEMBRE(RelMatMEF, DureeService), 4},  {12, 4, VOK_MEMBRE(RelMatMEF, DureeMinimum), 4},
                              {16, 4, VOK_MEMBRE(RelMatMEF, DureeMaximum), 4}, {20, 4, VOK_MEMBRE(RelMatMEF, DureeDedoublee), 4}, {24, 1, VOK_MEMBRE(RelMatMEF, ModaliteDElection), 1}};
constexpr Disposition DispositionFlux28{28, Champs28};
// Version 6 records carry no durations, just the two ranks and the modality: 4 + 4 + 1 = 9 bytes.
constexpr Champ Champs9[] = {{0, 4, VOK_MEMBRE(RelMatMEF, MatiereGEP), 4}, {4, 4, VOK_MEMBRE(RelMatMEF, MEFGEP), 4}, {8, 1, VOK_MEMBRE(RelMatMEF, ModaliteDElection), 1}};
constexpr Disposition DispositionFlux9{9, Champs9};

const RelMatMEF& RvRelationMatiereMEF(const void* a) { return *static_cast<const RelMatMEF*>(a); }

// Offset and size are 0 because each text comes from its lambda; std::to_string on a uint32_t
// keeps values above 2147483647 positive.
constexpr ChampTrace TraceDureesModaliteMatiereMEF[] = {
    {"DureeService = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeService); }},
    {"DureeMinimum = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeMinimum); }},
    {"DureeMaximum = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeMaximum); }},
    {"DureeDedoublee = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return std::to_string(RvRelationMatiereMEF(a).DureeDedoublee); }},
    {"ModaliteDElection = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomModaliteDElection(RvRelationMatiereMEF(a).ModaliteDElection); }},
};
constexpr auto TraceRelationMatiereMEF = JoindreTrace(LiensMatiereMEF::TraceBouts, TraceDureesModaliteMatiereMEF);

bool ApresLectureRelationMatiereMEF(void* article, const Disposition& lue)
{
    // Layouts are told apart by address, not by content: this one and DispositionFlux32 have the
    // same size and fields, and only their being two objects separates a current record, left as
    // it is, from one of an old stream.
    if (&lue == &DispositionsRelationMatiereMEF[0])
        return true;
    RelMatMEF& r = *static_cast<RelMatMEF*>(article);
    // Comes before the next layout test so that the three stream layouts all get it: 5 is kept, 6
    // becomes 0.
    if (r.ModaliteDElection > 5)
        r.ModaliteDElection = 0;
    // The 32-byte stream records hold their ends in the current form; taking them for ranks would
    // tie them to other records.
    if (&lue == &DispositionFlux32)
        return true;
    // Old streams hold the ranks of the subject and of the MEF in their own blocks.
    return LiensMatiereMEF::TraduireBouts(article);
}

// Shared by the four durations: membre is the byte offset of the field, and memcpy writes there
// without needing an alignment that a packed record does not promise. Each field has its own
// variante, which must go with its offset.
bool ModifierDuree(uint8_t variante, uint16_t membre, uint32_t duree)
{
    return ModifierCourant(TableRelationMatiereMEFGEP, variante,
                           [=](void* a) { std::memcpy(static_cast<uint8_t*>(a) + membre, &duree, sizeof duree); });
}

} // namespace

// Merges take the destination's relation of the same subject, MEF and modality.
constinit const Table TableRelationMatiereMEFGEP = MiroirMatiereMEF::Decrire(
    0x53, IndexRelationMatiereMEF, DispositionsRelationMatiereMEF, TraceRelationMatiereMEF,
    {
        .references = LiensMatiereMEF::References,
        .apresLecture = ApresLectureRelationMatiereMEF,
    });

void InscrireTableRelationMatiereMEFGEP()
{
    VOK_UNITE_INSCRITE();
    LiensMatiereMEF::Inscrire(RangSuppressionMatiereGEP::RelationsMEF, RangSuppressionMEFGEP::RelationsMatieres);
}

bool ChercherRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite)
{
    return LiensMatiereMEF::ChercherLien(matiere, mef, [&](RelMatMEF& r) { r.ModaliteDElection = modalite; });
}

bool CreerRelationMatiereMEFGEP(uint32_t matiere, uint32_t mef, uint8_t modalite)
{
    return LiensMatiereMEF::CreerLien(matiere, mef, [&](RelMatMEF& r) { r.ModaliteDElection = modalite; });
}

bool SupprimerRelationMatiereMEFGEPCourante(bool)
{
    return AccesRelationMatiereMEFGEP::SupprimerLeCourant(true);
}

bool ModifierMatiereGEPDeRelationMatiereMEFGEP(uint32_t matiere)
{
    return AccesRelationMatiereMEFGEP::ModifierReferenceRequise(0x00, offsetof(RelMatMEF, MatiereGEP), matiere, MatiereGEPExiste);
}

bool ModifierDureeServiceMatiereMEFGEP(uint32_t duree)
{
    return ModifierDuree(0x02, VOK_MEMBRE(RelMatMEF, DureeService), duree);
}
bool ModifierDureeMinimumMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x04, VOK_MEMBRE(RelMatMEF, DureeMinimum), duree); }
bool ModifierDureeMaximumMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x06, VOK_MEMBRE(RelMatMEF, DureeMaximum), duree); }
bool ModifierDureeDedoubleeMatiereMEFGEP(uint32_t duree) { return ModifierDuree(0x08, VOK_MEMBRE(RelMatMEF, DureeDedoublee), duree); }

uint32_t NombreRelationsMatiereMEFGEPDEtablissement(uint32_t etablissement)
{
    uint32_t nombre = 0;
    Parcourir(TableRelationMatiereMEFGEP, 0, [&] {
        if (MatiereGEPEstDEtablissement(AccesRelationMatiereMEFGEP::Courant()->MatiereGEP, etablissement))
            ++nombre;
        return false;
    });
    return nombre;
}

bool PourChaqueMatiereGEPDeMEFGEP(uint32_t mef, const std::function<bool()>& routine)
{
    return LiensMatiereMEF::ParcourirPremiersDuSecond(mef, routine);
}

bool PourChaqueMEFGEPDeMatiereGEP(uint32_t matiere, const std::function<bool()>& routine)
{
    return LiensMatiereMEF::ParcourirSecondsDuPremier(matiere, routine);
}

// A true answer ends only the walk of the GEP subject in hand; the next one is still walked,
// because the result is not read.
void PourChaqueMEFGEPDeMatiere(uint32_t matiere, const std::function<bool()>& routine)
{
    std::vector<uint32_t> matieresGEP;
    PourChaqueRelationDeMatiere(matiere, [&] {
        matieresGEP.push_back(Article<TRelationMatiereMatiereGEP>(TableRelationMatiereMatiereGEP)->MatiereGEP);
        return false;
    });
    // Each GEP subject must be walked once even if several links lead to it: 12, 5, 12 becomes 5,
    // 12. The sort is needed because std::unique removes only equal neighbours.
    std::sort(matieresGEP.begin(), matieresGEP.end());
    matieresGEP.erase(std::unique(matieresGEP.begin(), matieresGEP.end()), matieresGEP.end());
    for (uint32_t matiereGEP : matieresGEP)
        PourChaqueMEFGEPDeMatiereGEP(matiereGEP, routine);
}

// Without a current relation the text is empty, which stays distinct from the "0" of a duration
// not given.
std::string TexteDureeServiceMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? std::to_string(r->DureeService) : std::string();
}

std::string TexteDureeDedoubleeMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? std::to_string(r->DureeDedoublee) : std::string();
}

std::string TexteModaliteDElectionMatiereMEFGEP()
{
    const RelMatMEF* r = AccesRelationMatiereMEFGEP::Courant();
    return r ? NomModaliteDElection(r->ModaliteDElection) : std::string();
}

void LireRelationsMatiereMEFGEPFlux(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter)
{
    // The version 10 threshold is tested first; below it, major version 6 takes the 9-byte layout
    // and the others the 28-byte one. It must stay a reference to these very objects, as
    // ApresLectureRelationMatiereMEF compares addresses: a copy of DispositionFlux32 would match
    // neither test and have its ends translated as ranks.
    const Disposition& l = !VersionAnterieureA(EnteteBaseCourante(), 10, 0, 0, 0, 1) ? DispositionFlux32
                           : EnteteBaseCourante().Majeure == 6                          ? DispositionFlux9
                                                                                       : DispositionFlux28;
    LireBlocAncienFormat(TableRelationMatiereMEFGEP, flux, nombre, ajouter, l);
}
