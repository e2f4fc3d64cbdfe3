/*
 * Lets the user browse folders, pick XML files or zip archives, and see each one placed in the
 * table row of its kind before a student import or update is started. A validated selection is
 * unpacked if needed, probed, and written into the caller's descriptors, which are the state the
 * table, the coherence check and the final file check all read. After such a change
 * VerifierCoherence must run before AjusterLignes, because the red cells come from the incoherence
 * bits it computes. Once the window is confirmed, the menu command collects the descriptors marked
 * to be processed and passes their paths to the transfer under a wait screen.
 */
#include "exchange/sts/ui/FicImportSconet.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/waits/QxEcranPatience.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "exchange/sts/sconet/ArchiveSconet.h"
#include "exchange/sts/sconet/ArticlesDbSconetEleves.h"
#include "exchange/sts/sconet/ArticlesDbSconetGeographie.h"
#include "exchange/sts/sconet/ArticlesDbSconetNomenclatures.h"
#include "exchange/sts/sconet/ArticlesDbSconetStructures.h"
#include "exchange/sts/sconet/BaseDbXMLSconetVOK.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Format.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QFileSystemModel>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTableWidget>

#include <filesystem>

namespace fic_import_sconet {

// Row count shared by the three text tables and the heights below. Their entries are matched by
// index with the cases of Descripteur, so a row added or moved has to change in all of these
// places together.
constexpr int32_t NombreLignes = 7;
// Pixel heights, 347 in total. The window height is computed from them, since the table shows no
// scroll bar; the tallest, 72, belongs to row 3, whose data text has four lines.
constexpr int32_t HauteursLignes[NombreLignes] = {57, 53, 57, 72, 36, 36, 36};
constexpr int32_t LargeursColonnes[6] = {120, 140, 73, 63, 155, 100};
const char* const TitresColonnes[6] = {"Format xml", "Fichier sélectionné", "Date export", "UAJ",
                                      "Données récupérées", "Formats liés"};
const char* const TextesFormat[NombreLignes] = {"Elèves\n(avec ou sans\nadresses)",
                                                "Responsables\n(avec adresses\nuniquement)",
                                                "Structures",
                                                "Nomenclatures",
                                                "Commun",
                                                "Etablissements\n(inutilisé dans VOK)",
                                                "Géographique"};
const char* const TextesDonnees[NombreLignes] = {"Elèves",
                                                 "Responsables",
                                                 "Classes\nGroupes (pour la mise en \ncorrespondance)",
                                                 "Matières\nMEF\nRégimes\nModalités d'élection ...",
                                                 "Identite de l'établissement\nAnnée scolaire / calendrier",
                                                 "Académies\nEtablissements",
                                                 ""};
const char* const TextesLies[NombreLignes] = {"Structures\nNomenclatures\nResponsables", "Elèves", "Nomenclatures",
                                              "Structures", "", "", ""};
// The index in this table is the style number passed to ChoisirStyle and stored in the menu
// action's data.
const char* const Styles[4] = {"Mosaïques", "Icônes", "Liste", "Détails"};

constexpr int32_t Marge = 6;

QString Q(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Tests the end of the path only, in either case, so "A.XML" and "a.zip" pass. SelectionChange and
// BtnAssociationClick share this test, which keeps the button's state in step with what validation
// will accept.
bool ExtensionRetenue(const QString& chemin)
{
    return chemin.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ||
           chemin.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

// The export date (days since 30 December 1899) in the short date format.
QString DateCourte(double date)
{
    // Zero or a negative number means no date and gives an empty text. The fraction of a day is
    // cut off: 2.75 becomes 2 days after the origin, shown as 01/01/1900.
    if (date <= 0)
        return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(date)).toString(QStringLiteral("dd/MM/yyyy"));
}

void Message(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// The descriptor of a row's kind.
template <class T>
TFichierXMLSconet* DuGenre(std::vector<std::unique_ptr<TFichierXML>>& fichiers)
{
    // Searches by dynamic type and not by position, since the vector is in reading order while the
    // table has its own order. The pointer still belongs to the vector; null means that no
    // descriptor of this kind is present.
    for (auto& f : fichiers)
        if (auto* d = dynamic_cast<T*>(f.get()))
            return d;
    return nullptr;
}

// The wait screen of the transfer, as the reading drives it.
class TPatienceImportSconet : public IPatienceDbXML {
public:
    // The screen is created without a parent, so no Qt owner will free it: this object owns it and
    // deletes it in its destructor.
    TPatienceImportSconet()
        : FFiche(CreerFichePatience(nullptr, QStringLiteral("Import SCONET"), QString(), false, true, false, true))
    {
    }
    ~TPatienceImportSconet() override { delete FFiche; }
    void FixerTexte(const std::string& texte) override { FFiche->FixerMessage(Q(texte)); }
    void FixerPourcentage(int32_t pourcentage) override { FFiche->FixerPourcentage(pourcentage); }
    void AjouterTrace(const std::string& texte) override { FFiche->AjouterTrace(Q(texte)); }
    void Afficher() override { FFiche->show(); }
    void Masquer() override { FFiche->hide(); }
    bool Visible() const override { return FFiche->isVisible(); }
    void AttendreFermeture() override
    {
        // Shown again first, because an earlier Masquer may have left the screen hidden when it is
        // time to end it.
        FFiche->show();
        FFiche->Terminer();
    }

private:
    TFichePatience* FFiche;
};

} // namespace fic_import_sconet

// Builds the controls by hand, then sets their first state. The order matters at the end:
// ChoisirStyle, OuvrirDossier, VerifierCoherence and AjusterLignes use the menu, the view, the
// buttons and the table items without testing them, so all of these must exist before the calls.
// The descriptors and the temporary folders are kept by reference and must outlive the window.
TFicheImportSconet::TFicheImportSconet(std::vector<std::unique_ptr<TFichierXML>>& fichiers, uint8_t mode,
                                       TRepertoiresTemporaires& temporaires, QWidget* owner)
    : TQxSkinFormArrondie(owner), FFichiers(fichiers), FMode(mode), FTemporaires(temporaires)
{
    using namespace fic_import_sconet;
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();

    ShellComboBox1 = new QComboBox(zone);
    BtnPrec = new TQxbsSkinButton(zone);
    BtnPrec->SetCaption(QStringLiteral("Précédent"));
    BtnParent = new TQxbsSkinButton(zone);
    BtnParent->SetCaption(QStringLiteral("Dossier parent"));
    BtnAffichage = new TQxbsSkinButton(zone);
    BtnAffichage->SetCaption(QStringLiteral("Affichage"));
    PopupAffichage = new QMenu(this);
    for (int32_t style = 0; style < 4; ++style) {
        QAction* action = PopupAffichage->addAction(QString::fromUtf8(Styles[style]));
        action->setCheckable(true);
        action->setData(style);
        connect(action, &QAction::triggered, this, [this, style] { ChoisirStyle(style); });
    }

    Modele = new QFileSystemModel(this);
    // AllDirs keeps folders out of the name filters below; otherwise a folder whose name does not
    // end in .xml or .zip would vanish from the view and could not be entered.
    Modele->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    Modele->setNameFilters({QStringLiteral("*.xml"), QStringLiteral("*.zip"), QStringLiteral("*.XML"),
                            QStringLiteral("*.ZIP")});
    // Files that do not match the filters are hidden instead of being shown greyed.
    Modele->setNameFilterDisables(false);
    Modele->setReadOnly(true);
    Modele->setRootPath(QDir::rootPath());
    Modele->sort(0, Qt::AscendingOrder);
    ShellListView1 = new QListView(zone);
    ShellListView1->setModel(Modele);
    ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ShellListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* panel = new QLabel(QStringLiteral(" Sélectionnez le ou les fichiers nécessaires"), zone);
    BtnAssociation = new TQxbsSkinButton(zone);
    BtnAssociation->SetCaption(QStringLiteral("Valider la selection"));
    BtnAssociation->setEnabled(false);

    ListFichiers = new QTableWidget(NombreLignes, 6, zone);
    ListFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListFichiers->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListFichiers->setSelectionMode(QAbstractItemView::SingleSelection);
    ListFichiers->verticalHeader()->setVisible(false);
    // The bars can be off because the table gets its exact content size: the widths and heights
    // summed below, plus the header and the frame on both sides.
    ListFichiers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListFichiers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int32_t largeur = 2 * ListFichiers->frameWidth();
    for (int32_t c = 0; c < 6; ++c) {
        auto* titre = new QTableWidgetItem(QString::fromUtf8(TitresColonnes[c]));
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        titre->setForeground(Qt::black);
        ListFichiers->setHorizontalHeaderItem(c, titre);
        ListFichiers->setColumnWidth(c, LargeursColonnes[c]);
        largeur += LargeursColonnes[c];
    }
    int32_t hauteur = 2 * ListFichiers->frameWidth() + ListFichiers->horizontalHeader()->sizeHint().height();
    for (int32_t l = 0; l < NombreLignes; ++l) {
        ListFichiers->setRowHeight(l, HauteursLignes[l]);
        hauteur += HauteursLignes[l];
        // An item is put in each cell now, since AjusterLignes fetches the items and writes to
        // them without a null test.
        for (int32_t c = 0; c < 6; ++c)
            ListFichiers->setItem(l, c, new QTableWidgetItem());
    }
    ListFichiers->setToolTip(QString());

    CBAvecTraces = new TQxSkinCheckBox(zone);
    CBAvecTraces->SetCaption(QStringLiteral("Avec traces"));
    CBAvecTraces->setVisible(false);
    BtnReinit = new TQxbsSkinButton(zone);
    BtnReinit->SetCaption(QStringLiteral("Réinitialiser le tableau"));
    BtnAnnuler = new TQxbsSkinButton(zone);
    BtnAnnuler->SetCaption(QStringLiteral("Annuler"));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BoutonCharger = new TQxbsSkinButton(zone);
    GaugeDecompression = new QProgressBar(zone);
    GaugeDecompression->setRange(0, 100);
    GaugeDecompression->setVisible(false);

    // Layout: the browser over the table, the buttons under it.
    ShellComboBox1->setGeometry(Marge, Marge, largeur - 3 * 100, 24);
    BtnPrec->setGeometry(largeur - 3 * 100 + 2 * Marge, Marge, 96, 24);
    BtnParent->setGeometry(largeur - 2 * 100 + 2 * Marge, Marge, 96, 24);
    BtnAffichage->setGeometry(largeur - 100 + 2 * Marge, Marge, 94, 24);
    ShellListView1->setGeometry(Marge, 36, largeur, 200);
    panel->setGeometry(Marge, 242, largeur - 160, 24);
    BtnAssociation->setGeometry(Marge + largeur - 150, 242, 150, 25);
    ListFichiers->setGeometry(Marge, 272, largeur, hauteur);
    const int32_t yBoutons = 272 + hauteur + Marge;
    BoutonCharger->setGeometry(Marge + largeur - 110, yBoutons, 110, 25);
    BtnAnnuler->setGeometry(Marge + largeur - 226, yBoutons, 110, 25);
    BtnReinit->setGeometry(Marge, yBoutons, 170, 25);
    // The gauge fills the gap between two buttons. With largeur at 653 it runs from 186 to 419,
    // while BtnReinit ends at 176 and BtnAnnuler starts at 433.
    GaugeDecompression->setGeometry(Marge + 180, yBoutons, largeur - 420, 25);
    SetClientWidth(largeur + 2 * Marge);
    SetClientHeight(yBoutons + 25 + Marge);

    // The activated signal comes from a user's choice only. OuvrirDossier refills this box itself,
    // and a signal on every index change would call it again from within.
    connect(ShellComboBox1, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            OuvrirDossier(ShellComboBox1->itemData(index).toString());
    });
    // Connected after setModel, because setting a model gives the view a new selection model and a
    // connection to the former one would be lost.
    connect(ShellListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChange(); });
    // A double click enters a folder. On a file it validates the whole selection, as the button
    // does, and does nothing while the button is disabled.
    connect(ShellListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (Modele->isDir(index))
            OuvrirDossier(Modele->filePath(index));
        else if (BtnAssociation->isEnabled())
            BtnAssociationClick();
    });
    BtnPrec->OnClick = [this](QObject*) { BtnPrecClick(); };
    BtnParent->OnClick = [this](QObject*) { BtnParentClick(); };
    BtnAffichage->OnClick = [this](QObject*) {
        PopupAffichage->popup(BtnAffichage->mapToGlobal(QPoint(0, BtnAffichage->height())));
    };
    BtnAssociation->OnClick = [this](QObject*) { BtnAssociationClick(); };
    BtnReinit->OnClick = [this](QObject*) { BtnReinitClick(); };
    BoutonCharger->OnClick = [this](QObject*) { BoutonChargerClick(); };
    // The Delete key clears the current row.
    auto* suppression = new QShortcut(QKeySequence::Delete, ListFichiers);
    // Limited to the table's own focus, so that Delete pressed in the file view or the folder
    // chooser does not clear a row. With no current row the index is -1, which SupprimerLigne
    // ignores.
    suppression->setContext(Qt::WidgetShortcut);
    connect(suppression, &QShortcut::activated, this, [this] { SupprimerLigne(ListFichiers->currentRow()); });

    ChoisirStyle(3);
    OuvrirDossier(QDir::homePath());
    // In this window the mode changes only the captions; its effect on the data comes later, when
    // the menu command passes it to the transfer.
    if (FMode == 0) {
        SetCaption(QStringLiteral("Import des élèves depuis SCONET"));
        BoutonCharger->SetCaption(QStringLiteral("Importer"));
    } else {
        SetCaption(QStringLiteral("Mise à jour des élèves depuis SCONET"));
        BoutonCharger->SetCaption(QStringLiteral("Mettre à jour"));
    }
    VerifierCoherence();
    AjusterLignes();
}

void TFicheImportSconet::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // The descriptors belong to the caller and the folder can change between construction and
    // display, so the buttons are set again from the present state.
    VerifierCoherence();
    SelectionChange();
}

// Gives the link between table rows and descriptors that the other methods rely on. Row 0, for
// instance, finds the students descriptor, which DescripteursSconet puts sixth. A row out of range
// or a kind missing from the set gives null, and callers must test for it.
TFichierXMLSconet* TFicheImportSconet::Descripteur(int32_t ligne) const
{
    using namespace fic_import_sconet;
    switch (ligne) {
    case 0: return DuGenre<TFichierXMLSconetEleve>(FFichiers);
    case 1: return DuGenre<TFichierXMLSconetResponsable>(FFichiers);
    case 2: return DuGenre<TFichierXMLSconetStructures>(FFichiers);
    case 3: return DuGenre<TFichierXMLSconetNomenclature>(FFichiers);
    case 4: return DuGenre<TFichierXMLSconetCommun>(FFichiers);
    case 5: return DuGenre<TFichierXMLSconetEtablissement>(FFichiers);
    case 6: return DuGenre<TFichierXMLSconetGeographie>(FFichiers);
    default: return nullptr;
    }
}

// ---- Browsing ----

void TFicheImportSconet::OuvrirDossier(const QString& dossier)
{
    // The path is made absolute and cleaned first, so that the history compares folders in one
    // form. Anything that is not an existing folder leaves the view, the chooser and the history
    // as they were.
    const QString chemin = QDir::cleanPath(QFileInfo(dossier).absoluteFilePath());
    if (!QFileInfo(chemin).isDir())
        return;
    ShellListView1->setRootIndex(Modele->index(chemin));
    ShellComboBox1->clear();
    // The folder and its parents, the folder first.
    QDir d(chemin);
    // For /a/b the entries are /a/b, /a and /. The native form is shown, while the item's data
    // keeps the Qt form that is given back to this method. The loop ends at the root, or earlier
    // if a parent cannot be reached.
    while (true) {
        ShellComboBox1->addItem(QDir::toNativeSeparators(d.absolutePath()), d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    ShellComboBox1->setCurrentIndex(0);
    NoterDossier(chemin);
    // Validation waits for a new selection in this folder; SelectionChange enables the button
    // again.
    BtnAssociation->setEnabled(false);
}

QString TFicheImportSconet::DossierCourant() const
{
    return Modele->filePath(ShellListView1->rootIndex());
}

// The last history entry is the folder shown, so Previous needs at least two. Opening the same
// folder twice in a row adds nothing: after A, B, B the history is A, B.
void TFicheImportSconet::NoterDossier(const QString& dossier)
{
    if (!FNavigation && (FHistorique.empty() || FHistorique.back() != dossier))
        FHistorique.push_back(dossier);
    BtnPrec->setEnabled(FHistorique.size() > 1);
    BtnParent->setEnabled(!QDir(dossier).isRoot());
}

void TFicheImportSconet::BtnPrecClick()
{
    if (FHistorique.size() < 2)
        return;
    // The current folder is dropped and the one before it is opened. FNavigation stops
    // NoterDossier from recording this step back as a new visit, and must be lowered again right
    // after the call.
    FHistorique.pop_back();
    FNavigation = true;
    OuvrirDossier(FHistorique.back());
    FNavigation = false;
}

void TFicheImportSconet::BtnParentClick()
{
    QDir d(DossierCourant());
    if (d.cdUp())
        OuvrirDossier(d.absolutePath());
}

void TFicheImportSconet::ChoisirStyle(int32_t style)
{
    Style = style;
    for (QAction* action : PopupAffichage->actions())
        action->setChecked(action->data().toInt() == style);
    // Large and small icons (0, 1), then a list in columns (2) or in one column.
    const bool icones = style == 0 || style == 1;
    ShellListView1->setViewMode(icones ? QListView::IconMode : QListView::ListMode);
    // Icon modes use a fixed grid whose cells leave room for the name. The list modes set an empty
    // grid size, which turns that grid off; without it, rows would keep the cells of the icon mode
    // used before.
    if (icones) {
        ShellListView1->setIconSize(style == 0 ? QSize(48, 48) : QSize(32, 32));
        ShellListView1->setGridSize(style == 0 ? QSize(180, 72) : QSize(96, 64));
    } else {
        ShellListView1->setFlow(QListView::TopToBottom);
        ShellListView1->setWrapping(style == 2);
        ShellListView1->setIconSize(QSize(16, 16));
        ShellListView1->setGridSize(QSize());
    }
    ShellListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QStringList TFicheImportSconet::FichiersSelectionnes() const
{
    // Qt gives the selected indexes in no promised order, so they are sorted by row. This order
    // counts in BtnAssociationClick: of two files of the same kind, the later one takes the row.
    QModelIndexList indexes = ShellListView1->selectionModel()->selectedIndexes();
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList chemins;
    for (const QModelIndex& index : indexes)
        if (!Modele->isDir(index))
            chemins << Modele->filePath(index);
    return chemins;
}

void TFicheImportSconet::SelectionChange()
{
    // One acceptable file is enough to enable the button; the others in the selection are skipped
    // at validation.
    bool retenu = false;
    for (const QString& chemin : FichiersSelectionnes())
        retenu = retenu || fic_import_sconet::ExtensionRetenue(chemin);
    BtnAssociation->setEnabled(retenu);
}

// ---- Validating the selection ----

QString TFicheImportSconet::Decompresser(const QString& archive)
{
    // Returns the path of the unpacked XML file, or an empty text when there is none to read, in
    // which case the user has been told if the state has a message. The caller then goes on to the
    // next file.
    GaugeDecompression->setValue(0);
    GaugeDecompression->setVisible(true);
    const TArchiveSconet resultat = DecompresserArchiveSconet(archive.toStdString(), [this](int32_t pourcentage) {
        GaugeDecompression->setValue(pourcentage);
        // Painted at once, since the progress calls arrive while this method is still running and
        // a mere update request would wait for the event loop.
        GaugeDecompression->repaint();
    });
    GaugeDecompression->setVisible(false);
    // Registered before the result is examined, so a folder left by a failed unpacking is handed
    // over as well.
    if (!resultat.Dossier.empty())
        FTemporaires.Ajouter(resultat.Dossier.string());
    if (resultat.Etat == EtatArchiveSconet::Decompressee)
        return QString::fromStdString(resultat.Fichier.string());
    const std::string message =
        MessageArchiveSconet(resultat.Etat, "«\xc2\xa0" + QFileInfo(archive).fileName().toStdString() + "\xc2\xa0»");
    if (!message.empty())
        fic_import_sconet::Message(message, TraduireCle("FicImportSconetTraitementImpossible"));
    return {};
}

// Handles each selected file separately: a refused one is reported and the next is tried, while an
// exception ends the loop but keeps the rows already filled. The table is redrawn in both cases;
// coherence is computed again only if a file found its descriptor, as otherwise no descriptor has
// changed.
void TFicheImportSconet::BtnAssociationClick()
{
    using namespace fic_import_sconet;
    bool associe = false;
    std::string messages;
    for (const QString& choisi : FichiersSelectionnes()) {
        if (!ExtensionRetenue(choisi))
            continue;
        try {
            // Two paths are kept apart: lu is the XML file to read, choisi is what the user
            // picked. They differ only for an archive.
            QString lu = choisi;
            if (choisi.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
                lu = Decompresser(choisi);
                if (lu.isEmpty())
                    continue;
            }
            std::string erreur;
            TInfosFichierSconet infos;
            if (!TBaseDbXMLSconet::LireInfosFichier(lu.toStdString(), FFichiers, nullptr, erreur, infos)) {
                Message(erreur, TraduireCle("FicImportSconetTraitementImpossibleTitre"));
                continue;
            }
            // The kind is decided by the XML root element found in the file, not by the file name.
            // An empty root matches nothing.
            TFichierXMLSconet* fichier = nullptr;
            for (auto& f : FFichiers)
                if (!infos.NoeudRacine.empty() && f->Racine == infos.NoeudRacine)
                    fichier = dynamic_cast<TFichierXMLSconet*>(f.get());
            if (fichier == nullptr)
                continue;
            // Set even if the file is then refused for lack of addresses, because the message
            // about it is shown only past the early return below.
            associe = true;
            // A kind that requires addresses accepts only a file that has them. On refusal the
            // descriptor is left untouched, so a file chosen earlier for that row stays.
            if (!fichier->AdressesObligatoires || infos.AvecAdresses) {
                fichier->NomFichier = lu.toStdString();
                fichier->CheminAffiche = choisi.toStdString();
                // A file with this root is displayed in its row but is not processed, so it is
                // left out of the coherence check and of the transfer.
                fichier->ATraiter = fichier->Racine != "BEE_ETABLISSEMENTS";
                fichier->DateExport = infos.DateExport;
                fichier->UAJFichier = infos.UAJFichier;
            } else {
                messages = TraduireCle("FicImportSconetResponsablesSansAdresses");
            }
        } catch (const std::exception&) {
            Message(TraduireCle("FicImportSconetXMLNonValide"), TraduireCle("FicImportSconetTraitementImpossibleTitre"));
            break;
        }
    }
    AjusterLignes();
    if (!associe)
        return;
    // The incoherence texts are added after the missing-address one, so the user gets a single
    // message box for the whole selection.
    VerifierCoherence(&messages);
    AjusterLignes();
    if (!messages.empty())
        Message(messages, "Fichiers incorrects");
}

// Compares each file to be processed that is subject to the school check with the first such file
// in row order. The two bits add up: 3 means that both the school and the date differ. Any bit
// blocks the import button. No file at all counts as coherent; the need for a students file is
// checked in BoutonChargerClick.
void TFicheImportSconet::VerifierCoherence(std::string* messages)
{
    FIncoherences = 0;
    const TFichierXMLSconet* reference = nullptr;
    bool selection = false;
    for (int32_t l = 0; l < fic_import_sconet::NombreLignes; ++l) {
        const TFichierXMLSconet* f = Descripteur(l);
        if (f == nullptr)
            continue;
        // A displayed file counts even when it is not to be processed, so that the reset button
        // can clear it.
        selection = selection || f->ATraiter || !f->CheminAffiche.empty();
        if (!f->ATraiter || !f->ControleEtablissement)
            continue;
        if (reference == nullptr) {
            reference = f;
            continue;
        }
        // The case is ignored, so "12a" and "12A" are the same school; the export dates below must
        // be exactly equal.
        if (QString::fromStdString(f->UAJFichier).toUpper() != QString::fromStdString(reference->UAJFichier).toUpper())
            FIncoherences |= 1;
        if (f->DateExport != reference->DateExport)
            FIncoherences |= 2;
    }
    if (messages != nullptr && FIncoherences != 0) {
        if (!messages->empty())
            *messages += "\r\n";
        if (FIncoherences & 1)
            *messages += TraduireCle("FicImportSconetMemeEtablissement") + "\r\n";
        if (FIncoherences & 2)
            *messages += TraduireCle("FicImportSconetMemeDateExport") + "\r\n";
    }
    BoutonCharger->setEnabled(FIncoherences == 0);
    BtnReinit->setEnabled(selection);
}

// Rewrites every cell from the descriptors and FIncoherences, so it can be called at any time and
// keeps no state of its own. The incoherence bits hold for the whole table: a mismatch turns the
// column red in each checked row, not just in the one that differs.
void TFicheImportSconet::AjusterLignes()
{
    using namespace fic_import_sconet;
    const TFichierXMLSconet* eleves = Descripteur(0);
    // A factor of 108 divides the brightness by 1.08, so a white base of 255 becomes about 236.
    // Cells that depend on a file turn white once one is chosen; the others keep this shade.
    const QColor fond = ListFichiers->palette().color(QPalette::Base).darker(108);
    for (int32_t l = 0; l < NombreLignes; ++l) {
        const TFichierXMLSconet* f = Descripteur(l);
        const bool choisi = f != nullptr && !f->CheminAffiche.empty();
        const bool controle = choisi && f->ControleEtablissement;
        auto cellule = [&](int32_t c, const QString& texte, const QColor& couleur, bool dependant) {
            QTableWidgetItem* item = ListFichiers->item(l, c);
            item->setText(texte);
            item->setForeground(couleur);
            item->setBackground(dependant && choisi ? QColor(Qt::white) : fond);
        };
        QTableWidgetItem* format = ListFichiers->item(l, 0);
        QFont gras = format->font();
        gras.setBold(true);
        format->setFont(gras);
        cellule(0, QString::fromUtf8(TextesFormat[l]), Qt::black, false);
        cellule(1, choisi ? QFileInfo(Q(f->CheminAffiche)).fileName() : QString(), Qt::black, true);
        ListFichiers->item(l, 1)->setToolTip(choisi ? Q(f->CheminAffiche) : QString());
        cellule(2, controle ? DateCourte(f->DateExport) : QString(), (FIncoherences & 2) ? Qt::red : Qt::black, true);
        cellule(3, controle ? Q(f->UAJFichier) : QString(), (FIncoherences & 1) ? Qt::red : Qt::black, true);
        QColor donnees = choisi ? QColor(Qt::black) : QColor(Qt::gray);
        // A guardians file without a students file to process is marked in red; the tooltip set
        // below gives the reason.
        if (l == 1 && choisi && (eleves == nullptr || !eleves->ATraiter))
            donnees = Qt::red;
        cellule(4, QString::fromUtf8(TextesDonnees[l]), donnees, true);
        if (l == 1)
            ListFichiers->item(l, 4)->setToolTip(
                QStringLiteral("L'import des responsables nécessite le fichier contenant le format élèves"));
        cellule(5, QString::fromUtf8(TextesLies[l]), Qt::black, false);
    }
}

// ---- Clearing and closing ----

void TFicheImportSconet::Effacer(TFichierXMLSconet& fichier)
{
    // The export date and the school code stay in the descriptor, but they no longer count: the
    // coherence check skips a file not to be processed, and the table shows them only when a path
    // is present.
    fichier.ATraiter = false;
    fichier.NomFichier.clear();
    fichier.CheminAffiche.clear();
}

void TFicheImportSconet::BtnReinitClick()
{
    for (int32_t l = 0; l < fic_import_sconet::NombreLignes; ++l)
        if (TFichierXMLSconet* f = Descripteur(l))
            Effacer(*f);
    VerifierCoherence();
    AjusterLignes();
}

void TFicheImportSconet::SupprimerLigne(int32_t ligne)
{
    TFichierXMLSconet* f = Descripteur(ligne);
    // An empty row is left alone, which avoids a needless check and redraw.
    if (f == nullptr || f->CheminAffiche.empty())
        return;
    Effacer(*f);
    VerifierCoherence();
    AjusterLignes();
}

// Last check before closing, reached only when VerifierCoherence has left the button enabled. The
// window stays open if anything is missing, so the user can correct the choice.
void TFicheImportSconet::BoutonChargerClick()
{
    const TFichierXMLSconet* eleves = Descripteur(0);
    if (eleves == nullptr || !eleves->ATraiter) {
        fic_import_sconet::Message(TraduireCle("FicImportSconetElevesObligatoires"), TraduireCle("FicImportSconetImportImpossible"));
        return;
    }
    bool manquant = false;
    // The disk is looked at again because a file may have been moved or deleted since it was
    // validated. All missing files are reported before the decision. For an archive the test is on
    // the unpacked copy, but the message names the archive the user knows.
    for (const auto& f : FFichiers) {
        std::error_code ec;
        if (f->ATraiter && !std::filesystem::is_regular_file(f->NomFichier, ec)) {
            const auto* s = dynamic_cast<const TFichierXMLSconet*>(f.get());
            const std::string nom = s != nullptr && !s->CheminAffiche.empty() ? s->CheminAffiche : f->NomFichier;
            fic_import_sconet::Message(TraduireCleFormat("FicImportSconetFichierAbsent_S", {nom}),
                                       TraduireCle("FicImportSconetTraitementImpossibleTitre"));
            manquant = true;
        }
    }
    if (!manquant)
        done(ResultatMessage::OK);
}

// ---- The command ----

std::vector<std::unique_ptr<TFichierXML>> DescripteursSconet()
{
    // The order is kept down to the transfer, since the menu command walks this vector to build
    // its list of paths: structures, for instance, come before students, and students before
    // guardians.
    std::vector<std::unique_ptr<TFichierXML>> fichiers;
    fichiers.push_back(std::make_unique<TFichierXMLSconetGeographie>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetEtablissement>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetCommun>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetNomenclature>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetStructures>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetEleve>());
    fichiers.push_back(std::make_unique<TFichierXMLSconetResponsable>());
    return fichiers;
}

bool ChoisirFichiersSconet(std::vector<std::unique_ptr<TFichierXML>>& fichiers, uint8_t mode,
                           TRepertoiresTemporaires& temporaires, std::string& dossier)
{
    // The constructor has already opened the home folder. A remembered folder opened after it
    // therefore becomes the second history entry, and Previous leads back to home.
    TFicheImportSconet fiche(fichiers, mode, temporaires, QApplication::activeWindow());
    if (!dossier.empty() && QFileInfo(QString::fromStdString(dossier)).isDir())
        fiche.OuvrirDossier(QString::fromStdString(dossier));
    const bool confirme = fiche.exec() == ResultatMessage::OK;
    // Written on cancel too, so the caller learns the last folder shown in either case.
    dossier = fiche.DossierCourant().toStdString();
    return confirme;
}

void InscrireImportSconet(std::function<void(bool miseAJour)>& importer)
{
    VOK_UNITE_INSCRITE();
    importer = [](bool miseAJour) {
        const uint8_t mode = miseAJour ? 1 : 0;
        std::vector<std::unique_ptr<TFichierXML>> fichiers = DescripteursSconet();
        // The unpacked copies live until the reading is over, whatever way it ends.
        TRepertoiresTemporaires temporaires;
        std::string dossier = LireValeurSession("Import Sconet");
        if (!ChoisirFichiersSconet(fichiers, mode, temporaires, dossier))
            return;
        // Two lists with the same indexes: at each position, the file to read and the path the
        // user chose for it. For an archive the first is the unpacked copy and the second the zip
        // file.
        std::vector<std::string> chemins;
        std::vector<std::string> affiches;
        for (const auto& f : fichiers)
            if (f->ATraiter) {
                chemins.push_back(f->NomFichier);
                // The cast needs no test, because DescripteursSconet creates only descriptors of
                // this family.
                affiches.push_back(static_cast<const TFichierXMLSconet&>(*f).CheminAffiche);
            }
        fic_import_sconet::TPatienceImportSconet patience;
        // No conversion given: the entry runs the GEP student run into the base's students.
        ImporterElevesSconet(mode, chemins, patience, {}, affiches);
    };
}
