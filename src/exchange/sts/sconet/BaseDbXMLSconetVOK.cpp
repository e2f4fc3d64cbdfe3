/*
 * Carries a SCONET student import from the chosen paths to the base's records.
 * ImporterElevesSconet builds one database object, gives it the mode, paths and conversion, and
 * starts the inherited Importer; the overrides here are the steps of that run. PreparerFichiers
 * ties each path to a file description or refuses the whole set through Refus,
 * VerifierAvantTransfert settles the establishment and readies the GEP mirror, and FinTransfert
 * converts that mirror. Refus and Transfere are what tell the caller how it ended. The mode is
 * also held in ModeImportGEP, outside the object, and goes back to 0 after the run.
 */
#include "exchange/sts/sconet/BaseDbXMLSconetVOK.h"

#include "datafile/CadreTables.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/GestionEleves.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Eleves.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>

namespace {

// A shown warning that stops the reading.
constexpr TypeStatutErreur StatutRefusEtablissement = 168;

std::string NomFichierSconet(const std::string& chemin)
{
    return std::filesystem::path(chemin).filename().string();
}

// "« nom »"
std::string GuillemetsSconet(const std::string& texte)
{
    return "\xc2\xab\xc2\xa0" + texte + "\xc2\xa0\xc2\xbb";
}

// The first transfer class that derives from the class, in the order they are tried.
TClassRef ClasseTransfertSconet(TClassRef classe)
{
    // The order counts when several of these derive from the class asked for: the first match
    // wins.
    static const TClassRef classes[] = {
        ClassOf<TArticleDbSconetBEECommunUAJVOK>(),
        ClassOf<TArticleDbSconetBEENomencMatiereVOK>(),
        ClassOf<TArticleDbSconetBEENomencContratVOK>(),
        ClassOf<TArticleDbSconetBEEStructDivisionVOK>(),
        ClassOf<TArticleDbSconetBEENomencMEFVOK>(),
        ClassOf<TArticleDbSconetBEEStructMEFAppartenanceVOK>(),
        ClassOf<TArticleDbSconetBEENomencProgrammeVOK>(),
        ClassOf<TArticleDbSconetBEEStructGroupeVOK>(),
        ClassOf<TArticleDbSconetBEEStructDivisionsAppartenanceVOK>(),
        ClassOf<TArticleDbSconetBEEEleveEleveVOK>(),
        ClassOf<TArticleDbSconetBEEEleveStructuresVOK>(),
        ClassOf<TArticleDbSconetBEEEleveOptionEleveVOK>(),
        ClassOf<TArticleDbSconetBEERespResponsableEleveVOK>(),
    };
    for (TClassRef c : classes)
        if (classe != nullptr && c->InheritsFrom(classe))
            return c;
    // A null class, or one that none of the list derives from, comes back unchanged.
    return classe;
}

// The mirror made ready for the students of the files: a first import into a base without students starts
// from empty students and guardians; the subjects, groups and divisions stay, since the transfer finds
// them by their codes and the base's own records may be tied to them. Either way no student is marked yet.
void PreparerMiroirSconet(uint8_t mode)
{
    // Both conditions are needed: an update, or an import into a base that already has students,
    // keeps the mirror's students and guardians. The group and subject links are emptied before
    // the students, and the guardian links before the guardians.
    if (mode == ModeGEP::NouveauxEleves && cadre::Nombre(TableEleve) == 0)
        for (const cadre::Table* table : {&TableRelationGroupeEleveGEP, &TableRelationMatiereEleveGEP, &TableEleveGEP,
                                          &TableResponsablesEleveGEP, &TableResponsableGEP}) {
            // The numbers are copied out first, so deleting records cannot disturb the walk, which
            // goes from the last to the first.
            const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(*table, 0);
            for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
                cadre::Supprimer(*table, *it, true);
        }
    EffacerMarquesElevesGEP();
}

} // namespace

void TBaseDbXMLSconetVOK::FixerMode(uint8_t mode)
{
    // Each value other than 0 counts as an update: 5 gives Mode 1 and MiseAJourEleves.
    Mode = mode == 0 ? 0 : 1;
    ModeImportGEP = Mode == 0 ? ModeGEP::NouveauxEleves : ModeGEP::MiseAJourEleves;
}

bool TBaseDbXMLSconetVOK::AvecFichierResponsables() const
{
    return FichierSelectionne<TFichierXMLSconetResponsable>();
}

void TBaseDbXMLSconetVOK::AdapterDefinition(TDefinitionTable& definition)
{
    definition.ClasseArticle = ClasseTransfertSconet(definition.ClasseArticle);
}

bool TBaseDbXMLSconetVOK::PreparerFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier)
{
    (void)dossier;
    // Refus doubles as the success flag: each break below sets it first, and the code after the
    // loop tests nothing else to tell a refusal. A reason left by an earlier call would refuse a
    // good set.
    Refus.clear();
    // The first establishment number met and the file that gave it, kept so that a later mismatch
    // can name both files.
    std::string uaj;
    std::string fichierUAJ;
    // Outside files: each is probed, and the set refused as a whole, before anything is read.
    for (size_t i = 0; i < Chemins.size(); ++i) {
        // The displayed paths are matched by index; where that list is shorter or holds an empty
        // entry, the real path is shown instead.
        const std::string& chemin = Chemins[i];
        // An unpacked copy is named by the archive the user chose.
        const std::string affiche = i < CheminsAffiches.size() && !CheminsAffiches[i].empty() ? CheminsAffiches[i] : chemin;
        const std::string nom = GuillemetsSconet(NomFichierSconet(affiche));
        // With an error code the test does not throw: a path that cannot be examined is refused
        // like a missing one, and so is a folder.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(chemin, ec)) {
            Refus = TraduireCleFormat("SconetFichierAbsent_S", {nom});
            break;
        }
        std::string erreur;
        TInfosFichierSconet infos;
        if (!LireInfosFichier(chemin, fichiers, nullptr, erreur, infos)) {
            Refus = TraduireCleFormat("SconetFichierIllisible_SS", {nom, erreur});
            break;
        }
        // The probe can succeed and still leave a text; that text is then the whole refusal,
        // whereas a failed probe's text is quoted inside a sentence with the file's name.
        if (!erreur.empty()) {
            Refus = erreur;
            break;
        }
        // The root element decides the kind of file, whatever its name. An empty root matches
        // nothing, and a matching description that is not a SCONET one leaves the pointer null, so
        // both end as an unknown file.
        TFichierXMLSconet* fichier = nullptr;
        for (auto& f : fichiers)
            if (!infos.NoeudRacine.empty() && f->Racine == infos.NoeudRacine)
                fichier = dynamic_cast<TFichierXMLSconet*>(f.get());
        if (fichier == nullptr) {
            Refus = TraduireCleFormat("SconetFichierInconnu_S", {nom});
            break;
        }
        // ATraiter was set by an earlier turn of this loop, so a second file of the same kind is
        // refused, and so is the same path given twice.
        if (fichier->ATraiter) {
            Refus = TraduireCleFormat("SconetFichiersDeMemeGenre_SS",
                                      {nom, GuillemetsSconet(NomFichierSconet(fichier->CheminAffiche))});
            break;
        }
        if (fichier->AdressesObligatoires && !infos.AvecAdresses) {
            Refus = TraduireCleFormat("SconetFichierSansAdresses_S", {nom});
            break;
        }
        if (fichier->ControleEtablissement) {
            const std::string uajFichier = RogneTransfertSconet(infos.UAJFichier);
            if (!NumeroRNEValide(uajFichier)) {
                Refus = TraduireCleFormat("SconetFichierSituation_S", {nom}) +
                        TraduireCleFormat("BaseDbXMLSconetVOKNumeroRNEInvalide", {uajFichier});
                break;
            }
            // The first checked file sets the reference. If two files agree and a third differs,
            // the third is refused and the message sets it against the first.
            if (uaj.empty()) {
                uaj = uajFichier;
                fichierUAJ = nom;
            } else if (uajFichier != uaj) {
                Refus = TraduireCleFormat("SconetFichiersDEtablissementsDifferents_SSSS", {nom, uajFichier, fichierUAJ, uaj});
                break;
            }
        }
        // Reached once all the checks have passed. The establishment number is stored as read, not
        // in the trimmed form used for the comparison.
        fichier->NomFichier = chemin;
        fichier->CheminAffiche = affiche;
        fichier->UAJFichier = infos.UAJFichier;
        fichier->DateExport = infos.DateExport;
        fichier->ATraiter = true;
    }
    // An empty list of paths ends here: the loop did not run, so no refusal was set.
    if (Refus.empty() && std::none_of(fichiers.begin(), fichiers.end(), [](const auto& f) { return f->ATraiter; }))
        Refus = "Aucun fichier SCONET n'a été choisi.";
    if (Refus.empty())
        return true;
    // A refusal at the third file also takes back the marks of the first two, so no part of the
    // set is left to be read.
    for (auto& f : fichiers)
        f->ATraiter = false;
    return false;
}

TErreurStatut* TBaseDbXMLSconetVOK::VerifierEtablissement()
{
    const std::string uaj = RogneTransfertSconet(UAJCommune);
    uint32_t accepte = 0;
    if (uaj.empty()) {
        // Without a number in the files there is nothing to compare, so the current establishment
        // is accepted.
        accepte = EtablissementCourant();
    } else if (const uint32_t n = EtablissementSconetDeRNE(uaj)) {
        accepte = n;
    } else {
        // Remembered because the search for the main establishment changes the current one; both
        // refusals below put it back.
        const uint32_t courant = EtablissementCourant();
        bool numerote = false;
        if (ChercherEtablissementPrincipal()) {
            const uint32_t principal = EtablissementCourant();
            if (RogneTransfertSconet(cadre::Texte(TableEtablissement, principal, offsetof(TEtablissement, NumeroRNE),
                                             sizeof(TEtablissement::NumeroRNE)))
                    .empty()) {
                // Outside text: only a well-formed number becomes the establishment's.
                if (!NumeroRNEValide(uaj)) {
                    ChercherEtablissement(courant);
                    return new TErreurStatut(TraduireCleFormat("BaseDbXMLSconetVOKNumeroRNEInvalide", {uaj}),
                                             StatutRefusEtablissement);
                }
                // Writes to the current establishment, which is the main one at this point, so it
                // must follow the search. When it returns false, the refusal below applies and the
                // accepted value goes unused.
                numerote = ModifierNumeroRNEEtablissementCourant(uaj);
                accepte = principal;
            }
        }
        // Three cases meet here: no main establishment, a main one that already has a number of
        // its own, and a number that could not be written.
        if (!numerote) {
            ChercherEtablissement(courant);
            return new TErreurStatut(TraduireCleFormat("BaseDbXMLSconetVOKNumeroRNEIncompatible", {uaj}),
                                     StatutRefusEtablissement);
        }
    }
    ChercherEtablissement(accepte);
    AjouterEtablissement(accepte);
    return nullptr;
}

TErreurStatut* TBaseDbXMLSconetVOK::VerifierAvantTransfert()
{
    // The order matters: the mirror may be emptied by the last step, so both checks that can
    // refuse come before it. A null return means go on.
    if (TErreurStatut* erreur = TBaseDbXMLSconet::VerifierAvantTransfert())
        return erreur;
    if (TErreurStatut* erreur = VerifierEtablissement())
        return erreur;
    PreparerMiroirSconet(Mode == 0 ? ModeGEP::NouveauxEleves : ModeGEP::MiseAJourEleves);
    return nullptr;
}

TErreurStatut* TBaseDbXMLSconetVOK::TransfererTables()
{
    Patience().FixerTexte("Transfert des données");
    Patience().Afficher();
    // The result is held so that the wait window is hidden after an error status as well.
    TErreurStatut* resultat = TBaseDbXMLSconet::TransfererTables();
    Patience().Masquer();
    return resultat;
}

TErreurStatut* TBaseDbXMLSconetVOK::FinTransfert()
{
    if (!ElevesIgnores.empty())
        Tracer(1,
               TraduireCleFormat("SconetElevesSortisNonImportes_D", {static_cast<int64_t>(ElevesIgnores.size())}),
               false);
    // Read before the conversion, so that the test at the end is about the state found on entry.
    const bool gerait = InfosBase().GestionEleves;
    bool echec = false;
    Patience().FixerTexte(TraduireCle("FicBaseGep1StrTraductionFichiers") + " SCONET");
    if (Conversion)
        Conversion(Etablissements, echec);
    else
        ConvertirMiroirGEP(Etablissements, echec);
    // No error status is returned here; Transfere left at false is what tells the caller that the
    // conversion did not go through.
    if (echec)
        return nullptr;
    Transfere = true;
    // If student management was off on entry, it is turned on and the student display is asked
    // for; if it was already on, the display is left alone.
    if (!gerait) {
        InfosBase().GestionEleves = true;
        if (const auto& afficher = CrochetsDeLaGestionEleves().AfficherAffichage)
            afficher("VOK", "ELEVE");
    }
    return nullptr;
}

TResultatImportSconet ImporterElevesSconet(uint8_t mode, const std::vector<std::string>& fichiers,
                                           IPatienceDbXML& patience, const TConversionMiroirSconet& conversion,
                                           const std::vector<std::string>& affiches)
{
    TResultatImportSconet resultat;
    {
        // The inner block ends the database object before the mode is reset and the displays are
        // refreshed, so its results are copied out first.
        TBaseDbXMLSconetVOK base(patience);
        base.FixerMode(mode);
        base.Chemins = fichiers;
        base.CheminsAffiches = affiches;
        base.Conversion = conversion;
        bool abandon = false;
        // The inputs must be in place by now, since PreparerFichiers reads them during this call.
        base.Importer(abandon);
        resultat.Refus = base.Refus;
        resultat.Transfere = base.Transfere;
        resultat.Bilan = base.TexteBilan();
    }
    ModeImportGEP = 0;
    // A refused set changed no student, so the displays are not refreshed on this path.
    if (!resultat.Refus.empty()) {
        AfficherMessage(true, resultat.Refus, TraduireCle("ImportExportTraitementEnEchec"), true, 0, BoutonsMessage::OK,
                        GenreMessage::Alerte);
        return resultat;
    }
    if (const auto& rafraichir = CrochetsDuDomaineAffichage().RafraichirAffichages)
        rafraichir();
    return resultat;
}
