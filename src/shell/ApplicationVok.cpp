/*
 * Runs the application object's life: it plugs the application into the hooks of the class
 * libraries, starts and stops the workgroups, skins, pictures and hints, and reads and writes the
 * user's XML settings. InscrireApplicationVok installs hooks that look the application up when
 * they are called. Demarrer builds the workgroups before reading the settings, because the
 * workgroup section is read and written through functions that CreerGroupesDeTravail sets, and
 * Terminer clears these before freeing what they use. The settings steps hand back a status, null
 * on success, and the first failure stops the chain and is shown to the user.
 */
#include "shell/ApplicationVok.h"
#include "framework/base/Crochets.h"
#include "framework/files/Disque.h"
#include "grid/GrilleZoom.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "datafile/ApresChargement.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/ui/FicParametreEtablissementPeriodes.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinAffRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "repartition/ServicesRepartition.h"

#include "controls/dialogs/QxCadreTraductionEditeur.h"
#include "controls/menus/QxHint.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ErreurStatut.h"
#include "framework/base/Version.h"
#include "framework/files/Registre.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "platform/DossiersUtilisateur.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"
#include "shell/FicheGlobale.h"
#include "controls/base/ImagesApplication.h"
#include "shell/WinParametre.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* NomFichierParametres = "VOK2007.xcfg";

// Shows the status as an information under the title's key and frees it.
void MontrerStatut(TErreurStatut* statut, const char* cleTitre)
{
    // Null means success and shows nothing. Otherwise this function takes ownership of the status,
    // so the caller must not use it afterwards.
    if (statut == nullptr)
        return;
    // Copied out first, because the status is freed before the message is shown.
    const std::string texte = statut->Message;
    delete statut;
    AfficherMessage(true, texte, TraduireCle(cleTitre), true, 0, BoutonsMessage::OK, 3);
}

} // namespace

std::string VersionProgramme()
{
    TypeVersion v;
    InitialiserVersionDuProgramme(v);
    return TexteVersionComplete(v);
}

TApplicationVok& ApplicationVok()
{
    // The cast is unchecked: the single instance has to be a TApplicationVok. Code that may run
    // before the object exists asks Existe() first.
    return static_cast<TApplicationVok&>(TInstanceApplicationTarvesk::Instance());
}

void SignalerChangementApplication(int32_t drapeau)
{
    // Flags 0 and 1 exist; another number, or a call without an application object, is ignored.
    // The flag is only raised here, so repeated signals count as one.
    if (TInstanceApplicationTarvesk::Existe() && drapeau >= 0 && drapeau < 2)
        ApplicationVok().Changements[size_t(drapeau)] = true;
}

void InscrireApplicationVok()
{
    VOK_UNITE_INSCRITE();
    // The skins, the pictures' cache and the colour option of the class library's forms are the application's.
    CrochetsDeLApplicationTarvesk().AppliquerSkin = [](QWidget* fiche, uint32_t skin) {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AppliquerSkin(fiche, skin);
    };
    CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin = [](uint32_t skin, TJeuxCouleurs& jeu) {
        // False tells the caller that no colours were given, `jeu` being left as it was.
        if (!TInstanceApplicationTarvesk::Existe() || ApplicationVok().SkinData(skin) == nullptr)
            return false;
        ApplicationVok().JeuxCouleursDuSkin(skin, jeu);
        return true;
    };
    CrochetsDeLApplicationTarvesk().EnregistrerBulle = [](QObject* controle, const TClasseBulle& classe) {
        if (TInstanceApplicationTarvesk::Existe() && ApplicationVok().GestionnaireBulles() != nullptr)
            ApplicationVok().GestionnaireBulles()->EnregistrerObjet(controle, classe);
    };
    CrochetsDesImagesApplication().Images = []() -> TImagesApplication& { return ApplicationVok().Images(); };
    CrochetsDesImagesApplication().AccessibiliteCouleur = [] { return ApplicationVok().AccessibiliteCouleur; };
    // The ready-made questions and the choosers take the application's skin 1, none before the
    // application object exists.
    const auto skin1 = []() -> TQxbsSkinData* {
        return TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinData(1) : nullptr;
    };
    CrochetsDesMessagesNCheckBox().SkinDataApplication = skin1;
    // The help pages the periods page opens are the application's stored help texts.
    CrochetsDeLaFichePeriodes().AfficherAide = [skin1](const std::string& page) { AfficherTexteAide(page, skin1()); };
    CrochetsDeLaSaisie().DonneesSkin = skin1;
    // The date frame names its months from the program's tables, not from the system's locale.
    CrochetsDuChoixDates().NomLongMois = [](int32_t mois) {
        // Months count from 1 and the table from 0: month 12 reads entry 11, while 0 or 13 gives
        // an empty name.
        return mois >= 1 && mois <= 12 ? NomsLongsMois[static_cast<size_t>(mois - 1)] : std::string();
    };
    // The grid's state colours follow the application's colour-accessibility option.
    CrochetsDeGrilleZoom().AccessibiliteCouleur = [] {
        return TInstanceApplicationTarvesk::Existe() && ApplicationVok().AccessibiliteCouleur;
    };
    // A change of subject and a change of the placement's base raise the same flag 0, so its
    // reader cannot tell them apart.
    CrochetsDesRelationsCoursRessource().SignalerChangementMatiere = [] { SignalerChangementApplication(0); };
    CrochetsDuPlacement().ChangementBase = [] { SignalerChangementApplication(0); };
    CrochetsDesServicesDesCours().AfficherListeCours = [] {
        if (TInstanceApplicationTarvesk::Existe())
            ApplicationVok().AfficherAffichage("VOK", "COURS", false, "LISTE");
    };
    // Builds a function on one of the application's boolean options. The option is read at each
    // call, not at registration, so a later change is seen; before the application exists the
    // answer is false.
    const auto module = [](bool TApplicationVok::*reglage) {
        return [reglage] { return TInstanceApplicationTarvesk::Existe() && ApplicationVok().*reglage; };
    };
    CrochetsDeLaFusion().ModeVieScolaire = module(&TApplicationVok::ModeVieScolaire);
    CrochetsApresChargement& apres = CrochetsDApresChargement();
    apres.ModeVieScolaire = module(&TApplicationVok::ModeVieScolaire);
    apres.NiveauxProposes = module(&TApplicationVok::NiveauxProposes);
    apres.ExportSolvanePropose = module(&TApplicationVok::ExportSolvanePropose);
    apres.EchangeSTSWebPropose = module(&TApplicationVok::EchangeSTSWebPropose);
}

void MarquerExportationAutomatique(int32_t index)
{
    ApplicationVok().MarquerExportation(index);
}

TApplicationVok::TApplicationVok() : FImages(std::make_unique<TImagesApplication>())
{
    // Only the name and the pictures exist from construction; workgroups, hints and skins wait for
    // Demarrer.
    Nom = "VOK 2007";
}

TApplicationVok::~TApplicationVok() = default;

void TApplicationVok::Demarrer()
{
    CodeArret = 0;
    TypeVersion version;
    InitialiserVersionDuProgramme(version);
    InitialiserRegistre(version);
    FBulles = std::make_unique<THintManager>();
    // Without the resources module the start ends here, before the base class's own start. The
    // message is written out in full instead of being looked up by key, and `CodeArret` keeps the
    // reason.
    if (!ModuleDeRessourcesCharge()) {
        AfficherMessage(true, "Installation incorrecte : impossible de charger le module de ressources.", "", true, 0,
                        BoutonsMessage::OK, 0);
        CodeArret = CodeSortieModuleDeRessourcesAbsent;
        return;
    }
    // The system check has no meaning here: every Linux the program builds on runs it.
    TApplicationTarvesk::Demarrer();
    // Names of days and months, rights in force and the defaults of the parameters, as the dictionary
    // now stands.
    InitialiserWinParametre();
    InitialiserModuleParametre();
    TImagesApplication::DeclarerImagesDaltoniennes();
    FImages->CreerImagesLettres();
    // Has to come before LireParametres: without the reader function set here, the workgroup
    // section of the file would be skipped without a message.
    CreerGroupesDeTravail();
    LireParametres();
    // After the settings, which may have changed the option.
    AppliquerAccessibiliteCouleur();
    CreerSkins();
    InitialiserBullesAide();
    // The stored version has to be read before the line below replaces it, otherwise the test
    // would always see the running version.
    if (NettoyageArchiveNecessaire(LireValeurSession("Version executable")))
        NettoyerArchive();
    EcrireValeurSession("Version executable", VersionProgramme());
}

void TApplicationVok::CreerGroupesDeTravail()
{
    FGroupes = std::make_unique<TGroupesDeTravailVOK>();
    FGroupes->CreerGroupesDeTravail();
    FixerGroupesDeTravailVOK(FGroupes.get());
    // These functions use `FGroupes` without testing it, so they must not outlive it: Terminer
    // clears them first. The reader leaves the file's version unused.
    LecteurGroupesDeTravail = [this](TNoeudXML element, const std::string&) { return FGroupes->LireXML(element); };
    EcrivainGroupesDeTravail = [this](TNoeudXML element) { return FGroupes->EcrireXML(element); };
    JeuxCouleursGroupesDeTravail = [this] { return FGroupes->JeuxCouleursFenetre(); };
    FGroupesParametres = std::make_unique<TGroupesParametres>();
    FGroupesParametres->Construire();
    FixerGroupesParametres(FGroupesParametres.get());
}

void TApplicationVok::Terminer()
{
    // Functions and global pointers are cleared before the objects they lead to are destroyed, so
    // nothing can reach a freed workgroup in between.
    LecteurGroupesDeTravail = nullptr;
    EcrivainGroupesDeTravail = nullptr;
    JeuxCouleursGroupesDeTravail = nullptr;
    FixerGroupesParametres(nullptr);
    FGroupesParametres.reset();
    FixerGroupesDeTravailVOK(nullptr);
    FGroupes.reset();
    // No workgroup is chosen any more: a later start begins as the first one did.
    NumeroGroupeDeTravailCourant = 0;
    EtatAffRessource().GroupeDeTravail = 0;
    FMarques.reset();
    // Null when Demarrer never ran or Terminer has already run.
    if (FBulles)
        FBulles->Desinstaller();
    FBulles.reset();
    FSkins.clear();
    // The pictures object itself is kept: the constructor made it, and a second Demarrer uses it
    // again without creating it.
    FImages->LibererTraitementsImages();
    LibererFicheGlobale();
    TApplicationTarvesk::Terminer();
}

void TApplicationVok::InitialiserBullesAide()
{
    // Needs the manager that Demarrer creates. The default hint class and the one for
    // TVokStringList are set before the manager is installed.
    FBulles->ClasseParDefaut = &TQxHintBulle::Classe();
    FBulles->EnregistrerClasse<TVokStringList>(TQxHintArrondiBlanc::Classe());
    FBulles->Installer();
}

int32_t TApplicationVok::ExecuterEditeurTraduction(const std::string& cle)
{
    return AfficherTexteAide(cle, SkinData(1));
}

void TApplicationVok::EditerTraduction(const std::string& cle)
{
    ExecuterEditeurTraduction(cle);
}

void TApplicationVok::AppliquerAccessibiliteCouleur()
{
    // The course lists' colours of normal and study-hall courses follow the option once the lists exist
    // (CouleurCoursNormal, CouleurCoursPermanence answer it meanwhile).
    FixerModeDaltonien(AccessibiliteCouleur ? 1 : 0);
    FImages->OublierImagesDaltoniennes();
}

// Bits 31 and 7 are dropped before the lookup, so 0x80000001 and 0x81 both give skin 1. An index
// past the list gives null, as does every index before the skins are created and after Terminer.
// The pointer stays owned by `FSkins`.
TQxbsSkinData* TApplicationVok::SkinData(uint32_t index) const
{
    index &= 0x7FFFFFFFu;
    index &= ~0x80u;
    return index < FSkins.size() ? FSkins[index].get() : nullptr;
}

// ---- settings file ----

std::string TApplicationVok::FichierParametres()
{
    return (DossierConfigurationUtilisateur() / NomFichierParametres).string();
}

// A missing or empty version is an error, which stops LireParametres before the options and
// workgroups. The status returned belongs to the caller.
TErreurStatut* TApplicationVok::LireVersionParametres(TNoeudXML racine, std::string& version)
{
    version = TUtilitaireXML::LireAttribut(racine, "VERSION");
    if (version.empty())
        return new TErreurStatut("XMLParam Erreur lecture version", 4);
    return nullptr;
}

// Never fails: a missing node leaves the option as it was. Only the exact text "true" switches it
// on; "TRUE" or "1" switches it off.
TErreurStatut* TApplicationVok::LireOptions(TNoeudXML racine)
{
    try {
        if (TNoeudXML options = racine.Fils("OPTIONS"))
            if (TNoeudXML acces = options.Fils("ACCESSIBILITECOULEUR"))
                AccessibiliteCouleur = acces.Texte() == "true";
    } catch (const std::exception&) {
        // the option keeps its value
    }
    return nullptr;
}

// A missing section, an absent reader or an exception counts as success, so the start goes on
// without a message; only a status returned by the reader itself is shown.
TErreurStatut* TApplicationVok::LireGroupesDeTravail(TNoeudXML racine, const std::string& version)
{
    TNoeudXML groupes = racine.Fils("GROUPESDETRAVAIL");
    if (!groupes || !LecteurGroupesDeTravail)
        return nullptr;
    try {
        return LecteurGroupesDeTravail(groupes, version);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void TApplicationVok::LireParametres()
{
    const std::string fichier = FichierParametres();
    std::error_code e;
    // No file, as at a first start, is no error: the defaults stand and nothing is shown.
    if (!fs::is_regular_file(fichier, e))
        return;
    std::unique_ptr<TDocumentXML> document;
    TErreurStatut* statut = TUtilitaireXML::CreerDocument(document);
    if (statut == nullptr)
        statut = TUtilitaireXML::ChargerDocument(fichier, *document);
    std::string version;
    if (statut == nullptr)
        statut = LireVersionParametres(document->DocumentElement(), version);
    if (statut == nullptr) {
        // Read before the workgroups, so the option is in place even when their reading fails.
        LireOptions(document->DocumentElement());
        statut = LireGroupesDeTravail(document->DocumentElement(), version);
    }
    MontrerStatut(statut, "WinApplicationVOKErreurLectureParametres");
}

TErreurStatut* TApplicationVok::EcrireVersion(TNoeudXML racine)
{
    // LireVersionParametres refuses a file without this attribute.
    return TUtilitaireXML::AjouterAttribut(racine, "VERSION", VersionProgramme());
}

TErreurStatut* TApplicationVok::EcrireOptions(TNoeudXML racine)
{
    TNoeudXML options;
    if (TErreurStatut* statut = TUtilitaireXML::AjouterNoeud(racine, "OPTIONS", options))
        return statut;
    // The two texts are those LireOptions compares; another spelling would be read back as off.
    return TUtilitaireXML::AjouterElement(options, "ACCESSIBILITECOULEUR", AccessibiliteCouleur ? "true" : "false");
}

TErreurStatut* TApplicationVok::EcrireGroupesDeTravail(TNoeudXML racine)
{
    TNoeudXML groupes;
    if (TErreurStatut* statut = TUtilitaireXML::AjouterNoeud(racine, "GROUPESDETRAVAIL", groupes))
        return statut;
    // Once Terminer has cleared the writer the section is still written, but empty, so the
    // settings have to be saved before it.
    return EcrivainGroupesDeTravail ? EcrivainGroupesDeTravail(groupes) : nullptr;
}

bool TApplicationVok::EcrireParametres()
{
    // Per user, in the user's configuration folder: no file shared by several users is ever rewritten.
    const std::string fichier = FichierParametres();
    // The document is built whole in memory, and a failure at any step leaves the file untouched.
    std::unique_ptr<TDocumentXML> document;
    TErreurStatut* statut = TUtilitaireXML::CreerDocument(document);
    if (statut == nullptr) {
        TNoeudXML racine = TUtilitaireXML::InitialiserDocument(*document, "VOK");
        statut = EcrireVersion(racine);
        if (statut == nullptr)
            statut = EcrireOptions(racine);
        if (statut == nullptr)
            statut = EcrireGroupesDeTravail(racine);
    }
    if (statut == nullptr) {
        // True is returned only once the file is written. An exception becomes a status, so that
        // it takes the same way out as the other failures.
        try {
            document->EnregistrerFichier(fichier);
            return true;
        } catch (const std::exception& e) {
            // The durable writer left the previous file whole; the user hears of it once.
            statut = new TErreurStatut(TexteException(e), TUtilitaireXML::StatutAffichage);
        }
    }
    MontrerStatut(statut, "WinApplicationVOKErreurEcritureParametres");
    return false;
}

// ---- temporary folder ----

std::string TApplicationVok::DossierTemporaire()
{
    // A non-empty TMPDIR goes first, then the system's temporary folder, then /tmp when that one
    // cannot be found.
    fs::path base;
    if (const char* t = std::getenv("TMPDIR"); t != nullptr && *t != '\0')
        base = t;
    else {
        std::error_code e;
        base = fs::temp_directory_path(e);
        if (e)
            base = "/tmp";
    }
    fs::path dossier = base / "VOK_13_0";
    // Made for the user alone; a folder of that name that another user made (or a link) is not taken.
    for (int essai = 0; essai < 2; ++essai) {
        ::mkdir(dossier.c_str(), 0700);
        struct stat s {};
        if (::lstat(dossier.c_str(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::getuid())
            break;
        // The second name carries the user's number, for example VOK_13_0-1000 for user 1000, so
        // that two users sharing a temporary folder do not meet on one name.
        dossier = base / ("VOK_13_0-" + std::to_string(::getuid()));
    }
    return dossier.string();
}

// ---- automatic-export marks ----

void TApplicationVok::MarquerExportation(int32_t index)
{
    // Created at the first mark with two places, both false. Index 0 or 1 is marked; any other is
    // ignored, though the list is still created.
    if (!FMarques)
        FMarques = std::make_unique<std::vector<bool>>(2, false);
    if (index >= 0 && static_cast<size_t>(index) < FMarques->size())
        (*FMarques)[static_cast<size_t>(index)] = true;
}

bool TApplicationVok::ExportationMarquee(int32_t index) const
{
    // No list yet means nothing marked; an index out of range also answers false.
    return FMarques && index >= 0 && static_cast<size_t>(index) < FMarques->size() &&
           (*FMarques)[static_cast<size_t>(index)];
}

void TApplicationVok::ViderMarquesExportation()
{
    // Lowers both marks but keeps the list; Terminer is what frees it.
    if (FMarques)
        FMarques->assign(2, false);
}

// ---- version at the previous start ----

bool TApplicationVok::NettoyageArchiveNecessaire(const std::string& versionStockee)
{
    // No stored version means no earlier start was recorded, and the cleaning is tried.
    if (versionStockee.empty())
        return true;
    // Up to four numbers are read between the dots, missing ones staying 0 and text without digits
    // giving 0.
    uint32_t n[4] = {0, 0, 0, 0};
    size_t i = 0, debut = 0;
    while (i < 4 && debut <= versionStockee.size()) {
        size_t fin = versionStockee.find('.', debut);
        const std::string partie = versionStockee.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        n[i++] = static_cast<uint32_t>(std::strtoul(partie.c_str(), nullptr, 10));
        if (fin == std::string::npos)
            break;
        debut = fin + 1;
    }
    return n[0] == 12 && n[1] == 0 && n[2] < 5;
}

void TApplicationVok::NettoyerArchive()
{
    std::error_code e;
    const fs::path archive = DossierDonneesUtilisateur() / "Archive";
    // Only an empty folder is removed: an archive that still holds something is kept, and one that
    // cannot be examined is left alone.
    if (fs::is_directory(archive, e) && fs::is_empty(archive, e))
        fs::remove(archive, e); // a failure is ignored
}
