/*
 * Walks the rows of the services display and writes each shown one as an export row, by discipline
 * or by class. A TVueServices holds what differs between the two: the tab, the refusal message,
 * the declared columns and the display column behind them. EstDisponible asks a hook whether the
 * right display is current, Commencer saves the current service row and stacks the table
 * positions, and Suivant makes one row current at a time so that the text routines read from it.
 * Terminer gives back the row and the positions; it must follow Commencer, and the destructor
 * calls it too.
 */
#include "exchange/colonnes/ExportsServices.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "exchange/ChampsStandard.h"
#include "forecast/displays/WinAffService.h"
#include "forecast/services/WinServi.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"

#include <iterator>
#include <span>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace exports_services {

const TClasseChampColonne Txt = &ClasseChamp<TChampStdString>;
const TClasseChampColonne Ent = &ClasseChamp<TChampStringInteger>;

// An export column and the column of the display whose text it takes.
struct TColonneDeLAffichage {
    // Must be the name of a column declared for the same view, since Suivant writes the text under
    // it.
    const char* Colonne;
    const char* CleAffichage;
};

// The display's columns behind each column of the export by discipline (the teacher display).
constexpr TColonneDeLAffichage ParDiscipline[] = {
    {"DISC", "FicAffServiceProfesseurDisciplineRattachement"},
    {"PROF", "FicAffServiceProfesseurNomDuProfesseur"},
    {"MATIERE", "FicAffServiceProfesseurNomDeLaMatiere"},
    {"CLASSE", "FicAffServiceProfesseurNomDeLaClasse"},
    {"MODALITE", "FicAffServiceProfesseurModaliteDeCours"},
    {"ALT", "FicAffServiceProfesseurAlternanceDuCours"},
    {"APPORT", "FicAffServiceProfesseurApportDuProfesseur"},
    {"OCCUP", "FicAffServiceProfesseurDureeEnseigneeAlter"},
    {"POND", "FicAffServiceProfesseurAfficheChoixPonderation"},
    {"TOTALEFF", "FicAffServiceProfesseurDureeCoursAlternance"},
    {"AHE", "FicAffServiceProfesseurActiviteHE"},
    {"HSA", "FicAffServiceProfesseurHeuresSupp"},
};

// And of the export by class (the class display).
constexpr TColonneDeLAffichage ParClasse[] = {
    {"CLASSE", "FicAffServiceClasseNomDeLaClasse"},
    {"PARTIES", "FicAffServiceClasseNomPartieClasseConcerne"},
    {"MATIERE", "FicAffServiceClasseNomDeLaMatiere"},
    {"PROF", "FicAffServiceClasseNomDuProfesseur"},
    {"MODALITE", "FicAffServiceClasseModaliteDeCours"},
    {"COURSAVEC", "FicAffServiceClasseAutresClassesConcernees"},
    {"ALT", "FicAffServiceClasseAlternanceDuCours"},
    {"OCCUP", "FicAffServiceClasseDureeEnseigneeAlterClasse"},
    {"TOTALEFF", "FicAffServiceClasseDureeCoursAlterPond"},
};

// The columns of the export by discipline, then by class; those both have are declared once.
using TColonne = TExportationEnColonnes::TColonneDeclaree;
// NUMERO and COENS are declared like the others but have no entry in ParDiscipline or ParClasse:
// Suivant writes them itself, from its counter and from the course.
const TColonne Numero{"NUMERO", Ent, 7, "WinExportNoProfesseur", "WinExportNumero"};
const TColonne Prof{"PROF", Txt, 31, "WinExporProfesseur", "WinExportProfesseur"};
const TColonne Matiere{"MATIERE", Txt, 31, "WinExporMatiere", "WinExporMATIERE"};
const TColonne Classe{"CLASSE", Txt, 17, "WinExporClasse", "WinExporCLASSE"};
const TColonne Modalite{"MODALITE", Txt, 4, "WinExporModalites", "WinExporMOD"};
const TColonne CoEns{"COENS", Txt, 1, "WinExportCoEnseignement", "WinExporCoEnseignementC"};
const TColonne Alt{"ALT", Txt, 5, "WinExporAlternance", "WinExporALT"};
const TColonne TotalEff{"TOTALEFF", Txt, 8, "WinExportHeuresEffec", "WinExporTOTALC"};
const TColonne ColonnesParDiscipline[] = {
    Numero, {"DISC", Txt, 25, "WinExporDiscipline", "WinExportDiscipline"}, Prof, Matiere, Classe, Modalite, CoEns, Alt,
    {"APPORT", Txt, 10, "WinExportApport", "WinExportApport"},
    {"OCCUP", Txt, 10, "WinExportOcc", "WinExporOCCUPATION"},
    {"POND", Txt, 8, "WinExporPonderation1", "WinExporPONDERATION"},
    TotalEff,
    {"AHE", Txt, 8, "WinExporAHE", "WinExporAHE"},
    {"HSA", Txt, 8, "WinExporHSA", "WinExporHSA"},
};
const TColonne ColonnesParClasse[] = {
    Numero, Classe, {"PARTIES", Txt, 17, "WinExporParties", "WinExporPARTIESC"}, Matiere, Prof, Modalite, CoEns,
    {"COURSAVEC", Txt, 31, "WinExporCoursAvec", "WinExportCoursAvec"},
    Alt,
    {"OCCUP", Txt, 10, "WinExportOcc", "WinExporENSEIGNEEC"},
    TotalEff,
};

// "1" for a co-teaching course of the row, "0" for another course, empty for a row without course.
std::string CoEnseignementLigne()
{
    // Reads the row Suivant has just made current, so it gives the right answer only after that
    // assignment.
    const TLigneService* ligne = LigneServiceCourante();
    if (ligne == nullptr || ligne->Cours == 0)
        return {};
    // The row's own base is made current while its course is tested, and the guard ends with the
    // function.
    BaseCouranteGuard garde(ligne->Base);
    return TestCoursSimple(ligne->Cours) ? "1" : "0";
}

} // namespace exports_services
namespace exs = exports_services;

// The spans point at the static arrays above and copy nothing, so those arrays must keep static
// lifetime. An entry added to Textes needs its column in Colonnes.
struct TVueServices {
    const char* Onglet;
    const char* CleRaison;
    std::span<const TExportationEnColonnes::TColonneDeclaree> Colonnes;
    std::span<const exs::TColonneDeLAffichage> Textes;
};
const TVueServices VueServicesParDiscipline{"DISCIPLINE", "FicExporImpossibleExporterSevicesProfesseurs",
                                            exs::ColonnesParDiscipline, exs::ParDiscipline};
const TVueServices VueServicesParClasse{"CLA", "FicExporImpossibleExporterSevicesClasses", exs::ColonnesParClasse,
                                        exs::ParClasse};

CrochetsExportsServices& CrochetsDesExportsServices()
{
    // Built on the first call, so the hook can be set from another unit's static initialisation,
    // whatever the order.
    static CrochetsExportsServices crochets;
    return crochets;
}

// ---- The walk both share

TExportEnColonnesServices::~TExportEnColonnesServices() { Terminer(); }

void TExportEnColonnesServices::DeclarerColonnes()
{
    TExportationEnColonnes::DeclarerColonnes(FVue.Colonnes.data(), FVue.Colonnes.size());
}

bool TExportEnColonnesServices::EstDisponible(std::string& raison)
{
    // An unset hook counts as "not current": the export is then refused with the view's reason
    // rather than calling an empty function.
    const auto& courant = CrochetsDesExportsServices().EstAffichageCourant;
    if (courant && courant("SERV", FVue.Onglet, "LISTE")) {
        raison.clear();
        return true;
    }
    raison = TraduireCle(FVue.CleRaison);
    return false;
}

void TExportEnColonnesServices::Commencer()
{
    // Closes a run left open. Without it the tables would be stacked twice and given back once,
    // and FLigneAvant would take a row of the walk instead of the user's.
    Terminer();
    FCompteur = 0;
    FRang = 0;
    FLigneAvant = NumeroLigneServiceCourante();
    EmpilerToutesLesTables();
    FTablesEmpilees = true;
}

void TExportEnColonnesServices::Terminer()
{
    // Makes the call repeatable: a run that never began, or is already closed, has nothing to give
    // back, and a second unstacking would take positions that belong to someone else.
    if (!FTablesEmpilees)
        return;
    FTablesEmpilees = false;
    NumeroLigneServiceCourante() = FLigneAvant;
    DepilerToutesLesTables();
}

bool TExportEnColonnesServices::Suivant(TExport& exportation)
{
    // Zero only on the first call of a run, before the rank moves, so the total is announced once.
    if (FRang == 0)
        FixerNombreAExporter(static_cast<int32_t>(NombreLignesServices()));
    // The display's order puts the shown rows first: the walk ends at the first hidden one.
    const uint32_t numero = LigneServiceDAffichage(++FRang);
    // A null row covers a rank with nothing behind it, such as an empty display or the rank after
    // the last.
    const TLigneService* ligne = LigneService(numero);
    if (ligne == nullptr || !ligne->Visible)
        return false;
    // Must come before the texts: TexteColonneService gets just a column key and
    // CoEnseignementLigne no argument, so both depend on the current row.
    NumeroLigneServiceCourante() = numero;
    EcrireEntier(exportation, "NUMERO", ++FCompteur);
    for (const exs::TColonneDeLAffichage& c : FVue.Textes)
        EcrireTexte(exportation, c.Colonne, AffService::TexteColonneService(c.CleAffichage));
    EcrireTexte(exportation, "COENS", exs::CoEnseignementLigne());
    return true;
}
