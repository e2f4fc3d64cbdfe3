/*
 * Shows, month by month over the school year, the closing days and the absence days of three
 * categories, with the totals in a separate one-row list below. Actualiser rebuilds FAnnee, and
 * the drawing callbacks of both lists read their texts from it through TexteCellule. A click on a
 * closing-days cell or on the title's button opens an editor, and an accepted change goes back
 * through Actualiser. PanelFenetreStatDEPPreResize places the controls by hand whenever the form,
 * its panel or its contents change. Consultation mode blocks the edits.
 */
#include "absences/ui/FicheAffStatDEP.h"

#include "absences/StatistiquesDEP.h"
#include "absences/ui/WinJoursFermeture.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "settings/InfosBase.h"
#include "settings/ui/FicSaisieParametresEnListe.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fiche_aff_stat_dep {

// A QPointer becomes null by itself when the form is destroyed, so it does not keep a dangling
// address.
QPointer<TFormAffichageVOK> Instance;

constexpr int32_t Marge = 3, HauteurTitre = 22, HauteurSaisie = 22, LargeurImage = 20;

constexpr const char* ClesMoisDEP[] = {"WinParamLongJanvier", "WinParamLongFevrier", "WinParamLongMars",
                                       "WinParamLongAvril",   "WinParamLongMai",     "WinParamLongJuin",
                                       "WinParamLongJuillet", "WinParamLongAout",    "WinParamLongSeptembre",
                                       "WinParamLongOctobre", "WinParamLongNovembre", "WinParamLongDecembre"};

// The category a column shows: "1" to "3", else 0.
uint8_t CategorieColonne(const std::string& colonne)
{
    return colonne.size() == 1 && colonne[0] >= '1' && colonne[0] <= '3' ? uint8_t(colonne[0] - '0') : 0;
}

} // namespace fiche_aff_stat_dep
namespace fasd = fiche_aff_stat_dep;

// Gives null when no form is open, or when the one held is of another class.
TFicheAffStatDEP* FicheAffStatDEP()
{
    return qobject_cast<TFicheAffStatDEP*>(fasd::Instance.data());
}

// Builds the controls without filling them; the figures come with Entrer, which calls Actualiser.
// The month list has two heading rows and the totals list none, yet both share their column
// declarations so that the columns line up.
TFicheAffStatDEP::TFicheAffStatDEP(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fasd::Instance);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelFenetreStatDEP"));
    FControleHeberge = FPanel;
    // The shell sizes the hosted panel: the layout follows it.
    FPanel->installEventFilter(this);

    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QStringLiteral("QxPanelTitreStatDEP"));
    FTitre->SetCaption(TexteTraduit("FicAffStatDEPTitre"));
    FTitre->SetBoutonConfiguration(true);
    FTitre->SetClicBouton(TBoutonTitre::btConfiguration, [this] { QxPanelTitreStatDEPConfigurationClick(); });

    FLabelNombre = new QLabel(TexteTraduit("FicAffStatDEPNbDemiJournees"), FPanel);
    FLabelNombre->setObjectName(QStringLiteral("LabelNombreDemiJournees"));
    FEdit = new TQxbsSkinNumericEdit(FPanel);
    FEdit->setObjectName(QStringLiteral("EditNombreDemiJournees"));
    FEdit->MinValue = 0;
    FEdit->MaxValue = 14;
    FEdit->setEnabled(!ModeConsultation());
    connect(FEdit, &QLineEdit::editingFinished, this, [this] { EditNombreDemiJourneesExit(); });

    FPanelMessage = new QWidget(FPanel);
    FPanelMessage->setObjectName(QStringLiteral("PanelMessage"));
    FLabelMessage = new QLabel(TexteTraduit("FicAffStatDEPMessage"), FPanelMessage);
    FLabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    FLabelMessage->setWordWrap(true);
    FPanelMessage->hide();

    FPanelListe = new QWidget(FPanel);
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QStringLiteral("ListeJoursAbsence"));
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    DeclarerColonnes(FListe, true);
    FTotal = new TQxSkinListe(FPanelListe);
    FTotal->setObjectName(QStringLiteral("ListeTotal"));
    FTotal->SetScrollBars(TScrollStyle::ssNone);
    DeclarerColonnes(FTotal, false);
    // The single row is the totals row, drawn with month index -1.
    FTotal->SetRowCount(1);
    FListe->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        const TListCoord c = FListe->Liste()->CelluleAuPoint(x, y);
        // The row under the mouse counts the two headings, so row 4 is month index 2. Clicks on
        // the headings, rows 0 and 1, are ignored.
        if (c.Y >= FListe->Liste()->FixedRows())
            CliquerMois(FListe->NomColonneAuPoint(x), c.Y - FListe->Liste()->FixedRows());
    };
    // The month list scrolls horizontally with the totals.
    FTotal->OnTopLeftChanged = [this](QObject*) {
        FListe->AffecterPremiereColonneVisible(FTotal->PremiereColonneVisible());
    };

    FImageFermeture = ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, "JoursFermetureEtab"));
    FListe->RecolorerImage(FImageFermeture);
    // The drawing and click code uses FAnnee without a null test, so an object must exist from the
    // start. Actualiser replaces it with a filled one.
    FAnnee = std::make_unique<TInfosAnneeDEP>(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
}

// The pointer is cleared only if it still designates this form, since a newer form may have taken
// its place.
TFicheAffStatDEP::~TFicheAffStatDEP()
{
    if (fasd::Instance == this)
        fasd::Instance = nullptr;
}

// Gives a list its five columns, with drawing functions that remember their column's name. The
// names are captured as std::string copies, because the functions run long after this method has
// returned.
void TFicheAffStatDEP::DeclarerColonnes(TQxSkinListe* liste, bool mois)
{
    liste->SupprimerColonnes();
    const auto titre = [this, liste](std::string colonne) {
        return [this, liste, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerTitre(liste, colonne, ligne, rect);
        };
    };
    const auto cellule = [this, liste, mois](std::string colonne) {
        return [this, liste, colonne, mois](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerCellule(liste, colonne, ligne, rect, !mois);
        };
    };
    // These names are also the keys that TexteCellule, the drawing methods and CliquerMois
    // compare. ColFrermeture must keep this exact spelling everywhere, otherwise its cells come
    // out empty and its clicks are ignored.
    for (const auto& [nom, largeur] : {std::pair<const char*, int32_t>{"ColMois", 100}, {"ColFrermeture", 100},
                                       {"1", 80}, {"2", 80}, {"3", 80}})
        liste->AjouterColonne(nom, largeur, titre(nom), nullptr, cellule(nom), nullptr, "");
    // The categories' heading is one cell over their three columns; the other titles each one over both rows.
    if (mois)
        for (const char* nom : {"1", "2", "3"})
            liste->Liste()->AffecterFusion(nom, 0, 1);
    liste->Liste()->SetFixedCols(1);
    // CliquerMois and DessinerCellule obtain the month by subtracting this number of rows, and
    // Actualiser adds the same 2 to its row count.
    liste->Liste()->SetFixedRows(mois ? 2 : 0);
}

void TFicheAffStatDEP::Entrer() { Actualiser(0); }

// Reloads everything shown; the integer argument is not used. The message's visibility and the row
// count are set before the layout, which depends on both.
void TFicheAffStatDEP::Actualiser(int32_t)
{
    FEdit->SetValue(NombreDemiJourneesParSemaineDEP());
    FEdit->setEnabled(!ModeConsultation());
    FTitre->SetBoutonConfigurationEnabled(!ModeConsultation());
    FAnnee = std::make_unique<TInfosAnneeDEP>(InfosBase().DateDebutAnnee, InfosBase().DateFinAnnee);
    FAnnee->Remplir();
    FPanelMessage->setVisible(!ExisteMotifAvecStatutDEP());
    // Two heading rows are added to the months: a year of 12 months gives 14 rows.
    FListe->SetRowCount(int32_t(FAnnee->NombreMois()) + 2);
    PanelFenetreStatDEPPreResize();
    FListe->Liste()->viewport()->update();
    FTotal->Liste()->viewport()->update();
}

// A negative month index asks for the totals. An index past the last month or an unknown column
// gives an empty text.
std::string TFicheAffStatDEP::TexteCellule(int32_t mois, const std::string& colonne) const
{
    const bool total = mois < 0;
    if (!total && size_t(mois) >= FAnnee->NombreMois())
        return "";
    // The calendar month is turned into an index: 9 reads entry 8, September. The clamp keeps an
    // out-of-range month from reading outside the table.
    if (colonne == "ColMois")
        return total ? TraduireCle("FicAffStatDEPTotal")
                     : TraduireCle(fasd::ClesMoisDEP[std::clamp<int32_t>(FAnnee->Mois(size_t(mois)).Mois(), 1, 12) - 1]);
    if (colonne == "ColFrermeture")
        return FloatToStr(total ? FAnnee->TotalJoursFermeture() : FAnnee->Mois(size_t(mois)).JoursFermeture());
    // CategorieColonne gives 0 for a name that is not a category, which skips this return and
    // leads to the empty text.
    if (const uint8_t c = fasd::CategorieColonne(colonne))
        return FloatToStr(total ? FAnnee->TotalJoursAbsence(c) : FAnnee->Mois(size_t(mois)).JoursAbsence(c));
    return "";
}

// Draws one heading cell, some of whose texts extend over neighbouring cells. The painter's state
// is saved first because the bold font and the wider clip must not reach the cells drawn next.
void TFicheAffStatDEP::DessinerTitre(TQxSkinListe* liste, const std::string& colonne, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Liste()->Canvas();
    if (p == nullptr)
        return;
    p->save();
    p->fillRect(rect, p->brush());
    QFont police = p->font();
    police.setBold(true);
    p->setFont(police);
    const uint8_t categorie = fasd::CategorieColonne(colonne);
    if (ligne == 0 && categorie != 0) {
        // The three categories under one heading, drawn across their cells.
        const int32_t pas = rect.width() + TQxSkinListe::LargeurTraitListe();
        const QRect tout(rect.left() - (categorie - 1) * pas, rect.top(), 3 * pas - TQxSkinListe::LargeurTraitListe(),
                         rect.height());
        // Written whole by each cell, across the lines inside the heading.
        p->setClipRect(tout);
        DessinerTexte(*p, tout, TexteTraduit("FicAffStatDEPJoursDAbsence"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (categorie != 0) {
        // Indexed by category - 1, so the order must follow the columns 1, 2 and 3.
        static constexpr const char* Cles[] = {"FicAffStatDEPFormation", "FicAffStatDEPSystEduc", "FicAffStatDEPRaisonInd"};
        DessinerTexte(*p, rect, TexteTraduit(Cles[categorie - 1]), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (colonne == "ColMois") {
        // The month's title beside the categories' names, the closing days' over both rows.
        if (ligne == 1)
            DessinerTexte(*p, rect, TexteTraduit("FicAffStatDEPMois"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        QRect tout = rect;
        // Both rows arrive at the same rectangle. With rows 20 high and a line of 1, row 0 grows
        // downwards to 41, and row 1 moves its top up by 21. Whichever row is repainted, the text
        // falls in the same place.
        if (ligne == 0)
            tout.setHeight(rect.height() * 2 + TQxSkinListe::LargeurTraitListe());
        else
            tout.setTop(rect.top() - rect.height() - TQxSkinListe::LargeurTraitListe());
        p->setClipRect(tout);
        DessinerTexte(*p, tout.adjusted(2, 0, -2, 0), TexteTraduit("FicAffStatDEPFermetureEtab"),
                      DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    }
    p->restore();
}

// Draws a month's cell or, with total set, the cell of the totals row. Rows outside the year are
// left untouched.
void TFicheAffStatDEP::DessinerCellule(TQxSkinListe* liste, const std::string& colonne, int32_t ligne, QRect& rect,
                                       bool total)
{
    QPainter* p = liste->Liste()->Canvas();
    // The totals use -1, the value TexteCellule reads as the whole year, so their row number plays
    // no part.
    const int32_t mois = total ? -1 : ligne - liste->Liste()->FixedRows();
    if (p == nullptr || (!total && (mois < 0 || size_t(mois) >= FAnnee->NombreMois())))
        return;
    p->save();
    QFont police = p->font();
    if (total) {
        police.setBold(true);
        p->setFont(police);
        p->fillRect(rect, QCouleur(liste->JeuCouleurs().Couleurs[6]));
        p->setPen(QColor(Qt::white));
    } else {
        p->fillRect(rect, QCouleur(liste->JeuCouleurs().Couleurs[0]));
        p->setPen(QColor(Qt::black));
    }
    const QString texte = QString::fromStdString(TexteCellule(mois, colonne));
    if (colonne == "ColMois") {
        // The totals row is already bold in all its columns; in the month list only the month's
        // name is.
        if (!total) {
            police.setBold(true);
            p->setFont(police);
        }
        EcrireTexteCellule(*p, rect, 3, 0, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The picture takes a strip 20 wide at the left, while the number is aligned right, so
        // both fit in the column. The totals row has no picture.
        if (colonne == "ColFrermeture" && !total && !FImageFermeture.isNull())
            DessinerGraphiqueCentre(FImageFermeture, *p, QRect(rect.left(), rect.top(), fasd::LargeurImage, rect.height()));
        EcrireTexteCellule(*p, rect, 5, 0, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    p->restore();
}

// Opens the closing days of the month clicked. The negative test comes before the conversion to
// size_t, which would turn -1 into a huge index.
void TFicheAffStatDEP::CliquerMois(const std::string& colonne, int32_t mois)
{
    if (colonne != "ColFrermeture" || ModeConsultation() || mois < 0 || size_t(mois) >= FAnnee->NombreMois())
        return;
    const TInfosMoisDEP& m = FAnnee->Mois(size_t(mois));
    // Actualiser replaces FAnnee, so m must not be used after this call. If the editor reports no
    // change, the figures stay as they are.
    if (EditerJoursFermeture(m.Mois(), m.Annee()))
        Actualiser(0);
}

// Stores the number typed, without its decimals: 7.9 becomes 7.
void TFicheAffStatDEP::EditNombreDemiJourneesExit()
{
    if (ModeConsultation())
        return;
    const int32_t n = int32_t(std::trunc(FEdit->Value()));
    // Leaving the field without a new value must not mark the base as modified.
    if (n == InfosBase().NombreDemiJourneesDEP)
        return;
    InfosBase().NombreDemiJourneesDEP = n;
    MarquerBaseModifiee();
}

void TFicheAffStatDEP::QxPanelTitreStatDEPConfigurationClick()
{
    // Tested here as well as on the button, whose enabled state is only brought up to date by
    // Actualiser.
    if (ModeConsultation())
        return;
    if (SaisirStatutDEP())
        Actualiser(0);
}

// Follows the size the shell gives to FPanel. The layout moves only the controls inside FPanel and
// not FPanel itself, so it does not set off this event again. The event is still passed to the
// base class.
bool TFicheAffStatDEP::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FPanel && e->type() == QEvent::Resize)
        PanelFenetreStatDEPPreResize();
    return TFormAffichageVOK::eventFilter(objet, e);
}

void TFicheAffStatDEP::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    PanelFenetreStatDEPPreResize();
}

// Places the controls from top to bottom, with y as the next free position: 25 after the title and
// 50 after the entry field, or 87 when the message is shown. A panel smaller than 300 by 200 is
// laid out as if it had that size.
void TFicheAffStatDEP::PanelFenetreStatDEPPreResize()
{
    const int32_t largeurListe = FListe->LargeurNecessaire();
    const int32_t largeur = std::max(largeurListe + 2 * fasd::Marge, 300);
    const int32_t hauteurPanel = std::max(FPanel->height(), 200);
    FTitre->setGeometry(0, 0, largeur, fasd::HauteurTitre);
    int32_t y = fasd::HauteurTitre + fasd::Marge;
    FLabelNombre->adjustSize();
    FLabelNombre->move(fasd::Marge, y + (fasd::HauteurSaisie - FLabelNombre->height()) / 2);
    FEdit->setGeometry(FLabelNombre->x() + FLabelNombre->width() + 6, y, 40, fasd::HauteurSaisie);
    y += fasd::HauteurSaisie + fasd::Marge;
    // isVisibleTo tells whether the message would show once the panel does. isVisible would be
    // false while the form is still hidden, and the message would get no room.
    if (FPanelMessage->isVisibleTo(FPanel)) {
        FLabelMessage->setGeometry(0, 0, largeur - 2 * fasd::Marge, 34);
        FPanelMessage->setGeometry(fasd::Marge, y, largeur - 2 * fasd::Marge, 34);
        y += 34 + fasd::Marge;
    }
    FPanelListe->setGeometry(fasd::Marge, y, largeurListe, std::max(hauteurPanel - y - fasd::Marge, 0));
    const int32_t hauteurTotal = FTotal->HauteurNecessaire();
    // The totals are served first, so they stay in view. The months take what they need up to the
    // remaining height, and the list scrolls for the rest.
    const int32_t reste = std::max(FPanelListe->height() - hauteurTotal, 0);
    const int32_t hauteurMois = std::min(FListe->HauteurNecessaire(), reste);
    FListe->setGeometry(0, 0, largeurListe, hauteurMois);
    // Under the month list, over its last pixel line.
    FTotal->setGeometry(0, std::max(hauteurMois - 1, 0), largeurListe, hauteurTotal);
}

// Registers the form under its class name with a function that makes a new one at each request and
// hands its ownership to the caller.
void InscrireFicheAffStatDEP()
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffStatDEP", [] { return std::make_unique<TFicheAffStatDEP>(); });
}
