#include "exchange/sts/sconet/BaseDbXMLSconet.h"

#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"
#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"
#include "framework/base/Erreur.h"
#include "framework/base/Format.h"
#include "framework/files/QxDirectory.h"
#include "framework/files/Registre.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* ValeurSessionSconet = "Import Sconet";

// The probe keeps only the UAJ and the export date: a longer text is no such value.
constexpr size_t TailleTexteSonde = 256;

} // namespace

// ---- The probe -----------------------------------------------------------------------------------

void TTrouveInfosSconet::Arreter()
{
    FArrete = true;
    FLecteur.Arreter();
}

void TTrouveInfosSconet::DebutElement(const std::string& nomLocal, const std::vector<TAttributSax>& attributs)
{
    TTraitementSax::DebutElement(nomLocal, attributs);
    if (FArrete)
        return;
    // Outside bytes: the parser does not bound the nesting; the files' own go six levels deep.
    if (Profondeur > ProfondeurMaxSax) {
        Arreter();
        return;
    }
    if (Racine.empty()) {
        Racine = nomLocal;
        const TFichierXMLSconet* reconnu = nullptr;
        for (const auto& f : FFichiers)
            if (f->Racine == nomLocal) {
                reconnu = dynamic_cast<const TFichierXMLSconet*>(f.get());
                break;
            }
        if (reconnu == nullptr) {
            Arreter();
            return;
        }
        AdressesObligatoires = reconnu->AdressesObligatoires;
    }
    if (AdressesObligatoires && nomLocal == "ADRESSE") {
        AvecAdresses = true;
        Arreter();
        return;
    }
    FCourant = nomLocal;
    FTexte.clear();
}

void TTrouveInfosSconet::Caracteres(std::string_view texte)
{
    if (FArrete || (FCourant != "UAJ" && FCourant != "DATE_EXPORT"))
        return;
    if (FTexte.size() + texte.size() > TailleTexteSonde) {
        FCourant.clear();
        return;
    }
    FTexte.append(texte);
}

void TTrouveInfosSconet::FinElement(const std::string& nomLocal)
{
    TTraitementSax::FinElement(nomLocal);
    if (FArrete || nomLocal != FCourant) {
        FCourant.clear();
        return;
    }
    FCourant.clear();
    if (nomLocal == "UAJ") {
        UAJ = FTexte;
    } else if (nomLocal == "DATE_EXPORT") {
        DateExport = TConversionBaseDbXML::ChaineEnDate(FTexte);
        if (!AdressesObligatoires)
            Arreter();
    }
}

bool TBaseDbXMLSconet::LireInfosFichier(const std::string& fichier,
                                        const std::vector<std::unique_ptr<TFichierXML>>& fichiers, ILecteurSAX* lecteur,
                                        std::string& erreur, TInfosFichierSconet& infos)
{
    infos = TInfosFichierSconet();
    erreur.clear();
    std::unique_ptr<ILecteurSAX> possede;
    if (lecteur == nullptr) {
        possede = TUtilitairesSAX::LecteurXML(VendeurSAX, erreur);
        lecteur = possede.get();
        if (lecteur == nullptr)
            return false;
    }
    // Outside bytes: the reader's own bound on size; libxml2 bounds the depth.
    std::error_code ec;
    const uintmax_t taille = std::filesystem::file_size(fichier, ec);
    if (!ec && taille > LimitesDbXML::TailleFichier) {
        erreur = Format("Le fichier %s dépasse la taille admise pour un fichier SCONET (256 Mo).",
                        {std::filesystem::path(fichier).filename().string()});
        return true;
    }
    TGestionnaireErreurSax erreurs;
    TTrouveInfosSconet trouve(fichiers, *lecteur);
    lecteur->FixerGestionnaireErreur(&erreurs);
    lecteur->FixerGestionnaireContenu(&trouve);
    try {
        lecteur->Analyser(fichier);
    } catch (...) {
        // A damaged file: what was found before the fault stands.
    }
    lecteur->FixerGestionnaireContenu(nullptr);
    lecteur->FixerGestionnaireErreur(nullptr);
    infos.NoeudRacine = trouve.Racine;
    infos.UAJFichier = trouve.UAJ;
    infos.DateExport = trouve.DateExport;
    infos.AvecAdresses = trouve.AvecAdresses;
    return true;
}

// ---- Temporary folders ---------------------------------------------------------------------------

TRepertoiresTemporaires::~TRepertoiresTemporaires()
{
    Supprimer();
}

void TRepertoiresTemporaires::Ajouter(const std::string& dossier)
{
    if (!dossier.empty())
        FDossiers.push_back(dossier);
}

std::vector<std::string> TRepertoiresTemporaires::Supprimer()
{
    std::vector<std::string> echecs;
    for (const std::string& dossier : FDossiers) {
        if (!TDirectory::Existe(dossier))
            continue;
        std::unique_ptr<TErreur> erreur(TDirectory::Supprimer(dossier, true));
        if (erreur == nullptr && !TDirectory::Existe(dossier))
            continue;
        const std::string cause =
            erreur != nullptr && !erreur->Message.empty() ? "\xc2\xa0: " + erreur->Message : std::string(".");
        echecs.push_back(
            Format("Le dossier temporaire \xc2\xab\xc2\xa0%s\xc2\xa0\xc2\xbb n'a pas pu être supprimé%s", {dossier, cause}));
    }
    FDossiers.clear();
    return echecs;
}

// ---- The files ------------------------------------------------------------------------------------

namespace {

using sconet::Conteneur;
using sconet::Imbrique;

struct TTableFichierSconet {
    TFichierSconet Fichier;
    TImbricationSconet Table;
};
// Every table of the set, file by file, each file's in its reading order.
const TTableFichierSconet TablesSconet[] = {
    {TFichierSconet::Geographie, Conteneur<TArticleDbSconetBEEGeoPaysNationalite>("PAYS_NATIONALITES")},
    {TFichierSconet::Geographie, Conteneur<TArticleDbSconetBEEGeoDepartement>("DEPARTEMENTS")},
    {TFichierSconet::Geographie, Conteneur<TArticleDbSconetBEEGeoCommune>("COMMUNES")},
    {TFichierSconet::Etablissement, Conteneur<TArticleDbSconetBEEEtabmtAcademie>("ACADEMIES")},
    {TFichierSconet::Etablissement, Conteneur<TArticleDbSconetBEEEtabmtEtablissement>("ETABLISSEMENTS")},
    {TFichierSconet::Commun, Imbrique<TArticleDbSconetBEECommunUAJ>("UAJ")},
    {TFichierSconet::Commun, Imbrique<TArticleDbSconetBEECommunAnneeScolaire>("ANNEE_SCOLAIRE")},
    {TFichierSconet::Commun, Conteneur<TArticleDbSconetBEECommunPeriodePedagogique>("PERIODES_PEDAGOGIQUES")},
    {TFichierSconet::Commun, Conteneur<TArticleDbSconetBEECommunCalendrierFermeture>("CALENDRIERS_FERMETURES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencMEF>("MEFS")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencMatiere>("MATIERES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencProgramme>("PROGRAMMES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencOptionObligatoire>("OPTIONS_OBLIGATOIRES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencModaliteElection>("MODALITES_ELECTION")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencRegime>("REGIMES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencLienParente>("LIENS_PARENTE")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencBourse>("BOURSES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencProfession>("PROFESSIONS")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencSituationEmploi>("SITUATIONS_EMPLOI")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencPCSSituation>("PCS_SITUATIONS_EMPLOI")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencProvenance>("PROVENANCES")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencMotifSortie>("MOTIFS_SORTIE")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencStatutEleve>("STATUTS_ELEVE")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencContrat>("CONTRATS")},
    {TFichierSconet::Nomenclature, Conteneur<TArticleDbSconetBEENomencTypeEtablissement>("TYPES_ETABLISSEMENT")},
    {TFichierSconet::Structures, Conteneur<TArticleDbSconetBEEStructDivision>("DIVISIONS")},
    // Memberships met here have no enclosing division or group: they are refused.
    {TFichierSconet::Structures, Conteneur<TArticleDbSconetBEEStructMEFAppartenace>("MEFS_APPARTENANCE")},
    {TFichierSconet::Structures, Conteneur<TArticleDbSconetBEEStructGroupe>("GROUPES")},
    {TFichierSconet::Structures, Conteneur<TArticleDbSconetBEEStructDivisionsAppartenance>("DIVISIONS_APPARTENANCE")},
    {TFichierSconet::Eleve, Conteneur<TArticleDbSconetBEEEleveEleve>("ELEVES")},
    {TFichierSconet::Eleve, Conteneur<TArticleDbSconetBEEEleveOption>("OPTIONS")},
    {TFichierSconet::Eleve, Conteneur<TArticleDbSconetBEEEleveStructuresEleve>("STRUCTURES")},
    {TFichierSconet::Eleve, Conteneur<TArticleDbSconetBEEEleveBourse>("BOURSES")},
    {TFichierSconet::Eleve, Conteneur<TArticleDbSconetBEEEleveAdresse>("ADRESSES")},
    {TFichierSconet::Responsable, Conteneur<TArticleDbSconetBEERespPersonne>("PERSONNES")},
    {TFichierSconet::Responsable, Conteneur<TArticleDbSconetBEERespResponsableEleve>("RESPONSABLES")},
    {TFichierSconet::Responsable, Conteneur<TArticleDbSconetBEERespAdresse>("ADRESSES")},
};

} // namespace

const TDescriptionFichierSconet& DescriptionFichierSconet(TFichierSconet fichier)
{
    static const std::vector<TDescriptionFichierSconet> fichiers = [] {
        // Root, schema, same-school check, addresses required.
        std::vector<TDescriptionFichierSconet> f{
            {"BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false, {}},
            {"BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false, {}},
            {"BEE_COMMUN", "BEE_Commun.xsd", true, false, {}},
            {"BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false, {}},
            {"BEE_STRUCTURES", "BEE_Structure.xsd", true, false, {}},
            {"BEE_ELEVES", "BEE_Eleve.xsd", true, false, {}},
            {"BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true, {}},
        };
        for (const TTableFichierSconet& t : TablesSconet)
            f[static_cast<size_t>(t.Fichier)].Tables.push_back(t.Table);
        return f;
    }();
    return fichiers[static_cast<size_t>(fichier)];
}

// ---- The file set --------------------------------------------------------------------------------

TBaseDbXMLSconet::~TBaseDbXMLSconet() = default;

void TBaseDbXMLSconet::DeclarerFichiers(std::vector<TClasseFichierXML>& classes)
{
    AjouterClasse<TFichierXMLSconetGeographie>(classes);
    AjouterClasse<TFichierXMLSconetEtablissement>(classes);
    AjouterClasse<TFichierXMLSconetCommun>(classes);
    AjouterClasse<TFichierXMLSconetNomenclature>(classes);
    AjouterClasse<TFichierXMLSconetStructures>(classes);
    AjouterClasse<TFichierXMLSconetEleve>(classes);
    AjouterClasse<TFichierXMLSconetResponsable>(classes);
}

void TBaseDbXMLSconet::DeclarerTables(std::vector<TDefinitionTable>& definitions)
{
    auto table = [&](TClassRef classe) { AjouterDefinition<TTableDbXMLSconet>(definitions, "TTableDbXMLSconet", classe); };
    table(ClassOf<TArticleDbSconetBEEParametres>());
    table(ClassOf<TArticleDbSconetBEEGeoPaysNationalite>());
    table(ClassOf<TArticleDbSconetBEEGeoDepartement>());
    table(ClassOf<TArticleDbSconetBEEGeoCommune>());
    table(ClassOf<TArticleDbSconetBEECommunUAJ>());
    table(ClassOf<TArticleDbSconetBEECommunAnneeScolaire>());
    table(ClassOf<TArticleDbSconetBEECommunPeriodePedagogique>());
    table(ClassOf<TArticleDbSconetBEECommunCalendrierFermeture>());
    table(ClassOf<TArticleDbSconetBEENomencMEF>());
    table(ClassOf<TArticleDbSconetBEENomencMatiere>());
    table(ClassOf<TArticleDbSconetBEENomencProgramme>());
    table(ClassOf<TArticleDbSconetBEENomencOptionObligatoire>());
    table(ClassOf<TArticleDbSconetBEENomencModaliteElection>());
    table(ClassOf<TArticleDbSconetBEENomencRegime>());
    table(ClassOf<TArticleDbSconetBEENomencLienParente>());
    table(ClassOf<TArticleDbSconetBEENomencBourse>());
    table(ClassOf<TArticleDbSconetBEENomencProfession>());
    table(ClassOf<TArticleDbSconetBEENomencSituationEmploi>());
    table(ClassOf<TArticleDbSconetBEENomencPCSSituation>());
    table(ClassOf<TArticleDbSconetBEENomencProvenance>());
    table(ClassOf<TArticleDbSconetBEENomencMotifSortie>());
    table(ClassOf<TArticleDbSconetBEENomencStatutEleve>());
    table(ClassOf<TArticleDbSconetBEENomencContrat>());
    table(ClassOf<TArticleDbSconetBEENomencTypeEtablissement>());
    table(ClassOf<TArticleDbSconetBEEStructDivision>());
    table(ClassOf<TArticleDbSconetBEEStructMEFAppartenace>());
    table(ClassOf<TArticleDbSconetBEEStructGroupe>());
    table(ClassOf<TArticleDbSconetBEEStructDivisionsAppartenance>());
    table(ClassOf<TArticleDbSconetBEEEtabmtAcademie>());
    table(ClassOf<TArticleDbSconetBEEEtabmtEtablissement>());
    table(ClassOf<TArticleDbSconetBEEEleveAdresse>());
    table(ClassOf<TArticleDbSconetBEEEleveBourse>());
    table(ClassOf<TArticleDbSconetBEEEleveEleve>());
    table(ClassOf<TArticleDbSconetBEEEleveScolariteAnDernier>());
    table(ClassOf<TArticleDbSconetBEEEleveOption>());
    table(ClassOf<TArticleDbSconetBEEEleveOptionEleve>());
    table(ClassOf<TArticleDbSconetBEEEleveStructuresEleve>());
    table(ClassOf<TArticleDbSconetBEEEleveStructures>());
    table(ClassOf<TArticleDbSconetBEERespPersonne>());
    table(ClassOf<TArticleDbSconetBEERespResponsableEleve>());
    table(ClassOf<TArticleDbSconetBEERespAdresse>());
}

std::string TBaseDbXMLSconet::LireDossier()
{
    return LireValeurSession(ValeurSessionSconet);
}

void TBaseDbXMLSconet::EcrireDossier(const std::string& dossier)
{
    EcrireValeurSession(ValeurSessionSconet, dossier);
}

void TBaseDbXMLSconet::AjouterRepertoireTemporaire(const std::string& dossier)
{
    if (RepertoiresTemporaires == nullptr)
        RepertoiresTemporaires = std::make_unique<TRepertoiresTemporaires>();
    RepertoiresTemporaires->Ajouter(dossier);
}

void TBaseDbXMLSconet::FinLecture()
{
    if (RepertoiresTemporaires == nullptr)
        return;
    // Unpacked files hold students' personal data: a folder left behind is told.
    for (const std::string& echec : RepertoiresTemporaires->Supprimer())
        Tracer(1, echec, true);
    RepertoiresTemporaires.reset();
}

TErreurStatut* TBaseDbXMLSconet::LireFichiers(bool& abandon)
{
    struct TNettoyage {
        TBaseDbXMLSconet& Base;
        ~TNettoyage()
        {
            try {
                Base.FinLecture();
            } catch (...) {
                // Reporting failed; the folders themselves went with the list.
                Base.RepertoiresTemporaires.reset();
            }
        }
    } nettoyage{*this};
    return TBaseDbXML::LireFichiers(abandon);
}

TErreurStatut* TBaseDbXMLSconet::VerifierAvantTransfert()
{
    if (TErreurStatut* erreur = TBaseDbXML::VerifierAvantTransfert())
        return erreur;
    TTableDbXML* parametres = TableDe(ClassOf<TArticleDbSconetBEEParametres>());
    if (parametres == nullptr)
        return nullptr;
    bool premier = true;
    std::string reference;
    // Record order: the files in the order they were read.
    for (int32_t n = 1; n <= parametres->NombreArticles(); ++n) {
        TArticle* article = parametres->Article(n);
        if (article == nullptr)
            continue;
        auto* fichier = dynamic_cast<TFichierXMLSconet*>(FichierDeRacine(article->GetString(0)));
        if (fichier == nullptr || !fichier->ControleEtablissement)
            continue;
        const std::string uaj = article->GetString(1);
        if (premier) {
            reference = uaj;
            premier = false;
        } else if (uaj != reference) {
            return new TErreurStatut("Tous les fichiers ne concernent pas le même établissement !", StatutDbXML::Erreur);
        }
    }
    UAJCommune = reference;
    return nullptr;
}
