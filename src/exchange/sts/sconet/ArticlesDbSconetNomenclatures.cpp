#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"

#include "framework/base/Crochets.h"

using namespace sconet;

const TDescriptionSconet& TArticleDbSconetBEENomencMEF::Decrite()
{
    static const TDescriptionSconet d{
        "MEF",
        {},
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
        {{"MEFParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencMatiere::Decrite()
{
    static const TDescriptionSconet d{
        "MATIERE",
        {},
        {ChTexte("CODE_MATIERE", "CodeMatiere"), ChRogne("CODE_GESTION", "CodeGestion"),
         ChRogne("LIBELLE_COURT", "LibelleCourt"), ChTexte("LIBELLE_LONG", "LibelleLong"),
         ChTexte("LIBELLE_EDITION", "LibelleEdition"), ChTexte("MATIERE_ETP", "MatiereETP")},
        {{"MatiereParCode", {0}}},
        0,
    };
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
    static const TDescriptionSconet d{
        "MODALITE_ELECTION",
        {},
        {ChTexte("CODE_MODALITE_ELECT", "CodeModaliteElect"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"ModaliteParCodeParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencRegime::Decrite()
{
    static const TDescriptionSconet d{
        "REGIME",
        {},
        {ChRogne("CODE_REGIME", "CodeRegime"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"RegimeParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencLienParente::Decrite()
{
    static const TDescriptionSconet d{
        "LIEN_PARENTE",
        {},
        {ChTexte("CODE_PARENTE", "CodeParente"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"ParenteParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencBourse::Decrite()
{
    static const TDescriptionSconet d{
        "BOURSE",
        {},
        {ChTexte("CODE_BOURSE", "CodeBourse"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong"), ChTexte("BOURSE_NATIONALE", "BourseNationale")},
        {{"BourseParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencProfession::Decrite()
{
    static const TDescriptionSconet d{
        "PROFESSION",
        {},
        {ChTexte("CODE_PROFESSION", "CodeProfession"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"ProfessionParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencSituationEmploi::Decrite()
{
    static const TDescriptionSconet d{
        "SITUATION_EMPLOI",
        {},
        {ChTexte("CODE_SITUATION", "CodeSituation"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong"), ChTexte("TRANS_SITUATION", "TransSituation")},
        {{"SituationParCode", {0}}},
        0,
    };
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
    static const TDescriptionSconet d{
        "PROVENANCE",
        {},
        {ChRogne("CODE_PROVENANCE", "CodeProvenance"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"ProvenanceParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencMotifSortie::Decrite()
{
    static const TDescriptionSconet d{
        "MOTIF_SORTIE",
        {},
        {ChTexte("CODE_MOTIF_SORTIE", "CodeMotifSortie"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"MotifSortieParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencStatutEleve::Decrite()
{
    static const TDescriptionSconet d{
        "STATUT_ELEVE",
        {},
        {ChTexte("CODE_STATUT", "CodeStatut"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"StatutEleveParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencContrat::Decrite()
{
    static const TDescriptionSconet d{
        "CONTRAT",
        {},
        {ChTexte("CODE_CONTRAT", "CodeContrat"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"ContratParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEENomencTypeEtablissement::Decrite()
{
    static const TDescriptionSconet d{
        "TYPE_ETABLISSEMENT",
        {},
        {ChTexte("CODE_TYPE_ETAB", "CodeTypeEtab"), ChTexte("LIBELLE_COURT", "LibelleCourt"),
         ChTexte("LIBELLE_LONG", "LibelleLong")},
        {{"TypeEtabParCode", {0}}},
        0,
    };
    return d;
}

// ---- File ----------------------------------------------------------------------------------------

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature()
{
    Racine = "BEE_NOMENCLATURES";
    NomSchema = "BEE_Nomenclature.xsd";
    ControleEtablissement = true;
}

void TFichierXMLSconetNomenclature::DeclarerElements(TDbXMLReader& lecteur)
{
    DeclarerDebut(lecteur);
    lecteur.AjouterAssociation("MEFS", neTable, ClassOf<TArticleDbSconetBEENomencMEF>());
    lecteur.AjouterAssociation("MATIERES", neTable, ClassOf<TArticleDbSconetBEENomencMatiere>());
    lecteur.AjouterAssociation("PROGRAMMES", neTable, ClassOf<TArticleDbSconetBEENomencProgramme>());
    lecteur.AjouterAssociation("OPTIONS_OBLIGATOIRES", neTable, ClassOf<TArticleDbSconetBEENomencOptionObligatoire>());
    lecteur.AjouterAssociation("MODALITES_ELECTION", neTable, ClassOf<TArticleDbSconetBEENomencModaliteElection>());
    lecteur.AjouterAssociation("REGIMES", neTable, ClassOf<TArticleDbSconetBEENomencRegime>());
    lecteur.AjouterAssociation("LIENS_PARENTE", neTable, ClassOf<TArticleDbSconetBEENomencLienParente>());
    lecteur.AjouterAssociation("BOURSES", neTable, ClassOf<TArticleDbSconetBEENomencBourse>());
    lecteur.AjouterAssociation("PROFESSIONS", neTable, ClassOf<TArticleDbSconetBEENomencProfession>());
    lecteur.AjouterAssociation("SITUATIONS_EMPLOI", neTable, ClassOf<TArticleDbSconetBEENomencSituationEmploi>());
    lecteur.AjouterAssociation("PCS_SITUATIONS_EMPLOI", neTable, ClassOf<TArticleDbSconetBEENomencPCSSituation>());
    lecteur.AjouterAssociation("PROVENANCES", neTable, ClassOf<TArticleDbSconetBEENomencProvenance>());
    lecteur.AjouterAssociation("MOTIFS_SORTIE", neTable, ClassOf<TArticleDbSconetBEENomencMotifSortie>());
    lecteur.AjouterAssociation("STATUTS_ELEVE", neTable, ClassOf<TArticleDbSconetBEENomencStatutEleve>());
    lecteur.AjouterAssociation("CONTRATS", neTable, ClassOf<TArticleDbSconetBEENomencContrat>());
    lecteur.AjouterAssociation("TYPES_ETABLISSEMENT", neTable, ClassOf<TArticleDbSconetBEENomencTypeEtablissement>());
}

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetNomenclatures()
{
    VOK_UNITE_INSCRITE();
    InscrireArticleSconet<TArticleDbSconetBEENomencMEF>();
    InscrireArticleSconet<TArticleDbSconetBEENomencMatiere>();
    InscrireArticleSconet<TArticleDbSconetBEENomencProgramme>();
    InscrireArticleSconet<TArticleDbSconetBEENomencOptionObligatoire>();
    InscrireArticleSconet<TArticleDbSconetBEENomencModaliteElection>();
    InscrireArticleSconet<TArticleDbSconetBEENomencRegime>();
    InscrireArticleSconet<TArticleDbSconetBEENomencLienParente>();
    InscrireArticleSconet<TArticleDbSconetBEENomencBourse>();
    InscrireArticleSconet<TArticleDbSconetBEENomencProfession>();
    InscrireArticleSconet<TArticleDbSconetBEENomencSituationEmploi>();
    InscrireArticleSconet<TArticleDbSconetBEENomencPCSSituation>();
    InscrireArticleSconet<TArticleDbSconetBEENomencProvenance>();
    InscrireArticleSconet<TArticleDbSconetBEENomencMotifSortie>();
    InscrireArticleSconet<TArticleDbSconetBEENomencStatutEleve>();
    InscrireArticleSconet<TArticleDbSconetBEENomencContrat>();
    InscrireArticleSconet<TArticleDbSconetBEENomencTypeEtablissement>();
}
