/*
 * Describes the STS record kinds in one table of fields, attributes, indexes and defaults, and
 * lets TArticleSTSWeb read, write, look up and link records from that table instead of through
 * code per kind. A field's number ties the parts together: the typed getters and setters, the
 * index keys and the published properties use it. On import, Convertir turns a tag's text into a
 * typed value and LierAuParent fills the link fields; on export, GetValeurAttribut turns fields
 * back into text. Work beyond the table goes through process-wide function pointers, which do
 * nothing until installed. DeclarerIndexSTS must run before NumeroIndex can give an index.
 */
#include "exchange/sts/ArticlesSTS.h"

#include "exchange/sts/ConversionImportExport.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ProprietesPubliees.h"

#include <array>
#include <iterator>

namespace {

using TT = TTypeChampSTS;

// The base of the other builders: members not set here keep the initial values of TChampSTS. An
// empty `balise` is meaningful, since Convertir refuses a field without a tag.
TChampSTS ChampLuSTS(int32_t n, std::string_view propriete, TT type, std::string_view balise)
{
    TChampSTS c;
    c.Numero = n;
    c.Propriete = propriete;
    c.Type = type;
    c.Balise = balise;
    return c;
}

// Only sets the flag; the cut itself happens in Convertir, before the value is stored or looked
// up. Leading and inner blanks are kept.
TChampSTS ChampSansBlancsSTS(int32_t n, std::string_view propriete, std::string_view balise)
{
    TChampSTS c = ChampLuSTS(n, propriete, TT::Texte, balise);
    c.SansBlancsFinaux = true;
    return c;
}

// The file gives a code but the field stores the number of the record that has it, hence the
// Cardinal type. Convertir tests Reference before the type, so the code is never parsed as a
// number. `manque` chooses what an unknown code leads to.
TChampSTS ChampReferenceSTS(int32_t n, std::string_view propriete, std::string_view balise, TGenreArticle genre,
                            TManqueSTS manque)
{
    TChampSTS c = ChampLuSTS(n, propriete, TT::Cardinal, balise);
    c.Reference = genre;
    c.Manque = manque;
    return c;
}

// A link has no tag because its value does not come from text: LierAuParent fills it from the
// parent record. EstGroupe is a yes/no field; the other link holds the parent's number.
TChampSTS ChampLienSTS(int32_t n, std::string_view propriete, TLienSTS lien)
{
    TChampSTS c = ChampLuSTS(n, propriete, lien == TLienSTS::EstGroupe ? TT::Booleen : TT::Cardinal, {});
    c.Lien = lien;
    return c;
}

// The default is written by Initialiser, which handles only Reel and Cardinal fields and takes 0
// as "no default". A default given to a field of another type has no effect.
TChampSTS AvecDefautSTS(TChampSTS c, double defaut)
{
    c.Defaut = defaut;
    return c;
}

// A field of an export-only class: never read from a file.
TChampSTS ChampExportSTS(int32_t n, std::string_view propriete, TT type)
{
    // The empty tag is what makes the field export-only: Convertir answers it with an error
    // status.
    return ChampLuSTS(n, propriete, type, {});
}

// The number for "no record", held as a double because one default member serves both real and
// cardinal fields.
constexpr double AucunArticleSTS = double(PositionAucune);
// Short names for the table below. Convertir passes Cr and Er to CleEnNumero as two separate
// flags, create or error; Av sets neither of them.
constexpr auto Av = TManqueSTS::Avertissement;
constexpr auto Er = TManqueSTS::Erreur;
constexpr auto Cr = TManqueSTS::Creation;
using TF = TFormeSTS;

// The text and code classes of the nomenclatures: Code, LibelleCourt, LibelleLong.
std::vector<TChampSTS> ChampsCodeLibellesSTS()
{
    // Returned by value so that a kind can add its own fields to its copy. The next free number is
    // 3, as used by AR_MEFSTAT4 and AR_MOD_COURS.
    return {ChampLuSTS(0, "Code", TT::Texte, "CODE"), ChampLuSTS(1, "LibelleCourt", TT::Texte, "LIBELLE_COURT"),
            ChampLuSTS(2, "LibelleLong", TT::Texte, "LIBELLE_LONG")};
}

// The contracts' and the subjects' first fields: the code, its management code and its two labels.
std::vector<TChampSTS> ChampsCodeGestionLibellesSTS()
{
    // CodeGestion takes number 1 here, so the two labels are 2 and 3, not 1 and 2 as in
    // ChampsCodeLibellesSTS. Additions go on from 4.
    return {ChampLuSTS(0, "Code", TT::Texte, "CODE"), ChampLuSTS(1, "CodeGestion", TT::Texte, "CODE_GESTION"),
            ChampLuSTS(2, "LibelleCourt", TT::Texte, "LIBELLE_COURT"),
            ChampLuSTS(3, "LibelleLong", TT::Texte, "LIBELLE_LONG")};
}

// A kind keyed on its code, field 0, which its one index runs on.
void CleSurCodeSTS(TDescriptionArticleSTS& d, std::string_view index)
{
    // Replaces the whole index list, so this index is number 0, the one PreparerRecherche searches
    // with. The index and ChampCle must name the same field, or the search would fill a field that
    // the index does not run on.
    d.Index = {{index, {0}, true}};
    d.ChampCle = 0;
}

// `suite` after the fields.
void AjouterChampsSTS(std::vector<TChampSTS>& champs, std::vector<TChampSTS> suite)
{
    // The added fields keep the numbers they were built with; nothing is renumbered, so the caller
    // must give numbers that follow on from those already in `champs`.
    champs.insert(champs.end(), std::make_move_iterator(suite.begin()), std::make_move_iterator(suite.end()));
}

// The head count a structure or a membership carries, from field `premier` on.
std::vector<TChampSTS> ChampsEffectifsSTS(int32_t premier)
{
    // Takes two numbers: `premier` 2 gives fields 2 and 3 for a structure, while 3 gives 3 and 4
    // for an AR_MEF_APPARTENANCE record.
    return {ChampLuSTS(premier, "EffectifPrevu", TT::Cardinal, "EFFECTIF_PREVU"),
            ChampLuSTS(premier + 1, "EffectifCalcule", TT::Cardinal, "EFFECTIF_CALCULE")};
}

// The divisions' and the groups' first fields: the code without its trailing blanks, the label, the head count.
std::vector<TChampSTS> ChampsStructureSTS()
{
    std::vector<TChampSTS> champs{ChampSansBlancsSTS(0, "Code", "CODE"),
                                  ChampLuSTS(1, "LibelleLong", TT::Texte, "LIBELLE_LONG")};
    // The head counts take 2 and 3, so divisions and groups both continue with their own fields
    // from 4.
    AjouterChampsSTS(champs, ChampsEffectifsSTS(2));
    return champs;
}

// How to read the entries: an index is its name, its key fields in order of comparison, and
// whether the key is unique; an attribute is its number, its text form, the field it reads and,
// for the Code form, the kind whose key is written. Changing a field's number means changing it in
// the indexes, attributes, defaults and ChampCle of the same kind too.
std::array<TDescriptionArticleSTS, NombreGenresArticles> FaireDescriptionsSTS()
{
    std::array<TDescriptionArticleSTS, NombreGenresArticles> d;
    // Each entry gets its own kind first, so one that is not filled in below still answers with
    // the right Genre.
    for (int32_t g = 0; g < NombreGenresArticles; ++g)
        d[size_t(g)].Genre = TGenreArticle(g);

    d[AR_UAJ].Champs = {ChampLuSTS(0, "Code", TT::Texte, "CODE"), ChampLuSTS(1, "Sigle", TT::Texte, "SIGLE"),
                        ChampLuSTS(2, "DenomPrinc", TT::Texte, "DENOM_PRINC"),
                        ChampLuSTS(3, "DenomCompl", TT::Texte, "DENOM_COMPL"),
                        ChampLuSTS(4, "CodeNature", TT::Texte, "CODE_NATURE"),
                        ChampLuSTS(5, "CodeCategorie", TT::Texte, "CODE_CATEGORIE"),
                        ChampLuSTS(6, "MentionDistribution", TT::Texte, "MENTION_DISTRIBUTION"),
                        ChampLuSTS(7, "Adresse", TT::Texte, "ADRESSE"), ChampLuSTS(8, "Commune", TT::Texte, "COMMUNE"),
                        ChampLuSTS(9, "CodePostal", TT::Texte, "CODE_POSTAL"),
                        ChampLuSTS(10, "BoitePostale", TT::Texte, "BOITE_POSTALE"),
                        ChampLuSTS(11, "Cedex", TT::Texte, "CEDEX"), ChampLuSTS(12, "Telephone", TT::Texte, "TELEPHONE"),
                        ChampLuSTS(13, "Statut", TT::Texte, "STATUT"),
                        ChampLuSTS(14, "EtablissementSensible", TT::Booleen, "ETABLISSEMENT_SENSIBLE")};
    CleSurCodeSTS(d[AR_UAJ], "UAJParCode");
    // Attribute number -1 matches whatever number is asked for, so GetValeurAttribut gives the
    // code for any attribute of this kind.
    d[AR_UAJ].Attributs = {{-1, TF::Texte, 0, AR_AUCUN}};

    d[AR_ANNEE_SCOLAIRE].Champs = {ChampLuSTS(0, "Annee", TT::Cardinal, "ANNEE"),
                                   ChampLuSTS(1, "DateDebut", TT::Date, "DATE_DEBUT"),
                                   ChampLuSTS(2, "DateFin", TT::Date, "DATE_FIN")};
    // The same catch-all entry, but the field is a number and needs the Decimal form.
    d[AR_ANNEE_SCOLAIRE].Attributs = {{-1, TF::Decimal, 0, AR_AUCUN}};

    d[AR_ACADEMIE].Champs = {ChampLuSTS(0, "Code", TT::Texte, "CODE"), ChampLuSTS(1, "Libelle", TT::Texte, "LIBELLE"),
                             ChampLienSTS(2, "NumeroEtablissement", TLienSTS::Parent)};

    d[AR_TYPE_AHE].Champs = ChampsCodeLibellesSTS();
    // Unique on code and short label together, so one code may appear with two different short
    // labels. The text key remains the code alone.
    d[AR_TYPE_AHE].Index = {{"TypeAHEParCode", {0, 1}, true}};
    d[AR_TYPE_AHE].ChampCle = 0;

    d[AR_CIVILITE].Champs = ChampsCodeLibellesSTS();
    CleSurCodeSTS(d[AR_CIVILITE], "CiviliteParCode");

    d[AR_MEFSTAT4].Champs = ChampsCodeLibellesSTS();
    d[AR_MEFSTAT4].Champs.push_back(ChampLuSTS(3, "IndemnitePP", TT::Booleen, "INDEMNITE_PP_AUTORISEE"));
    CleSurCodeSTS(d[AR_MEFSTAT4], "MEFSTAT4ParCode");

    d[AR_TAUX_POND].Champs = {ChampLuSTS(0, "Taux", TT::Reel, "TAUX"), ChampLuSTS(1, "CpgeBts", TT::Texte, "CPGE_BTS")};
    d[AR_TAUX_POND].Index = {{"TauxPondParCode", {0}, true}};

    d[AR_MOD_COURS].Champs = ChampsCodeLibellesSTS();
    d[AR_MOD_COURS].Champs.push_back(ChampLuSTS(3, "CoEnseignement", TT::Booleen, "CO_ENS"));
    CleSurCodeSTS(d[AR_MOD_COURS], "CodeModCours");

    d[AR_CONTRAT].Champs = ChampsCodeGestionLibellesSTS();
    CleSurCodeSTS(d[AR_CONTRAT], "ContratParCode");

    d[AR_MATIERE].Champs = ChampsCodeGestionLibellesSTS();
    d[AR_MATIERE].Champs.push_back(ChampLuSTS(4, "LibelleEdition", TT::Texte, "LIBELLE_EDITION"));
    CleSurCodeSTS(d[AR_MATIERE], "MatiereParCode");

    d[AR_MEF].Champs = {ChampLuSTS(0, "Code", TT::Texte, "CODE"), ChampLuSTS(1, "Formation", TT::Texte, "FORMATION"),
                        ChampLuSTS(2, "Specialite", TT::Texte, "SPECIALITE"),
                        ChampLuSTS(3, "LibelleLong", TT::Texte, "LIBELLE_LONG"),
                        ChampLuSTS(4, "LibelleEdition", TT::Texte, "LIBELLE_EDITION"),
                        ChampLuSTS(5, "Mefstat11", TT::Texte, "MEFSTAT11"),
                        ChampReferenceSTS(6, "NumeroMefstat4", "MEFSTAT4", AR_MEFSTAT4, Av)};
    CleSurCodeSTS(d[AR_MEF], "MEFParCode");

    // Both references are part of the unique key below, so an unknown code is an error here,
    // whereas AR_MEF only uses the warning setting for its MEFSTAT4.
    d[AR_PROGRAMME].Champs = {ChampReferenceSTS(0, "NumeroMEF", "CODE_MEF", AR_MEF, Er),
                              ChampReferenceSTS(1, "NumeroMatiere", "CODE_MATIERE", AR_MATIERE, Er),
                              ChampLuSTS(2, "Horaire", TT::Reel, "HORAIRE")};
    d[AR_PROGRAMME].Index = {{"ProgrammeParNumeroMEFEtNumeroMatiere", {0, 1}, true}};

    d[AR_INDIVIDU].Champs = {ChampLuSTS(0, "TypeRessource", TT::Texte, "TYPE"), ChampLuSTS(1, "Id", TT::Entier, "ID"),
                             ChampLuSTS(2, "Sexe", TT::Texte, "SEXE"),
                             ChampReferenceSTS(3, "NumeroCivilite", "CIVILITE", AR_CIVILITE, Av),
                             ChampLuSTS(4, "NomUsage", TT::Texte, "NOM_USAGE"),
                             ChampLuSTS(5, "NomPatronimique", TT::Texte, "NOM_PATRONYMIQUE"),
                             ChampLuSTS(6, "Prenom", TT::Texte, "PRENOM"),
                             ChampLuSTS(7, "DateNaissance", TT::Date, "DATE_NAISSANCE"),
                             AvecDefautSTS(ChampReferenceSTS(8, "NumeroGrade", "GRADE", AR_GRADE, Cr), AucunArticleSTS),
                             AvecDefautSTS(ChampReferenceSTS(9, "NumeroFonction", "FONCTION", AR_FONCTION, Cr),
                                           AucunArticleSTS)};
    // The resource type is not in the key, so Id alone has to identify a person. Id is an Entier
    // field, which sends Cle and PreparerRecherche through their integer branches.
    d[AR_INDIVIDU].Index = {{"IndividuParId", {1}, true}};
    d[AR_INDIVIDU].ChampCle = 1;
    d[AR_INDIVIDU].Attributs = {{1, TF::Decimal, 1, AR_AUCUN}};

    d[AR_PROF_PRINC].Champs = {ChampLienSTS(0, "NumeroIndividu", TLienSTS::Parent),
                               ChampSansBlancsSTS(1, "CodeStructure", "CODE_STRUCTURE"),
                               ChampLuSTS(2, "DateDebut", TT::Date, "DATE_DEBUT"),
                               ChampLuSTS(3, "DateFin", TT::Date, "DATE_FIN")};
    // The start date is part of the key, so the same person can have the same structure more than
    // once, provided the periods begin on different days.
    d[AR_PROF_PRINC].Index = {{"CodeIndividuStructure", {0, 1, 2}, true}};

    d[AR_DIVISION].Champs = ChampsStructureSTS();
    // Continues from number 4, after the shared structure fields. The rate is 1 from Initialiser
    // on, until a TAUX tag is converted.
    AjouterChampsSTS(d[AR_DIVISION].Champs, {ChampReferenceSTS(4, "NumeroContrat", "CODE_CONTRAT", AR_CONTRAT, Av),
                                             AvecDefautSTS(ChampLuSTS(5, "Taux", TT::Reel, "TAUX"), 1)});
    CleSurCodeSTS(d[AR_DIVISION], "DivisionParCode");
    d[AR_DIVISION].Attributs = {{0, TF::Texte, 0, AR_AUCUN}};

    d[AR_GROUPE].Champs = ChampsStructureSTS();
    AjouterChampsSTS(d[AR_GROUPE].Champs, {ChampLuSTS(4, "EffectifMax", TT::Cardinal, "EFFECTIF_MAX_EDT"),
                                           ChampReferenceSTS(5, "NumeroContrat", "CODE_CONTRAT", AR_CONTRAT, Av)});
    CleSurCodeSTS(d[AR_GROUPE], "GroupeParCode");
    // Attribute 3 is absent: the computed head count is read from the file, but asking for it as
    // an attribute gives an error status.
    d[AR_GROUPE].Attributs = {{0, TF::Texte, 0, AR_AUCUN},
                              {1, TF::Texte, 1, AR_AUCUN},
                              {2, TF::Borne, 2, AR_AUCUN},
                              {4, TF::Borne, 4, AR_AUCUN},
                              {5, TF::Code, 5, AR_CONTRAT}};
    // Only the contract has a default, 0. Asking EstValeurParDefautParNumeroChamp about another
    // field of a group returns false with an error set.
    d[AR_GROUPE].AvecValeursParDefaut = true;
    d[AR_GROUPE].ValeursParDefaut = {{5, TDefautSTS::Zero}};

    d[AR_SERVICE].Champs = {ChampReferenceSTS(0, "NumeroMatiere", "CODE_MATIERE", AR_MATIERE, Er),
                            ChampReferenceSTS(1, "NumeroModCours", "CODE_MOD_COURS", AR_MOD_COURS, Er),
                            ChampLienSTS(2, "NumeroStructure", TLienSTS::Parent),
                            ChampLienSTS(3, "EstGroupe", TLienSTS::EstGroupe),
                            ChampLuSTS(4, "Heure", TT::Duree, "HEURES_STRUCTURE"),
                            ChampLuSTS(5, "CoEnseignement", TT::Booleen, "CO_ENS")};
    // EstGroupe leads both keys because a structure number is only unique within its own kind:
    // division 7 and group 7 are different records. The second key compares co-teaching (5) before
    // hours (4), unlike the order in its name, and allows duplicates, since several services may
    // share these values.
    d[AR_SERVICE].Index = {
        {"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours", {3, 2, 0, 1}, true},
        {"ServiceParEstGroupeEtNumeroStructureEtNumeroModCoursEtHeureEtCoEns", {3, 2, 1, 5, 4}, false}};
    d[AR_SERVICE].Attributs = {{0, TF::Code, 0, AR_MATIERE},
                               {1, TF::Code, 1, AR_MOD_COURS},
                               {4, TF::Heures, 4, AR_AUCUN},
                               {5, TF::Booleen, 5, AR_AUCUN}};

    d[AR_MEF_APPARTENANCE].Champs = {ChampReferenceSTS(0, "NumeroMEF", "CODE", AR_MEF, Er),
                                     ChampLienSTS(1, "NumeroStructure", TLienSTS::Parent),
                                     ChampLienSTS(2, "EstGroupe", TLienSTS::EstGroupe)};
    AjouterChampsSTS(d[AR_MEF_APPARTENANCE].Champs, ChampsEffectifsSTS(3));
    // EstGroupe is needed here as well, to keep a division and a group with the same number apart.
    d[AR_MEF_APPARTENANCE].Index = {{"MEFAppartenanceParNumeroMEFEtNumeroStructureEtEstGroupe", {0, 1, 2}, true}};

    {
        // Built separately because it needs both a reference and the blank trimming, which no
        // single builder gives. Division codes are stored trimmed, so an untrimmed "6A  " would
        // not match the stored "6A".
        TChampSTS division = ChampReferenceSTS(0, "NumeroDivision", "CODE", AR_DIVISION, Er);
        division.SansBlancsFinaux = true;
        d[AR_DIVISION_APPARTENANCE].Champs = {division, ChampLienSTS(1, "NumeroGroupe", TLienSTS::Parent)};
        AjouterChampsSTS(d[AR_DIVISION_APPARTENANCE].Champs, ChampsEffectifsSTS(2));
    }
    // The group comes first in the key, despite the name, so the memberships of one group lie next
    // to each other in index order.
    d[AR_DIVISION_APPARTENANCE].Index = {{"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe", {1, 0}, true}};
    d[AR_DIVISION_APPARTENANCE].Attributs = {{0, TF::Code, 0, AR_DIVISION}, {2, TF::Borne, 2, AR_AUCUN}};

    // A code is all this kind holds, which is why AR_INDIVIDU can ask for a missing function to be
    // created from the code alone. The same goes for the grades.
    d[AR_FONCTION].Champs = {ChampLuSTS(0, "Code", TT::Texte, "CODE")};
    CleSurCodeSTS(d[AR_FONCTION], "FonctionParCode");

    d[AR_GRADE].Champs = {ChampLuSTS(0, "Code", TT::Texte, "CODE")};
    CleSurCodeSTS(d[AR_GRADE], "GradeParCode");

    d[AR_ENSEIGNANT].Champs = {ChampLienSTS(0, "NumeroService", TLienSTS::Parent),
                               ChampLuSTS(1, "TypeRessource", TT::Texte, "TYPE"),
                               ChampReferenceSTS(2, "NumeroIndividu", "ID", AR_INDIVIDU, Er),
                               ChampLuSTS(3, "HeuresAgent", TT::Duree, "HEURES_AGENT"),
                               AvecDefautSTS(ChampLuSTS(4, "TauxPonderation", TT::Reel, "TAUX_PONDERATION"), 1)};
    // A person appears at most once per service.
    d[AR_ENSEIGNANT].Index = {{"EnseignantParNumeroServiceEtNumeroIndividu", {0, 2}, true}};
    d[AR_ENSEIGNANT].Attributs = {{1, TF::Texte, 1, AR_AUCUN},
                                  {2, TF::Code, 2, AR_INDIVIDU},
                                  {3, TF::Heures, 3, AR_AUCUN},
                                  {4, TF::Reel, 4, AR_AUCUN}};
    d[AR_ENSEIGNANT].AvecValeursParDefaut = true;
    // Matches the field's initial value of 1, so a weighting that was never changed counts as
    // default.
    d[AR_ENSEIGNANT].ValeursParDefaut = {{4, TDefautSTS::Un}};

    // Built from export fields, the references are plain numbers here; they become codes only on
    // writing, through the Code attributes below.
    d[AR_INDEMNITE].Champs = {ChampExportSTS(0, "NumeroIndividu", TT::Cardinal),
                              ChampExportSTS(1, "NumeroStructure", TT::Cardinal),
                              ChampExportSTS(2, "NumeroMEFStat4", TT::Cardinal)};
    d[AR_INDEMNITE].Index = {{"IndemniteParNumeroIndividuEtNumeroStructure", {0, 1}, true}};
    // The structure's number is looked up among the divisions, so NumeroStructure must hold a
    // division's number, not a group's.
    d[AR_INDEMNITE].Attributs = {{0, TF::Code, 0, AR_INDIVIDU}, {1, TF::Code, 1, AR_DIVISION}, {2, TF::Code, 2, AR_MEFSTAT4}};

    d[AR_ARE].Champs = {ChampExportSTS(0, "NumeroIndividu", TT::Cardinal), ChampExportSTS(1, "NumeroAHE", TT::Cardinal),
                        ChampExportSTS(2, "Heures", TT::Duree)};
    d[AR_ARE].Index = {{"AREParNumeroIndividuEtNumeroAHE", {0, 1}, true}};
    d[AR_ARE].Attributs = {{0, TF::Code, 0, AR_INDIVIDU}, {1, TF::Code, 1, AR_TYPE_AHE}, {2, TF::Heures, 2, AR_AUCUN}};

    d[AR_PROF_DISC].Champs = {ChampLienSTS(0, "NumeroIndividu", TLienSTS::Parent),
                              ChampLuSTS(1, "CodeDiscipline", TT::Texte, "CODE"),
                              ChampLuSTS(2, "Heures", TT::Duree, "NB_HEURES"),
                              ChampLuSTS(3, "Libelle", TT::Texte, "LIBELLE_COURT")};
    // Not unique: a teacher may have several disciplines, and the index serves to find them all by
    // the teacher's number.
    d[AR_PROF_DISC].Index = {{"IDX_DisciplineProfesseurParNumeroIndividu", {0}, false}};

    d[AR_HORAIRE].Champs = {ChampExportSTS(0, "Jour", TT::Cardinal), ChampExportSTS(1, "DebutCours", TT::Texte),
                            ChampExportSTS(2, "FinCours", TT::Texte)};
    // One record per day at most.
    d[AR_HORAIRE].Index = {{"IDX_HoraireParJour", {0}, true}};
    d[AR_HORAIRE].Attributs = {{0, TF::Decimal, 0, AR_AUCUN}, {1, TF::Texte, 1, AR_AUCUN}, {2, TF::Texte, 2, AR_AUCUN}};

    d[AR_ALTERNANCE].Champs = {ChampExportSTS(0, "Code", TT::Texte), ChampExportSTS(1, "LibelleCourt", TT::Texte),
                               ChampExportSTS(2, "LibelleLong", TT::Texte)};
    CleSurCodeSTS(d[AR_ALTERNANCE], "IDX_AlternanceParCode");
    d[AR_ALTERNANCE].Attributs = {{0, TF::Texte, 0, AR_AUCUN}, {1, TF::Texte, 1, AR_AUCUN}, {2, TF::Texte, 2, AR_AUCUN}};

    d[AR_SEMAINE].Champs = {ChampExportSTS(0, "NumeroAlternance", TT::Cardinal), ChampExportSTS(1, "DateDebut", TT::Date)};
    d[AR_SEMAINE].Index = {{"IDX_SemaineParAlternanceEtDateDebut", {0, 1}, true}};
    // Only the date is an attribute. The alternance number serves the index, and asking for
    // attribute 0 gives an error status.
    d[AR_SEMAINE].Attributs = {{1, TF::Date, 1, AR_AUCUN}};

    d[AR_COURS].Champs = {ChampExportSTS(0, "NumeroEnseignant", TT::Cardinal),
                          ChampExportSTS(1, "NumeroAlternance", TT::Cardinal),
                          ChampExportSTS(2, "JourSemaine", TT::Cardinal), ChampExportSTS(3, "HeureDebut", TT::Texte),
                          ChampExportSTS(4, "Duree", TT::Texte),
                          ChampExportSTS(5, "CodeMatiereEtablissement", TT::Texte),
                          ChampExportSTS(6, "CodeSalle", TT::Texte)};
    // A teacher has at most one course starting at a given day and time. The start time is a text
    // field, so values need one fixed format for equal times to give equal keys.
    d[AR_COURS].Index = {{"IDX_CoursParEnseignantEtJourSemaineEtHeureDebut", {0, 2, 3}, true}};
    // Attributes 5 and 6 have the Vide form: they are known, so no error is raised, but their text
    // is empty whatever the field holds.
    d[AR_COURS].Attributs = {{1, TF::Code, 1, AR_ALTERNANCE},
                             {2, TF::Decimal, 2, AR_AUCUN},
                             {3, TF::Texte, 3, AR_AUCUN},
                             {4, TF::Texte, 4, AR_AUCUN},
                             {5, TF::Vide, 5, AR_AUCUN},
                             {6, TF::Vide, 6, AR_AUCUN}};
    d[AR_COURS].AvecValeursParDefaut = true;
    d[AR_COURS].ValeursParDefaut = {{5, TDefautSTS::Vide}, {6, TDefautSTS::Vide}};
    return d;
}

// Built on the first call and never changed afterwards, so references and pointers into it stay
// valid for the rest of the run. Being a local static, it does not depend on the order in which
// global objects are initialised.
const std::array<TDescriptionArticleSTS, NombreGenresArticles>& DescriptionsSTS()
{
    static const std::array<TDescriptionArticleSTS, NombreGenresArticles> descriptions = FaireDescriptionsSTS();
    return descriptions;
}

// The numbers of the indexes each class declared, by kind (two for the services).
std::array<std::array<int32_t, 2>, NombreGenresArticles> IndexDesClassesSTS = [] {
    // Starting from PositionAucune lets NumeroIndex answer "none" before the indexes are declared,
    // and for the second slot of kinds that have only one.
    std::array<std::array<int32_t, 2>, NombreGenresArticles> a;
    for (auto& i : a)
        i = {PositionAucune, PositionAucune};
    return a;
}();

// Searches by Numero, not by position in the list. Returns nullptr when no field has that number;
// otherwise the pointer is into `d`, which must outlive it.
const TChampSTS* ChampDeNumeroSTS(const TDescriptionArticleSTS& d, int32_t numero)
{
    for (const TChampSTS& c : d.Champs)
        if (c.Numero == numero)
            return &c;
    return nullptr;
}

// Removes the space character only, not tabs or line ends. For "6A  " `fin` goes from 4 to 2 and
// the result is "6A"; a text of blanks alone becomes empty.
std::string SansBlancsFinauxSTS(const std::string& texte)
{
    size_t fin = texte.size();
    while (fin > 0 && texte[fin - 1] == ' ')
        --fin;
    return texte.substr(0, fin);
}

// Shared by all the records of the process. While a pointer is null its step is skipped and counts
// as successful.
TArticleSTSWeb::TEtapeArticleSTS IntegrerSTS = nullptr;
TArticleSTSWeb::TEtapeArticleSTS AvantCreationSTS = nullptr;
TArticleSTSWeb::TOperationsSTS OperationsSTS;

} // namespace

// A kind out of range gets the description of kind 0 instead of reading past the array, so the
// result is always a valid reference but does not prove that the kind exists.
const TDescriptionArticleSTS& DescriptionArticleSTS(uint8_t genre)
{
    return DescriptionsSTS()[genre < NombreGenresArticles ? genre : 0];
}

// ---- TArticleSTSWeb -----------------------------------------------------------------------------

int32_t TArticleSTSWeb::NumeroIndex(TGenreArticle genre, int32_t n)
{
    // Two slots are kept per kind, so `n` is 0 or 1; anything else gives PositionAucune like an
    // undeclared index.
    if (genre >= NombreGenresArticles || n < 0 || n > 1)
        return PositionAucune;
    return IndexDesClassesSTS[genre][size_t(n)];
}

// The numbers are kept per kind, not per table: declaring a kind again on another table overwrites
// them. If several tables of one kind are in use, their indexes must therefore get the same
// numbers.
void TArticleSTSWeb::DeclarerIndexSTS(TTable& table, TGenreArticle genre)
{
    const TDescriptionArticleSTS& d = DescriptionArticleSTS(genre);
    // Stops at two, the number of slots kept; a third index in a description would not be created.
    for (size_t i = 0; i < d.Index.size() && i < 2; ++i) {
        std::vector<TDefinitionCleIndex> cle;
        for (const int32_t champ : d.Index[i].Champs)
            cle.push_back({uint32_t(champ), false, 0});
        IndexDesClassesSTS[genre][i] =
            table.CreerIndexDefinitions(std::string(d.Index[i].Nom), cle, d.Index[i].Unique ? ruiCleUnique : ruiSansRegle);
    }
}

void TArticleSTSWeb::Initialiser()
{
    TArticleEchangeSTS::Initialiser();
    // A transient article is handed out again after its driver and its parent are gone.
    ArticleParent = nullptr;
    Echange = nullptr;
    // Must follow the base initialisation, which would otherwise be free to overwrite these
    // values. Fields whose default is 0 are left as the base class set them.
    for (const TChampSTS& c : Description().Champs) {
        if (c.Defaut == 0)
            continue;
        if (c.Type == TT::Reel)
            SetDouble(c.Numero, c.Defaut);
        else if (c.Type == TT::Cardinal)
            SetCardinal(c.Numero, uint32_t(c.Defaut));
    }
}

// Allocates a new status at each call and keeps no pointer to it, so it belongs to whoever
// receives it. The text starts with the class name and the operation, to show which kind was asked
// for the unknown number.
TErreurStatut* TArticleSTSWeb::ChampInconnu(std::string_view operation, std::string_view inconnu) const
{
    return new TErreurStatut(ClassName() + "." + std::string(operation) + " : " + std::string(inconnu),
                             StatutSTS::Erreur);
}

// Converts one tag's text and stores it in field `numero`. Null means success; a status may be an
// error or only a warning, and the field may have been written in either case. Link and export
// fields have no tag and are refused before anything is stored.
TErreurStatut* TArticleSTSWeb::Convertir(int32_t numero, const std::string& texte)
{
    const TChampSTS* c = ChampDeNumeroSTS(Description(), numero);
    if (c == nullptr || c->Balise.empty())
        return ChampInconnu("Convertir", "Champ inconnu !");
    const std::string valeur = c->SansBlancsFinaux ? SansBlancsFinauxSTS(texte) : texte;
    if (c->Reference != AR_AUCUN) {
        TErreurStatut* erreur = nullptr;
        const uint32_t reference = TConversionImportExport::CleEnNumero(
            valeur, c->Reference, c->Manque == TManqueSTS::Creation, erreur, Echange, c->Manque == TManqueSTS::Erreur);
        // Stored even when `erreur` is set, so the caller must judge by the returned status and
        // not by the field's content.
        SetCardinal(numero, reference);
        return erreur;
    }
    switch (c->Type) {
    case TT::Texte:
        SetString(numero, valeur);
        break;
    case TT::Cardinal:
        SetCardinal(numero, uint32_t(TConversionImportExport::ChaineEnEntier(valeur)));
        break;
    case TT::Entier:
        SetInteger(numero, TConversionImportExport::ChaineEnEntier(valeur));
        break;
    case TT::Reel:
        SetDouble(numero, TConversionImportExport::ChaineEnReel(valeur));
        break;
    case TT::Booleen:
        SetBooleen(numero, TConversionImportExport::ChaineEnBooleen(valeur));
        break;
    case TT::Date: {
        // The result 0 is taken as "no date". An empty text thus clears the field silently, while
        // a non-empty text that gives 0 brings a warning.
        const double date = TConversionImportExport::ChaineEnDate(valeur);
        SetTDateTime(numero, date);
        // The field keeps no date; the user is told which value was not one.
        if (date == 0 && !valeur.empty())
            return new TErreurStatut(Format("%s : la valeur « %s » du champ %s n'est pas une date aaaa-mm-jj",
                                            {ClassName(), valeur, std::string(c->Balise)}),
                                     StatutSTS::Avertissement);
        break;
    }
    case TT::Duree:
        // The file counts in hours, the field in fractions of a day: "1.5" is stored as 1.5 / 24 =
        // 0.0625. GetValeurAttribut multiplies by 24 to get the hours back.
        SetDuree(numero, TypeDureeStockee(TConversionImportExport::ChaineEnReel(valeur) / 24.0));
        break;
    }
    return nullptr;
}

// The reverse of Convertir, but driven by the attribute list: `numero` is an attribute number, and
// the entry found names the field to read. The text is cleared first, so an unknown attribute
// leaves it empty along with the error.
TErreurStatut* TArticleSTSWeb::GetValeurAttribut(int32_t numero, std::string& texte)
{
    texte.clear();
    const TDescriptionArticleSTS& d = Description();
    const TAttributSTS* attribut = nullptr;
    // The first match wins, so a -1 entry hides those after it. The kinds that use one have no
    // other entry.
    for (const TAttributSTS& a : d.Attributs)
        if (a.Numero == numero || a.Numero == -1) {
            attribut = &a;
            break;
        }
    if (attribut == nullptr)
        return ChampInconnu("GetValeurAttribut", "Champ Inconnu !");
    const int32_t champ = attribut->Champ;
    const uint32_t sansBorne = 0xFFFFFFFFu;
    switch (attribut->Forme) {
    case TF::Texte:
        texte = GetString(champ);
        break;
    case TF::Decimal: {
        // The field's own type decides the getter: the individual's Id is an Entier, whereas the
        // school year or a weekday is a Cardinal.
        const TChampSTS* c = ChampDeNumeroSTS(d, champ);
        const uint32_t v = c != nullptr && c->Type == TT::Entier ? uint32_t(GetInteger(champ)) : GetCardinal(champ);
        texte = TConversionImportExport::EntierEnChaine(v, sansBorne, sansBorne);
        break;
    }
    case TF::Borne:
        texte = TConversionImportExport::EntierEnChaine(GetCardinal(champ), 0, 99);
        break;
    case TF::Heures:
        texte = TConversionImportExport::ReelEnChaine(GetDuree(champ).Valeur * 24.0);
        break;
    case TF::Reel:
        texte = TConversionImportExport::ReelEnChaine(GetDouble(champ));
        break;
    case TF::Booleen:
        texte = TConversionImportExport::BooleenEnChaine(GetBooleen(champ));
        break;
    case TF::Date:
        texte = TConversionImportExport::DateEnChaine(GetTDateTime(champ));
        break;
    case TF::Code: {
        // Turns the stored number back into the code of the record it refers to, the opposite of
        // CleEnNumero on import. The text and the status both come from this call, so a status may
        // accompany whatever text was set.
        TErreurStatut* erreur = nullptr;
        TConversionImportExport::NumeroEnCle(GetCardinal(champ), attribut->Genre, texte, erreur, Echange);
        return erreur;
    }
    case TF::Vide:
        break;
    }
    return nullptr;
}

// Gives the text by which other records refer to this one. A kind without a key field gives an
// empty text, not an error.
void TArticleSTSWeb::Cle(std::string& texte)
{
    const TDescriptionArticleSTS& d = Description();
    const TChampSTS* c = ChampDeNumeroSTS(d, d.ChampCle);
    if (c == nullptr)
        texte.clear();
    else if (c->Type == TT::Entier)
        texte = std::to_string(GetInteger(c->Numero));
    else
        texte = GetString(c->Numero);
}

// Puts the key into this record's own field, overwriting its value, so the record itself serves as
// the search pattern; use one whose content may be lost. `index` is set even when the kind has no
// key field, in which case no field is filled.
void TArticleSTSWeb::PreparerRecherche(const std::string& texte, int32_t& index)
{
    const TDescriptionArticleSTS& d = Description();
    index = NumeroIndex(Genre(), 0);
    const TChampSTS* c = ChampDeNumeroSTS(d, d.ChampCle);
    if (c == nullptr)
        return;
    if (c->Type == TT::Entier)
        SetInteger(c->Numero, TConversionImportExport::ChaineEnEntier(texte));
    else
        SetString(c->Numero, texte);
}

// Fills the link fields from ArticleParent, which must be set beforehand: Initialiser resets it to
// null. A kind without a Parent field succeeds without needing one.
TErreurStatut* TArticleSTSWeb::LierAuParent()
{
    const TDescriptionArticleSTS& d = Description();
    const TChampSTS* parent = nullptr;
    const TChampSTS* estGroupe = nullptr;
    for (const TChampSTS& c : d.Champs) {
        if (c.Lien == TLienSTS::Parent)
            parent = &c;
        else if (c.Lien == TLienSTS::EstGroupe)
            estGroupe = &c;
    }
    if (parent == nullptr)
        return nullptr;
    if (ArticleParent == nullptr)
        return new TErreurStatut(Format("%s - Impossible de lier au parent", {ClassName()}), StatutSTS::Erreur);
    // A parent that is not valid has no usable number, so the link is stored as PositionAucune and
    // no error is returned.
    const int32_t numero = ArticleParent->EstValide() ? ArticleParent->Numero() : PositionAucune;
    SetCardinal(parent->Numero, uint32_t(numero));
    // The parent's class decides: a TArticleGroupe gives true, any other class false. This flag
    // tells which kind the number just stored belongs to.
    if (estGroupe != nullptr)
        SetBooleen(estGroupe->Numero, dynamic_cast<TArticleGroupe*>(ArticleParent) != nullptr);
    return nullptr;
}

// False has two meanings: with `erreur` null the value is not a default or the kind has no
// defaults at all; with `erreur` set the kind has defaults but none for this field. Callers must
// look at both. `numero` is compared with field numbers, which equal the attribute numbers
// wherever the table declares defaults.
bool TArticleSTSWeb::EstValeurParDefautParNumeroChamp(int32_t numero, TErreurStatut*& erreur)
{
    erreur = nullptr;
    const TDescriptionArticleSTS& d = Description();
    if (!d.AvecValeursParDefaut)
        return false;
    for (const TValeurParDefautSTS& v : d.ValeursParDefaut) {
        if (v.Champ != numero)
            continue;
        switch (v.Defaut) {
        case TDefautSTS::Zero:
            return GetCardinal(numero) == 0;
        case TDefautSTS::Un:
            // An exact comparison is enough, as 1.0 has an exact double value; a weighting of 1.1
            // or 0.99 is not a default.
            return GetDouble(numero) == 1.0;
        case TDefautSTS::Vide:
            return GetString(numero).empty();
        }
    }
    erreur = ChampInconnu("EstValeurParDefautParNumeroChamp", "Champ inconnu !");
    return false;
}

TErreurStatut* TArticleSTSWeb::Integrer()
{
    return IntegrerSTS != nullptr ? IntegrerSTS(*this) : nullptr;
}

TErreurStatut* TArticleSTSWeb::AvantCreation()
{
    return AvantCreationSTS != nullptr ? AvantCreationSTS(*this) : nullptr;
}

// Calls the first step listed for the record's kind and ignores later ones for the same kind.
// `autre` runs only when no entry matches and may be null, which counts as success; the steps in
// the list are called without a test and must not be null.
TErreurStatut* EtapeSelonGenreSTS(TArticleSTSWeb& article, std::span<const TEtapeDuGenreSTS> etapes,
                                  TArticleSTSWeb::TEtapeArticleSTS autre)
{
    const TGenreArticle genre = article.Genre();
    for (const TEtapeDuGenreSTS& e : etapes)
        if (e.Genre == genre)
            return e.Etape(article);
    return autre != nullptr ? autre(article) : nullptr;
}

// Sets both steps together; passing null for one removes it.
void TArticleSTSWeb::FixerEtapesIntegration(TEtapeArticleSTS integrer, TEtapeArticleSTS avantCreation)
{
    IntegrerSTS = integrer;
    AvantCreationSTS = avantCreation;
}

// Replaces the whole set with a copy. An operation left null in `operations` is switched off, even
// if an earlier call had installed it.
void TArticleSTSWeb::FixerOperations(const TOperationsSTS& operations)
{
    OperationsSTS = operations;
}

TErreurStatut* TArticleSTSWeb::MettreAJourProfesseur()
{
    return OperationsSTS.MettreAJourProfesseur != nullptr ? OperationsSTS.MettreAJourProfesseur(*this) : nullptr;
}

TErreurStatut* TArticleSTSWeb::MettreAJourDiscipline()
{
    return OperationsSTS.MettreAJourDiscipline != nullptr ? OperationsSTS.MettreAJourDiscipline(*this) : nullptr;
}

TErreurStatut* TArticleSTSWeb::GenererCoursDuService(const std::vector<int32_t>& enseignants)
{
    return OperationsSTS.GenererCoursDuService != nullptr ? OperationsSTS.GenererCoursDuService(*this, enseignants)
                                                          : nullptr;
}

TErreurStatut* TArticleSTSWeb::GenererCoursCoEnseignement(const std::vector<int32_t>& services)
{
    return OperationsSTS.GenererCoursCoEnseignement != nullptr ? OperationsSTS.GenererCoursCoEnseignement(*this, services)
                                                               : nullptr;
}

// Unlike the other operations, this one falls back on the base class's answer when nothing is
// installed, since a plain null would not say whether to export.
bool TArticleSTSWeb::EstAExporter(TErreurStatut*& erreur)
{
    if (OperationsSTS.EstAExporter != nullptr)
        return OperationsSTS.EstAExporter(*this, erreur);
    return TArticleEchangeSTS::EstAExporter(erreur);
}

TInfoPropriete ProprieteChampEchange(std::string nom, int32_t index, TTypeChampSTS type, const char* nomCardinal)
{
    // Moves `nom` into the result, so it may run only once per call; each branch below returns
    // straight after it.
    const auto publiee = [&](const char* nomDuType, uint8_t genre, auto lire, auto ecrire) {
        return ProprieteArticle<TArticle>(std::move(nom), nomDuType, genre, index, lire, ecrire);
    };
    switch (type) {
    case TT::Cardinal: return publiee(nomCardinal, tkInteger, &TArticle::GetCardinal, &TArticle::SetCardinal);
    case TT::Entier: return publiee("Integer", tkInteger, &TArticle::GetInteger, &TArticle::SetInteger);
    case TT::Reel: return publiee("Double", tkFloat, &TArticle::GetDouble, &TArticle::SetDouble);
    case TT::Booleen: return publiee("Boolean", tkEnumeration, &TArticle::GetBooleen, &TArticle::SetBooleen);
    case TT::Date: return publiee("TDateTime", tkFloat, &TArticle::GetTDateTime, &TArticle::SetTDateTime);
    // Texte and Duree both end up as a String property. A caller that wants a duration published
    // as a record must handle it beforehand, as ProprieteChampSTS does.
    case TT::Texte:
    case TT::Duree: break;
    }
    return publiee("String", tkLString, &TArticle::GetString, &TArticle::SetString);
}

// ---- Start-up -----------------------------------------------------------------------------------

namespace {

TInfoPropriete ProprieteChampSTS(const TChampSTS& c)
{
    if (c.Type != TT::Duree)
        return ProprieteChampEchange(std::string(c.Propriete), c.Numero, c.Type, "CARDINAL");
    return ProprieteArticle<TArticleImportExport>(std::string(c.Propriete), "TypeDureeStockee", tkRecord, c.Numero,
                                                  &TArticleImportExport::GetDuree, &TArticleImportExport::SetDuree);
}

template <class T>
void InscrireArticleSTS()
{
    InscrireClasse<T>();
    std::vector<TInfoPropriete> proprietes;
    // The class's GenreArticle selects the table entry, so the published properties follow the
    // description without a second list. The first registration also causes the table to be built.
    for (const TChampSTS& c : DescriptionArticleSTS(T::GenreArticle).Champs)
        proprietes.push_back(ProprieteChampSTS(c));
    PublierProprietes<T, TArticleSTSWeb>(std::move(proprietes));
    InscrireClasseArticle<T>();
}

} // namespace

// The base class comes first because the others publish their properties with it as parent. A new
// kind needs a line here as well as its entry in FaireDescriptionsSTS; without this line its
// fields are described but its class and properties are not registered here.
void InscrireArticlesSTS()
{
    InscrireClasse<TArticleSTSWeb>();
    InscrireClasseArticle<TArticleSTSWeb>();
    InscrireArticleSTS<TArticleUAJ>();
    InscrireArticleSTS<TArticleAnneeScolaire>();
    InscrireArticleSTS<TArticleAcademie>();
    InscrireArticleSTS<TArticleTypeAHE>();
    InscrireArticleSTS<TArticleCivilite>();
    InscrireArticleSTS<TArticleMEFSTAT4>();
    InscrireArticleSTS<TArticleTauxPonderation>();
    InscrireArticleSTS<TArticleModCours>();
    InscrireArticleSTS<TArticleContrat>();
    InscrireArticleSTS<TArticleMatiere>();
    InscrireArticleSTS<TArticleMEF>();
    InscrireArticleSTS<TArticleProgramme>();
    InscrireArticleSTS<TArticleIndividu>();
    InscrireArticleSTS<TArticleProfesseurPrincipal>();
    InscrireArticleSTS<TArticleDivision>();
    InscrireArticleSTS<TArticleGroupe>();
    InscrireArticleSTS<TArticleService>();
    InscrireArticleSTS<TArticleMEFAppartenance>();
    InscrireArticleSTS<TArticleDivisionAppartenance>();
    InscrireArticleSTS<TArticleFonction>();
    InscrireArticleSTS<TArticleGrade>();
    InscrireArticleSTS<TArticleEnseignant>();
    InscrireArticleSTS<TArticleIndemnite>();
    InscrireArticleSTS<TArticleARE>();
    InscrireArticleSTS<TArticleDisciplineProfesseur>();
    InscrireArticleSTS<TArticleHoraire>();
    InscrireArticleSTS<TArticleAlternance>();
    InscrireArticleSTS<TArticleSemaine>();
    InscrireArticleSTS<TArticleCours>();
}
