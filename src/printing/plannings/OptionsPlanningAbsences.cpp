/*
 * Keeps two option records as raw byte blocks, one for the courses not taking place and one for
 * the council planning's HTML options, each a single static instance. Fields are reached by byte
 * offset, so a block goes to and from its stream without conversion. Reading does not check
 * values: a block read successfully may still hold numbers out of range, which is why the first
 * record has a separate check and reset to run before use. The council record takes its defaults
 * and session values from functions that work on any block of that size.
 */
#include "printing/plannings/OptionsPlanningAbsences.h"

#include "framework/files/QxStream.h"
#include "printing/plannings/BlocsOptions.h"
#include "settings/InfosBase.h"

#include <cstring>

namespace options_planning_absences {

using namespace planning_absences;

bool DansIntervalle(const TOptionsPlanningAbsences& o, size_t offset, int32_t bas, int32_t haut)
{
    return ValeurDansIntervalle(o.Entier(offset), bas, haut);
}

// The bytes go to a local buffer and are copied only on success, so a failed read cannot leave the
// record half overwritten.
template <size_t N>
bool LireBloc(std::array<uint8_t, N>& cible, TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, N> octets{};
    if (!TQxStream::LireBlocAuMoins(*flux, octets.data(), int32_t(N)))
        return false;
    cible = octets;
    return true;
}

template <size_t N>
bool EcrireBloc(const std::array<uint8_t, N>& source, TStream* flux)
{
    return !flux || TQxStream::EcrireBloc(*flux, source.data(), int32_t(N));
}

} // namespace options_planning_absences

// The offset must leave four bytes inside the block, since the pointer arithmetic checks no
// bounds.
int32_t TOptionsPlanningAbsences::Entier(size_t offset) const
{
    int32_t v = 0;
    blocs_options::Lire(Octets.data() + offset, v);
    return v;
}

void TOptionsPlanningAbsences::FixerEntier(size_t offset, int32_t valeur)
{
    blocs_options::Ecrire(Octets.data() + offset, valeur);
}

std::string TOptionsPlanningAbsences::Texte(size_t offset) const
{
    return blocs_options::LireTexte(Octets.data() + offset);
}

void TOptionsPlanningAbsences::FixerTexte(size_t offset, const std::string& texte)
{
    blocs_options::EcrireTexte(Octets.data() + offset, texte);
}

TOptionsPlanningAbsences& OptionsPlanningAbsences()
{
    static TOptionsPlanningAbsences options;
    return options;
}

// True does not clear the record, so a caller that wants zeros has to fill Octets itself.
void InitialiserOptionsPlanningAbsences(bool conserver)
{
    using namespace planning_absences;
    if (conserver)
        return;
    TOptionsPlanningAbsences& o = OptionsPlanningAbsences();
    const TypeInfosBase& infos = InfosBase();
    // Flags are cleared first, then those that start ticked are set; 0x01E and 0x01F, before the
    // first integer, are left alone.
    for (size_t offset = 0x000; offset <= 0x01D; ++offset)
        o.Octets[offset] = 0;
    for (size_t offset : {size_t(0x000), size_t(0x001), size_t(0x002), FondCouleur, Indisponibilites, DateEtHeure,
                          NumeroDePage, HorairesSurGrille})
        o.Octets[offset] = 1;
    // Days count from 1 and places from 0: a base with 5 days and 8 places gives days 1 to 5 and
    // places 0 to 7.
    const std::pair<size_t, int32_t> entiers[] = {
        {NombreX, 1}, {NombreY, 1}, {NombreDeBlocs, 1}, {MargeGauche, 10}, {MargeHaut, 10}, {MargeDroite, 10},
        {MargeBas, 10}, {Zoom, 100}, {PremierJour, 1}, {DernierJour, infos.NombreJours}, {PremiereHeure, 0},
        {DerniereHeure, infos.NombrePlacesParJour - 1}, {TailleStandard, 6}, {LargeurTitreLignes, 20},
        {TailleReservee, 6}, {TailleMinimale, 1}, {TailleStandardLegende, 6}, {TailleMinimaleLegende, 1},
        {DiviseurSeuilBloc, 10}, {RessourcesParGrille, 12}, {0x070, 1}, {0x074, 1}};
    for (const auto& [offset, valeur] : entiers)
        o.FixerEntier(offset, valeur);
    // Emptied by their length byte only.
    o.Octets[TitreDePage] = 0;
    o.Octets[PiedDePage] = 0;
    static constexpr char police[] = "Arial";
    // The length byte is 5 and the terminator is not copied; older bytes further on in the slot
    // stay, hidden by the length.
    o.Octets[NomPolice] = uint8_t(sizeof(police) - 1);
    std::memcpy(o.Octets.data() + NomPolice + 1, police, sizeof(police) - 1);
    // AvecCivilite (0x389) lies inside this range, so it has to be set after the loop.
    for (size_t offset = 0x37D; offset <= 0x38B; ++offset)
        o.Octets[offset] = 0;
    o.Octets[AvecCivilite] = 1;
}

bool LireOptionsPlanningAbsences(TStream* flux)
{
    return options_planning_absences::LireBloc(OptionsPlanningAbsences().Octets, flux);
}

bool EcrireOptionsPlanningAbsences(TStream* flux)
{
    return options_planning_absences::EcrireBloc(OptionsPlanningAbsences().Octets, flux);
}

bool OptionsPlanningAbsencesInvalides()
{
    using namespace options_planning_absences;
    const TOptionsPlanningAbsences& o = OptionsPlanningAbsences();
    // Tests only the standard size at 0x050 and the four margins from 0x02C to 0x038.
    if (OptionsCoursAnnulesIncorrectes(o.Octets.data()))
        return true;
    // What the engine divides or counts by.
    for (size_t offset : {NombreX, NombreY, NombreDeBlocs, DiviseurSeuilBloc, RessourcesParGrille})
        if (o.Entier(offset) < 1)
            return true;
    return false;
}

bool VerifierOptionsPlanningAbsences()
{
    if (!OptionsPlanningAbsencesInvalides())
        return false;
    // One bad value resets the other choices too.
    InitialiserOptionsPlanningAbsences(false);
    return true;
}

// ---- council HTML

std::array<uint8_t, TailleOptionsPlanningConseils>& OptionsPlanningConseilsHTML()
{
    static std::array<uint8_t, TailleOptionsPlanningConseils> bloc{};
    return bloc;
}

// The block is cleared in both cases. The session values must come last, because
// DefautsBlocConseils clears the block again.
void InitialiserOptionsPlanningConseilsHTML(bool conserver)
{
    auto& b = OptionsPlanningConseilsHTML();
    b.fill(0);
    if (conserver)
        return;
    DefautsBlocConseils(b);
    RemplirOptionsDepuisSessionConseil();
}

void RemplirOptionsDepuisSessionConseil()
{
    RemplirBlocConseilsDepuisSession(OptionsPlanningConseilsHTML());
}

bool LireOptionsPlanningConseilsHTML(TStream* flux)
{
    return options_planning_absences::LireBloc(OptionsPlanningConseilsHTML(), flux);
}

bool EcrireOptionsPlanningConseilsHTML(TStream* flux)
{
    return options_planning_absences::EcrireBloc(OptionsPlanningConseilsHTML(), flux);
}
