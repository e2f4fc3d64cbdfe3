#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"

#include "framework/base/Crochets.h"

using namespace sconet;

const TDescriptionSconet TArticleDbSconetBEEGeoPaysNationalite::FDescription =
    ListeDeCodesSconet("PAYS_NATIONALITE", ChTexte("CODE_PAYS", "CodePays"), "PaysParCode");

const TDescriptionSconet TArticleDbSconetBEEGeoDepartement::FDescription = DescriptionParCodeSconet(
    "DEPARTEMENT",
    {ChTexte("CODE_DEPARTEMENT_INSEE", "CodeDepartementInsee"), ChTexte("CODE_DEPARTEMENT_MEN", "CodeDepartementMen"),
     ChTexte("CODE_ACADEMIE", "CodeAcademie"), ChTexte("LIBELLE_LONG", "LibelleLong")},
    "DepartementParCodeInsee");

const TDescriptionSconet TArticleDbSconetBEEGeoCommune::FDescription = DescriptionParCodeSconet(
    "COMMUNE",
    {ChTexte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"), ChTexte("CODE_DEPARTEMENT_INSEE", "CodeDepartementInsee"),
     ChTexte("LIBELLE_LONG", "LibelleLong")},
    "CommuneParCodeInsee");

const TDescriptionSconet TArticleDbSconetBEEEtabmtAcademie::FDescription{
    "ACADEMIE",
    {Conteneur<TArticleDbSconetBEEEtabmtEtablissement>("ETABLISSEMENTS")},
    {ChTexte("CODE_ACADEMIE", "CodeAcademie")}};

const TDescriptionSconet TArticleDbSconetBEEEtabmtEtablissement::FDescription{
    "ETABLISSEMENT",
    {},
    {
        ChNumero("NumeroAcademie"),
        ChTexte("CODE_RNE", "CodeRNE"),
        ChTexte("CODE_NATURE", "CodeNature"),
        ChTexte("CODE_TYPE_ETAB", "CodeTypeEtab"),
        ChTexte("CODE_SECTEUR", "CodeSecteur"),
        ChTexte("SIGLE", "Sigle"),
        ChTexte("CODE_PAYS", "CodePays"),
        ChTexte("DENOM_PRINC", "DenomPrinc"),
        ChTexte("DENOM_COMPL", "DenomCompl"),
        ChTexte("MINISTERE", "Ministere"),
        ChTexte("LIGNE1_ADRESSE", "Ligne1Adresse"),
        ChTexte("LIGNE2_ADRESSE", "Ligne2Adresse"),
        ChTexte("LIGNE3_ADRESSE", "Ligne3Adresse"),
        ChTexte("LIGNE4_ADRESSE", "Ligne4Adresse"),
        ChTexte("BOITE_POSTALE", "BoitePostale"),
        ChTexte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"),
        ChTexte("CODE_POSTAL", "CodePostal"),
        ChTexte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
        ChDate("DATE_OUVERTURE", "DateOuverture"),
        ChDate("DATE_FERMETURE", "DateFermeture"),
        ChTexte("MEL", "Mel"),
        ChTexte("TELEPHONE", "Telephone"),
    },
    {{"EtabParCode", {1}}},
    1,
    TLienSconet::Copie,
    0};

const TDescriptionSconet TArticleDbSconetBEECommunUAJ::FDescription{
    "",
    {},
    {
        ChTexte("ETAB_UAJ_ID", "EtabUAJId"),
        ChTexte("NUM_SIREN", "NumSiren"),
        ChTexte("DENOM_PRINC", "DenomPrinc"),
        ChTexte("DENOM_COMPL", "DenomCompl"),
        ChTexte("NOM_RESP", "NomResp"),
        ChTexte("QUAL_RESP", "QualResp"),
        ChTexte("LIGNE1_ADRESSE", "Ligne1Adresse"),
        ChTexte("LIGNE2_ADRESSE", "Ligne2Adresse"),
        ChTexte("LIGNE3_ADRESSE", "Ligne3Adresse"),
        ChTexte("LIGNE4_ADRESSE", "Ligne4Adresse"),
        // BOITE_POST and SECTEUR_CODE here, where the other files say BOITE_POSTALE and CODE_SECTEUR.
        ChTexte("BOITE_POST", "BoitePost"),
        ChTexte("COMMUNE_ETRANGERE", "CommuneEtrangere"),
        ChTexte("TELEPHONE", "Telephone"),
        ChTexte("TELECOPIE", "Telecopie"),
        ChTexte("MEL_1", "Mel1"),
        ChTexte("MEL_2", "Mel2"),
        ChTexte("CODE_TYPE_ETAB", "CodeTypeEtab"),
        ChTexte("SECTEUR_CODE", "SecteurCode"),
        ChTexte("CODE_POSTAL", "CodePostal"),
        ChRef<TArticleDbSconetBEEGeoCommune>("CODE_COMMUNE_INSEE", "NumeroCommuneInsee"),
        ChRef<TArticleDbSconetBEEGeoPaysNationalite>("CODE_PAYS", "NumeroPays"),
    }};

const TDescriptionSconet TArticleDbSconetBEECommunAnneeScolaire::FDescription{
    "",
    {},
    {ChDate("DATE_DEBUT_ELEVE", "DateDebutEleve"), ChDate("DATE_FIN_ELEVE", "DateFinEleve"),
     ChDate("DATE_DEBUT_PROF", "DateDebutProf"), ChDate("DATE_FIN_PROF", "DateFinProf")}};

const TDescriptionSconet TArticleDbSconetBEECommunPeriodePedagogique::FDescription{
    "PERIODE_PEDAGOGIQUE",
    {},
    {ChTexte("CODE_PERIODE", "CodePeriode"), ChDate("DATE_DEBUT", "DateDebut"), ChDate("DATE_FIN", "DateFin"),
     ChTexte("LL_PERIODE", "LLPeriode"), ChTexte("LL_ORIENTATION", "LLOrientation"), ChTexte("INDICE", "Indice"),
     ChTexte("CODE_TYPE_PERIODE", "CodeTypePeriode")}};

const TDescriptionSconet TArticleDbSconetBEECommunCalendrierFermeture::FDescription{
    "CALENDRIER_FERMETURE",
    {},
    {ChTexte("LC_MOTIF", "MotifLibelleCourt"), ChTexte("LL_MOTIF", "MotifLibelleLong"),
     ChDate("DATE_DEBUT", "DateDebut"), ChDate("DATE_FIN", "DateFin"), ChTexte("LL_FERMETURE", "LibelleFermeture")}};

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetGeographie()
{
    VOK_UNITE_INSCRITE();
    InscrireArticlesSconet<TArticleDbSconetBEEGeoPaysNationalite, TArticleDbSconetBEEGeoDepartement,
                           TArticleDbSconetBEEGeoCommune, TArticleDbSconetBEEEtabmtAcademie,
                           TArticleDbSconetBEEEtabmtEtablissement, TArticleDbSconetBEECommunUAJ,
                           TArticleDbSconetBEECommunAnneeScolaire, TArticleDbSconetBEECommunPeriodePedagogique,
                           TArticleDbSconetBEECommunCalendrierFermeture>();
}
