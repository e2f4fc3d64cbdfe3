// Feeds arbitrary bytes to the readers of the services to distribute and their father-son, class and course
// relations: the first byte chooses the table and the version, either the records of the base file in that
// version's layout (references as Idents, durations that are no number left out) or a block of the older
// single stream with a count read from the bytes; then the old stream's fathers are tied, the tables walked,
// dumped, checked with repair, and every reference left must name a record.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/Version.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinRelationServicesRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "startup/UnitesDuNoyau.h"

namespace {

const cadre::Table* const Tables[] = {&TableServiceRepartition, &TableRelationServicesRepartition,
                                      &TableRelationServiceRepartClasse, &TableRelationServiceRepartCours};
void (*const LecteursAnciens[])(TFluxAncienFormat&, uint32_t, bool) = {
    LireServicesRepartition, nullptr, LireRelationsServiceRepartClasse, LireRelationsServiceRepartCours};

void Exiger(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = (InscrireUnitesDuNoyau(), true);
    (void)inscrites;
    if (size == 0)
        return 0;
    constexpr uint16_t Versions[] = {9, 11, 12, 13};
    const size_t choixTable = (data[0] >> 2) % 4;
    BaseCouranteGuard garde(3);
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    EnteteBaseCourante().Majeure = Versions[data[0] & 3];
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    for (int i = 0; i < 3; ++i) {
        CreerClasse("C" + std::to_string(i));
        CreerProfesseur("P" + std::to_string(i), "");
        CreerMatiere("M" + std::to_string(i), "Matière " + std::to_string(i));
        TCours c{};
        InitialiserCours(c);
        CreerCours(StatutCours::Enseignement, MatiereSansNom(), c.Ponderation);
    }
    // Services for the relations to name, a group among them.
    if (choixTable != 0) {
        CreerServiceRepartition(true, 0, 0);
        const uint32_t tete = XiNumeroCourant(ServiceRepartitionCourant());
        CreerServiceRepartition(false, tete, 0);
        CreerServiceRepartition(true, 0, 0);
    }
    const std::span<const uint8_t> octets(data + 1, size - 1);
    try {
        if (EnteteBaseCourante().Majeure < 10) {
            if (LecteursAnciens[choixTable] != nullptr && octets.size() >= 2) {
                TFluxAncienFormat flux(octets);
                const uint32_t nombre = flux.Lire16();
                LecteursAnciens[choixTable](flux, nombre, true);
            }
            CorrigerPeresServicesRepartition();
        } else {
            TNetXi* t = BaseCourante()->ChercherTable(Tables[choixTable]->nom);
            void* h = t->Handle();
            const size_t taille = t->TailleDeclaree;
            for (size_t p = 0; p + taille <= octets.size(); p += taille) {
                std::memcpy(t->TamponES(), octets.data() + p, taille);
                if (t->SurLireArticle(t->TamponES(), h, uint32_t(p + 16), 1) && XiAjouter(h) &&
                    t->SurApresLectureArticle)
                    t->SurApresLectureArticle(t->TamponES(), h, uint32_t(p + 16), 0);
            }
        }
    } catch (const EReadVokError&) {
        // Refused with the program's own error: what was read so far is checked all the same.
        ErreurChargement() = false;
    }

    ParcourirServicesRepartitionPeres([] {
        TracerServiceRepartitionCourant(0xFFFF, "", 0, true, true);
        ParcourirClassesDuGroupeDeServicesCourant([] { return false; });
        return false;
    });
    for (uint32_t p = 1; p <= 3; ++p)
        ParcourirServicesRepartitionDeProfesseur(p, [] { return false; }, true);
    ParcourirRelationsServiceRepartCours(3, [] {
        TracerRelationServiceRepartCoursCourante(0xFF, "", 0, true, true);
        return false;
    });
    for (const cadre::Table* table : Tables)
        BaseCourante()->ChercherTable(table->nom)->SurVerifier(*BaseCourante()->ChercherTable(table->nom), true, false);

    // After the repairs every service and relation names records that exist.
    cadre::Parcourir(TableServiceRepartition, 0, [] {
        const TServiceRepartition* s = ServiceRepartitionCourant();
        Exiger(cadre::Existe(TableDiscipline, s->Discipline));
        Exiger(s->Professeur == 0 || cadre::Existe(TableProfesseur, s->Professeur));
        Exiger(std::isfinite(s->DureeService));
        return false;
    });
    ParcourirRelationsServiceRepartCours(0, [] {
        const TRelationServiceRepartCours* r = RelationServiceRepartCoursCourante();
        Exiger(ServiceRepartitionExiste(r->NumeroServiceRepart) && cadre::Existe(TableCours, r->NumeroCours));
        return false;
    });
    BaseCourante()->DetruireTables();
    return 0;
}
