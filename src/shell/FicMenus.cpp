/*
 * Builds the two main menus from the table returned by ArbreDesMenus and keeps them in step with
 * the open base. Construction creates the items, then gives them pictures, shortcuts and captions,
 * and binds the main window's buttons to commands run by TableDesCommandes. After that, work
 * arrives from item clicks, from the idle pass and from SuivreBasePrincipale, which swaps the
 * menus when a base opens or closes. The items are found by name in one map shared by both menus,
 * and one slot holds a command waiting for an open entry to end. Functions of other units are
 * reached through hooks, tested before use because they may not be installed.
 */
#include "shell/FicMenus.h"
#include "framework/base/Crochets.h"

#include "controls/forms/FichesFlottantes.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/menus/QxMainMenu.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/dialogs/QxReouvertureBases.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/ListeImages.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/files/Registre.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/ModuleDeLangue.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/calendar/Fusion.h"
#include "shell/ApplicationVok.h"
#include "shell/ArbreMenus.h"
#include "shell/ChoixPeriodes.h"
#include "shell/EcranPrincipal.h"
#include "shell/TableDesCommandes.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtCore/QTimer>
#include <QtGui/QKeySequence>
#include <QtWidgets/QLayout>

#include <algorithm>
#include <optional>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

// The live base checker's switch of the main menu, a process-wide boolean, on at start.
bool VerificateurDeBaseActif = true;

// Set by the constructor and cleared by the destructor. Being a QPointer, it also reads null once
// the form is destroyed, so the hooks below look the form up at each call instead of keeping its
// address.
QPointer<TFicheMenus> GFicheMenus;

QString QMenus(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Ctrl plus the first character of the key's text; Ctrl+"?" (which no key gives) when it is empty.
QKeySequence RaccourciDeCle(const char* cle)
{
    const QString texte = QMenus(TraduireCle(cle));
    // Only the first character counts, in upper case: a text "ouvrir" gives Ctrl+O, so a change of
    // translation can move a shortcut or make two of them collide.
    const QString caractere = texte.isEmpty() ? QStringLiteral("?") : texte.left(1).toUpper();
    return QKeySequence(QStringLiteral("Ctrl+") + caractere);
}

// The items of the menus that show the program's pictures, by picture index.
struct ImageElement {
    const char* Nom;
    // Position in the list filled by CreerImages, whose order of names must match: 0 is
    // VerrouRouge, 3 is CoursPrioritaire, and 7 is the blank picture.
    int32_t Image;
};
constexpr ImageElement ImagesElements[] = {
    {"CmdVerrouillerMemePlace", 0},
    {"CmdVerrouillerMemePlaceSelection", 0},
    {"CmdVerrouillerRencontre", 0},
    {"CmdVerrouillerRencontreSelection", 0},
    {"CmdVerrouillerTjPlace", 1},
    {"CmdVerrouillerTjPlaceSelection", 1},
    {"CmdDeverrouillerMemePlace", 2},
    {"CmdDeverrouillerMemePlaceSelection", 2},
    {"CmdDeverrouillerRencontre", 2},
    {"CmdDeverrouillerRencontreSelection", 2},
    {"CmdRendreSelectionCoursPrioritaires", 3},
    {"CmdRendreSelectionCoursNonPrioritaires", 4},
    {"CmdActiverICSelection", 5},
    {"CmdActiverICExtraits", 5},
    {"CmdDeverrouillerTjPlace", 6},
    {"CmdDeverrouillerTjPlaceSelection", 6},
    {"CmdExporterVersCLOEE", 7},
    {"CmdRendreCoursFixes", 8},
    {"CmdRendreFixesCoursSelectionnes", 8},
    {"CmdRendreCoursVariables", 9},
    {"CmdRendreVariablesCoursSelectionnes", 9},
};

// Shortcuts that depend on the language: Ctrl plus the first character of the key's text.
struct RaccourciLangue {
    const char* Nom;
    const char* Cle;
};
// A name that the menu tree does not hold is skipped without error. Two items may share a key, as
// CmdQuitter and Quitter1 do, and then get the same shortcut.
constexpr RaccourciLangue RaccourcisLangue[] = {
    {"CmdChargerBase", "FicMenusSCCmdChargerBase"},
    {"CmdEnregistrer", "FicMenusSCCmdEnregistrer"},
    {"Chargerunebase1", "FicMenusSCCmdChargerBase1"},
    {"CmdTransformerCours", "FicMenusSCCmdTransformerCours"},
    {"CmdQuitter", "FicMenusSCCmdQuitter"},
    {"Quitter1", "FicMenusSCCmdQuitter"},
    {"CmdPreciserParProfesseur", "FicMenusSCCmdpreciserParProfesseur"},
    {"CmdImprimer1", "FicMenusSCCmdImprimer1"},
    {"CmdToutSelectionner", "FicMenusSCCmdToutSelectionner"},
    {"CmdDefinirExtraction", "FicMenusSCCmdTDefinirExtraction"},
};

// The top menus of MenuCharge that close an open entry before they open.
constexpr const char* MenusSortieEdition[] = {"FileMenu", "Editer1", "Extraire1", "Verrous",
                                              "Placement", "Resoluteur", "Options1", "Aide1"};

// The items whose tag is the resource genre they take off the selected courses.
constexpr std::pair<const char*, int32_t> TagsEnlever[] = {{"cmdEnleverLesProfsDesCours", 0},
                                                           {"cmdEnleverLesClassesDesCours", 2},
                                                           {"cmdEnleverLesPartiesDesCours", 3},
                                                           {"cmdEnleverlesSallesDesCours", 4}};

// CocherLangue walks this list, so a language item missing from it would never be checked or
// unchecked there. The language number itself is the item's tag, set from the menu tree.
constexpr const char* ElementsLangue[] = {"CmdLangueFrancaisFrance",     "CmdLangueFrancaisBelgique",
                                          "CmdLangueFrancaisSuisse",     "CmdLangueItalienItalie",
                                          "CmdLangueAnglaisAngleterre",  "CmdLangueAnglaisEtatsUnis",
                                          "CmdLangueAllemandAllemagne",  "CmdLangueNeerlandaisBelgique",
                                          "CmdLangueArabeMaroc"};

// The second session value that shows the maker's menus.
constexpr const char* ValeurSessionTestsMaker = "TestsAutomatiquesMaker";

bool BaseOuverte()
{
    return BaseChargee(0);
}

// Loads a bitmap and makes its mask colour transparent. A null name gives a null image, which the
// caller replaces with a blank one.
QImage ImageTransparente(const char* nom)
{
    if (nom == nullptr)
        return QImage();
    // The 32-bit format is required by the loop below, which reads each row as QRgb values. The
    // comparison drops the alpha byte, so 0xFFFF00FF and 0x00FF00FF both become 0, fully
    // transparent.
    QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, nom).convertToFormat(QImage::Format_ARGB32);
    // Fuchsia is the mask colour of the program's bitmaps.
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == 0xFF00FF)
                ligne[x] = 0;
    }
    return image;
}

} // namespace

// One set of hooks for the whole process, created at the first call. Its functions are empty until
// another unit fills them, so each use has to test a hook before calling it.
CrochetsFicheMenus& CrochetsDeLaFicheMenus()
{
    static CrochetsFicheMenus crochets;
    return crochets;
}

TFicheMenus* FicheMenus()
{
    return GFicheMenus.data();
}

// The whole text must be a number: "1036" gives 1036, while "1036 " stops before its end and gives
// 0. An empty text or a value too large for 32 bits also gives 0.
int32_t LangueDuModule()
{
    const std::string texte = TraduireCle("1036");
    int32_t valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size() ? valeur : 0;
}

// The main window is remembered but not made the Qt parent, so deleting the window does not delete
// this form; whoever creates the form has to delete it.
TFicheMenus::TFicheMenus(QWidget* principale) : FPrincipale(principale)
{
    setObjectName("FicheMenus");
    hide();
    // Published before Creer runs, so that code reached during construction through FicheMenus()
    // already finds the form.
    GFicheMenus = this;
    Creer(principale);
}

TFicheMenus::~TFicheMenus()
{
    // The window lets go of its menu before the menus are deleted below. If the window is already
    // destroyed, FPrincipale reads null and the step is skipped.
    if (TEcranPrincipal* ecran = EcranPrincipal(); ecran != nullptr && FPrincipale == ecran)
        ecran->SetMenu(nullptr);
    // The guards read null when the window has already destroyed its child menus, so these deletes
    // cannot free a menu twice. MenuCharge and MenuDebut are bare pointers and would not show it.
    delete FGardeCharge.data();
    delete FGardeDebut.data();
    // Created without a parent, so unlike the two main menus it is not freed with the window.
    delete PopupReouvrir;
    // The welcome screen goes with the form unless the release registry holds it.
    RetirerFicheFlottante(FicheLogo);
    delete FicheLogo;
    // The test keeps the registration of a newer form when an older one is destroyed after it.
    if (GFicheMenus == this)
        GFicheMenus = nullptr;
}

TQxMenuItem* TFicheMenus::Element(const std::string& nom) const
{
    const auto it = FElements.find(nom);
    return it == FElements.end() ? nullptr : it->second;
}

// Walks the tree table once, in order. A parent row must come before its children: a row whose
// parent is not yet in FElements creates no item, and its own children are then lost too.
void TFicheMenus::CreerMenus()
{
    MenuCharge = new TQxMainMenu(FPrincipale);
    MenuCharge->setObjectName("MenuCharge");
    MenuDebut = new TQxMainMenu(FPrincipale);
    MenuDebut->setObjectName("MenuDebut");
    MenuCharge->hide();
    MenuDebut->hide();
    // The form's menus: items of 17 pixels, separators of 10. The bar and the items are written dark on a
    // light ground (the component's own default writes white on white).
    for (TQxMainMenu* menu : {MenuCharge, MenuDebut}) {
        menu->Reglages.MenuItemHeight = 17;
        menu->Reglages.SeparatorHeight = 10;
        menu->Reglages.FontColor = clBlack;
        menu->Reglages.SelectedFontColor = clWhite;
        menu->Reglages.EndGradientColor = CouleurHexa(0xECECEC);
    }
    FGardeCharge = MenuCharge;
    FGardeDebut = MenuDebut;
    PopupReouvrir = new TQxPopupMenu;
    PopupReouvrir->setObjectName("PopupReouvrir");

    for (const TDefinitionElementMenu& d : ArbreDesMenus()) {
        // The menu named by the row matters only for top-level rows; a child goes wherever its
        // parent item is. Any name other than "MenuCharge" means the start menu.
        TQxMainMenu* menu = std::strcmp(d.Menu, "MenuCharge") == 0 ? MenuCharge : MenuDebut;
        const QString texte = d.Texte != nullptr ? QString::fromUtf8(d.Texte) : QString();
        TQxMenuItem* element = nullptr;
        if (d.Parent[0] == '\0')
            element = menu->Ajouter(texte);
        else if (TQxMenuItem* parent = Element(d.Parent))
            element = parent->Ajouter(texte);
        // A row without a name still leaves its item in the menu, but gets no tag, shortcut, flags
        // or command and cannot be found by Element.
        if (element == nullptr || d.Nom[0] == '\0')
            continue;
        element->setObjectName(QString::fromUtf8(d.Nom));
        element->Tag = d.Tag;
        if (d.Raccourci != nullptr)
            element->setShortcut(QKeySequence(QString::fromUtf8(d.Raccourci)));
        if (d.Drapeaux & deCache)
            element->setVisible(false);
        if (d.Drapeaux & deInactif)
            element->setEnabled(false);
        if (d.Unite != ucAucune) {
            const std::string nom = d.Nom;
            // The name is copied into the handler, and the item passes itself so that the command
            // can know which item started it. Rows marked ucAucune get no handler.
            element->OnClick = [nom, element] { TableDesCommandes().Executer(nom, element); };
        }
        // emplace keeps the first item under a given name. As the map serves both menus, a name
        // used again, even in the other menu, would leave the second item out of reach of Element.
        FElements.emplace(d.Nom, element);
    }
    // The recent-bases menus are filled at run time.
    for (const char* nom : {"RouvrirUneBase", "RouvrirUneBaseDebut"})
        if (TQxMenuItem* element = Element(nom))
            element->AssurerSousMenu();
    for (const char* nom : MenusSortieEdition)
        if (TQxMenuItem* element = Element(nom); element != nullptr && element->SousMenu() != nullptr)
            connect(element->SousMenu(), &QMenu::aboutToShow, this, &TFicheMenus::SortieEditionListe);
}

void TFicheMenus::CreerImages()
{
    FImages = std::make_unique<TListeImages>(16, 16);
    // The order here defines the indexes used by ImagesElements. The null name holds place 7 with
    // a blank picture; removing it would shift CoursFixe from 8 to 7 and give items the wrong
    // picture.
    for (const char* nom : {"VerrouRouge", "VerrouVert", "VerrouRougeBarre", "CoursPrioritaire", "CoursNonPrioritaire",
                            "CocheCroixRouge", "VerrouVertBarre", static_cast<const char*>(nullptr), "CoursFixe",
                            "CoursVariable"}) {
        QImage image = ImageTransparente(nom);
        // A picture that fails to load is replaced, not skipped, for the same reason: the indexes
        // after it must not move.
        if (image.isNull()) {
            image = QImage(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        FImages->Ajouter(image.scaled(16, 16));
    }
    // The menu gets a bare pointer while the form owns the list. The destructor deletes the menus
    // in its body, before the member lists are destroyed, so that order must stay.
    MenuCharge->SetImages(FImages.get());
    FImagesDebut = std::make_unique<TListeImages>(16, 16);
    QImage vide(16, 16, QImage::Format_ARGB32);
    vide.fill(Qt::transparent);
    FImagesDebut->Ajouter(vide);
    MenuDebut->SetImages(FImagesDebut.get());
    for (const ImageElement& e : ImagesElements)
        if (TQxMenuItem* element = Element(e.Nom))
            element->ImageIndex = e.Image;
}

// Runs after CreerMenus and replaces any shortcut the tree gave these items. The last loop is the
// same in all languages: n = 2 puts Ctrl+Shift+2 on CmdChercherDepositionner2.
void TFicheMenus::AppliquerRaccourcisDeLangue()
{
    for (const RaccourciLangue& r : RaccourcisLangue)
        if (TQxMenuItem* element = Element(r.Nom))
            element->setShortcut(RaccourciDeCle(r.Cle));
    for (int n = 1; n <= 3; ++n)
        if (TQxMenuItem* element = Element("CmdChercherDepositionner" + std::to_string(n)))
            element->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+%1").arg(n)));
}

// Puts the translated captions over those given at creation. An item without a key keeps its text,
// and an empty translation falls back on the tree's text. The fixed captions come after the loop
// because they overwrite what it wrote.
void TFicheMenus::AppliquerLibelles()
{
    for (const TDefinitionElementMenu& d : ArbreDesMenus()) {
        TQxMenuItem* element = d.Nom[0] != '\0' ? Element(d.Nom) : nullptr;
        if (element == nullptr || d.Cle == nullptr)
            continue;
        QString texte = QMenus(TraduireCle(d.Cle));
        if (texte.isEmpty() && d.Texte != nullptr)
            texte = QString::fromUtf8(d.Texte);
        if (d.Drapeaux & deRetrait)
            texte = QStringLiteral("    ") + texte;
        element->setText(texte);
    }
    const auto& crochets = CrochetsDeLaFicheMenus();
    const std::string logiciel = crochets.NomLogicielGestion ? crochets.NomLogicielGestion() : std::string("GEP");
    auto fixer = [this](const char* nom, const QString& texte) {
        if (TQxMenuItem* element = Element(nom))
            element->setText(texte);
    };
    fixer("STSWEBTitre", QStringLiteral("%1 / %2").arg(QStringLiteral("SCONET"), QStringLiteral("STS")));
    fixer("GEP", QMenus(logiciel));
    fixer("GEP3", QStringLiteral("GEP"));
    fixer("STSWEB", QStringLiteral("STS"));
    fixer("ConstruireUneBaseDepuisPROSEC1",
          QMenus(TraduireCle("FicMenusConstruireUneBaseDepuis") + " " + logiciel + " ..."));
    // The suffix is appended to the caption the loop above has just set, so this must follow it.
    // With weeks 1 to 52 all selected nothing is added; with only 1 to 20, the three items get it.
    if (cadre::SemainesSelectionnees() != TypeDomaineHebdomadaire::DeA(1, 52)) {
        const std::string annee = " " + TraduireCle("FicMenusMenuAnneeComplete");
        for (const char* nom : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursNonExportables",
                                "CmdExtraireCoursMalImprimables"})
            if (TQxMenuItem* element = Element(nom))
                element->setText(element->text() + QMenus(annee));
    }
    const bool mefGestion = crochets.MEFDuLogicielDeGestion && crochets.MEFDuLogicielDeGestion();
    fixer("CmdExtraireCoursMEFsNonConformes",
          mefGestion ? QMenus(TraduireCleFormat("FicMenusExtraireCoursMEFsNonConformesGEP", {logiciel}))
                     : QMenus(TraduireCle("FicMenusExtraireCoursMEFsNonConformesVok")));
}

// Corrects the state given by the tree's flags, so it has to run after CreerMenus. The later idle
// passes may still change what is enabled here.
void TFicheMenus::AjustementsFixes()
{
    if (TQxMenuItem* element = Element("CmdAffecterPPClasses"))
        element->setEnabled(true);
    if (TQxMenuItem* element = Element("CmdImprimerCommandeSMS"); element != nullptr && ModeConsultation())
        element->setVisible(false);
    if (TQxMenuItem* langue = Element("CmdLangue")) {
        langue->setVisible(TChangementDeLangue::MenuChangementDeLangueVisible());
        if (TChangementDeLangue::MenuChangementDeLangueVisible())
            CocherLangue(LangueDuModule());
    }
    for (const auto& [nom, tag] : TagsEnlever)
        if (TQxMenuItem* element = Element(nom))
            element->Tag = tag;
}

void TFicheMenus::CocherLangue(int32_t langue)
{
    // Each item is written, not only the matching one, so the previous check is cleared in the
    // same pass.
    for (const char* nom : ElementsLangue)
        if (TQxMenuItem* element = Element(nom)) {
            element->setCheckable(true);
            element->setChecked(element->Tag == langue);
        }
}

// CreerMenus must come first: the other steps use the menus or look items up by name. With a main
// window that is not a TEcranPrincipal, the casts give null and the steps that touch the window
// are skipped.
void TFicheMenus::Creer(QWidget* principale)
{
    CreerMenus();
    // 1. The main window shows the start menu.
    if (auto* ecran = qobject_cast<TEcranPrincipal*>(principale))
        ecran->SetMenu(MenuDebut);
    // 2. Pictures.
    CreerImages();
    // 3. The period strip goes into the main window; the chooser decides when it shows.
    PanelChoixPeriodes = new TQxSkinPanel(principale);
    PanelChoixPeriodes->setObjectName("PanelChoixPeriodes");
    PanelChoixPeriodes->hide();
    // Given the form once its panel exists. SuivreBasePrincipale later dereferences ChoixPeriodes
    // without a test, so the chooser has to be in place before a base is followed.
    CreerChoixPeriodes(*this);
    if (auto* ecran = qobject_cast<TEcranPrincipal*>(principale))
        ecran->PlacerBandePeriodes(PanelChoixPeriodes);
    // 4 and 5. Shortcuts and captions of the language.
    AppliquerRaccourcisDeLangue();
    AppliquerLibelles();
    // 6. Fixed adjustments.
    AjustementsFixes();
    // 7. The recent bases (their hooks reach this form, InscrireFicheMenus), the command panel's buttons, timers.
    ReconstruireMenusBasesRecentes();
    if (auto* ecran = qobject_cast<TEcranPrincipal*>(principale))
        LierBoutons(*ecran);
    FSelectionCours.clear();
    if (TQxMenuItem* element = Element("PopupDebugCalcul"))
        element->setVisible(false);
    // Only created here: a QTimer does nothing until it is started and given an interval.
    TimerHeure = new QTimer(this);
    TimerHeure->setObjectName("TimerHeure");
    // 8. The maker's menus.
    const bool maker = !LireValeurSession("TestsAutomatiques").empty() ||
                       !LireValeurSession(ValeurSessionTestsMaker).empty();
    for (const char* nom : {"cmdTestsAutomatiques", "cmdTestsAutomatiquesCh"})
        if (TQxMenuItem* element = Element(nom))
            element->setVisible(maker);
}

void TFicheMenus::LierBoutons(TEcranPrincipal& ecran)
{
    // The open, save and search buttons are their menu commands, greyed with them.
    const std::pair<TQxFlatBoutonImage*, const char*> boutons[] = {
        {ecran.OpenBtn, "CmdChargerBase"}, {ecran.SaveBtn, "CmdEnregistrer"}, {ecran.RechercheBtn, "CmdRechercherBase"}};
    for (const auto& [bouton, commande] : boutons) {
        // Registers the button with the command table, whose GriserControlesIndisponibles is
        // called at each idle pass after the menu items are greyed.
        TableDesCommandes().LierControle(bouton, commande);
        bouton->OnClick = [nom = std::string(commande)](QObject*) { TableDesCommandes().Executer(nom, nullptr); };
    }
    // The print button prints the current display as the menu's print command does, greyed while it runs so
    // that a second click cannot start a second print.
    ecran.PrintBtn->OnClick = [&ecran](QObject*) {
        ecran.PrintBtn->setEnabled(false);
        // The destructor enables the button again however the handler ends, even if the print
        // command throws; a plain call after Executer would be missed in that case.
        struct Reactiver {
            TQxFlatBoutonImage* Bouton;
            ~Reactiver() { Bouton->setEnabled(true); }
        } reactiver{ecran.PrintBtn};
        TableDesCommandes().Executer("CmdImprimer1", nullptr);
    };
    // The letter and SMS buttons run the current display's mail-merge actions.
    ecran.BtnCourrier->OnClick = [](QObject*) {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK(); groupes != nullptr && groupes->Composition())
            groupes->Composition()->LancerPublipostageCourrier();
    };
    ecran.BtnSMS->OnClick = [](QObject*) {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK(); groupes != nullptr && groupes->Composition())
            groupes->Composition()->LancerPublipostageSMS();
    };
    // The reopen arrow: the recent bases refreshed, then their menu under the open button.
    ecran.ReouvreBtn->OnClick = [this, &ecran](QObject*) {
        ReconstruireMenusBasesRecentes();
        PopupReouvrir->popup(ecran.OpenBtn->mapToGlobal(QPoint(0, ecran.OpenBtn->height())));
    };
}

// The positions tie each menu to its own list in ElementsBasesRecentes: 0 for the loaded menu, 1
// for the start menu, 2 for the pop-up. Runs at construction, when the number of recent bases
// changes and at each click on the reopen arrow.
void TFicheMenus::ReconstruireMenusBasesRecentes()
{
    QMenu* parents[3] = {Element("RouvrirUneBase") ? Element("RouvrirUneBase")->SousMenu() : nullptr,
                         Element("RouvrirUneBaseDebut") ? Element("RouvrirUneBaseDebut")->SousMenu() : nullptr,
                         PopupReouvrir};
    for (size_t i = 0; i < 3; ++i) {
        CreerMenuBasesRecentes(ElementsBasesRecentes[i], parents[i]);
        ActualiserMenuBasesRecentes(ElementsBasesRecentes[i]);
    }
}

// Ignored while an entry is open, leaving even the remembered selection untouched. Otherwise the
// item's tag is the number of the remembered base, whose path is read at the click and not when
// the menu was built.
void TFicheMenus::RechargerBaseNumeroClick(TQxMenuItem* element)
{
    if (element == nullptr || EntreeEnCours())
        return;
    const std::string chemin = LireBaseMemorisee(element->Tag);
    std::error_code erreur;
    // The form with an error code does not throw, so a path on an unreachable drive simply counts
    // as not a file and leads to the message, as does an empty path.
    if (!chemin.empty() && std::filesystem::is_regular_file(chemin, erreur)) {
        if (const auto& ouvrir = CrochetsDeLaFicheMenus().OuvrirBaseMemorisee)
            ouvrir(chemin);
    } else {
        AfficherMessage(true, TraduireCle("FicMenusBasePasAccessible"), "", true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    }
    // Reached after a message as well as after an opening. The remembered Idents are looked up in
    // the current course table, where those of another base could designate unrelated courses.
    ViderSelectionCoursMemorisee();
}

void TFicheMenus::SortieEditionListe()
{
    const auto& crochets = CrochetsDeLaFicheMenus();
    const bool selection = crochets.SelectionVisible && crochets.SelectionVisible();
    // Either condition triggers both actions: an open entry also hides the selection window, and a
    // visible selection also ends the entry. A hook that is not installed counts as no selection.
    if (EntreeEnCours() || selection) {
        TerminerSaisieEnCours(false);
        if (crochets.CacherSelection)
            crochets.CacherSelection();
    }
    if (FPrincipale)
        FPrincipale->update();
}

// This only disables and never enables again. It relies on AppliquerEtatMenus having just
// rewritten the state of the items; without that, a command greyed once would stay grey after
// becoming available. Rows without a command are left alone.
void TFicheMenus::GriserCommandesIndisponibles()
{
    for (const TDefinitionElementMenu& d : ArbreDesMenus())
        if (d.Unite != ucAucune && !TableDesCommandes().Disponible(d.Nom))
            if (TQxMenuItem* element = Element(d.Nom))
                element->setEnabled(false);
    TableDesCommandes().GriserControlesIndisponibles();
}

// The order of the steps matters: the menu state is set before the greying, the tables' guard is
// released before floating forms are freed, and the waiting command comes last, since it may open
// or close a base and so make the state read at the start stale.
void TFicheMenus::PasseInactivite()
{
    const bool ouverte = BaseOuverte();
    // 1.
    if (TQxMenuItem* element = Element("PopUpTestEvaluation"))
        element->setVisible(false);
    // 2.
    std::optional<ToutesLesTablesGuard> positions;
    if (ouverte) {
        if (FicheLogo != nullptr)
            EnregistrerFicheFlottante(FicheLogo, &FicheLogo);
        // Built only with a base open, and held in an optional because it must last beyond this
        // block, through the menu state and the sort, until the reset below.
        positions.emplace();
        if (TQxMenuItem* element = Element("CmdAProposDeLaBase"))
            element->setText(QMenus(TraduireCle("FicMenusAProposBase") + NomFichierBase(0)));
    } else {
        // With no base, a welcome screen that was still waiting in the registry is deleted and a
        // new one made. One that was not registered is kept, so successive passes do not create a
        // screen each time.
        if (FicheLogo != nullptr && RetirerFicheFlottante(FicheLogo)) {
            delete FicheLogo;
            FicheLogo = nullptr;
        }
        if (FicheLogo == nullptr && CrochetsDeLaFicheMenus().CreerFicheLogo)
            FicheLogo = CrochetsDeLaFicheMenus().CreerFicheLogo();
    }
    // 3. The menu state, then the commands that are not available are greyed over it.
    if (const auto& etat = CrochetsDeLaFicheMenus().AppliquerEtatMenus)
        etat(ouverte);
    GriserCommandesIndisponibles();
    // 4.
    if (ouverte) {
        if (FTriDemande && CrochetsDeLaFicheMenus().TrierListes)
            CrochetsDeLaFicheMenus().TrierListes();
        // Cleared even when the sort hook is missing. With no base open the request is kept, and
        // is served at the first pass that finds one.
        FTriDemande = false;
        positions.reset();
    }
    // 5.
    LibererFichesFlottantes();
    // 6.
    if (FAttente.Code != nullptr && !EntreeEnCours()) {
        // The command is moved out and the slot emptied before the call, because the command may
        // queue another one. Clearing afterwards would erase that new request. The stored function
        // must not be empty: calling it would throw.
        auto rejouer = std::move(FAttente.Rejouer);
        FAttente = {};
        rejouer();
    }
}

// On false the handler must return at once. Example: with an entry open, the first call ends it,
// stores the handler and returns false; the idle pass then replays the handler, which calls here
// again, finds nothing open and gets true. There is one slot, so a later deferral replaces an
// earlier one. A null code would be stored but never replayed.
bool TFicheMenus::DebutCommandeDifferee(const void* code, std::function<void()> rejouer)
{
    EffacerCommandeEnAttente(code);
    const auto& crochets = CrochetsDeLaFicheMenus();
    const bool selection = crochets.SelectionVisible && crochets.SelectionVisible();
    if (!EntreeEnCours() && !selection)
        return true;
    TerminerSaisieEnCours(false);
    if (crochets.CacherSelection)
        crochets.CacherSelection();
    FAttente = {code, std::move(rejouer)};
    return false;
}

void TFicheMenus::EffacerCommandeEnAttente(const void* code)
{
    // Only the handler's own request is dropped; one waiting under another address stays.
    if (code != nullptr && FAttente.Code == code)
        FAttente = {};
}

// Copies the selection when leaving the timetable workgroup. In the other case FSelectionCours is
// only read: its courses are found again, sorted and handed to the course context. With no course
// table the context is refilled with an empty list.
void TFicheMenus::MemoriserSelectionCours(bool groupeVokCourant)
{
    const auto& crochets = CrochetsDeLaFicheMenus();
    if (groupeVokCourant) {
        FSelectionCours = crochets.SelectionCours ? crochets.SelectionCours() : std::vector<uint32_t>{};
        return;
    }
    // Elsewhere the selection is rebuilt from the courses still there, in the order of the fifth index.
    TCours* table = TableCoursCourante();
    std::vector<std::pair<uint32_t, uint32_t>> trouves;
    if (table != nullptr)
        for (uint32_t ident : FSelectionCours)
            if (const uint32_t numero = CoursDIdent(ident); numero != 0)
                trouves.emplace_back(XiPositionDeArticle(table, numero, IndexCours::Tri), numero);
    // Pairs compare by position first, then by number. Course 3 at position 7 and course 9 at
    // position 2 give (7,3) and (2,9), so the context receives 9, then 3.
    std::sort(trouves.begin(), trouves.end());
    std::vector<uint32_t> cours;
    cours.reserve(trouves.size());
    for (const auto& [position, numero] : trouves)
        cours.push_back(numero);
    if (crochets.RemplirContexteCours)
        crochets.RemplirContexteCours(cours);
}

// To be called after the base has been opened or closed, since it reads the current state. Running
// the idle pass directly brings items, greying and welcome screen up to date without waiting for
// the message queue to drain.
void TFicheMenus::SuivreBasePrincipale()
{
    auto* ecran = qobject_cast<TEcranPrincipal*>(FPrincipale.data());
    if (ecran == nullptr)
        return;
    const bool ouverte = BaseOuverte();
    ecran->SetMenu(ouverte ? MenuCharge : MenuDebut);
    ecran->PrintBtn->setEnabled(ouverte);
    // In consultation the actions themselves answer, by the rights of the base.
    ecran->BtnSMS->setEnabled(ouverte);
    ecran->BtnCourrier->setEnabled(ouverte);
    if (!ouverte)
        PanelChoixPeriodes->hide();
    else
        MettreAJourChoixPeriodes(*this, *ChoixPeriodes, true, true);
    // The idle handlers run at once, then the caption.
    PasseInactivite();
    ecran->RafraichirTitre();
}

// The handlers capture no form: each asks FicheMenus() when it runs, so they can be installed
// before the form exists and do nothing harmful after it has gone.
void InscrireFicheMenus()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheMenus);
    // The right-click menus offer the main menu form's commands.
    VOK_INSCRIRE_CROCHETS(CrochetsDuMenuContextuel);
    CrochetsDuMenuContextuel().ElementMenuPrincipal = [](const std::string& commande) -> TQxMenuItem* {
        TFicheMenus* fiche = FicheMenus();
        return fiche != nullptr ? fiche->Element(commande) : nullptr;
    };
    CrochetsDuMenuContextuel().ParentsAccessibles = [](const std::string& commande) {
        TFicheMenus* fiche = FicheMenus();
        // Climbs from the command to its top menu and fails at the first parent that is absent,
        // hidden or disabled. The command's own state is not tested. A command unknown to the tree
        // gives true, as there is no parent to check; without a form, one that has a parent gives
        // false.
        for (const TDefinitionElementMenu* d = DefinitionElementMenu(commande.c_str());
             d != nullptr && d->Parent[0] != '\0'; d = DefinitionElementMenu(d->Parent)) {
            const TQxMenuItem* parent = fiche != nullptr ? fiche->Element(d->Parent) : nullptr;
            if (parent == nullptr || !parent->isVisible() || !parent->isEnabled())
                return false;
        }
        return true;
    };
    // The recent-bases menus reach the main menu form while it exists.
    auto& recentes = CrochetsDesBasesRecentes();
    recentes.SurNombreBasesChange = [] {
        if (TFicheMenus* fiche = FicheMenus())
            fiche->ReconstruireMenusBasesRecentes();
    };
    recentes.SurBaseRecenteClick = [](TQxMenuItem* element) {
        if (TFicheMenus* fiche = FicheMenus())
            fiche->RechargerBaseNumeroClick(element);
    };
    recentes.SkinDataParametrage = [] { return ApplicationVok().SkinData(0); };
    // The switch "Vérificateur de base actif", which compound changes turn off and give back.
    CrochetsFusion& fusion = CrochetsDeLaFusion();
    fusion.LireVerificateurActif = [] { return VerificateurDeBaseActif; };
    fusion.FixerVerificateurActif = [](bool actif) { VerificateurDeBaseActif = actif; };
    CrochetsDesOperationsCours().FixerVerificateur = [](bool actif) {
        // Returns the previous value while setting the new one, so the caller can give it back
        // afterwards. The two merge hooks above read and write the same switch, so nested changes
        // must restore it in reverse order.
        return std::exchange(VerificateurDeBaseActif, actif);
    };
}
