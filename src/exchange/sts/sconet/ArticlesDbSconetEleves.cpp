#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"

#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "framework/base/Crochets.h"

#include <utility>
#include <vector>

using namespace sconet;

namespace {

// The lines of an address, from the first line to the foreign town, kept as read.
std::vector<TChampSconet> ChampsLignesAdresseSconet()
{
    return {ChTexte("LIGNE1_ADRESSE", "Ligne1Adresse"), ChTexte("LIGNE2_ADRESSE", "Ligne2Adresse"),
            ChTexte("LIGNE3_ADRESSE", "Ligne3Adresse"), ChTexte("LIGNE4_ADRESSE", "Ligne4Adresse"),
            ChTexte("BOITE_POSTALE", "BoitePostale"),   ChTexte("COMMUNE_ETRANGERE", "CommuneEtrangere")};
}

// The students' and the persons' addresses share their fields, all kept as read, keyed by their identifier;
// each gives its number back to the record of the identifier (`retour`).
TDescriptionSconet DescriptionAdresseSconet(const char* index, TRetourAdresseSconet retour)
{
    return {"ADRESSE",
            {},
            SuiteDeChampsSconet({{ChTexte("ADRESSE_ID", "AdresseId")},
                                 ChampsLignesAdresseSconet(),
                                 {ChTexte("CODE_POSTAL", "CodePostal"), ChTexte("CODE_PAYS", "CodePays"),
                                  ChTexte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"), ChTexte("LL_PAYS", "LLPays"),
                                  ChTexte("CODE_DEPARTEMENT", "CodeDepartement"),
                                  ChTexte("LIBELLE_POSTAL", "LibellePostal")}}),
            {{index, {0}}},
            0,
            TLienSconet::Aucun,
            -1,
            -1,
            nullptr,
            retour};
}

// The two identifiers by which the student's side records name their student.
std::vector<TChampSconet> ChampsIdentifiantsEleveSconet()
{
    return {ChTexte("ELEVE_ID", "EleveId"), ChTexte("ELENOET", "Elenoet")};
}

// A student's side record that encloses only its one nested record.
TDescriptionSconet DescriptionEnveloppeEleveSconet(const char* element, TImbricationSconet imbrication)
{
    return {element, {imbrication}, ChampsIdentifiantsEleveSconet()};
}

// A record nested in a student's, linked to it through the student's identifier (its field 0).
TDescriptionSconet DescriptionFilleDeLEleveSconet(std::vector<TChampSconet> champs, std::vector<TIndexSconet> index = {})
{
    return {"", {}, std::move(champs), std::move(index), -1, TLienSconet::IdentifiantEleve, 0, -1,
            &ClassOf<TArticleDbSconetBEEEleveEleve>};
}

} // namespace

const TDescriptionSconet TArticleDbSconetBEEEleveEleve::FDescription{
    "ELEVE",
    {Imbrique<TArticleDbSconetBEEEleveScolariteAnDernier>("SCOLARITE_AN_DERNIER")},
    {
        ChTexte("ELEVE_ID", "EleveId"),
        ChTexte("ELENOET", "Elenoet"),
        ChTexte("ID_NATIONAL", "IdNational"),
        ChTexte("ID_ELEVE_ETAB", "IdEleveEtab"),
        ChTexte("NOM", "Nom"),
        ChTexte("PRENOM", "Prenom"),
        ChTexte("PRENOM2", "Prenom2"),
        ChTexte("PRENOM3", "Prenom3"),
        ChDate("DATE_NAISS", "DateNaiss"),
        ChTexte("DOUBLEMENT", "Doublement"),
        ChTexte("TEL_PROFESSIONNEL", "TelProfessionnel"),
        ChRef<TArticleDbSconetBEEGeoPaysNationalite>("CODE_PAYS", "NumeroPays"),
        ChTexte("ACCEPTE_SMS", "AccepteSMS"),
        ChDate("DATE_MODIFICATION", "DateModification"),
        ChDate("DATE_SORTIE", "DateSortie"),
        ChTexte("MEL", "Mel"),
        ChRef<TArticleDbSconetBEENomencRegime>("CODE_REGIME", "NumeroRegime", TRegleSconet::ReferenceRognee),
        ChDate("DATE_ENTREE", "DateEntree"),
        ChTexte("VILLE_NAISS", "VilleNaissance"),
        ChTexte("ADRESSE_ID", "AdresseId"),
        ChNumero("NumeroAdresse"),
        ChRef<TArticleDbSconetBEENomencMotifSortie>("CODE_MOTIF_SORTIE", "NumeroMotifSortie"),
        ChTexte("TEL_PERSONNEL", "TelPersonnel"),
        ChTexte("CODE_SEXE", "CodeSexe"),
        ChTexte("TEL_PORTABLE", "TelPortable"),
        ChRef<TArticleDbSconetBEEGeoPaysNationalite>("CODE_PAYS_NAT", "NumeroPaysNat"),
        ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF"),
        ChRef<TArticleDbSconetBEEGeoDepartement>("CODE_DEPARTEMENT_NAISS", "NumeroDepartementNaiss"),
        ChRef<TArticleDbSconetBEEGeoCommune>("CODE_COMMUNE_INSEE_NAISS", "NumeroCommuneNaiss"),
        ChTexte("ADHESION_TRANSPORT", "AdhesionTransport"),
        ChRef<TArticleDbSconetBEENomencProvenance>("CODE_PROVENANCE", "NumeroProvenance"),
    },
    {{"EleveParCode", {0}}, {"EleveParAdresseId", {19}}},
    0};

const TDescriptionSconet TArticleDbSconetBEEEleveScolariteAnDernier::FDescription{
    "",
    {},
    SuiteDeChampsSconet({{
                             ChNumero("NumeroEleve"),
                             ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF"),
                             ChTexte("CODE_STRUCTURE", "CodeStructure"),
                             ChTexte("CODE_RNE", "CodeRNE"),
                             ChTexte("CODE_NATURE", "CodeNature"),
                             ChTexte("SIGLE", "Sigle"),
                             ChTexte("DENOM_PRINC", "DenomPrinc"),
                             ChTexte("DENOM_COMPL", "DenomCompl"),
                         },
                         ChampsLignesAdresseSconet(),
                         {
                             ChTexte("MEL", "Mel"),
                             ChTexte("TELEPHONE", "Telephone"),
                             ChTexte("CODE_COMMUNE_INSEE", "CodeCommuneInsee"),
                             ChTexte("LL_COMMUNE_INSEE", "LLCommuneInsee"),
                         }}),
    {},
    -1,
    TLienSconet::Copie,
    0};

const TDescriptionSconet TArticleDbSconetBEEEleveOption::FDescription =
    DescriptionEnveloppeEleveSconet("OPTION", Imbrique<TArticleDbSconetBEEEleveOptionEleve>("OPTIONS_ELEVE"));

const TDescriptionSconet TArticleDbSconetBEEEleveOptionEleve::FDescription = DescriptionFilleDeLEleveSconet(
    {ChNumero("NumeroEleve"), ChTexte("NUM_OPTION", "NumOption"),
     // A number despite its name.
     ChRef<TArticleDbSconetBEENomencModaliteElection>("CODE_MODALITE_ELECT", "CodeModaliteElect"),
     ChRef<TArticleDbSconetBEENomencMatiere>("CODE_MATIERE", "NumeroMatiere")});

const TDescriptionSconet TArticleDbSconetBEEEleveStructuresEleve::FDescription =
    DescriptionEnveloppeEleveSconet("STRUCTURES_ELEVE", Imbrique<TArticleDbSconetBEEEleveStructures>("STRUCTURE"));

const TDescriptionSconet TArticleDbSconetBEEEleveStructures::FDescription =
    DescriptionFilleDeLEleveSconet({ChNumero("NumeroEleve"), ChRogneDroite("CODE_STRUCTURE", "CodeStructure"),
                                    ChTexte("TYPE_STRUCTURE", "TypeStructure")},
                                   {{"IndexBEEEleveStructuresParNumeroEleve", {0}}});

const TDescriptionSconet TArticleDbSconetBEEEleveBourse::FDescription{
    "BOURSE",
    {},
    SuiteDeChampsSconet(
        {ChampsIdentifiantsEleveSconet(), {ChRef<TArticleDbSconetBEENomencBourse>("CODE_BOURSE", "NumeroBourse")}})};

const TDescriptionSconet TArticleDbSconetBEEEleveAdresse::FDescription =
    DescriptionAdresseSconet("AdresseElParCode", {&ClassOf<TArticleDbSconetBEEEleveEleve>, 19, 20});

const TDescriptionSconet TArticleDbSconetBEERespPersonne::FDescription{
    "PERSONNE",
    {},
    {
        ChTexte("PERSONNE_ID", "PersonneId"),
        ChTexte("LC_CIVILITE", "LCCivilite"),
        ChTexte("LL_CIVILITE", "LLCivilite"),
        ChTexte("NOM", "Nom"),
        ChTexte("PRENOM", "Prenom"),
        ChTexte("TEL_PERSONNEL", "TelPersonnel"),
        ChTexte("TEL_PORTABLE", "TelPortable"),
        ChTexte("ACCEPTE_SMS", "AccepteSMS"),
        ChTexte("TEL_PROFESSIONNEL", "TelProfessionnel"),
        ChTexte("MEL", "Mel"),
        ChTexte("COMMUNICATION_ADRESSE", "CommunicationAdresse"),
        ChTexte("ADRESSE_ID", "AdresseId"),
        ChNumero("NumeroAdresse"),
        ChRef<TArticleDbSconetBEENomencProfession>("CODE_PROFESSION", "NumeroProfession"),
    },
    {{"PersonneParCode", {0}}, {"PersonneParAdresseId", {11}}},
    0};

const TDescriptionSconet TArticleDbSconetBEERespResponsableEleve::FDescription{
    "RESPONSABLE_ELEVE",
    {},
    {
        ChRef<TArticleDbSconetBEEEleveEleve>("ELEVE_ID", "NumeroEleve"),
        ChRef<TArticleDbSconetBEERespPersonne>("PERSONNE_ID", "NumeroPersonne"),
        ChTexte("RESP_LEGAL", "RespLegal"),
        ChRef<TArticleDbSconetBEENomencLienParente>("CODE_PARENTE", "NumeroParente"),
        ChTexte("RESP_FINANCIER", "RespFinancier"),
        ChTexte("PERS_PAIEMENT", "PersPaiement"),
        ChTexte("PERS_CONTACT", "PersContact"),
    }};

const TDescriptionSconet TArticleDbSconetBEERespAdresse::FDescription =
    DescriptionAdresseSconet("AdresseParCode", {&ClassOf<TArticleDbSconetBEERespPersonne>, 11, 12});

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetEleves()
{
    VOK_UNITE_INSCRITE();
    InscrireArticlesSconet<TArticleDbSconetBEEEleveEleve, TArticleDbSconetBEEEleveScolariteAnDernier,
                           TArticleDbSconetBEEEleveOption, TArticleDbSconetBEEEleveOptionEleve,
                           TArticleDbSconetBEEEleveStructuresEleve, TArticleDbSconetBEEEleveStructures,
                           TArticleDbSconetBEEEleveBourse, TArticleDbSconetBEEEleveAdresse,
                           TArticleDbSconetBEERespPersonne, TArticleDbSconetBEERespResponsableEleve,
                           TArticleDbSconetBEERespAdresse>();
}
