#include "exchange/dbase/FichiersDBasePrevisionEtEleves.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/dbase/FichiersDBaseReferences.h"
#include "forecast/WinMEF.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinRelationClasseMEF.h"
#include "forecast/WinRelationCoursServicePrevisionnel.h"
#include "forecast/WinRelationMatiereMEF.h"
#include "forecast/WinRelationServiceMatiereMEF.h"
#include "forecast/WinServicePrevisionnel.h"
#include "framework/base/Version.h"
#include "framework/files/Codage.h"
#include "framework/time/Temps.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/Niveaux.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace exportdbase {
namespace {

constexpr TTypeChampDBase Cp = tcdCaractere, Np = tcdNumerique, Dp = tcdDate;

constexpr TDescriptionChampDBase DbfMEF[] = {{"IDENT", Np, 6},    {"NUMERO", Cp, 11},   {"CODE", Cp, 6},
                                             {"CODE2", Cp, 5},    {"LIBELLEC", Cp, 6},  {"LIBELLEL", Cp, 40},
                                             {"NIVEAU", Np, 6}};
constexpr TDescriptionChampDBase DbfRelationClasseMEF[] = {{"IDENT", Np, 6}, {"CLASSE", Np, 6}, {"MEF", Np, 6}};
constexpr TDescriptionChampDBase DbfRelationMatiereMEF[] = {
    {"IDENT", Np, 6},     {"MATIERE", Np, 6},  {"MEF", Np, 6},      {"DUREEMIN", Np, 10}, {"DUREEMAX", Np, 10},
    {"DURDEDOUB", Np, 10}, {"DURCLASET", Np, 6}, {"DURDEDET", Np, 6}, {"MODELECT", Cp, 2},  {"DESACTIVE", Np, 1}};
constexpr TDescriptionChampDBase DbfServicePrev[] = {
    {"IDENT", Np, 6},     {"PERE", Np, 1},      {"DESACTIVE", Np, 1}, {"NBFILS", Np, 5},    {"IDENTPERE", Np, 5},
    {"NBGROUPES", Np, 5}, {"DISCIPLINE", Np, 6}, {"CLASSE", Np, 6},   {"MEF", Np, 6},       {"MATIERE", Np, 6},
    {"MODALITE", Np, 5},  {"EFFECTIF", Np, 5},  {"DUREESERV", Np, 10}, {"DUREEDED", Np, 10}, {"PONDERAT", Np, 5},
    {"MODELECT", Cp, 2}};
constexpr TDescriptionChampDBase DbfLieu[] = {{"NDEP", Np, 6}, {"PAYS", Cp, 30}, {"LIBELLE", Cp, 30}};
constexpr TDescriptionChampDBase DbfPays[] = {{"IDENT", Np, 6}, {"CODE", Cp, 3}, {"NOM", Cp, 30}, {"NAT", Cp, 30}};
constexpr TDescriptionChampDBase DbfResponsablesEleve[] = {
    {"IDENT", Np, 6},    {"NEREGEP", Np, 10}, {"NBENFCH", Np, 10}, {"NBENF2D", Np, 10},
    {"NBENFET", Np, 10}, {"R1CONVOC", Np, 1}, {"IRESP1", Np, 6},   {"R2CONVOC", Np, 1},
    {"IRESP2", Np, 6},   {"IELEVE", Np, 6},   {"RENCSEP", Np, 1}};
constexpr TDescriptionChampDBase DbfResponsable[] = {
    {"IDENT", Np, 6},    {"ICIVILIT", Np, 6},  {"NOM", Cp, 20},      {"PRENOMS", Cp, 25},  {"ADRESSE1", Cp, 32},
    {"ADRESSE2", Cp, 32}, {"ADRESSE3", Cp, 32}, {"ADRESSE4", Cp, 32}, {"CODEPOST", Cp, 5},  {"IVILLE", Np, 6},
    {"IPAYS", Np, 6},    {"EMAIL", Cp, 50},    {"SEULRESP", Np, 1},  {"DESTBULL", Np, 1},  {"MOTPASSE", Cp, 16},
    {"TELEPHON", Cp, 20}, {"PORTABLE", Cp, 20}, {"TELBUR", Cp, 20},   {"SMS", Np, 1},       {"ISITUAT", Np, 6},
    {"ICATSOC", Np, 6}};
// The student file before and after its group columns IG1 .. IGn.
constexpr TDescriptionChampDBase DbfEleveAvantGroupes[] = {
    {"IDENT", Np, 6},    {"NOM", Cp, 25},      {"PRENOM", Cp, 25},   {"PRENOM2", Cp, 25},  {"PRENOM3", Cp, 25},
    {"NNA", Cp, 16},     {"DATEN", Dp, 8},     {"LIEUN", Cp, 30},    {"NAT", Cp, 30},      {"SEXE", Np, 1},
    {"ADRESSE1", Cp, 32}, {"ADRESSE2", Cp, 32}, {"ADRESSE3", Cp, 32}, {"ADRESSE4", Cp, 32}, {"CODEPOST", Cp, 5},
    {"IVILLE", Np, 6},   {"IPAYS", Np, 6},     {"IMEF", Np, 6},      {"RED", Np, 1},       {"DIV", Cp, 6},
    {"NGEP", Np, 6},     {"NETAB", Np, 6},     {"MAIL", Cp, 60},     {"ICLASSE", Np, 6}};
constexpr TDescriptionChampDBase DbfEleveApresGroupes[] = {
    {"IREGIME", Np, 6}, {"IREGSORT", Np, 6}, {"TELEPHON", Cp, 20}, {"SMS", Np, 1}, {"DATESORT", Dp, 8}};
constexpr TDescriptionChampDBase DbfMatiereEleve[] = {{"IMAT", Np, 6}, {"IELE", Np, 6}, {"ORDRE", Np, 6}};
constexpr TDescriptionChampDBase DbfServiceRepart[] = {
    {"IDENT", Np, 6},      {"PERE", Np, 1},       {"PROFDISC", Np, 1},  {"NBFILS", Np, 5},   {"IDENTPERE", Np, 6},
    {"DISCIPLINE", Np, 6}, {"PROFESSEUR", Np, 6}, {"PROFINIT", Np, 6},  {"INDPROFINI", Np, 5}, {"MATIERE", Np, 6},
    {"DUREESERV", Np, 5},  {"ETATSERV", Cp, 14},  {"RATTACHE", Np, 1}};
constexpr TDescriptionChampDBase DbfRelationServiceRepartCours[] = {{"IDENT", Np, 6},   {"SERVICE", Np, 6},
                                                                    {"COURS", Np, 6},   {"DUREE", Np, 10},
                                                                    {"PROFESSEUR", Np, 6}, {"INDICEPROF", Np, 5}};
constexpr TDescriptionChampDBase DbfRelationServiceRepartClasse[] = {
    {"IDENT", Np, 6}, {"SERVICE", Np, 6}, {"CLASSE", Np, 6}};
constexpr TDescriptionChampDBase DbfRelationCoursServicePrev[] = {
    {"IDENT", Np, 6}, {"COURS", Np, 6}, {"SERVPREV", Np, 6}, {"LIENIMPOSS", Np, 1}};
constexpr TDescriptionChampDBase DbfConstante[] = {
    {"PREMDATE", Dp, 8},   {"DERDATE", Dp, 8},    {"LUNDI", Np, 1},      {"MARDI", Np, 1},     {"MERCREDI", Np, 1},
    {"JEUDI", Np, 1},      {"VENDREDI", Np, 1},   {"SAMEDI", Np, 1},     {"DIMANCHE", Np, 1},  {"DEBPENSION", Np, 2},
    {"FINPENSION", Np, 2}, {"PLACEPARJ", Np, 6},  {"PLACEPARH", Np, 6},  {"DUREESEQ", Np, 6},  {"DEBMNPENSI", Np, 5},
    {"FINMNPENSI", Np, 5}, {"VERPROD", Cp, 255},  {"VERVERS", Np, 4},    {"VERSOUS", Np, 4},   {"VERREAL", Np, 4},
    {"VERSSREA", Np, 4},   {"IMPDATE", Dp, 8}};
constexpr TDescriptionChampDBase DbfEtab[] = {
    {"NOM", Cp, 255}, {"ADR", Cp, 255}, {"GENRE", Np, 6}, {"NUM", Cp, 8},  {"CP", Cp, 5},  {"VILLE", Cp, 30},
    {"ACA", Cp, 30},  {"DEP", Cp, 40},  {"SEC", Cp, 20},  {"SCO", Cp, 20}, {"FAX", Cp, 20}};
constexpr TDescriptionChampDBase DbfLibelleHeure[] = {
    {"STRHEURDEB", Cp, 6}, {"HEUREDEB", Dp, 8}, {"ECRANDEB", Np, 1}, {"IMPRDEB", Np, 1},
    {"STRHEURFIN", Cp, 6}, {"HEUREFIN", Dp, 8}, {"ECRANFIN", Np, 1}, {"IMPRFIN", Np, 1},
    {"NOMSEQ", Cp, 6},     {"ECRANSEQ", Np, 1}, {"IMPRSEQ", Np, 1},  {"AFFICHSEQ", Np, 1}};
constexpr TDescriptionChampDBase DbfRegime[] = {{"NREG", Np, 6}, {"LIBL", Cp, 40}, {"LIBC", Cp, 10}, {"CODEGEP", Cp, 2}};
constexpr TDescriptionChampDBase DbfRegimeSortie[] = {{"NREG", Np, 6}, {"CODE", Cp, 3}, {"DESC", Cp, 255}};

// Field names kept for the program's life (a deque keeps each text where it is as it grows).
const char* NomDeChampExport(const std::string& nom)
{
    static std::deque<std::string> noms;
    for (const std::string& n : noms)
        if (n == nom)
            return n.c_str();
    return noms.emplace_back(nom).c_str();
}

// Whether the student exists and, the filter on, has a class of the exported establishment.
bool EleveExporte(uint32_t eleve)
{
    if (!FiltreActif())
        return true;
    if (eleve == 0 || !cadre::Existe(TableEleve, eleve))
        return false;
    const uint32_t classe = ClasseDeEleve(eleve);
    return classe != 0 && ClasseExportee(classe);
}

// ---- Forecast ----

void EcrireMEFs(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableMEF, 3, nullptr, [](TFichierDBase& f) {
        const auto* m = cadre::Article<TMEF>(TableMEF);
        RangCourant(f, TableMEF, 3);
        Chaine(f, "NUMERO", Texte(m->Matricule));
        Chaine(f, "CODE", Texte(m->Code));
        Chaine(f, "CODE2", Texte(m->Code2));
        Chaine(f, "LIBELLEC", Texte(m->Libelle));
        Chaine(f, "LIBELLEL", Texte(m->LibelleLong));
        Nombre(f, "NIVEAU", RangExport(TableNiveau, 3, m->Niveau));
    });
}

void EcrireRelationsClasseMEF(TFichierDBase& fichier)
{
    const auto filtre = [] {
        const uint32_t classe = cadre::Article<TRelationClasseMEF>(TableRelationClasseMEF)->Classe;
        return classe != 0 && cadre::Existe(TableClasse, classe) && ClasseExportee(classe);
    };
    EcrireTableDeLEtablissement(fichier, TableRelationClasseMEF, 3, filtre, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationClasseMEF>(TableRelationClasseMEF);
        RangCourant(f, TableRelationClasseMEF, 3);
        Nombre(f, "CLASSE", RangExportRessource(2, r->Classe));
        Nombre(f, "MEF", RangExport(TableMEF, 3, r->MEF));
    });
}

void EcrireRelationsMatiereMEF(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationMatiereMEF, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
        RangCourant(f, TableRelationMatiereMEF, 3);
        Nombre(f, "MATIERE", RangExport(TableMatiere, 3, r->Matiere));
        Nombre(f, "MEF", RangExport(TableMEF, 3, r->MEF));
        Nombre(f, "DUREEMIN", MinutesDeDuree(r->DureeMinimum));
        Nombre(f, "DUREEMAX", MinutesDeDuree(r->DureeMaximum));
        Nombre(f, "DURDEDOUB", MinutesDeDuree(r->DureeDedoublee));
        Nombre(f, "DURCLASET", MinutesDeDuree(r->DureeClasseEtablissement));
        Nombre(f, "DURDEDET", MinutesDeDuree(r->DureeDedoubleeEtablissement));
        Chaine(f, "MODELECT", TexteEnumeration(Enumeration::ModaliteElection, r->ModaliteDElection));
        Nombre(f, "DESACTIVE", r->Desactivee);
    });
}

// Filled at each of the service's subject-MEF relations, so the last one's MEF stays; a service without
// any is an all-blank record.
void EcrireServicesPrevisionnels(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableServicePrevisionnel, IndexServicePrevisionnel::Groupe, nullptr, [](TFichierDBase& f) {
        void* mefs = cadre::Handle(TableMEF);
        PourChaqueMatiereMEFDuServiceCourant([&] {
            const auto* s = cadre::Article<TServicePrevisionnel>(TableServicePrevisionnel);
            constexpr int32_t index = IndexServicePrevisionnel::Groupe;
            RangCourant(f, TableServicePrevisionnel, index);
            Nombre(f, "PERE", s->EstPere);
            Nombre(f, "DESACTIVE", s->Desactive);
            Nombre(f, "NBFILS", s->NombreDeFils);
            Nombre(f, "IDENTPERE", RangExport(TableServicePrevisionnel, index, s->NumeroServicePere));
            Nombre(f, "NBGROUPES", s->NombreDeGroupes);
            Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, s->Discipline));
            Nombre(f, "CLASSE", RangExportRessource(2, s->Classe));
            Nombre(f, "MEF", RangExport(TableMEF, 3, mefs ? XiNumeroCourant(mefs) : 0));
            Nombre(f, "MATIERE", RangExport(TableMatiere, 3, s->Matiere));
            Nombre(f, "MODALITE", RangExport(TableModalite, 3, s->Modalite));
            Nombre(f, "EFFECTIF", s->Effectif);
            Nombre(f, "DUREESERV", MinutesDeDuree(DureeEnReel(AffecterDuree(s->DureeClasse) +
                                                              AffecterDuree(s->DureeDedoublee) +
                                                              AffecterDuree(s->DureeReduite))));
            Nombre(f, "DUREEDED", MinutesDeDuree(s->DureeDedoublee));
            Nombre(f, "PONDERAT", RangExport(TablePonderation, 4, s->Ponderation));
            Chaine(f, "MODELECT", TexteEnumeration(Enumeration::ModaliteElection, s->ModaliteDElection));
            return false;
        });
    });
}

// ---- Places, countries, guardians, students ----

void EcrireLieux(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableLieu, 3, nullptr, [](TFichierDBase& f) {
        const auto* l = cadre::Article<TLieu>(TableLieu);
        Nombre(f, "NDEP", 0);
        Chaine(f, "PAYS", NomPays(l->Pays));
        Chaine(f, "LIBELLE", Texte(l->Libelle));
    });
}

void EcrirePaysExport(TFichierDBase& fichier)
{
    EcrireTable(fichier, TablePays, 3, nullptr, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TPays>(TablePays);
        Nombre(f, "IDENT", p->Ident);
        Chaine(f, "CODE", Texte(p->Code));
        Chaine(f, "NOM", Texte(p->Nom));
        Chaine(f, "NAT", Texte(p->Nationalite));
    });
}

void EcrireResponsablesDesEleves(TFichierDBase& fichier)
{
    const auto filtre = [] { return EleveExporte(cadre::Article<TResponsablesEleve>(TableResponsablesEleve)->Eleve); };
    EcrireTableDeLEtablissement(fichier, TableResponsablesEleve, 3, filtre, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TResponsablesEleve>(TableResponsablesEleve);
        Nombre(f, "IDENT", r->Ident);
        Nombre(f, "NEREGEP", r->NumeroEREGEP);
        Nombre(f, "NBENFCH", r->NbEnfantsACharge);
        Nombre(f, "NBENF2D", r->NbEnfantsSecondDegre);
        Nombre(f, "NBENFET", r->NbEnfantsEtablissement);
        Nombre(f, "R1CONVOC", r->Responsable1Convoque);
        Nombre(f, "IRESP1", IdentResponsable(r->Responsable1));
        Nombre(f, "R2CONVOC", r->Responsable2Convoque);
        Nombre(f, "IRESP2", IdentResponsable(r->Responsable2));
        Nombre(f, "IELEVE", RangExport(TableEleve, 3, r->Eleve));
        Nombre(f, "RENCSEP", r->RencontresSeparees);
    });
}

void EcrireResponsablesExport(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableResponsable, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TResponsable>(TableResponsable);
        Nombre(f, "IDENT", r->Ident);
        Nombre(f, "ICIVILIT", RangExport(TableCivilite, 3, r->Civilite));
        Textes(f, r, TextesNomPrenoms<TResponsable>());
        Textes(f, r, TextesAdresse<TResponsable>("CODEPOST"));
        VilleEtPays(f, r->Ville, r->Pays);
        Chaine(f, "EMAIL", Texte(r->EMail));
        Nombre(f, "SEULRESP", r->SeulResponsable);
        Nombre(f, "DESTBULL", r->DestinataireBulletin);
        // The coded form as stored: the school-life product reads it so, and it is never decoded here.
        const std::string code = TCustomCodage::CodeBrutEnTexte(r->MotDePasse, sizeof r->MotDePasse);
        OctetsBruts(f, "MOTPASSE", code);
        Textes(f, r, TextesTelephones<TResponsable>());
        Nombre(f, "SMS", r->AvecSMS);
        Nombre(f, "ISITUAT", uint32_t(r->NumeroSituation));
        Nombre(f, "ICATSOC", uint32_t(r->NumeroCategorieSociale));
    });
}

// The groups of the student file, worked out when its layout is.
TGroupesDesEleves& GroupesExportes()
{
    static TGroupesDesEleves groupes;
    return groupes;
}

std::vector<TDescriptionChampDBase> DispositionEleves()
{
    GroupesExportes() = CalculerGroupesDesEleves();
    std::vector<TDescriptionChampDBase> champs(std::begin(DbfEleveAvantGroupes), std::end(DbfEleveAvantGroupes));
    for (uint32_t k = 1; k <= GroupesExportes().NombreColonnes; ++k)
        champs.push_back({NomDeChampExport("IG" + std::to_string(k)), Np, 6});
    champs.insert(champs.end(), std::begin(DbfEleveApresGroupes), std::end(DbfEleveApresGroupes));
    return champs;
}

void EcrireEleves(TFichierDBase& fichier)
{
    const auto filtre = [] { return EleveExporte(XiNumeroCourant(cadre::Handle(TableEleve))); };
    std::vector<const char*> colonnes;
    for (uint32_t k = 1; k <= GroupesExportes().NombreColonnes; ++k)
        colonnes.push_back(NomDeChampExport("IG" + std::to_string(k)));
    EcrireTableDeLEtablissement(fichier, TableEleve, 3, filtre, [&colonnes](TFichierDBase& f) {
        const auto* e = cadre::Article<TEleve>(TableEleve);
        const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
        RangCourant(f, TableEleve, 3);
        Textes(f, e, TextesNomEtPrenoms<TEleve>());
        Chaine(f, "NNA", Texte(e->NumeroNational));
        Date(f, "DATEN", e->Date);
        Chaine(f, "LIEUN", LibelleLieu(e->Lieu));
        // The country's name, not its nationality's.
        Chaine(f, "NAT", NomPays(e->PaysNat));
        Nombre(f, "SEXE", e->Sexe);
        Textes(f, e, TextesAdresse<TEleve>("CODEPOST"));
        VilleEtPays(f, e->Ville, e->Pays);
        Nombre(f, "IMEF", RangExport(TableMEF, 3, e->MEF));
        Nombre(f, "RED", e->Redoublant);
        Chaine(f, "DIV", Texte(e->NomDivisionGEP));
        Nombre(f, "NGEP", 0);
        Nombre(f, "NETAB", NumeroEtablissementEleve(Texte(e->NumeroDansEtablissement)));
        Chaine(f, "MAIL", Texte(e->Email));
        const uint32_t classe = ClasseDeEleve(eleve);
        if (classe != 0 && cadre::Existe(TableClasse, classe))
            Nombre(f, "ICLASSE", RangExport(TableClasse, 3, classe));
        const std::vector<uint32_t>& groupes = GroupesExportes().DeLEleve(eleve);
        const size_t n = std::min(groupes.size(), colonnes.size());
        for (size_t k = 0; k < n; ++k)
            if (const uint32_t rang = RangExport(groupes::TableGroupe, 3, groupes[k]))
                Nombre(f, colonnes[k], rang);
        Nombre(f, "IREGIME", RangExport(TableRegime, 3, e->Regime));
        Nombre(f, "IREGSORT", RangExport(TableRegimeSortie, 3, e->RegimeSortie));
        Chaine(f, "TELEPHON", Texte(e->Telephone));
        Nombre(f, "SMS", e->AvecSMS);
        Date(f, "DATESORT", e->DateSortieEtablissement);
    });
    GroupesExportes() = {};
}

void EcrireMatieresDesEleves(TFichierDBase& fichier)
{
    const auto filtre = [] { return EleveExporte(cadre::Article<TRelationMatiereEleve>(TableRelationMatiereEleve)->Eleve); };
    EcrireTableDeLEtablissement(fichier, TableRelationMatiereEleve, 3, filtre, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationMatiereEleve>(TableRelationMatiereEleve);
        Nombre(f, "IMAT", RangExport(TableMatiere, 3, r->Matiere));
        Nombre(f, "IELE", RangExport(TableEleve, 3, r->Eleve));
        Nombre(f, "ORDRE", r->Ordre);
    });
}

void EcrireRelationsCoursServicePrev(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationCoursServicePrevisionnel, 1, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationCoursServicePrevisionnel>(TableRelationCoursServicePrevisionnel);
        RangCourant(f, TableRelationCoursServicePrevisionnel, 1);
        Nombre(f, "COURS", RangExport(TableCours, IndexCours::Parente, r->Cours));
        Nombre(f, "SERVPREV", RangExport(TableServicePrevisionnel, IndexServicePrevisionnel::Groupe,
                                         r->ServicePrevisionnel));
        Nombre(f, "LIENIMPOSS", r->LienImpossible);
    });
}

// ---- Constants, establishment, hours, calendars, regimes ----

// The byte of the base's day table for a calendar weekday (1 Sunday .. 7 Saturday), the table counting from
// the base's first day of the week.
uint8_t OctetDuJour(const TypeTableJours& table, int32_t premier, int32_t jour)
{
    const int32_t i = premier == 1 ? jour - 1 : premier <= jour ? jour - premier : 7 - (premier - jour);
    return i >= 0 && i < 7 ? table[size_t(i)] : 0;
}

void EcrireConstantes(TFichierDBase& fichier)
{
    int32_t appels = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (++appels > 1)
                return true;
            const TypeInfosBase& infos = InfosBase();
            Date(f, "PREMDATE", infos.DateDebutAnnee);
            Date(f, "DERDATE", infos.DateFinAnnee);
            const TypeTableJours jours = JoursOuvresDeBase(-1);
            constexpr std::pair<const char*, int32_t> Jours[] = {{"LUNDI", 2},    {"MARDI", 3},  {"MERCREDI", 4},
                                                                 {"JEUDI", 5},    {"VENDREDI", 6}, {"SAMEDI", 7},
                                                                 {"DIMANCHE", 1}};
            for (const auto& [champ, jour] : Jours)
                Nombre(f, champ, OctetDuJour(jours, infos.PremierJour, jour));
            const uint32_t debut = infos.MiJournee.DebutMiJournee, fin = infos.MiJournee.DebutApresMidi;
            Nombre(f, "DEBPENSION", debut);
            Nombre(f, "FINPENSION", fin);
            Nombre(f, "PLACEPARJ", infos.NombrePlacesParJour);
            Nombre(f, "PLACEPARH", infos.NombrePlacesParHeure);
            Nombre(f, "DUREESEQ", MinutesDeDuree(infos.DureeHeure));
            Nombre(f, "DEBMNPENSI", PlaceEnMinutes(debut));
            Nombre(f, "FINMNPENSI", PlaceEnMinutes(fin));
            TypeVersion version;
            InitialiserVersionDuProgramme(version);
            Chaine(f, "VERPROD", NomVersion(version));
            Nombre(f, "VERVERS", version.Majeure);
            Nombre(f, "VERSOUS", version.Mineure);
            Nombre(f, "VERREAL", version.Revision);
            Nombre(f, "VERSSREA", version.Construction);
            Date(f, "IMPDATE", DateExport());
            return false;
        },
        nullptr);
}

#define VOK_TEXTE(champ, membre) VOK_TEXTE_EXPORTE(champ, TEtablissement, membre)
constexpr TTexteExporte TextesEtablissement[] = {
    VOK_TEXTE("NOM", Nom),       VOK_TEXTE("ADR", Adresse),        VOK_TEXTE("NUM", NumeroRNE),
    VOK_TEXTE("CP", CP),         VOK_TEXTE("VILLE", Ville),        VOK_TEXTE("ACA", Academie),
    VOK_TEXTE("DEP", Departement), VOK_TEXTE("SEC", TelSecretariat), VOK_TEXTE("SCO", TelScolarite),
    VOK_TEXTE("FAX", Fax)};
#undef VOK_TEXTE

void EcrireEtablissements(TFichierDBase& fichier)
{
    const auto filtre = [] { return XiNumeroCourant(cadre::Handle(TableEtablissement)) == EtablissementExporte(); };
    EcrireTableDeLEtablissement(fichier, TableEtablissement, 3, filtre, [](TFichierDBase& f) {
        const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        Textes(f, e, TextesEtablissement);
        Nombre(f, "GENRE", e->GenreEtablissement);
    });
}

// One record a slot of the day, slot 0 first; slot k carries sequence k while the grid has that many.
void EcrireLibellesHeures(TFichierDBase& fichier)
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t places = std::max(infos.NombrePlacesParJour, 0);
    const size_t sequences =
        infos.Sequences ? std::min(infos.Sequences->size(), size_t(std::max(infos.NombreHeuresParJour, 0))) : 0;
    int32_t compteur = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (compteur >= places)
                return true;
            const int32_t k = compteur++;
            for (const auto& [genre, texte, heure, ecran, impr] :
                 {std::tuple{GenreHoraireDebut, "STRHEURDEB", "HEUREDEB", "ECRANDEB", "IMPRDEB"},
                  std::tuple{GenreHoraireFin, "STRHEURFIN", "HEUREFIN", "ECRANFIN", "IMPRFIN"}}) {
                Chaine(f, texte, TexteHoraire(genre, k));
                // A time of day through the date writer: the scale's day 0 after midnight, blank at midnight.
                Date(f, heure, ValeurHoraire(genre, k));
                Nombre(f, ecran, IndicateurHoraire(genre, k, IndicateurVisibleGrille) ? 1 : 0);
                Nombre(f, impr, IndicateurHoraire(genre, k, IndicateurVisibleImpression) ? 1 : 0);
            }
            if (size_t(k) < sequences) {
                const TypeSequence& s = (*infos.Sequences)[size_t(k)];
                Chaine(f, "NOMSEQ", s.Libelle);
                Nombre(f, "ECRANSEQ", s.VisibleGrille ? 1 : 0);
                Nombre(f, "IMPRSEQ", s.VisibleImpression ? 1 : 0);
            } else {
                Chaine(f, "NOMSEQ", " ");
                Nombre(f, "ECRANSEQ", 0);
                Nombre(f, "IMPRSEQ", 0);
            }
            Nombre(f, "AFFICHSEQ", infos.AvecSequences ? 1 : 0);
            return false;
        },
        nullptr);
}

// The relations without alternation, which index 3 (alternation first) puts before the others: the walk
// ends at the first relation that names one. The periods' own relations name the default alternation (the
// placeholder of empty code), which counts as none.
void EcrireCalendriers(TFichierDBase& fichier)
{
    void* h = cadre::Handle(TableRelationAlternancePeriode);
    void* periodes = cadre::Handle(TablePeriode);
    void* calendriers = cadre::Handle(TableCalendrier);
    std::optional<XiPositionGuard> garde, gardePeriodes, gardeCalendriers;
    if (h)
        garde.emplace(h);
    if (periodes)
        gardePeriodes.emplace(periodes);
    if (calendriers)
        gardeCalendriers.emplace(calendriers);
    constexpr int32_t index = IndexRelationAlternance;
    const uint32_t sansAlternance = IdentAlternanceParDefaut();
    bool encore = h != nullptr && XiPremier(h, index);
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (!encore)
                return true;
            const auto r = *static_cast<const TRelationAlternancePeriodeCalendrier*>(h);
            if (r.Alternance != 0 && r.Alternance != sansAlternance)
                return true;
            const uint32_t numero = XiNumeroCourant(h);
            Nombre(f, "NCAL", r.Calendrier);
            const uint8_t modele = cadre::SurArticle(TableCalendrier, r.Calendrier, uint8_t(0xFF), [](const void* a) {
                return static_cast<const TCalendrier*>(a)->ModeleCalendrier;
            });
            static constexpr const char* Modeles[] = {"T", "S", "P"};
            Chaine(f, "NOM", modele < std::size(Modeles) ? Modeles[modele] : "");
            Nombre(f, "ORDRE", RangPeriodeDansCalendrier(r.Calendrier, r.Periode));
            Nombre(f, "NP", NombrePeriodesCalendrier(r.Calendrier));
            const TypeDomaineHebdomadaire semaines =
                cadre::SurArticle(TablePeriode, r.Periode, TypeDomaineHebdomadaire::Vide(),
                                  [](const void* a) { return static_cast<const TPeriode*>(a)->DomainePeriode; });
            Semaines52(f, "DOM", semaines);
            // The period's rank and count walk the relations: go on from the one written.
            if (XiNumeroCourant(h) != numero && !XiLireArticle(h, numero))
                return false;
            encore = XiSuivant(h, index);
            return false;
        },
        nullptr);
}

std::vector<TDescriptionChampDBase> DispositionCalendriers()
{
    std::vector<TDescriptionChampDBase> champs = {{"NCAL", Np, 6}, {"NOM", Cp, 1}, {"ORDRE", Np, 6}, {"NP", Np, 6}};
    for (int32_t s = 1; s <= 52; ++s)
        champs.push_back({NomDeChampExport("DOM" + std::to_string(s)), Np, 3});
    return champs;
}

void EcrireRegimes(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRegime, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRegime>(TableRegime);
        RangCourant(f, TableRegime, 3, "NREG");
        Chaine(f, "LIBL", Texte(r->LibelleLong));
        Chaine(f, "LIBC", Texte(r->LibelleCourt));
        Chaine(f, "CODEGEP", Texte(r->CodeGEP));
    });
}

void EcrireRegimesSortie(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRegimeSortie, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRegimeSortie>(TableRegimeSortie);
        RangCourant(f, TableRegimeSortie, 3, "NREG");
        Chaine(f, "CODE", Texte(r->Code));
        Chaine(f, "DESC", Texte(r->Description));
    });
}

constexpr TFichierExportDBase DbfFichiersPrevisionEtEleves[] = {
    {"VOK_MEF.DBF", DbfMEF, EcrireMEFs},
    {"VOK_RELATIONCLASSEMEF.DBF", DbfRelationClasseMEF, EcrireRelationsClasseMEF},
    {"VOK_RELATIONMATIEREMEF.DBF", DbfRelationMatiereMEF, EcrireRelationsMatiereMEF},
    {"VOK_SERVICEPREV.DBF", DbfServicePrev, EcrireServicesPrevisionnels},
    {"VOK_LIEU.DBF", DbfLieu, EcrireLieux},
    {"VOK_PAYS.DBF", DbfPays, EcrirePaysExport},
    {"VOK_RESPONSABLESELEVE.DBF", DbfResponsablesEleve, EcrireResponsablesDesEleves},
    {"VOK_RESPONSABLE.DBF", DbfResponsable, EcrireResponsablesExport},
    {"VOK_ELEVE.DBF", {}, EcrireEleves, DispositionEleves},
    {"VOK_MATIEREELEVE.DBF", DbfMatiereEleve, EcrireMatieresDesEleves},
    // The service repartition's own files, written by the unit that keeps its tables.
    {"VOK_SERVICEREPART.DBF", DbfServiceRepart, EcrireParCrochetDBase<&CrochetsExportDBase::EcrireServicesRepartition>},
    {"VOK_RELATIONSERVICEREPARTCOURS.DBF", DbfRelationServiceRepartCours,
     EcrireParCrochetDBase<&CrochetsExportDBase::EcrireRelationsServiceRepartCours>},
    {"VOK_RELATIONSERVICEREPARTCLASSE.DBF", DbfRelationServiceRepartClasse,
     EcrireParCrochetDBase<&CrochetsExportDBase::EcrireRelationsServiceRepartClasse>},
    {"VOK_RELATIONCOURSSERVICEPREV.DBF", DbfRelationCoursServicePrev, EcrireRelationsCoursServicePrev},
    {"VOK_CONSTANTE.DBF", DbfConstante, EcrireConstantes},
    {"VOK_ETAB.DBF", DbfEtab, EcrireEtablissements},
    {"VOK_LIBELLEHEURE.DBF", DbfLibelleHeure, EcrireLibellesHeures},
    {"VOK_CALENDRIER.DBF", {}, EcrireCalendriers, DispositionCalendriers},
    {"VOK_REGIME.DBF", DbfRegime, EcrireRegimes},
    {"VOK_REGIMESORTIE.DBF", DbfRegimeSortie, EcrireRegimesSortie},
};

} // namespace

const std::vector<uint32_t>& TGroupesDesEleves::DeLEleve(uint32_t eleve) const
{
    static const std::vector<uint32_t> aucun;
    const auto i = std::lower_bound(Groupes.begin(), Groupes.end(), eleve,
                                    [](const auto& g, uint32_t e) { return g.first < e; });
    return i != Groupes.end() && i->first == eleve ? i->second : aucun;
}

TGroupesDesEleves CalculerGroupesDesEleves()
{
    TGroupesDesEleves resultat;
    // The groups of each component (genre, record), from one walk of the group components.
    std::unordered_map<uint64_t, std::vector<uint32_t>> groupesDe;
    const auto cle = [](uint8_t genre, uint32_t ressource) { return (uint64_t(genre) << 32) | ressource; };
    cadre::Parcourir(TableRelationGroupeComposante, 0, [&] {
        const auto* r = cadre::Article<TRelationGroupeComposante>(TableRelationGroupeComposante);
        const uint32_t groupe = r->Groupe;
        if (groupe != 0 && cadre::Existe(groupes::TableGroupe, groupe))
            groupesDe[cle(r->GenreComposante, r->Composante)].push_back(groupe);
        return false;
    });
    // Then one walk of the students' class and part memberships.
    std::unordered_map<uint32_t, std::vector<uint32_t>> parEleve;
    if (!groupesDe.empty())
        cadre::Parcourir(TableRelationRessourceEleve, 0, [&] {
            const auto* r = cadre::Article<TRelationRessourceEleve>(TableRelationRessourceEleve);
            const auto g = groupesDe.find(cle(r->GenreRessource, r->Ressource));
            const uint32_t eleve = r->Eleve;
            if (g != groupesDe.end() && eleve != 0) {
                std::vector<uint32_t>& l = parEleve[eleve];
                l.insert(l.end(), g->second.begin(), g->second.end());
            }
            return false;
        });
    uint64_t plus = 0;
    resultat.Groupes.reserve(parEleve.size());
    for (auto& [eleve, groupes] : parEleve) {
        std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
        plus = std::max<uint64_t>(plus, groupes.size());
        resultat.Groupes.emplace_back(eleve, std::move(groupes));
    }
    std::sort(resultat.Groupes.begin(), resultat.Groupes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    resultat.NombreColonnes = uint32_t(std::clamp<uint64_t>(plus, 20, 99999999));
    return resultat;
}

int32_t NumeroEtablissementEleve(std::string_view numero)
{
    std::string_view chiffres = numero.substr(0, 5);
    const bool negatif = !chiffres.empty() && chiffres[0] == '-';
    if (!chiffres.empty() && (chiffres[0] == '-' || chiffres[0] == '+'))
        chiffres.remove_prefix(1);
    if (chiffres.empty())
        return 0;
    int32_t valeur = 0;
    for (const char c : chiffres) {
        if (c < '0' || c > '9')
            return 0;
        valeur = valeur * 10 + (c - '0');
    }
    return negatif ? -valeur : valeur;
}

std::span<const TFichierExportDBase> FichiersDBasePrevisionEtEleves() { return DbfFichiersPrevisionEtEleves; }

} // namespace exportdbase
