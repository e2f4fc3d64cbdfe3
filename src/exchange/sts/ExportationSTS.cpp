// The run of an STS-Web export: the articles built from the base table by table, completed, then written as the
// EDT_STS file. Apart from the driver's own unit because it writes through exchange/sts/EcrivainSTS, which
// includes the driver.

#include "exchange/sts/ImportExport.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "courses/GroupesDeCours.h"
#include "exchange/dbase/Vok2DBase.h"
#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/sts/EcrivainSTS.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every table's step in registry order: a result carrying the error flag stops, any other is reported.
template <class Etape>
TErreurStatut* ChaqueTableExportSTS(TImportExport& echange, Etape etape)
{
    // Unlike the import's Arrete, only the error flag ends the loop: a status flagged as a stop is
    // logged and the next table is still handled. After an error, the remaining tables do not get
    // the step.
    for (const auto& table : echange.Tables) {
        std::unique_ptr<TErreurStatut> e(etape(*table));
        if (e == nullptr)
            continue;
        if (e->EstErreur())
            return e.release();
        echange.RapporterErreur(e.get());
    }
    return nullptr;
}

// The fallback lets the checks and lookups below work even when no establishment has been set on
// the exchange.
uint32_t EtablissementExportSTS(const TImportExport& echange)
{
    return echange.Etablissement != 0 ? echange.Etablissement : EtablissementParDefaut();
}

// A copy of the exchange's establishment record; empty when it cannot be read.
TEtablissement EtablissementSTS(const TImportExport& echange)
{
    // Value-initialised, so that every text read from it is empty when the table or the record
    // cannot be reached.
    TEtablissement e{};
    void* h = cadre::Handle(TableEtablissement);
    if (h == nullptr)
        return e;
    XiPositionGuard garde(h);
    // The record is copied by value because the search moves the table's current position, which
    // the guard puts back on return.
    if (ChercherEtablissement(EtablissementExportSTS(echange)))
        e = *cadre::Article<TEtablissement>(TableEtablissement);
    return e;
}

// Reads a fixed-width text field of the copied record; membre is its offset and largeur its size
// in bytes, as given by offsetof and sizeof.
std::string TexteEtablissementSTS(const TEtablissement& e, size_t membre, size_t largeur)
{
    return cadre::LireTexte(&e, uint16_t(membre), uint16_t(largeur));
}

} // namespace

// Mode 8 hands the exchange to the wizard, while mode 9 goes straight through checks, preparation,
// file choice and writing. The result is true in every case: failures reach the user through the
// dialogs, not through the return value.
bool TImportExport::ExecuterExport(uint8_t source, uint8_t mode, uint32_t etablissement, IDialoguesEchangeSTS& dialogues)
{
    Source = source;
    Mode = mode;
    Etablissement = etablissement != 0 ? etablissement : EtablissementParDefaut();
    // Borrowed for this run only and set back to null at the end. The methods below test it, so
    // they also work without dialogs.
    Dialogues = &dialogues;
    // Group codes belong to one export; those of an earlier run must not influence this one.
    CodesGroupes.clear();
    PlusieursEtablissements = cadre::Nombre(TableEtablissement) > 1;
    void* h = cadre::Handle(TableEtablissement);
    std::unique_ptr<XiPositionGuard> garde(h != nullptr ? new XiPositionGuard(h) : nullptr);
    ChercherEtablissement(Etablissement);
    if (source == 0 && mode == 8) {
        dialogues.MontrerAssistantExport(*this);
    } else if (source == 0 && mode == 9) {
        const std::string titre = TraduireCle("ImportExportTraitementEnEchec");
        std::string message;
        // Both checks come before PreparerBaseExport, so a refused export leaves the courses of
        // the base uncut.
        if (!VerifierAnneeEtUAJ(message)) {
            dialogues.Erreur(message, titre);
        } else if (!VerifierDonneesSTS()) {
            dialogues.Erreur(TraduireCleFormat("STSDonneesIncorrectes_S", {"\r\n"}), titre);
        } else {
            PreparerBaseExport();
            std::string fichier;
            if (dialogues.ChoisirFichierExport(NomFichierExport(), fichier)) {
                // Exporter has already reported or shown its error, so only success matters here:
                // the anomalies are listed once the file is written.
                std::unique_ptr<TErreurStatut> erreur(Exporter(fichier));
                if (erreur == nullptr)
                    AfficherAnomalies();
            }
        }
    }
    // Whatever way the export ended, the courses cut for it are merged back.
    TerminerPreparationCoursPourGEP();
    Dialogues = nullptr;
    return true;
}

TErreurStatut* TImportExport::Exporter(const std::string& fichier)
{
    // Stays null without dialogs; the overload called below then shows no progress and
    // PreparerArticles logs no start or end line.
    std::shared_ptr<IPatience> patience;
    if (Dialogues != nullptr)
        patience = Dialogues->CreerPatience(TraduireCleFormat("ImportExportTitreDlgPatience", {std::string("STS")}),
                                            "Préparation des données");
    const TEtablissement e = EtablissementSTS(*this);
    const std::string numero = TexteEtablissementSTS(e, offsetof(TEtablissement, NumeroRNE), sizeof e.NumeroRNE);
    TErreurStatut* erreur = nullptr;
    // An exception must not leave the base with its courses cut for the export: they are merged
    // back before it goes on to the caller.
    try {
        erreur = Exporter(fichier, numero, patience);
    } catch (...) {
        TerminerPreparationCoursPourGEP();
        throw;
    }
    // In mode 9 ExecuterExport makes this call again afterwards, so it has to accept a second call
    // in a row.
    TerminerPreparationCoursPourGEP();
    if (Dialogues != nullptr) {
        // With a report, the overload has already written the failure there; the dialog takes its
        // place when there is none.
        if (erreur != nullptr && !AvecRapport)
            Dialogues->Erreur(erreur->Message, TraduireCle("ImportExportTraitementEnEchec"));
        if (!Avertissements.empty())
            Dialogues->MontrerResume(Avertissements);
    }
    // The caller owns the returned status, and null means success.
    return erreur;
}

// The order matters: courses are cut first, then their distribution is prepared, then headcounts
// are recomputed on the courses as changed, and last the links are made.
// TerminerPreparationCoursPourGEP is the counterpart that every caller's path must reach.
void TImportExport::PreparerBaseExport()
{
    PreparerCoursPourGEP(0, PlusieursEtablissements);
    // The service distribution's preparation (a preparation left open by a re-run wizard is ended first): son
    // courses without mode of their own and with the groups of their resources, the courses with a mode given
    // their teachers' son courses for the export only; then every course's groups identified.
    PreparerRepartitionPourExport(PlusieursEtablissements, true);
    ReconstruireEffectifsCalcules();
    // The links of classes, parts, subjects, teachers and groups (each group named after a GEP group takes it) to
    // the STS-Web data, without the courses' services.
    EtablirCorrespondancesGEP(0, 1);
}

// Only gathers the school year's first calendar year and the establishment's STS year and two
// numbers; the overload taking values compares them and fills the message. A start date in
// September 2023 passes 2023.
bool TImportExport::VerifierAnneeEtUAJ(std::string& message) const
{
    const TEtablissement e = EtablissementSTS(*this);
    return VerifierAnneeEtUAJ(YearOf(InfosBase().DateDebutAnnee), e.AnneeScolaireSTS,
                              TexteEtablissementSTS(e, offsetof(TEtablissement, NumeroRNE), sizeof e.NumeroRNE),
                              TexteEtablissementSTS(e, offsetof(TEtablissement, NumeroRNESTS), sizeof e.NumeroRNESTS),
                              message);
}

// Gathers the Matricule of each GEP subject of the exported establishment and lets the overload
// judge the list. Without a subject table there is nothing to judge and the answer is true.
bool TImportExport::VerifierDonneesSTS() const
{
    void* h = cadre::Handle(TableMatiereGEP);
    if (h == nullptr)
        return true;
    XiPositionGuard garde(h);
    const uint32_t etablissement = EtablissementExportSTS(*this);
    std::vector<std::string> matricules;
    for (const uint32_t m : cadre::NumerosDansIndex(h, 0)) {
        // A record that cannot be read is skipped and does not make the check fail.
        if (!XiLireArticle(h, m))
            continue;
        const TMatiereGEP* r = cadre::Article<TMatiereGEP>(TableMatiereGEP);
        if (r->Etablissement == etablissement)
            matricules.push_back(cadre::LireTexte(r, uint16_t(offsetof(TMatiereGEP, Matricule)), uint16_t(sizeof r->Matricule)));
    }
    return VerifierDonneesSTS(matricules);
}

std::string TImportExport::NomFichierExport() const
{
    const TEtablissement e = EtablissementSTS(*this);
    const std::string numero = TexteEtablissementSTS(e, offsetof(TEtablissement, NumeroRNE), sizeof e.NumeroRNE);
    // With no base file the folder stays empty; otherwise it is the one holding the base, so
    // /data/ecole.bas gives /data.
    const std::string base = NomFichierBase(NumeroBaseCourante);
    const std::string dossierBase = base.empty() ? std::string() : std::filesystem::path(base).parent_path().string();
    // The session value is the folder that the last successful export stored for this same
    // establishment number; the overload chooses between it and the base's folder.
    return NomFichierExport(LireValeurSession(NomSessionExport(numero)), dossierBase, numero, InfosBase().DateDebutAnnee);
}

// Reads the group's two names and supplies two lookups; the overload works out the code. False is
// returned when the group table is absent or the group cannot be read.
bool TImportExport::CalculerCodeGroupe(uint32_t groupe, std::string& code)
{
    void* h = cadre::Handle(groupes::TableGroupe);
    if (h == nullptr)
        return false;
    std::string nom, nomGEP;
    {
        // The names are copied inside this block, so that the guard has restored the group table's
        // position before the lookups run.
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, groupe))
            return false;
        const auto* g = cadre::Article<groupes::TGroupe>(groupes::TableGroupe);
        nom = cadre::LireTexte(g, uint16_t(offsetof(groupes::TGroupe, Nom)), uint16_t(sizeof g->Nom));
        nomGEP = cadre::LireTexte(g, uint16_t(offsetof(groupes::TGroupe, NomGroupeGEP)), uint16_t(sizeof g->NomGroupeGEP));
    }
    const uint32_t etablissement = EtablissementExportSTS(*this);
    // GEP names are compared on their first 8 characters: "3EMELATIN2" becomes "3EMELATI", and a
    // shorter name is kept whole.
    const auto debut8 = [](const std::string& texte) { return texte.substr(0, 8); };
    TRechercheCodeGroupe recherche;
    // A GEP group of those first characters is taken unless it is this group's own.
    recherche.GroupeGEPOccupe = [&](std::string_view debut) {
        bool occupe = false;
        ParcourirGroupesGEPDeEtablissement(etablissement, [&] {
            if (debut8(NomGroupeGEPCourant()) != debut)
                return false;
            // A match on this group's own GEP group yields false and lets the walk go on, since
            // another GEP group may share the same 8 characters and does make the code taken.
            occupe = XiNumeroCourant(cadre::Handle(TableGroupeGEP)) != groupes::GroupeGEPDuGroupe(groupe);
            return occupe;
        });
        return occupe;
    };
    recherche.DivisionGEP = [&](std::string_view debut) {
        bool trouvee = false;
        ParcourirDivisionsGEPDeEtablissement(etablissement, [&] {
            // The flag is overwritten for each division, so the result relies on the walk ending
            // at the first true.
            trouvee = debut8(NomDivisionGEPCourante()) == debut;
            return trouvee;
        });
        return trouvee;
    };
    return CalculerCodeGroupe(groupe, nom, nomGEP, recherche, code);
}

bool TImportExport::MatiereAvecCorrespondant(uint32_t matiere) const
{
    // The subject the import makes for co-taught sets is never written: their teachers' courses go under the
    // subjects of their relations.
    if (void* h = cadre::Handle(TableMatiere); h != nullptr && matiere != 0) {
        XiPositionGuard garde(h);
        // Answering true keeps this subject from counting as one without a correspondent. The
        // search moves the subject table, hence the guard above.
        if (ChercherMatiereParLibelleEtCode("CoEnseignement", "COENS") && XiNumeroCourant(h) == matiere)
            return true;
    }
    return MatiereGEPAssociee(matiere, EtablissementExportSTS(*this)) != 0;
}

bool TImportExport::ProfesseurAvecCorrespondant(uint32_t professeur) const
{
    return ProfesseurGEPDuProfesseur(professeur, EtablissementExportSTS(*this)) != 0;
}

// A class of another establishment counts as matched, because this export does not concern it.
// When exporting establishment 2, a class of establishment 3 without a division gives true, while
// one of establishment 2 with DivisionGEP at 0 gives false.
bool TImportExport::ClasseAvecCorrespondant(uint32_t classe) const
{
    void* h = cadre::Handle(TableClasse);
    if (h == nullptr)
        return false;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, classe))
        return false;
    const TClasse* c = cadre::Article<TClasse>(TableClasse);
    return c->Etablissement != EtablissementExportSTS(*this) || c->DivisionGEP != 0;
}

// More than a query: it may change the group's contract. The functions of groupes used here take
// no number and work on the current record, so XiLireArticle must succeed first. An absent table
// or an unreadable group gives false.
bool TImportExport::GroupeAvecContratsDifferents(uint32_t groupe) const
{
    void* h = cadre::Handle(groupes::TableGroupe);
    if (h == nullptr || !XiLireArticle(h, groupe))
        return false;
    uint32_t attendu = 0;
    if (groupes::ContratAttenduDuGroupeCourant(attendu))
        return false;
    // This expected contract is never written to the group; the difference is reported at once.
    if (attendu == ContratSansCode())
        return true;
    // The expected contract is put on the group, and a difference remains only if that change
    // fails.
    return !groupes::ModifierContratGroupeCourant(attendu);
}

void TImportExport::AfficherAnomalies() const
{
    if (Dialogues == nullptr)
        return;
    const TEtablissement e = EtablissementSTS(*this);
    // One dialog per message, in the order of the list; an empty list shows nothing.
    for (const std::string& message : MessagesAnomalies(NomLogicielGestion(0), e.Sensible != 0))
        Dialogues->Message(message, std::string());
}

TErreurStatut* TImportExport::PreparerArticles(const std::shared_ptr<IPatience>& patience)
{
    if (patience != nullptr)
        Rapporter(0, "Début traitement préparation des données", false);
    // Every table builds its articles before CompleterArticles touches the first one, so
    // completing a table can use the articles of tables that come later in the registry.
    TErreurStatut* e = ChaqueTableExportSTS(*this, [&](TTableImportExport& t) { return t.ConstruireExport(*this); });
    if (e == nullptr && patience != nullptr)
        Rapporter(0, "Fin traitement préparation des données", false);
    return e;
}

TErreurStatut* TImportExport::CompleterArticles()
{
    return ChaqueTableExportSTS(*this, [&](TTableImportExport& t) { return t.CompleterExport(*this); });
}

// Runs opening, building, completing and writing in turn, each step only if the one before
// returned null. It releases the tables and hides the window on every path, but leaves merging the
// cut courses to its caller.
TErreurStatut* TImportExport::Exporter(const std::string& fichier, const std::string& numeroEtablissement,
                                       const std::shared_ptr<IPatience>& patience)
{
    if (patience != nullptr) {
        patience->FixerTexteInfoProgression("Préparation des données");
        patience->Afficher();
    }
    std::unique_ptr<TErreurStatut> erreur;
    try {
        OuvrirTables();
        erreur.reset(PreparerArticles(patience));
        if (erreur == nullptr)
            erreur.reset(CompleterArticles());
        if (erreur == nullptr) {
            // The writer holds a reference to the exchange and uses its articles, so this block
            // destroys it before the tables are released.
            TXMLWriter ecrivain(*this, nullptr, "EDT_STS");
            ecrivain.Patience = patience;
            erreur.reset(ecrivain.Ecrire(fichier));
        }
    } catch (...) {
        // The same release as on the normal path, repeated because the exception goes on to the
        // caller, which merges the courses back.
        LibererTables();
        if (patience != nullptr)
            patience->Masquer();
        throw;
    }
    LibererTables();
    if (patience != nullptr)
        patience->Masquer();
    if (erreur != nullptr) {
        // The error is reported in all cases; the blank line and the closing failure line are
        // added only when a report is kept.
        RapporterErreur(erreur.get());
        if (AvecRapport) {
            RapporterLigneVide(true);
            Rapporter(2, TraduireCle("ImportExportTraitementEnEchec"), true);
        }
        return erreur.release();
    }
    RapporterLigneVide(true);
    Rapporter(0, TraduireCle("ImportExportTraitementOK"), true);
    // The folder of the file, with its final separator, is proposed at the next export of the establishment.
    const std::filesystem::path dossier = std::filesystem::path(fichier).parent_path();
    // Appending an empty path adds the final separator: /export/edt.xml gives /export/. A failed
    // export has already returned, so the folder stored earlier is kept.
    EcrireValeurSession(NomSessionExport(numeroEtablissement), (dossier / "").string());
    return nullptr;
}
