/*
 * Keeps one lazily created object that holds the program's shared file dialogs, colour chooser,
 * data popup menu and sorted list of archive folders. The accessor builds it, then has it take its
 * translated texts and read the folder list from the session values; adding a folder writes the
 * whole list back. File filters are stored as "label|patterns" text and turned into Qt name
 * filters each time a dialog opens. The registration function connects the archiving hook to this
 * object, so a call through the hook can be what first creates it.
 */
#include "shell/FicheGlobale.h"

#include <filesystem>
#include "framework/base/Crochets.h"

#include "controls/menus/QxPopupMenu.h"
#include "datafile/SauvegardeBase.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "shell/ApplicationVok.h"

#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* ValeurNombreDossiers = "NombreRepertoiresArchives";

std::string ValeurDossier(size_t numero)
{
    return "RepArch" + std::to_string(numero);
}

// The list's order: letters compared whatever their case, then as they stand.
bool AvantDossier(const std::string& a, const std::string& b)
{
    // The cast matters: std::tolower is undefined for a negative char, which an accented byte can
    // be.
    const auto bas = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                     [&](char x, char y) { return bas(x) < bas(y); }))
        return true;
    // Without this reverse test, "a" against "B" would fall through to the byte comparison and put
    // "B" first. Only names equal but for case reach the last line, so "Bases" comes before
    // "bases" and two different strings never tie, which the duplicate checks after lower_bound
    // rely on.
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                     [&](char x, char y) { return bas(x) < bas(y); }))
        return false;
    return a < b;
}

// The static local is built empty on first use, so it does not depend on the initialization order
// of other globals.
std::unique_ptr<TFicheGlobale>& Instance()
{
    static std::unique_ptr<TFicheGlobale> fiche;
    return fiche;
}

} // namespace

// Turns each letter that has two cases into a bracket pair, so a case-sensitive match accepts
// either: "*.vok" becomes "*.[VV]"-style pairs, one for each of its three letters. Digits, dots
// and wildcards pass unchanged.
QString MotifToutesCasses(const QString& motif)
{
    QString resultat;
    for (const QChar c : motif) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            resultat += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            resultat += c;
    }
    return resultat;
}

QStringList FiltresQtDepuisFiltre(const QString& filtre)
{
    QStringList resultat;
    const QStringList parties = filtre.split(QLatin1Char('|'));
    // Labels and patterns alternate, so the loop moves by two; a last label without patterns is
    // dropped, and an empty filter gives an empty list. "Fichier CFG (*.CFG)|*.CFG" has two parts
    // and yields one filter.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        QStringList motifs;
        for (const QString& motif : parties[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            motifs << MotifToutesCasses(motif.trimmed());
        // The dialog hides the last bracket (the patterns it filters with): the label shows as written.
        resultat << parties[i].trimmed() + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return resultat;
}

QStringList TDialogueFichier::FiltresQt() const
{
    return FiltresQtDepuisFiltre(Filtre);
}

// The string is both input and output: it proposes a starting file or folder, and the dialog path
// changes it only on acceptance. When Remplacement is set, it answers instead and no dialog is
// built.
bool TDialogueFichier::Executer(QWidget* parent, std::string& fichier) const
{
    if (Remplacement)
        return Remplacement(fichier);
    QFileDialog dialogue(parent, Titre);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::HideNameFilterDetails);
    dialogue.setNameFilters(FiltresQt());
    dialogue.setDefaultSuffix(ExtensionParDefaut);
    dialogue.setAcceptMode(Enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogue.setFileMode(FichierDoitExister ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (Enregistrer && !ConfirmerEcrasement)
        dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    // A folder given alone is where the dialog starts, with no name proposed.
    std::error_code erreur;
    if (!fichier.empty() && std::filesystem::is_directory(fichier, erreur))
        dialogue.setDirectory(QString::fromStdString(fichier));
    else if (!fichier.empty())
        dialogue.selectFile(QString::fromStdString(fichier));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    fichier = dialogue.selectedFiles().constFirst().toStdString();
    return true;
}

TFicheGlobale::TFicheGlobale()
{
    SaveDialogVOK.Filtre = QStringLiteral("Bases Vok (*.vok)|*.vok");
    // A name typed without extension gets the one the kernel writes (".vok"), not a capitalised one.
    SaveDialogVOK.ExtensionParDefaut = QString::fromLatin1(ExtensionBaseParDefaut).mid(1);
    SaveDialogVOK.Enregistrer = true;
    OpenDialogVok.ExtensionParDefaut = QStringLiteral("Vok");
    OpenDialogVok.FichierDoitExister = true;
    OpenDialogDAT.Filtre = QStringLiteral("FichierDAT (*.DAT)| *.Dat");
    OpenDialogDAT.ExtensionParDefaut = QStringLiteral("DAT");
    OpenDialogDAT.FichierDoitExister = true;
    SaveDialogCFG.Filtre = OpenDialogCFG.Filtre = QStringLiteral("Fichier CFG (*.CFG)|*.CFG");
    SaveDialogCFG.ExtensionParDefaut = OpenDialogCFG.ExtensionParDefaut = QStringLiteral("CFG");
    SaveDialogCFG.Enregistrer = true;
    SaveDialogCFG.ConfirmerEcrasement = true;
    OpenDialogCFG.FichierDoitExister = true;
    TitreColorDialog = QStringLiteral("Choix de la couleur");
}

TFicheGlobale::~TFicheGlobale() = default;

// Must follow the constructor, whose literal texts it partly overwrites with dictionary ones.
// SaveDialogVOK is not touched here and keeps its constructor settings.
void TFicheGlobale::FormCreate()
{
    const auto texte = [](const char* cle) { return QString::fromStdString(TraduireCle(cle)); };
    const QString k = texte("EcranPriBases");
    OpenDialogVok.Filtre = k + QStringLiteral(" VOK (*.Vok)|*.Vok|") + k + QStringLiteral(" VOK (*.Bak)|*.Bak|") + k +
                           QStringLiteral(" VOK (*.Tmp)|*.Tmp|") + k + QStringLiteral(" VOK (*.Arch)|*.Arch");
    OpenDialogVok.ExtensionParDefaut = texte("EcranPriDefautExtVok");
    OpenDialogCFG.Filtre = texte("EcranPriFilterCFG");
    OpenDialogCFG.ExtensionParDefaut = texte("EcranPriDefautExtCFG");
    SaveDialogCFG.Filtre = texte("EcranPriSFilterCFG");
    SaveDialogCFG.ExtensionParDefaut = texte("EcranPriDefautExtCFG");
    OpenDialogDAT.Titre = texte("EcranPriChargerNomenclatures");
    OpenDialogDAT.Filtre = texte("EcranPriFilterDAT");
    OpenDialogDAT.ExtensionParDefaut = texte("EcranPriDefautExtDAT");
    TitreColorDialog = texte("FicGlobalChoixdeLaCouleur");
    ChargerDossiersArchivage();
}

// Rebuilds the list from values numbered from 1. A count that does not parse leaves it empty, and
// a zero or negative count reads nothing. Empty entries and exact duplicates are skipped, so the
// list can end up shorter than the stored count.
void TFicheGlobale::ChargerDossiersArchivage()
{
    FDossiersArchivage.clear();
    int32_t nombre = 0;
    if (!TryStrToInt(LireValeurSession(ValeurNombreDossiers), nombre))
        return;
    // A damaged count does not make the program read thousands of values.
    nombre = std::min<int32_t>(nombre, NombreMaxDossiersArchivage);
    for (int32_t i = 1; i <= nombre; ++i) {
        const std::string dossier = LireValeurSession(ValeurDossier(static_cast<size_t>(i)));
        if (dossier.empty())
            continue;
        const auto place = std::lower_bound(FDossiersArchivage.begin(), FDossiersArchivage.end(), dossier, AvantDossier);
        if (place == FDossiersArchivage.end() || *place != dossier)
            FDossiersArchivage.insert(place, dossier);
    }
}

bool TFicheGlobale::AjouterUnDossierDArchivage(const std::string& dossier)
{
    if (dossier.empty())
        return false;
    // The search comes before the limit check so that a folder already listed is still accepted
    // when the list is full.
    const auto place = std::lower_bound(FDossiersArchivage.begin(), FDossiersArchivage.end(), dossier, AvantDossier);
    const bool present = place != FDossiersArchivage.end() && *place == dossier;
    if (!present) {
        if (FDossiersArchivage.size() >= NombreMaxDossiersArchivage) {
            AfficherMessage(true, TraduireCleFormat("FicGlobaleDossiersArchivagePlein", {dossier}), "", true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
            return false;
        }
        FDossiersArchivage.insert(place, dossier);
    }
    // An insertion shifts the numbers of the folders after it, so every value is rewritten: adding
    // B to A, C makes RepArch2 B and RepArch3 C. Loading stops at the count, so higher numbers
    // left from a longer list are ignored.
    std::vector<std::pair<std::string, std::string>> valeurs;
    valeurs.emplace_back(ValeurNombreDossiers, std::to_string(FDossiersArchivage.size()));
    for (size_t i = 0; i < FDossiersArchivage.size(); ++i)
        valeurs.emplace_back(ValeurDossier(i + 1), FDossiersArchivage[i]);
    if (TRegistre* registre = Registre())
        registre->EcrireValeurs(CleRacine + "Session", valeurs);
    return true;
}

bool TFicheGlobale::ChoisirCouleur(QWidget* parent, TColor& couleur) const
{
    const QColor choisie = QColorDialog::getColor(QCouleur(couleur), parent, TitreColorDialog);
    // Cancelling the chooser gives an invalid colour; the caller's colour then stays as it was.
    if (!choisie.isValid())
        return false;
    couleur = CouleurRGB(static_cast<uint8_t>(choisie.red()), static_cast<uint8_t>(choisie.green()),
                         static_cast<uint8_t>(choisie.blue()));
    return true;
}

// The settings are applied only at creation, so later colour changes survive further calls. This
// object keeps ownership: the pointer is valid until it is destroyed.
TQxPopupMenu* TFicheGlobale::PopUpDonnees()
{
    if (!FPopUpDonnees) {
        FPopUpDonnees = std::make_unique<TQxPopupMenu>();
        TReglagesMenu& r = FPopUpDonnees->Reglages;
        r.MenuItemHeight = 21;
        r.SeparatorHeight = 21;
        r.BarWidth = 20;
        r.RayonCourbure = 8;
        r.FontName = QStringLiteral("Arial");
        r.FontSize = 9;
        r.Degrade = false;
    }
    return FPopUpDonnees.get();
}

void TFicheGlobale::ColorerMenuDonnees(uint32_t indexSkin)
{
    const TQxbsSkinData* skin = ApplicationVok().SkinData(indexSkin);
    // An unknown skin leaves the present colours alone and does not create the menu.
    if (skin == nullptr)
        return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    TReglagesMenu& r = PopUpDonnees()->Reglages;
    r.Degrade = false;
    r.Color = r.BarColor = r.SelectedBorderColor = jeu.Couleurs[4];
    r.SelectedColor = r.SeparatorColor = jeu.Couleurs[6];
}

TFicheGlobale& FicheGlobale()
{
    std::unique_ptr<TFicheGlobale>& fiche = Instance();
    if (!fiche) {
        // The object is stored before FormCreate runs, so a call back into this accessor during
        // that step would find it instead of building another.
        fiche = std::make_unique<TFicheGlobale>();
        fiche->FormCreate();
    }
    return *fiche;
}

// Ends the validity of every reference and menu pointer obtained earlier. Calling it with nothing
// created is harmless, and a later FicheGlobale() builds a fresh object that reads the folders
// again.
void LibererFicheGlobale()
{
    Instance().reset();
}

void InscrireFicheGlobale()
{
    VOK_UNITE_INSCRITE();
    // The object is looked up at each call, not captured, so the hook keeps working after the
    // object has been released and recreated.
    CrochetsDArchivage().AjouterUnDossierDArchivage = [](const std::string& dossier) {
        FicheGlobale().AjouterUnDossierDArchivage(dossier);
    };
}
