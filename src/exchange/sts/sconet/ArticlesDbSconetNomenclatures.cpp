#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"

#include "framework/base/Crochets.h"

using namespace sconet;

const TDescriptionSconet& TArticleDbSconetBEENomencMEF::Decrite()
{
    static const TDescriptionSconet d = DescriptionParCodeSconet(
        "MEF",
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
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencMatiere::Decrite()
{
    static const TDescriptionSconet d = DescriptionParCodeSconet(
        "MATIERE",
        {ChTexte("CODE_MATIERE", "CodeMatiere"), ChRogne("CODE_GESTION", "CodeGestion"),
         ChRogne("LIBELLE_COURT", "LibelleCourt"), ChTexte("LIBELLE_LONG", "LibelleLong"),
         ChTexte("LIBELLE_EDITION", "LibelleEdition"), ChTexte("MATIERE_ETP", "MatiereETP")},
        "MatiereParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencProgramme::Decrite()
{
    static const TDescriptionSconet d{
        "PROGRAMME",
        {},
        {ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF", TRegleSconet::ReferenceErreur),
         ChRef<TArticleDbSconetBEENomencMatiere>("CODE_MATIERE", "NumeroMatiere", TRegleSconet::ReferenceErreur),
         ChTexte("CODE_MODALITE_ELECT", "CodeModaliteElection"), ChDecimal("HORAIRE", "Horaire")},
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencOptionObligatoire::Decrite()
{
    static const TDescriptionSconet d{
        "OPTION_OBLIGATOIRE",
        {},
        {ChTexte("CODE_MEF", "CodeMEF"), ChTexte("CODE_MATIERE", "CodeMatiere"), ChTexte("RANG_OPTION", "RangOption")},
    };
    return d;
}

// The code lists: a code, its short and long labels, sometimes a fourth field.

const TDescriptionSconet& TArticleDbSconetBEENomencModaliteElection::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("MODALITE_ELECTION", ChTexte("CODE_MODALITE_ELECT", "CodeModaliteElect"),
                           "ModaliteParCodeParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencRegime::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("REGIME", ChRogne("CODE_REGIME", "CodeRegime"), "RegimeParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencLienParente::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("LIEN_PARENTE", ChTexte("CODE_PARENTE", "CodeParente"), "ParenteParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencBourse::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("BOURSE", ChTexte("CODE_BOURSE", "CodeBourse"), "BourseParCode",
                           {ChTexte("BOURSE_NATIONALE", "BourseNationale")});
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencProfession::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("PROFESSION", ChTexte("CODE_PROFESSION", "CodeProfession"), "ProfessionParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencSituationEmploi::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("SITUATION_EMPLOI", ChTexte("CODE_SITUATION", "CodeSituation"), "SituationParCode",
                           {ChTexte("TRANS_SITUATION", "TransSituation")});
    return d;
}

// Which employment situations go with a profession: the index runs on both codes, the key is the first.
const TDescriptionSconet& TArticleDbSconetBEENomencPCSSituation::Decrite()
{
    static const TDescriptionSconet d{
        "PCS_SITUATION",
        {},
        {ChTexte("CODE_PROFESSION", "CodeProfession"), ChTexte("CODE_SITUATION", "CodeSituation")},
        {{"ProfessionParCode", {0, 1}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencProvenance::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("PROVENANCE", ChRogne("CODE_PROVENANCE", "CodeProvenance"), "ProvenanceParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencMotifSortie::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("MOTIF_SORTIE", ChTexte("CODE_MOTIF_SORTIE", "CodeMotifSortie"), "MotifSortieParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencStatutEleve::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("STATUT_ELEVE", ChTexte("CODE_STATUT", "CodeStatut"), "StatutEleveParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencContrat::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("CONTRAT", ChTexte("CODE_CONTRAT", "CodeContrat"), "ContratParCode");
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencTypeEtablissement::Decrite()
{
    static const TDescriptionSconet d =
        ListeDeCodesSconet("TYPE_ETABLISSEMENT", ChTexte("CODE_TYPE_ETAB", "CodeTypeEtab"), "TypeEtabParCode");
    return d;
}

// ---- File ----------------------------------------------------------------------------------------

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature()
    : TFichierXMLSconet("BEE_NOMENCLATURES", "BEE_Nomenclature.xsd",
                        {Conteneur<TArticleDbSconetBEENomencMEF>("MEFS"),
                         Conteneur<TArticleDbSconetBEENomencMatiere>("MATIERES"),
                         Conteneur<TArticleDbSconetBEENomencProgramme>("PROGRAMMES"),
                         Conteneur<TArticleDbSconetBEENomencOptionObligatoire>("OPTIONS_OBLIGATOIRES"),
                         Conteneur<TArticleDbSconetBEENomencModaliteElection>("MODALITES_ELECTION"),
                         Conteneur<TArticleDbSconetBEENomencRegime>("REGIMES"),
                         Conteneur<TArticleDbSconetBEENomencLienParente>("LIENS_PARENTE"),
                         Conteneur<TArticleDbSconetBEENomencBourse>("BOURSES"),
                         Conteneur<TArticleDbSconetBEENomencProfession>("PROFESSIONS"),
                         Conteneur<TArticleDbSconetBEENomencSituationEmploi>("SITUATIONS_EMPLOI"),
                         Conteneur<TArticleDbSconetBEENomencPCSSituation>("PCS_SITUATIONS_EMPLOI"),
                         Conteneur<TArticleDbSconetBEENomencProvenance>("PROVENANCES"),
                         Conteneur<TArticleDbSconetBEENomencMotifSortie>("MOTIFS_SORTIE"),
                         Conteneur<TArticleDbSconetBEENomencStatutEleve>("STATUTS_ELEVE"),
                         Conteneur<TArticleDbSconetBEENomencContrat>("CONTRATS"),
                         Conteneur<TArticleDbSconetBEENomencTypeEtablissement>("TYPES_ETABLISSEMENT")})
{
    ControleEtablissement = true;
}

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetNomenclatures()
{
    VOK_UNITE_INSCRITE();
    InscrireArticlesSconet<TArticleDbSconetBEENomencMEF, TArticleDbSconetBEENomencMatiere,
                           TArticleDbSconetBEENomencProgramme, TArticleDbSconetBEENomencOptionObligatoire,
                           TArticleDbSconetBEENomencModaliteElection, TArticleDbSconetBEENomencRegime,
                           TArticleDbSconetBEENomencLienParente, TArticleDbSconetBEENomencBourse,
                           TArticleDbSconetBEENomencProfession, TArticleDbSconetBEENomencSituationEmploi,
                           TArticleDbSconetBEENomencPCSSituation, TArticleDbSconetBEENomencProvenance,
                           TArticleDbSconetBEENomencMotifSortie, TArticleDbSconetBEENomencStatutEleve,
                           TArticleDbSconetBEENomencContrat, TArticleDbSconetBEENomencTypeEtablissement>();
}
