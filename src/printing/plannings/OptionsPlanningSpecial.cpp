/*
 * Keeps the options of the special plannings and the council planning, and supplies the range
 * checks and council defaults that other planning option records use as well. The special options
 * live as a typed structure and become bytes for storage and for checking, while the council
 * options stay a byte block throughout. Checks work on stored bytes, so one routine serves several
 * layouts given a start offset and a step. Reading checks no value, so callers test the options
 * before using them. Council session values come through a hook and overwrite defaults already in
 * place.
 */
#include "printing/plannings/OptionsPlanningSpecial.h"

#include "framework/files/QxStream.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace options_planning_special {

using O = TOptionsPlanningSpecial;

int32_t Entier(const uint8_t* p)
{
    int32_t v = 0;
    blocs_options::Lire(p, v);
    return v;
}

void EcrireEntier(uint8_t* p, int32_t v)
{
    blocs_options::Ecrire(p, v);
}

// A short text of `largeur` bytes (a length byte, then the text).
void EcrireTexteCourt(uint8_t* p, size_t largeur, const std::string& texte)
{
    // The length must fit in one byte, so the limit is 255 even in a wider slot: both 256 and 260
    // bytes allow 255. The cut counts bytes, and the rest of the slot is not cleared.
    const size_t n = std::min(texte.size(), std::min<size_t>(largeur - 1, 255));
    p[0] = uint8_t(n);
    std::memcpy(p + 1, texte.data(), n);
}

// Sets kind k to values that pass the checks below when the base has days and places. The base's
// counts are read at this moment, so a later change of base does not alter options already set.
void DefautsSpeciaux(O& o, size_t k)
{
    const TypeInfosBase& infos = InfosBase();
    // Only the first day is ticked.
    for (size_t d = 0; d < o.Jours.size(); ++d)
        o.Jours[d][k] = d == 0;
    for (auto& p : o.Parties)
        p[k] = true;
    for (auto& c : o.ContenuMasque)
        c[k] = false;
    o.ImprimerTotaux[k] = o.ImprimerNomComplet[k] = true;
    o.ImprimerToutOcc[k] = false;
    for (auto& f : o.Drapeaux78)
        f[k] = true;
    o.Portrait[k] = o.HeuresEnAbscisse[k] = o.Reserve93[k] = o.UneSeuleGrille[k] = o.Reserve99[k] = false;
    o.NombreX[k] = o.NombreY[k] = o.NombreDeBlocs[k] = 1;
    o.MargeGauche[k] = o.MargeHaut[k] = o.MargeDroite[k] = o.MargeBas[k] = 10;
    o.Reserve188[k] = 100;
    o.PremierJour[k] = 1;
    o.DernierJour[k] = infos.NombreJours;
    o.PremiereHeure[k] = 0;
    o.DerniereHeure[k] = infos.NombrePlacesParJour - 1;
    o.TailleStandard[k] = 6;
    o.LargeurTitreLignes[k] = 15;
    o.TailleDuNom[k] = 5;
    // The minimum may equal the standard size but not exceed it; 6 and 6 pass the check.
    o.TailleMinimale[k] = o.TailleStandardLegende[k] = o.TailleMinimaleLegende[k] = 6;
    o.DiviseurSeuilBloc[k] = 10;
    o.RessourcesParGrille[k] = 12;
    o.Reserve344[k] = o.Reserve356[k] = 1;
    o.TitreDePage[k].clear();
    o.PiedDePage[k].clear();
    o.NomPolice[k] = "Arial";
    o.Reserve2672[k] = 0;
    o.DonneesAImprimer[k] = 1;
}

} // namespace options_planning_special

TOptionsPlanningSpecial& OptionsPlanningSpecial()
{
    static TOptionsPlanningSpecial options;
    return options;
}

uint8_t& GenrePlanningSpecial()
{
    static uint8_t genre = 0;
    return genre;
}

std::array<uint8_t, TailleOptionsPlanningSpecial> OptionsPlanningSpecialVersOctets(const TOptionsPlanningSpecial& o)
{
    return blocs_options::VersOctets<TOptionsPlanningSpecial, TailleOptionsPlanningSpecial>(o);
}

TOptionsPlanningSpecial OptionsPlanningSpecialDepuisOctets(
    const std::array<uint8_t, TailleOptionsPlanningSpecial>& octets)
{
    return blocs_options::DepuisOctets<TOptionsPlanningSpecial, TailleOptionsPlanningSpecial>(octets);
}

void ReinitialiserOptionsPlanningSpecial(bool zeroSeulement)
{
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    // Assigning a fresh structure also empties the texts of every kind.
    o = TOptionsPlanningSpecial{};
    if (zeroSeulement)
        return;
    for (size_t k = 0; k < NombreGenresPlanningSpecial; ++k)
        options_planning_special::DefautsSpeciaux(o, k);
}

bool LireOptionsPlanningSpecial(TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, TailleOptionsPlanningSpecial> octets{};
    if (!TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size())))
        return false;
    // Converted only after a complete read, so a refused block leaves the options as they were.
    OptionsPlanningSpecial() = OptionsPlanningSpecialDepuisOctets(octets);
    return true;
}

bool EcrireOptionsPlanningSpecial(TStream* flux)
{
    if (!flux)
        return true;
    const auto octets = OptionsPlanningSpecialVersOctets(OptionsPlanningSpecial());
    return TQxStream::EcrireBloc(*flux, octets.data(), int32_t(octets.size()));
}

// Compares as unsigned, so with bounds of 0 and 250 a value of -1 becomes 4294967295 and is
// refused. The bounds are converted too: an upper bound of -1 admits everything from `bas` up.
bool ValeurDansIntervalle(int32_t v, int32_t bas, int32_t haut)
{
    const auto u = static_cast<uint32_t>(v);
    return u >= static_cast<uint32_t>(bas) && u <= static_cast<uint32_t>(haut);
}

// Reads integer field number `champ` of kind k at debut + champ * pas + k * 4. With 192 and 20,
// field 12 of kind 1 is at 192 + 240 + 4 = 436, the classes' TailleStandard. The fields must
// follow the same order in each layout passed in; moving one in a stored layout makes this test
// another value.
bool ChampsPlanningIncorrects(const uint8_t* bloc, size_t debut, size_t pas, bool avecLegendes)
{
    using options_planning_special::Entier;
    const TypeInfosBase& infos = InfosBase();
    const int32_t places = infos.NombrePlacesParJour;
    // Days are members of a set of bytes: nothing above 255 belongs to it, whatever the base holds.
    const int32_t jours = std::clamp(infos.NombreJours, 0, 255);
    for (size_t k = 0; k < NombreGenresPlanningSpecial; ++k) {
        const auto f = [&](size_t champ) { return Entier(bloc + debut + champ * pas + k * 4); };
        // Beyond the single ranges, the last place and day may not precede the first, and a
        // standard size may not be below its minimum. Fields 0, 1, 7 and 18 are not tested: the
        // two grid counts, a reserved value and the block threshold divisor.
        const bool correct =
            ValeurDansIntervalle(f(10), 0, places - 1) && ValeurDansIntervalle(f(11), 0, places - 1) &&
            f(11) >= f(10) && ValeurDansIntervalle(f(8), 1, jours) && ValeurDansIntervalle(f(9), 1, jours) &&
            f(9) >= f(8) && ValeurDansIntervalle(f(12), 1, 20) && ValeurDansIntervalle(f(15), 1, 20) &&
            f(12) >= f(15) && ValeurDansIntervalle(f(2), 1, 6) && ValeurDansIntervalle(f(19), 1, 199) &&
            ValeurDansIntervalle(f(14), 1, 20) && ValeurDansIntervalle(f(13), 1, 199) &&
            ValeurDansIntervalle(f(3), 0, 250) && ValeurDansIntervalle(f(4), 0, 250) &&
            ValeurDansIntervalle(f(5), 0, 250) && ValeurDansIntervalle(f(6), 0, 250) &&
            (!avecLegendes || (ValeurDansIntervalle(f(16), 1, 20) && ValeurDansIntervalle(f(17), 1, 20) &&
                               f(16) >= f(17)));
        if (!correct)
            return true;
    }
    return false;
}

bool OptionsSpecialesIncorrectes(const TOptionsPlanningSpecial& o)
{
    const auto octets = OptionsPlanningSpecialVersOctets(o);
    // The integers start at byte 104, with three 4-byte values per field. The legend sizes are
    // left out of the test.
    return ChampsPlanningIncorrects(octets.data(), 104, 12, false);
}

bool OptionsSpecialesIncorrectes()
{
    return OptionsSpecialesIncorrectes(OptionsPlanningSpecial());
}

// Stricter than the check above: it also requires the grid counts and the divisor to be at least 1
// and DonneesAImprimer to be 0, 1 or 2.
bool OptionsSpecialesUtilisables(const TOptionsPlanningSpecial& o)
{
    if (OptionsSpecialesIncorrectes(o))
        return false;
    for (size_t k = 0; k < NombreGenresPlanningSpecial; ++k)
        if (o.NombreX[k] < 1 || o.NombreY[k] < 1 || o.DiviseurSeuilBloc[k] < 1 || o.DonneesAImprimer[k] > 2)
            return false;
    return true;
}

bool OptionsPolesIncorrectes(const uint8_t* bloc)
{
    // Here the step is 20 because each field holds five kinds, although the loop tests only the
    // first ones.
    return ChampsPlanningIncorrects(bloc, 192, 20, true);
}

// This record has one set only, so its fields sit at fixed offsets: 80 is the standard size, 44 to
// 56 the margins. The counts it divides by are left to the caller.
bool OptionsCoursAnnulesIncorrectes(const uint8_t* bloc)
{
    using options_planning_special::Entier;
    if (!ValeurDansIntervalle(Entier(bloc + 80), 1, 20))
        return true;
    for (size_t offset : {44, 48, 52, 56})
        if (!ValeurDansIntervalle(Entier(bloc + offset), 0, 250))
            return true;
    return false;
}

// ---- the council block

CrochetsOptionsPlanningSpecial& CrochetsDesOptionsPlanningSpecial()
{
    static CrochetsOptionsPlanningSpecial crochets;
    return crochets;
}

std::array<uint8_t, TailleOptionsPlanningConseils>& OptionsPlanningConseils()
{
    static std::array<uint8_t, TailleOptionsPlanningConseils> bloc{};
    return bloc;
}

// Clears everything first, so it must run before any text or session value is written to the
// block.
void DefautsBlocConseils(std::array<uint8_t, TailleOptionsPlanningConseils>& b)
{
    using namespace options_planning_special;
    b.fill(0);
    for (size_t offset : {2, 6, 7, 8})
        b[offset] = 1;
    const std::pair<size_t, int32_t> entiers[] = {{16, 1}, {20, 10}, {24, 10}, {28, 10}, {32, 10}, {36, 0},
                                                  {40, 1}, {44, 10}, {48, 30}, {52, 1},  {56, 10}, {60, 1},
                                                  {64, 10}};
    for (const auto& [offset, valeur] : entiers)
        EcrireEntier(b.data() + offset, valeur);
    // 64-bit, little-endian.
    b[68] = 12;
    // The slot runs from 588 to 847, right up to the first date at 848.
    EcrireTexteCourt(b.data() + 588, 260, "Arial");
}

void RemplirBlocConseilsDepuisSession(std::array<uint8_t, TailleOptionsPlanningConseils>& b)
{
    using namespace options_planning_special;
    TSessionConseilPlanning session;
    const auto& courante = CrochetsDesOptionsPlanningSpecial().SessionConseilCourante;
    // With no hook, or no session to report, the block keeps what it had.
    if (!courante || !courante(session))
        return;
    EcrireEntier(b.data() + 36, 0);
    // The last slot is stored counting from 0, so 8 slots a day give 7; a count of zero or less
    // keeps the earlier value.
    if (session.CreneauxParJour > 0)
        EcrireEntier(b.data() + 40, session.CreneauxParJour - 1);
    // Date-times as 8-byte doubles, little-endian like every value of the block.
    for (const auto& [offset, date] : {std::pair{size_t(848), session.Debut}, std::pair{size_t(856), session.Fin}}) {
        // The lowest byte goes first whatever the machine's order: 1.0 is 0x3FF0000000000000, so
        // its last two bytes are F0 then 3F.
        const auto u = std::bit_cast<uint64_t>(date);
        for (size_t i = 0; i < 8; ++i)
            b[offset + i] = uint8_t(u >> (8 * i));
    }
}

void ReinitialiserOptionsPlanningConseils(bool zeroSeulement)
{
    using namespace options_planning_special;
    auto& b = OptionsPlanningConseils();
    b.fill(0);
    if (zeroSeulement)
        return;
    DefautsBlocConseils(b);
    // The two texts fill the slots at 76 and 332 and have to follow the defaults, which would
    // erase them.
    EcrireTexteCourt(b.data() + 76, 256, TraduireCle("FicPrCplPlanningConseils"));
    EcrireTexteCourt(b.data() + 332, 256, TraduireCle("FicPrCplLesDatesIndiquees"));
    RemplirBlocConseilsDepuisSession(b);
}

bool LireOptionsPlanningConseils(TStream* flux)
{
    if (!flux)
        return true;
    std::array<uint8_t, TailleOptionsPlanningConseils> octets{};
    if (!TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size())))
        return false;
    OptionsPlanningConseils() = octets;
    return true;
}

bool EcrireOptionsPlanningConseils(TStream* flux)
{
    if (!flux)
        return true;
    // The block is already in its stored form, so it is written without conversion.
    const auto& b = OptionsPlanningConseils();
    return TQxStream::EcrireBloc(*flux, b.data(), int32_t(b.size()));
}
