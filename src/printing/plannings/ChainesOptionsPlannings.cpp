/*
 * Holds one table of eleven option blocks and runs two chains over it, places 0 to 7 and places 8
 * to 10, through the callbacks stored with each place. The places before Poles are bound to known
 * functions when the table is built; the others start on a zero buffer until
 * InscrireBlocOptionsPlanning swaps in an owner's callbacks. Reading and writing walk the places
 * in index order, so that order is the layout of the stream. The bytes of the FicPrSp1 block and
 * their defaults are kept here too.
 */
#include "printing/plannings/ChainesOptionsPlannings.h"

#include "framework/files/QxStream.h"
#include "printing/plannings/BlocsOptions.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "settings/InfosBase.h"

#include <cstring>
#include <memory>

namespace chaines_options_plannings {

using P = PlaceBlocPlanning;

// The callbacks that Reserver puts in Bloc keep a reference to the vector Reserve owns; since that
// vector lives on the heap, moving a Place does not disturb them.
struct Place {
    TBlocOptionsPlanning Bloc;
    // The zero block of a foreign place without its owner.
    std::unique_ptr<std::vector<uint8_t>> Reserve;
};

bool Etrangere(P place)
{
    return place >= P::Poles;
}

TBlocOptionsPlanning BlocReserveDe(std::vector<uint8_t>& octets)
{
    TBlocOptionsPlanning b;
    b.Reinitialiser = [&octets](bool) { std::fill(octets.begin(), octets.end(), uint8_t(0)); };
    b.Lire = [&octets](TStream* flux) {
        if (!flux)
            return true;
        // The bytes go to a separate buffer first, so a read that fails halfway leaves the block
        // as it was.
        std::vector<uint8_t> lus(octets.size());
        if (!TQxStream::LireBloc(*flux, lus.data(), int32_t(lus.size())))
            return false;
        octets = std::move(lus);
        return true;
    };
    b.Ecrire = [&octets](TStream* flux) {
        return !flux || TQxStream::EcrireBloc(*flux, octets.data(), int32_t(octets.size()));
    };
    return b;
}

void Reserver(Place& p, P place)
{
    p.Reserve = std::make_unique<std::vector<uint8_t>>(TaillesBlocsPlanning[size_t(place)], uint8_t(0));
    p.Bloc = BlocReserveDe(*p.Reserve);
}

std::array<Place, NombreBlocsPlanning>& Places()
{
    // Built on first use, so an owner may enter its block at start-up whatever the order of static
    // initialisation.
    static std::array<Place, NombreBlocsPlanning> places = [] {
        std::array<Place, NombreBlocsPlanning> t;
        t[size_t(P::ParametresPlanning)].Bloc = {ReinitialiserParametresPlanning, LireParametresPlanning,
                                                 EcrireParametresPlanning, {}};
        // What the dialogs and the drawing index or divide with is checked on every read.
        t[size_t(P::OptionsPlanning)].Bloc = {ReinitialiserOptionsPlanning, LireOptionsPlanning,
                                              EcrireOptionsPlanning, [] { return !OptionsPlanningIncorrectes(); }};
        t[size_t(P::Speciales)].Bloc = {ReinitialiserOptionsPlanningSpecial, LireOptionsPlanningSpecial,
                                        EcrireOptionsPlanningSpecial,
                                        [] { return OptionsSpecialesUtilisables(OptionsPlanningSpecial()); }};
        t[size_t(P::FicPrSp1)].Bloc = {ReinitialiserOptionsFicPrSp1, LireOptionsFicPrSp1, EcrireOptionsFicPrSp1, {}};
        t[size_t(P::Conseils)].Bloc = {ReinitialiserOptionsPlanningConseils, LireOptionsPlanningConseils,
                                       EcrireOptionsPlanningConseils, {}};
        for (size_t i = size_t(P::Poles); i < NombreBlocsPlanning; ++i)
            Reserver(t[i], P(i));
        return t;
    }();
    return places;
}

TBlocOptionsPlanning& Bloc(P place)
{
    return Places()[size_t(place)].Bloc;
}

bool LireChaine(TStream* flux, size_t premier, size_t fin)
{
    bool lus = flux != nullptr;
    for (size_t i = premier; i < fin; ++i) {
        TBlocOptionsPlanning& b = Places()[i].Bloc;
        bool lu = lus && b.Lire(flux);
        // Refused values cost only this block: lu stays true, so the chain goes on with the next
        // block and can still return true.
        if (lu && b.Utilisable && !b.Utilisable())
            b.Reinitialiser(false);
        // After a failed read the position in the stream is no longer known, so lus stays false
        // and the later blocks are reset without being read. If block 2 of the first chain fails,
        // blocks 0 and 1 keep what was read and 2 to 7 take their defaults.
        if (!lu)
            b.Reinitialiser(flux == nullptr);
        lus = lus && lu;
    }
    return lus;
}

bool EcrireChaine(TStream* flux, size_t premier, size_t fin)
{
    if (!flux)
        return false;
    for (size_t i = premier; i < fin; ++i)
        if (!Places()[i].Bloc.Ecrire(flux))
            return false;
    return true;
}

} // namespace chaines_options_plannings

bool InscrireBlocOptionsPlanning(PlaceBlocPlanning place, TBlocOptionsPlanning bloc)
{
    using namespace chaines_options_plannings;
    // Utilisable may be empty, but the chains call the other three without a test, so a block
    // lacking one of them is turned away.
    if (!Etrangere(place) || !bloc.Reinitialiser || !bloc.Lire || !bloc.Ecrire)
        return false;
    Place& p = Places()[size_t(place)];
    p.Bloc = std::move(bloc);
    // Only now may the buffer go: the callbacks that referred to it were replaced on the line
    // before.
    p.Reserve.reset();
    return true;
}

void RetirerBlocOptionsPlanning(PlaceBlocPlanning place)
{
    using namespace chaines_options_plannings;
    if (Etrangere(place))
        Reserver(Places()[size_t(place)], place);
}

const std::vector<uint8_t>* BlocReserve(PlaceBlocPlanning place)
{
    // The pointer holds only until the next entry or withdrawal at this place, as both destroy the
    // vector; the places before Poles have none.
    return chaines_options_plannings::Places()[size_t(place)].Reserve.get();
}

void ReinitialiserOptionsPlannings()
{
    using namespace chaines_options_plannings;
    // The second block of the subject departments is not among them.
    for (P place : {P::ParametresPlanning, P::OptionsPlanning, P::Speciales, P::FicPrSp1, P::Conseils,
                    P::CoursAnnules, P::Poles})
        Bloc(place).Reinitialiser(false);
}

void ReinitialiserOptionsImpressionsSecondaires(bool zeroSeulement)
{
    using namespace chaines_options_plannings;
    for (P place : {P::Secondaire1, P::Secondaire2, P::Secondaire3})
        Bloc(place).Reinitialiser(zeroSeulement);
}

bool LireOptionsPlannings(TStream* flux)
{
    return chaines_options_plannings::LireChaine(flux, 0, NombreBlocsPremiereChaine);
}

bool LireOptionsImpressionsSecondaires(TStream* flux)
{
    return chaines_options_plannings::LireChaine(flux, NombreBlocsPremiereChaine, NombreBlocsPlanning);
}

bool EcrireOptionsPlannings(TStream* flux)
{
    return chaines_options_plannings::EcrireChaine(flux, 0, NombreBlocsPremiereChaine);
}

bool EcrireOptionsImpressionsSecondaires(TStream* flux)
{
    return chaines_options_plannings::EcrireChaine(flux, NombreBlocsPremiereChaine, NombreBlocsPlanning);
}

// ---- FicPrSp1

std::array<uint8_t, TailleOptionsFicPrSp1>& OptionsFicPrSp1()
{
    static std::array<uint8_t, TailleOptionsFicPrSp1> bloc{};
    return bloc;
}

void ReinitialiserOptionsFicPrSp1(bool zeroSeulement)
{
    auto& b = OptionsFicPrSp1();
    b.fill(0);
    if (zeroSeulement)
        return;
    for (size_t offset : {1, 12, 13, 20, 24, 25, 26, 28, 31})
        b[offset] = 1;
    const TypeInfosBase& infos = InfosBase();
    // Each pair is a byte offset and the integer put there. Offsets 68 and 76 follow the base, so
    // InfosBase must be filled first; with 20 places a day, 76 receives 19.
    const std::pair<size_t, int32_t> entiers[] = {
        {44, 10}, {48, 10}, {52, 10}, {56, 10}, {60, 100}, {64, 1}, {68, infos.NombreJours}, {72, 0},
        {76, infos.NombrePlacesParJour - 1}, {80, 8}, {84, 1}, {88, 10}, {92, 1}, {96, 1}};
    for (const auto& [offset, valeur] : entiers)
        blocs_options::Ecrire(b.data() + offset, valeur);
    static constexpr char police[] = "Arial";
    // The name is stored as a length byte followed by its characters without a terminator: 5 at
    // 616, then the letters at 617 to 621.
    b[616] = uint8_t(sizeof(police) - 1);
    std::memcpy(b.data() + 617, police, sizeof(police) - 1);
}

bool LireOptionsFicPrSp1(TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, TailleOptionsFicPrSp1> octets{};
    if (!TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size())))
        return false;
    OptionsFicPrSp1() = octets;
    return true;
}

bool EcrireOptionsFicPrSp1(TStream* flux)
{
    if (!flux)
        return true;
    const auto& b = OptionsFicPrSp1();
    return TQxStream::EcrireBloc(*flux, b.data(), int32_t(b.size()));
}
