#include "startup/UnitesDuNoyau.h"

#include "datafile/BaseUtilisateurs.h"
#include "datafile/Conversion.h"
#include "datafile/Fusion.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/NetBase.h"
#include "datafile/WinArchivageEtSauvegarde.h"
#include "framework/codes/DataChange.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/HorairesCreneaux.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Civilites.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "settings/DemiPension.h"
#include "settings/FluxInfosBase.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/Trajets.h"

namespace {

// What every module sets in a base just created, after its dates and comment.
void DefautsNouvelleBase()
{
    TypeInfosBase& infos = InfosBase();
    FixerValeursNouvelleBase(infos);
    DatesAnneeParDefaut();
    CouleursQuinzainesParDefaut();
    ActiverQuinzaines();
    QuinzainesParDefaut(false);
    InitialiserDemiPension(infos.MiJournee);
    InitialiserJoursDemiPension(infos.JoursDemiPension);
    ReinitialiserRecreations();
}

// Layers in their build order; within a layer, a unit comes after the units whose hooks it fills.
void InscrireNoyauDeFichier()
{
    DataChangeHooks changements = GetDataChangeHooks();
    changements.DebutSectionReseau = &DebutSectionReseau;
    changements.FinSectionReseau = &FinSectionReseau;
    changements.MarquerModifiee = &MarquerBaseModifiee;
    SetDataChangeHooks(changements);

    // The built-in users need nothing more once created; the staff groups follow the administration's.
    FixerCrochetUtilisateursPredefinis([](bool) {});
    FixerCrochetGroupeAdministration(CreerGroupesPersonnel);

    InscrireConversionApresChargement();
    InscrireFusion();
    InscrireArchivage();
}

void InscrireParametres()
{
    InscrireTableSites();
    InscrireTableTrajetsSites();

    CrochetsInfosBase& flux = CrochetsFluxInfosBase();
    flux.DeclarerTables = DeclarerToutesLesTables;
    flux.NormaliserDatesAnnee = [](TypeInfosBase&) { AlignerDatesAnnee(); };
}

void InscrireCalendrier()
{
    InscrireTablesCalendrier();
    InscrireTableJoursFeries();
    InscrireAnneeScolaire();
    InscrireQuinzaines();
    InscrireConversionTextesHoraires();
    CrochetsOuverture().DefautsNouvelleBase = DefautsNouvelleBase;
}

// The record tables; the units that refer to them add their cascade steps and uses after them.
void InscrireEnregistrements()
{
    InscrireTableCivilites();
    InscrireTablesDeReference();
    InscrireTableStatuts();
}

// The forecast's tables that courses, relations and services hold a reference to.
void InscrirePrevisions()
{
    InscrireTablePonderations();
    InscrireTableModalites();
}

} // namespace

void InscrireUnitesDuNoyau()
{
    InscrireNoyauDeFichier();
    InscrireParametres();
    InscrireCalendrier();
    InscrireEnregistrements();
    InscrirePrevisions();
}
