#include "exchange/colonnes/ExportsServices.h"

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "exchange/ChampsStandard.h"
#include "forecast/WinAffService.h"
#include "forecast/WinServi.h"
#include "framework/translation/Dictionnaire.h"
#include "model/courses/EtatsCours.h"

#include <iterator>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace exports_services {

const TClasseChampColonne Txt = &ClasseChamp<TChampStdString>;
const TClasseChampColonne Ent = &ClasseChamp<TChampStringInteger>;

// An export column and the column of the display whose text it takes.
struct TColonneDeLAffichage {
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

template <size_t N>
void EcrireColonnes(TExport& exportation, const TColonneDeLAffichage (&colonnes)[N])
{
    for (const TColonneDeLAffichage& c : colonnes)
        TExportationEnColonnes::EcrireTexte(exportation, c.Colonne, AffService::TexteColonneService(c.CleAffichage));
}

} // namespace exports_services
namespace exs = exports_services;

CrochetsExportsServices& CrochetsDesExportsServices()
{
    static CrochetsExportsServices crochets;
    return crochets;
}

// ---- The walk both share

TExportEnColonnesServices::~TExportEnColonnesServices() { Terminer(); }

bool TExportEnColonnesServices::DisponibleSur(const char* onglet, const char* cleRaison, std::string& raison) const
{
    const auto& courant = CrochetsDesExportsServices().EstAffichageCourant;
    if (courant && courant("SERV", onglet, "LISTE")) {
        raison.clear();
        return true;
    }
    raison = TraduireCle(cleRaison);
    return false;
}

void TExportEnColonnesServices::Commencer()
{
    Terminer();
    FCompteur = 0;
    FRang = 0;
    FLigneAvant = NumeroLigneServiceCourante();
    EmpilerToutesLesTables();
    FTablesEmpilees = true;
}

void TExportEnColonnesServices::Terminer()
{
    if (!FTablesEmpilees)
        return;
    FTablesEmpilees = false;
    NumeroLigneServiceCourante() = FLigneAvant;
    DepilerToutesLesTables();
}

bool TExportEnColonnesServices::Suivant(TExport& exportation)
{
    if (FRang == 0)
        FixerNombreAExporter(static_cast<int32_t>(NombreLignesServices()));
    // The display's order puts the shown rows first: the walk ends at the first hidden one.
    const uint32_t numero = LigneServiceDAffichage(++FRang);
    const TLigneService* ligne = LigneService(numero);
    if (ligne == nullptr || !ligne->Visible)
        return false;
    NumeroLigneServiceCourante() = numero;
    EcrireEntier(exportation, "NUMERO", ++FCompteur);
    EcrireLigne(exportation);
    return true;
}

std::string TExportEnColonnesServices::CoEnseignementLigne()
{
    const TLigneService* ligne = LigneServiceCourante();
    if (ligne == nullptr || ligne->Cours == 0)
        return {};
    BaseCouranteGuard garde(ligne->Base);
    return TestCoursSimple(ligne->Cours) ? "1" : "0";
}

// ---- By discipline

std::string TExportEnColonnesServicesParDiscipline::TitreDeClasse()
{
    return TraduireCle("FicExporServicesParEnseignant");
}

void TExportEnColonnesServicesParDiscipline::DeclarerColonnes()
{
    static const TColonneDeclaree colonnes[] = {
        {"NUMERO", exs::Ent, 7, "WinExportNoProfesseur", "WinExportNumero"},
        {"DISC", exs::Txt, 25, "WinExporDiscipline", "WinExportDiscipline"},
        {"PROF", exs::Txt, 31, "WinExporProfesseur", "WinExportProfesseur"},
        {"MATIERE", exs::Txt, 31, "WinExporMatiere", "WinExporMATIERE"},
        {"CLASSE", exs::Txt, 17, "WinExporClasse", "WinExporCLASSE"},
        {"MODALITE", exs::Txt, 4, "WinExporModalites", "WinExporMOD"},
        {"COENS", exs::Txt, 1, "WinExportCoEnseignement", "WinExporCoEnseignementC"},
        {"ALT", exs::Txt, 5, "WinExporAlternance", "WinExporALT"},
        {"APPORT", exs::Txt, 10, "WinExportApport", "WinExportApport"},
        {"OCCUP", exs::Txt, 10, "WinExportOcc", "WinExporOCCUPATION"},
        {"POND", exs::Txt, 8, "WinExporPonderation1", "WinExporPONDERATION"},
        {"TOTALEFF", exs::Txt, 8, "WinExportHeuresEffec", "WinExporTOTALC"},
        {"AHE", exs::Txt, 8, "WinExporAHE", "WinExporAHE"},
        {"HSA", exs::Txt, 8, "WinExporHSA", "WinExporHSA"},
    };
    TExportationEnColonnes::DeclarerColonnes(colonnes);
}

bool TExportEnColonnesServicesParDiscipline::EstDisponible(std::string& raison)
{
    return DisponibleSur("DISCIPLINE", "FicExporImpossibleExporterSevicesProfesseurs", raison);
}

void TExportEnColonnesServicesParDiscipline::EcrireLigne(TExport& exportation)
{
    exs::EcrireColonnes(exportation, exs::ParDiscipline);
    EcrireTexte(exportation, "COENS", CoEnseignementLigne());
}

// ---- By class

std::string TExportEnColonnesServicesParClasse::TitreDeClasse() { return TraduireCle("FicExporServicesParClasses"); }

void TExportEnColonnesServicesParClasse::DeclarerColonnes()
{
    static const TColonneDeclaree colonnes[] = {
        {"NUMERO", exs::Ent, 7, "WinExportNoProfesseur", "WinExportNumero"},
        {"CLASSE", exs::Txt, 17, "WinExporClasse", "WinExporCLASSE"},
        {"PARTIES", exs::Txt, 17, "WinExporParties", "WinExporPARTIESC"},
        {"MATIERE", exs::Txt, 31, "WinExporMatiere", "WinExporMATIERE"},
        {"PROF", exs::Txt, 31, "WinExporProfesseur", "WinExportProfesseur"},
        {"MODALITE", exs::Txt, 4, "WinExporModalites", "WinExporMOD"},
        {"COENS", exs::Txt, 1, "WinExportCoEnseignement", "WinExporCoEnseignementC"},
        {"COURSAVEC", exs::Txt, 31, "WinExporCoursAvec", "WinExportCoursAvec"},
        {"ALT", exs::Txt, 5, "WinExporAlternance", "WinExporALT"},
        {"OCCUP", exs::Txt, 10, "WinExportOcc", "WinExporENSEIGNEEC"},
        {"TOTALEFF", exs::Txt, 8, "WinExportHeuresEffec", "WinExporTOTALC"},
    };
    TExportationEnColonnes::DeclarerColonnes(colonnes);
}

bool TExportEnColonnesServicesParClasse::EstDisponible(std::string& raison)
{
    return DisponibleSur("CLA", "FicExporImpossibleExporterSevicesClasses", raison);
}

void TExportEnColonnesServicesParClasse::EcrireLigne(TExport& exportation)
{
    exs::EcrireColonnes(exportation, exs::ParClasse);
    EcrireTexte(exportation, "COENS", CoEnseignementLigne());
}
