/*
 * Shows a window that searches a folder tree for files matching a pattern, lists them as they are
 * found, and lets the user open one as a base or delete it. RechercherClick prepares the pattern
 * and RechercheGenerale runs the walk on the calling thread, where a callback handles pending
 * events so that the window still responds and reads FArret to stop. Each file goes both into the
 * visible list and into FTable, which supplies the order when a column header is clicked, so the
 * two must change together. InscrireRechercheBases makes the window available as a command.
 */
#include "shell/FicRech.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/FormatSettings.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "controls/base/ApplicationTarvesk.h"
#include "shell/ApplicationVok.h"
#include "shell/FicMenus.h"
#include "shell/RechercheBases.h"
#include "shell/TableDesCommandes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace {

QString QRech(const std::string& texte)
{
    return QString::fromStdString(texte);
}

QString TRech(const char* cle)
{
    return QRech(TraduireCle(cle));
}

// Formats a time in seconds as local time with the separators of the settings. With '/' and ':'
// the result looks like 05/03/2024 14:07:09. A time that localtime_r cannot convert gives an empty
// text, hence an empty cell.
std::string TexteDateRech(int64_t secondes)
{
    const std::time_t t = static_cast<std::time_t>(secondes);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr)
        return {};
    const TFormatSettings& f = FormatSettings();
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%02d%c%02d%c%04d %02d%c%02d%c%02d", tm.tm_mday, f.DateSeparator,
                  tm.tm_mon + 1, f.DateSeparator, tm.tm_year + 1900, tm.tm_hour, f.TimeSeparator, tm.tm_min,
                  f.TimeSeparator, tm.tm_sec);
    return tampon;
}

// These values are the list's column numbers. Their order must match the header labels in the
// constructor and the index table in ListeRechercheColumnClick.
enum ColonneRech { ColNom, ColDossier, ColTaille, ColDate };

} // namespace

TRechercheFichiers::TRechercheFichiers(QWidget* owner, TQxbsSkinData* skin)
    : TQxSkinFormArrondie(owner, nullptr, skin, QString())
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    resize(640, 440);

    auto* groupe = new QGroupBox(TRech("FicRechRechercheDeFichiers"), ZoneClient());
    groupe->setObjectName(QStringLiteral("GroupeRecherche"));
    auto* nom = new QLabel(TRech("FicRechNom"), groupe);
    nom->setObjectName(QStringLiteral("LabelNom"));
    ComboRech = new QComboBox(groupe);
    ComboRech->setEditable(true);
    auto* dans = new QLabel(TRech("FicRechRechercherDans"), groupe);
    dans->setObjectName(QStringLiteral("LabelDans"));
    Lecteur = new QComboBox(groupe);
    for (const std::string& point : PointsDeRecherche(MontagesDuSysteme()))
        Lecteur->addItem(QRech(point));

    Rechercher = new TQxbsSkinButton(ZoneClient());
    Rechercher->SetCaption(TRech("FicRechBtnRechercher"));
    Arreter = new TQxbsSkinButton(ZoneClient());
    Arreter->SetCaption(TRech("FicRechBtnArreter"));
    // Nothing is running and no row is selected yet, so the stop and open buttons start disabled.
    Arreter->setEnabled(false);
    Annuler = new TQxbsSkinButton(ZoneClient());
    Annuler->SetCaption(TRech("FicRechBtnAnnuler"));
    OuvrirFichier = new TQxbsSkinButton(ZoneClient());
    OuvrirFichier->SetCaption(TRech("FicRechBtnOuvrirFichierSelectionner"));
    OuvrirFichier->setEnabled(false);

    auto* resultats = new QLabel(TRech("FicRechResultats"), ZoneClient());
    resultats->setObjectName(QStringLiteral("LabelResultats"));
    ListeRecherche = new QTreeWidget(ZoneClient());
    ListeRecherche->setColumnCount(4);
    ListeRecherche->setHeaderLabels({TRech("FicRechListeNom"), TRech("FicRechListeDansLeDossier"), TRech("FicRechListeTaille"),
                                     TRech("FicRechListeModifie")});
    ListeRecherche->setRootIsDecorated(false);
    ListeRecherche->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeRecherche->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeRecherche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeRecherche->header()->setSectionsClickable(true);
    // The Delete key is caught by the window before the list handles it.
    ListeRecherche->installEventFilter(this);
    PanelTrouve = new QLabel(ZoneClient());
    PanelTrouve->setFrameShape(QFrame::Panel);
    PanelTrouve->setFrameShadow(QFrame::Sunken);

    // The pattern starts as "*.VOK" and the first preset entry then takes its place.
    ComboRech->setEditText(QStringLiteral("*.VOK"));
    for (const char* cle : {"FicRechComboRech1", "FicRechComboRech2", "FicRechComboRech3", "FicRechComboRech4"})
        ComboRech->addItem(TRech(cle));
    ComboRech->setCurrentIndex(0);

    Rechercher->OnClick = [this](QObject*) { RechercherClick(); };
    Arreter->OnClick = [this](QObject*) { ArreterClick(); };
    Annuler->OnClick = [this](QObject*) { done(ResultatMessage::Annuler); };
    OuvrirFichier->OnClick = [this](QObject*) { OuvrirFichierClick(); };
    connect(ListeRecherche, &QTreeWidget::itemSelectionChanged, this, [this] { ListeRechercheClick(); });
    // A double click opens the row whatever its extension, while the button accepts only paths
    // that CheminDeBase recognises.
    connect(ListeRecherche, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem*, int) { OuvrirFichierClick(true); });
    connect(ListeRecherche->header(), &QHeaderView::sectionClicked, this,
            [this](int colonne) { ListeRechercheColumnClick(colonne); });
    // The two combo boxes are connected only after they are filled, so filling them does not run
    // the handlers. That is why the title is set by hand just below.
    connect(ComboRech, &QComboBox::editTextChanged, this, [this] { ComboRechChange(); });
    connect(Lecteur, &QComboBox::currentIndexChanged, this, [this] { LecteurChange(); });
    AfficheLeTitre();
    Disposer();
}

TRechercheFichiers::~TRechercheFichiers() = default;

void TRechercheFichiers::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
}

void TRechercheFichiers::Disposer()
{
    // A resize can arrive while the constructor is still running, before the list exists. It is
    // ignored, and the constructor lays the window out itself at its end.
    if (ListeRecherche == nullptr)
        return;
    const int l = ClientWidth();
    const int h = ClientHeight();
    auto* groupe = ZoneClient()->findChild<QGroupBox*>(QStringLiteral("GroupeRecherche"));
    groupe->setGeometry(8, 4, l - 150, 84);
    groupe->findChild<QLabel*>(QStringLiteral("LabelNom"))->setGeometry(10, 24, 110, 20);
    ComboRech->setGeometry(124, 22, l - 290, 22);
    groupe->findChild<QLabel*>(QStringLiteral("LabelDans"))->setGeometry(10, 52, 110, 20);
    Lecteur->setGeometry(124, 50, l - 290, 22);
    Rechercher->setGeometry(l - 132, 10, 124, 24);
    Arreter->setGeometry(l - 132, 38, 124, 24);
    Annuler->setGeometry(l - 132, 66, 124, 24);
    ZoneClient()->findChild<QLabel*>(QStringLiteral("LabelResultats"))->setGeometry(8, 94, 200, 18);
    ListeRecherche->setGeometry(8, 114, l - 16, h - 176);
    OuvrirFichier->setGeometry(l - 232, h - 56, 224, 24);
    PanelTrouve->setGeometry(8, h - 26, l - 16, 20);
    // The name and folder columns share what the fixed ones leave, one third and two thirds. A
    // viewport of 615 leaves 420, so they get 140 and 280. The lower bound of 0 avoids negative
    // widths in a very narrow window.
    const int reste = std::max(0, ListeRecherche->viewport()->width() - 195);
    ListeRecherche->setColumnWidth(ColNom, reste / 3);
    ListeRecherche->setColumnWidth(ColDossier, reste * 2 / 3);
    ListeRecherche->setColumnWidth(ColTaille, 70);
    ListeRecherche->setColumnWidth(ColDate, 105);
}

void TRechercheFichiers::AfficheLeTitre()
{
    SetCaption(TRech("FicRechCaption") + Lecteur->currentText() + QStringLiteral(" ") + ComboRech->currentText());
}

void TRechercheFichiers::RechercherClick()
{
    std::string texte = ComboRech->currentText().toStdString();
    const std::string avant = texte;
    // MotifDeRecherche may rewrite the text it is given. The field is updated only if it did,
    // which also refreshes the title through ComboRechChange.
    FMotif = MotifDeRecherche(texte);
    if (texte != avant)
        ComboRech->setEditText(QRech(texte));
    Arreter->setEnabled(true);
    // Pending events are handled during the walk, so a button left enabled could be clicked in the
    // middle of it. Annuler, which ends the dialog, is therefore off until the walk returns.
    Annuler->setEnabled(false);
    OuvrirFichier->setEnabled(false);
    // The flag must be reset before each search: selecting a row sets it even when no search is
    // running, and a leftover true would stop the new walk at its first check.
    FArret = false;
    RechercheGenerale(Lecteur->currentText().toStdString());
}

void TRechercheFichiers::RechercheGenerale(const std::string& racine)
{
    // Each search starts with an empty table and an empty list, so rows of an earlier search
    // cannot return when a column is clicked.
    FTable = std::make_unique<TTableFichiersTrouves>();
    ListeRecherche->clear();
    FTrouves = 0;
    FDossiers = 0;
    // Prevents a second search from starting inside the first one through processEvents.
    Rechercher->setEnabled(false);
    // A column click switches sorting off, so it is switched on again here. New rows then take
    // their place by name as they arrive.
    ListeRecherche->setSortingEnabled(true);
    ListeRecherche->sortByColumn(ColNom, Qt::AscendingOrder);
    FEnCours = true;

    const std::string unite = TraduireCle("FicRechKo");
    TSuiviRecherche suivi;
    // Called by the walk as it goes. Events are handled first, so that a stop requested by the
    // user is already in FArret when it is returned; true ends the walk.
    suivi.AvantDossier = [this] {
        QCoreApplication::processEvents();
        return FArret;
    };
    // The callbacks capture local variables by reference, which holds because suivi is used only
    // by the ChercherFichiers call below and does not outlive this method.
    suivi.Trouve = [&](const TFichierTrouve& f) {
        AjouterUnFichierALaListe(f, unite);
        FTable->Ajouter(f);
        ++FTrouves;
        AfficherCompteurs(false);
    };
    // The walk's own totals replace the running count kept in Trouve, so the two do not add up.
    suivi.Progression = [this](int64_t trouves, int64_t dossiers) {
        FTrouves = trouves;
        FDossiers = dossiers;
        AfficherCompteurs(false);
    };
    const TBilanRecherche bilan = ChercherFichiers(racine, FMotif, suivi);
    FEnCours = false;
    Annuler->setEnabled(true);
    Arreter->setEnabled(false);
    Rechercher->setEnabled(true);
    // After a stop the counters are written again with the wording for an interrupted search.
    // After a complete walk the last text shown remains.
    if (bilan.Arretee)
        AfficherCompteurs(true);
}

void TRechercheFichiers::AfficherCompteurs(bool arretee)
{
    // The numbers and phrases are joined without separators, so the dictionary texts must bring
    // their own spaces.
    PanelTrouve->setText(QString::number(FTrouves) + TRech("FicRechFichiersTrouves") + QString::number(FDossiers) +
                         TRech(arretee ? "FicRechDossiersParcourusStop" : "FicRechDossiersParcourus"));
}

void TRechercheFichiers::AjouterUnFichierALaListe(const TFichierTrouve& f, const std::string& unite)
{
    auto* ligne = new QTreeWidgetItem;
    ligne->setText(ColNom, QRech(f.Nom));
    ligne->setText(ColDossier, QRech(f.Dossier));
    ligne->setText(ColTaille, QRech(TexteTaille(f.Taille, unite)));
    ligne->setText(ColDate, QRech(TexteDateRech(f.Date)));
    // The list owns the row from here on; clearing the list destroys it.
    ListeRecherche->addTopLevelItem(ligne);
}

// Rebuilds the rows from FTable in the order of the clicked column. There is no table before the
// first search, and the click then does nothing.
void TRechercheFichiers::ListeRechercheColumnClick(int colonne)
{
    if (!FTable)
        return;
    static constexpr TTableFichiersTrouves::Index index[] = {
        TTableFichiersTrouves::ParNom, TTableFichiersTrouves::ParDossier, TTableFichiersTrouves::ParTaille,
        TTableFichiersTrouves::ParDate};
    if (colonne < 0 || colonne > 3)
        return;
    // Sorting is off while the rows are added, otherwise the list would rearrange them by cell
    // text, where "100" comes before "20", and lose the order given by the table.
    ListeRecherche->setSortingEnabled(false);
    ListeRecherche->clear();
    for (const TFichierTrouve& f : FTable->DansLOrdre(index[colonne]))
        AjouterUnFichierALaListe(f, " Ko");
    // The rebuilt list has no selected row, so there is nothing to open until the user selects one
    // again.
    OuvrirFichier->setEnabled(false);
}

std::string TRechercheFichiers::CheminSelectionne() const
{
    const QList<QTreeWidgetItem*> lignes = ListeRecherche->selectedItems();
    if (lignes.isEmpty())
        return {};
    const std::string dossier = lignes.front()->text(ColDossier).toStdString();
    const std::string nom = lignes.front()->text(ColNom).toStdString();
    // The slash is added only if needed: "/" and "a.vok" give "/a.vok", while "/home" gives
    // "/home/a.vok". An empty folder leaves the bare name, and no selection gives an empty path,
    // which callers treat as nothing to do.
    return dossier.empty() || dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

void TRechercheFichiers::ListeRechercheClick()
{
    const std::string chemin = CheminSelectionne();
    if (chemin.empty())
        return;
    // Selecting a row also stops a running search, at the walk's next call to AvantDossier.
    FArret = true;
    OuvrirFichier->setEnabled(CheminDeBase(chemin));
}

void TRechercheFichiers::OuvrirFichierClick(bool quelQueSoitLExtension)
{
    const std::string chemin = CheminSelectionne();
    if (chemin.empty() || (!quelQueSoitLExtension && !CheminDeBase(chemin)))
        return;
    // A caller can supply its own way of opening through the OuvrirBase member; if it is empty,
    // the global function is used, and the base must also be reported as loaded. The member hides
    // that function's name, hence the leading colons.
    const bool chargee = OuvrirBase ? OuvrirBase(chemin) : (::OuvrirBase(chemin, false) && BaseChargee(0));
    // On failure the window stays open with its results, so another file can be chosen.
    if (!chargee)
        return;
    if (ApresOuverture)
        ApresOuverture();
    done(ResultatMessage::OK);
}

void TRechercheFichiers::ListeRechercheKeyDown(int touche)
{
    const QList<QTreeWidgetItem*> lignes = ListeRecherche->selectedItems();
    if (touche != Qt::Key_Delete || lignes.isEmpty())
        return;
    QTreeWidgetItem* ligne = lignes.front();
    // The path is built before the question is asked, so the file deleted is the one named in the
    // message.
    const std::string chemin = CheminSelectionne();
    if (AfficherMessage(true, TraduireCle("FicRechEcraser") + "\\crlf\\" + chemin, "", true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return;
    // The row goes only with the file: a file kept by the system stays listed.
    if (std::remove(chemin.c_str()) != 0) {
        // Read immediately, because the calls that build the message could change errno.
        const int erreur = errno;
        AfficherMessage(true,
                        TraduireCleFormat("FicRechSuppressionImpossible", {chemin, TexteErreurSysteme(erreur)}),
                        "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
        return;
    }
    // The file also leaves the table, otherwise the next column click would list it again. This
    // comes before the row is deleted, since the folder and name are read from its cells.
    if (FTable)
        FTable->Retirer(ligne->text(ColDossier).toStdString(), ligne->text(ColNom).toStdString());
    // Deleting a tree item also removes it from the list.
    delete ligne;
}

bool TRechercheFichiers::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == ListeRecherche && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        ListeRechercheKeyDown(Qt::Key_Delete);
        return true;
    }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

void TRechercheFichiers::ComboRechChange()
{
    OuvrirFichier->setEnabled(false);
    // An emptied pattern becomes "*". Setting it calls this handler again, this time with a text
    // that is not empty, so the recursion stops after one level.
    if (ComboRech->currentText().isEmpty())
        ComboRech->setEditText(QStringLiteral("*"));
    AfficheLeTitre();
}

void TRechercheFichiers::LecteurChange()
{
    OuvrirFichier->setEnabled(false);
    AfficheLeTitre();
}

void InscrireRechercheBases()
{
    VOK_UNITE_INSCRITE();
    TCommande commande;
    commande.Executer = [](TQxMenuItem*) {
        TRechercheFichiers fiche(FicheMenus(), TInstanceApplicationTarvesk::Existe() ? ApplicationVok().SkinDesFiches() : nullptr);
        // Runs after a base has opened and before the search window closes. The menu window and
        // its logo are looked up at that moment, and either may be absent.
        fiche.ApresOuverture = [] {
            if (TFicheMenus* menus = FicheMenus(); menus != nullptr && menus->FicheLogo != nullptr)
                menus->FicheLogo->hide();
        };
        fiche.AfficherModal();
    };
    // The File menu's item and its tool button as the start menu's.
    TableDesCommandes().Inscrire("CmdRechercherBase", commande);
    // The same command is registered under two names. The first call needs it intact, so only the
    // last one may move it.
    TableDesCommandes().Inscrire("Rechercherunebase", std::move(commande));
}
