/*
 * Writes four absence tables to the DBase export, each through EcrireTable with a row writer that
 * reads the table's current record. Rows refer to one another by export rank instead of record
 * number, so a reference resolves only when it is ranked by the index its target table is written
 * in. InscrireExportDBaseAbsences puts the writers into the export's shared hooks and must run
 * before the export calls them.
 */
#include "absences/ExportDBaseAbsences.h"

#include "absences/WinAbsence.h"
#include "absences/WinAnnulationCours.h"
#include "absences/WinMotifAbsence.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/ConventionsDBase.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"

namespace {

using namespace exportdbase;

// Shared by COURS, CRSNORM and CRSSUBST, so that a course has the same rank in the cancellations
// and in the substitutions.
constexpr int32_t IndexCoursExportAbsences = IndexCours::Parente;

void EcrireMotifsAbsenceDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableMotifAbsence, 3, nullptr, [](TFichierDBase& f) {
        const auto* m = cadre::Article<TMotifAbsence>(TableMotifAbsence);
        RangCourant(f, TableMotifAbsence, 3);
        Chaine(f, "MOTIF", TexteEnumeration(Enumeration::StatutMotif, m->StatutMotif));
        Chaine(f, "LIBELLE", Texte(m->Libelle));
        Nombre(f, "COULEUR", int32_t(m->CouleurMotif));
    });
}

void EcrireAbsencesDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableAbsence, 3, nullptr, [](TFichierDBase& f) {
        const auto* a = cadre::Article<TAbsence>(TableAbsence);
        RangCourant(f, TableAbsence, 3);
        // The rank is looked up with the genre, so RESSOURCE has to be read together with GENRE.
        Nombre(f, "RESSOURCE", RangExportRessource(a->Genre, a->Ressource));
        Chaine(f, "GENRE", TexteGenreRessource(a->Genre));
        // Ranked by index 3, the one EcrireMotifsAbsenceDBase writes the reasons in, so that MOTIF
        // matches the rank of the reason's own row.
        Nombre(f, "MOTIF", RangExport(TableMotifAbsence, 3, a->Motif));
        Nombre(f, "DEBUT", PasAbsolusEnMinutes(int32_t(a->PlaceDebut)));
        Nombre(f, "FIN", PasAbsolusEnMinutes(int32_t(a->PlaceFin)));
    });
}

void EcrireAnnulationsCoursDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableAnnulationCours, 3, nullptr, [](TFichierDBase& f) {
        const auto* a = cadre::Article<TAnnulationCours>(TableAnnulationCours);
        RangCourant(f, TableAnnulationCours, 3);
        Nombre(f, "COURS", RangExport(TableCours, IndexCoursExportAbsences, a->Cours));
        // 0 or below is no absence but the kind of the cancellation, written as it stands.
        Nombre(f, "CAUSE", a->CauseAnnulation > 0 ? double(RangExport(TableAbsence, 3, uint32_t(a->CauseAnnulation)))
                                                  : double(a->CauseAnnulation));
        Semaines52(f, "D_", a->DomaineAnnulation);
    });
}

void EcrireRelationsCoursSubstitutDBase(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationCoursSubstitut, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationCoursSubstitut>(TableRelationCoursSubstitut);
        RangCourant(f, TableRelationCoursSubstitut, 3);
        Nombre(f, "CRSNORM", RangExport(TableCours, IndexCoursExportAbsences, r->NumeroCoursNormal));
        Nombre(f, "CRSSUBST", RangExport(TableCours, IndexCoursExportAbsences, r->NumeroCoursSubstitut));
        Semaines52(f, "D_", r->Domaine);
    });
}

} // namespace

void InscrireExportDBaseAbsences()
{
    VOK_UNITE_INSCRITE();
    CrochetsExportDBase& c = CrochetsDeLExportDBase();
    c.EcrireMotifsAbsence = EcrireMotifsAbsenceDBase;
    c.EcrireAbsences = EcrireAbsencesDBase;
    c.EcrireAnnulationsCours = EcrireAnnulationsCoursDBase;
    c.EcrireRelationsCoursSubstitut = EcrireRelationsCoursSubstitutDBase;
}
