#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "framework/base/AfficherMessage.h"
#include "framework/translation/LectureSources.h"

namespace {

// The kind a call of the message box passes: its seventh argument in the short form, its fourth in the
// full one, the argument of rank `rang` of a unit's own helper (0, its default, when it is left out); a
// named constant is read from the unit or from the box's header.
int GenreDeLAppel(const std::string& source, const std::vector<std::string>& arguments, int rang)
{
    if (rang >= 0 && arguments.size() <= static_cast<size_t>(rang))
        return 0;
    std::string g = rang >= 0                ? arguments[rang]
                    : arguments.size() == 7  ? arguments[6]
                    : arguments.size() == 10 ? arguments[3]
                                             : "";
    g.erase(std::remove_if(g.begin(), g.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
            g.end());
    if (g == "GenreMessage::Alerte")
        return GenreMessage::Alerte;
    if (!g.empty() && std::all_of(g.begin(), g.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::stoi(g);
    // A named constant of the unit; anything else (a choice between two kinds) is not read here.
    if (!std::all_of(g.begin(), g.end(), [](char c) { return Identifiant(c) || c == ':'; }))
        return -1;
    std::smatch m;
    if (!g.empty() && std::regex_search(source, m, std::regex("\\b" + g + "\\s*=\\s*(\\d+)")))
        return std::stoi(m[1]);
    return -1;
}

} // namespace

// A failure is shown as one (the red « Alerte » box, kind 5), an information with the « Information »
// title and picture (kind 0 or 3) only where the behaviour asks for that box: the print refusals, a
// wrong consultation password, a missing skin file or export folder, a failed purge of an archive, the
// settings file that cannot be read or written, a base to merge that does not exist, the guardians left
// after a deletion.
TEST(GenresMessages, LesEchecsSeMontrentCommeDesErreurs)
{
    constexpr int Alerte = GenreMessage::Alerte;
    const struct {
        const char* fichier;
        const char* appel; // text found in the calls meant only
        int genre;
        const char* routine = "AfficherMessage"; // or the unit's helper that passes the kind on
        int rang = -1;                           // the helper's argument that holds the kind
    } cas[] = {
        {"src/datafile/NetBase.cpp", "NetBaseEnregistrementFailed", Alerte},
        {"src/datafile/NetBase.cpp", "NetBasele", Alerte},
        {"src/datafile/NetBase.cpp", "NetBaseFichierIntrouvable_S", Alerte},
        {"src/shell/WinMajFtp.cpp", "WinMajFtpImpossibleAccederServeur", Alerte},
        {"src/shell/SkinsApplication.cpp", "WinApplicationVOKSkinFileEndommage", Alerte},
        {"src/shell/CommandesOptions.cpp", "erreur.Message", Alerte},
        {"src/shell/CommandesOptions.cpp", "FicMenusEchecOuvertureParametres\"), \"\"", Alerte},
        {"src/shell/CommandesOptions.cpp", "FicMenusEchecChangementDeLangue", Alerte},
        {"src/shell/CommandesExtraction.cpp", "FicMenusAnneeCompleteNonRafraichie_S", Alerte},
        {"src/shell/FicheGlobale.cpp", "FicGlobaleDossiersArchivagePlein", Alerte},
        {"src/shell/FicMenus.cpp", "FicMenusBasePasAccessible", Alerte},
        {"src/shell/FicRech.cpp", "FicRechSuppressionImpossible", Alerte},
        {"src/shell/workgroups/CompositionAffichage.cpp", "Exception lors du changement", Alerte},
        {"src/settings/WinArchivageEtSauvegarde.cpp", "WinArchivageEtSauvegardeDossierInutilisable", Alerte},
        {"src/settings/ui/FrameEtablissementLogo.cpp", "FicParametreEtablissementLogoIllisible", Alerte},
        {"src/coherence/ui/FicIndisponibilites.cpp", "FicIndisponibilitesEcritureRefusee", Alerte},
        {"src/model/calendar/JoursFeries.cpp", "MessageEchec(echec)", Alerte},
        {"src/model/calendar/JoursFeries.cpp", "JourFerieCorrectionImpossible", Alerte},
        {"src/controls/base/Application.cpp", "texte, \"\"", Alerte},
        {"src/controls/dialogs/QxCadreTraductionEditeur.cpp", "e.Message", Alerte},
        {"src/shell/Ficzip.cpp", "FicZipEchecTitre", Alerte},
        {"src/datafile/OuvertureBase.cpp", "TexteRefusBase(", Alerte, "Message", 3},
        {"src/datafile/OuvertureBase.cpp", "WinConst/CheminInvalide", Alerte, "Message", 3},
        {"src/datafile/OuvertureBase.cpp", "WinConst/FichierInvalide", Alerte, "Message", 3},
        {"src/datafile/SauvegardeBase.cpp", "WinConst/CheminInvalide", Alerte, "MessageSauvegarde", 3},
        {"src/datafile/SauvegardeBase.cpp", "WinFichierLectureSeule_S", Alerte, "MessageSauvegarde", 3},
        {"src/datafile/AncienFormat.cpp", "texte", Alerte},
        {"src/datafile/TransfertEtablissements.cpp", "WinTransfertEtablissementTitre", Alerte},
        {"src/model/calendar/Fusion.cpp", "WinFusionImpossible\")", Alerte},
        {"src/placement/results/MultiCalcul.cpp", "WinResulEcritureDeLaBase", Alerte},
        {"src/placement/results/FichierResultats.cpp", "texte", Alerte},
        {"src/placement/ui/FicOptim.cpp", "FicOptimErreurSaisieNumerique", Alerte},
        {"src/shell/CommandesPlacement.cpp", "WinFichierLectureSeule_S", Alerte},
        {"src/lists/SuppressionProfesseurs.cpp", "erreur", Alerte, "Demander", 3},
        {"src/model/records/Classes.cpp", "WinFusionErreurCalendrierClasse", Alerte},
        {"src/printing/grids/WinImprimableEmploi.cpp", "WinImprimableEmploi_RS_DestinatairesEnEchec", Alerte},
        // Information boxes the behaviour asks for.
        {"src/printing/DefinitionsImpression.cpp", "CleTitreImpossible", 0},
        {"src/shell/Consultation.cpp", "FicMotDePassePourConsultationIncorrect", 0},
        {"src/shell/SkinsApplication.cpp", "WinApplicationVOKSkinFileAbsent", 0},
        {"src/shell/ApplicationVok.cpp", "Installation incorrecte", 0},
        {"src/shell/ExportationAutomatique.cpp", "EcranPrincipalAutoSolvaneRepInexistant", 0},
        {"src/settings/WinArchivageEtSauvegarde.cpp", "WinArchivageEtSauvegardePbSurvenuLorsDestruction", 0},
        {"src/absences/ui/FicheSelectionRemplacant.cpp", "FicSelectionRemplacantBug", 3},
        {"src/exchange/DBase.cpp", "texte, \"\"", 0},
        {"src/exchange/DBase.cpp", "message, \"\"", 0},
        {"src/model/calendar/Fusion.cpp", "WinFichinexistepas", 0},
        {"src/shell/ApplicationVok.cpp", "TraduireCle(cleTitre)", 3},
        {"src/lists/WinAffResponsable.cpp", "erreur", 0},
        // Not a failure: nothing selected, no data to print.
        {"src/placement/ui/FicResCa.cpp", "BoutonsMessage::OK", 3},
    };
    for (const auto& c : cas) {
        const std::string source = SansCommentaires(LireSource(RacineDuDepot() / c.fichier));
        std::vector<int> genres;
        ParcourirNomsAppeles(source, [&](std::string_view nom, size_t ouvrante) {
            if (nom == c.routine &&
                source.substr(ouvrante, Fermante(source, ouvrante) - ouvrante).find(c.appel) != std::string::npos)
                genres.push_back(GenreDeLAppel(source, Arguments(source, ouvrante), c.rang));
        });
        EXPECT_FALSE(genres.empty()) << c.fichier << " : " << c.appel;
        for (int genre : genres)
            EXPECT_EQ(genre, c.genre) << c.fichier << " : " << c.appel;
    }
}

// Every message box of the exchanges, found in the sources of src/exchange rather than listed: a failure shows
// as one (kind 5) and a question asks (Yes and No, kind 1); a box of another kind is an information the
// behaviour asks for, named below by a text of its call. A new box that is neither fails until it is classified.
TEST(GenresMessages, ChaqueBoiteDesEchangesEstUneErreurUneQuestionOuUneInformationVoulue)
{
    constexpr int Alerte = GenreMessage::Alerte;
    // The units' helpers that pass a kind on: the helper, the rank of its kind, its parameter's name.
    const struct {
        const char* fichier;
        const char* routine;
        int rang;
        const char* parametre;
    } relais[] = {
        {"src/exchange/colonnes/ui/FicExportationEnColonnes.cpp", "Informer", 1, "genre"},
        {"src/exchange/produits/Exportation.cpp", "MessageExportation", 2, "genre"},
    };
    const struct {
        const char* fichier;
        const char* appel;
    } informations[] = {
        // The summaries of the runs and their warnings.
        {"src/exchange/colonnes/ImportationEnColonnes.cpp", "texte, \"\""},
        {"src/exchange/colonnes/ui/FicExportationEnColonnes.cpp", "texte, 3"},
        {"src/exchange/gep/export/DBFDeEVS.cpp", "texte, \"\", true, 0, BoutonsMessage::OK, 3"},
        {"src/exchange/gep/export/DBFDeEVS.cpp", "k.SansAlternance.empty() ? 3 : 1"},
        {"src/exchange/gep/export/WinExpor.cpp", "WinExporCoursApresMinuit_D"},
        {"src/exchange/gep/import/ui/FicBaseGEP1.cpp", "texte, \"\", true, 0, BoutonsMessage::OK, 0"},
        {"src/exchange/gep/import/ui/FicBaseGEP1.cpp", "FicBaseGep1AttentionMEFNonLusOuNonTrouves"},
        {"src/exchange/gep/import/VOKDeGEPEleves.cpp", "texte, \"\", true, 0, BoutonsMessage::OK, 3"},
        {"src/exchange/produits/Exportation.cpp", "refuse ? GenreMessage::Alerte : 0"},
        {"src/exchange/produits/Exportation.cpp", "WinExportationAvertissementExportGEPMatiereMEF"},
        {"src/exchange/sts/ui/EchangesSTS.cpp", "texte, titre, true, 0, BoutonsMessage::OK, 0"},
        {"src/exchange/sts/ui/EchangesSTS.cpp", "ImportExportTitreResume"},
        // What the user is told to do, or that there is nothing to do.
        {"src/exchange/colonnes/ui/FicExportationEnColonnes.cpp", "FicExportChoisirPeriode"},
        {"src/exchange/gep/WinGEP.cpp", "WinGEPDejaUnGroupeNomme"},
        {"src/exchange/gep/WinGEP.cpp", "WinGEPAucunGroupeImporte"},
        {"src/exchange/gep/WinGEP.cpp", "WinGepMessageAffectationEleve"},
        {"src/exchange/gep/WinGEP.cpp", "WinGEPAucuneMatiereGEPSansEquivalentVOK"},
        {"src/exchange/gep/WinGEP.cpp", "WinGEPMatiereExisteDeja"},
        {"src/exchange/gep/ui/SelecRessourcesGEP.cpp", "WinGEPAucunbGoupe"},
        {"src/exchange/gep/ui/GroupeDeTravailGEP.cpp", "MessagePasDeDonneesGEP"},
        {"src/exchange/gep/ui/FicheListeGEPGroupes.cpp", "WinAffGepgroupeAucunGroupeEnCorrespondnace"},
        {"src/exchange/gep/export/ui/FicEtGep.cpp", "FicEtGepInsererDisquetteDansLecteurA"},
        {"src/exchange/gep/import/ui/FicBaseGEP1.cpp", "FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables"},
        {"src/exchange/gep/import/ui/FicBaseGEP1.cpp", "FicBaseGep1VerificationMiseAJourDBFDepuisGEP"},
        // The DBF engine's refusals, as the list of the failures above has them.
        {"src/exchange/DBase.cpp", "texte, \"\""},
        {"src/exchange/DBase.cpp", "message, \"\""},
    };
    std::vector<bool> vues(std::size(informations), false);
    size_t boites = 0;
    const std::filesystem::path racine = RacineDuDepot();
    for (const auto& entree : std::filesystem::recursive_directory_iterator(racine / "src" / "exchange")) {
        if (entree.path().extension() != ".cpp")
            continue;
        const std::string fichier = entree.path().lexically_relative(racine).generic_string();
        const std::string source = SansCommentaires(LireSource(entree.path()));
        ParcourirNomsAppeles(source, [&](std::string_view nom, size_t ouvrante) {
            int rang = -1;
            const char* parametre = nullptr;
            for (const auto& r : relais)
                if (fichier == r.fichier) {
                    parametre = r.parametre;
                    if (nom == r.routine)
                        rang = r.rang;
                }
            if (nom != "AfficherMessage" && rang < 0)
                return;
            // The helper's own definition is no call.
            const size_t apres = SansBlancsApres(source, Fermante(source, ouvrante) + 1);
            if (apres < source.size() && source[apres] == '{')
                return;
            const std::vector<std::string> arguments = Arguments(source, ouvrante);
            const std::string appel = source.substr(ouvrante, Fermante(source, ouvrante) - ouvrante);
            std::string brut = rang < 0 && arguments.size() == 7 ? arguments[6] : std::string();
            brut.erase(std::remove_if(brut.begin(), brut.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                       brut.end());
            // The helper's own box passes its parameter on: its callers are the boxes.
            if (parametre != nullptr && brut == parametre)
                return;
            ++boites;
            const int genre = GenreDeLAppel(source, arguments, rang);
            if (genre == Alerte || (genre == 1 && appel.find("BoutonsMessage::Oui") != std::string::npos))
                return;
            bool voulue = false;
            for (size_t i = 0; i < std::size(informations); ++i)
                if (fichier == informations[i].fichier && appel.find(informations[i].appel) != std::string::npos) {
                    voulue = true;
                    vues[i] = true;
                }
            EXPECT_TRUE(voulue) << fichier << " : une boîte de genre " << genre << " qui n'est ni une erreur ni une question : "
                                << appel.substr(0, 160);
            if (voulue)
                EXPECT_TRUE(genre == 0 || genre == 3 || genre == -1) << fichier << " : " << appel.substr(0, 160);
        });
    }
    EXPECT_GT(boites, 40u);
    for (size_t i = 0; i < std::size(informations); ++i)
        EXPECT_TRUE(vues[i]) << "plus de boîte « " << informations[i].appel << " » dans " << informations[i].fichier;
}
