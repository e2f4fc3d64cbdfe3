/*
 * Fills in three writers that the DBase export calls through its hooks: one for the services of
 * the distribution, one for their courses and one for their classes. Each passes EcrireTable a
 * table, an index and a callback that writes the fields of the current record. Links between
 * records go out as export ranks instead of internal numbers, so a rank must be computed with the
 * same index on the side that is pointed at and on the side that points.
 * InscrireExportDBaseRepartition has to run before an export for the hooks to lead here.
 */
#include "repartition/ExportDBaseRepartition.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/ConventionsDBase.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "repartition/WinRelationServiceRepartClasse.h"
#include "repartition/WinRelationServiceRepartCours.h"
#include "repartition/WinServiceRepartition.h"

namespace {

using namespace exportdbase;

// Shared by the services' own ranks and by the links to them, the father's included. Using another
// index in just one of these places would make the relations point at the wrong service.
constexpr int32_t IndexServicesExportRepartition = IndexServiceRepartition::Groupe;

void EcrireServicesRepartitionDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableServiceRepartition, IndexServicesExportRepartition, nullptr, [](TFichierDBase& f) {
        const auto* s = cadre::Article<TServiceRepartition>(TableServiceRepartition);
        RangCourant(f, TableServiceRepartition, IndexServicesExportRepartition);
        Nombre(f, "PERE", s->EstPere);
        Nombre(f, "PROFDISC", s->ProfDeLaDiscipline);
        Nombre(f, "NBFILS", s->NombreDeFils);
        // The father is a service of this same table, so its rank is taken in the index that
        // orders the rows being written.
        Nombre(f, "IDENTPERE", RangExport(TableServiceRepartition, IndexServicesExportRepartition, s->NumeroServicePere));
        Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, s->Discipline));
        Nombre(f, "PROFESSEUR", RangExportRessource(0, s->Professeur));
        Nombre(f, "PROFINIT", RangExportRessource(0, s->ProfInitial));
        Nombre(f, "INDPROFINI", s->IndiceProfInitial);
        Nombre(f, "MATIERE", RangExport(TableMatiere, 3, s->Matiere));
        Nombre(f, "DUREESERV", MinutesDeDuree(s->DureeService));
        Chaine(f, "ETATSERV", TexteEnumeration(Enumeration::EtatService, s->EtatService));
        Nombre(f, "RATTACHE", s->EstRattache);
    });
}

void EcrireRelationsServiceRepartCoursDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationServiceRepartCours, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationServiceRepartCours>(TableRelationServiceRepartCours);
        RangCourant(f, TableRelationServiceRepartCours, 3);
        Nombre(f, "SERVICE", RangExport(TableServiceRepartition, IndexServicesExportRepartition, r->NumeroServiceRepart));
        // The course's rank is taken in the Parente index, which has to agree with the order in
        // which the courses themselves are exported.
        Nombre(f, "COURS", RangExport(TableCours, IndexCours::Parente, r->NumeroCours));
        Nombre(f, "DUREE", MinutesDeDuree(r->DureeCours));
        Nombre(f, "PROFESSEUR", RangExportRessource(0, r->NumeroProfDuCours));
        Nombre(f, "INDICEPROF", r->IndiceProfDuCours);
    });
}

void EcrireRelationsServiceRepartClasseDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationServiceRepartClasse, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationServiceRepartClasse>(TableRelationServiceRepartClasse);
        RangCourant(f, TableRelationServiceRepartClasse, 3);
        Nombre(f, "SERVICE", RangExport(TableServiceRepartition, IndexServicesExportRepartition, r->NumeroServiceRepart));
        // The first argument selects the kind of resource: 2 goes with classes here, 0 with
        // teachers in the other fields.
        Nombre(f, "CLASSE", RangExportRessource(2, r->NumeroClasse));
    });
}

} // namespace

void InscrireExportDBaseRepartition()
{
    VOK_UNITE_INSCRITE();
    CrochetsExportDBase& c = CrochetsDeLExportDBase();
    c.EcrireServicesRepartition = EcrireServicesRepartitionDBase;
    c.EcrireRelationsServiceRepartCours = EcrireRelationsServiceRepartCoursDBase;
    c.EcrireRelationsServiceRepartClasse = EcrireRelationsServiceRepartClasseDBase;
}
