/*
 * Compacts a base and its settings file into a zip, and restores a base from one.
 * CompacterDecompacter runs a whole command: PreparerCompactage asks for the files and leaves
 * their names in one shared record, which ExecuterCompactage then reads, so the choices must come
 * before the run. ChoisirDestinationRestauration is also usable alone when the zip is already
 * known. During the run a small modal window shows the progress, and a failure ends in a message
 * built from the archive's state.
 */
#include "shell/Ficzip.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/FichiersBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/SauvegardeBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "shell/ApplicationVok.h"
#include "shell/EcranPrincipal.h"
#include "shell/FicheGlobale.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace ficzip {

// The largest member a restoration writes, and the largest file a compaction reads.
constexpr uint64_t TailleMaxMembre = uint64_t(1) << 30;

// The file names of the last command, kept until the next one.
struct TFichiersZip {
    // Set only by a restoration that succeeded; CompacterDecompacter empties it at its start.
    std::string BaseRestauree;
    std::string BaseACompacter;
    std::string ConfigurationACompacter;
    std::string Zip;
    // The destination chosen for a restoration, copied to BaseRestauree once the base has been
    // written.
    std::string CibleBase;
};

TFichiersZip& Fichiers()
{
    static TFichiersZip fichiers;
    return fichiers;
}

std::string DossierBaseOuverte()
{
    // Empty while no base is open; the file dialogs then start without a folder.
    const std::string& base = NomBaseCourante();
    return base.empty() ? std::string() : fs::path(base).parent_path().string();
}

std::string DossierDe(const std::string& fichier)
{
    return fs::path(fichier).parent_path().string();
}

bool MemeFichier(const std::string& a, const std::string& b)
{
    // An empty name matches nothing, not even another empty one.
    if (a.empty() || b.empty())
        return false;
    std::error_code erreur;
    // The file system's answer comes first, as it recognises one file under two spellings or
    // through a link. It fails when the files are missing; the comparison of the names then
    // decides, so that "x/../a.VOK" still equals "a.VOK".
    return fs::equivalent(a, b, erreur) || fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

bool Confirmer(const std::string& texte)
{
    // Any answer other than Oui counts as a refusal.
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

void Alerter(const std::string& texte)
{
    AfficherMessage(true, texte, TraduireCle("FicZipEchecTitre"), true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// The shared dialogs as they were before the command, put back whatever happens.
class TReglagesDialoguesGardes {
public:
    // Full copies are taken because Choisir writes its title, filter and extension straight into
    // the shared dialogs.
    TReglagesDialoguesGardes() : FOuvrir(FicheGlobale().OpenDialogVok), FEnregistrer(FicheGlobale().SaveDialogVOK) {}
    ~TReglagesDialoguesGardes()
    {
        FicheGlobale().OpenDialogVok = FOuvrir;
        FicheGlobale().SaveDialogVOK = FEnregistrer;
    }
    TReglagesDialoguesGardes(const TReglagesDialoguesGardes&) = delete;
    TReglagesDialoguesGardes& operator=(const TReglagesDialoguesGardes&) = delete;

private:
    TDialogueFichier FOuvrir;
    TDialogueFichier FEnregistrer;
};

// `fichier` serves both ways: the name or folder to start on, then the file chosen. The dialog's
// other settings, such as the demand that the file exist, stay as they were.
bool Choisir(TDialogueFichier& dialogue, const QString& titre, const QString& filtre, const QString& extension,
             std::string& fichier)
{
    dialogue.Titre = titre;
    dialogue.Filtre = filtre;
    dialogue.ExtensionParDefaut = extension;
    return dialogue.Executer(EcranPrincipal(), fichier);
}

QString Filtre(const char* cle, const char* motif)
{
    // Both %1 take the same pattern: a label "Bases" with "*.ZIP" gives "Bases (*.ZIP)|*.ZIP". The
    // arg call applies to the suffix alone, so a percent sign in the translated label is left
    // untouched.
    return TexteTraduit(cle) + QStringLiteral(" (%1)|%1").arg(QLatin1String(motif));
}

} // namespace ficzip

TFicheZip::TFicheZip(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheZip"));
    SetAide(false);
    SetConfiguration(false);
    SetFermer(false);
    setWindowModality(Qt::ApplicationModal);
    SetCaption(TexteTraduit("FicZipTitre"));
    SetClientWidth(360);
    SetClientHeight(150);
    QWidget* zone = ZoneClient();
    Image1 = new QLabel(zone);
    Image1->setObjectName(QStringLiteral("Image1"));
    const QImage logo = ChargerImageRessource(TClasseGraphique::Png, "LogoTarveskFairePatienter");
    Image1->setPixmap(QPixmap::fromImage(logo));
    // The label is limited to 100 x 100 but does not scale, so a larger picture is cut.
    Image1->setGeometry(8, 8, std::min(logo.width(), 100), std::min(logo.height(), 100));
    // The right-hand column starts 8 pixels after the picture: for a width of 100 it starts at 116
    // and is 352 - 116 = 236 wide, leaving 8 pixels before the edge of the 360 wide client area.
    const int gauche = 16 + Image1->width();
    PanelTitre = new TQxSkinPanelTitre(zone);
    PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    PanelTitre->SetCaption(TexteTraduit("FicZipTitre"));
    PanelTitre->setGeometry(gauche, 8, 352 - gauche, 24);
    PanelMessage = new QLabel(QStringLiteral("Compactage en cours ..."), zone);
    PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
    PanelMessage->setWordWrap(true);
    PanelMessage->setGeometry(gauche, 44, 352 - gauche, 40);
    ProgressBar1 = new TQxbsSkinGauge(zone);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->SetMinValue(0);
    ProgressBar1->SetMaxValue(100);
    ProgressBar1->SetValue(0);
    ProgressBar1->setGeometry(gauche, 100, 352 - gauche, 20);
}

TFicheZip::~TFicheZip() = default;

void TFicheZip::FixerMessage(const QString& texte)
{
    PanelMessage->setText(texte);
    // Painted at once: the work runs in this same thread, and an ordinary update would wait for
    // the event loop.
    PanelMessage->repaint();
}

void TFicheZip::StatusBar(int32_t pourcentage)
{
    // Values outside the gauge are brought back to its ends: 130 shows as 100, -5 as 0.
    ProgressBar1->SetValue(std::clamp(pourcentage, 0, 100));
    ProgressBar1->repaint();
}

TFicheZipAffichee::TFicheZipAffichee(const QString& message)
{
    // With an application instance the window is made through it; without one it is built
    // directly, with the same owner.
    if (TInstanceApplicationTarvesk::Existe())
        FFiche = ApplicationVok().CreerFiche<TFicheZip>(EcranPrincipal());
    else
        FFiche = std::make_unique<TFicheZip>(EcranPrincipal());
    FFiche->FixerMessage(message);
    FFiche->show();
    FFiche->repaint();
    // Lets the window appear before the long work starts, while leaving out clicks and keys, which
    // could otherwise start another command in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TFicheZipAffichee::~TFicheZipAffichee()
{
    FFiche->hide();
    FFiche->Image1->clear();
}

const std::string& BaseRestauree()
{
    // A reference into the shared record: its text changes with the next command, so a caller that
    // needs it longer must copy it.
    return ficzip::Fichiers().BaseRestauree;
}

std::string MessageEchecArchive(EtatArchive etat, const std::string& archive, const std::string& enCause)
{
    // Names the member or file at fault when it is known, otherwise the archive itself.
    const std::string cause = enCause.empty() ? archive : enCause;
    switch (etat) {
    case EtatArchive::Lue:
        return {};
    case EtatArchive::Absente:
        return TraduireCleFormat("FicZipArchiveAbsente", {archive});
    case EtatArchive::Illisible:
        // An empty enCause means that the archive as a whole could not be read; otherwise the
        // message names the member as well.
        return enCause.empty() ? TraduireCleFormat("FicZipArchiveIllisible", {archive})
                               : TraduireCleFormat("FicZipMembreIllisible", {enCause, archive});
    case EtatArchive::TropGrande:
        return TraduireCleFormat("FicZipArchiveTropGrande", {cause});
    case EtatArchive::NomRefuse:
        return TraduireCleFormat("FicZipNomRefuse", {enCause, archive});
    case EtatArchive::EcritureImpossible:
        return TraduireCleFormat("FicZipEcritureImpossible", {cause});
    case EtatArchive::SourceIllisible:
        return TraduireCleFormat("FicZipFichierIllisible", {cause});
    }
    return {};
}

EtatArchive RestaurerBase(const std::string& zip, const std::string& base, uint64_t borne, std::string* enCause)
{
    // The companions under the names the program reads beside the base, whatever case the zip stored.
    const auto compagnon = [&base](const std::string& extension) -> std::optional<fs::path> {
        // Only an extension exactly equal to one of the archived ones gets a path. That path is
        // built from the target base, so the companions follow the name chosen for the restoration
        // and not the one stored in the zip.
        for (const std::string& e : ExtensionsArchivees())
            if (e == extension)
                return fs::path(FichierDeLaBase(base, e));
        return std::nullopt;
    };
    return RestaurerBaseArchivee(zip, base, compagnon, borne, enCause);
}

bool ChoisirDestinationRestauration(const std::string& fichierZip)
{
    using namespace ficzip;
    TFichiersZip& f = Fichiers();
    f.Zip = fichierZip;
    // Proposes a name drawn from the zip's: "D:/a/notes.ZIP" loses its last four characters and
    // becomes "D:/a/notes", to which the language module's suffix is added. A name of four
    // characters or fewer is kept whole.
    std::string fichier = fichierZip.size() > 4 ? fichierZip.substr(0, fichierZip.size() - 4) : fichierZip;
    fichier += TraduireCle("FicZipArchive");
    if (!Choisir(FicheGlobale().SaveDialogVOK, TexteTraduit("FicZipChoixRepDecompacterArchive"),
                 Filtre("FicZipFichiersVok", "*.VOK"), QStringLiteral("VOK"), fichier))
        return false;
    // Written only once the dialog is accepted; after a cancel the previous target remains,
    // although Zip has already changed.
    f.CibleBase = fichier;
    return true;
}

bool PreparerCompactage(bool compacter, bool baseCourante)
{
    using namespace ficzip;
    TFichiersZip& f = Fichiers();
    TFicheGlobale& globale = FicheGlobale();
    if (!compacter) {
        // Only a folder, so the dialog opens there without proposing a name.
        std::string zip = DossierBaseOuverte();
        if (!Choisir(globale.OpenDialogVok, TexteTraduit("FicZipChoixUneArchiveRecuperer"),
                     Filtre("FicZipFichiersArchives", "*.ZIP"), QStringLiteral("ZIP"), zip))
            return false;
        return ChoisirDestinationRestauration(zip);
    }
    std::string base;
    if (baseCourante) {
        base = NomBaseCourante();
    } else {
        base = DossierBaseOuverte();
        if (!Choisir(globale.OpenDialogVok, TexteTraduit("FicZipChoixBaseArchiver"), Filtre("FicZipFichiersVok", "*.VOK"),
                     QStringLiteral("VOK"), base))
            return false;
        // The zip is made from the file on disk, so changes still in memory would be missing from
        // it. The question is asked only when the chosen file is the open base and has been
        // modified; a refusal carries on with the file as it stands.
        if (BaseChargee(0) && MemeFichier(base, NomBaseCourante()) && EntreeFichierBase(0).Modifie() &&
            Confirmer(TraduireCle("FicZipDesirezEnregistrerBase")))
            EnregistrerBase(false);
    }
    f.BaseACompacter = base;
    // Only the name is worked out here; whether the settings file exists is checked when the zip
    // is written.
    f.ConfigurationACompacter = NomConfigurationDe(base);
    // The last three characters give way to the new extension: "notes.VOK" becomes "notes.ZIP". A
    // name of three characters or fewer gets ".ZIP" added: "abc" gives "abc.ZIP".
    std::string zip = base.size() > 3 ? base.substr(0, base.size() - 3) + "ZIP" : base + ".ZIP";
    if (!Choisir(globale.SaveDialogVOK, TexteTraduit("FicZipChoixRepertoire"), Filtre("FicZipFichiersArchives", "*.ZIP"),
                 QStringLiteral("ZIP"), zip))
        return false;
    f.Zip = zip;
    std::error_code erreur;
    // With the error code, a query that fails throws nothing and counts as no file, so no question
    // is asked.
    if (!fs::exists(zip, erreur))
        return true;
    // The old zip is replaced only once the new one is whole (the durable writer): nothing is removed here.
    return Confirmer(TraduireCle("FicZipLeFichier") + " " + zip + " " + TraduireCle("FicZipEstPresent") + " " +
                     TraduireCle("FicZipSurDisqueDesirezEcraser"));
}

bool ExecuterCompactage(bool compacter)
{
    using namespace ficzip;
    TFichiersZip& f = Fichiers();
    std::string enCause;
    EtatArchive etat = EtatArchive::Lue;
    {
        // The window lives in this inner block so that it is gone before the failure message
        // appears.
        TFicheZipAffichee fiche(TexteTraduit(compacter ? "FicZipCompactageBaseCours" : "FicZipDecompactageBaseCours"));
        if (compacter) {
            // Files are stored under their bare names, without the folders they come from.
            std::vector<TFichierAArchiver> fichiers{{fs::path(f.BaseACompacter).filename().string(), f.BaseACompacter}};
            std::error_code erreur;
            // A missing settings file is simply left out.
            if (fs::is_regular_file(f.ConfigurationACompacter, erreur))
                fichiers.push_back({fs::path(f.ConfigurationACompacter).filename().string(), f.ConfigurationACompacter});
            etat = EcrireArchiveZip(f.Zip, fichiers, TailleMaxMembre, &enCause,
                                    [&fiche](int32_t p) { fiche.Fiche().StatusBar(p); });
        } else {
            // No progress function is passed here, so the gauge stays at 0 until the final 100.
            etat = RestaurerBase(f.Zip, f.CibleBase, TailleMaxMembre, &enCause);
            if (etat == EtatArchive::Lue)
                f.BaseRestauree = f.CibleBase;
        }
        fiche.Fiche().StatusBar(100);
    }
    if (etat != EtatArchive::Lue) {
        Alerter(MessageEchecArchive(etat, f.Zip, enCause));
        return false;
    }
    return true;
}

bool CompacterDecompacter(bool compacter, bool baseCourante)
{
    // Kept to the end of the function, so the dialogs are put back on a cancel as well as after
    // the run.
    const ficzip::TReglagesDialoguesGardes reglages;
    // Emptied before the first dialog, so that after a cancel or a failure BaseRestauree() does
    // not return the base of an earlier command.
    ficzip::Fichiers().BaseRestauree.clear();
    if (!PreparerCompactage(compacter, baseCourante))
        return false;
    ExecuterCompactage(compacter);
    // True means that the choices were completed, not that the run succeeded: a failure has
    // already been shown to the user, and a restoration that failed leaves BaseRestauree() empty.
    return true;
}
