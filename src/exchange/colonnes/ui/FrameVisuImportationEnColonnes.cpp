/*
 * Draws a preview of a text file import and lets the user change, from a menu on a column title,
 * which field a file column feeds. The shared base class keeps the source, the mapping and the
 * import as borrowed pointers and owns the simulation built from them. Cell texts, statuses and
 * hints are read back from that simulation, titles from the mapping. A choice in the menu alters
 * the mapping, then goes through the virtual ApresChoix, which simulates again before the list is
 * refreshed. The derived class here shows one list column per file column, so list names and file
 * names are the same.
 */
#include "exchange/colonnes/ui/FrameVisuImportationEnColonnes.h"


#include "controls/base/ApplicationTarvesk.h"
#include "controls/menus/QxHint.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/menus/QxSkinMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/base/QxSkinnable.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "exchange/ImportExport.h"
#include "exchange/colonnes/ImportationEnColonnes.h"
#include "exchange/colonnes/SourcesTexte.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace frame_visu_import {

// Height of the strip at the bottom that resizeEvent takes from the list and gives to the message
// panel.
constexpr int32_t HauteurMessage = 20;

// Menu captions are stored with two leading spaces, so they are trimmed before being compared with
// a bare description line.
QString Nettoye(const QString& texte) { return texte.trimmed(); }

// The submenu of that caption among the item's (the menu's) own, made when absent.
TQxMenuItem* SousMenu(QMenu* menu, TQxSkinPopupMenu* racine, TQxMenuItem* parent, const std::string& ligne)
{
    // Both sides are trimmed and case is ignored: an existing "  Adresse" is found again for the
    // line "adresse". Plain items are skipped even when their text matches, because the caller
    // needs something it can descend into.
    const QString voulu = Nettoye(QString::fromStdString(ligne));
    for (QAction* a : menu->actions())
        if (auto* item = dynamic_cast<TQxMenuItem*>(a);
            item != nullptr && item->AvecSousElements() && Nettoye(item->text()).compare(voulu, Qt::CaseInsensitive) == 0)
            return item;
    const QString caption = QStringLiteral("  ") + QString::fromStdString(ligne);
    TQxMenuItem* item = parent != nullptr ? parent->Ajouter(caption) : racine->Ajouter(caption);
    // The submenu has to exist at once: AjouterChampAuMenu descends into it next, and the search
    // above recognises an entry by its having sub-elements.
    item->AssurerSousMenu();
    return item;
}

} // namespace frame_visu_import

// Builds the parts both previews use; lignesTitre is the number of fixed title rows. The list
// starts without columns or rows and is filled by Afficher. The callbacks set here read
// FCorrespondance when they are called, so they test it for null: nothing is attached yet.
TFrameVisuImportation::TFrameVisuImportation(QWidget* owner, int32_t lignesTitre) : TQxSkinFrame(owner)
{

    using namespace frame_visu_import;
    AffListe = new TQxSkinListe(this);
    AffListe->setObjectName(QStringLiteral("AffListe"));
    {
        TVokStringList* l = AffListe->Liste();
        l->SetDefaultRowHeight(18);
        l->SetFixedCols(0);
        l->SetFixedRows(lignesTitre);
        l->SetVokOptions(SansSelection);
        // Each cell's hint says what the import would do with it.
        l->ShowHint = true;
        l->ShowVokHint = true;
        AffListe->LibelleExtraction().SetVisible(false);
        AffListe->LibelleSelection().SetVisible(false);
        AffListe->SupprimerColonnes();
        AffListe->InitialiserLignes(0, 0, 0);
    }
    {
        QImage tri = ChargerImageRessource(TClasseGraphique::Bitmap, "TriCurseur");
        AffListe->RecolorerImage(tri);
        // Recoloured first to suit the list, then given its transparent corner; the titles draw
        // this ready copy.
        FImageTri = AvecCoinTransparent(tri);
    }
    PanelMessage = new QWidget(this);
    LabelChampsObligatoires = new QLabel(TexteTraduit("FicImportChampsObligatoires"), PanelMessage);
    LabelMessageErreur = new QLabel(PanelMessage);
    LabelMessageErreur->setObjectName(QStringLiteral("LabelMessageErreur"));
    {
        QPalette p = LabelMessageErreur->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        LabelMessageErreur->setPalette(p);
    }
    PopupChoixColonne = new TQxSkinPopupMenu(this);
    PopupChoixColonne->PopupComponent = AffListe;
    PopupChoixColonne->Reglages.Degrade = false;
    PopupChoixColonne->Reglages.BarWidth = 10;
    // The star of a missing field is worked out from the current mapping at each call, so the menu
    // need not be rebuilt after a choice. Items without a field, such as submenus, keep their own
    // text.
    PopupChoixColonne->OnCustomText = [this](QAction* a) -> QString {
        auto* item = dynamic_cast<TQxMenuItem*>(a);
        auto* champ = item != nullptr ? static_cast<TChampImportExport*>(item->Donnee) : nullptr;
        if (champ == nullptr || FCorrespondance == nullptr)
            return a->text();
        return QString::fromStdString((champ->EstManquant(*FCorrespondance) ? "* " : "  ") + champ->Libelle);
    };
    PopupChoixColonne->OnCustomFontColorNonSelected = [this](QAction* a) -> TColor {
        auto* item = dynamic_cast<TQxMenuItem*>(a);
        auto* champ = item != nullptr ? static_cast<TChampImportExport*>(item->Donnee) : nullptr;
        return champ != nullptr && FCorrespondance != nullptr && champ->EstManquant(*FCorrespondance) ? clRed : clBlack;
    };
    // Returns 1 for a field that already has a column in the mapping, 0 for any other item or when
    // no mapping is attached.
    PopupChoixColonne->OnCustomStyleColorNonSelected = [this](QAction* a) -> uint8_t {
        auto* item = dynamic_cast<TQxMenuItem*>(a);
        auto* champ = item != nullptr ? static_cast<TChampImportExport*>(item->Donnee) : nullptr;
        return champ != nullptr && FCorrespondance != nullptr && FCorrespondance->ContientChamp(champ) ? 1 : 0;
    };

    AffListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        // The name received is replaced by that of the visible column, which ColonneFichier then
        // turns into a file column; a derived class may name its list columns differently from the
        // file.
        nom = AffListe->NomColonneVisible(static_cast<int32_t>(colonne));
        return ConseilCellule(ColonneFichier(nom), static_cast<int32_t>(ligne));
    };
    // An empty tooltip, as for a cell without status or message, opens no hint window.
    AffListe->SurAutoriserHint = [this](QObject*, uint32_t, const TypeNomColonne&) {
        return !AffListe->Liste()->toolTip().isEmpty();
    };
    // The hint's first line, the status, in bold above the message.
    if (const auto& bulle = CrochetsDeLApplicationTarvesk().EnregistrerBulle) {
        bulle(AffListe->Liste(), TQxHintArrondiBlancAvecTitre::Classe());
        bulle(AffListe->Liste()->viewport(), TQxHintArrondiBlancAvecTitre::Classe());
    }
    resize(400, 200);
}

TFrameVisuImportation::~TFrameVisuImportation() = default;

std::string TFrameVisuImportation::ColonneAuPoint(int32_t x, int32_t y, int32_t& ligne) const
{
    // The row is written even when the result is empty. A negative row gives an empty name, so
    // callers can test the name alone.
    ligne = AffListe->Liste()->CelluleAuPoint(x, y).Y;
    return ligne >= 0 ? AffListe->NomColonneAuPoint(x) : std::string();
}

// On an early return the row is left untouched, which is why callers set it to -1 beforehand. The
// mouse is released before the caller opens a menu, so the list does not go on capturing it
// meanwhile.
std::string TFrameVisuImportation::AppuiSurColonne(Qt::MouseButton bouton, int32_t x, int32_t y, int32_t& ligne)
{
    if (bouton != Qt::LeftButton || FCorrespondance == nullptr)
        return {};
    std::string colonne = ColonneAuPoint(x, y, ligne);
    if (!colonne.empty())
        AffListe->Liste()->releaseMouse();
    return colonne;
}

TFrameVisuImportationEnColonnes::TFrameVisuImportationEnColonnes(QWidget* owner) : TFrameVisuImportation(owner, 1)
{
    AffListe->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        int32_t ligne = -1;
        const std::string colonne = AppuiSurColonne(bouton, x, y, ligne);
        if (colonne.empty())
            return;
        // A press on a data cell also records its column, but the menu opens from the title row
        // alone.
        FColonneMenu = colonne;
        if (ligne < AffListe->Liste()->FixedRows())
            OuvrirMenuColonne(colonne);
    };
}

TFrameVisuImportationEnColonnes::~TFrameVisuImportationEnColonnes() = default;

void TFrameVisuImportation::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    using frame_visu_import::HauteurMessage;
    // With a height of 200 the list takes 180 and the panel starts at 180. Below 20 the list
    // height is held at 0 rather than going negative.
    AffListe->setGeometry(0, 0, width(), std::max(0, height() - HauteurMessage));
    PanelMessage->setGeometry(0, height() - HauteurMessage, width(), HauteurMessage);
    LabelChampsObligatoires->setGeometry(4, 2, width() / 2 - 8, HauteurMessage - 4);
    LabelMessageErreur->setGeometry(width() / 2, 2, width() / 2 - 4, HauteurMessage - 4);
}

// Qt hides a widget when its parent changes, hence the show() at the end. With a null parent the
// frame is detached and stays hidden.
void TFrameVisuImportation::Placer(QWidget* parent)
{
    setParent(parent);
    if (parent != nullptr) {
        // A frame made after its window was skinned takes the skin of where it goes.
        TQxbsSkinData* skin = nullptr;
        if (TOutilSkinnable::ChercherSkinDataParent(this, skin) && skin != nullptr)
            SetQxSkinData(skin);
        setGeometry(parent->rect());
        show();
    }
}

// Deletion waits for the event loop, so the frame may be released from within one of its own
// handlers.
void TFrameVisuImportation::Liberer() { deleteLater(); }

// A composite field is not offered itself: its sub-fields are added in its place, recursively. For
// a simple field, the lines from Decrire form a path of submenus: the lines "A" and "B" put the
// field under A, then B. Fields that share a path share its submenus, and a field without lines
// goes straight into the root menu.
void TFrameVisuImportationEnColonnes::AjouterChampAuMenu(TChampImportExport* champ)
{
    if (auto* ensemble = dynamic_cast<TChampImportExportComposite*>(champ)) {
        for (int32_t i = 0; i < ensemble->NombreSousChamps(); ++i)
            AjouterChampAuMenu(ensemble->SousChamp(i));
        return;
    }
    std::vector<std::string> lignes;
    champ->Decrire(lignes);
    QMenu* menu = PopupChoixColonne;
    TQxMenuItem* parent = nullptr;
    for (const std::string& ligne : lignes) {
        parent = frame_visu_import::SousMenu(menu, PopupChoixColonne, parent, ligne);
        menu = parent->SousMenu();
    }
    AjouterItemChamp(parent, champ);
}

void TFrameVisuImportationEnColonnes::AjouterChampsAuMenu()
{
    for (int32_t i = 0; i < FImport->NombreChamps(); ++i)
        AjouterChampAuMenu(FImport->Champ(i));
}

TQxMenuItem* TFrameVisuImportation::AjouterItemChamp(TQxMenuItem* parent, TChampImportExport* champ)
{
    const QString caption = QStringLiteral("  ") + QString::fromStdString(champ->Libelle);
    // The column is read from FColonneMenu when the item is chosen, not when it is built, so one
    // menu serves every column. Whoever opens the menu must set FColonneMenu first.
    const auto choisir = [this, champ] { ChoisirChamp(FColonneMenu, champ); };
    TQxMenuItem* item = parent != nullptr ? parent->Ajouter(caption, choisir) : PopupChoixColonne->Ajouter(caption, choisir);
    // The text, colour and style callbacks find the field again through this pointer, which the
    // menu does not own.
    item->Donnee = champ;
    return item;
}

void TFrameVisuImportation::ConstruireMenu()
{
    // Cleared before the null test, so that no item keeps pointing at a field of the former
    // import.
    PopupChoixColonne->clear();
    if (FImport == nullptr)
        return;
    // A null field takes the column out of the import.
    PopupChoixColonne->Ajouter(QStringLiteral("  ") + TexteTraduit("FicImporChampNonImporte"),
                               [this] { ChoisirChamp(FColonneMenu, nullptr); });
    PopupChoixColonne->Ajouter(QStringLiteral("-"));
    AjouterChampsAuMenu();
}

void TFrameVisuImportation::Simuler()
{
    // The old result and its error text go first, so that nothing stale remains when there is no
    // import or mapping. Without a source, a simulation object is still created but not run.
    FSimulation.reset();
    LabelMessageErreur->clear();
    if (FImport == nullptr || FCorrespondance == nullptr)
        return;
    FSimulation = std::make_unique<TImportSimulation>(*FImport, *FCorrespondance);
    if (FSource != nullptr)
        FSimulation->Simuler(*FSource);
    if (FSimulation->NombreErreursCorrespondance > 0)
        LabelMessageErreur->setText(QString::fromStdString(
            TraduireCleFormat("FicImportFormatChampsManquants", {FSimulation->NombreErreursCorrespondance})));
}

std::string TFrameVisuImportation::TitreColonne(const std::string& colonne) const
{
    const TChampImportExport* champ = FCorrespondance != nullptr ? FCorrespondance->ChampDeColonne(colonne) : nullptr;
    if (champ == nullptr)
        return TraduireCle("WinImportExportChampIgnoreC");
    return (champ->EstObligatoireEffectif() ? "* " : "") + champ->Titre;
}

// Lines count from 1. Without simulation data the cell stays empty, yet SansChamp is already set,
// so an unmapped column still gets its background. Statuses 1 to 3 give red italics, 4 and above
// red bold: status 2 with an empty text shows the empty-value wording in red italics.
TFrameVisuImportation::TCelluleVisu TFrameVisuImportation::Cellule(const std::string& colonne, int32_t ligne) const
{
    TCelluleVisu c;
    c.SansChamp = FCorrespondance == nullptr || FCorrespondance->ChampDeColonne(colonne) == nullptr;
    if (!FSimulation || !FSimulation->InfosCellule(colonne, ligne, c.Message, c.Statut, c.Texte))
        return c;
    if (c.Statut != 0) {
        c.Rouge = true;
        c.Gras = c.Statut >= 4;
        c.Italique = !c.Gras;
        if (c.Texte.empty())
            c.Texte = TraduireCle("WinImportExportChampVide");
    }
    return c;
}

std::string TFrameVisuImportation::ConseilCellule(const std::string& colonne, int32_t ligne) const
{
    const TCelluleVisu c = Cellule(colonne, ligne);
    const char* cle = c.Statut == 1                  ? "WinImportErreurChampCorrige"
                      : c.Statut == 2 || c.Statut == 3 ? "WinImportErreurChampIgnore"
                      : c.Statut == 4                  ? "WinImportErreurLigneIgnoree"
                      : c.Statut == 5                  ? "WinImportationImportationImpossible"
                                                       : nullptr;
    // Status 0 has no title line, so the message stands alone and may be empty.
    if (cle == nullptr)
        return c.Message;
    return TraduireCle(cle) + "\r\n" + c.Message;
}

void TFrameVisuImportation::Rattacher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                      TImportationEnColonnes* import)
{
    // The columns go before the pointers change, since their drawing callbacks read them.
    // FSimulation still belongs to the former import until Simuler runs, so callers must run it
    // before showing rows.
    AffListe->SupprimerColonnes();
    FSource = source;
    FCorrespondance = correspondance;
    FImport = import;
}

// The order matters: the simulation runs before the widths are measured, because they depend on
// its texts, and the columns exist before AjusterLargeurs looks them up by name.
void TFrameVisuImportationEnColonnes::Afficher(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                                               TImportationEnColonnes* import)
{
    Rattacher(source, correspondance, import);
    ConstruireMenu();
    Simuler();
    AffListe->hide();
    const int32_t n = FSource != nullptr ? FSource->NombreColonnes() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const std::string nom = FSource->NomColonne(i);
        // The name is captured by value because the callback outlives this turn of the loop. The
        // title itself is looked up at each drawing and so follows the mapping.
        const auto titre = [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr)
                return;
            QFont police = p->font();
            police.setBold(true);
            p->setFont(police);
            DessinerTexteCellule(*p, rect, 4, 4, QString::fromStdString(TitreColonne(nom)), DT_LEFT | DT_SINGLELINE);
            if (!FImageTri.isNull())
                p->drawImage(rect.right() - 25, rect.top() + 4, FImageTri);
        };
        const auto cellule = [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerCellule(*p, rect, nom, ligne - l->FixedRows() + 1);
        };
        // The width of 50 is provisional; AjusterLargeurs replaces it below.
        AffListe->AjouterColonne(nom, 50, titre, nullptr, cellule, nullptr, "");
    }
    AjusterLargeurs();
    AffListe->InitialiserLignes(NombreLignesSimulees(), 0, 0);
    AffListe->show();
}

int32_t TFrameVisuImportation::NombreLignesSimulees() const
{
    return FSimulation ? FSimulation->NombreLignes() : 0;
}

void TFrameVisuImportation::RedessinerLignes()
{
    // The row count is set again because a new simulation may hold a different number of lines.
    AffListe->InitialiserLignes(NombreLignesSimulees(), 0, 0);
    AffListe->update();
    AffListe->Liste()->update();
}

void TFrameVisuImportation::DessinerCellule(QPainter& p, const QRect& rect, const std::string& colonne,
                                            int32_t ligne) const
{
    const TCelluleVisu c = Cellule(colonne, ligne);
    // The background is painted before the text, which would otherwise be covered.
    if (c.SansChamp)
        p.fillRect(rect, TQxSkinListe::CouleurFondListe(AffListe->Liste()));
    QFont police = p.font();
    police.setBold(c.Gras);
    police.setItalic(c.Italique);
    p.setFont(police);
    if (c.Rouge)
        p.setPen(Qt::red);
    DessinerTexteCellule(p, rect, 4, 4, QString::fromStdString(c.Texte), DT_LEFT | DT_SINGLELINE);
}

void TFrameVisuImportationEnColonnes::AjusterLargeurs()
{
    if (FSource == nullptr)
        return;
    // Titles are drawn in bold, so they are measured in bold; cells are measured in the plain
    // font.
    QFont gras = AffListe->Liste()->font();
    gras.setBold(true);
    const QFontMetrics titre(gras), texte(AffListe->Liste()->font());
    for (int32_t i = 0; i < FSource->NombreColonnes(); ++i) {
        const std::string nom = FSource->NomColonne(i);
        // The 50 pixels leave room for the picture drawn 25 from the right edge. A title 80 wide
        // asks for 130; a cell text 140 wide asks for 155 and wins.
        int32_t largeur = titre.horizontalAdvance(QString::fromStdString(TitreColonne(nom))) + 50;
        for (int32_t l = 1; FSimulation && l <= FSimulation->NombreLignes(); ++l)
            largeur = std::max(largeur, texte.horizontalAdvance(QString::fromStdString(Cellule(nom, l).Texte)) + 15);
        AffListe->AffecterLargeurColonneNommee(nom, largeur);
    }
}

void TFrameVisuImportation::ChoisirChamp(const std::string& colonne, TChampImportExport* champ)
{
    // An empty name means no column was recorded for the menu, so nothing is mapped.
    if (FCorrespondance == nullptr || colonne.empty())
        return;
    FCorrespondance->Associer(colonne, champ);
    ApresChoix();
}

void TFrameVisuImportationEnColonnes::ApresChoix()
{
    // Simulated first: the widths and the rows below are both taken from its result.
    Simuler();
    AjusterLargeurs();
    RedessinerLignes();
}

void TFrameVisuImportation::OuvrirMenuSous(int32_t position, const std::string& colonne)
{
    // Set before the popup opens, as its items read it when chosen. The left edge comes from the
    // first title row and the bottom from the last, so with two title rows the menu opens below
    // both.
    FColonneMenu = colonne;
    const int32_t fixes = AffListe->Liste()->FixedRows();
    const QRect rect = AffListe->Liste()->RectangleCelluleEcran(position, fixes - 1);
    const QRect haut = AffListe->Liste()->RectangleCelluleEcran(position, 0);
    PopupChoixColonne->Popup(haut.left(), rect.bottom() + 1);
}

void TFrameVisuImportationEnColonnes::OuvrirMenuColonne(const std::string& colonne)
{
    // The arrangement counts its columns from 1, the grid from 0.
    OuvrirMenuSous(AffListe->PositionColonneNommee(colonne) - 1, colonne);
}
