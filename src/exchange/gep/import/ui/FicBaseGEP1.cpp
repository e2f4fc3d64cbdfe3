/*
 * Runs the GEP import wizard, from the choice of a folder to the reading of its files and the
 * action built on them. An entry point sets ModeImportGEP and the import source, then
 * LancerAssistantGEP creates the window, binds one routine to its load button and shows it.
 * Choosing a folder fills FLecture and FDescription, from which the table, the message and the
 * button's state are redrawn after each change. The bound routine reads the files through Lire,
 * then builds, matches or updates data from them. ModeImportGEP and OuvertParMenuGEP must be set
 * before the window is constructed, because the window relies on both.
 */
#include "exchange/gep/import/ui/FicBaseGEP1.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/ChoixEtablissementGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/VOKDeGEP.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/import/ui/FicSaisieEtablissement.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "forecast/structures/WinRelationStructureMatiereMEF.h"
#include "forecast/alignments/WinServicePrev.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresGrille.h"

#include <QtCore/QDir>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeView>

#include <filesystem>
#include <functional>
#include <system_error>

// Picks the table's layout: four columns when true, three without the complementary files when
// false. The constructor reads it once for the columns, and each folder choice passes it on to the
// file graph, so it has to keep its value while the window is open.
bool OuvertParMenuGEP = true;
// Raised by the window's cancel button and by the hook given to the settings windows, lowered
// whenever a new window is constructed. AffichageEleves reads it so that a cancelled run leaves
// the base's student management as it was.
bool AnnulationGEP = false;

namespace assistant_gep {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(std::string_view cle) { return QString::fromStdString(TraduireCle(cle)); }
std::string Nom0() { return NomLogicielGestion(0); }

// Needed for text put inside the spans built by Couleur: a name holding "<" or "&" would otherwise
// be read as markup by the labels.
QString Echapper(const std::string& s) { return Q(s).toHtmlEscaped(); }

QString Couleur(const QString& texte, const char* couleur) { return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QLatin1String(couleur), texte); }

constexpr int32_t LargeurPanneauDroit = 652;

} // namespace assistant_gep

// Holds an optional function that takes the place of the modal display, see Executer. It comes
// back by reference so that a caller can assign it, and as a local static it is constructed on the
// first call, whatever the order in which other globals are initialised.
TExecutionAssistantGEP& ExecutionAssistantGEP()
{
    static TExecutionAssistantGEP execution;
    return execution;
}

// The window is usable as a shell only: no folder is chosen and the load button has neither
// caption nor action until Preparer has run. The left half browses folders, the right half shows
// what the chosen folder holds.
TFicheBasesGEP1::TFicheBasesGEP1(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace assistant_gep;
    AnnulationGEP = false;
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    LabelTitreShell = CreerLibelle(zone, T("FicBaseGEP1TitreShell") + ' ' + Q(Nom0()), QRect(8, 6, 280, 18));
    FModele = new QFileSystemModel(this);
    // Folders and drives only: the files of a folder never show in the tree, their presence is
    // reported by the table on the right.
    FModele->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FModele->setReadOnly(true);
    // The tree starts at the file system's root, opened down to the home folder: an empty home still shows
    // where to go from.
    FModele->setRootPath(QDir::rootPath());
    ShellTreeView1 = new QTreeView(zone);
    ShellTreeView1->setModel(FModele);
    ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellTreeView1->setHeaderHidden(true);
    // Column 0 is the name; the size, type and date columns of the file model are hidden.
    for (int c = 1; c < FModele->columnCount(); ++c)
        ShellTreeView1->hideColumn(c);
    ShellTreeView1->setGeometry(8, 28, 280, 600);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    OuvrirJusquA(QDir::homePath());
    // The folder the user selects: the view's own current index, set when the folders load, chooses none.
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList choisis = ShellTreeView1->selectionModel()->selectedRows();
        // Once the user has picked a folder, the background loading must stop scrolling the tree
        // back to the folder it was opened on.
        disconnect(FAttenteDossier);
        if (!choisis.isEmpty())
            ChoisirDossier(FModele->filePath(choisis.front()).toStdString());
    });

    const int32_t x = 296;
    LabelTitre = CreerLibelle(zone, T("FicBaseGEP1Titre"), QRect(x, 6, 950, 18));
    ListFichiers = new QTableWidget(zone);
    ListFichiers->setGeometry(x, 28, 950, 600);
    ListFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListFichiers->setSelectionMode(QAbstractItemView::NoSelection);
    ListFichiers->verticalHeader()->setVisible(false);
    // The column count is fixed here for the life of the window. RemplirListe relies on
    // columnCount() afterwards, for the titles as well as for the cells, and not on the global
    // flag.
    if (OuvertParMenuGEP) {
        ListFichiers->setColumnCount(4);
        // The check column as wide as its title « Choix », as in the other mode.
        for (auto [c, w] : {std::pair{0, 40}, {1, 115}, {2, 240}, {3, 220}})
            ListFichiers->setColumnWidth(c, w);
    } else {
        ListFichiers->setColumnCount(3);
        for (auto [c, w] : {std::pair{0, 40}, {1, 180}, {2, 400}})
            ListFichiers->setColumnWidth(c, w);
    }
    ListFichiers->horizontalHeader()->setStretchLastSection(true);
    // Qt counts columns from 0 and CliquerCellule from 1: a click on the check column, 0 here,
    // arrives as 1, and the two dependency columns, 2 and 3, arrive as 3 and 4.
    connect(ListFichiers, &QTableWidget::cellClicked, this, [this](int l, int c) { CliquerCellule(l, c + 1); });

    FPanneauDateImport = new QWidget(zone);
    FPanneauDateImport->setGeometry(x, 636, 700, 40);
    LabelBaseTrouvee = CreerLibelle(FPanneauDateImport, T("FicBaseGep1BaseTrouveeComplete"), QRect(0, 0, 692, 18));
    LabelBasePartielle =
        CreerLibelle(FPanneauDateImport, T("FicBaseGep1BaseTrouveeIncomplete"), QRect(0, 20, 692, 18));
    LabelBasePartielle->setStyleSheet(QStringLiteral("color: #c00000;"));
    FPanneauBoutons = new QWidget(zone);
    FPanneauBoutons->setGeometry(x + 700, 636, 250, 40);
    BtnAnnuler = CreerBoutonDialogue(FPanneauBoutons, TBoutonDialogue::Annuler,
        T("FicBaseGep1Annuler"), QRect(4, 6, 100, 25), TLargeurBouton::Charte);
    BtnAnnuler->OnClick = [](QObject*) { AnnulationGEP = true; };
    BoutonCharger = new TQxbsSkinButton(FPanneauBoutons);
    BoutonCharger->setGeometry(110, 6, 136, 25);
    BoutonCharger->SetModalResult(ResultatMessage::OK);
    BoutonCharger->setEnabled(false);

    FCocheVerte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    FDeplier = ChargerImageRessource(TClasseGraphique::Png, "DeployerPourLigne");
    SetClientWidth(x + 950 + 8);
    SetClientHeight(684);
    // FDescription is still empty at this point, so the table gets its titles and no row, and the
    // state shown is "no file found" with the load button disabled.
    RemplirListe();
    MettreAJourEtatBase();
}

// Gives back the partner names that Preparer put aside. Two empty strings mean that nothing was
// saved, and the current names are then left alone.
TFicheBasesGEP1::~TFicheBasesGEP1()
{
    if (!AncienLogiciel0.empty() || !AncienLogiciel1.empty())
        FixerLogicielsGestion(AncienLogiciel0, AncienLogiciel1);
}

// Must run after ModeImportGEP is set and before the window shows. A null title or button key
// leaves that text as it is, and an empty action leaves a button that does no work of its own.
void TFicheBasesGEP1::Preparer(const char* cleBouton, const char* cleTitre, std::function<void()> action)
{
    using namespace assistant_gep;
    // The partner names read GEP while the window is open; the teachers' and students' runs give the others back.
    const uint8_t mode = ModeImportGEP;
    // Nothing is saved when the first name already reads GEP: there is then nothing to give back,
    // and a repeated call cannot replace the saved names with GEP.
    if ((mode == ModeGEP::Enseignants || mode == ModeGEP::NouveauxEleves || mode == ModeGEP::MiseAJourEleves) &&
        NomLogicielGestion(0) != "GEP") {
        AncienLogiciel0 = NomLogicielGestion(0);
        AncienLogiciel1 = NomLogicielGestion(1);
    }
    FixerLogicielsGestion("GEP", "GEP");
    LabelTitreShell->setText(T("FicBaseGEP1TitreShell") + ' ' + Q(Nom0()));
    // The column titles contain the partner name, which has just changed, so the table filled by
    // the constructor is redone.
    RemplirListe();
    if (cleTitre)
        SetCaption(T(cleTitre) + ' ' + Q(Nom0()));
    if (cleBouton) {
        BoutonCharger->SetCaption(T(cleBouton));
        // The button grows to the left for a long caption, its right edge staying at 246. A text
        // 160 pixels wide gives 160 + 24 = 184, so the button starts at 246 - 184 = 62; a text of
        // 100 keeps the minimum of 136 and starts at 110.
        const int32_t largeur = std::max(136, BoutonCharger->fontMetrics().horizontalAdvance(T(cleBouton)) + 24);
        BoutonCharger->setGeometry(246 - largeur, 6, largeur, 25);
    }
    BoutonCharger->OnClick = [this, action = std::move(action)](QObject*) {
        if (!action)
            return;
        // The version test reads names relative to the process's folder.
        EcrireValeurSession("Base GEP", FDossier);
        // With an error code the change of folder does not throw: if the folder cannot be entered,
        // the process stays where it was and the action still runs. The change is made for the
        // whole process and is not undone after the action.
        std::error_code erreur;
        std::filesystem::current_path(FDossier, erreur);
        action();
    };
}

void TFicheBasesGEP1::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    const std::string dernier = LireValeurSession("Base GEP");
    std::error_code erreur;
    // The remembered folder is only proposed while none is chosen, so showing the window again
    // does not replace the user's choice. The error code keeps is_directory from throwing on a
    // path that can no longer be reached; such a path is ignored.
    if (FDossier.empty() && !dernier.empty() && std::filesystem::is_directory(dernier, erreur)) {
        const QModelIndex index = FModele->index(QString::fromStdString(dernier));
        if (index.isValid()) {
            OuvrirJusquA(QString::fromStdString(dernier));
            ShellTreeView1->setCurrentIndex(index);
            ShellTreeView1->scrollTo(index);
        } else {
            // The tree has no entry for this folder, so it is taken directly, without going
            // through a selection.
            ChoisirDossier(dernier);
        }
    }
}

// Expands the ancestors and not the folder itself: for /data/ecole/gep, the rows of /data/ecole,
// /data and the root are opened. A path unknown to the model changes nothing, since an invalid
// index has no parent to walk up to.
void TFicheBasesGEP1::OuvrirJusquA(const QString& dossier)
{
    const QModelIndex index = FModele->index(dossier);
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        ShellTreeView1->expand(i);
    if (!index.isValid())
        return;
    // The folder is the current row without being chosen: a view with no current row would choose its first
    // row when it takes the focus.
    ShellTreeView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    ShellTreeView1->scrollTo(index);
    // The folders load in the background: the folder is brought into view again as each folder above it is
    // read, until the user chooses one.
    disconnect(FAttenteDossier);
    // A single connection is kept, in FAttenteDossier: the constructor and showEvent can both come
    // through here, and without the disconnection above two folders would compete for the view.
    // The prefix test lets only the loading of the folder itself or of paths that begin its own
    // cause a scroll.
    FAttenteDossier = connect(FModele, &QFileSystemModel::directoryLoaded, this, [this, dossier](const QString& lu) {
        if (dossier.startsWith(lu))
            ShellTreeView1->scrollTo(FModele->index(dossier), QAbstractItemView::PositionAtCenter);
    });
}

void TFicheBasesGEP1::ChoisirDossier(const std::string& dossier)
{
    // Mode 0 means that no import is under way. A window opened without a known action therefore
    // never takes a folder, and its load button stays disabled.
    if (ModeImportGEP == 0)
        return;
    FDossier = dossier;
    MettreAJourLaFicheSelonRepertoireCourant();
}

// Starts again from empty structures, so that ticks, unfolded rows and warnings of the previous
// folder do not carry over. The graph has to be built before the table and the state are
// refreshed, as both read only FDescription.
void TFicheBasesGEP1::MettreAJourLaFicheSelonRepertoireCourant()
{
    LabelTitre->setText(QString::fromStdString(FDossier));
    FLecture = {};
    FLecture.Mode = ModeImportGEP;
    // A source of 0 in the base's settings counts as GEP files. The value is copied here, so a
    // later change of the setting does not affect the reading until a folder is chosen again.
    FLecture.Genre = InfosBase().SourceImport ? InfosBase().SourceImport : FichiersDeGEP;
    FDescription = {};
    ConstruireGrapheFichiersGEP(FLecture, FDescription, FDossier, PrefixeFichiersPrincipaux, OuvertParMenuGEP);
    RemplirListe();
    MettreAJourEtatBase();
}

// Table rows follow the sorted names and not the order of the elements, hence the detour by
// FLignes. SIZE_MAX stands for a row that has no element, negative rows included.
size_t TFicheBasesGEP1::ElementDeLaLigne(int32_t ligne) const
{
    return ligne >= 0 && size_t(ligne) < FLignes.size() ? FLignes[size_t(ligne)] : SIZE_MAX;
}

// Gives the rich text of one dependency cell, for the required or the optional ones. No dependency
// gives an empty text; a single one, or an unfolded element, gives a line for each; a folded
// element gives counts. With 5 dependencies of which 2 are missing, the cell shows 5 in black,
// then 2 in red. An unticked element is all grey and its missing files are not counted.
QString TFicheBasesGEP1::TexteDependances(size_t element, bool obligatoires) const
{
    using namespace assistant_gep;
    std::vector<size_t> requis, facultatifs;
    RepartirDependancesGEP(FDescription, element, requis, facultatifs);
    const std::vector<size_t>& liste = obligatoires ? requis : facultatifs;
    const TElementGEP& e = FDescription.Elements[element];
    const bool gris = !e.Present;
    auto couleur = [&](const TElementGEP& d) {
        if (gris)
            return "#808080";
        // A file is red when it is absent, another element when it is itself incomplete. The
        // subtraction recovers the element's index from its address, so d must refer to an entry
        // of FDescription.Elements: passing a copy would give a meaningless index.
        const bool rouge = d.EstFichier ? !d.Present : ElementGEPIncomplet(FDescription, size_t(&d - FDescription.Elements.data()));
        return rouge ? "#c00000" : "#000000";
    };
    if (liste.empty())
        return {};
    if (e.Deplie || liste.size() == 1) {
        QStringList lignes;
        for (size_t d : liste) {
            const TElementGEP& dep = FDescription.Elements[d];
            lignes << Couleur(QStringLiteral("<b>%1</b> %2").arg(Echapper(dep.Nom), Echapper(dep.Description)), couleur(dep));
        }
        return lignes.join(QStringLiteral("<br>"));
    }
    size_t manquants = 0;
    for (size_t d : liste) {
        const TElementGEP& dep = FDescription.Elements[d];
        if (dep.EstFichier ? !dep.Present : ElementGEPIncomplet(FDescription, d))
            ++manquants;
    }
    QString texte = Couleur(QStringLiteral("%1 %2").arg(liste.size()).arg(T("FicBaseGEP1Fichier")), gris ? "#808080" : "#000000");
    if (!gris && manquants > 0)
        texte += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") +
                 Couleur(QStringLiteral(" %1 %2").arg(manquants).arg(T("FicBaseGEP1FichierManquants")), "#c00000");
    return texte;
}

// Rebuilds all the rows from FDescription, which is the only place where ticks and folding are
// kept. Any change to those flags must therefore be followed by a call here to become visible.
void TFicheBasesGEP1::RemplirListe()
{
    using namespace assistant_gep;
    const QString nom = Q(Nom0());
    QStringList titres{T("FicBaseGep1FichierGep"), T("FicBaseGep1FichierDonnee"),
                       T("FicBaseGep1Fichiers") + ' ' + nom + ' ' + T("FicBaseGep1Principaux")};
    if (ListFichiers->columnCount() == 4)
        titres << T("FicBaseGep1Fichiers") + ' ' + nom + ' ' + T("FicBaseGep1Complementaires");
    ListFichiers->setHorizontalHeaderLabels(titres);
    FLignes.clear();
    // Only data elements get a row. Files are entries of the same vector but appear solely as
    // dependencies in the cells of others.
    for (size_t i = 0; i < FDescription.Elements.size(); ++i)
        if (!FDescription.Elements[i].EstFichier)
            FLignes.push_back(i);
    // Indices are sorted and the elements stay in place, because dependencies refer to elements by
    // their position in the vector. Elements of equal name keep their order in the description.
    std::stable_sort(FLignes.begin(), FLignes.end(), [this](size_t a, size_t b) {
        return FDescription.Elements[a].Nom < FDescription.Elements[b].Nom;
    });
    ListFichiers->clearContents();
    ListFichiers->setRowCount(int(FLignes.size()));
    for (int ligne = 0; ligne < int(FLignes.size()); ++ligne) {
        const size_t e = FLignes[size_t(ligne)];
        const TElementGEP& element = FDescription.Elements[e];
        auto* coche = new QLabel;
        coche->setAlignment(Qt::AlignCenter);
        if (element.Present)
            coche->setPixmap(QPixmap::fromImage(FCocheVerte));
        // The label covers the whole cell and would otherwise take the click itself; the table
        // would then not emit cellClicked and the row would not react. The other labels of the row
        // need the same setting.
        coche->setAttribute(Qt::WA_TransparentForMouseEvents);
        ListFichiers->setCellWidget(ligne, 0, coche);
        // The tick is tested first: an unticked element is grey even when files are missing, and
        // red is kept for wanted elements that are incomplete.
        const char* couleur = !element.Present ? "#808080" : ElementGEPIncomplet(FDescription, e) ? "#c00000" : "#000000";
        auto* nomElement = new QLabel(Couleur(Echapper(element.Nom), couleur));
        nomElement->setAttribute(Qt::WA_TransparentForMouseEvents);
        ListFichiers->setCellWidget(ligne, 1, nomElement);
        // Column 2 takes the required dependencies and column 3, present in the four-column layout
        // only, the optional ones.
        for (int c = 2; c < ListFichiers->columnCount(); ++c) {
            auto* cellule = new QLabel(TexteDependances(e, c == 2));
            cellule->setTextFormat(Qt::RichText);
            cellule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            cellule->setAttribute(Qt::WA_TransparentForMouseEvents);
            std::vector<size_t> requis, facultatifs;
            RepartirDependancesGEP(FDescription, e, requis, facultatifs);
            if ((c == 2 ? requis : facultatifs).size() > 1)
                cellule->setIndent(element.Deplie ? 2 : 2);
            ListFichiers->setCellWidget(ligne, c, cellule);
        }
        ListFichiers->setRowHeight(ligne, HauteurLigneElementGEP(FDescription, e));
    }
}

// Columns count from 1 here. A click on the name, column 2, does nothing. The folding flag belongs
// to the element, so a click in either dependency column folds or unfolds both.
void TFicheBasesGEP1::CliquerCellule(int32_t ligne, int32_t colonne)
{
    const size_t e = ElementDeLaLigne(ligne);
    if (e == SIZE_MAX)
        return;
    if (colonne == 1) {
        BasculerElement(e);
    } else if (colonne == 3 || colonne == 4) {
        FDescription.Elements[e].Deplie = !FDescription.Elements[e].Deplie;
        RemplirListe();
    }
}

// Changes the tick of one element while keeping the rule that guardians are not imported without
// students. A refused change returns before the flag is touched, so the table needs no refresh.
void TFicheBasesGEP1::BasculerElement(size_t e)
{
    TElementGEP& element = FDescription.Elements[e];
    // Trouver gives a negative value when the name is not in the description. A folder without a
    // student element thus counts as students not wanted, and ticking "Responsables" is refused.
    const int32_t eleves = FDescription.Trouver("Elèves");
    const bool elevesVoulus = eleves >= 0 && FDescription.Elements[size_t(eleves)].Present;
    if (element.Nom == "Responsables" && !element.Present && !elevesVoulus) {
        AfficherMessage(true, TraduireCle("FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables"), "", true,
                        0, BoutonsMessage::OK, 0);
        return;
    }
    // The question is asked only when students are being ticked; unticking them goes through
    // without one. Any answer other than Oui leaves everything unchanged.
    if (element.Nom == "Elèves" && !element.Present &&
        AfficherMessage(true, TraduireCle("FicBaseGep1AssurezVousDImporterLesBonsEleves"), "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    element.Present = !element.Present;
    // The linked elements take the new value in both directions. Ticking "Elèves" also ticks the
    // group links and "Responsables"; unticking it clears them, even if the user had set them one
    // by one. "Responsables" can still be unticked alone afterwards.
    if (element.Nom == "Elèves")
        for (const char* lie : {"Liens Groupes/Elève", "Responsables"}) {
            const int32_t i = FDescription.Trouver(lie);
            if (i >= 0)
                FDescription.Elements[size_t(i)].Present = element.Present;
        }
    RemplirListe();
    MettreAJourEtatBase();
}

// Sets the message and the load button from the description. Nothing found or nothing ticked
// disables the button; missing files only show a warning and leave it enabled. One of the two
// labels is visible at a time, so every branch has to set both.
void TFicheBasesGEP1::MettreAJourEtatBase()
{
    if (FDescription.Elements.empty() || FDescription.FichiersTrouves == 0) {
        LabelBasePartielle->setText(assistant_gep::T("FicBaseGEP1AucunFichierTrouve"));
        LabelBasePartielle->setVisible(true);
        LabelBaseTrouvee->setVisible(false);
        BoutonCharger->setEnabled(false);
        return;
    }
    BoutonCharger->setEnabled(true);
    // `entier` also covers the file entries, so one absent file is enough to announce a selection
    // and not all the data. `voulu` and `manquant` look only at ticked data elements.
    bool entier = true, voulu = false, manquant = false;
    std::vector<size_t> ordre(FDescription.Elements.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [this](size_t a, size_t b) { return FDescription.Elements[a].Nom < FDescription.Elements[b].Nom; });
    for (size_t i : ordre) {
        const TElementGEP& e = FDescription.Elements[i];
        if (!e.Present)
            entier = false;
        if (e.EstFichier || !e.Present)
            continue;
        voulu = true;
        // In the forecast mode, any incomplete ticked element counts as missing data. In the other
        // modes it counts only when the element also has a compulsory link.
        if (ElementGEPIncomplet(FDescription, i) &&
            (ModeImportGEP == ModeGEP::Previsionnel || ElementGEPAvecLienObligatoire(FDescription, i)))
            manquant = true;
    }
    if (!voulu) {
        LabelBasePartielle->setText(assistant_gep::T("FicBaseGEP1AucuneDonneeSelectionnee"));
        LabelBasePartielle->setVisible(true);
        LabelBaseTrouvee->setVisible(false);
        BoutonCharger->setEnabled(false);
    } else if (manquant) {
        LabelBasePartielle->setText(assistant_gep::T("FicBaseGEP1CertainsFichiersManquants"));
        LabelBasePartielle->setVisible(true);
        LabelBaseTrouvee->setVisible(false);
    } else {
        LabelBaseTrouvee->setText(assistant_gep::T(entier ? "FicBaseGEP1RecuperationToutesDonnees"
                                                           : "FicBaseGEP1RecuperationFichiersSelectionnes"));
        LabelBaseTrouvee->setVisible(true);
        LabelBasePartielle->setVisible(false);
    }
}

// ---- The actions.

namespace assistant_gep {

bool Lire(TFicheBasesGEP1& fiche)
{
    TLectureGEP& lecture = fiche.Lecture();
    // Lowered first, so that an interrupted run does not condemn the next one on the same window.
    // The flag, and not `lu`, gives the result: a reading that returns true but has raised the
    // flag still counts as stopped.
    lecture.LectureInterrompue = false;
    bool lu = false;
    ExecuterSousPatience2(TraduireCle("FicBaseGep1StrLectureFichiers") + " " + Nom0(),
                          [&] { lu = LireFichiersGEP(lecture, fiche.Description(), fiche.DossierChoisi()); });
    if (!lu)
        lecture.LectureInterrompue = true;
    // A run that failed on a file says which, as the error it is; the base is as it was before the run.
    if (!lecture.Echec.empty())
        AfficherMessage(true, lecture.Echec, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
    return !lecture.LectureInterrompue;
}

// The warnings of a run, in one box.
void MontrerAvertissements(const std::vector<std::string>& avertissements)
{
    if (avertissements.empty())
        return;
    std::string texte;
    for (const std::string& a : avertissements)
        texte += (texte.empty() ? "" : "\\crlf\\") + a;
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

void Traduire(const std::function<void()>& routine)
{
    ExecuterSousPatience2(TraduireCle("FicBaseGep1StrTraductionFichiers") + " " + Nom0(), routine);
}

void AfficherAffichage(const char* groupe, const char* onglet)
{
    // The hook is optional; when none is installed the display is simply not changed.
    if (const auto& afficher = CrochetsDesFenetresParametres().AfficherAffichage)
        afficher(groupe, onglet);
}

// Step 6: the base takes the student element's choice when it manages no students yet.
void AffichageEleves(const TFicheBasesGEP1& fiche)
{
    const int32_t eleves = fiche.Description().Trouver("Elèves");
    TypeInfosBase& infos = InfosBase();
    // The choice can only turn student management on. A base that already manages students keeps
    // doing so even if the element was left unticked, and a cancelled run or a description without
    // the element changes nothing.
    if (eleves >= 0 && !AnnulationGEP && !infos.GestionEleves)
        infos.GestionEleves = fiche.Description().Elements[size_t(eleves)].Present;
    ActualiserAffichages(true, true, true, 0);
    if (infos.GestionEleves)
        AfficherAffichage("VOK", "ELEVE");
}

// The establishment of the run made current for the action, the table's position put back after it.
template <class F>
void SurEtablissementChoisi(TFicheBasesGEP1& fiche, F&& action)
{
    // When no establishment is chosen, the action is not run and the window's result becomes 0.
    // The caller's request, 0 when there is none, is passed along in EtablissementDemande.
    uint32_t choisi = 0;
    if (!ChoisirEtablissementGEP(fiche.Description(), fiche.DossierChoisi(), choisi, fiche.EtablissementDemande)) {
        fiche.setResult(0);
        return;
    }
    void* h = Handle(TableEtablissement);
    {
        XiPositionGuard garde(h);
        ChercherEtablissement(choisi);
        action();
    }
    // The folder is recorded against the establishment once the table's position is restored,
    // whatever the action's outcome: an interrupted reading does not prevent it.
    EnregistrerDossierBaseGEP(choisi, fiche.DossierChoisi());
}

// The grid settings come first, and cancelling them leaves before any forecast table is created.
// From there on every path reaches LibererTablesPrevisionGEP, even a stopped reading or a refused
// confirmation, so no early return should be added in between.
void ConstruireBaseGEP(TFicheBasesGEP1& fiche)
{
    if (!ParametrerGrille(false, nullptr)) {
        fiche.setResult(ResultatMessage::Annuler);
        return;
    }
    CreerTablesPrevisionGEP();
    bool poursuivre = Lire(fiche);
    const std::string nom = Nom0();
    // The confirmation concerns only GEP files whose version is not 7, and only after a complete
    // reading. Any answer but Oui skips the build and turns the result into a cancellation.
    if (poursuivre && fiche.Lecture().Genre == FichiersDeGEP && InfosBase().VersionGEP != 7)
        poursuivre = AfficherMessage(true,
                                     TraduireCle("FicBaseGep1AttentionCetteBase") + " " + nom + " " +
                                         TraduireCle("FicBaseGep1PasIssueVersion9") + "\\crlf\\" +
                                         TraduireCle("FicBaseGep1ConfirmerTransfertDonnees") + " " + nom + " ?",
                                     "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) == ResultatMessage::Oui;
    // A copy of the reading's warnings, to which the build is given access so that both sets
    // appear in one box at the end.
    std::vector<std::string> avertissements = fiche.Lecture().Avertissements;
    if (poursuivre) {
        FixerGroupesAGenerer(1);
        Traduire([&] { ConstruireBaseDepuisGEP(nullptr, &avertissements); });
    } else {
        fiche.setResult(ResultatMessage::Annuler);
    }
    AfficherAffichage("VOK", "MAT");
    LibererTablesPrevisionGEP();
    MontrerAvertissements(avertissements);
}

// The files read, then the base built from them, from their services when they have some (the caller puts
// that back); false when the reading stopped. The reading's warnings go to `avertissements`.
bool LireEtConstruireDepuisServicesGEP(TFicheBasesGEP1& fiche, std::vector<std::string>& avertissements)
{
    if (!Lire(fiche))
        return false;
    // Assigned only after a complete reading; a stopped one leaves the caller's list untouched.
    avertissements = fiche.Lecture().Avertissements;
    // Stays raised after the return, when services were read, because the forecast steps of a
    // caller may follow the build. Each caller puts it back to false once it has finished;
    // otherwise the next build would start from the wrong value.
    ConstructionDepuisServicesImportes = NombreServicesGEP() != 0;
    Traduire([&] { ConstruireBaseDepuisGEP(nullptr, &avertissements); });
    return true;
}

// Closes the open base, then builds a new one with its forecast. Refusing to close ends the run
// with nothing changed, but cancelling the grid settings comes later, when the base has already
// been left.
void ConstruireBaseEtPrevisionGEP(TFicheBasesGEP1& fiche)
{
    // The open base is left (saved first when the user wants) only now that a folder of GEP files is chosen: a
    // cancelled folder choice keeps it open.
    bool fermee = false;
    {
        // The guard lives only for the closing, so that base 0 is current during that call and the
        // previous selection returns right after it.
        BaseCouranteGuard principale(0);
        fermee = FermerBaseApresEnregistrement();
    }
    if (!fermee) {
        fiche.setResult(ResultatMessage::Annuler);
        return;
    }
    InfosBase().SourceImport = FichiersDeGEP;
    if (!ParametrerGrille(false, nullptr)) {
        LibererTablesPrevisionGEP();
        fiche.setResult(ResultatMessage::Annuler);
        return;
    }
    CreerTablesPrevisionGEP();
    std::vector<std::string> avertissements;
    if (LireEtConstruireDepuisServicesGEP(fiche, avertissements)) {
        // Structures, then services, then the missing courses: each step follows the data that the
        // one before puts in place, and all run while ConstructionDepuisServicesImportes still has
        // the value set by the reading.
        ExecuterSousPatience2(TraduireCle("FicBaseGep1StrConstructionStructuresPrev"), ReconstruireStructuresPRV);
        ExecuterSousPatience2(TraduireCle("FicBaseGep1StrConstructionServicesPrev"), [] {
            ConstruireServicesPrevisionnels();
            CreerCoursPrevisionnelsManquants();
        });
        ConstructionDepuisServicesImportes = false;
        AfficherAffichage("VOK", "MAT");
        AffichageEleves(fiche);
        ModifierOrigineConstructionEtablissements(1);
        // No establishment is asked for in this run, so the folder is recorded against the default
        // one.
        EnregistrerDossierBaseGEP(EtablissementParDefaut(), fiche.DossierChoisi());
    }
    LibererTablesPrevisionGEP();
    MontrerAvertissements(avertissements);
}

// Matches the files with the existing data for the chosen establishment, without building a base.
// The tables are created and released inside the action, which SurEtablissementChoisi skips
// altogether when the choice is cancelled.
void MettreEnCorrespondanceGEP(TFicheBasesGEP1& fiche)
{
    SurEtablissementChoisi(fiche, [&] {
        CreerTablesPrevisionGEP();
        if (Lire(fiche)) {
            EtablirCorrespondancesGEP(0, 0);
            // The MEF notice is for GEP files alone, and only when the reading finished without
            // them: the matching has been done, but the user learns that conformity could not be
            // checked.
            if (fiche.Lecture().Genre == FichiersDeGEP && !fiche.Lecture().MEFLus) {
                const std::string nom = Nom0();
                AfficherMessage(true,
                                TraduireCle("FicBaseGep1AttentionMEFNonLusOuNonTrouves") + "\\crlf\\" +
                                    TraduireCle("FicBaseGep1ControleConformiteMatieresMefs") + " " + nom + " " +
                                    TraduireCle("FicBaseGep1NePourraEtreFait") + "\\crlf\\" +
                                    TraduireCle("FicBaseGep1CertainsCoursPourrontEtreRejetes") + " " + nom,
                                "", true, 0, BoutonsMessage::OK, 0);
            }
        }
        MontrerAvertissements(fiche.Lecture().Avertissements);
        LibererTablesPrevisionGEP();
    });
}

void MettreAJourEnseignantsGEP(TFicheBasesGEP1& fiche)
{
    SurEtablissementChoisi(fiche, [&] {
        CreerTablesPrevisionGEP();
        // A stopped reading skips the update only; its warnings are still shown and the tables
        // still released.
        if (Lire(fiche))
            Traduire(MettreAJourProfesseursDepuisGEP);
        MontrerAvertissements(fiche.Lecture().Avertissements);
        LibererTablesPrevisionGEP();
    });
}

// Uses the same reading and build as the forecast run, but inside the chosen establishment and
// without closing the open base or building the forecast. The services flag is lowered as soon as
// the build is done.
void ImporterDeuxiemeBaseGEP(TFicheBasesGEP1& fiche)
{
    SurEtablissementChoisi(fiche, [&] {
        CreerTablesPrevisionGEP();
        std::vector<std::string> avertissements;
        if (LireEtConstruireDepuisServicesGEP(fiche, avertissements)) {
            ConstructionDepuisServicesImportes = false;
            AfficherAffichage("VOK", "MAT");
            AffichageEleves(fiche);
        }
        LibererTablesPrevisionGEP();
        MontrerAvertissements(avertissements);
    });
}

// Actions 4 to 7: the students imported or updated from the files read.
void ImporterElevesGEP(TFicheBasesGEP1& fiche)
{
    // Unlike the other actions, this one neither creates nor releases the forecast tables. A
    // failed update sets the result to 0 and skips the student display, so the base's student
    // management is not switched on by it.
    SurEtablissementChoisi(fiche, [&] {
        if (Lire(fiche)) {
            Traduire(MettreAJourElevesDepuisGEP);
            if (EchecMiseAJourEleves)
                fiche.setResult(0);
            else
                AffichageEleves(fiche);
        }
        MontrerAvertissements(fiche.Lecture().Avertissements);
    });
}

int32_t Executer(TFicheBasesGEP1& fiche)
{
    // An installed function receives the prepared window and its return value is taken as the
    // result; the modal loop is entered only when there is none.
    if (const TExecutionAssistantGEP& execution = ExecutionAssistantGEP())
        return execution(fiche);
    return fiche.AfficherModal();
}

// The wizard run in a mode, on its button and title, the mode back to none after; `regler` sets the window up
// before it shows.
int32_t LancerAssistantGEP(uint8_t mode, const char* bouton, const char* titre, void (*routine)(TFicheBasesGEP1&),
                             const std::function<void(TFicheBasesGEP1&)>& regler = {})
{
    // The mode is set before the window exists, since Preparer and the folder choice both read it.
    // The inner block destroys the window first, so its destructor gives the names back before the
    // mode returns to 0. Capturing `fiche` by reference holds because the action is kept by the
    // window's own button.
    ModeImportGEP = mode;
    int32_t resultat = 0;
    {
        TFicheBasesGEP1 fiche;
        if (regler)
            regler(fiche);
        fiche.Preparer(bouton, titre, routine ? std::function<void()>([&fiche, routine] { routine(fiche); })
                                              : std::function<void()>());
        resultat = Executer(fiche);
    }
    ModeImportGEP = 0;
    return resultat;
}

} // namespace assistant_gep

// Opens the wizard for a numbered action. A source other than the two known ones returns as
// cancelled before any setting is changed. The result is the window's, which a routine may have
// replaced with a cancellation or 0.
int32_t OuvrirImportGEP(int32_t action, int32_t genre, int32_t etablissement)
{
    using namespace assistant_gep;
    if (genre != FichiersDeGEP && genre != FichiersDuSecondLogiciel)
        return ResultatMessage::Annuler;
    InfosBase().SourceImport = uint8_t(genre);
    struct Action {
        uint8_t Mode;
        const char* Bouton;
        const char* Titre;
        void (*Routine)(TFicheBasesGEP1&);
    };
    // An action not listed keeps mode 0 and no routine: the window opens with its default texts,
    // but no folder can be taken in it.
    Action a{0, nullptr, nullptr, nullptr};
    switch (action) {
    case 0: a = {ModeGEP::Construction, "FicBaseGep1strConstruire", "FicBaseGep1StrConstruireBaseAPartirDe", ConstruireBaseGEP}; break;
    case 2: a = {ModeGEP::Correspondances, "FicBaseGep1MettreEnCorrespondance", "FicBaseGep1EtablirCorrespondancesGEP", MettreEnCorrespondanceGEP}; break;
    case 3: a = {ModeGEP::Enseignants, "FicBaseGep1MettreAJour", "FicBaseGep1MAJDonneesEnseignants", MettreAJourEnseignantsGEP}; break;
    case 4: case 6: a = {ModeGEP::NouveauxEleves, "FicBaseGep1StrImporter", "FicBaseGep1MenuImporterLesElevesDe", ImporterElevesGEP}; break;
    case 5: case 7: a = {ModeGEP::MiseAJourEleves, "FicBaseGep1MettreAJour", "FicBaseGep1MenuMAJElevesDe", ImporterElevesGEP}; break;
    default: break;
    }
    // Student actions always read GEP files, whatever source was asked for: action 5 with
    // FichiersDuSecondLogiciel still ends with FichiersDeGEP.
    if (action >= 4 && action <= 7)
        InfosBase().SourceImport = FichiersDeGEP;
    if (action == 6 || action == 7)
        AfficherMessage(true, TraduireCle("FicBaseGep1VerificationMiseAJourDBFDepuisGEP"),
                        TraduireCle("ficMenusSpecificitesSTSWEB"), true, 0, BoutonsMessage::OK, 0);
    const int32_t resultat = LancerAssistantGEP(a.Mode, a.Bouton, a.Titre, a.Routine, [&](TFicheBasesGEP1& fiche) {
        if (action >= 4 && action <= 7)
            fiche.PrefixeFichiersPrincipaux = 0;
        // Zero or a negative number means that no establishment was requested: -1 becomes 0, while
        // 12 stays 12.
        fiche.EtablissementDemande = etablissement > 0 ? uint32_t(etablissement) : 0;
    });
    // Only a completed construction refreshes the displays here. The student actions do it
    // themselves through AffichageEleves.
    if (action == 0 && resultat == ResultatMessage::OK)
        ActualiserAffichages(true, true, true, 0);
    return resultat;
}

int32_t OuvrirConstructionBaseGEP()
{
    using namespace assistant_gep;
    InfosBase().SourceImport = FichiersDeGEP;
    return LancerAssistantGEP(ModeGEP::Previsionnel, "FicBaseGep1strConstruire",
                                "FicBaseGep1ConstruireUnPrevisionnelServicesAPartirDe", ConstruireBaseEtPrevisionGEP);
}

// Makes sure the default establishment is identified before a second one is added. Without the
// establishment table, or if the user gives up the entry, the wizard does not open.
int32_t OuvrirDeuxiemeBaseGEP()
{
    using namespace assistant_gep;
    {
        void* h = Handle(TableEtablissement);
        if (!h)
            return ResultatMessage::Annuler;
        // The guard covers the search and the entry; the table is back at its former position
        // before the wizard starts.
        XiPositionGuard garde(h);
        const uint32_t defaut = EtablissementParDefaut();
        // The entry is asked for only when the default establishment exists and its text is empty.
        // If it is not found, the wizard opens directly.
        if (ChercherEtablissement(defaut) && ChampTexteEtablissement(defaut).empty() &&
            !SaisirEtablissementAModifier(defaut))
            return ResultatMessage::Annuler;
    }
    InfosBase().SourceImport = FichiersDeGEP;
    return LancerAssistantGEP(ModeGEP::SecondeBase, "FicBaseGep1StrImporter",
                                "FicBaseGep1ImporterUneDeuxiemeBaseGEPAPartirDe", ImporterDeuxiemeBaseGEP);
}

// Connects the wizard to the rest of the program through stored functions. Each one that opens a
// window sets OuvertParMenuGEP first, because the table's layout is decided during construction.
void InscrireAssistantGEP(const TCommandesAssistantGEP& shell)
{
    VOK_UNITE_INSCRITE();
    shell.ExecuterAssistantGEP = [](int32_t operation, int32_t source, int32_t etablissement, bool quatreColonnes) {
        OuvertParMenuGEP = quatreColonnes;
        OuvrirImportGEP(operation, source, etablissement);
        // Put back to the four-column value, so that a three-column run does not affect a window
        // opened by another route.
        OuvertParMenuGEP = true;
    };
    shell.ConstruireBaseDepuisGEP = [] {
        OuvertParMenuGEP = true;
        OuvrirConstructionBaseGEP();
    };
    shell.ImporterDeuxiemeBaseGEP = [] {
        OuvertParMenuGEP = true;
        OuvrirDeuxiemeBaseGEP();
    };
    shell.NomLogicielGestion = [] { return NomLogicielGestion(0); };
    shell.MEFDuLogicielDeGestion = [] { return InfosBase().ConformiteMEF; };
    // Lets the settings windows raise the cancellation flag without depending on this unit; the
    // flag is lowered again by the next window constructed.
    CrochetsDesFenetresParametres().AnnulerConstructionGEP = [] { AnnulationGEP = true; };
}
