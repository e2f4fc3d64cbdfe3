// Feeds arbitrary bytes to the calendar's readers: the holiday records of every file generation
// (clipped to a year, merged into the table, then checked) and the slot-hours block of both
// generations over a grid whose size comes from the input.
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/WinTranslation.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/calendar/JoursFeries.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    BaseCouranteGuard garde(data[0] & 1 ? 0 : 4);
    TypeInfosBase& infos = InfosBase();
    infos.PremierJour = 2;
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    infos.DateDebutAnnee = EncodeDate(2008, 9, 1);
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    TypeVersion version{};
    version.Majeure = data[1] % 16;
    const std::span<const uint8_t> octets(data + 4, size - 4);
    if (data[0] & 2) {
        RecreerToutesLesTables();
        InitialiserTranslations();
        octets::ByteReader flux(octets);
        LireJoursFeries(flux, data[2], true, version);
        FusionnerJoursFeriesAdjacents();
        for (uint32_t jour = 0; jour < 364; jour += 7)
            EstJourFerie(infos.DateDebutAnnee + jour);
        VerifierJoursFeries(true, false);
        DetruireTranslations();
        BaseCourante()->DetruireTables();
    } else {
        infos.NombrePlacesParHeure = 1;
        infos.NombreHeuresParJour = data[2] % 40;
        infos.NombreJours = 5;
        infos.DureeHeure = 1.0 / 24;
        CalculerDimensionsGrille(infos);
        AllouerHoraires(-1);
        octets::ByteReader flux(octets);
        LireHorairesGrille(flux, version, data[3] & 1);
        CompleterTextesHoraires();
        LibererHoraires(-1);
    }
    return 0;
}
