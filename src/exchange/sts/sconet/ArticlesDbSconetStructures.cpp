#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"

#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "framework/base/Crochets.h"

using namespace sconet;

namespace {

// Divisions and groups share their fields; codes are compared without their trailing blanks.
std::vector<TChampSconet> ChampsStructureSconet()
{
    return {ChRogneDroite("CODE_STRUCTURE", "CodeStructure"), ChTexte("LIBELLE_LONG", "LibelleLong"),
            ChRef<TArticleDbSconetBEENomencContrat>("CODE_CONTRAT", "NumeroContrat"), ChTexte("CODE_RNE", "CodeRNE")};
}

} // namespace

const TDescriptionSconet& TArticleDbSconetBEEStructDivision::Decrite()
{
    static const TDescriptionSconet d{
        "DIVISION",
        {Conteneur<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE")},
        ChampsStructureSconet(),
        {{"StructureParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEEStructGroupe::Decrite()
{
    static const TDescriptionSconet d{
        "GROUPE",
        {Conteneur<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE"),
         Conteneur<TArticleDbSconetBEEStructDivisionsAppartenance>("DIVISIONS_APPARTENANCE")},
        ChampsStructureSconet(),
        {{"GroupeParCode", {0}}},
        0,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEEStructMEFAppartenace::Decrite()
{
    static const TDescriptionSconet d{
        "MEF_APPARTENANCE",
        {},
        {ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF", TRegleSconet::ReferenceErreur),
         ChNumero("NumeroStructure"), ChBooleen("EstGroupe")},
        {},
        -1,
        TLienSconet::Copie,
        1,
        2,
        &ClassOf<TArticleDbSconetBEEStructGroupe>,
    };
    return d;
}

const TDescriptionSconet& TArticleDbSconetBEEStructDivisionsAppartenance::Decrite()
{
    static const TDescriptionSconet d{
        "DIVISION_APPARTENANCE",
        {},
        {ChRef<TArticleDbSconetBEEStructDivision>("CODE_STRUCTURE", "NumeroStructure",
                                                  TRegleSconet::ReferenceRogneeDroiteErreur),
         ChNumero("NumeroGroupe")},
        {},
        -1,
        TLienSconet::Copie,
        1,
    };
    return d;
}

// ---- File ----------------------------------------------------------------------------------------

TFichierXMLSconetStructures::TFichierXMLSconetStructures()
{
    Racine = "BEE_STRUCTURES";
    NomSchema = "BEE_Structure.xsd";
    ControleEtablissement = true;
}

void TFichierXMLSconetStructures::DeclarerElements(TDbXMLReader& lecteur)
{
    DeclarerDebut(lecteur);
    lecteur.AjouterAssociation("DIVISIONS", neTable, ClassOf<TArticleDbSconetBEEStructDivision>());
    // Memberships met here have no enclosing division or group: they are refused.
    lecteur.AjouterAssociation("MEFS_APPARTENANCE", neTable, ClassOf<TArticleDbSconetBEEStructMEFAppartenace>());
    lecteur.AjouterAssociation("GROUPES", neTable, ClassOf<TArticleDbSconetBEEStructGroupe>());
    lecteur.AjouterAssociation("DIVISIONS_APPARTENANCE", neTable,
                               ClassOf<TArticleDbSconetBEEStructDivisionsAppartenance>());
}

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetStructures()
{
    VOK_UNITE_INSCRITE();
    InscrireArticleSconet<TArticleDbSconetBEEStructDivision>();
    InscrireArticleSconet<TArticleDbSconetBEEStructMEFAppartenace>();
    InscrireArticleSconet<TArticleDbSconetBEEStructGroupe>();
    InscrireArticleSconet<TArticleDbSconetBEEStructDivisionsAppartenance>();
}
