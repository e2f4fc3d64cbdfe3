/*
 * Lets the user load a delimited text, from a file or the clipboard, match its columns to the
 * fields of one kind of data, and import it into the open base. The chosen kind creates an import
 * object and the mapping of column names to its fields; the text gives a source, and the source's
 * columns give a second mapping that the preview shows and edits. InitSource joins the two and
 * refreshes the preview after a change of text, separator or header. The preview and both mappings
 * point into the import, so they are dropped before it is replaced. The options must be loaded
 * before a text is set, and the window runs last.
 */
#include "exchange/colonnes/ui/FicImportationEnColonnes.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/CreationControles.h"
#include "controls/forms/PlacementFenetres.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "exchange/ImportExport.h"
#include "exchange/colonnes/ImportationEnColonnes.h"
#include "exchange/colonnes/ImportsCours.h"
#include "exchange/colonnes/ImportsRessources.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "exchange/colonnes/ui/FicExportationEnColonnes.h"
#include "exchange/colonnes/ui/FrameVisuImportationPlanning.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "framework/base/Patience.h"
#include "framework/codes/DataChange.h"
#include "framework/files/Proprietes.h"
#include "framework/files/Registre.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

#include <filesystem>

namespace fic_import_colonnes {

namespace fs = std::filesystem;

constexpr int32_t Largeur = 760;

// The window's boxes are refusals of what it was given or failures of the import: errors.
void Refuser(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// Gives the import constructors one common signature, so the table of kinds can hold them as plain
// function pointers and CBChoixDonneesChange can create the import without knowing its class.
template <class Import>
std::unique_ptr<TImportationEnColonnes> Creer()
{
    return std::make_unique<Import>();
}

TProprietes& ArbrePreferences()
{
    return ArbreColonnes(PreferencesUtilisateur().OptionsImportColonnes);
}

} // namespace fic_import_colonnes

// The first string of a row is also the name of the section where that kind's column mapping is
// saved, so changing it loses sight of mappings already stored. The number is what ChargerOptions
// compares with GenreCourant. The first row must exist, because ChoisirFichier takes its title
// when no kind is selected.
const std::vector<TGenreImportColonnes>& GenresImportEnColonnes()
{
    using fic_import_colonnes::Creer;
    // In the window's order; students only while the application shows their data, plannings follow no display.
    static const std::vector<TGenreImportColonnes> genres{
        {"TImportEnColonnesMatiere", "FicImporMatieres", &Creer<TImportEnColonnesMatiere>, 1, false},
        {"TImportEnColonnesProfesseur", "FicImporEnseignants", &Creer<TImportEnColonnesProfesseur>, 2, false},
        {"TImportEnColonnesClasse", "FicImporClasses", &Creer<TImportEnColonnesClasse>, 3, false},
        {"TImportEnColonnesSalle", "FicImporSalles", &Creer<TImportEnColonnesSalle>, 6, false},
        {"TImportEnColonnesCours", "FicImporCours", &Creer<TImportEnColonnesCours>, 7, false},
        {"TImportEnColonnesMEF", "FicImportMefs", &Creer<TImportEnColonnesMEF>, 8, false},
        {"TImportEnColonnesEleve", "FicImporEleves", &Creer<TImportEnColonnesEleve>, 4, true},
        {"TImportEnColonnesPlanning", "WinImportationEnColonnesPlanning", &Creer<TImportEnColonnesPlanning>, 0,
         false},
    };
    // The table is static, so the row pointers that a window keeps in FGenres stay valid as long
    // as the program runs.
    return genres;
}

// Builds the controls, fills the list of kinds, then connects the handlers. No kind is selected
// and no text is read here: ChargerOptions and FixerTexte supply them afterwards.
TFicheImportationEnColonnes::TFicheImportationEnColonnes(QWidget* owner)
    : TFicheEnColonnes(owner, "FicImporFicheImport")
{
    using namespace fic_import_colonnes;
    QWidget* zone = ZoneClient();
    // The two columns add up to the full width: the left box runs from 8 to 308, the right one
    // starts at 300 + 16 = 316 and is 760 - 300 - 24 = 436 wide, so it ends at 752, level with the
    // preview box below (8 + 744).
    const int32_t gauche = 300, droite = Largeur - gauche - 24;

    TQxSkinGroupBox* boiteChoixDonnees = nullptr;
    CBChoixDonnees =
        ListeEnBoiteColonnes(zone, boiteChoixDonnees, "FicImporChoixDesDonnees", "CBChoixDonnees", 8, 2, gauche);

    CreerBoiteFichier(zone, "FicImporDestinationdeLImport", "FicImporParcourir", QRect(gauche + 16, 2, droite, 50), 19);
    LabelNomFichier = CreerLibelle(GroupBoxFichier, QString(), QRect(10, 22, droite - 122, 20));
    LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));

    GroupBoxType = BoiteColonnes(zone, "FicImporSelTypeImport", 8, 60, gauche, 80);
    CreerLibelle(GroupBoxType, TexteTraduit("FicImportFormatTEXTESeparateur"), QRect(10, 20, gauche - 20, 20));
    const auto radio = [this](const char* cle, int32_t x, int32_t l) {
        return RadioColonnes(GroupBoxType, cle, QRect(x, 46, l, 20));
    };
    SelTab = radio("FicImporSelTab", 10, 96);
    SelPointVirgule = radio("FicImporSelPointVirgule", 108, 100);
    SelEspace = radio("FicImporSelEspace", 210, 80);

    GroupBoxOption = BoiteColonnes(zone, "FicImporOption", gauche + 16, 60, droite, 80);
    CBChampPremiereLigne = CaseColonnes(GroupBoxOption, "FicImporChampsPremiereLigne", 10, 20, 0);
    // The sentence is cut in two around the combo, so the combo's place depends on the translated
    // text. If the text measures 150, the check box is 178 wide and the combo starts at 10 + 178 +
    // 5 = 193; the second half of the sentence follows its right edge.
    const int32_t largeurCase = CBChampPremiereLigne->fontMetrics().horizontalAdvance(TexteTraduit("FicImporChampsPremiereLigne")) + 28;
    CBChampPremiereLigne->setGeometry(10, 20, largeurCase, 20);
    ComboLignesIgnorees = new TQxbsSkinComboBox(GroupBoxOption);
    ComboLignesIgnorees->setObjectName(QStringLiteral("ComboLignesIgnorees"));
    // The items run from 1 upwards without a gap: ComboLignesIgnoreesChange takes the index plus
    // one as the count, and AfficherOptions does the reverse.
    for (int32_t i = 1; i <= 5; ++i)
        ComboLignesIgnorees->addItem(QString::number(i));
    ComboLignesIgnorees->setGeometry(10 + largeurCase + 5, 19, 44, 22);
    CreerLibelle(GroupBoxOption, TexteTraduit("FicImporChampsPremiereLigneBis"),
                 QRect(ComboLignesIgnorees->geometry().right() + 6, 20, 160, 20));
    CreerSeparateurRessource("FicImporSeparateurdeRessources", QRect(10, 48, 230, 20), QPoint(244, 47), 30);
    EditSepRessource->setMaxLength(1);
    CBToutVisualiser = CaseColonnes(GroupBoxOption, "FicImportToutVisualiser", 290, 48, droite - 300);

    GroupBoxVisualisation = BoiteColonnes(zone, "FicImporSelVisualisation", 8, 148, Largeur - 16, 330);
    auto* reInitialiser = new TQxbsSkinButton(GroupBoxVisualisation);
    reInitialiser->SetCaption(TexteTraduit("FicImportationEnColonnesParDefaut"));
    // Just right of the group's title.
    const int32_t titre =
        GroupBoxVisualisation->fontMetrics().horizontalAdvance(TitreBoiteColonnes("FicImporSelVisualisation"));
    reInitialiser->setGeometry(12 + titre + 10, 0, 92, 20);
    PanelFondVisualisation = new QWidget(GroupBoxVisualisation);
    PanelFondVisualisation->setObjectName(QStringLiteral("PanelFondVisualisation"));
    PanelFondVisualisation->setGeometry(8, 24, Largeur - 32, 298);

    TQxbsSkinButton* importer = BoutonColonnes(zone, "FicImporGoImport", Largeur - 200, 484);
    CreerBoutonFermer(zone, "FicImporBtnFermer", Largeur, 484);

    // The kinds offered: students only while the application shows their data.
    const auto& vieScolaire = CrochetsDApresChargement().ModeVieScolaire;
    // When no hook has been installed, the student kind is offered as well.
    const bool eleves = !vieScolaire || vieScolaire();
    for (const TGenreImportColonnes& g : GenresImportEnColonnes())
        if (!g.Eleves || eleves)
            FGenres.push_back(&g);
    {
        const QSignalBlocker bloque(CBChoixDonnees);
        // Rows of the combo and entries of FGenres must stay in step, because GenreChoisi uses the
        // row as an index. Without students, the planning kind moves from row 7 to row 6 in both.
        for (const TGenreImportColonnes* g : FGenres)
            CBChoixDonnees->addItem(QString::fromStdString(TraduireCle(g->CleTitre)));
        // Qt selects the first item by itself when an empty combo is filled; the selection is
        // cleared so that no kind counts as chosen before ChargerOptions picks one.
        CBChoixDonnees->setCurrentIndex(-1);
        CBChoixDonnees->setMaxVisibleItems(std::max<int>(1, static_cast<int>(FGenres.size())));
    }

    connect(CBChoixDonnees, &QComboBox::currentIndexChanged, this, [this] { CBChoixDonneesChange(); });
    connect(ComboLignesIgnorees, &QComboBox::currentIndexChanged, this, [this] { ComboLignesIgnoreesChange(); });
    SelTab->OnClick = [this](QObject*) { ChoixSeparateurClick('\t'); };
    SelPointVirgule->OnClick = [this](QObject*) { ChoixSeparateurClick(';'); };
    SelEspace->OnClick = [this](QObject*) { ChoixSeparateurClick(' '); };
    CBChampPremiereLigne->OnClick = [this](QObject*) { CBChampPremiereLigneClick(); };
    CBToutVisualiser->OnClick = [this](QObject*) { InitSource(false); };
    // The signal textEdited is sent for the user's typing and not for setText, so showing a stored
    // separator does not come back here as a change.
    connect(EditSepRessource, &QLineEdit::textEdited, this, [this] { EditSepRessourceChange(); });
    BtnParcourir->OnClick = [this](QObject*) { BtnParcourirClick(); };
    reInitialiser->OnClick = [this](QObject*) { BtnReInitialiserClick(); };
    importer->OnClick = [this](QObject*) { BtnImporterClick(); };
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
}

// The preview goes first, since it was given pointers to the source, the file's mapping and the
// import. The mappings follow, then the source, and the import last, because the mappings hold
// pointers to its fields. The text stream is a member that outlives this body, so the source can
// still refer to it until it is reset.
TFicheImportationEnColonnes::~TFicheImportationEnColonnes()
{
    if (FVisualisation != nullptr) {
        FVisualisation->Placer(nullptr);
        delete FVisualisation;
        FVisualisation = nullptr;
    }
    // The import goes before the mappings and the source that refer to its fields.
    FCorrespondanceFichier.reset();
    FCorrespondance.reset();
    FSource.reset();
    FImport.reset();
}

// Gives null when nothing is selected (index -1); callers must allow for it.
const TGenreImportColonnes* TFicheImportationEnColonnes::GenreChoisi() const
{
    const int32_t i = CBChoixDonnees->currentIndex();
    return i >= 0 && static_cast<size_t>(i) < FGenres.size() ? FGenres[static_cast<size_t>(i)] : nullptr;
}

// Takes the stored options and selects the kind to propose. It must come before ChoisirFichier,
// whose dialog uses both the default folder and the title of the selected kind.
void TFicheImportationEnColonnes::ChargerOptions(TProprietes* arbre)
{
    using namespace fic_import_colonnes;
    FLignesIgnorees = 1;
    if (const TProprietes* options = LireOptionsCommunes(arbre, '\t'))
        FLignesIgnorees = options->LireEntier("LIGNESIGNOREES", 1);
    if (FCheminParDefaut.empty())
        FCheminParDefaut = DossierDuFichierColonnes(LireBaseMemorisee(1));
    // Once a text is set, the label shows that text's name and must not fall back to the folder.
    if (!FTexte)
        LabelNomFichier->setText(QString::fromStdString(FCheminParDefaut));
    // The kind of the current display: teachers, classes, students, rooms, courses, MEF; subjects otherwise.
    uint8_t genre = GenreCourant();
    // Numbers that have no matching kind here become subjects: 0 or 5 gives 1. The planning row
    // carries 0, so it can be chosen by hand but is not proposed.
    if (genre != 2 && genre != 3 && genre != 4 && genre != 6 && genre != 7 && genre != 8)
        genre = 1;
    // The index stays -1 if the kind is not offered, for example 4 while students are hidden;
    // CBChoixDonneesChange then leaves the window without an import.
    int32_t index = -1;
    for (size_t i = 0; i < FGenres.size(); ++i)
        if (FGenres[i]->Genre == genre)
            index = static_cast<int32_t>(i);
    {
        // The change is silenced and the handler called by hand below, so it runs exactly once,
        // even when the index was already the same.
        const QSignalBlocker bloque(CBChoixDonnees);
        CBChoixDonnees->setCurrentIndex(index);
    }
    CBChoixDonneesChange();
}

// Takes ownership of the stream. The source goes first because it was built on a reference to the
// old stream. The preview may still point to that source, so InitSource must follow before the
// preview is used again.
void TFicheImportationEnColonnes::FixerTexte(std::unique_ptr<TStream> texte, const std::string& nom)
{
    FSource.reset();
    FTexte = std::move(texte);
    FNomTexte = nom;
    LabelNomFichier->setText(QString::fromStdString(nom));
}

// Returns false when the user cancels or the file cannot be opened. In both cases the earlier text
// and folder are untouched, because they are replaced once the new stream has opened.
bool TFicheImportationEnColonnes::ChoisirFichier()
{
    using namespace fic_import_colonnes;
    const TGenreImportColonnes* g = GenreChoisi();
    const std::string nomImport = TraduireCle(g != nullptr ? g->CleTitre : GenresImportEnColonnes().front().CleTitre);
    const QString filtres = TexteTraduit("FicExportFichiersTexte") + QStringLiteral(";;") +
                            TexteTraduit("FicExportTousLesFichiers");
    // A folder with its separator: the dialog opens in it rather than selecting it.
    QString fichier = FCheminParDefaut.empty() ? QString() : QString::fromStdString((fs::path(FCheminParDefaut) / "").string());
    if (!OuvrirFichier(this, QString::fromStdString(TraduireCleFormat("FicImportFormatFichierImport", {nomImport})),
                       filtres, fichier))
        return false;
    const std::string chemin = fichier.toStdString();
    std::unique_ptr<TStream> flux;
    try {
        flux = std::make_unique<TFileStream>(chemin, TFileStream::TMode::fmOpenRead);
    } catch (const std::exception&) {
        Refuser(TraduireCleFormat("FicImportOuvertureImpossible_S", {chemin}));
        return false;
    }
    // The next dialog opens in this folder, and BtnFermerClick stores it for later sessions.
    FCheminParDefaut = DossierDuFichierColonnes(chemin);
    FixerTexte(std::move(flux), chemin);
    return true;
}

void TFicheImportationEnColonnes::AfficherOptions()
{
    CBChampPremiereLigne->CocherSansNotification(FAvecEntete);
    {
        // Without the blocker, a stored count of 9 would select index 1, and
        // ComboLignesIgnoreesChange would then overwrite the 9 with 2.
        const QSignalBlocker bloque(ComboLignesIgnorees);
        // A stored count outside 1 to 5 shows the second line and stays in force until changed.
        ComboLignesIgnorees->setCurrentIndex(FLignesIgnorees >= 1 && FLignesIgnorees <= 5 ? FLignesIgnorees - 1 : 1);
    }
    ComboLignesIgnorees->setEnabled(FAvecEntete);
    AfficherSeparateurRessource();
    // A stored separator other than these three leaves all the buttons off, yet it remains the one
    // InitSource reads the text with.
    SelTab->CocherSansNotification(FSeparateur == '\t');
    SelEspace->CocherSansNotification(FSeparateur == ' ');
    SelPointVirgule->CocherSansNotification(FSeparateur == ';');
}

// Centres the window on its parent when no earlier placement can be restored, then shows the
// loaded options and reads the text for the first time.
void TFicheImportationEnColonnes::Preparation()
{
    if (!RestaurerPlacementFenetre(*this, "TFicheImportationEnColonnes", {}, ""))
        if (QWidget* principale = parentWidget())
            move(principale->geometry().center() - rect().center());
    AfficherOptions();
    InitSource(true);
}

// Brings source, file mapping and preview up to date. Pass true when the text, the separator or
// the import has changed, since the columns must then be read again; false suffices for the header
// and the number of lines shown, which can be set on the existing source.
void TFicheImportationEnColonnes::InitSource(bool reconstruire)
{
    // The count is kept while the header box is off but does not apply: 3 stored lines become 0,
    // and ticking the box brings back 3.
    const int32_t ignorees = FAvecEntete ? FLignesIgnorees : 0;
    if (FTexte && (reconstruire || !FSource)) {
        FSource = std::make_unique<TSourceImportTxt>(*FTexte, ignorees, FSeparateur, FNomTexte);
        reconstruire = true;
    } else if (FSource) {
        FSource->LignesAIgnorer = ignorees;
        // Covers a text whose columns could not be read before. With one line and one ignored, 1 >
        // 1 is false and nothing is tried; once the header box is cleared, 1 > 0 holds and the
        // columns are read.
        if (!FCorrespondanceFichier && FSource->NombreDeLignes() > ignorees)
            reconstruire = true;
    }
    if (FSource) {
        // The preview is limited to 10 lines unless the user asks for the whole text; -1 lifts the
        // limit.
        FSource->NombreMaxLignes = CBToutVisualiser->Checked() ? -1 : 10;
        if (reconstruire) {
            // What the user mapped in the preview holds over the saved mapping, column name by column name.
            std::vector<std::pair<std::string, TChampImportExport*>> avant;
            for (int32_t i = 0; FCorrespondanceFichier && i < FCorrespondanceFichier->Nombre(); ++i)
                avant.emplace_back(FCorrespondanceFichier->Colonne(i), FCorrespondanceFichier->Champ(i));
            // Noted before the reset below. A null mapping means that the import was just changed
            // or no columns were read, and the saved mapping then applies.
            const bool deLaVisualisation = FCorrespondanceFichier != nullptr;
            FCorrespondanceFichier.reset();
            try {
                FSource->ColonnesDePremiereLigne(FCorrespondanceFichier);
            } catch (const EExceptionImportExport& e) {
                // After a failure the mapping stays null: the preview is given neither source nor
                // mapping, and BtnImporterClick does nothing.
                fic_import_colonnes::Refuser(e.Message);
                FCorrespondanceFichier.reset();
            }
            for (int32_t i = 0; FCorrespondanceFichier && i < FCorrespondanceFichier->Nombre(); ++i) {
                const std::string colonne = FCorrespondanceFichier->Colonne(i);
                TChampImportExport* champ = FCorrespondance ? FCorrespondance->ChampDeColonne(colonne) : nullptr;
                if (deLaVisualisation) {
                    // The saved field is discarded here, so a column the user has detached in the
                    // preview stays detached instead of getting its saved field back.
                    champ = nullptr;
                    for (const auto& [nom, c] : avant)
                        if (nom == colonne)
                            champ = c;
                }
                if (champ != nullptr)
                    FCorrespondanceFichier->Associer(colonne, champ);
            }
        }
    }
    // Not all imports need to have this option; it is updated where it exists and not added
    // elsewhere.
    if (FImport && FImport->Options.Existe("SEPARATEURRESSOURCE"))
        FImport->Options.Remplacer("SEPARATEURRESSOURCE", ValeurChaine(FSeparateurRessource));
    // The preview works on plain pointers, so this call must come after the rebuilding above,
    // which may have freed the objects it was shown before.
    if (FVisualisation != nullptr)
        FVisualisation->Afficher(FCorrespondanceFichier ? FSource.get() : nullptr, FCorrespondanceFichier.get(),
                                 FImport.get());
}

// Finds the section holding the mapping of one kind. Without a settings tree it gives null, which
// callers take as nothing saved, or nowhere to save.
TProprietes* TFicheImportationEnColonnes::CorrespondanceSauvee(const std::string& classe, bool creer)
{
    return FArbre != nullptr ? SousArbreColonnes(*FArbre, classe, creer) : nullptr;
}

// Replaces the import and all that depends on it. The order matters: detach the preview, drop the
// mappings, then free the old import by assigning the new one.
void TFicheImportationEnColonnes::CBChoixDonneesChange()
{
    const TGenreImportColonnes* g = GenreChoisi();
    if (g == nullptr) {
        // The preview keeps what it shows; the mappings name no field of the freed import any more.
        if (FVisualisation != nullptr)
            FVisualisation->Afficher(nullptr, nullptr, nullptr);
        FCorrespondanceFichier.reset();
        FCorrespondance.reset();
        FImport.reset();
        return;
    }
    const TProprietes* sauvee = CorrespondanceSauvee(g->Classe, false);
    // The mappings refer to the fields of the import they were made for: they go with it.
    if (FVisualisation != nullptr)
        FVisualisation->Afficher(nullptr, nullptr, nullptr);
    FCorrespondanceFichier.reset();
    FCorrespondance.reset();
    FImport = g->Creer();
    FImport->CorrespondanceDeProprietes(FCorrespondance, sauvee);
    // The default mapping needs the source's columns, so it is made when nothing is saved and a
    // text has already been opened.
    if (sauvee == nullptr && FSource)
        FImport->CorrespondanceParDefaut(FCorrespondance, *FSource);
    // From here on an import comes with a mapping, even an empty one; the end of BtnImporterClick
    // relies on this when it clears and refills it.
    if (!FCorrespondance)
        FCorrespondance = std::make_unique<TCorrespondanceImport>();
    const int32_t classe = static_cast<int32_t>(FImport->ClasseVisualisation());
    // Kinds that share a preview class keep the same widget; it is rebuilt when the class differs
    // or none exists yet.
    if (classe != FClasseVisualisation || FVisualisation == nullptr) {
        if (FVisualisation != nullptr) {
            FVisualisation->Placer(nullptr);
            delete FVisualisation;
        }
        FVisualisation = CreerVisualisationImport(static_cast<uint8_t>(classe), this);
        FVisualisation->Placer(PanelFondVisualisation);
        FClasseVisualisation = classe;
    }
    // While Prepare() is false the reading is left to Preparation, which calls InitSource itself.
    if (Prepare())
        InitSource(true);
}

// The result is not tested: after a cancelled dialog the text already held is simply read again,
// and the user's mapping carries over.
void TFicheImportationEnColonnes::BtnParcourirClick()
{
    ChoisirFichier();
    InitSource(true);
}

void TFicheImportationEnColonnes::ChoixSeparateurClick(char separateur)
{
    FSeparateur = separateur;
    // A full rebuild is needed because the source receives its separator when it is constructed,
    // and another separator cuts the first line into other columns.
    InitSource(true);
}

void TFicheImportationEnColonnes::ComboLignesIgnoreesChange()
{
    FLignesIgnorees = ComboLignesIgnorees->currentIndex() + 1;
    InitSource(false);
}

void TFicheImportationEnColonnes::CBChampPremiereLigneClick()
{
    FAvecEntete = CBChampPremiereLigne->Checked();
    ComboLignesIgnorees->setEnabled(FAvecEntete);
    InitSource(false);
}

// Checks the typed resource separator. An empty field keeps the previous value, so the user can
// delete the character before typing another; one of the five refused characters shows a message
// and the previous value returns.
void TFicheImportationEnColonnes::EditSepRessourceChange()
{
    const std::string texte = EditSepRessource->text().toStdString();
    if (texte.empty())
        return;
    if (std::string_view("/<>{}").find(texte[0]) != std::string_view::npos) {
        fic_import_colonnes::Refuser(
            TraduireCleFormat("FicImportationEnColonnesCaractèresInterdits", {std::string(" <, >, {, }, /")}));
        const QSignalBlocker bloque(EditSepRessource);
        EditSepRessource->setText(QString::fromStdString(FSeparateurRessource));
        return;
    }
    // The field holds one character, but its UTF-8 form can take more than one byte: "é" takes
    // two, and both are kept.
    FSeparateurRessource = texte.substr(0, 2);
    InitSource(true);
}

// Removes the saved mapping of the chosen kind, then selects the kind afresh: with nothing saved,
// CBChoixDonneesChange asks the import for its default mapping. The preview's mapping is dropped
// on the way, so the user's changes do not return.
void TFicheImportationEnColonnes::BtnReInitialiserClick()
{
    const TGenreImportColonnes* g = GenreChoisi();
    if (FArbre != nullptr && g != nullptr)
        FArbre->Extraire(g->Classe);
    CBChoixDonneesChange();
}

// Runs the import with the mapping shown in the preview. It needs an import, a source and readable
// columns; if one is missing, the click has no effect.
void TFicheImportationEnColonnes::BtnImporterClick()
{
    if (!FImport || !FSource || !FCorrespondanceFichier)
        return;
    const TGenreImportColonnes* g = GenreChoisi();
    // Taken before the run, so that comparing it afterwards tells whether the import changed the
    // base.
    const uint64_t generation = GenerationDesModifications();
    {
        std::shared_ptr<IPatience> patience = CreerPatience(std::string(), QxPOPourcentageProgression);
        // The clean-up sits in a destructor so that it runs after success, refusal or failure
        // alike. It is declared after the progress window and therefore destroyed before it, which
        // lets it clear the source's pointer while that window still exists.
        struct Fin {
            TFicheImportationEnColonnes& Fiche;
            const TGenreImportColonnes* Genre;
            std::shared_ptr<IPatience>& Patience;
            ~Fin()
            {
                // The mapping of this run is the one the next run and the next opening start from.
                Fiche.FCorrespondance->Vider();
                for (int32_t i = 0; i < Fiche.FCorrespondanceFichier->Nombre(); ++i)
                    if (TChampImportExport* champ = Fiche.FCorrespondanceFichier->Champ(i))
                        Fiche.FCorrespondance->Associer(Fiche.FCorrespondanceFichier->Colonne(i), champ);
                if (Genre != nullptr)
                    if (TProprietes* sauvee = Fiche.CorrespondanceSauvee(Genre->Classe, true)) {
                        // Emptied first, so that columns matched in an earlier run and since
                        // detached do not linger in the saved section.
                        sauvee->Vider();
                        Fiche.FCorrespondance->EnregistrerDansProprietes(*sauvee);
                    }
                Fiche.FSource->Progression = nullptr;
                Fiche.FSource->NombreMaxLignes = Fiche.CBToutVisualiser->Checked() ? -1 : 10;
                if (Patience)
                    Patience->Masquer();
            }
        } fin{*this, g, patience};
        if (patience) {
            patience->Afficher();
            FSource->Progression = patience.get();
        }
        // The import must read the whole text, whatever the preview was limited to; the clean-up
        // restores the preview's limit.
        FSource->NombreMaxLignes = -1;
        try {
            // Handlers are tried in order and the first match wins, so the two silent cases must
            // stay ahead of the general one, which would otherwise show a box for them.
            FImport->Importer(*FSource, *FCorrespondanceFichier);
        } catch (const VOKExceptionAnnulation&) {
            // The user refused what the import needed: nothing changed, nothing to say.
        } catch (const EExceptionImportExport&) {
            // The import's summary has told the user already.
        } catch (const Exception& e) {
            fic_import_colonnes::Refuser(e.Message);
        }
    }
    // A run that changed the base rebuilds the list from the records: a list that only checks its lines
    // would not show the records the import created.
    ActualiserAffichages(true, GenerationDesModifications() == generation, true, 1);
    // The source and the file's mapping still exist, so this refreshes the preview without losing
    // the user's choices.
    InitSource(false);
}

// Saves the options, then closes. Leaving the window another way stores its placement but not
// these options; the mappings are saved separately at each import.
void TFicheImportationEnColonnes::BtnFermerClick()
{
    if (FArbre != nullptr) {
        // The block is built anew and replaces the old one whole, so entries that are no longer
        // written disappear.
        auto* options = new TProprietes();
        options->Ajouter("AVECENTETE", ValeurBooleen(FAvecEntete));
        options->Ajouter("LIGNESIGNOREES", ValeurEntier(FLignesIgnorees));
        EcrireCheminEtSeparateursColonnes(*options, FCheminParDefaut, FSeparateur, FSeparateurRessource);
        FArbre->Remplacer("OPTIONS", ValeurProprietes(options));
    }
    done(1);
}

// The placement is read before the base class ends the dialog, while the window still stands where
// the user left it.
void TFicheImportationEnColonnes::done(int resultat)
{
    // Every way out (the button, Escape, the window's cross) keeps where the window stood.
    EnregistrerPlacementFenetre(*this, "TFicheImportationEnColonnes", {}, "");
    TFicheEnColonnes::done(resultat);
}

// Opens the import window on a text from the clipboard or from a file the user picks. With an
// empty clipboard or no file it returns without showing the window, and the form is freed on each
// path by its owner pointer.
void ImporterEnColonnes(TProprietes* arbre, bool pressePapier)
{
    // Made as the application makes its forms: in the forms' skin.
    const std::unique_ptr<TFicheImportationEnColonnes> garde = CreerFicheHabillee<TFicheImportationEnColonnes>();
    TFicheImportationEnColonnes& fiche = *garde;
    fiche.ChargerOptions(arbre);
    if (pressePapier) {
        const QClipboard* presse = QGuiApplication::clipboard();
        // Trimming makes a clipboard that holds nothing but blanks count as empty.
        const QByteArray texte = presse != nullptr ? presse->text().trimmed().toUtf8() : QByteArray();
        if (texte.isEmpty())
            return;
        fiche.FixerTexte(std::make_unique<TMemoryStream>(std::vector<uint8_t>(texte.begin(), texte.end())),
                         TraduireCle("FicImportPressePapier"));
    } else if (!fiche.ChoisirFichier()) {
        return;
    }
    fiche.exec();
}

void InscrireImportationEnColonnes(std::function<void(bool pressePapier)>& importer)
{
    VOK_UNITE_INSCRITE();
    // The preferences are passed as a function that returns the place, not as an address, so they
    // are looked up when that function is called.
    InscrirePreferencesArbreColonnes(ItemPreferences::OptionsImportColonnes,
                                     []() -> std::unique_ptr<TProprietes>& { return PreferencesUtilisateur().OptionsImportColonnes; });
    // The settings tree is fetched at each use of the command, so the window works on the
    // preferences as they are then, not as they were at registration.
    importer = [](bool pressePapier) { ImporterEnColonnes(&fic_import_colonnes::ArbrePreferences(), pressePapier); };
}
