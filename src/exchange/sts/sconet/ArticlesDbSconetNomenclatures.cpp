/*
 * Describes how the tags of the nomenclatures file become records: which tag makes a record, which
 * child elements fill its fields, and which index finds it by code. The descriptions are static
 * data, built at start-up and registered by the function at the end. Field order is part of the
 * contract, because the transfer classes read fields by position through calls such as
 * GetString(0) or GetCardinal(1). Other files' records point at these tables through references
 * resolved by code.
 */
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"

#include "framework/base/Crochets.h"

using namespace sconet;

// The transfer reads the first five fields by position: 0 goes to the base's Matricule, 1 and 2
// form its pair of codes, 3 is the long label and 4 the ordinary label. A new field therefore
// belongs at the end; inserted before LIBELLE_EDITION it would shift those reads without a compile
// error.
const TDescriptionSconet TArticleDbSconetBEENomencMEF::FDescription =
    DescriptionParCodeSconet("MEF",
                             {
                                 ChTexte("CODE_MEF", "CodeMEF"),
                                 ChTexte("FORMATION", "Formation"),
                                 ChTexte("SPECIALITE", "Specialite"),
                                 ChTexte("LIBELLE_LONG", "LibelleLong"),
                                 ChTexte("LIBELLE_EDITION", "LibelleEdition"),
                                 ChTexte("STATUT_MEF", "StatutMEF"),
                                 ChTexte("MEF_RATTACHEMENT", "MEFRattachement"),
                                 ChTexte("CODE_MEFSTAT", "CodeMEFStat"),
                                 ChTexte("NB_OPT_OBLIG", "NbOptOblig"),
                                 ChTexte("NB_OPT_MINI", "NbOptMini"),
                                 ChTexte("RENFORCEMENT_LANGUES", "RenforcementLangues"),
                                 ChTexte("INSCRIPTION_ETAB", "InscriptionEtab"),
                                 ChTexte("MEF_ORIGINE", "MEFOrigine"),
                                 ChDate("DATE_OUVERTURE", "DateOuverture"),
                                 ChDate("DATE_FERMETURE", "DateFermeture"),
                             },
                             "MEFParCode");

// Two codes live side by side: CODE_MATIERE (field 0) becomes the subject's Matricule, while
// CODE_GESTION (field 1) becomes the Code by which the transfer finds an existing subject.
// LIBELLE_COURT and LIBELLE_LONG, fields 2 and 3, supply the two labels; the last two fields are
// not read by the transfer.
const TDescriptionSconet TArticleDbSconetBEENomencMatiere::FDescription =
    DescriptionParCodeSconet("MATIERE",
                             {ChTexte("CODE_MATIERE", "CodeMatiere"), ChRogne("CODE_GESTION", "CodeGestion"),
                              ChRogne("LIBELLE_COURT", "LibelleCourt"), ChTexte("LIBELLE_LONG", "LibelleLong"),
                              ChTexte("LIBELLE_EDITION", "LibelleEdition"), ChTexte("MATIERE_ETP", "MatiereETP")},
                             "MatiereParCode");

// Joins a MEF to a subject. Fields 0 and 1 hold record numbers in the MEF and MATIERE tables
// rather than the codes of the file, so the transfer reads them with GetCardinal and turns them
// into base records. Field 2 is the one-letter election mode and field 3 the hours, read as a
// double.
const TDescriptionSconet TArticleDbSconetBEENomencProgramme::FDescription{
    "PROGRAMME",
    {},
    {ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF", TRegleSconet::ReferenceErreur),
     ChRef<TArticleDbSconetBEENomencMatiere>("CODE_MATIERE", "NumeroMatiere", TRegleSconet::ReferenceErreur),
     ChTexte("CODE_MODALITE_ELECT", "CodeModaliteElection"), ChDecimal("HORAIRE", "Horaire")}};

// Unlike PROGRAMME, this table keeps both codes as plain text and makes no reference to the MEF or
// MATIERE tables.
const TDescriptionSconet TArticleDbSconetBEENomencOptionObligatoire::FDescription{
    "OPTION_OBLIGATOIRE",
    {},
    {ChTexte("CODE_MEF", "CodeMEF"), ChTexte("CODE_MATIERE", "CodeMatiere"), ChTexte("RANG_OPTION", "RangOption")}};

// The code lists: a code, its short and long labels, sometimes a fourth field.

const TDescriptionSconet TArticleDbSconetBEENomencModaliteElection::FDescription = ListeDeCodesSconet(
    "MODALITE_ELECTION", ChTexte("CODE_MODALITE_ELECT", "CodeModaliteElect"), "ModaliteParCodeParCode");

// The student transfer reads this list by position: 0 is the code, 1 the short label and 2 the
// long label, on which an existing regime is looked up.
const TDescriptionSconet TArticleDbSconetBEENomencRegime::FDescription =
    ListeDeCodesSconet("REGIME", ChRogne("CODE_REGIME", "CodeRegime"), "RegimeParCode");

// Field 0, the kinship code, serves as the last resort for a guardian's civility: the transfer
// compares it with "1", "2" and "0".
const TDescriptionSconet TArticleDbSconetBEENomencLienParente::FDescription =
    ListeDeCodesSconet("LIEN_PARENTE", ChTexte("CODE_PARENTE", "CodeParente"), "ParenteParCode");

const TDescriptionSconet TArticleDbSconetBEENomencBourse::FDescription = ListeDeCodesSconet(
    "BOURSE", ChTexte("CODE_BOURSE", "CodeBourse"), "BourseParCode", {ChTexte("BOURSE_NATIONALE", "BourseNationale")});

// PCS_SITUATION below uses the same index name, ProfessionParCode, for an index of its own that
// covers two fields.
const TDescriptionSconet TArticleDbSconetBEENomencProfession::FDescription =
    ListeDeCodesSconet("PROFESSION", ChTexte("CODE_PROFESSION", "CodeProfession"), "ProfessionParCode");

const TDescriptionSconet TArticleDbSconetBEENomencSituationEmploi::FDescription =
    ListeDeCodesSconet("SITUATION_EMPLOI", ChTexte("CODE_SITUATION", "CodeSituation"), "SituationParCode",
                       {ChTexte("TRANS_SITUATION", "TransSituation")});

// Which employment situations go with a profession: the index runs on both codes, the key is the first.
const TDescriptionSconet TArticleDbSconetBEENomencPCSSituation::FDescription{
    "PCS_SITUATION",
    {},
    {ChTexte("CODE_PROFESSION", "CodeProfession"), ChTexte("CODE_SITUATION", "CodeSituation")},
    {{"ProfessionParCode", {0, 1}}},
    0};

const TDescriptionSconet TArticleDbSconetBEENomencProvenance::FDescription =
    ListeDeCodesSconet("PROVENANCE", ChRogne("CODE_PROVENANCE", "CodeProvenance"), "ProvenanceParCode");

const TDescriptionSconet TArticleDbSconetBEENomencMotifSortie::FDescription =
    ListeDeCodesSconet("MOTIF_SORTIE", ChTexte("CODE_MOTIF_SORTIE", "CodeMotifSortie"), "MotifSortieParCode");

const TDescriptionSconet TArticleDbSconetBEENomencStatutEleve::FDescription =
    ListeDeCodesSconet("STATUT_ELEVE", ChTexte("CODE_STATUT", "CodeStatut"), "StatutEleveParCode");

// Divisions and groups refer to this list through their CODE_CONTRAT. The transfer keeps just the
// first character of the code, so two codes that begin alike would end up on the same contract.
const TDescriptionSconet TArticleDbSconetBEENomencContrat::FDescription =
    ListeDeCodesSconet("CONTRAT", ChTexte("CODE_CONTRAT", "CodeContrat"), "ContratParCode");

const TDescriptionSconet TArticleDbSconetBEENomencTypeEtablissement::FDescription =
    ListeDeCodesSconet("TYPE_ETABLISSEMENT", ChTexte("CODE_TYPE_ETAB", "CodeTypeEtab"), "TypeEtabParCode");

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetNomenclatures()
{
    VOK_UNITE_INSCRITE();
    // A description has no effect until its class is listed here, so a new article class needs
    // three changes: the declaration in the header, the description above and an entry in this
    // list.
    InscrireArticlesSconet<TArticleDbSconetBEENomencMEF, TArticleDbSconetBEENomencMatiere,
                           TArticleDbSconetBEENomencProgramme, TArticleDbSconetBEENomencOptionObligatoire,
                           TArticleDbSconetBEENomencModaliteElection, TArticleDbSconetBEENomencRegime,
                           TArticleDbSconetBEENomencLienParente, TArticleDbSconetBEENomencBourse,
                           TArticleDbSconetBEENomencProfession, TArticleDbSconetBEENomencSituationEmploi,
                           TArticleDbSconetBEENomencPCSSituation, TArticleDbSconetBEENomencProvenance,
                           TArticleDbSconetBEENomencMotifSortie, TArticleDbSconetBEENomencStatutEleve,
                           TArticleDbSconetBEENomencContrat, TArticleDbSconetBEENomencTypeEtablissement>();
}
