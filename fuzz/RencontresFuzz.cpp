// Feeds arbitrary bytes to the loading of a base file holding the tables of the meetings: the sessions (in the
// layout of the version the file's header gives), their classes, the minute availabilities and the teachers'
// rooms, the meetings with their guardian links, every reference an Ident turned into a record or the record left
// out; then the checks with repair, the walks, the combined map, the longest lengths at the place and the dumps
// over what was kept. No availability of an owner kind outside 1 to 4, no name longer than its field, no meeting
// whose length or place would reach outside the minute maps may come through.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/WinRelationClasseSessionRencontre.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    RecreerToutesLesTables();
    InitialiserTranslations();
    BaseCourante()->ChargerOctets(std::span<const uint8_t>(data, size));
    cadre::Parcourir(TableDisponibiliteRencontre, 0, [] {
        const TDisponibiliteRencontre* d = AccesDisponibiliteRencontre::Courant();
        if (d->GenreElement < GenreElementRencontre::Session || d->GenreElement > GenreElementRencontre::Rencontre)
            __builtin_trap();
        return false;
    });
    cadre::Parcourir(TableSessionRencontre, 0, [] {
        if (AccesSessionRencontre::Courant()->Libelle[0] > LongueurLibelleSession)
            __builtin_trap();
        return false;
    });
    cadre::Parcourir(TableRencontre, 0, [] {
        const TRencontre* r = AccesRencontre::Courant();
        if (r->Duree < DureeRencontreMinimale || r->Duree > DureeRencontreMaximale ||
            (EtatPlace(r->Etat) && (r->Place < 0 || r->Place + r->Duree > MinutesParJour)))
            __builtin_trap();
        DureeMaximaleALaPlace(+1);
        DureeMaximaleALaPlace(-1);
        return TracerRencontre(~uint64_t(0), "", 0, true, true).empty();
    });
    for (uint32_t session : cadre::NumerosDansIndex(TableSessionRencontre, 0)) {
        InterRencontresNonRespectees(session, true, 5);
        InterRencontresNonRespectees(session, false, 5);
        std::array<uint32_t, 1440> carte{};
        std::vector<uint32_t> professeurs;
        ParcourirRelationsDeSessionRencontre(session, [&] {
            professeurs.push_back(AccesRelationSessionRencontreProfSalle::Courant()->Professeur);
            return false;
        });
        CarteCombinee(carte, GenreElementRencontre::Professeur, professeurs, session);
        for (uint32_t p : professeurs)
            NombreMinutesIndisponibles(GenreElementRencontre::Professeur, p, session);
        PourChaqueClasseDeSession(session, [] { return false; });
        TracerSessionRencontreN(session, ~uint64_t(0), "", 0, true, true);
        RestreindreDisponibilitesSession(session);
    }
    cadre::Parcourir(TableDisponibiliteRencontre, 0,
                     [] { return TracerDisponibiliteRencontre(~uint64_t(0), "", 0, true, true).empty(); });
    VerifierTableSessionRencontre(true, false);
    VerifierTableRelationClasseSessionRencontre(true, false);
    VerifierTableDisponibiliteRencontre(true, false);
    VerifierTableRelationsSessionRencontreProfSalle(true, false);
    VerifierTableRencontre(true, false);
    cadre::Verifier(TableRelationRencontreResponsable, true, false);
    VerifierResponsablesRencontresEleves(false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
