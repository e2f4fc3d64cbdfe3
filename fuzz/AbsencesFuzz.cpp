// Feeds arbitrary bytes to the readers of the absences: the records of the base file in the layout of a version
// the first byte chooses (24 bytes with the genre and resource checked, or the older 24-, 28- and 32-byte teacher
// absences kept for the conversion), then the blocks of the older stream (20 bytes, ranks translated); then the
// week-by-week walk, the merge of adjacent absences, the dump and the check with repair over what was kept; the
// same bytes read as course cancellations (20 bytes, course and absence Idents resolved, temporary ones kept
// out of the file), checked with repair.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "framework/codes/WinTranslation.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "startup/UnitesDuNoyau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size < 1)
        return 0;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    static constexpr uint32_t versions[4][3] = {{10, 5, 0}, {11, 2, 0}, {12, 5, 0}, {13, 0, 1}};
    const auto& v = versions[data[0] % 4];
    EnteteBaseCourante().Majeure = v[0];
    EnteteBaseCourante().Mineure = v[1];
    EnteteBaseCourante().Revision = v[2];
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    TypeInfosBase& infos = InfosBase();
    infos.NombreJours = 5;
    infos.NombreHeuresParJour = 4;
    infos.NombrePlacesParHeure = 2;
    CalculerDimensionsGrille(infos);
    infos.JoursOuvres = {true, true, true, true, true, false, false};
    infos.DateDebutAnnee = 47364;
    infos.DateFinAnnee = infos.DateDebutAnnee + 363;
    for (int i = 0; i < 3; ++i) {
        CreerClasse("C" + std::to_string(i));
        CreerProfesseur("P" + std::to_string(i), "");
    }
    const std::span<const uint8_t> octets(data + 1, size - 1);
    TNetXi* t = BaseCourante()->ChercherTable(TableAbsence.nom);
    void* h = t->Handle();
    const size_t taille = t->TailleArticle;
    const size_t moitie = octets.size() / 2;
    for (size_t p = 0; p + taille <= moitie; p += taille) {
        std::memcpy(t->TamponES(), octets.data() + p, taille);
        if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1))
            XiAjouter(h);
    }
    // The older stream, with the first ranks of teachers and reasons translated.
    EnteteBaseCourante().Majeure = 9;
    DetruireTranslations();
    InitialiserTranslations();
    for (uint32_t rang = 1; rang <= 3; ++rang) {
        AjouterTranslation(ContexteTable("PROFESSEUR"), rang, rang);
        AjouterTranslation(ContexteTable("MOTIFABSENCE"), rang, rang);
    }
    const std::span<const uint8_t> reste = octets.subspan(moitie);
    try {
        TFluxAncienFormat flux(reste);
        LireAbsencesAncienFormat(flux, uint32_t(reste.size() / TailleAbsenceFlux), true);
    } catch (const EReadVokError&) {
    }
    ErreurChargement() = false;
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    for (uint32_t professeur = 0; professeur < 5; ++professeur)
        ParcourirAbsencesProfesseurParSemaine(professeur, [](const TAbsence& a) {
            return uint8_t(a.PlaceFin < a.PlaceDebut);
        });
    ParcourirAbsences(0, [] { return uint8_t(DecrireAbsence(0x7F, "", 0, true, true).empty()); });
    FusionnerAbsencesDesProfesseurs();
    TNetXi* annulations = BaseCourante()->ChercherTable(TableAnnulationCours.nom);
    void* ha = annulations->Handle();
    for (size_t p = 0; p + TailleEnregistrementAnnulationCours <= octets.size(); p += TailleEnregistrementAnnulationCours) {
        std::memcpy(annulations->TamponES(), octets.data() + p, TailleEnregistrementAnnulationCours);
        if (annulations->SurLireArticle(annulations->TamponES(), ha, uint32_t(p + 16), 1))
            XiAjouter(ha);
    }
    VerifierTableAnnulationCours(true, false);
    VerifierAbsences(true, false);
    ConvertirAnciennesAbsences();
    DetruireTranslations();
    InitialiserTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
