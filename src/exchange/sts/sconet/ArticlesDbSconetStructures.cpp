/*
 * Describes the structures file: divisions and groups, which share one field list, and the rows
 * nested in them that give their MEF and, for a group, its divisions. A nested row carries the
 * number of the structure that contains it in a field with no tag of its own. The transfer classes
 * read these fields by position.
 */
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"

#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "framework/base/Crochets.h"

using namespace sconet;

namespace {

// Divisions and groups share their fields; codes are compared without their trailing blanks.
std::vector<TChampSconet> ChampsStructureSconet()
{
    // The transfer relies on this order: 0 is the name, 2 the contract reference and 3 the
    // establishment's code.
    return {ChRogneDroite("CODE_STRUCTURE", "CodeStructure"), ChTexte("LIBELLE_LONG", "LibelleLong"),
            ChRef<TArticleDbSconetBEENomencContrat>("CODE_CONTRAT", "NumeroContrat"), ChTexte("CODE_RNE", "CodeRNE")};
}

} // namespace

const TDescriptionSconet TArticleDbSconetBEEStructDivision::FDescription =
    DescriptionParCodeSconet("DIVISION", ChampsStructureSconet(), "StructureParCode",
                             {Conteneur<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE")});

const TDescriptionSconet TArticleDbSconetBEEStructGroupe::FDescription =
    DescriptionParCodeSconet("GROUPE", ChampsStructureSconet(), "GroupeParCode",
                             {Conteneur<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE"),
                              Conteneur<TArticleDbSconetBEEStructDivisionsAppartenance>("DIVISIONS_APPARTENANCE")});

// One class serves the rows of both divisions and groups. Field 1 holds the number of the
// containing structure and field 2 tells which table that number belongs to; division 4 and group
// 4 would be confused without it. The transfer skips the rows where EstGroupe is set.
const TDescriptionSconet TArticleDbSconetBEEStructMEFAppartenace::FDescription{
    "MEF_APPARTENANCE",
    {},
    {ChRef<TArticleDbSconetBEENomencMEF>("CODE_MEF", "NumeroMEF", TRegleSconet::ReferenceErreur),
     ChNumero("NumeroStructure"), ChBooleen("EstGroupe")},
    {},
    -1,
    TLienSconet::Copie,
    1,
    2,
    &ClassOf<TArticleDbSconetBEEStructGroupe>};

// Field 0 is the division drawn from, field 1 the group that contains the row. The division's code
// is looked up without its trailing blanks, as the divisions store it.
const TDescriptionSconet TArticleDbSconetBEEStructDivisionsAppartenance::FDescription{
    "DIVISION_APPARTENANCE",
    {},
    {ChRef<TArticleDbSconetBEEStructDivision>("CODE_STRUCTURE", "NumeroStructure",
                                              TRegleSconet::ReferenceRogneeDroiteErreur),
     ChNumero("NumeroGroupe")},
    {},
    -1,
    TLienSconet::Copie,
    1};

// ---- Start-up ------------------------------------------------------------------------------------

void InscrireArticlesDbSconetStructures()
{
    VOK_UNITE_INSCRITE();
    InscrireArticlesSconet<TArticleDbSconetBEEStructDivision, TArticleDbSconetBEEStructMEFAppartenace,
                           TArticleDbSconetBEEStructGroupe, TArticleDbSconetBEEStructDivisionsAppartenance>();
}
