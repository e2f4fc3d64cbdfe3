/*
 * Keeps the chosen resources in one in-memory Xi table, created at the first add or removal and
 * destroyed when the planning is emptied. GTable is both the table's handle and the buffer of its
 * current record, so an add fills *GTable and then calls XiAjouter, and the walks read fields
 * through the same pointer. Adding works out which resource the row stands under and both ranks.
 * Reading the preferences goes through that same add, so saved ranks are not reused. Writing turns
 * resource numbers into identifiers and reading turns them back.
 */
#include "model/records/RessourcesPlanning.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "framework/time/ComparaisonCles.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "settings/InfosBase.h"

#include <cstring>

int32_t PremierJourPlanning = 0, DernierJourPlanning = 4, NombreJoursVisibles = 5, JourPlanning = 0;
int32_t PremierJourPlanningPole = 0, DernierJourPlanningPole = 4, NombreJoursVisiblesPole = 5;
uint8_t OptionsSallesPlanning = 7;

namespace {

// Null until TableRessourcesPlanning is first called and again after DetruireRessourcesPlanning.
// Counting, listing and emptying test it instead of creating a table just to find it empty.
TRessourcePlanning* GTable = nullptr;
constexpr int32_t IndexPlanning = 1;
constexpr int32_t TailleEnregistrement = sizeof(TRessourcePlanning);

TRessourcePlanning* TableRessourcesPlanning()
{
    if (GTable != nullptr)
        return GTable;
    TRessourcePlanning* t = nullptr;
    XiCreerTable(t, 0, sizeof(TRessourcePlanning), 1);
    XiDefinirIndex(t, IndexPlanning, 4, true);
    // Displayed kind and rank come before the chosen ones, which groups the rows. A class of rank
    // 5 has the key (2, 5, 2, 5) and its part of rank 2 has (2, 5, 3, 2), so the part sorts right
    // after the class and before the class of rank 6.
    XiDefinirCle(t, IndexPlanning, 1, &t->GenreAffiche, 1, ComparerOctet);
    XiDefinirCle(t, IndexPlanning, 2, &t->RangAffiche, 4, ComparerCardinaux);
    XiDefinirCle(t, IndexPlanning, 3, &t->GenreChoisi, 1, ComparerOctet);
    XiDefinirCle(t, IndexPlanning, 4, &t->RangChoisi, 4, ComparerCardinaux);
    GTable = t;
    return t;
}

// The record of a chosen resource: a part stands under its class, a room of a room group under the top
// group of its chain.
bool ConstruireRessourcePlanning(uint8_t genre, uint32_t ressource, TRessourcePlanning& r)
{
    // The kind is tested first, so a value above 4 does not reach RessourceExiste. On false, r is
    // left untouched.
    if (genre > 4 || ressource == 0 || !RessourceExiste(genre, ressource))
        return false;
    r = TRessourcePlanning{};
    r.GenreChoisi = genre;
    r.RessourceChoisie = ressource;
    r.RangChoisi = PositionDeRessource(genre, ressource);
    r.GenreAffiche = genre;
    r.RessourceAffichee = ressource;
    if (genre == 3) {
        r.GenreAffiche = 2;
        r.RessourceAffichee = ClasseDePartie(ressource);
    } else if (genre == 4) {
        // A result of 0 means the room has no group above it, and the row then stays under the
        // room itself.
        if (const uint32_t racine = GroupeDeSallesRacine(ressource); racine != 0)
            r.RessourceAffichee = racine;
    }
    r.RangAffiche = r.RessourceAffichee == ressource ? r.RangChoisi
                                                     : PositionDeRessource(r.GenreAffiche, r.RessourceAffichee);
    return true;
}

} // namespace

void InitialiserJoursPlanning()
{
    const int32_t jours = InfosBase().NombreJours;
    PremierJourPlanning = 0;
    // With 5 open days the range is 0 to 4 and 5 days are visible. Without a usable number of days
    // it is 0 to 5, with 6 visible.
    DernierJourPlanning = jours > 0 ? jours - 1 : 5;
    NombreJoursVisibles = jours > 0 ? jours : 6;
    JourPlanning = 0;
    OptionsSallesPlanning = 7;
}

// Unlike InitialiserJoursPlanning, this leaves JourPlanning and the room options alone.
void InitialiserJoursPlanningPole()
{
    const int32_t jours = InfosBase().NombreJours;
    PremierJourPlanningPole = 0;
    DernierJourPlanningPole = jours > 0 ? jours - 1 : 5;
    NombreJoursVisiblesPole = jours > 0 ? jours : 6;
}

uint32_t DrapeauxListeSallesPlanning(uint8_t options)
{
    // Options 7 give 72 + 16 + 128 = 216, options 5 give 72 + 128 = 200 and options 0 give 8.
    uint32_t d = (options & 1) != 0 ? 72 : 8;
    if ((options & 2) != 0)
        d += 16;
    if ((options & 4) != 0)
        d += 128;
    return d;
}

bool AjouterRessourcePlanning(uint8_t genre, uint32_t ressource)
{
    if (genre == 0 && NombreDOccurencesRessource(genre, ressource) >= 2)
        return false;
    TRessourcePlanning r;
    if (!ConstruireRessourcePlanning(genre, ressource, r))
        return false;
    // The record is built in a local first, so a refused resource neither creates the table nor
    // disturbs its current record.
    TRessourcePlanning* t = TableRessourcesPlanning();
    *t = r;
    return XiAjouter(t);
}

bool RetirerRessourcePlanning(uint8_t genre, uint32_t ressource)
{
    TRessourcePlanning* t = TableRessourcesPlanning();
    // The record is found by its resource, not by its key: the ranks may have moved since it was added.
    for (bool ok = XiPremier(t, IndexPlanning); ok; ok = XiSuivant(t, IndexPlanning))
        if (t->GenreChoisi == genre && t->RessourceChoisie == ressource)
            return XiSupprimer(t);
    return false;
}

bool ViderRessourcesPlanning()
{
    // Must be read before the table is destroyed, since afterwards there is nothing left to count.
    const bool plein = GTable != nullptr && XiNombreArticles(GTable) > 0;
    DetruireRessourcesPlanning();
    return plein;
}

uint32_t NombreRessourcesPlanning() { return GTable != nullptr ? XiNombreArticles(GTable) : 0; }

std::vector<TRessourcePlanning> RessourcesPlanning()
{
    std::vector<TRessourcePlanning> r;
    if (GTable == nullptr)
        return r;
    // The walk below moves the table's current record; the guard puts it back when the function
    // returns.
    XiPositionGuard garde(GTable);
    r.reserve(XiNombreArticles(GTable));
    for (bool ok = XiPremier(GTable, IndexPlanning); ok; ok = XiSuivant(GTable, IndexPlanning))
        r.push_back(*GTable);
    return r;
}

void DetruireRessourcesPlanning()
{
    if (GTable != nullptr)
        XiDetruireTable(GTable);
    GTable = nullptr;
}

bool LireRessourcesPlanning(TStream* flux)
{
    if (flux == nullptr)
        return true;
    uint8_t o[4];
    int32_t valeurs[4] = {};
    // The four values are read into locals first: a stream that ends among them leaves the globals
    // as they were.
    for (int32_t& v : valeurs) {
        if (!TQxStream::LireBloc(*flux, o, 4))
            return false;
        v = static_cast<int32_t>(octets::GetU32(o));
    }
    // A range outside the base's open days would size the planning's grid from outside bytes: the
    // defaults stand in for it.
    const int32_t jours = InfosBase().NombreJours > 0 ? InfosBase().NombreJours : 6;
    // For a base of 5 open days, 0, 4, 5 is accepted, while 0, 5, 5 is refused because the last
    // day must be below 5.
    if (valeurs[0] >= 0 && valeurs[0] <= valeurs[1] && valeurs[1] < jours && valeurs[2] >= 1 && valeurs[2] <= jours) {
        PremierJourPlanning = valeurs[0];
        DernierJourPlanning = valeurs[1];
        NombreJoursVisibles = valeurs[2];
    } else {
        // InitialiserJoursPlanning also resets the options and the day shown, which a bad range
        // must not change, so both are put back after it.
        const uint8_t options = OptionsSallesPlanning;
        const int32_t jour = JourPlanning;
        InitialiserJoursPlanning();
        OptionsSallesPlanning = options;
        JourPlanning = jour;
    }
    // Each record is its own block of 4 + 24 bytes: the count only bounds the loop, which ends at the first
    // record the rest of the stream cannot hold, what was read before it kept.
    const uint32_t n = static_cast<uint32_t>(valeurs[3]);
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t e[TailleEnregistrement];
        if (flux->Restant() < 4 + TailleEnregistrement || !TQxStream::LireBloc(*flux, e, TailleEnregistrement))
            return false;
        // Just the chosen kind and identifier are taken from the block. The displayed resource and
        // the ranks are worked out again by the add, as names and groups may have changed since
        // the save.
        const uint8_t genre = e[12];
        // The block is already consumed, so a record of unknown kind is skipped and the next one
        // still starts at the right place.
        if (genre > 4)
            continue;
        const uint32_t ressource = RessourceDIdent(genre, octets::GetU32(e + 16));
        if (ressource != 0)
            AjouterRessourcePlanning(genre, ressource);
    }
    uint8_t options = 0;
    if (!TQxStream::LireBloc(*flux, &options, 1))
        return false;
    OptionsSallesPlanning = options;
    return true;
}

bool EcrireRessourcesPlanning(TStream* flux)
{
    if (flux == nullptr)
        return true;
    // Records whose resource lost its identifier are left out, and the count says what follows.
    std::vector<TRessourcePlanning> a;
    // The loop variable is a copy on purpose: identifiers overwrite the resource numbers in it,
    // and the table keeps its numbers.
    for (TRessourcePlanning r : RessourcesPlanning()) {
        r.RessourceAffichee = IdentRessource(r.GenreAffiche, r.RessourceAffichee);
        r.RessourceChoisie = IdentRessource(r.GenreChoisi, r.RessourceChoisie);
        if (r.RessourceAffichee != 0 && r.RessourceChoisie != 0)
            a.push_back(r);
    }
    uint8_t o[4];
    for (int32_t v : {PremierJourPlanning, DernierJourPlanning, NombreJoursVisibles, static_cast<int32_t>(a.size())}) {
        octets::PutU32(o, static_cast<uint32_t>(v));
        if (!TQxStream::EcrireBloc(*flux, o, 4))
            return false;
    }
    for (const TRessourcePlanning& r : a) {
        uint8_t e[TailleEnregistrement];
        // The offsets follow the layout asserted in the header. LireRessourcesPlanning takes the
        // kind back from byte 12 and the identifier from byte 16.
        e[0] = r.GenreAffiche;
        std::memcpy(e + 1, r.Reserve1, 3);
        octets::PutU32(e + 4, r.RessourceAffichee);
        octets::PutU32(e + 8, r.RangAffiche);
        e[12] = r.GenreChoisi;
        std::memcpy(e + 13, r.Reserve2, 3);
        octets::PutU32(e + 16, r.RessourceChoisie);
        octets::PutU32(e + 20, r.RangChoisi);
        if (!TQxStream::EcrireBloc(*flux, e, TailleEnregistrement))
            return false;
    }
    return TQxStream::EcrireBloc(*flux, &OptionsSallesPlanning, 1);
}
