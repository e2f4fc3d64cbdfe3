#include "exchange/dbase/FichiersDBaseReferences.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/WinModalite.h"
#include "forecast/WinPonderation.h"
#include "forecast/WinRelationProfMatiere.h"
#include "forecast/WinRelationProfNiveau.h"
#include "forecast/WinRelationProfsIncompatibles.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/TablesReference.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/TablesSites.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace exportdbase {
namespace {

constexpr TTypeChampDBase C = tcdCaractere, N = tcdNumerique, D = tcdDate;

constexpr TDescriptionChampDBase DbfMatiere[] = {
    {"IDENT", N, 6}, {"CODE", C, 6}, {"LIBELLE", C, 30}, {"MH", N, 10}, {"COULEUR", N, 10}};
constexpr TDescriptionChampDBase DbfCivilite[] = {{"IDENT", N, 6}, {"NOM", C, 5}};
constexpr TDescriptionChampDBase DbfVille[] = {{"IDENT", N, 6}, {"LIBELLE", C, 30}};
constexpr TDescriptionChampDBase DbfDiscipline[] = {{"IDENT", N, 6}, {"CODE", C, 8}, {"LIBELLE", C, 15}};
constexpr TDescriptionChampDBase DbfSite[] = {{"IDENT", N, 6}, {"LIBELLE", C, 30}};
constexpr TDescriptionChampDBase DbfPonderation[] = {
    {"IDENT", N, 6}, {"NUMERATEUR", N, 17}, {"DENOMINAT", N, 17}, {"VALEUR", N, 17}};
constexpr TDescriptionChampDBase DbfAlternance[] = {{"IDENT", N, 6}, {"CODE", C, 3}, {"NUMERATEUR", N, 2}};
constexpr TDescriptionChampDBase DbfPeriode[] = {{"IDENT", N, 6}, {"PERIODE", C, 1}};
constexpr TDescriptionChampDBase DbfModalite[] = {{"IDENT", N, 6}, {"CODE", C, 2}, {"LIBELLE", C, 15}};
constexpr TDescriptionChampDBase DbfNiveau[] = {{"IDENT", N, 6}, {"LIBELLE", C, 10}};
constexpr TDescriptionChampDBase DbfLibelleCours[] = {{"IDENT", N, 6}, {"LIBELLE", C, 32}};
constexpr TDescriptionChampDBase DbfProfesseur[] = {
    {"IDENT", N, 6},       {"CIVILITE", N, 6},    {"NOM", C, 30},        {"PRENOM", C, 16},    {"ABREVIAT", C, 5},
    {"QUOTITE", N, 6},     {"AHE", N, 6},         {"NUMIND", C, 10},     {"DISCIPLINE", N, 6}, {"MH", N, 10},
    {"MHM", N, 10},        {"MHS", N, 10},        {"JLG", N, 2},         {"DJLG", N, 2},       {"STATUT", C, 12},
    {"INFOSPROF", C, 40},  {"HSMAX", N, 10},      {"NBOCCUR", N, 5},     {"DJABS", N, 2},      {"REMPLACANT", N, 1},
    {"DECHARGE", N, 6},    {"EMAIL", C, 60},      {"DATENAIS", D, 8},    {"LIEUNAIS", C, 30},  {"ACCEPTESMS", N, 1},
    {"JEUNEFILLE", C, 30}, {"ADRESSE1", C, 32},   {"ADRESSE2", C, 32},   {"ADRESSE3", C, 32},  {"ADRESSE4", C, 32},
    {"CODEPOSTAL", C, 5},  {"IVILLE", N, 6},      {"IPAYS", N, 6},       {"NUMEROTEL1", C, 20}, {"NUMEROTEL2", C, 20},
    {"NUMINSEE", C, 13}};
constexpr TDescriptionChampDBase DbfGroupe[] = {{"IDENT", N, 6}, {"NOM", C, 16}, {"EFFECTIF", N, 4}, {"NIVEAU", N, 6}};
constexpr TDescriptionChampDBase DbfClasse[] = {
    {"IDENT", N, 6}, {"NOM", C, 16}, {"EFFECTIF", N, 3}, {"NIVEAUCP", N, 2}, {"PPRINCIP1", N, 6}, {"PPRINCIP2", N, 6},
    {"MH", N, 10},   {"MHM", N, 10}, {"MHS", N, 10},     {"INFOS", C, 40},   {"NCAL", N, 6},      {"NRNE", C, 8}};
constexpr TDescriptionChampDBase DbfPartition[] = {{"IDENT", N, 6}, {"NOM", C, 12}, {"CLASSE", N, 6}};
constexpr TDescriptionChampDBase DbfPartie[] = {
    {"IDENT", N, 6}, {"NOM", C, 16}, {"EFFECTIF", N, 3}, {"HENS", N, 1}, {"PARTITION", N, 6}};
constexpr TDescriptionChampDBase DbfSalle[] = {{"IDENT", N, 6},   {"NOM", C, 15},     {"CAPACITE", N, 3},
                                               {"SITE", N, 6},    {"NBOCCUR", N, 5},  {"INFOS", C, 40}};
constexpr TDescriptionChampDBase DbfCntMatiereClasse[] = {
    {"IDENT", N, 6}, {"CLASSE", N, 6}, {"MATIERE1", N, 6}, {"MATIERE2", N, 6}, {"INCOMP", C, 15}};
constexpr TDescriptionChampDBase DbfRelationRessource[] = {{"IDENT", N, 6},      {"RESSOURCE1", N, 6},
                                                           {"GENRE1", C, 15},    {"RESSOURCE2", N, 6},
                                                           {"GENRE2", C, 15},    {"PARTITION", N, 6}};
constexpr TDescriptionChampDBase DbfRelationProfMatiere[] = {
    {"IDENT", N, 6}, {"PROFESSEUR", N, 6}, {"MATIERE", N, 6}, {"PRINCIP", N, 1}};
constexpr TDescriptionChampDBase DbfRelationProfNiveau[] = {{"IDENT", N, 6}, {"PROFESSEUR", N, 6}, {"NIVEAU", N, 6}};
constexpr TDescriptionChampDBase DbfProfIncompatible[] = {{"IDENT", N, 6}, {"PROF1", N, 6}, {"PROF2", N, 6}};
constexpr TDescriptionChampDBase DbfPresident[] = {{"IDENT", N, 6}, {"CIVILITE", N, 6}, {"NOM", C, 30}};

// The teachers of a course of the exported establishment, sorted; built once per export with the filter on.
std::vector<uint32_t>& ProfesseursDeLEtablissement()
{
    static std::vector<uint32_t> professeurs;
    return professeurs;
}

// The first fields of a resource of `genre` (its current record): its rank, its name and its head count, a room's
// capacity, under `champEffectif`.
void RangNomEtEffectif(TFichierDBase& f, const cadre::Table& table, uint8_t genre, const std::string& nom,
                       const char* champEffectif)
{
    RangCourant(f, table, 3);
    Chaine(f, "NOM", nom);
    Nombre(f, champEffectif, EffectifRessource(genre, XiNumeroCourant(cadre::Handle(table))));
}

void EcrireMatieres(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableMatiere, 3, nullptr, [](TFichierDBase& f) {
        const auto* m = cadre::Article<TMatiere>(TableMatiere);
        RangCourant(f, TableMatiere, 3);
        Textes(f, m, TextesCodeLibelle<TMatiere>());
        Nombre(f, "MH", PasEnMinutes(m->MaxHeures));
        Nombre(f, "COULEUR", int32_t(m->CouleurMatiere));
    });
}

void EcrireCivilites(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableCivilite, 3, nullptr, [](TFichierDBase& f) {
        RangCourant(f, TableCivilite, 3);
        Chaine(f, "NOM", Texte(cadre::Article<TCivilite>(TableCivilite)->Libelle));
    });
}

void EcrireVilles(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableVille, 3, nullptr, [](TFichierDBase& f) {
        const auto* v = cadre::Article<TVille>(TableVille);
        Nombre(f, "IDENT", v->Ident);
        Chaine(f, "LIBELLE", Texte(v->Libelle));
    });
}

void EcrireDisciplines(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableDiscipline, 3, nullptr, [](TFichierDBase& f) {
        const auto* d = cadre::Article<TDiscipline>(TableDiscipline);
        RangCourant(f, TableDiscipline, 3);
        Chaine(f, "CODE", Texte(d->Nom));
        Chaine(f, "LIBELLE", Texte(d->Libelle));
    });
}

void EcrireSites(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableSite, 3, nullptr, [](TFichierDBase& f) {
        RangCourant(f, TableSite, 3);
        Chaine(f, "LIBELLE", Texte(cadre::Article<TSite>(TableSite)->Nom));
    });
}

void EcrirePonderations(TFichierDBase& fichier)
{
    EcrireTable(fichier, TablePonderation, 4, nullptr, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TPonderation>(TablePonderation);
        RangCourant(f, TablePonderation, 4);
        Nombre(f, "NUMERATEUR", std::round(p->Numerateur));
        Nombre(f, "DENOMINAT", std::round(p->Denominateur));
        Nombre(f, "VALEUR", std::round(p->Coefficient));
    });
}

void EcrireAlternances(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableAlternance, 3, nullptr, [](TFichierDBase& f) {
        const auto* a = cadre::Article<TAlternance>(TableAlternance);
        RangCourant(f, TableAlternance, 3);
        Chaine(f, "CODE", Texte(a->Code));
        Nombre(f, "NUMERATEUR", a->Numerateur);
    });
}

// The 52 weeks, each A when it is one of the base's A weeks.
void EcrirePeriodes(TFichierDBase& fichier)
{
    const TypeDomaineHebdomadaire a = InfosBase().SemainesQ1;
    int32_t semaine = 0;
    DBaseEcrireFichier(
        fichier, nullptr,
        [&](TFichierDBase& f) {
            if (++semaine > 52)
                return true;
            Nombre(f, "IDENT", semaine);
            Chaine(f, "PERIODE", a.Contient(semaine) ? "A" : "B");
            return false;
        },
        nullptr);
}

void EcrireModalites(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableModalite, 3, nullptr, [](TFichierDBase& f) {
        RangCourant(f, TableModalite, 3);
        Textes(f, cadre::Article<TModalite>(TableModalite), TextesCodeLibelle<TModalite>());
    });
}

void EcrireNiveaux(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableNiveau, 3, nullptr, [](TFichierDBase& f) {
        RangCourant(f, TableNiveau, 3);
        Chaine(f, "LIBELLE", Texte(cadre::Article<TNiveau>(TableNiveau)->Libelle));
    });
}

void EcrireLibellesCours(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableLibelleCours, 3, nullptr, [](TFichierDBase& f) {
        RangCourant(f, TableLibelleCours, 3);
        Chaine(f, "LIBELLE", Texte(cadre::Article<TLibelleCours>(TableLibelleCours)->Libelle));
    });
}

void EcrireInfosProfesseur(TFichierDBase& f, uint32_t professeur)
{
    void* infos = cadre::Handle(TableInfosProfesseur);
    std::unique_ptr<XiPositionGuard> garde;
    if (infos)
        garde = std::make_unique<XiPositionGuard>(infos);
    if (!infos || !ChercherInfosProfesseurDeProfesseur(professeur)) {
        for (const char* champ : {"JEUNEFILLE", "ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL",
                                  "NUMEROTEL1", "NUMEROTEL2"})
            Chaine(f, champ, " ");
        Nombre(f, "IVILLE", 0);
        Nombre(f, "IPAYS", 0);
        return;
    }
    const auto* i = static_cast<const TInfosProfesseur*>(infos);
    Chaine(f, "JEUNEFILLE", Texte(i->NomJeuneFille));
    Textes(f, i, TextesAdresse<TInfosProfesseur>("CODEPOSTAL"));
    VilleEtPays(f, i->Ville, i->Pays);
    Chaine(f, "NUMEROTEL1", Texte(i->NumeroTel1));
    Chaine(f, "NUMEROTEL2", Texte(i->NumeroTel2));
}

void EcrireProfesseurs(TFichierDBase& fichier)
{
    const auto filtre = [] {
        const std::vector<uint32_t>& l = ProfesseursDeLEtablissement();
        return std::binary_search(l.begin(), l.end(), XiNumeroCourant(cadre::Handle(TableProfesseur)));
    };
    EcrireTableDeLEtablissement(fichier, TableProfesseur, 3, filtre, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        RangCourant(f, TableProfesseur, 3);
        Nombre(f, "CIVILITE", RangExport(TableCivilite, 3, p->Civilite));
        Textes(f, p, TextesNomPrenomAbreviation<TProfesseur>());
        Nombre(f, "QUOTITE", MinutesDeDuree(p->QuotiteService));
        Nombre(f, "AHE", MinutesDeDuree(p->AHE));
        Chaine(f, "NUMIND", Texte(p->NumeroIndividu));
        Nombre(f, "DISCIPLINE", RangExport(TableDiscipline, 3, p->Discipline));
        Nombre(f, "MH", PasEnMinutes(int32_t(p->MaxHeuresParJour)));
        Nombre(f, "MHM", PasEnMinutes(int32_t(p->MaxHeuresMatin)));
        Nombre(f, "MHS", PasEnMinutes(int32_t(p->MaxHeuresApresMidi)));
        Nombre(f, "JLG", p->JoursLibresGarantis);
        Nombre(f, "DJLG", p->DemiJoursLibresGarantis);
        Chaine(f, "STATUT", LibelleStatutProfesseurCourant());
        Chaine(f, "INFOSPROF", Texte(p->Infos));
        Nombre(f, "HSMAX", MinutesDeDuree(p->MaxHeuresServices));
        Nombre(f, "NBOCCUR", p->NombreDOccurences);
        // Computed from the absences, brought up to date first.
        Nombre(f, "DJABS", DemiJourneesAbsenceProfesseurCourant());
        Nombre(f, "REMPLACANT", p->RemplacantPotentiel ? 1 : 0);
        Nombre(f, "DECHARGE", MinutesDeDuree(p->Decharge));
        Chaine(f, "EMAIL", Texte(p->EMail));
        Date(f, "DATENAIS", p->DateNaissance);
        Chaine(f, "LIEUNAIS", Texte(p->LieuNaissance));
        Nombre(f, "ACCEPTESMS", p->AccepteSMS);
        EcrireInfosProfesseur(f, professeur);
        Chaine(f, "NUMINSEE", Texte(p->NumeroInsee));
    });
}

void EcrireGroupes(TFichierDBase& fichier)
{
    const auto filtre = [] { return groupes::GroupeCourantAClasseDEtablissement(EtablissementExporte()); };
    EcrireTableDeLEtablissement(fichier, groupes::TableGroupe, 3, filtre, [](TFichierDBase& f) {
        const auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
        RangNomEtEffectif(f, groupes::TableGroupe, 1, Texte(g->Nom), "EFFECTIF");
        Nombre(f, "NIVEAU", RangExport(TableNiveau, 3, g->Niveau));
    });
}

void EcrireClasses(TFichierDBase& fichier)
{
    const auto filtre = [] { return cadre::Article<TClasse>(TableClasse)->Etablissement == EtablissementExporte(); };
    EcrireTableDeLEtablissement(fichier, TableClasse, 3, filtre, [](TFichierDBase& f) {
        const auto* c = cadre::Article<TClasse>(TableClasse);
        RangNomEtEffectif(f, TableClasse, 2, Texte(c->Nom), "EFFECTIF");
        Nombre(f, "NIVEAUCP", RangExport(TableNiveau, 3, c->Niveau));
        Nombre(f, "PPRINCIP1", RangExportRessource(0, c->ProfPrincipal));
        Nombre(f, "PPRINCIP2", RangExportRessource(0, c->ProfPrincipal2));
        Nombre(f, "MH", PasEnMinutes(int32_t(c->MaxHeuresParJour)));
        Nombre(f, "MHM", PasEnMinutes(int32_t(c->MaxHeuresMatin)));
        Nombre(f, "MHS", PasEnMinutes(int32_t(c->MaxHeuresApresMidi)));
        Chaine(f, "INFOS", Texte(c->Infos));
        Nombre(f, "NCAL", c->Calendrier);
        Chaine(f, "NRNE", c->Etablissement && cadre::Existe(TableEtablissement, c->Etablissement)
                              ? cadre::Texte(TableEtablissement, c->Etablissement,
                                             offsetof(TEtablissement, NumeroRNE),
                                             sizeof(TEtablissement::NumeroRNE))
                              : std::string());
    });
}

void EcrirePartitions(TFichierDBase& fichier)
{
    const auto filtre = [] { return ClasseExportee(cadre::Article<TPartition>(TablePartition)->Classe); };
    EcrireTableDeLEtablissement(fichier, TablePartition, 3, filtre, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TPartition>(TablePartition);
        RangCourant(f, TablePartition, 3);
        Chaine(f, "NOM", Texte(p->Nom));
        Nombre(f, "CLASSE", RangExport(TableClasse, 3, p->Classe));
    });
}

void EcrireParties(TFichierDBase& fichier)
{
    const auto filtre = [] {
        const uint32_t partition = cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Partition;
        if (partition == 0 || !cadre::Existe(TablePartition, partition))
            return false;
        const uint32_t classe = cadre::SurArticle(TablePartition, partition, uint32_t(0), [](const void* a) {
            return static_cast<const TPartition*>(a)->Classe;
        });
        return ClasseExportee(classe);
    };
    EcrireTableDeLEtablissement(fichier, TablePartieDeClasse, 3, filtre, [](TFichierDBase& f) {
        const auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
        RangNomEtEffectif(f, TablePartieDeClasse, 3, Texte(p->Nom), "EFFECTIF");
        Nombre(f, "HENS", p->HorsEnseignement);
        Nombre(f, "PARTITION", RangExport(TablePartition, 3, p->Partition));
    });
}

void EcrireSalles(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableSalle, 3, nullptr, [](TFichierDBase& f) {
        const auto* s = cadre::Article<TSalle>(TableSalle);
        RangNomEtEffectif(f, TableSalle, 4, Texte(s->Nom), "CAPACITE");
        Nombre(f, "SITE", RangExport(TableSite, 3, s->Site));
        Nombre(f, "NBOCCUR", s->NombreDOccurences);
        Chaine(f, "INFOS", Texte(s->Infos));
    });
}

void EcrireContraintesMatiereClasse(TFichierDBase& fichier)
{
    const auto filtre = [] {
        const uint32_t classe = cadre::Article<TContrainteMatiereClasse>(TableContrainteMatiereClasse)->Classe;
        return classe != 0 && ClasseExportee(classe);
    };
    EcrireTableDeLEtablissement(fichier, TableContrainteMatiereClasse, 3, filtre, [](TFichierDBase& f) {
        const auto* c = cadre::Article<TContrainteMatiereClasse>(TableContrainteMatiereClasse);
        RangCourant(f, TableContrainteMatiereClasse, 3);
        Nombre(f, "CLASSE", RangExportRessource(2, c->Classe));
        Nombre(f, "MATIERE1", RangExport(TableMatiere, 3, c->Matiere1));
        Nombre(f, "MATIERE2", RangExport(TableMatiere, 3, c->Matiere2));
        Chaine(f, "INCOMP", TexteIncompatibiliteExport(c->Incompatibilite));
    });
}

// The base keeps no resource relations of their own any longer (older ones were read into the group
// components and linked parts): the file has its fields and no record.
void EcrireSansArticle(TFichierDBase& fichier)
{
    DBaseEcrireFichier(fichier, nullptr, [](TFichierDBase&) { return true; }, nullptr);
}

void EcrireRelationsProfMatiere(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationProfMatiere, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationProfMatiere>(TableRelationProfMatiere);
        RangCourant(f, TableRelationProfMatiere, 3);
        Nombre(f, "PROFESSEUR", RangExportRessource(0, r->Professeur));
        Nombre(f, "MATIERE", RangExport(TableMatiere, 3, r->Matiere));
        Nombre(f, "PRINCIP", int8_t(r->MatierePrincipale));
    });
}

void EcrireRelationsProfNiveau(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationProfNiveau, 5, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationProfNiveau>(TableRelationProfNiveau);
        RangCourant(f, TableRelationProfNiveau, 5);
        Nombre(f, "PROFESSEUR", RangExportRessource(0, r->Professeur));
        Nombre(f, "NIVEAU", RangExport(TableNiveau, 3, r->Niveau));
    });
}

void EcrireProfsIncompatibles(TFichierDBase& fichier)
{
    EcrireTable(fichier, TableRelationProfsIncompatibles, 3, nullptr, [](TFichierDBase& f) {
        const auto* r = cadre::Article<TRelationProfsIncompatibles>(TableRelationProfsIncompatibles);
        RangCourant(f, TableRelationProfsIncompatibles, 3);
        Nombre(f, "PROF1", RangExportRessource(0, r->Professeur1));
        Nombre(f, "PROF2", RangExportRessource(0, r->Professeur2));
    });
}

constexpr TFichierExportDBase DbfFichiersReferences[] = {
    {"VOK_MATIERE.DBF", DbfMatiere, EcrireMatieres},
    {"VOK_CIVILITE.DBF", DbfCivilite, EcrireCivilites},
    {"VOK_VILLE.DBF", DbfVille, EcrireVilles},
    {"VOK_DISCIPLINE.DBF", DbfDiscipline, EcrireDisciplines},
    {"VOK_SITE.DBF", DbfSite, EcrireSites},
    {"VOK_PONDERATION.DBF", DbfPonderation, EcrirePonderations},
    {"VOK_ALTERNANCE.DBF", DbfAlternance, EcrireAlternances},
    {"VOK_PERIODE.DBF", DbfPeriode, EcrirePeriodes},
    {"VOK_MODALITE.DBF", DbfModalite, EcrireModalites},
    {"VOK_NIVEAU.DBF", DbfNiveau, EcrireNiveaux},
    {"VOK_LIBELLECOURS.DBF", DbfLibelleCours, EcrireLibellesCours},
    {"VOK_PROFESSEUR.DBF", DbfProfesseur, EcrireProfesseurs},
    {"VOK_GROUPE.DBF", DbfGroupe, EcrireGroupes},
    {"VOK_CLASSE.DBF", DbfClasse, EcrireClasses},
    {"VOK_PARTITION.DBF", DbfPartition, EcrirePartitions},
    {"VOK_PARTIE.DBF", DbfPartie, EcrireParties},
    {"VOK_SALLE.DBF", DbfSalle, EcrireSalles},
    {"VOK_CNTMATIERECLASSE.DBF", DbfCntMatiereClasse, EcrireContraintesMatiereClasse},
    {"VOK_RELATIONRESSOURCE.DBF", DbfRelationRessource, EcrireSansArticle},
    {"VOK_RELATIONPROFMATIERE.DBF", DbfRelationProfMatiere, EcrireRelationsProfMatiere},
    {"VOK_RELATIONPROFNIVEAU.DBF", DbfRelationProfNiveau, EcrireRelationsProfNiveau},
    {"VOK_PROFINCOMPATIBLE.DBF", DbfProfIncompatible, EcrireProfsIncompatibles},
    // The council tables are not kept by this base yet.
    {"VOK_PRESIDENT.DBF", DbfPresident, EcrireSansArticle},
};

} // namespace

std::span<const TFichierExportDBase> FichiersDBaseReferences() { return DbfFichiersReferences; }

void EcrireFichierSansArticle(TFichierDBase& fichier) { EcrireSansArticle(fichier); }

void PreparerFichiersDBaseReferences()
{
    std::vector<uint32_t>& professeurs = ProfesseursDeLEtablissement();
    professeurs.clear();
    if (!FiltreActif())
        return;
    auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
    TCours* c = TableCoursCourante();
    const CrochetsEtatsCours& etats = CrochetsDesEtatsCours();
    if (!r || !c)
        return;
    XiPositionGuard gardeRelations(r);
    XiPositionGuard gardeCours(c);
    for (bool encore = XiPremier(r, 0); encore; encore = XiSuivant(r, 0)) {
        if (r->GenreRessource != 0 || !XiLireArticle(c, r->Cours))
            continue;
        if (!etats.CoursDEtablissement || etats.CoursDEtablissement(EtablissementExporte()))
            professeurs.push_back(r->Ressource);
    }
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
}

} // namespace exportdbase
