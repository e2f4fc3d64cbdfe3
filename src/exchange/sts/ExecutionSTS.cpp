// The runs of an STS-Web exchange: the import of modes 1 to 4 with its finishing steps. Apart from the driver's
// own unit because it reads the file (exchange/sts/LecteurSTS), which includes the driver.

#include "exchange/sts/ImportExport.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/sts/LecteurSTS.h"
#include "exchange/sts/RessourcesSTS.h"
#include "exchange/sts/TablesSTS.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"

#include <memory>
#include <string>

namespace execution_sts {
namespace {

// Session key of the import's file: Executer offers its value when the file is chosen and stores
// the chosen path under it once the reading has ended.
constexpr std::string_view NomSessionImport = "Import STSWEB";

// True for a result that must end the run. A status with neither flag is a mere report, which
// callers log and then drop.
bool Arrete(const TErreurStatut& e) { return e.EstErreur() || e.EstArret(); }

// Null when the exchange has no table of that genre, or when the table is of another class, since
// dynamic_cast gives null in both cases. Callers test the result before use.
template <class T>
T* TableDeClasse(TImportExport& echange, TGenreArticle genre)
{
    return dynamic_cast<T*>(echange.TableDuGenre(genre));
}

// Modes 1 and 2: the base's subjects, teachers and classes built from the staging tables the import filled (the
// construction makes no course of its own), the groups and their parts, then the courses of the imported services.
TErreurStatut* GenererCours(TImportExport& echange)
{
    const std::string sansCours;
    ConstruireBaseDepuisGEP(&sansCours, &echange.Avertissements);
    CreerGroupesEtPartiesSTS(echange);
    std::unique_ptr<TErreurStatut> e;
    if (auto* services = TableDeClasse<TTableImportExportService>(echange, AR_SERVICE)) {
        e.reset(services->GenererCoursDesServices(echange));
        // A status that is neither an error nor a stop is logged and dropped here, so that the
        // function returns null for it and Executer goes on to the counting and the report.
        if (e != nullptr && !Arrete(*e)) {
            echange.RapporterErreur(e.get());
            e.reset();
        }
    }
    // Runs after a failed generation too, and when there is no service table; the error is handed
    // back only afterwards.
    RecalculerCoursConstruits();
    return e.release();
}

// The construction's run for modes 1 and 2: its mode and the teacher rows the individuals fill, for the time of the
// import.
struct TConstructionSTS {
    // Active is settled once from the mode. In modes 3 and 4 both the constructor and the
    // destructor then leave the global mode and the forecast tables untouched.
    explicit TConstructionSTS(uint8_t mode) : Active(mode == 1 || mode == 2)
    {
        if (!Active)
            return;
        ModeImportGEP = mode == 1 ? ModeGEP::Construction : ModeGEP::SecondeBase;
        CreerTablesPrevisionGEP();
        if (mode == 1)
            FixerGroupesAGenerer(1);
    }
    // Undoes the constructor on every way out of the block in Executer, whether by success, error
    // or exception.
    ~TConstructionSTS()
    {
        if (!Active)
            return;
        LibererTablesPrevisionGEP();
        ModeImportGEP = 0;
    }
    // Not copyable: each copy's destructor would free the forecast tables again.
    TConstructionSTS(const TConstructionSTS&) = delete;
    TConstructionSTS& operator=(const TConstructionSTS&) = delete;
    bool Active;
};

// The records each table's base table gained during the import (it held NombreCrees before).
void CompterCreations(TImportExport& echange)
{
    // NombreCrees changes meaning here, from the count before the import to the gain: 40 before
    // and 52 now give 12. It must run once per import, as a second pass would compute 52 - 12 =
    // 40.
    for (const auto& table : echange.Tables)
        if (table->Base != nullptr)
            table->NombreCrees = int32_t(XiNombreArticles(table->Base)) - table->NombreCrees;
}

TErreurStatut* TerminerCorrespondances(IDialoguesEchangeSTS& dialogues)
{
    EtablirCorrespondancesGEP(0, 0);
    // The base being imported into, not the first slot's.
    InfosBase().ConformiteMEF = true;
    dialogues.Actualiser();
    return nullptr;
}

// The teachers are updated before their disciplines. Mode 4 skips Importer, so the discipline
// table's PreparerImport is called directly here. If it fails, the disciplines are left alone, the
// count of modified teachers is still shown, and the error goes back to Executer.
TErreurStatut* TerminerMiseAJourVSProf(TImportExport& echange, IDialoguesEchangeSTS& dialogues)
{
    std::unique_ptr<TErreurStatut> erreur;
    if (auto* individus = TableDeClasse<TTableImportExportIndividu>(echange, AR_INDIVIDU)) {
        individus->MettreAJourProfesseurs(echange);
        if (auto* disciplines = TableDeClasse<TTableImportExportDisciplineProfesseur>(echange, AR_PROF_DISC)) {
            erreur.reset(disciplines->PreparerImport(echange));
            if (erreur == nullptr)
                disciplines->MettreAJourDisciplines(echange);
        }
    }
    dialogues.Actualiser();
    dialogues.Message(TImportExport::TexteProfesseursModifies(echange.ProfesseursModifies.size()),
                      TraduireCle("ImportExportTitreMiseAJourVSProf"));
    return erreur.release();
}

} // namespace
} // namespace execution_sts

using namespace execution_sts;

// Returns false only when an error status is left at the end. A refused dialog or an abandoned
// reading returns true, just as a success does.
bool TImportExport::Executer(uint8_t source, uint8_t mode, IDialoguesEchangeSTS& dialogues)
{
    Source = source;
    Mode = mode;
    void* etablissements = cadre::Handle(TableEtablissement);
    std::unique_ptr<XiPositionGuard> garde;
    if (etablissements != nullptr)
        garde = std::make_unique<XiPositionGuard>(etablissements);

    // Preparation: a refusal ends the exchange as given up.
    if (mode == 2) {
        // Mode 2 asks for the identity when the default establishment's NumeroRNE starts with a
        // null character, that is, when its text is empty.
        const uint32_t defaut = EtablissementParDefaut();
        if (cadre::SurArticle(TableEtablissement, defaut, true, [](void* h) {
                return static_cast<TEtablissement*>(h)->NumeroRNE[0] == 0;
            }) &&
            !dialogues.SaisirIdentiteEtablissement(defaut))
            return true;
    }
    if (source == 0 && (mode == 1 || mode == 2)) {
        uint8_t choix = 0x3F;
        if (!dialogues.ChoisirDonnees(choix))
            return true;
        ExclureDonneesNonChoisies(choix);
    }
    if (source == 0 && mode == 4)
        RetenirTablesMiseAJourVSProf();

    std::unique_ptr<TErreurStatut> erreur;
    bool abandon = false;
    std::shared_ptr<IPatience> patience;
    // Frees the tables on every exit from here on, including the return on a refused file choice.
    // LibererTables is then called before any OuvrirTables, so it must accept that.
    struct TFin {
        TImportExport& Echange;
        ~TFin() { Echange.LibererTables(); }
    } fin{*this};
    if (source != 0)
        erreur = std::make_unique<TErreurStatut>("Non Implémenté !", StatutSTS::Erreur);
    else {
        // The file is chosen (and read) before anything of the open base changes.
        std::string fichier;
        if (!dialogues.ChoisirFichier(LireValeurSession(NomSessionImport), fichier))
            return true;
        patience = dialogues.CreerPatience(TraduireCleFormat("ImportExportTitreDlgPatience", {std::string("STS")}),
                                           TraduireCle(CleTitreMode(mode)));
        OuvrirTables();
        Rapporter(0, "Importation du fichier " + fichier, true);
        {
            // The inner block ends the reader, and then the destination it refers to, before the
            // result is examined.
            TDestinationImportExport destination(*this, patience);
            TXMLReader lecteur(destination);
            erreur.reset(lecteur.Lire(fichier));
        }
        // An abandoned reading is not an error: its status is dropped, and the flag skips the
        // import as well as the final success line.
        if (erreur != nullptr && erreur->EstAbandon()) {
            erreur.reset();
            abandon = true;
        }
        // Stored after a failed or abandoned reading too, so the next choice is offered the same
        // file.
        EcrireValeurSession(NomSessionImport, fichier);
    }
    if (erreur == nullptr && !abandon) {
        if (patience)
            patience->Masquer();
        // Mode 1 closes the open base only once the file has been read without error. If
        // FermerBase refuses, ParametrerGrille is not called.
        if (mode == 1) {
            // The position belongs to the base about to close.
            garde.reset();
            if (!dialogues.FermerBase() || !dialogues.ParametrerGrille())
                abandon = true;
        }
    }
    if (erreur == nullptr && !abandon) {
        if (Etablissement == 0)
            Etablissement = EtablissementParDefaut();
        ChercherEtablissement(Etablissement);
        // Declared before Importer, which needs the mode and the forecast tables in place, and
        // destroyed at the end of this block, after GenererCours.
        TConstructionSTS construction(mode);
        if (mode != 4)
            erreur.reset(Importer());
        if (erreur == nullptr) {
            switch (mode) {
            case 1:
            case 2:
                erreur.reset(GenererCours(*this));
                if (erreur == nullptr) {
                    InfosBase().ConformiteMEF = true;
                    dialogues.Actualiser();
                    if (patience)
                        patience->Masquer();
                    // The counts must become gains before the report receives the exchange.
                    CompterCreations(*this);
                    dialogues.MontrerRapportConstruction(*this);
                }
                break;
            case 3:
                erreur.reset(TerminerCorrespondances(dialogues));
                break;
            case 4:
                erreur.reset(TerminerMiseAJourVSProf(*this, dialogues));
                break;
            default:
                break;
            }
        }
    }
    // Errors and abandonments skip the earlier calls to Masquer, so the window is hidden here for
    // them.
    if (patience)
        patience->Masquer();
    bool resultat = true;
    if (erreur != nullptr) {
        RapporterErreur(erreur.get());
        dialogues.Erreur(erreur->Message, TraduireCle("ImportExportTraitementEnEchec"));
        resultat = false;
    } else if (!abandon) {
        RapporterLigneVide(true);
        Rapporter(0, TraduireCle("ImportExportTraitementOK"), true);
    }
    // Warnings are shown after a success, an error or an abandonment alike.
    if (!Avertissements.empty())
        dialogues.MontrerResume(Avertissements);
    return resultat;
}
